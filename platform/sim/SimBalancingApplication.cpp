/*
 * Plays the balancing block of a device in two flows. Library commands are recorded and handed to
 * the answer script as lambdas, and the report calls inside them run when the answer is due. Time
 * comes in through advance(), which moves the rotor, the manual-balancing calculation and the
 * state machine in that order, then reports what they hold while the device is connected. Both
 * flows meet in m_machine and in the cached records of the base class, which stand for what was
 * last reported. Queued lambdas hold a QPointer, because an answer can fall due after its target
 * is gone.
 */
#include "platform/sim/SimBalancingApplication.h"

#include "platform/application/Device.h"
#include "platform/log/Log4CxxPrintWrapper.h"
#include "platform/sim/SimAnswerScript.h"
#include "platform/sim/SimDevice.h"
#include "platform/sim/SimManualBalancingApplication.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace tovren::Application::sim {

using common_messages::balancing::CDiagnosisValues;
using common_messages::balancing::CModuleParameters;
using common_messages::balancing::CModuleState;
using common_messages::balancing::CSet;
using common_messages::balancing::CStatus;
using common_messages::balancing::CUnbalanceSensor;

using common_messages::balancing::CBalancingHeadPositions;
using common_messages::balancing::CCompensatoryWeightStat;
using common_messages::balancing::CSenderState;
using common_messages::balancing::CStrategyStat;

SimBalancingApplication::SimBalancingApplication(SimAnswerScript* script, QObject* parent,
                                                 const QString& manualBalancingStoreFile)
    : BalancingApplication(parent)
    , m_pScript(script)
    , m_manualBalancingStoreFile(manualBalancingStoreFile)
{
    // The step is the timer's interval, not the time really passed: at 100 ms a late timeout still
    // moves the machine by 100 ms. The timer stays stopped until startReports().
    connect(&m_reportTimer, &QTimer::timeout, this, [this] { advance(m_reportTimer.interval()); });
    setWeightPositions(Plane::Plane1, 30.0, 150.0);
    setWeightPositions(Plane::Plane2, 200.0, 340.0);
    setManualBalancingPresent(true);
}

SimBalancingApplication::~SimBalancingApplication()
{
    // It reads the rotor and the module of this block; it goes while they are still whole.
    delete m_pManualBalancing.data();
}

bool SimBalancingApplication::sendActiveSet(const CSet& set)
{
    // Recorded before the script decides, so sets that are refused or never answered are listed
    // too.
    m_sentSets.append(set);
    const QPointer<SimBalancingApplication> self(this);
    // The set is captured by value, since the caller's reference need not live until the answer is
    // due. A refusal leaves the cache alone and only emits the signal, so the library reads the
    // old set again.
    m_pScript->post([self, set] { if (self) self->reportSet(set, true); return true; },
                    [self] { if (self) emit self->setValueChanged(); });
    return true;
}

bool SimBalancingApplication::sendModuleParameters(const CModuleParameters& parameters)
{
    m_sentModuleParameters.append(parameters);
    const QPointer<SimBalancingApplication> self(this);
    m_pScript->post(
        [self, parameters] {
            // A block that is gone counts as taken; false would make post() go on to the refusal.
            if (!self)
                return true;
            CModuleParameters answered(parameters);
            // The flag is read when the answer is due, so a setHasChannelB() call made while the
            // command waits already shows in the answer.
            answered.setHasChannelB(self->m_hasChannelB);
            self->reportModuleParameters(answered);
            return true;
        },
        [self] { if (self) emit self->moduleParametersValueChanged(); });
    return true;
}

bool SimBalancingApplication::switchActiveSet(unsigned char setNumber)
{
    m_switchRequests.append(setNumber);
    const QPointer<SimBalancingApplication> self(this);
    // The number is judged when the answer is due. A false result from reportActiveSetNumber()
    // makes post() run the refusal, which announces the set again with the cache unchanged.
    m_pScript->post([self, setNumber] { return self && self->reportActiveSetNumber(setNumber); },
                    [self] { if (self) emit self->setValueChanged(); });
    return true;
}

bool SimBalancingApplication::switchModuleState(const CModuleState& state)
{
    // Kept before the connection check, so a command sent while the device is away is still
    // listed.
    m_sentModuleStates.append(state);
    const Device* owner = device();
    if (owner && !owner->isConnected())
        return false;
    const bool refusedAtOnce = m_pScript->answer() == SimAnswerScript::Refuse;
    const QPointer<SimBalancingApplication> self(this);
    m_pScript->post(
        [self, state] {
            // The machine judges the command when the answer is due, not when it was sent; steps
            // of advance() in between can change whether the command can be followed.
            if (!self || !self->m_machine.command(state))
                return false;
            self->reportModuleState(self->m_machine.state());
            return true;
        },
        [self] { if (self) self->reportModuleState(self->m_machine.state()); });
    return !refusedAtOnce;
}

