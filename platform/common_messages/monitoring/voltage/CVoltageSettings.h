/*
 * Holds the input mode and range of a voltage channel together with its limits. Mode and range are
 * written through setters that check nothing, while the limits have no setter and are changed
 * through the pointer to their record. The permitted range is offered as methods found by name,
 * for callers to apply.
 */
#pragma once

#include "platform/common_messages/NestedRecord.h"
#include "platform/common_messages/Reflectable.h"
#include "platform/common_messages/monitoring/CLimitConfiguration.h"

#include <QMetaType>

namespace common_messages::monitoring::voltage {

// The settings of the voltage channel of a monitoring set, with its limits.
class CVoltageSettings : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(EInputMode inputMode READ inputMode WRITE setInputMode)
    Q_PROPERTY(double voltageRange READ voltageRange WRITE setVoltageRange)
    Q_PROPERTY(common_messages::monitoring::CLimitConfiguration* limitConfiguration READ limitConfiguration)

public:
    // Zero means the mode is not known, so code that switches on the mode needs a branch for it
    // besides DC and AC.
    enum EInputMode : int {
        eUnknownInputMode = 0,
        INPUT_MODE_DC = 1,
        INPUT_MODE_AC = 2,
    };
    Q_ENUM(EInputMode)

    explicit CVoltageSettings(QObject* parent = nullptr);
    CVoltageSettings(const CVoltageSettings& other);
    CVoltageSettings& operator=(const CVoltageSettings& other);
    ~CVoltageSettings() override;

    EInputMode inputMode() const { return m_inputMode; }
    void setInputMode(EInputMode inputMode) { m_inputMode = inputMode; }
    double voltageRange() const { return m_voltageRange; }
    void setVoltageRange(double voltageRange) { m_voltageRange = voltageRange; }
    common_messages::monitoring::CLimitConfiguration* limitConfiguration() const { return m_limitConfiguration.get(); }

    // Limits, lengths and availability of the fields, found by name.
    Q_INVOKABLE double getMinValueVoltageRange() const { return 0.1; }
    // From 0.1 in steps of 0.1 this makes 1000 ranges. Zero is outside the limits, but the setter
    // would still store it, so code that divides by the range has to check.
    Q_INVOKABLE double getMaxValueVoltageRange() const { return 100.0; }
    Q_INVOKABLE double getMinStepSizeVoltageRange() const { return 0.1; }
    Q_INVOKABLE int getDecimalsVoltageRange() const { return 1; }

private:
    EInputMode m_inputMode = INPUT_MODE_DC;
    double m_voltageRange = 10.0;
    // Receives this object on construction, so the limits of a copy are tied to the copy and not
    // to its source.
    NestedRecord<common_messages::monitoring::CLimitConfiguration> m_limitConfiguration{this};
};

} // namespace common_messages::monitoring::voltage

Q_DECLARE_METATYPE(common_messages::monitoring::voltage::CVoltageSettings)
Q_DECLARE_METATYPE(common_messages::monitoring::voltage::CVoltageSettings*)
