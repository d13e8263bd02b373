#pragma once

#include "platform/common_messages/NestedRecord.h"
#include "platform/common_messages/Reflectable.h"
#include "platform/common_messages/monitoring/CSingleLimitConfiguration.h"

#include <QMetaType>

namespace common_messages::monitoring {

// The limits of a voltage channel: a warning and an alarm.
class CLimitConfiguration : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(uint hysteresis READ hysteresis WRITE setHysteresis)
    Q_PROPERTY(common_messages::monitoring::CSingleLimitConfiguration* warningLimit READ warningLimit)
    Q_PROPERTY(common_messages::monitoring::CSingleLimitConfiguration* alarmLimit READ alarmLimit)

public:
    explicit CLimitConfiguration(QObject* parent = nullptr);
    CLimitConfiguration(const CLimitConfiguration& other);
    CLimitConfiguration& operator=(const CLimitConfiguration& other);
    ~CLimitConfiguration() override;

    uint hysteresis() const { return m_hysteresis; }
    void setHysteresis(uint hysteresis) { m_hysteresis = hysteresis; }
    CSingleLimitConfiguration* warningLimit() const { return m_warningLimit.get(); }
    CSingleLimitConfiguration* alarmLimit() const { return m_alarmLimit.get(); }

    // How the device supervises the limits: 0 compares each sample with its single limits.
    int getSupervisionType() const { return m_supervisionType; }
    void setSupervisionType(int type) { m_supervisionType = type; }
    // Limits 0 to 9 as the AE views walk them: 0 the warning, 1 the alarm, the others absent (null).
    CSingleLimitConfiguration* internalGetLimitConfiguration(int index) const;

    // Limits, lengths and availability of the fields, found by name.
    Q_INVOKABLE int getMinValueHysteresis() const { return 0; }
    Q_INVOKABLE int getMaxValueHysteresis() const { return 100; }
    Q_INVOKABLE int getMinStepSizeHysteresis() const { return 1; }

private:
    uint m_hysteresis = 1;
    int m_supervisionType = 0;
    NestedRecord<CSingleLimitConfiguration> m_warningLimit{this};
    NestedRecord<CSingleLimitConfiguration> m_alarmLimit{this};
};

} // namespace common_messages::monitoring

Q_DECLARE_METATYPE(common_messages::monitoring::CLimitConfiguration)
Q_DECLARE_METATYPE(common_messages::monitoring::CLimitConfiguration*)