void SimBalancingApplication::holdModuleState(const CModuleState& state)
{
    // The machine is set before the report. With the report alone, the next advance() would find
    // the cache different from the machine and report the machine's old state over it.
    m_machine.holdState(state);
    reportModuleState(m_machine.state());
}

void SimBalancingApplication::advance(int ms)
{
    // Has to come before the rotor and the machine move, or the values kept for the statistics
    // would already include this step.
    rememberUnbalanceAtStart();
    m_rotor.advance(ms);
    if (m_pManualBalancing)
        m_pManualBalancing->step(ms);
    m_machine.advance(ms, m_rotor);
    // While the device is away the machine goes on, but nothing below runs: no report goes out,
    // and waiting head position requests do not count down.
    if (!isReporting())
        return;
    // Compared with what was last reported, so that a change made while the device was away
    // reaches the library with the next report.
    const CModuleState state = m_machine.state();
    // Test parameters are compared separately, so a state that differs only in them is reported as
    // well.
    if (state != getCachedModuleState() || !state.hasSameTestParameters(getCachedModuleState()))
        reportModuleState(state);
    reportUnbalance(m_rotor.measureUnbalance());
    reportRotationSpeed(m_rotor.measureRotationSpeed());
    // The stream follows the last reported parameters, not the last sent ones: a command still
    // waiting for its answer does not change it yet.
    for (const CDiagnosisValues& values : m_diagnosisStream.advance(ms, getCachedModuleParameters(), m_rotor))
        reportDiagnosisValues(values);
    reportStatus(currentStatus());

    advanceHead(ms);
}

bool SimBalancingApplication::isReporting() const
{
    // A block whose device() is null counts as connected, so it can be used on its own.
    const Device* owner = device();
    return !owner || owner->isConnected();
}

// Diagnosis stream and requests.

bool SimBalancingApplication::postReportAgain(void (*report)(SimBalancingApplication&))
{
    if (!isReporting())
        return false;
    // Taken or refused, the device answers with what it holds.
    const QPointer<SimBalancingApplication> self(this);
    // The record is read inside the report function when the answer is due, so the library gets
    // the state of that moment, not the one at the request.
    const auto answer = [self, report] { if (self) report(*self); };
    m_pScript->post([answer] { answer(); return true; }, answer);
    return true;
}

bool SimBalancingApplication::requestModuleState()
{
    return postReportAgain([](SimBalancingApplication& block) { block.reportModuleState(block.m_machine.state()); });
}

bool SimBalancingApplication::requestModuleParameters()
{
    return postReportAgain(
        [](SimBalancingApplication& block) { block.reportModuleParameters(block.getCachedModuleParameters()); });
}

bool SimBalancingApplication::requestActiveSet()
{
    if (!isReporting())
        return false;
    const QPointer<SimBalancingApplication> self(this);
    // A device that runs no set has nothing to send; it answers as to a refused command.
    m_pScript->post(
        [self] {
            if (!self)
                return false;
            const CSet active = self->getCachedActiveSet();
            // The check runs when the answer is due, so a set that arrives while the request waits
            // is found.
            if (!self->cachedSetNumbers().contains(active.setNumber()))
                return false;
            self->reportSet(active, true);
            return true;
        },
        [self] { if (self) emit self->setValueChanged(); });
    return true;
}

void SimBalancingApplication::setStatusFlag(Plane plane, int flag, bool set)
{
    // A flag belongs to one plane's record, so any other plane value is logged and ignored, not
    // taken for both.
    if (plane != Plane::Plane1 && plane != Plane::Plane2) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    // The plane's record is read, changed and written back, which keeps the flags set by earlier
    // calls.
    CStatus::Status status = m_scriptedStatus.planeFilteredData(plane);
    status.setFlag(flag, set);
    m_scriptedStatus.setPlaneData(plane, status);
}

