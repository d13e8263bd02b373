/*
 * Holds the step width and a minimisation strategy as Qt properties, with invokable limits for the
 * step width. CSinglePlaneMinimization nests one of these records and copies it along with its own
 * fields. The setters accept any value, so range checks belong to the caller.
 */
#pragma once

#include "platform/common_messages/Reflectable.h"

#include <QMetaType>

namespace common_messages::balancing {

// Fine tuning of the minimising single-plane balancing strategy.
class CSinglePlaneMinimizationParameters : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(EMinimizationStrategy minimizationStrategy READ minimizationStrategy WRITE setMinimizationStrategy)
    Q_PROPERTY(double stepWidth READ stepWidth WRITE setStepWidth)

public:
    // The numbers match the enum of the enclosing CSinglePlaneMinimization and should be kept in
    // step with it when one is added.
    enum EMinimizationStrategy : int {
        MINIMIZATION_GRADIENT = 0,
        MINIMIZATION_SIMPLEX = 1,
        MINIMIZATION_STRATEGY_INVALID = 2,
    };
    Q_ENUM(EMinimizationStrategy)

    explicit CSinglePlaneMinimizationParameters(QObject* parent = nullptr);
    CSinglePlaneMinimizationParameters(const CSinglePlaneMinimizationParameters& other);
    CSinglePlaneMinimizationParameters& operator=(const CSinglePlaneMinimizationParameters& other);
    ~CSinglePlaneMinimizationParameters() override;

    EMinimizationStrategy minimizationStrategy() const { return m_minimizationStrategy; }
    void setMinimizationStrategy(EMinimizationStrategy minimizationStrategy) { m_minimizationStrategy = minimizationStrategy; }
    double stepWidth() const { return m_stepWidth; }
    void setStepWidth(double stepWidth) { m_stepWidth = stepWidth; }

    // Limits, lengths and availability of the fields, found by name.
    Q_INVOKABLE double getMinValueStepWidth() const { return 0.01; }
    Q_INVOKABLE double getMaxValueStepWidth() const { return 5.0; }
    Q_INVOKABLE double getMinStepSizeStepWidth() const { return 0.01; }
    // Two decimals fit the step of 0.01: the default 0.5 is shown as 0.50 and one step up as 0.51.
    Q_INVOKABLE int getDecimalsStepWidth() const { return 2; }

private:
    EMinimizationStrategy m_minimizationStrategy = MINIMIZATION_GRADIENT;
    double m_stepWidth = 0.5;
};

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::CSinglePlaneMinimizationParameters)
Q_DECLARE_METATYPE(common_messages::balancing::CSinglePlaneMinimizationParameters*)
