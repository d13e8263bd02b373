/*
 * Zeroes a measurement packet and gives checked access to its source assignments, where an index
 * outside 0 to 5 warns and then reads as -1 or writes nothing.
 */
#include "platform/common_messages/monitoring/CMeasurementData.h"

#include "platform/log/Log4CxxPrintWrapper.h"

#include <cstring>

namespace common_messages::monitoring {

void CMeasurementData::clear()
{
    // Overwrites the whole object, reserved bytes included, so the class must stay trivially
    // copyable.
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

qint32 CMeasurementData::getChannelAssignment(int source) const
{
    if (source < 0 || source >= SourceCount) {
        QUORVEL_WARN_FAILED_CHECK();
        return -1;
    }
    return m_assignments[source];
}

void CMeasurementData::setChannelAssignment(int source, qint32 assignment)
{
    if (source < 0 || source >= SourceCount) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    m_assignments[source] = assignment;
}

} // namespace common_messages::monitoring
