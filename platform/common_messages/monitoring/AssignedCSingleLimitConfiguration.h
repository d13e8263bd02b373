#pragma once

#include "platform/common_messages/Reflectable.h"
#include "platform/common_messages/monitoring/CSingleLimitConfiguration.h"

#include <QMetaType>

namespace common_messages::monitoring {

// One limit assigned to an AE channel: its signal, whether it is a fast limit, and the value that trips it.
class AssignedCSingleLimitConfiguration : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(CSingleLimitConfiguration::ESignalSource signalSource READ signalSource WRITE setSignalSource)
    Q_PROPERTY(bool isConfigured READ isConfigured WRITE setIsConfigured)
    Q_PROPERTY(bool fastLimit READ fastLimit WRITE setFastLimit)
    Q_PROPERTY(double limitValue READ limitValue WRITE setLimitValue)

public:
    explicit AssignedCSingleLimitConfiguration(QObject* parent = nullptr);
    AssignedCSingleLimitConfiguration(const AssignedCSingleLimitConfiguration& other);
    AssignedCSingleLimitConfiguration& operator=(const AssignedCSingleLimitConfiguration& other);
    ~AssignedCSingleLimitConfiguration() override;

    CSingleLimitConfiguration::ESignalSource signalSource() const { return m_signalSource; }
    void setSignalSource(CSingleLimitConfiguration::ESignalSource signalSource) { m_signalSource = signalSource; }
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
    Q_INVOKABLE double getMinStepSizeLimitValue() const { return 0.1; }
    Q_INVOKABLE int getDecimalsLimitValue() const { return 1; }

private:
    CSingleLimitConfiguration::ESignalSource m_signalSource = CSingleLimitConfiguration::SIGNAL_SOURCE_RMS;
    bool m_isConfigured = false;
    bool m_fastLimit = false;
    double m_limitValue = 10.0;
};

} // namespace common_messages::monitoring

Q_DECLARE_METATYPE(common_messages::monitoring::AssignedCSingleLimitConfiguration)
Q_DECLARE_METATYPE(common_messages::monitoring::AssignedCSingleLimitConfiguration*)
