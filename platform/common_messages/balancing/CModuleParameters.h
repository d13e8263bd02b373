/*
 * Combines the settings of a balancing module with the limits an editor needs for them. Plain
 * values are properties with a getter and a setter, while the two nested records have a getter
 * only and are changed in place through the returned pointer. For a property, generic code can
 * look up methods named by a prefix and the property name, such as getMinValue, getMaxValue,
 * getMinStepSize and getDecimals. Setters check nothing, so a value has to be held against those
 * limits before it is stored.
 */
#pragma once

#include "platform/application/types/ModuleChannelParameters.h"
#include "platform/common_messages/NestedRecord.h"
#include "platform/common_messages/Reflectable.h"
#include "platform/common_messages/Word.h"
#include "platform/common_messages/balancing/ModuleSensorParameters.h"

#include <QMetaType>
#include <QString>

namespace common_messages::balancing {

// The parameters of the balancing module of a device, shared by all its sets.
class CModuleParameters : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(double fanBalancingCardTemperatureThreshold READ fanBalancingCardTemperatureThreshold WRITE setFanBalancingCardTemperatureThreshold)
    Q_PROPERTY(double fanComCardTemperatureThreshold READ fanComCardTemperatureThreshold WRITE setFanComCardTemperatureThreshold)
    Q_PROPERTY(double fanComCardTemperatureHysterese READ fanComCardTemperatureHysterese WRITE setFanComCardTemperatureHysterese)
    Q_PROPERTY(uint testflags READ testflags WRITE setTestflags)
    Q_PROPERTY(WORD datarateXY READ datarateXY WRITE setDatarateXY)
    Q_PROPERTY(WORD datarateUnbalance READ datarateUnbalance WRITE setDatarateUnbalance)
    Q_PROPERTY(WORD datarateRotationSpeed READ datarateRotationSpeed WRITE setDatarateRotationSpeed)
    Q_PROPERTY(WORD datarateDiagnosis READ datarateDiagnosis WRITE setDatarateDiagnosis)
    Q_PROPERTY(uint configurationXY READ configurationXY WRITE setConfigurationXY)
    Q_PROPERTY(uint configurationUnbalance READ configurationUnbalance WRITE setConfigurationUnbalance)
    Q_PROPERTY(uint configurationRotationSpeed READ configurationRotationSpeed WRITE setConfigurationRotationSpeed)
    Q_PROPERTY(uint configurationDiagnosis READ configurationDiagnosis WRITE setConfigurationDiagnosis)
    Q_PROPERTY(int averagingCount READ averagingCount WRITE setAveragingCount)
    Q_PROPERTY(QString moduleName READ moduleName WRITE setModuleName)
    Q_PROPERTY(tovren::Application::types::ModuleChannelParameters* channelParameters READ channelParameters)
    Q_PROPERTY(ModuleSensorParameters* sensorParameters READ sensorParameters)

public:
    // With its defaulted argument this is also the default constructor that the copy constructor
    // and the metatype registration rely on.
    explicit CModuleParameters(QObject* parent = nullptr);
    // The copy gets no parent, whatever parent the source has, so its lifetime is the caller's
    // concern.
    CModuleParameters(const CModuleParameters& other);
    CModuleParameters& operator=(const CModuleParameters& other);
    ~CModuleParameters() override;

