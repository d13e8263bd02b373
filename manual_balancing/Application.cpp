/*
 * Drives a balancing run: commands, measured values and ticks go to the state machine, and changes
 * of state, status, weight positions and results go out to the client. Entry points that run the
 * machine save the status, hold back status messages while it works, and afterwards report the
 * difference once. Client, storage and clock are borrowed from the caller, with built-in objects
 * taking their place when none is given. New weight positions, whether proposed by the engine or
 * set by the client, pass through applyWeightPositions, which checks them against the current
 * state. One shared instance serves createApplication and is reset there; independent engines are
 * owned by their callers.
 */
#include "manual_balancing/Application.h"

#include "manual_balancing/CycleResults.h"
#include "manual_balancing/EngineLogger.h"
#include "manual_balancing/IClient.h"
#include "manual_balancing/Settings.h"
#include "manual_balancing/StateMachine.h"
#include "manual_balancing/Storage.h"
#include "manual_balancing/WeightPositionsFromLastCycle.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <optional>
#include <sstream>
#include <string>

namespace manual_balancing {

namespace {

using log4cxx::helpers::BlockScope;

const char* resultText(bool result)
{
    return result ? "true" : "false";
}

// The work of a command that was refused before it began: no result, so no "done" line.
constexpr std::optional<bool> refused = std::nullopt;

bool isMeasurementStateId(int state)
{
    return state == InitialPosition_Measurement || state == ReBalancing_Measurement
        || state == Compensation_Measurement || state == TestUnbalance_Measurement;
}

// The pieces of one plane in the measurement text: averaged and raw values, rounded to one decimal.
void writePlaneMeasurement(std::ostringstream& out, const PolarVector& smoothedUnbalance, const Vector2D& smoothedXY,
                           const PolarVector& unbalance, const Vector2D& xy)
{
    const PolarVector su = smoothedUnbalance.rounded(1);
    const Vector2D sx = smoothedXY.rounded(1);
    const PolarVector ru = unbalance.rounded(1);
    const Vector2D rx = xy.rounded(1);
    out << "unbalance=(" << su.magnitude() << " um/s, " << su.angle() << " deg" << "), "
        << "xy=(" << sx.x() << ", " << sx.y() << "), "
        << "unfilteredUnbalance=(" << ru.magnitude() << " um/s, " << ru.angle() << " deg" << "), "
        << "unfilteredXY=(" << rx.x() << ", " << rx.y() << ")";
}

void writeWeightInfo(std::ostringstream& out, const WeightInfo& info)
{
    const PolarVector& compensation = info.getCompensationVector();
    const PolarVector& resulting = info.getResultingVector();
    out << "compensationVector=(" << "r=" << compensation.magnitude() << ", " << "phi=" << compensation.angle() << ")"
        << ", " << "weightsVector=(" << "r=" << resulting.magnitude() << ", " << "phi=" << resulting.angle() << ")"
        << ", " << "weightPositions=(" << info.weightPositions().toString() << ")"
        << ", " << "capacity=(" << "relative=" << info.getRelativeMagnitude() << ", "
        << "missing=" << info.getMissingCapacity() << ", " << "used=" << info.getUsedCapacity() << ")";
}

// Sets a flag of the engine for one scope and puts its earlier value back on every path.
class ScopedFlag
{
public:
    // The earlier value is kept, not assumed to be false, so an inner scope that ends leaves the
    // flag set for the outer one.
    explicit ScopedFlag(bool& flag) : m_flag(flag), m_previous(flag) { m_flag = true; }
    ~ScopedFlag() { m_flag = m_previous; }
    // A copy would put the flag back a second time, at the end of its own life.
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& m_flag;
    bool m_previous;
};

} // namespace

Application Application::s_instance;

Application& Application::instance()
{
    return s_instance;
}

// Makes an engine beside the shared instance, with its own state machine, memory storage and
// status; the caller owns it.
std::unique_ptr<Application> Application::createIndependent()
{
    return std::unique_ptr<Application>(new Application());
}

Application::Application()
{
    // Sets the borrowed pointers and makes and starts the state machine, so commands can be taken
    // as soon as construction ends.
    resetAll();
}

Application::~Application() = default;

log4cxx::LoggerPtr Application::getLogger()
{
    return engineLogger();
}

// ---- selection of client, storage, clock

void Application::setClient(IClient* client)
{
    // The pointer is never left null, so the callbacks in this class are made without a check.
    m_pClient = client ? client : &m_nullClient;
}

void Application::selectStorage(Storage* storage)
{
    // The engine removes itself from the old storage's observers, so that storage must still exist
    // here. resetAll cannot count on this and assigns the pointer directly. Selecting the current
    // storage again leaves the observer lists alone.
    if (storage != m_pStorage) {
        m_pStorage->storageObservers.remove(this);
        storage->storageObservers.add(this);
        m_pStorage = storage;
    }
    m_weightInfoCalculator.setStorage(storage);
}

void Application::setStorage(Storage* storage)
{
    selectStorage(storage ? storage : &m_memoryStorage);
}

void Application::setDateTimeProvider(common_system::IDateTimeProvider* provider)
{
    m_pDateTimeProvider = provider ? provider : &m_systemClock;
}

void Application::releaseCallerObjects()
{
    // Must run while the caller's storage is still alive, because selectStorage takes the engine
    // off its observer list.
    m_pClient = &m_nullClient;
    selectStorage(&m_memoryStorage);
    m_pDateTimeProvider = &m_systemClock;
}

void Application::setTickPeriod(uint16_t milliseconds)
{
    if (milliseconds == m_tickPeriod)
        return;
    m_tickPeriod = milliseconds;
    m_pStateMachine->setTickPeriod(milliseconds);
}

// ---- state

ManualBalancingState Application::getState() const
{
    // The pointer is null while resetStateMachine is replacing the machine; a state asked for in
    // that time is NoState.
    return m_pStateMachine ? m_pStateMachine->currentState() : NoState;
}

const char* Application::getStateName(ManualBalancingState state) const
{
    return StateMachineGenerated::stateNameOf(state);
}

bool Application::isBalancingMethodZero() const
{
    return m_pStorage->getSettings().getBalancingMethod() == 0;
}

bool Application::usesPlane2() const
{
    return m_pStorage->getSettings().usesPlane2();
}

bool Application::isMeasurementState() const
{
    return isMeasurementStateId(getState());
}

// ---- status

bool Application::setStatus(const ManualBalancingStatus& requested)
{
    // Works on a copy because callers pass m_status itself, which is assigned below. The two
    // permission flags are derived here again, whatever the request says about them, so
    // setStatus(m_status) serves to refresh them after a change of state or storage.
    ManualBalancingStatus status(requested);
    const ManualBalancingState state = getState();
    // Re-balancing can start from two places: from the compensation measurement once its unbalance
    // is valid, or from idle when the storage holds the results of an earlier cycle.
    status.setCanReBalance((state == Compensation_Measurement && status.isUnbalanceMeasurementValid())
                           || (state == Idle && m_pStorage->getCycleResults().isPresent()));
    // The stored positions are judged by the rules of the present state, so the same positions can
    // be applicable in one state and not in another. Without a machine they are not applicable.
    const bool canApply = m_pStateMachine
                       && m_pStateMachine
                              ->checkWeightPositionsFromLastCycle(m_pStorage->getWeightPositionsFromLastCycle(), state,
                                                                  *m_pStorage)
                              .isOk();
    status.setCanApplyPositionsFromLastCycle(canApply);
    if (status == m_status)
        return false;
    const ManualBalancingStatus previous = m_status;
    m_status = status;
    // While the flag is set the new status is stored but not sent; the entry point that set the
    // flag compares and reports afterwards. The return value is true in both cases.
    if (!m_suppressStatusNotification)
        notifyStatusChanged(previous);
    return true;
}

void Application::notifyStatusChanged(const ManualBalancingStatus& previous)
{
    // Lets callers report without checking first. A status that changed and went back to its old
    // value during one call is not reported.
    if (previous == m_status)
        return;
    QUORVEL_INFO(getLogger(), "status changed: delta=%s, status=%s", diffToString(previous, m_status).c_str(),
                 m_status.toString().c_str());
    m_pClient->onStatusChanged(m_status);
}

void Application::updateStatusFromStorage()
{
    // Replaces the whole status directly, past setStatus, and so without a message to the client.
    // During a reset the machine still reports the state it leaves, so setStatus would not see
    // Idle and would clear the re-balance flag that is set here from the stored results.
    m_status = ManualBalancingStatus();
    const CycleResults& results = m_pStorage->getCycleResults();
    if (results.isPresent()) {
        m_status.setTargetRotationSpeed(results.getTargetRotationSpeed());
        m_status.setCanReBalance(true);
    }
}

void Application::onStorageEvent(StorageEvent event)
{
    // The status itself has not changed, but both permission flags depend on this stored data, so
    // they are derived again.
    if (event == StorageEvent_CycleResultsChanged || event == StorageEvent_WeightPositionsFromLastCycleChanged)
        setStatus(m_status);
}

// ---- measurement input

void Application::onRotationSpeedReceived(const RotationSpeed& rotationSpeed)
{
    // Only the client's message depends on a change; the machine below gets repeated speeds as
    // well.
    if (rotationSpeed != m_rotationSpeed) {
        m_rotationSpeed = rotationSpeed;
        m_pClient->onRotationSpeedChanged(m_rotationSpeed);
    }
    const ManualBalancingState oldState = getState();
    const ManualBalancingStatus previous = m_status;
    {
        // The machine may set the status more than once while it handles a value. Holding the
        // messages back spares the client the steps in between.
        ScopedFlag suppression(m_suppressStatusNotification);
        m_pStateMachine->onRotationSpeed(rotationSpeed.rpm());
    }
    // A speed that moves neither state nor status leaves no line in the log.
    if (getState() == oldState && m_status == previous)
        return;
    QUORVEL_INFO(getLogger(), "manual_balancing::Application::onRotationSpeedReceived(rotationSpeed=%d) called ...",
                 static_cast<int>(rotationSpeed.rpm()));
    BlockScope block;
    announceInputChange(oldState, previous);
}

void Application::announceInputChange(ManualBalancingState oldState, const ManualBalancingStatus& previous)
{
    // After a state change handleStateChange writes the measurement values to the log itself, so
    // the line at the end is needed only when the state stayed the same.
    if (getState() != oldState) {
        // The machine's own status changes are part of the news too, not only the re-derived flags.
        {
            ScopedFlag suppression(m_suppressStatusNotification);
            handleStateChange(oldState, evRpmChanged);
        }
        notifyStatusChanged(previous);
        return;
    }
    notifyStatusChanged(previous);
    QUORVEL_DEBUG(getLogger(), "measurement values: (%s)", measurementValuesText().c_str());
}

void Application::onXYValuesReceived(const XYValues& values)
{
    // With one plane in use, plane 1 is duplicated before the comparison, so the stored values,
    // the client and the machine work with the same set.
    const XYValues received = usesPlane2() ? values : values.duplicatePlane1();
    if (received != m_xyValues) {
        m_xyValues = received;
        // Both forms are updated before the first callback, so a client that reads the engine from
        // inside a callback finds values that belong together.
        m_unbalance = Unbalance(m_xyValues);
        m_pClient->onUnbalanceChanged(m_unbalance);
        m_pClient->onXYValuesChanged(m_xyValues);
    }
    // Called for unchanged values too, so the machine sees each received sample and not just the
    // differing ones.
    evaluateMeasurement("manual_balancing::Application::onXYValuesReceived(...)");
}

void Application::onUnbalanceReceived(const Unbalance& unbalance)
{
    const Unbalance received = usesPlane2() ? unbalance : unbalance.duplicatePlane1();
    if (received != m_unbalance) {
        m_unbalance = received;
        // The machine is fed from m_xyValues whichever form arrives, so the conversion has to be
        // done before evaluateMeasurement runs.
        m_xyValues = XYValues(m_unbalance);
        m_pClient->onUnbalanceChanged(m_unbalance);
        m_pClient->onXYValuesChanged(m_xyValues);
    }
    evaluateMeasurement("manual_balancing::Application::onUnbalanceReceived(...)");
}

void Application::evaluateMeasurement(const char* caller)
{
    // Serves both input forms; the caller's name is used for the log line alone, which is written
    // when the sample changed the status.
    const ManualBalancingStatus previous = m_status;
    {
        ScopedFlag suppression(m_suppressStatusNotification);
        m_pStateMachine->onXYValues(m_xyValues);
    }
    if (m_status == previous)
        return;
    QUORVEL_INFO(getLogger(), "%s", caller);
    BlockScope block;
    notifyStatusChanged(previous);
    QUORVEL_DEBUG(getLogger(), "measurement values: (%s)", measurementValuesText().c_str());
}

bool Application::onOutOfLockReceived(const OutOfLockIndication& indication)
{
    const ManualBalancingState oldState = getState();
    const ManualBalancingStatus previous = m_status;
    bool consumed = false;
    {
        ScopedFlag suppression(m_suppressStatusNotification);
        consumed = m_pStateMachine->onOutOfLock(indication);
    }
    // A lost or regained lock may move the machine through its rotation-speed event; the client
    // hears of the new state as after any other rotation-speed change.
    if (getState() != oldState) {
        ScopedFlag suppression(m_suppressStatusNotification);
        handleStateChange(oldState, evRpmChanged);
    }
    notifyStatusChanged(previous);
    // Tells whether the machine took the indication, which is independent of whether state or
    // status changed.
    return consumed;
}

void Application::setSmoothedXYValues(const XYValues& averages)
{
    // Changes are judged on values rounded to one decimal, so small noise does not reach the
    // client: averages moving from 2.31 to 2.34 both give 2.3 and end here, while 2.36 gives 2.4
    // and is reported.
    const XYValues rounded = averages.rounded(1);
    if (!(rounded != m_smoothedXYValues))
        return;
    m_smoothedXYValues = rounded;
    // Converted from the unrounded averages and rounded afterwards; converting the rounded values
    // would add their rounding error to magnitude and angle.
    const Unbalance unbalance = Unbalance(averages).rounded(1);
    if (unbalance != m_smoothedUnbalance) {
        m_smoothedUnbalance = unbalance;
        m_pClient->onSmoothedUnbalanceChanged(m_smoothedUnbalance);
    }
    m_pClient->onSmoothedXYValuesChanged(m_smoothedXYValues);
}

// The host has to call this at the period given to setTickPeriod, because the machine's averaging
// counts ticks, not elapsed time. Ticks that leave the status unchanged are not logged.
void Application::tick()
{
    const ManualBalancingStatus previous = m_status;
    {
        ScopedFlag suppression(m_suppressStatusNotification);
        m_pStateMachine->onTick();
    }
    if (m_status == previous)
        return;
    QUORVEL_INFO(getLogger(), "manual_balancing::Application::tick() called ...");
    BlockScope block;
    notifyStatusChanged(previous);
    QUORVEL_DEBUG(getLogger(), "measurement values: (%s)", measurementValuesText().c_str());
}

// ---- events

bool Application::processEvent(StateMachineEvent event)
{
    const ManualBalancingState oldState = getState();
    QUORVEL_DEBUG(getLogger(), "manual_balancing::Application::processEvent(event=%s(%d)) called ... [currentState=%s(%d)]",
                  StateMachineBase::eventName(event), static_cast<int>(event), getStateName(oldState),
                  static_cast<int>(oldState));
    const ManualBalancingStatus previous = m_status;
    bool result = true;
    {
        ScopedFlag suppression(m_suppressStatusNotification);
        // Calculation errors are looked at only after the event was accepted. They send the
        // machine evError, and the command still succeeds if the machine takes it; it fails when
        // evError is refused. From ErrorState no further evError is sent.
        if (!m_pStateMachine->dispatch(event)) {
            QUORVEL_WARN(getLogger(), "event processing failed (oldState=%s(%d), newState=%s(%d))",
                         getStateName(oldState), static_cast<int>(oldState), getStateName(getState()),
                         static_cast<int>(getState()));
            result = false;
        } else if (m_pStateMachine->hasCalculationErrors() && oldState != ErrorState
                   && !m_pStateMachine->dispatch(evError)) {
            QUORVEL_WARN(getLogger(), "unrecoverabled errors occured (oldState=%s(%d), newState=%s(%d))",
                         getStateName(oldState), static_cast<int>(oldState), getStateName(getState()),
                         static_cast<int>(getState()));
            result = false;
        }
        // Runs for an accepted event even if the state stayed the same, so the client then hears
        // the current state again. After a failed event no state is reported, but a status that
        // changed on the way still is, below.
        if (result)
            handleStateChange(oldState, event);
    }
    notifyStatusChanged(previous);
    return result;
}

void Application::handleStateChange(ManualBalancingState oldState, StateMachineEvent event)
{
    const ManualBalancingState state = getState();
    QUORVEL_INFO(getLogger(), "state changed:  %s(%d) ---%s(%d)---> %s(%d)", getStateName(oldState),
                 static_cast<int>(oldState), StateMachineBase::eventName(event), static_cast<int>(event),
                 getStateName(state), static_cast<int>(state));
    // The callers hold status messages back around this method, so the client learns the new state
    // first and the status that goes with it afterwards.
    m_pClient->onStateChanged(state);
    // The permission flags depend on the state and have to be derived again for the new one.
    setStatus(m_status);
    if (isMeasurementStateId(oldState) || isMeasurementStateId(state))
        QUORVEL_INFO(getLogger(), "current weight positions: %s", weightPositionsText(m_weightPositions).c_str());
    if (m_rotationSpeed.rpm() != 0)
        QUORVEL_INFO(getLogger(), "measurement values: (%s)", measurementValuesText().c_str());
}

// ---- commands

template<typename Work>
bool Application::runCommand(const log4cxx::LevelPtr& level, const std::string& firstLine, Work work)
{
    QUORVEL_LOG(getLogger(), level, "%s", firstLine.c_str());
    BlockScope block;
    // The caller gets false for a refused command as well as for a failed one; only the log tells
    // them apart.
    const std::optional<bool> result = work();
    if (!result)
        return false;
    QUORVEL_DEBUG(getLogger(), "done [result=%s]", resultText(*result));
    return *result;
}

bool Application::changeState(ManualBalancingStateEvent event)
{
    const auto work = [this, event] {
        switch (event) {
        case mbsevNextState: return nextState();
        case mbsevStartPreBalancing: return startPreBalancing();
        case mbsevStartReBalancing: return startReBalancing();
        case mbsevCheckWeightPositions: return checkWeightPositions();
        case mbsevSaveAndExit: return saveAndExit();
        case mbsevExit: return exit();
        // An unknown event counts as a command that ran and failed, so it gets its "done" line,
        // unlike a refused one.
        default: return false;
        }
    };
    return runCommand(log4cxx::Level::getInfo(),
                      std::string("manual_balancing::Application::changeState(event=") + stateEventName(event) + "("
                          + std::to_string(static_cast<int>(event)) + ")) called",
                      work);
}

bool Application::startPreBalancing()
{
    const auto work = [this] {
        const int32_t method = m_pStorage->getSettings().getBalancingMethod();
        if (method != 0 && method != 1) {
            // Such settings test plane 1 only but calculate through both planes, so the calculation
            // would run on a second test run that never happens.
            QUORVEL_WARN(getLogger(),
                         "pre-balancing refused: balancing method %d gives no test run for the second plane "
                         "(use 0 for one plane, 1 for two planes)",
                         static_cast<int>(method));
            return false;
        }
        // Cleared before the event, because weight positions proposed during the transition come
        // from this calculator.
        m_weightInfoCalculator.clearCalculators();
        return processEvent(evStartPreBalancing);
    };
    return runCommand(log4cxx::Level::getDebug(), "manual_balancing::Application::startPreBalancing() called ...",
                      work);
}

bool Application::startReBalancing()
{
    const auto work = [this]() -> std::optional<bool> {
        // Asked before the calculators are cleared, so a refused start leaves those of the present
        // cycle as they are.
        if (!canReBalance())
            return refused;
        m_weightInfoCalculator.clearCalculators();
        return processEvent(evStartReBalancing);
    };
    return runCommand(log4cxx::Level::getDebug(), "manual_balancing::Application::startReBalancing() called ...",
                      work);
}

bool Application::nextState()
{
    return runCommand(log4cxx::Level::getInfo(), "manual_balancing::Application::nextState() called ...",
                      [this] { return processEvent(evNextState); });
}

bool Application::nextStateWithWeightPositions(const WeightPositions& positions)
{
    const auto work = [this, &positions]() -> std::optional<bool> {
        // Checks the positions even if they equal the current ones, which applyWeightPositions
        // would let pass unchecked. Positions that no longer suit the state are thus refused
        // before the event is sent.
        if (refuseInvalidPositions(positions, validateWeightPositions(positions)))
            return refused;
        // The event is sent only once the positions are in place. If the machine then refuses it,
        // the new positions stay.
        return applyWeightPositions(positions) && processEvent(evNextState);
    };
    return runCommand(log4cxx::Level::getInfo(),
                      "manual_balancing::Application::nextStateWithWeightPositions() called ...", work);
}

bool Application::checkWeightPositions()
{
    return runCommand(log4cxx::Level::getInfo(), "manual_balancing::Application::checkWeightPositions() called ...",
                      [this] { return processEvent(evCheckWeightPositions); });
}

bool Application::saveAndExit()
{
    return runCommand(log4cxx::Level::getInfo(), "manual_balancing::Application::saveAndExit() called ...",
                      [this] { return processEvent(evSaveAndExit); });
}

bool Application::exit()
{
    return runCommand(log4cxx::Level::getInfo(), "manual_balancing::Application::exit() called ...",
                      [this] { return processEvent(evExit); });
}

// ---- weight positions

// A reset runs as an action of the transition that leaves the run, while the machine still reports
// the state it leaves; the positions it proposes are those of idle and must not be judged by the
// rules of that state (plane 2 may not change while plane 1 is customized, for one).
ManualBalancingState Application::weightPositionsState() const
{
    return m_resettingToIdle ? Idle : getState();
}

WeightPositionsCheckResult Application::validateWeightPositions(const WeightPositions& positions) const
{
    return m_pStateMachine->checkWeightPositions(positions, m_weightPositions, weightPositionsState(), m_status,
                                                 *m_pStorage);
}

// True means refused, and the reason for each plane has then been logged; callers just leave.
bool Application::refuseInvalidPositions(const WeightPositions& positions, const WeightPositionsCheckResult& check) const
{
    if (check.isOk())
        return false;
    QUORVEL_WARN(getLogger(), "invalid weight positions (%s): (plane1\"%s\", plane2=\"%s\")",
                 weightPositionsText(positions).c_str(), check.plane1().getText(), check.plane2().getText());
    return true;
}

bool Application::applyWeightPositions(const WeightPositions& positions)
{
    // Unchanged positions skip the check and the client's message, but not the handover to the
    // machine below: confirming a proposal as it stands must still reach it.
    if (positions != m_weightPositions) {
        if (refuseInvalidPositions(positions, validateWeightPositions(positions)))
            return false;
        m_weightPositions = positions;
        QUORVEL_DEBUG(getLogger(), "weight positions changed to (%s)", weightPositionsText(positions).c_str());
        m_pClient->onWeightPositionsChanged(m_weightPositions);
    }
    const ManualBalancingState state = weightPositionsState();
    // The state decides what the positions mean to the machine: initial ones in
    // InitialPosition_Idle, test ones in the states of the second branch. In other states they are
    // stored here and not handed over. During resetToIdle the state counts as Idle, so nothing is
    // handed over then either.
    if (state == InitialPosition_Idle) {
        m_pStateMachine->acceptInitialWeightPositions(m_weightPositions);
    } else if (state == InitialPosition_Measurement || state == TestUnbalance_CustomizeWeightPositions
               || (state == TestUnbalance_Measurement && m_status.getActivePlane() == 1)) {
        m_pStateMachine->acceptTestWeightPositions(m_weightPositions);
    }
    return true;
}

bool Application::updateWeightPositions(const WeightPositions& positions)
{
    QUORVEL_INFO(getLogger(), "manual_balancing::Application::updateWeightPositions(positions=(%s)) called ...",
                 weightPositionsText(positions).c_str());
    BlockScope block;
    return applyWeightPositions(positions);
}

bool Application::applyWeightPositionsFromLastCycle()
{
    QUORVEL_INFO(getLogger(), "manual_balancing::Application::applyWeightPositionsFromLastCycle() called ...");
    BlockScope block;
    if (!canApplyWeightPositionsFromLastCycle()) {
        QUORVEL_WARN(getLogger(), "can not apply compensation weight positions from last cycle");
        return false;
    }
    // A copy: applying may store new last-cycle positions in the storage.
    const WeightPositions positions = m_pStorage->getWeightPositionsFromLastCycle().getPositions();
    // Goes through the same check as positions from the client, so the state can still refuse
    // them.
    return applyWeightPositions(positions);
}

void Application::proposeInitialWeightPositions()
{
    // Set directly, without telling the client, so that the proposal is compared with this neutral
    // start and not with the positions of the run just left. As long as the proposal differs from
    // it, applyWeightPositions checks it and tells the client.
    m_weightPositions = WeightPositions(0, 0, 0, 0);
    const WeightPositions proposal = m_weightInfoCalculator.getInitialWeightPositions();
    QUORVEL_INFO(getLogger(), "new weight positions proposal (initial position): %s",
                 weightPositionsText(proposal).c_str());
    applyWeightPositions(proposal);
}

void Application::proposeTestUnbalanceWeightPositions(uint16_t testPlane)
{
    // The calculator shifts the weights from where they are now, so the proposal starts as a copy
    // of the current positions. testPlane counts from 0: 0 is plane 1, any other value plane 2.
    WeightPositions proposal(m_weightPositions);
    if (testPlane == 0) {
        proposal = m_weightInfoCalculator.getTestWeightPositionsPlane1(proposal);
        if (usesPlane2())
            QUORVEL_INFO(getLogger(), "new weight positions proposal (test unbalance 1): %s",
                         weightPositionsText(proposal).c_str());
        else
            QUORVEL_INFO(getLogger(), "new weight positions proposal (test unbalance): %s",
                         weightPositionsText(proposal).c_str());
    } else {
        proposal = m_weightInfoCalculator.getTestWeightPositionsPlane2(proposal);
        QUORVEL_INFO(getLogger(), "new weight positions proposal (test unbalance 2): %s",
                     weightPositionsText(proposal).c_str());
    }
    applyWeightPositions(proposal);
}

void Application::setCompensationResults(const CompensationResults& results)
{
    // Equal results are not sent again.
    if (results.plane1() == m_compensationResults.plane1() && results.plane2() == m_compensationResults.plane2())
        return;
    m_compensationResults = results;
    // The client is told of inconsistent results too, since that is how it learns that earlier
    // ones no longer hold; they are merely logged at a lower level and without their values.
    if (results.plane1().isConsistent() && results.plane2().isConsistent())
        QUORVEL_INFO(getLogger(), "compensation results changed (%s)", compensationResultsText(results).c_str());
    else
        QUORVEL_DEBUG(getLogger(), "invalidated compensation results");
    m_pClient->onCompensationResultsChanged(m_compensationResults);
}

// ---- reset

void Application::resetAll()
{
    QUORVEL_DEBUG(getLogger(), "manual_balancing::Application::resetAll() called ...");
    BlockScope block;
    // Comes first so that whatever the steps below announce, such as the start of the new machine,
    // goes to the built-in client and not to the earlier caller's.
    m_pClient = &m_nullClient;
    // The previous storage is not touched: its owner may already have destroyed it.
    m_pStorage = &m_memoryStorage;
    m_memoryStorage.storageObservers.add(this);
    m_weightInfoCalculator.setStorage(&m_memoryStorage);
    m_weightInfoCalculator.clearCalculators();
    m_rotationSpeed = RotationSpeed();
    m_unbalance = Unbalance();
    m_xyValues = XYValues();
    // Before the new machine is made, so its averaging counts ticks of this period.
    m_tickPeriod = defaultTickInterval;
    // Storage and calculator have to be in place by now, because the new machine works on this
    // engine from its start.
    resetStateMachine();
    // Follows the start of the machine and replaces any status set during it.
    updateStatusFromStorage();
    // Taken over without check or message, unlike the proposal in resetToIdle.
    m_weightPositions = m_weightInfoCalculator.getInitialWeightPositions();
    m_compensationResults = CompensationResults();
}

void Application::resetStateMachine()
{
    QUORVEL_TRACE(getLogger(), "manual_balancing::Application::resetStateMachine() called ...");
    // The old machine is destroyed before the new one is built, so two machines never work on the
    // engine at once.
    m_pStateMachine.reset();
    m_pStateMachine = std::make_unique<StateMachine>(*this);
    // Starting is a step of its own because calls back into the engine reach the machine through
    // m_pStateMachine, which is not set until construction is finished.
    m_pStateMachine->start();
}

void Application::resetToIdle()
{
    QUORVEL_TRACE(getLogger(), "manual_balancing::Application::resetToIdle() called ...");
    // Assigned directly, so the client gets no results message from a reset.
    m_compensationResults = CompensationResults();
    // Has to come before the proposal, because the check of weight positions reads m_status.
    updateStatusFromStorage();
    ScopedFlag resetting(m_resettingToIdle);
    proposeInitialWeightPositions();
}

// ---- texts

std::string Application::weightPositionsText(const WeightPositions& positions) const
{
    // With one plane in use the text is that plane's alone, without a "plane1=" label; the
    // measurement and compensation texts follow the same rule.
    if (!usesPlane2())
        return positions.plane1().toString();
    return "plane1=(" + positions.plane1().toString() + ")" + ", " + "plane2=(" + positions.plane2().toString() + ")";
}

std::string Application::measurementValuesText() const
{
    std::ostringstream out;
    out << "rotationSpeed=" << m_rotationSpeed.rpm() << ", ";
    if (usesPlane2()) {
        out << "plane1=(";
        writePlaneMeasurement(out, m_smoothedUnbalance.plane1(), m_smoothedXYValues.plane1(), m_unbalance.plane1(),
                              m_xyValues.plane1());
        out << ")" << ", " << "plane2=(";
        writePlaneMeasurement(out, m_smoothedUnbalance.plane2(), m_smoothedXYValues.plane2(), m_unbalance.plane2(),
                              m_xyValues.plane2());
        out << ")";
    } else {
        writePlaneMeasurement(out, m_smoothedUnbalance.plane1(), m_smoothedXYValues.plane1(), m_unbalance.plane1(),
                              m_xyValues.plane1());
    }
    return out.str();
}

std::string Application::compensationResultsText(const CompensationResults& results) const
{
    std::ostringstream out;
    if (usesPlane2()) {
        out << "plane1=(";
        writeWeightInfo(out, results.plane1());
        out << ")" << ", plane2=(";
        writeWeightInfo(out, results.plane2());
        out << ")";
    } else {
        writeWeightInfo(out, results.plane1());
    }
    return out.str();
}

// ---- the process's engine

IApplication* createApplication()
{
    QUORVEL_TRACE(Application::getLogger(), "manual_balancing::createApplication() called ...");
    // The same object is returned by each call, so a pointer from an earlier call now refers to
    // the reset engine. Client, storage and clock have to be set after this call; resetAll puts
    // client and storage back to the built-in ones.
    Application& application = Application::instance();
    application.resetAll();
    return &application;
}

// Destroys nothing and ignores its argument: the shared instance lives until the program ends and
// merely lets go of the caller's objects. The storage lent to it must therefore outlive this call.
void destroyApplication(IApplication* /*application*/)
{
    QUORVEL_TRACE(Application::getLogger(), "manual_balancing::destroyApplication() called ...");
    // Whatever the caller lent the engine may go once this returns.
    Application::instance().releaseCallerObjects();
}

// The returned pointer owns the engine. It must not be passed to destroyApplication, which acts on
// the shared instance whatever it is given.
std::unique_ptr<IApplication> createIndependentApplication()
{
    QUORVEL_TRACE(Application::getLogger(), "manual_balancing::createIndependentApplication() called ...");
    return Application::createIndependent();
}

} // namespace manual_balancing
