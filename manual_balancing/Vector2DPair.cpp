/*
 * Carries an angle between the planes by undoing plane 1's direction and offset, then applying
 * plane 2's in the opposite order.
 */
#include "manual_balancing/Vector2DPair.h"

#include "manual_balancing/AngleHelpers.h"

namespace manual_balancing {

void Vector2DPair::set(Direction plane1Direction, double plane1Offset, Direction plane2Direction,
                       double plane2Offset)
{
    m_plane1Direction = plane1Direction;
    m_plane1Offset = plane1Offset;
    m_plane2Direction = plane2Direction;
    m_plane2Offset = plane2Offset;
}

double Vector2DPair::angleBetweenPositions(double angle) const
{
    double result = angle;
    // With both directions 0 and offsets 10 and 30, an angle of 50 becomes 310, 320, 290 and
    // finally 70.
    if (m_plane1Direction.value() == 0)
        result = normalizeAngle360(360.0 - result);
    result = normalizeAngle360(result + m_plane1Offset);
    result = normalizeAngle360(result - m_plane2Offset);
    if (m_plane2Direction.value() == 0)
        result = normalizeAngle360(360.0 - result);
    return result;
}

} // namespace manual_balancing
