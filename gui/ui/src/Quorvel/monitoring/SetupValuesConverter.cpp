#include "gui/ui/src/Quorvel/monitoring/SetupValuesConverter.h"

#include "platform/common_messages/monitoring/CSetupData.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::monitoring {

using common_messages::monitoring::CSetupData;

SetupValuesConverter::SetupValuesConverter(QObject* parent) : QObject(parent) {}

bool SetupValuesConverter::setUp(const CSetupData* packet, int sampleCount)
{
    m_pPacket = packet;
    m_sampleCount = sampleCount;
    const bool ready = packet && sampleCount >= 1 && sampleCount <= CSetupData::MaxSamples;
    m_currentRow = ready ? 0 : -1;
    for (int index = 0; index < kValueCount; ++index)
        m_positions[static_cast<size_t>(index)] = ready ? packet->samples(index) : nullptr;
    return ready;
}

const qint16* SetupValuesConverter::readPosition(int index) const
{
    if (index < 0 || index >= kValueCount) {
        QUORVEL_WARN_FAILED_CHECK();
        return nullptr;
    }
    return m_positions[static_cast<size_t>(index)];
}

} // namespace tovren::Quorvel::monitoring
