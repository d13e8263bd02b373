/*
 * Holds five plain settings and describes to a generic caller how four of them may be edited.
 * Values enter and leave through the Qt properties, whose accessors store and return them
 * unchanged. The invokable methods give bounds, step and decimals as constants; the setters do not
 * consult them, so a caller that wants the limits kept must apply them before it writes.
 */
#pragma once

#include "platform/common_messages/Reflectable.h"

#include <QMetaType>

namespace common_messages::balancing {

// Parameters of the deterministic two-plane balancing strategy.
class CTwoPlaneDeterministic : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(double scalingOfBalancingHead READ scalingOfBalancingHead WRITE setScalingOfBalancingHead)
    Q_PROPERTY(ETestUnbalanceSelection testUnbalanceSelection READ testUnbalanceSelection WRITE setTestUnbalanceSelection)
    Q_PROPERTY(int testUnbalance READ testUnbalance WRITE setTestUnbalance)
    Q_PROPERTY(int debugParameter READ debugParameter WRITE setDebugParameter)
    Q_PROPERTY(double planeDistance READ planeDistance WRITE setPlaneDistance)

public:
    // The numbers are written out because they are part of the property's value. Zero is a real
    // mode here, so a zeroed field reads as automatic and not as invalid.
    enum ETestUnbalanceSelection : int {
        TEST_UNBALANCE_AUTOMATIC = 0,
        TEST_UNBALANCE_FIXED = 1,
        TEST_UNBALANCE_MANUAL = 2,
        TEST_UNBALANCE_SERVICE = 3,
        TEST_UNBALANCE_INVALID = 4,
    };
    // Registers the enumerators with the meta-object, which lets the property be read and written
    // by name as well as by number.
    Q_ENUM(ETestUnbalanceSelection)

    explicit CTwoPlaneDeterministic(QObject* parent = nullptr);
    CTwoPlaneDeterministic(const CTwoPlaneDeterministic& other);
    CTwoPlaneDeterministic& operator=(const CTwoPlaneDeterministic& other);
    ~CTwoPlaneDeterministic() override;

    double scalingOfBalancingHead() const { return m_scalingOfBalancingHead; }
    void setScalingOfBalancingHead(double scalingOfBalancingHead) { m_scalingOfBalancingHead = scalingOfBalancingHead; }
    ETestUnbalanceSelection testUnbalanceSelection() const { return m_testUnbalanceSelection; }
    void setTestUnbalanceSelection(ETestUnbalanceSelection testUnbalanceSelection) { m_testUnbalanceSelection = testUnbalanceSelection; }
    int testUnbalance() const { return m_testUnbalance; }
    void setTestUnbalance(int testUnbalance) { m_testUnbalance = testUnbalance; }
    int debugParameter() const { return m_debugParameter; }
    void setDebugParameter(int debugParameter) { m_debugParameter = debugParameter; }
    double planeDistance() const { return m_planeDistance; }
    void setPlaneDistance(double planeDistance) { m_planeDistance = planeDistance; }

    // Limits, lengths and availability of the fields, found by name.
    Q_INVOKABLE double getMinValueScalingOfBalancingHead() const { return 0.001; }
    // With the minimum and step of 0.001 the range holds 10000 values, and three decimals show
    // each of them exactly.
    Q_INVOKABLE double getMaxValueScalingOfBalancingHead() const { return 10.0; }
    Q_INVOKABLE double getMinStepSizeScalingOfBalancingHead() const { return 0.001; }
    Q_INVOKABLE int getDecimalsScalingOfBalancingHead() const { return 3; }
    Q_INVOKABLE int getMinValueTestUnbalance() const { return 1; }
    Q_INVOKABLE int getMaxValueTestUnbalance() const { return 12; }
    Q_INVOKABLE int getMinStepSizeTestUnbalance() const { return 1; }
    Q_INVOKABLE double getMinValuePlaneDistance() const { return 1.0; }
    // Counting from 1.0 in steps of 0.5 gives 1.0, 1.5, 2.0 and so on up to 5000.0, so one decimal
    // is enough.
    Q_INVOKABLE double getMaxValuePlaneDistance() const { return 5000.0; }
    Q_INVOKABLE double getMinStepSizePlaneDistance() const { return 0.5; }
    Q_INVOKABLE int getDecimalsPlaneDistance() const { return 1; }

private:
    // The defaults lie inside the limits above, so a fresh record is valid before anything is set.
    double m_scalingOfBalancingHead = 1.0;
    ETestUnbalanceSelection m_testUnbalanceSelection = TEST_UNBALANCE_AUTOMATIC;
    int m_testUnbalance = 1;
    int m_debugParameter = 0;
    double m_planeDistance = 100.0;
};

} // namespace common_messages::balancing

// Must stand outside the namespace with the full type name. It lets QVariant hold the record by
// value, which needs the public default constructor, copy constructor and destructor.
Q_DECLARE_METATYPE(common_messages::balancing::CTwoPlaneDeterministic)
Q_DECLARE_METATYPE(common_messages::balancing::CTwoPlaneDeterministic*)