CStatus SimBalancingApplication::currentStatus() const
{
    using Flag = CStatus::Status::Flag;
    const CSet active = getCachedActiveSet();
    CStatus result;
    for (const Plane plane : {Plane(Plane::Plane1), Plane(Plane::Plane2)}) {
        // Works on a copy, so flags derived from the rotor never stick in m_scriptedStatus: the
        // out-of-lock flag goes by itself once the ramp ends.
        CStatus::Status status = m_scriptedStatus.planeFilteredData(plane);
        if (m_rotor.isRamping())
            status.setFlag(Flag::RotationSpeedOutOfLockShortTime);
        const CUnbalanceSensor* sensor =
            plane == Plane::Plane1 ? active.getUnbalanceSensor1() : active.getUnbalanceSensor2();
        // A set without a sensor for this plane has no limit to exceed, and a magnitude exactly at
        // limit 2 does not raise the flag.
        if (sensor && m_rotor.unbalanceMagnitude(plane) > sensor->getLimit2())
            status.setFlag(Flag::UnbalanceLimit2Exceeded);
        // The sync marker is news, not a fault; the other flags of a group are its errors.
        const bool speedError = status.anyFlag(Flag::RotationSpeedSensorFailure, Flag::RotationSpeedReserved6);
        // Read after the limit flag is set above, so an exceeded limit counts towards the group
        // error in the same report.
        const bool unbalanceError = status.anyFlag(Flag::UnbalanceSensorFailure, Flag::UnbalanceLimit2Exceeded);
        const bool headError = status.anyFlag(Flag::TransmitterShortCircuit, Flag::TestUnbalanceNull);
        // A group flag the script raised by itself stays raised, even when none of its single
        // errors is set.
        status.setFlag(Flag::RotationSpeedGroupError, speedError || status.flag(Flag::RotationSpeedGroupError));
        status.setFlag(Flag::UnbalanceGroupError, unbalanceError || status.flag(Flag::UnbalanceGroupError));
        status.setFlag(Flag::BalancingHeadGroupError, headError || status.flag(Flag::BalancingHeadGroupError));
        // The balancing-time warning alone is no error.
        const bool ungroupedError = status.flag(Flag::StrategyNotSupported)
            || status.anyFlag(Flag::UnbalanceIncreases, Flag::UnbalanceNotReducible);
        // Comes last because it reads the group flags set just above.
        status.setFlag(Flag::OverallError, status.flag(Flag::OverallError) || ungroupedError
                           || status.anyFlag(Flag::RotationSpeedGroupError, Flag::BalancingHeadGroupError));
        result.setPlaneData(plane, status);
    }
    return result;
}

bool SimBalancingApplication::requestBalancingHeadPositions(Plane plane)
{
    m_headPositionRequests.append(plane);
    if (!canRequestWeightPositions())
        return false;
    // Not passed to the answer script, so a scripted refusal or silence has no effect here. The
    // request counts down in advanceHead() instead.
    m_pendingHeadRequests.append({plane, HeadPositionsDelayMs});
    return true;
}

ManualBalancingApplication* SimBalancingApplication::manualBalancing() const
{
    return m_pManualBalancing.data();
}

SimManualBalancingApplication* SimBalancingApplication::simManualBalancing() const
{
    return m_pManualBalancing.data();
}

void SimBalancingApplication::setManualBalancingPresent(bool present)
{
    // Repeated calls do no harm: true keeps a calculation that is already there, and deleting a
    // null pointer does nothing. The QPointer turns null by itself after the delete.
    if (present && !m_pManualBalancing)
        m_pManualBalancing = new SimManualBalancingApplication(m_pScript, this);
    else if (!present)
        delete m_pManualBalancing.data();
}

bool SimBalancingApplication::canRequestWeightPositions() const
{
    return isReporting() && m_machine.state().getModuleState() != CModuleState::STATE_AUTOMATIC_BALANCING;
}

void SimBalancingApplication::setWeightPositions(Plane plane, double weight1Degrees, double weight2Degrees)
{
    // Keeps the index below within the two elements of m_weightPositions.
    if (plane != Plane::Plane1 && plane != Plane::Plane2)
        return;
    CBalancingHeadPositions& positions = m_weightPositions[plane.toTypes()];
    positions.setValid(true);
    positions.setWeight1Position(weight1Degrees);
    positions.setWeight2Position(weight2Degrees);
}

// Before the machine moves on: the unbalance the run found when it began.
void SimBalancingApplication::rememberUnbalanceAtStart()
{
    // m_balancingRan allows one capture per run, so later steps do not overwrite the starting
    // magnitudes. advanceHead() clears it when the run has ended.
    if (m_balancingRan || m_machine.state().getModuleState() != CModuleState::STATE_AUTOMATIC_BALANCING)
        return;
    m_balancingRan = true;
    m_magnitudesAtStart[0] = m_rotor.unbalanceMagnitude(Plane::Plane1);
    m_magnitudesAtStart[1] = m_rotor.unbalanceMagnitude(Plane::Plane2);
}