    double fanBalancingCardTemperatureThreshold() const { return m_fanBalancingCardTemperatureThreshold; }
    // Takes any double: 95.0 is stored although the reported maximum is 90.0.
    void setFanBalancingCardTemperatureThreshold(double fanBalancingCardTemperatureThreshold) { m_fanBalancingCardTemperatureThreshold = fanBalancingCardTemperatureThreshold; }
    double fanComCardTemperatureThreshold() const { return m_fanComCardTemperatureThreshold; }
    void setFanComCardTemperatureThreshold(double fanComCardTemperatureThreshold) { m_fanComCardTemperatureThreshold = fanComCardTemperatureThreshold; }
    double fanComCardTemperatureHysterese() const { return m_fanComCardTemperatureHysterese; }
    void setFanComCardTemperatureHysterese(double fanComCardTemperatureHysterese) { m_fanComCardTemperatureHysterese = fanComCardTemperatureHysterese; }
    uint testflags() const { return m_testflags; }
    // No limit methods are declared for this field, so the full range of uint is open to callers.
    void setTestflags(uint testflags) { m_testflags = testflags; }
    WORD datarateXY() const { return m_datarateXY; }
    void setDatarateXY(WORD datarateXY) { m_datarateXY = datarateXY; }
    WORD datarateUnbalance() const { return m_datarateUnbalance; }
    void setDatarateUnbalance(WORD datarateUnbalance) { m_datarateUnbalance = datarateUnbalance; }
    WORD datarateRotationSpeed() const { return m_datarateRotationSpeed; }
    void setDatarateRotationSpeed(WORD datarateRotationSpeed) { m_datarateRotationSpeed = datarateRotationSpeed; }
    WORD datarateDiagnosis() const { return m_datarateDiagnosis; }
    void setDatarateDiagnosis(WORD datarateDiagnosis) { m_datarateDiagnosis = datarateDiagnosis; }
    uint configurationXY() const { return m_configurationXY; }
    // Like the other three configuration fields, a plain uint for which this class reports no
    // limits.
    void setConfigurationXY(uint configurationXY) { m_configurationXY = configurationXY; }
    uint configurationUnbalance() const { return m_configurationUnbalance; }
    void setConfigurationUnbalance(uint configurationUnbalance) { m_configurationUnbalance = configurationUnbalance; }
    uint configurationRotationSpeed() const { return m_configurationRotationSpeed; }
    void setConfigurationRotationSpeed(uint configurationRotationSpeed) { m_configurationRotationSpeed = configurationRotationSpeed; }
    uint configurationDiagnosis() const { return m_configurationDiagnosis; }
    void setConfigurationDiagnosis(uint configurationDiagnosis) { m_configurationDiagnosis = configurationDiagnosis; }
    int averagingCount() const { return m_averagingCount; }
    void setAveragingCount(int averagingCount) { m_averagingCount = averagingCount; }
    QString moduleName() const { return m_moduleName; }
    void setModuleName(const QString& moduleName) { m_moduleName = moduleName; }
    // A const record still hands out a pointer through which its nested parameters can be changed,
    // so const does not protect them.
    tovren::Application::types::ModuleChannelParameters* channelParameters() const { return m_channelParameters.get(); }
    ModuleSensorParameters* sensorParameters() const { return m_sensorParameters.get(); }

    // Whether the module's second measuring channel is fitted. A fact of the hardware the device
    // reports, not a parameter the operator edits, hence no property of the record's tree.
    bool getHasChannelB() const { return m_hasChannelB; }
    // To be called separately when a record is filled through its properties, as that route does
    // not reach this flag.
    void setHasChannelB(bool hasChannelB) { m_hasChannelB = hasChannelB; }

