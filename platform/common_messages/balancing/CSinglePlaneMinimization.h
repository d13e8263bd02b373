/*
 * Combines the choice of minimisation method and its iteration count with a nested record for the
 * fine tuning. Callers reach the tuning through the pointer that parameters() returns and change
 * it there, since the property has no WRITE accessor. The iteration limits are published by name
 * and not applied by the setter.
 */
#pragma once

#include "platform/common_messages/NestedRecord.h"
#include "platform/common_messages/Reflectable.h"
#include "platform/common_messages/balancing/CSinglePlaneMinimizationParameters.h"

#include <QMetaType>

namespace common_messages::balancing {

// Parameters of the minimising single-plane balancing strategy.
class CSinglePlaneMinimization : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(EMinimizationStrategy minimizationStrategy READ minimizationStrategy WRITE setMinimizationStrategy)
    Q_PROPERTY(uint iterationCount READ iterationCount WRITE setIterationCount)
    Q_PROPERTY(CSinglePlaneMinimizationParameters* parameters READ parameters)

public:
    // Has the same names and numbers as the enum in CSinglePlaneMinimizationParameters but is a
    // separate C++ type, so passing a value from one to the other needs a cast.
    enum EMinimizationStrategy : int {
        MINIMIZATION_GRADIENT = 0,
        MINIMIZATION_SIMPLEX = 1,
        MINIMIZATION_STRATEGY_INVALID = 2,
    };
    Q_ENUM(EMinimizationStrategy)

    explicit CSinglePlaneMinimization(QObject* parent = nullptr);
    CSinglePlaneMinimization(const CSinglePlaneMinimization& other);
    CSinglePlaneMinimization& operator=(const CSinglePlaneMinimization& other);
    ~CSinglePlaneMinimization() override;

    EMinimizationStrategy minimizationStrategy() const { return m_minimizationStrategy; }
    // Does not touch the nested record, which keeps a strategy field of its own; setting one
    // leaves the other unchanged.
    void setMinimizationStrategy(EMinimizationStrategy minimizationStrategy) { m_minimizationStrategy = minimizationStrategy; }
    uint iterationCount() const { return m_iterationCount; }
    void setIterationCount(uint iterationCount) { m_iterationCount = iterationCount; }
    CSinglePlaneMinimizationParameters* parameters() const { return m_parameters.get(); }

    // Limits, lengths and availability of the fields, found by name.
    Q_INVOKABLE int getMinValueIterationCount() const { return 1; }
    Q_INVOKABLE int getMaxValueIterationCount() const { return 50; }

private:
    EMinimizationStrategy m_minimizationStrategy = MINIMIZATION_GRADIENT;
    // Lies within the published range of 1 to 50.
    uint m_iterationCount = 10;
    NestedRecord<CSinglePlaneMinimizationParameters> m_parameters{this};
};

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::CSinglePlaneMinimization)
Q_DECLARE_METATYPE(common_messages::balancing::CSinglePlaneMinimization*)
