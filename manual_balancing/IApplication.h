#pragma once

#include "manual_balancing/CompensationResults.h"
#include "manual_balancing/IMeasurementDataListener.h"
#include "manual_balancing/ManualBalancingState.h"
#include "manual_balancing/ManualBalancingStateEvent.h"
#include "manual_balancing/ManualBalancingStatus.h"
#include "manual_balancing/OutOfLockIndication.h"
#include "manual_balancing/RotationSpeed.h"
#include "manual_balancing/Unbalance.h"
#include "manual_balancing/WeightPositions.h"
#include "manual_balancing/WeightPositionsCheckResult.h"
#include "manual_balancing/XYValues.h"

#include <cstdint>
#include <memory>

namespace common_system {
class IDateTimeProvider;
}

namespace manual_balancing {

class IClient;
class Storage;

// The manual-balancing engine as its user sees it: measurement input, the operator's commands, and
// getters for everything a screen shows. Notifications go back through the client.
class IApplication : public IMeasurementDataListener
{
public:
    ~IApplication() override = default;

    // Null selects the client that ignores every notification.
    virtual void setClient(IClient* client) = 0;
    // Null selects the engine's memory storage.
    virtual void setStorage(Storage* storage) = 0;
    // Null selects the system clock.
    virtual void setDateTimeProvider(common_system::IDateTimeProvider* provider) = 0;

    // The interval (ms) at which the caller is to call tick.
    virtual uint16_t getTickInterval() const = 0;
    virtual uint16_t getTickPeriod() const = 0;
    virtual void setTickPeriod(uint16_t milliseconds) = 0;
    virtual void tick() = 0;

    virtual ManualBalancingState getState() const = 0;
    // The empty text outside 0..21.
    virtual const char* getStateName(ManualBalancingState state) const = 0;

    virtual bool changeState(ManualBalancingStateEvent event) = 0;
    virtual bool startPreBalancing() = 0;
    virtual bool startReBalancing() = 0;
    virtual bool canReBalance() const = 0;
    virtual bool nextState() = 0;
    virtual bool nextStateWithWeightPositions(const WeightPositions& positions) = 0;
    virtual bool checkWeightPositions() = 0;
    virtual bool saveAndExit() = 0;
    virtual bool exit() = 0;

    virtual const WeightPositions& getWeightPositions() const = 0;
    virtual WeightPositionsCheckResult validateWeightPositions(const WeightPositions& positions) const = 0;
    virtual bool updateWeightPositions(const WeightPositions& positions) = 0;
    virtual bool canApplyWeightPositionsFromLastCycle() const = 0;
    virtual bool applyWeightPositionsFromLastCycle() = 0;

    virtual const CompensationResults& getCompensationResults() const = 0;
    virtual const ManualBalancingStatus& getStatus() const = 0;
    virtual const RotationSpeed& getRotationSpeed() const = 0;
    virtual const XYValues& getXYValues() const = 0;
    virtual const Unbalance& getUnbalance() const = 0;
    virtual XYValues getSmoothedXYValues() const = 0;
    virtual Unbalance getSmoothedUnbalance() const = 0;

    virtual void onUnbalanceReceived(const Unbalance& unbalance) = 0;
    // The state machine's answer: whether the rotation-speed event it raised was taken.
    virtual bool onOutOfLockReceived(const OutOfLockIndication& indication) = 0;
};

// The one engine of the process, reset; every call hands out the same object.
IApplication* createApplication();
// Hands the engine back; it lives on, no longer holding the caller's client, storage or clock.
void destroyApplication(IApplication* application);
// An engine of its own for a simulated device, owned by the caller; createApplication and
// destroyApplication never touch it, nor it the process's engine.
std::unique_ptr<IApplication> createIndependentApplication();

} // namespace manual_balancing