// Runs after the regular reports of advance(), while the device reports.
void SimBalancingApplication::advanceHead(int ms)
{
    reportXYValues(m_rotor.measureXYValues());

    for (const Plane plane : {Plane(Plane::Plane1), Plane(Plane::Plane2)}) {
        const SimModuleStateMachine::Movement movement = m_machine.movement(plane);
        // A default state stands for motors at rest, so a stop is a change like any other and is
        // reported once.
        CSenderState state;
        if (movement.isMoving()) {
            state.setMotorDirection(0, movement.firstDirection);
            state.setMotorDirection(1, movement.secondDirection);
        }
        if (state != getCachedSenderState(plane))
            reportSenderState(plane, state);
    }

    // Runs after the machine's step, so the end of a run is seen in the same advance() call.
    // Clearing the flag first sends the statistics once per run; a run that ends while the device
    // is away is reported with the next step after its return.
    if (m_balancingRan && m_machine.state().getModuleState() != CModuleState::STATE_AUTOMATIC_BALANCING) {
        m_balancingRan = false;
        reportStrategyStat(strategyStatOfRun());
    }

    QList<QPair<Plane, int>> stillPending;
    for (QPair<Plane, int> request : qAsConst(m_pendingHeadRequests)) {
        // With steps of 100 ms a request goes from 300 to 200, 100 and 0, and is answered in the
        // third step. A negative step counts as 0 and cannot lengthen the wait.
        request.second -= std::max(0, ms);
        if (request.second > 0) {
            stillPending.append(request);
            continue;
        }
        for (const Plane plane : {Plane(Plane::Plane1), Plane(Plane::Plane2)}) {
            // Unknown matches both planes and gives one report for each.
            if (request.first == plane || request.first == Plane::Unknown)
                reportBalancingHeadPositions(plane, m_weightPositions[plane.toTypes()]);
        }
    }
    m_pendingHeadRequests = stillPending;
}

// The weight the run placed opposite each plane's unbalance at its start: 200 for none, every 2
// above it one percent of a head that compensates 1000 µm/s.
CStrategyStat SimBalancingApplication::strategyStatOfRun() const
{
    CStrategyStat stat;
    stat.setCreationTimestamp(QDateTime::currentDateTime());
    for (const Plane plane : {Plane(Plane::Plane1), Plane(Plane::Plane2)}) {
        CCompensatoryWeightStat weight;
        weight.setValidData(true);
        // A magnitude of 250 gives 25 percent and the value 250; from 1000 upwards the percentage
        // stays at 100 and the value at 400.
        const double percent = std::min(100.0, m_magnitudesAtStart[plane.toTypes()] / 10.0);
        weight.setNormedAbsoluteValue(200 + int(std::lround(percent * 2.0)));
        // fmod keeps the sign of its first operand, so an angle of -200 gives -20, which the next
        // line turns into 340.
        const double opposite = std::fmod(m_rotor.unbalanceAngle(plane) + 180.0, 360.0);
        // The angle is stored in hundredths of a degree. The modulo catches rounding up to a full
        // turn: 359.996 becomes 36000 and then 0.
        weight.setCentralAngle(int(std::lround((opposite < 0.0 ? opposite + 360.0 : opposite) * 100.0)) % 36000);
        if (plane == Plane::Plane1)
            stat.setCompensatoryWeightPlane1(weight);
        else
            stat.setCompensatoryWeightPlane2(weight);
    }
    return stat;
}

bool SimBalancingApplication::requestAdditionalIdentificationData()
{
    // Counted first, so requests that return false below are included.
    ++m_additionalIdentificationRequests;
    // The identification belongs to the device, so the request works only when the parent is a
    // SimDevice. The pointer is guarded because the device may go before the answer is due.
    const QPointer<SimDevice> owner(qobject_cast<SimDevice*>(parent()));
    if (!owner)
        return false;
    m_pScript->post(
        [owner] {
            if (!owner)
                return true;
            common_messages::general::CIdentification identification = owner->describedIdentification();
            identification.setBalAdditionalIdentificationPresent(true);
            common_messages::balancing::CBalAdditionalIdentification* heads = identification.balAdditionalIdentification();
            // A record that held no head yet gets one now.
            if (heads->balancingHeadSerialNumber().isEmpty())
                heads->setBalancingHeadSerialNumber(QStringLiteral("BH-%1").arg(owner->deviceId()));
            identification.setAdditionalInfo(QStringLiteral("%1 balancing head(s), serial %2")
                                                 .arg(heads->balancingHeadCount())
                                                 .arg(heads->balancingHeadSerialNumber()));
            owner->reportIdentification(identification);
            return true;
        },
        [] {});
    return true;
}

// Device information: the module's second measuring channel.
void SimBalancingApplication::setHasChannelB(bool fitted)
{
    // Stored first, so answers still waiting in the script carry the new value too.
    m_hasChannelB = fitted;
    // Starts from the last reported parameters, so the report changes nothing but the channel.
    CModuleParameters parameters = getCachedModuleParameters();
    parameters.setHasChannelB(fitted);
    reportModuleParameters(parameters);
}

} // namespace tovren::Application::sim
