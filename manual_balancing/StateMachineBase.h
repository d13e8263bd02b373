#pragma once

#include "manual_balancing/ManualBalancingState.h"
#include "manual_balancing/ManualBalancingStatus.h"
#include "manual_balancing/OutOfLockIndication.h"
#include "manual_balancing/StateMachineEvent.h"
#include "manual_balancing/TargetCalculationAdapter.h"
#include "manual_balancing/WeightPositionsCheckResult.h"

#include <cstdint>

namespace manual_balancing {

class Application;
class Settings;
class Storage;
class WeightPositions;
class WeightPositionsFromLastCycle;
class XYValues;

// The data of the balancing-cycle state machine and what its transitions do: the measurement flags,
// the averaging and target calculation, and every status change, made through the owning facade.
class StateMachineBase
{
public:
    explicit StateMachineBase(Application& owner);
    StateMachineBase(const StateMachineBase&) = delete;
    StateMachineBase& operator=(const StateMachineBase&) = delete;
    virtual ~StateMachineBase() = default;

    // True when a transition fired.
    virtual bool dispatch(StateMachineEvent event) = 0;
    virtual ManualBalancingState currentState() const = 0;

    // Dispatches evRpmChanged when the value changed; false at once for an unchanged value.
    bool onRotationSpeed(uint32_t rpm);
    // Whether the evRpmChanged it raised was consumed; true when the indication changed nothing.
    bool onOutOfLock(const OutOfLockIndication& indication);
    void onXYValues(const XYValues& values);
    // Advances the averaging in the four measurement states only.
    void onTick();
    void setTickPeriod(uint16_t milliseconds);

    // Error bits 0, 1, 4 or 5 of the calculation.
    bool hasCalculationErrors() const;

    void acceptInitialWeightPositions(const WeightPositions& positions);
    void acceptTestWeightPositions(const WeightPositions& positions);

    WeightPositionsCheckResult checkWeightPositions(const WeightPositions& newPositions,
                                                    const WeightPositions& currentPositions, ManualBalancingState state,
                                                    const ManualBalancingStatus& status, const Storage& storage) const;
    WeightPositionsCheckResult checkWeightPositionsFromLastCycle(const WeightPositionsFromLastCycle& last,
                                                                 ManualBalancingState state,
                                                                 const Storage& storage) const;

    // "evStartPreBalancing" ... "NO_MSG"; the empty text for any other value.
    static const char* eventName(int event);

    const TargetCalculationAdapter& adapter() const { return m_adapter; }
    uint32_t rotationSpeed() const { return m_rotationSpeed; }
    bool isRotationSpeedValid() const { return m_rotationSpeedValid; }
    bool isMeasurementValid() const { return m_measurementValid; }
    bool isOutOfLock() const { return m_outOfLock; }
    uint16_t testPlane() const { return m_testPlane; }

protected:
    // Guards.
    bool isRunning() const { return m_rotationSpeed > 0; }
    bool isStandingStill() const { return m_rotationSpeed == 0; }
    bool isSecondTestRunPending() const;

    // Actions of the transitions.
    void enterPreBalancing();
    void enterReBalancing();
    void resumeReBalancing();
    void loadCycleResults();
    void acceptTargetRotationSpeed();
    void restartAveraging();
    void storeInitialRun();
    void proposeTestWeights();
    void takeTestRun();
    void nextTestPlane();
    void calculateTargets();
    void proposeCompensation();
    void publishCalculationFlags();
    void takeReBalancingRun();
    void saveCycleResults();
    void resetRun();

    // Whether the rotation speed counts as valid before the event is dispatched.
    bool rotationSpeedValidity(StateMachineEvent event) const;
    void updateRotationSpeedValid(bool valid);

    const Settings& settings() const;
    Storage& storage() const;

    Application& m_owner;
    TargetCalculationAdapter m_adapter;
    uint32_t m_rotationSpeed = 0;
    bool m_rotationSpeedValid = false;
    bool m_measurementValid = false;
    bool m_outOfLock = false;
    uint16_t m_testPlane = 0;

private:
    void configureFromSettings();
    void setTargetRotationSpeed(uint32_t rpm);
    void evaluateMeasurement();
    void feedCurrentXYValues();
    void syncFromStatus();
    // Within target +- tolerance, both bounds included; the lower bound is never below 0.
    bool isInToleranceBand() const;

    template<typename Change>
    void changeStatus(Change change);
};

} // namespace manual_balancing
