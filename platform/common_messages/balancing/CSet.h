/*
 * Gathers the settings of one balancing set in a single reflectable object: plain values, a
 * parameter record for each of the four strategies, and the sensor records. The plain values have
 * setters, while the nested records are exposed as pointers without a WRITE accessor and are
 * changed through their own setters. Beside the properties stand invokable methods that publish
 * limits, step sizes and availability under names built from the property name. Nothing in the
 * setters enforces those limits, so code that takes input has to ask for them first.
 */
#pragma once

#include "platform/common_messages/NestedRecord.h"
#include "platform/common_messages/Reflectable.h"
#include "platform/common_messages/balancing/CRotationSpeedSensor.h"
#include "platform/common_messages/balancing/CSinglePlaneDeterministic.h"
#include "platform/common_messages/balancing/CSinglePlaneMinimization.h"
#include "platform/common_messages/balancing/CTwoPlaneDeterministic.h"
#include "platform/common_messages/balancing/CTwoPlaneMinimization.h"
#include "platform/common_messages/balancing/CUnbalanceSensor.h"

#include <QMetaType>
#include <QString>

namespace common_messages::balancing {

// One balancing set of a device: the strategy and its parameters, the sensors, numbered by the device.
class CSet : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(int setNumber READ setNumber WRITE setSetNumber)
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(EBalancingStrategy balancingStrategy READ balancingStrategy WRITE setBalancingStrategy)
    Q_PROPERTY(EIndependentPlanesMode independentPlanesMode READ independentPlanesMode WRITE setIndependentPlanesMode)
    Q_PROPERTY(bool autoBalancingEnabled READ autoBalancingEnabled WRITE setAutoBalancingEnabled)
    Q_PROPERTY(uint maxBalancingCycles READ maxBalancingCycles WRITE setMaxBalancingCycles)
    Q_PROPERTY(double targetUnbalance READ targetUnbalance WRITE setTargetUnbalance)
    Q_PROPERTY(CTwoPlaneDeterministic* twoPlaneDeterministic READ twoPlaneDeterministic)
    Q_PROPERTY(CSinglePlaneDeterministic* singlePlaneDeterministic READ singlePlaneDeterministic)
    Q_PROPERTY(CTwoPlaneMinimization* twoPlaneMinimization READ twoPlaneMinimization)
    Q_PROPERTY(CSinglePlaneMinimization* singlePlaneAutoBalancingParameters READ singlePlaneAutoBalancingParameters)
    Q_PROPERTY(CRotationSpeedSensor* rotationSpeedSensor READ rotationSpeedSensor)
    Q_PROPERTY(CUnbalanceSensor* unbalanceSensor READ unbalanceSensor)
    Q_PROPERTY(CUnbalanceSensor* unbalanceSensor2 READ getUnbalanceSensor2)

public:
    // Names which of the four parameter records applies. Here 0 is the invalid value, unlike in
    // EIndependentPlanesMode, so a zeroed number does not pass for a strategy.
    enum EBalancingStrategy : int {
        STRATEGY_INVALID = 0,
        STRATEGY_TWO_PLANE_DETERMINISTIC = 1,
        STRATEGY_SINGLE_PLANE_DETERMINISTIC = 2,
        STRATEGY_TWO_PLANE_MINIMIZATION = 3,
        STRATEGY_SINGLE_PLANE_MINIMIZATION = 4,
    };
    // Makes the enumerator names available through the meta-object, so renaming one changes the
    // text that QMetaEnum yields for it.
    Q_ENUM(EBalancingStrategy)

    enum EIndependentPlanesMode : int {
        // In this enum 0 is a valid mode and the invalid value comes last, so a zeroed number
        // reads as coupled planes.
        PLANES_COUPLED = 0,
        PLANES_INDEPENDENT = 1,
        PLANES_INDEPENDENT_SERVICE = 2,
        PLANES_MODE_INVALID = 3,
    };
    Q_ENUM(EIndependentPlanesMode)

    explicit CSet(QObject* parent = nullptr);
    // The result has no parent even if the source has one, so its creator is responsible for its
    // lifetime.
    CSet(const CSet& other);
    CSet& operator=(const CSet& other);
    ~CSet() override;

    int setNumber() const { return m_setNumber; }
    // Stores any number as it is; 40 would be kept although the published maximum is 31.
    void setSetNumber(int setNumber) { m_setNumber = setNumber; }
    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    EBalancingStrategy balancingStrategy() const { return m_balancingStrategy; }
    // Switches the selector only. The parameter records of all strategies stay as they are, so
    // changing back finds the earlier parameters again.
    void setBalancingStrategy(EBalancingStrategy balancingStrategy) { m_balancingStrategy = balancingStrategy; }
    EIndependentPlanesMode independentPlanesMode() const { return m_independentPlanesMode; }
    void setIndependentPlanesMode(EIndependentPlanesMode independentPlanesMode) { m_independentPlanesMode = independentPlanesMode; }
    bool autoBalancingEnabled() const { return m_autoBalancingEnabled; }
    void setAutoBalancingEnabled(bool autoBalancingEnabled) { m_autoBalancingEnabled = autoBalancingEnabled; }
    uint maxBalancingCycles() const { return m_maxBalancingCycles; }
    void setMaxBalancingCycles(uint maxBalancingCycles) { m_maxBalancingCycles = maxBalancingCycles; }
    double targetUnbalance() const { return m_targetUnbalance; }
    void setTargetUnbalance(double targetUnbalance) { m_targetUnbalance = targetUnbalance; }
    CTwoPlaneDeterministic* twoPlaneDeterministic() const { return m_twoPlaneDeterministic.get(); }
    CSinglePlaneDeterministic* singlePlaneDeterministic() const { return m_singlePlaneDeterministic.get(); }
    CTwoPlaneMinimization* twoPlaneMinimization() const { return m_twoPlaneMinimization.get(); }
    // Despite the general name, this is the record for the minimising single-plane strategy, as
    // its type shows.
    CSinglePlaneMinimization* singlePlaneAutoBalancingParameters() const { return m_singlePlaneAutoBalancingParameters.get(); }
    CRotationSpeedSensor* rotationSpeedSensor() const { return m_rotationSpeedSensor.get(); }
    CUnbalanceSensor* unbalanceSensor() const { return m_unbalanceSensor.get(); }

