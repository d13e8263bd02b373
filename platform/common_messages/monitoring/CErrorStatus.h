/*
 * Packs the device's input faults into three bit masks, with bit 0 standing for channel 0. The
 * channel getters and setters pick a mask and its channel count and leave the range check and bit
 * arithmetic to the shared helpers. Comparing two records and testing for any error then work on
 * whole masks.
 */
#pragma once

#include <QMetaType>

namespace common_messages::monitoring {

// The input faults a device reports: per AE sensor input (0 to 3) no sensor or a short circuit,
// per voltage channel (0 to 3) an input error.
class CErrorStatus
{
public:
    // Both counts must stay within the bits of an unsigned, since the channel is used as a shift
    // distance.
    static constexpr int SensorInputCount = 4;
    static constexpr int VoltageChannelCount = 4;

    bool isChannelSensorError(int channel) const { return bit(m_sensorErrors, channel, SensorInputCount); }
    void setChannelSensorError(int channel, bool error) { setBit(m_sensorErrors, channel, SensorInputCount, error); }
    bool isChannelSensorShorted(int channel) const { return bit(m_sensorShorts, channel, SensorInputCount); }
    void setChannelSensorShorted(int channel, bool shorted)
    {
        setBit(m_sensorShorts, channel, SensorInputCount, shorted);
    }
    bool isVoltageError(int channel) const { return bit(m_voltageErrors, channel, VoltageChannelCount); }
    void setVoltageError(int channel, bool error) { setBit(m_voltageErrors, channel, VoltageChannelCount, error); }

    bool hasAnyError() const { return m_sensorErrors || m_sensorShorts || m_voltageErrors; }

    bool operator==(const CErrorStatus& other) const
    {
        return m_sensorErrors == other.m_sensorErrors && m_sensorShorts == other.m_sensorShorts
            && m_voltageErrors == other.m_voltageErrors;
    }
    bool operator!=(const CErrorStatus& other) const { return !(*this == other); }

private:
    static bool bit(unsigned flags, int index, int count);
    // Changes one bit in place: setting index 2 on mask 1 gives 5, clearing it again gives 1. An
    // index outside the count leaves the mask as it was.
    static void setBit(unsigned& flags, int index, int count, bool set);

    unsigned m_sensorErrors = 0;
    unsigned m_sensorShorts = 0;
    unsigned m_voltageErrors = 0;
};

} // namespace common_messages::monitoring

Q_DECLARE_METATYPE(common_messages::monitoring::CErrorStatus)
