#pragma once

#include "manual_balancing/Direction.h"

namespace manual_balancing {

// The angle frames of the two planes, to carry an angle from plane 1's frame into plane 2's.
class Vector2DPair
{
public:
    void set(Direction plane1Direction, double plane1Offset, Direction plane2Direction, double plane2Offset);

    Direction plane1Direction() const { return m_plane1Direction; }
    double plane1Offset() const { return m_plane1Offset; }
    Direction plane2Direction() const { return m_plane2Direction; }
    double plane2Offset() const { return m_plane2Offset; }

    double angleBetweenPositions(double angle) const;

private:
    Direction m_plane1Direction = Direction::fromValue(0);
    double m_plane1Offset = 0.0;
    Direction m_plane2Direction = Direction::fromValue(0);
    double m_plane2Offset = 0.0;
};

} // namespace manual_balancing
