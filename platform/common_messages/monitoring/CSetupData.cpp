#include "platform/common_messages/monitoring/CSetupData.h"

#include <cstring>

namespace common_messages::monitoring {

CSetupData::CSetupData()
{
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    m_marker = 1;
}

void CSetupData::clear()
{
    m_samples.clear();
    m_sequenceNumber = 0;
    // The legacy count and the two bytes after it are one 32-bit word on the device.
    m_legacySampleCount = 0;
    std::memset(m_reserved406, 0, sizeof(m_reserved406));
    m_marker = 0;
}

} // namespace common_messages::monitoring