    // Limits, lengths and availability of the fields, found by name.
    Q_INVOKABLE double getMinValueFanBalancingCardTemperatureThreshold() const { return 20.0; }
    // With the minimum of 20.0 and the step of 0.5 this gives (90 - 20) / 0.5 = 140 steps, hence
    // 141 values.
    Q_INVOKABLE double getMaxValueFanBalancingCardTemperatureThreshold() const { return 90.0; }
    Q_INVOKABLE double getMinStepSizeFanBalancingCardTemperatureThreshold() const { return 0.5; }
    // One decimal is enough to show each step of 0.5, such as 60.5; a finer step would need more.
    Q_INVOKABLE int getDecimalsFanBalancingCardTemperatureThreshold() const { return 1; }
    Q_INVOKABLE double getMinValueFanComCardTemperatureThreshold() const { return 20.0; }
    Q_INVOKABLE double getMaxValueFanComCardTemperatureThreshold() const { return 90.0; }
    Q_INVOKABLE double getMinStepSizeFanComCardTemperatureThreshold() const { return 0.5; }
    Q_INVOKABLE int getDecimalsFanComCardTemperatureThreshold() const { return 1; }
    // Zero lies outside the range; the smallest value equals one step.
    Q_INVOKABLE double getMinValueFanComCardTemperatureHysterese() const { return 0.5; }
    // Independent of the threshold: no method here relates the two values to each other.
    Q_INVOKABLE double getMaxValueFanComCardTemperatureHysterese() const { return 20.0; }
    Q_INVOKABLE double getMinStepSizeFanComCardTemperatureHysterese() const { return 0.5; }
    Q_INVOKABLE int getDecimalsFanComCardTemperatureHysterese() const { return 1; }
    Q_INVOKABLE int getMinValueDatarateXY() const { return 1; }
    // All four datarates report the same range of 1 to 1000, which leaves out zero. This class
    // declares no step size for them, so a lookup by name has to cope with finding none.
    Q_INVOKABLE int getMaxValueDatarateXY() const { return 1000; }
    Q_INVOKABLE int getMinValueDatarateUnbalance() const { return 1; }
    Q_INVOKABLE int getMaxValueDatarateUnbalance() const { return 1000; }
    Q_INVOKABLE int getMinValueDatarateRotationSpeed() const { return 1; }
    Q_INVOKABLE int getMaxValueDatarateRotationSpeed() const { return 1000; }
    Q_INVOKABLE int getMinValueDatarateDiagnosis() const { return 1; }
    Q_INVOKABLE int getMaxValueDatarateDiagnosis() const { return 1000; }
    Q_INVOKABLE int getMinValueAveragingCount() const { return 1; }
    // Any whole number from 1 to 64 fits, as the step is 1; 5 is as valid as 4 or 8.
    Q_INVOKABLE int getMaxValueAveragingCount() const { return 64; }
    Q_INVOKABLE int getMinStepSizeAveragingCount() const { return 1; }
    Q_INVOKABLE int getMinLengthInBytesModuleName() const { return 0; }
    // The minimum of 0 makes an empty name valid. The maximum is in bytes, so a check on the
    // number of characters is not the same, and the setter does not shorten a longer name.
    Q_INVOKABLE int getMaxLengthInBytesModuleName() const { return 16; }

private:
    // Defaults should stay within the reported limits and on their step: 60.0 is 80 steps of 0.5
    // above 20.0.
    double m_fanBalancingCardTemperatureThreshold = 60.0;
    double m_fanComCardTemperatureThreshold = 55.0;
    // Nine steps of 0.5 above the minimum of 0.5.
    double m_fanComCardTemperatureHysterese = 5.0;
    uint m_testflags = 0;
    // The four datarates start alike at 100, inside their range of 1 to 1000.
    WORD m_datarateXY = 100;
    WORD m_datarateUnbalance = 100;
    WORD m_datarateRotationSpeed = 100;
    WORD m_datarateDiagnosis = 100;
    uint m_configurationXY = 0;
    uint m_configurationUnbalance = 0;
    uint m_configurationRotationSpeed = 0;
    uint m_configurationDiagnosis = 0;
    // Must not start at 0, which is below the reported minimum of 1.
    int m_averagingCount = 4;
    QString m_moduleName;
    // The base class is already constructed when this initialiser runs, so the holder can be given
    // this as a QObject; members declared further down are not yet initialised at that point.
    NestedRecord<tovren::Application::types::ModuleChannelParameters> m_channelParameters{this};
    NestedRecord<ModuleSensorParameters> m_sensorParameters{this};

    // False until a device's report is stored, so a fresh record counts as having one channel.
    bool m_hasChannelB = false;
};

} // namespace common_messages::balancing

// The value form goes through the copy constructor, so what the assignment copies is also what a
// QVariant copy carries.
Q_DECLARE_METATYPE(common_messages::balancing::CModuleParameters)
Q_DECLARE_METATYPE(common_messages::balancing::CModuleParameters*)
