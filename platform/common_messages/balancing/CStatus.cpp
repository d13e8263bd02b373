/*
 * Stores the flags of both planes and answers questions about one plane or the two merged. Reads
 * outside the flag range count as clear, while writes outside it are dropped with a warning.
 */
#include "platform/common_messages/balancing/CStatus.h"

#include "platform/log/Log4CxxPrintWrapper.h"

#include <QStringList>

namespace common_messages::balancing {

using tovren::Application::Plane;

bool CStatus::Status::flag(int position) const
{
    return position >= 0 && position < FlagCount && flags[position] != 0;
}

void CStatus::Status::setFlag(int position, bool set)
{
    if (position < 0 || position >= FlagCount) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    // Writes exactly 1, since equality compares bytes and not just set or clear.
    flags[position] = set ? 1 : 0;
}

bool CStatus::Status::anyFlag(int first, int last) const
{
    // Positions past the end read as clear, so 40 to 50 tests only 40, 41 and 42; a first above
    // last gives false.
    for (int position = first; position <= last; ++position) {
        if (flag(position))
            return true;
    }
    return false;
}

QString CStatus::Status::debugInfo() const
{
    QStringList set;
    for (int position = 0; position < FlagCount; ++position) {
        if (flags[position])
            set << QString::number(position);
    }
    return set.join(',');
}

CStatus::CStatus() = default;

CStatus::Status CStatus::planeFilteredData(Plane plane) const
{
    if (plane == Plane::Plane1 || plane == Plane::Plane2)
        return m_planes[plane.toTypes()];
    Status both;
    // Flag 3 on plane 1 and flag 12 on plane 2 give a result with both set.
    for (int position = 0; position < Status::FlagCount; ++position)
        both.flags[position] = m_planes[0].flags[position] || m_planes[1].flags[position] ? 1 : 0;
    return both;
}

void CStatus::setPlaneData(Plane plane, const Status& status)
{
    if (plane != Plane::Plane1 && plane != Plane::Plane2) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    m_planes[plane.toTypes()] = status;
}

bool CStatus::operator==(const CStatus& other) const
{
    return m_planes == other.m_planes;
}

} // namespace common_messages::balancing
