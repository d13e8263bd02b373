/*
 * Combines two settings of its own with a nested record of fine tuning. The plain settings have a
 * getter and a setter each, while the nested record is reached through a pointer and has no
 * setter. Limits are offered as constants for a caller to apply, since the setters store what they
 * are given.
 */
#pragma once

#include "platform/common_messages/NestedRecord.h"
#include "platform/common_messages/Reflectable.h"
#include "platform/common_messages/balancing/CTwoPlaneMinimizationParameters.h"

#include <QMetaType>

namespace common_messages::balancing {

// Parameters of the minimising two-plane balancing strategy.
class CTwoPlaneMinimization : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(uint iterationCount READ iterationCount WRITE setIterationCount)
    Q_PROPERTY(double tolerance READ tolerance WRITE setTolerance)
    Q_PROPERTY(CTwoPlaneMinimizationParameters* parameters READ parameters)

public:
    explicit CTwoPlaneMinimization(QObject* parent = nullptr);
    CTwoPlaneMinimization(const CTwoPlaneMinimization& other);
    CTwoPlaneMinimization& operator=(const CTwoPlaneMinimization& other);
    ~CTwoPlaneMinimization() override;

    uint iterationCount() const { return m_iterationCount; }
    void setIterationCount(uint iterationCount) { m_iterationCount = iterationCount; }
    double tolerance() const { return m_tolerance; }
    void setTolerance(double tolerance) { m_tolerance = tolerance; }
    // The property has no WRITE part, so the nested values are changed in place through this
    // pointer. A const record still hands out a pointer that can modify them.
    CTwoPlaneMinimizationParameters* parameters() const { return m_parameters.get(); }

    // Limits, lengths and availability of the fields, found by name.
    Q_INVOKABLE int getMinValueIterationCount() const { return 1; }
    Q_INVOKABLE int getMaxValueIterationCount() const { return 50; }
    Q_INVOKABLE double getMinValueTolerance() const { return 0.0; }
    // Zero is a permitted tolerance; from there the range runs in steps of 0.01, which two
    // decimals show in full.
    Q_INVOKABLE double getMaxValueTolerance() const { return 10.0; }
    Q_INVOKABLE double getMinStepSizeTolerance() const { return 0.01; }
    Q_INVOKABLE int getDecimalsTolerance() const { return 2; }

private:
    // Both defaults fit their limits: 10 lies within 1 to 50, and 0.1 is ten steps above zero.
    uint m_iterationCount = 10;
    double m_tolerance = 0.1;
    NestedRecord<CTwoPlaneMinimizationParameters> m_parameters{this};
};

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::CTwoPlaneMinimization)
Q_DECLARE_METATYPE(common_messages::balancing::CTwoPlaneMinimization*)
