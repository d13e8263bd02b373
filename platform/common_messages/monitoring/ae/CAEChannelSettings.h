/*
 * Holds what one AE channel is set to and describes the permitted ranges to code that looks them
 * up by name. The setters store what they are given without a range check, so the getMin and
 * getMax methods inform the caller and enforce nothing. The channel assignment and the offset
 * range each have two getters over one field, one used by the property and one that returns a
 * plain int. The limits sit in a nested record that is reached by pointer and has no setter.
 */
#pragma once

#include "platform/common_messages/NestedRecord.h"
#include "platform/common_messages/Reflectable.h"
#include "platform/common_messages/monitoring/MappedCLimitConfiguration.h"

#include <QMetaType>

namespace common_messages::monitoring::ae {

// The settings of one AE channel of a monitoring set, with the limits it uses.
class CAEChannelSettings : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(int channelAssignment READ channelAssignment WRITE setChannelAssignment)
    Q_PROPERTY(EKeltoFrequencyRange keltoFrequencyRange READ keltoFrequencyRange WRITE setKeltoFrequencyRange)
    Q_PROPERTY(bool crashLimitIsFastLimit READ crashLimitIsFastLimit WRITE setCrashLimitIsFastLimit)
    Q_PROPERTY(EAnalogOutputFrequencyRange analogOutputFrequencyRange READ analogOutputFrequencyRange WRITE setAnalogOutputFrequencyRange)
    Q_PROPERTY(EAeOffsetRange aeOffsetRange READ aeOffsetRange WRITE setAeOffsetRange)
    Q_PROPERTY(double gain READ gain WRITE setGain)
    Q_PROPERTY(common_messages::monitoring::MappedCLimitConfiguration* mappedLimits READ mappedLimits)
    Q_PROPERTY(int aEBandPass READ getAEBandPass WRITE setAEBandPass)
    Q_PROPERTY(int aEOffset READ getAEOffset WRITE setAEOffset)
    Q_PROPERTY(bool aEAmplification READ getAEAmplification WRITE setAEAmplification)

public:
    // As in the two enums below, 0 is kept for the invalid state, so a zeroed value does not pass
    // for a real range.
    enum EKeltoFrequencyRange : int {
        KELTO_RANGE_INVALID = 0,
        KELTO_RANGE_LOW = 1,
        KELTO_RANGE_HIGH = 2,
    };
    Q_ENUM(EKeltoFrequencyRange)

    enum EAnalogOutputFrequencyRange : int {
        // The numbers are codes and not frequencies: 1 selects 100 kHz and 2 selects 500 kHz.
        OUTPUT_RANGE_INVALID = 0,
        OUTPUT_RANGE_100_KHZ = 1,
        OUTPUT_RANGE_500_KHZ = 2,
    };
    Q_ENUM(EAnalogOutputFrequencyRange)

    enum EAeOffsetRange : int {
        // The code is not the offset itself. For the valid entries the decibels are ten times the
        // code less one, so code 4 stands for (4 - 1) * 10 = 30 dB; code 0 has to be ruled out
        // before such a conversion.
        AE_OFFSET_INVALID = 0,
        AE_OFFSET_0_DB = 1,
        AE_OFFSET_10_DB = 2,
        AE_OFFSET_20_DB = 3,
        AE_OFFSET_30_DB = 4,
        AE_OFFSET_40_DB = 5,
        AE_OFFSET_50_DB = 6,
    };
    Q_ENUM(EAeOffsetRange)

    explicit CAEChannelSettings(QObject* parent = nullptr);
    CAEChannelSettings(const CAEChannelSettings& other);
    CAEChannelSettings& operator=(const CAEChannelSettings& other);
    ~CAEChannelSettings() override;

    int channelAssignment() const { return m_channelAssignment; }
    void setChannelAssignment(int channelAssignment) { m_channelAssignment = channelAssignment; }
    EKeltoFrequencyRange keltoFrequencyRange() const { return m_keltoFrequencyRange; }
    void setKeltoFrequencyRange(EKeltoFrequencyRange keltoFrequencyRange) { m_keltoFrequencyRange = keltoFrequencyRange; }
    bool crashLimitIsFastLimit() const { return m_crashLimitIsFastLimit; }
    void setCrashLimitIsFastLimit(bool crashLimitIsFastLimit) { m_crashLimitIsFastLimit = crashLimitIsFastLimit; }
    EAnalogOutputFrequencyRange analogOutputFrequencyRange() const { return m_analogOutputFrequencyRange; }
    void setAnalogOutputFrequencyRange(EAnalogOutputFrequencyRange analogOutputFrequencyRange) { m_analogOutputFrequencyRange = analogOutputFrequencyRange; }
    EAeOffsetRange aeOffsetRange() const { return m_aeOffsetRange; }
    void setAeOffsetRange(EAeOffsetRange aeOffsetRange) { m_aeOffsetRange = aeOffsetRange; }
    double gain() const { return m_gain; }
    void setGain(double gain) { m_gain = gain; }
    // Edits made through this pointer change the channel's own limits, even when the channel is
    // const.
    common_messages::monitoring::MappedCLimitConfiguration* mappedLimits() const { return m_mappedLimits.get(); }