    // What the balancing displays read: the sensor of each plane (null when the set has none for it)
    // and how the planes are balanced.
    CUnbalanceSensor* getUnbalanceSensor1() const { return m_unbalanceSensor.get(); }
    CUnbalanceSensor* getUnbalanceSensor2() const { return m_unbalanceSensor2.get(); }
    // Presence can be set from outside for the two unbalance sensors only; the class offers no
    // such setter for its other nested records.
    void setUnbalanceSensor1Present(bool present) { m_unbalanceSensor.setPresent(present); }
    void setUnbalanceSensor2Present(bool present) { m_unbalanceSensor2.setPresent(present); }
    // Returns the same field as independentPlanesMode(), so the two cannot disagree.
    EIndependentPlanesMode getIndependentPlanesMode() const { return m_independentPlanesMode; }

    // Limits, lengths and availability of the fields, found by name.
    Q_INVOKABLE int getMinValueSetNumber() const { return 0; }
    // Together with the minimum of 0 this allows 32 set numbers, 0 to 31; a new set starts at 1.
    Q_INVOKABLE int getMaxValueSetNumber() const { return 31; }
    Q_INVOKABLE int getMinStepSizeSetNumber() const { return 1; }
    Q_INVOKABLE int getMinLengthInBytesName() const { return 0; }
    // The limit counts bytes, whereas QString::size() counts UTF-16 code units, so a name has to
    // be measured in its encoded form before it is compared with 32.
    Q_INVOKABLE int getMaxLengthInBytesName() const { return 32; }
    Q_INVOKABLE int getMinValueMaxBalancingCycles() const { return 1; }
    // The limits are int while the field is uint; both bounds are positive, so converting them for
    // a comparison does not change their value.
    Q_INVOKABLE int getMaxValueMaxBalancingCycles() const { return 20; }
    Q_INVOKABLE int getMinStepSizeMaxBalancingCycles() const { return 1; }
    Q_INVOKABLE double getMinValueTargetUnbalance() const { return 0.0; }
    Q_INVOKABLE double getMaxValueTargetUnbalance() const { return 100.0; }
    Q_INVOKABLE double getMinStepSizeTargetUnbalance() const { return 0.01; }
    // Belongs to the step size: a step of 0.01 needs two decimals to be visible, so the two have
    // to change together.
    Q_INVOKABLE int getDecimalsTargetUnbalance() const { return 2; }
    // The cycle limit matters only with automatic balancing on. While it is off the stored count
    // is kept, so a new set answers false here and still holds 5.
    Q_INVOKABLE bool isAvailableMaxBalancingCycles() const { return m_autoBalancingEnabled; }

private:
    int m_setNumber = 1;
    QString m_name;
    // A new set starts with a usable strategy rather than STRATEGY_INVALID.
    EBalancingStrategy m_balancingStrategy = STRATEGY_TWO_PLANE_DETERMINISTIC;
    EIndependentPlanesMode m_independentPlanesMode = PLANES_COUPLED;
    bool m_autoBalancingEnabled = false;
    uint m_maxBalancingCycles = 5;
    double m_targetUnbalance = 1.0;
    // Each nested record is constructed with this set, which is why operator= hands over contents
    // through assign() member by member.
    NestedRecord<CTwoPlaneDeterministic> m_twoPlaneDeterministic{this};
    NestedRecord<CSinglePlaneDeterministic> m_singlePlaneDeterministic{this};
    NestedRecord<CTwoPlaneMinimization> m_twoPlaneMinimization{this};
    NestedRecord<CSinglePlaneMinimization> m_singlePlaneAutoBalancingParameters{this};
    NestedRecord<CRotationSpeedSensor> m_rotationSpeedSensor{this};
    NestedRecord<CUnbalanceSensor> m_unbalanceSensor{this};
    // The record for the second plane. It is separate from m_unbalanceSensor, so either can be
    // present without the other.
    NestedRecord<CUnbalanceSensor> m_unbalanceSensor2{this};
};

} // namespace common_messages::balancing

// Registering the value type relies on the public default constructor, copy constructor and
// destructor; the pointer type is registered separately because it is a different metatype.
Q_DECLARE_METATYPE(common_messages::balancing::CSet)
Q_DECLARE_METATYPE(common_messages::balancing::CSet*)
