/*
 * Copies the settings of one AE channel, the ones exposed as properties as well as the ones that
 * are not, and hands the nested limits to their own assignment.
 */
#include "platform/common_messages/monitoring/ae/CAEChannelSettings.h"

namespace common_messages::monitoring::ae {

CAEChannelSettings::CAEChannelSettings(QObject* parent) : Reflectable(parent)
{
}

CAEChannelSettings::CAEChannelSettings(const CAEChannelSettings& other) : CAEChannelSettings()
{
    *this = other;
}

// The base class is not assigned, so the target keeps its own parent and its place in the object
// tree.
CAEChannelSettings& CAEChannelSettings::operator=(const CAEChannelSettings& other)
{
    if (this == &other)
        return *this;
    m_channelAssignment = other.m_channelAssignment;
    m_keltoFrequencyRange = other.m_keltoFrequencyRange;
    m_crashLimitIsFastLimit = other.m_crashLimitIsFastLimit;
    m_analogOutputFrequencyRange = other.m_analogOutputFrequencyRange;
    m_aeOffsetRange = other.m_aeOffsetRange;
    m_gain = other.m_gain;
    // This threshold and the sensor selection are not properties, so a copy made by walking the
    // properties would lose them.
    m_crashLimitThreshold = other.m_crashLimitThreshold;
    m_sensorSelection = other.m_sensorSelection;
    m_aeBandPass = other.m_aeBandPass;
    m_aeOffset = other.m_aeOffset;
    m_aeAmplification = other.m_aeAmplification;
    m_mappedLimits.assign(other.m_mappedLimits);
    return *this;
}

CAEChannelSettings::~CAEChannelSettings() = default;

} // namespace common_messages::monitoring::ae