    // What the AE views and the device's setup state read; set by the device, not in the tree.
    // Crash limit in hundredths of a sample unit.
    int getCrashLimitThreshold() const { return m_crashLimitThreshold; }
    // No scaling happens here: a caller who wants 1500 sample units has to pass 150000.
    void setCrashLimitThreshold(int threshold) { m_crashLimitThreshold = threshold; }
    // The sensor input of the channel's pair (0 or 1); 2 and above name none.
    int getSensorSelection() const { return m_sensorSelection; }
    // Any number is stored as it comes, so code that indexes by the selection has to rule out
    // values other than 0 and 1 first.
    void setSensorSelection(int selection) { m_sensorSelection = selection; }
    // Reads the same field as the property, so a change made through either setter name in the
    // property system or in code shows up here at once.
    int getChannelAssignment() const { return m_channelAssignment; }
    // Gives the code of the enum and not decibels: the default AE_OFFSET_10_DB comes back as 2.
    int getAEOffsetRange() const { return m_aeOffsetRange; }

    // The channel's direct settings, which the operator steps on the AE setup page while he watches
    // the bands; they are not rows of the set's tree. The band (0 to 4) the channel supervises, the
    // offset in sample units (within the largest full scale either way) and whether the channel's
    // amplification is on.
    int getAEBandPass() const { return m_aeBandPass; }
    // The band is not clamped, so a caller who steps it has to stop at the limits 0 and 4 given
    // below.
    void setAEBandPass(int band) { m_aeBandPass = band; }
    int getAEOffset() const { return m_aeOffset; }
    void setAEOffset(int offset) { m_aeOffset = offset; }
    bool getAEAmplification() const { return m_aeAmplification; }
    void setAEAmplification(bool amplified) { m_aeAmplification = amplified; }

    // Limits, lengths and availability of the fields, found by name.
    Q_INVOKABLE int getMinValueChannelAssignment() const { return 0; }
    // Together with the minimum of 0 and the step of 1 this leaves four assignments, 0 to 3.
    Q_INVOKABLE int getMaxValueChannelAssignment() const { return 3; }
    Q_INVOKABLE int getMinStepSizeChannelAssignment() const { return 1; }
    Q_INVOKABLE double getMinValueGain() const { return 0.0; }
    Q_INVOKABLE double getMaxValueGain() const { return 60.0; }
    // Half steps from 0.0 to 60.0 make 121 settings, and the single decimal declared below is
    // enough to show each of them exactly.
    Q_INVOKABLE double getMinStepSizeGain() const { return 0.5; }
    Q_INVOKABLE int getDecimalsGain() const { return 1; }
    Q_INVOKABLE int getMinValueAEBandPass() const { return 0; }
    Q_INVOKABLE int getMaxValueAEBandPass() const { return 4; }
    Q_INVOKABLE int getMinStepSizeAEBandPass() const { return 1; }
    Q_INVOKABLE int getMinValueAEOffset() const { return -9999; }
    // The range is symmetric around 0, so an offset can be reversed in sign without leaving it.
    Q_INVOKABLE int getMaxValueAEOffset() const { return 9999; }
    Q_INVOKABLE int getMinStepSizeAEOffset() const { return 1; }
    // The three direct settings are properties, yet they report themselves unavailable whatever
    // their value, in keeping with their absence from the set's tree. The getters and setters work
    // regardless of this answer.
    Q_INVOKABLE bool isAvailableAEBandPass() const { return false; }
    Q_INVOKABLE bool isAvailableAEOffset() const { return false; }
    Q_INVOKABLE bool isAvailableAEAmplification() const { return false; }

private:
    int m_channelAssignment = 0;
    EKeltoFrequencyRange m_keltoFrequencyRange = KELTO_RANGE_LOW;
    bool m_crashLimitIsFastLimit = false;
    EAnalogOutputFrequencyRange m_analogOutputFrequencyRange = OUTPUT_RANGE_100_KHZ;
    EAeOffsetRange m_aeOffsetRange = AE_OFFSET_10_DB;
    double m_gain = 20.0;
    // In hundredths, so a fresh channel starts with a crash limit of 1500.00 sample units.
    int m_crashLimitThreshold = 150000;
    int m_sensorSelection = 0;
    // The middle one of the bands 0 to 4.
    int m_aeBandPass = 2;
    int m_aeOffset = 0;
    bool m_aeAmplification = false;
    // Built with this channel as its argument, also in a copy, since the copy constructor
    // delegates to the default one before it assigns the limits.
    NestedRecord<common_messages::monitoring::MappedCLimitConfiguration> m_mappedLimits{this};
};

} // namespace common_messages::monitoring::ae

// Holding the settings by value in a QVariant relies on the public default constructor, copy
// constructor and destructor, so these have to stay public.
Q_DECLARE_METATYPE(common_messages::monitoring::ae::CAEChannelSettings)
Q_DECLARE_METATYPE(common_messages::monitoring::ae::CAEChannelSettings*)
