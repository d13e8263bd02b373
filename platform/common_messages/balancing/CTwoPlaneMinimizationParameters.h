/*
 * Stores a step width and a step count and tells a caller the range in which each may be edited.
 * The accessors pass values through unchanged, and the invokable limits are fixed numbers that do
 * not depend on the record's state. The two fields are independent: setting one never adjusts the
 * other.
 */
#pragma once

#include "platform/common_messages/Reflectable.h"

#include <QMetaType>

namespace common_messages::balancing {

// Fine tuning of the minimising two-plane balancing strategy.
class CTwoPlaneMinimizationParameters : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(double stepWidth READ stepWidth WRITE setStepWidth)
    Q_PROPERTY(int maxSteps READ maxSteps WRITE setMaxSteps)

public:
    explicit CTwoPlaneMinimizationParameters(QObject* parent = nullptr);
    CTwoPlaneMinimizationParameters(const CTwoPlaneMinimizationParameters& other);
    CTwoPlaneMinimizationParameters& operator=(const CTwoPlaneMinimizationParameters& other);
    ~CTwoPlaneMinimizationParameters() override;

    double stepWidth() const { return m_stepWidth; }
    void setStepWidth(double stepWidth) { m_stepWidth = stepWidth; }
    int maxSteps() const { return m_maxSteps; }
    void setMaxSteps(int maxSteps) { m_maxSteps = maxSteps; }

    // Limits, lengths and availability of the fields, found by name.
    Q_INVOKABLE double getMinValueStepWidth() const { return 0.01; }
    // From 0.01 to 5.0 in steps of 0.01 there are 500 values, each exact at two decimals.
    Q_INVOKABLE double getMaxValueStepWidth() const { return 5.0; }
    Q_INVOKABLE double getMinStepSizeStepWidth() const { return 0.01; }
    Q_INVOKABLE int getDecimalsStepWidth() const { return 2; }
    Q_INVOKABLE int getMinValueMaxSteps() const { return 1; }
    Q_INVOKABLE int getMaxValueMaxSteps() const { return 100; }
    Q_INVOKABLE int getMinStepSizeMaxSteps() const { return 1; }

private:
    // A fresh record already satisfies the limits: 0.5 is a multiple of the step, and 20 lies
    // within 1 to 100.
    double m_stepWidth = 0.5;
    int m_maxSteps = 20;
};

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::CTwoPlaneMinimizationParameters)
Q_DECLARE_METATYPE(common_messages::balancing::CTwoPlaneMinimizationParameters*)
