/*
 * Holds the deterministic single-plane parameters as Qt properties, together with invokable limits
 * for the scaling and the test unbalance. The limits are advice for callers that look them up by
 * name; the setters store values unchecked. The defaults lie within the published ranges.
 */
#pragma once

#include "platform/common_messages/Reflectable.h"

#include <QMetaType>

namespace common_messages::balancing {

// Parameters of the deterministic single-plane balancing strategy.
class CSinglePlaneDeterministic : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(double scalingOfBalancingHead READ scalingOfBalancingHead WRITE setScalingOfBalancingHead)
    Q_PROPERTY(ETestUnbalanceSelection testUnbalanceSelection READ testUnbalanceSelection WRITE setTestUnbalanceSelection)
    Q_PROPERTY(int testUnbalance READ testUnbalance WRITE setTestUnbalance)
    Q_PROPERTY(int debugParameter READ debugParameter WRITE setDebugParameter)

public:
    // The invalid value is the last one, so 0 stands for the automatic selection, which is also
    // the default.
    enum ETestUnbalanceSelection : int {
        TEST_UNBALANCE_AUTOMATIC = 0,
        TEST_UNBALANCE_FIXED = 1,
        TEST_UNBALANCE_MANUAL = 2,
        TEST_UNBALANCE_SERVICE = 3,
        TEST_UNBALANCE_INVALID = 4,
    };
    Q_ENUM(ETestUnbalanceSelection)

    explicit CSinglePlaneDeterministic(QObject* parent = nullptr);
    CSinglePlaneDeterministic(const CSinglePlaneDeterministic& other);
    CSinglePlaneDeterministic& operator=(const CSinglePlaneDeterministic& other);
    ~CSinglePlaneDeterministic() override;

    double scalingOfBalancingHead() const { return m_scalingOfBalancingHead; }
    void setScalingOfBalancingHead(double scalingOfBalancingHead) { m_scalingOfBalancingHead = scalingOfBalancingHead; }
    ETestUnbalanceSelection testUnbalanceSelection() const { return m_testUnbalanceSelection; }
    // Leaves testUnbalance untouched, so the stored number survives a switch to another selection
    // and back.
    void setTestUnbalanceSelection(ETestUnbalanceSelection testUnbalanceSelection) { m_testUnbalanceSelection = testUnbalanceSelection; }
    int testUnbalance() const { return m_testUnbalance; }
    void setTestUnbalance(int testUnbalance) { m_testUnbalance = testUnbalance; }
    int debugParameter() const { return m_debugParameter; }
    // No limits are published for this parameter, so a lookup by name finds none.
    void setDebugParameter(int debugParameter) { m_debugParameter = debugParameter; }

    // Limits, lengths and availability of the fields, found by name.
    Q_INVOKABLE double getMinValueScalingOfBalancingHead() const { return 0.001; }
    Q_INVOKABLE double getMaxValueScalingOfBalancingHead() const { return 10.0; }
    // Equals the minimum, so valid values are whole multiples of 0.001. That fraction has no exact
    // binary form, and repeated adding drifts; round to the three decimals given below.
    Q_INVOKABLE double getMinStepSizeScalingOfBalancingHead() const { return 0.001; }
    Q_INVOKABLE int getDecimalsScalingOfBalancingHead() const { return 3; }
    Q_INVOKABLE int getMinValueTestUnbalance() const { return 1; }
    // With a minimum and a step of 1 this leaves the twelve whole numbers from 1 to 12.
    Q_INVOKABLE int getMaxValueTestUnbalance() const { return 12; }
    Q_INVOKABLE int getMinStepSizeTestUnbalance() const { return 1; }

private:
    double m_scalingOfBalancingHead = 1.0;
    ETestUnbalanceSelection m_testUnbalanceSelection = TEST_UNBALANCE_AUTOMATIC;
    int m_testUnbalance = 1;
    int m_debugParameter = 0;
};

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::CSinglePlaneDeterministic)
Q_DECLARE_METATYPE(common_messages::balancing::CSinglePlaneDeterministic*)
