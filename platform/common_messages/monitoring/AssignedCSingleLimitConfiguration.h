/*
 * Holds one limit as four plain fields and exposes them as Qt properties, beside invokable getters
 * that give the limit value's range, step and decimals. The setters store what they are given
 * without checking it or emitting a signal, so the range is information for whoever edits the
 * record. The choices for the signal source come from enumFillerFunction, which reads the
 * fast-limit flag.
 */
#pragma once

#include "platform/common_messages/Reflectable.h"

#include <QMetaType>

namespace common_messages::monitoring {

// One limit assigned to an AE channel: its signal, whether it is a fast limit, and the value that trips it.
class AssignedCSingleLimitConfiguration : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(ESignalSource signalSource READ signalSource WRITE setSignalSource)
    Q_PROPERTY(bool isConfigured READ isConfigured WRITE setIsConfigured)
    Q_PROPERTY(bool fastLimit READ fastLimit WRITE setFastLimit)
    Q_PROPERTY(double limitValue READ limitValue WRITE setLimitValue)

public:
    enum ESignalSource : int {
        SIGNAL_SOURCE_INVALID = 0,
        SIGNAL_SOURCE_RMS = 1,
        SIGNAL_SOURCE_PEAK = 2,
        SIGNAL_SOURCE_AVERAGE = 3,
        SIGNAL_SOURCE_CREST_FACTOR = 4,
    };
    // Makes the keys and values available through the meta-object at run time. The key strings in
    // enumFillerFunction repeat these names, so a renamed key has to change there too.
    Q_ENUM(ESignalSource)

    explicit AssignedCSingleLimitConfiguration(QObject* parent = nullptr);
    // QObject cannot be copied, so the copy operations must be spelled out; Q_DECLARE_METATYPE on
    // the value type needs a public copy constructor.
    AssignedCSingleLimitConfiguration(const AssignedCSingleLimitConfiguration& other);
    AssignedCSingleLimitConfiguration& operator=(const AssignedCSingleLimitConfiguration& other);
    ~AssignedCSingleLimitConfiguration() override;

    ESignalSource signalSource() const { return m_signalSource; }
    void setSignalSource(ESignalSource signalSource) { m_signalSource = signalSource; }
    bool isConfigured() const { return m_isConfigured; }
    void setIsConfigured(bool isConfigured) { m_isConfigured = isConfigured; }
    bool fastLimit() const { return m_fastLimit; }
    void setFastLimit(bool fastLimit) { m_fastLimit = fastLimit; }
    double limitValue() const { return m_limitValue; }
    void setLimitValue(double limitValue) { m_limitValue = limitValue; }
    bool enumFillerFunction(const QString& propertyName, ReflectableEnumSequence& sequence, QStringList& invalidKeys,
                            QVariantList& restrictedValues, bool& filled) override;

    // Limits, lengths and availability of the fields, found by name.
    Q_INVOKABLE double getMinValueLimitValue() const { return 0.0; }
    Q_INVOKABLE double getMaxValueLimitValue() const { return 1000.0; }
    // A step of 0.1 fits the one decimal given below; a finer step would need more decimals.
    Q_INVOKABLE double getMinStepSizeLimitValue() const { return 0.1; }
    Q_INVOKABLE int getDecimalsLimitValue() const { return 1; }

private:
    ESignalSource m_signalSource = SIGNAL_SOURCE_RMS;
    bool m_isConfigured = false;
    bool m_fastLimit = false;
    double m_limitValue = 10.0;
};

} // namespace common_messages::monitoring

Q_DECLARE_METATYPE(common_messages::monitoring::AssignedCSingleLimitConfiguration)
Q_DECLARE_METATYPE(common_messages::monitoring::AssignedCSingleLimitConfiguration*)
