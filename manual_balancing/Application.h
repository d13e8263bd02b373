#pragma once

#include "common_system/DateTimeProviderSystem.h"
#include "manual_balancing/IApplication.h"
#include "manual_balancing/MemoryStorageAdapter.h"
#include "manual_balancing/NullClient.h"
#include "manual_balancing/StateMachineEvent.h"
#include "manual_balancing/StorageObserver.h"
#include "manual_balancing/WeightInfoCalculator.h"

#include <cstdint>
#include <memory>
#include <string>

#include <log4cxx/logger.h>

namespace manual_balancing {

class StateMachine;

// The manual-balancing engine: owns the state machine, keeps what a client reads back, turns inputs
// and commands into machine events and tells the client what changed. There is one per process.
class Application : public IApplication, public StorageObserver
{
public:
    // The one engine of the process.
    static Application& instance();
    // An engine of its own, sharing nothing with the process's one: a simulated device runs its
    // calculation on it while the library's backend runs on instance().
    static std::unique_ptr<Application> createIndependent();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application() override;

    // IMeasurementDataListener
    void onXYValuesReceived(const XYValues& values) override;
    void onRotationSpeedReceived(const RotationSpeed& rotationSpeed) override;

    // IApplication
    void setClient(IClient* client) override;
    void setStorage(Storage* storage) override;
    void setDateTimeProvider(common_system::IDateTimeProvider* provider) override;
    uint16_t getTickInterval() const override { return defaultTickInterval; }
    uint16_t getTickPeriod() const override { return m_tickPeriod; }
    void setTickPeriod(uint16_t milliseconds) override;
    void tick() override;
    ManualBalancingState getState() const override;
    const char* getStateName(ManualBalancingState state) const override;
    bool changeState(ManualBalancingStateEvent event) override;
    bool startPreBalancing() override;
    bool startReBalancing() override;
    bool canReBalance() const override { return m_status.canReBalance(); }
    bool nextState() override;
    bool nextStateWithWeightPositions(const WeightPositions& positions) override;
    bool checkWeightPositions() override;
    bool saveAndExit() override;
    bool exit() override;
    const WeightPositions& getWeightPositions() const override { return m_weightPositions; }
    WeightPositionsCheckResult validateWeightPositions(const WeightPositions& positions) const override;
    bool updateWeightPositions(const WeightPositions& positions) override;
    bool canApplyWeightPositionsFromLastCycle() const override { return m_status.canApplyPositionsFromLastCycle(); }
    bool applyWeightPositionsFromLastCycle() override;
    const CompensationResults& getCompensationResults() const override { return m_compensationResults; }
    const ManualBalancingStatus& getStatus() const override { return m_status; }
    const RotationSpeed& getRotationSpeed() const override { return m_rotationSpeed; }
    const XYValues& getXYValues() const override { return m_xyValues; }
    const Unbalance& getUnbalance() const override { return m_unbalance; }
    XYValues getSmoothedXYValues() const override { return m_smoothedXYValues; }
    Unbalance getSmoothedUnbalance() const override { return m_smoothedUnbalance; }
    void onUnbalanceReceived(const Unbalance& unbalance) override;
    bool onOutOfLockReceived(const OutOfLockIndication& indication) override;

    // StorageObserver
    void onStorageEvent(StorageEvent event) override;

    // Services of the state machine's actions.
    Storage* getStorage() const { return m_pStorage; }
    common_system::IDateTimeProvider* getDateTimeProvider() const { return m_pDateTimeProvider; }
    WeightInfoCalculator& getWeightInfoCalculator() { return m_weightInfoCalculator; }
    bool isBalancingMethodZero() const;
    bool usesPlane2() const;
    bool isMeasurementState() const;
    bool setStatus(const ManualBalancingStatus& requested);
    void setSmoothedXYValues(const XYValues& averages);
    bool applyWeightPositions(const WeightPositions& positions);
    void proposeInitialWeightPositions();
    void proposeTestUnbalanceWeightPositions(uint16_t testPlane);
    void setCompensationResults(const CompensationResults& results);
    void resetToIdle();

    // Puts back the null client, the memory storage and the system clock, which the caller may then
    // destroy.
    void releaseCallerObjects();
    void resetAll();

    // For tests that look at the machine itself.
    StateMachine& stateMachine() { return *m_pStateMachine; }

    std::string weightPositionsText(const WeightPositions& positions) const;
    std::string measurementValuesText() const;
    std::string compensationResultsText(const CompensationResults& results) const;

    static constexpr uint16_t defaultTickInterval = 100;

    static log4cxx::LoggerPtr getLogger();

private:
    // Built for the process when the library is loaded, and by createIndependent().
    Application();

    static Application s_instance;

    // One command: its first line at its level, its work indented below it, then DEBUG
    // "done [result=...]". Work that gives no result refused the command before it began: the
    // command gives false and ends without the "done" line.
    template<typename Work>
    bool runCommand(const log4cxx::LevelPtr& level, const std::string& firstLine, Work work);
    bool processEvent(StateMachineEvent event);
    void handleStateChange(ManualBalancingState oldState, StateMachineEvent event);
    void notifyStatusChanged(const ManualBalancingStatus& previous);
    // Hands the current XY values to the machine and announces a status change under the caller's line.
    void evaluateMeasurement(const char* caller);
    void updateStatusFromStorage();
    void resetStateMachine();
    void selectStorage(Storage* storage);
    // The input changed the state or the status: tell the client once, after the machine is done.
    void announceInputChange(ManualBalancingState oldState, const ManualBalancingStatus& previous);
    bool refuseInvalidPositions(const WeightPositions& positions, const WeightPositionsCheckResult& check) const;
    // The state whose rules judge and take weight positions.
    ManualBalancingState weightPositionsState() const;

    NullClient m_nullClient;
    MemoryStorageAdapter m_memoryStorage;
    common_system::DateTimeProviderSystem m_systemClock;
    IClient* m_pClient = &m_nullClient;
    Storage* m_pStorage = &m_memoryStorage;
    common_system::IDateTimeProvider* m_pDateTimeProvider = &m_systemClock;
    RotationSpeed m_rotationSpeed;
    Unbalance m_unbalance;
    XYValues m_xyValues;
    Unbalance m_smoothedUnbalance;
    XYValues m_smoothedXYValues;
    std::unique_ptr<StateMachine> m_pStateMachine;
    ManualBalancingStatus m_status;
    WeightPositions m_weightPositions;
    CompensationResults m_compensationResults;
    uint16_t m_tickPeriod = defaultTickInterval;
    WeightInfoCalculator m_weightInfoCalculator{&m_memoryStorage};
    // True while the state machine handles an input, a tick or an event: its status changes are
    // kept back, so the net change is told once.
    bool m_suppressStatusNotification = false;
    // True while a reset brings the run back to idle.
    bool m_resettingToIdle = false;
};

} // namespace manual_balancing
