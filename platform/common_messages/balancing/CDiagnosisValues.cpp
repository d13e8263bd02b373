/*
 * Fills and reads a fixed-size sample block whose count may come from a device and so is checked
 * before it serves as a bound.
 */
#include "platform/common_messages/balancing/CDiagnosisValues.h"

#include "platform/log/Log4CxxPrintWrapper.h"

#include <cstring>

namespace common_messages::balancing {

void CDiagnosisValues::clear()
{
    // Clears the reserved bytes as well, so bytes() exposes no leftover memory.
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

int CDiagnosisValues::usableNumberOfData() const
{
    const int count = m_numberOfData;
    if (count > MaxData) {
        // A count of 300 is cut to 256 here.
        QUORVEL_WARN_FAILED_CHECK();
        return MaxData;
    }
    return count;
}

bool CDiagnosisValues::setChannelData(int index, qint16 channel1, qint16 channel2)
{
    if (index < 0 || index >= MaxData) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    m_data[index].channel1 = channel1;
    m_data[index].channel2 = channel2;
    return true;
}

bool CDiagnosisValues::append(qint16 channel1, qint16 channel2)
{
    const int count = m_numberOfData;
    if (count >= MaxData || !setChannelData(count, channel1, channel2))
        return false;
    // Raised only after the pair is stored; from 255 it reaches 256, and the next append returns
    // false.
    m_numberOfData = static_cast<quint16>(count + 1);
    return true;
}

} // namespace common_messages::balancing
