/*
 * Copies and compares the results of one cycle. The copy constructor goes through the assignment,
 * so a field added there is copied by both, but the comparison names its fields itself and must be
 * extended separately.
 */
#include "manual_balancing/CycleResults.h"

namespace manual_balancing {

CycleResults::CycleResults(const CycleResults& other)
{
    *this = other;
}

CycleResults& CycleResults::operator=(const CycleResults& other)
{
    m_time = other.m_time;
    m_targetRotationSpeed = other.m_targetRotationSpeed;
    m_influenceMatrix.assign(other.m_influenceMatrix);
    m_plane1 = other.m_plane1;
    m_plane2 = other.m_plane2;
    return *this;
}

void CycleResults::setPlane1CorrectionVector(const Vector2D& vector)
{
    // Entries 6 and 7 hold x and y; the other entries stay.
    m_plane1[6] = vector.x();
    m_plane1[7] = vector.y();
}

void CycleResults::setPlane2CorrectionVector(const Vector2D& vector)
{
    m_plane2[6] = vector.x();
    m_plane2[7] = vector.y();
}

bool CycleResults::operator!=(const CycleResults& other) const
{
    if (m_time != other.m_time || m_targetRotationSpeed != other.m_targetRotationSpeed)
        return true;
    if (m_influenceMatrix != other.m_influenceMatrix)
        return true;
    // Plane 1 sets the bound for both arrays.
    for (size_t i = 0; i < m_plane1.size(); ++i) {
        if (m_plane1[i] != other.m_plane1[i] || m_plane2[i] != other.m_plane2[i])
            return true;
    }
    return false;
}

} // namespace manual_balancing
