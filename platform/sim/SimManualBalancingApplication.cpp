/*
 * Runs a manual-balancing engine behind the interface of a device that answers with a delay.
 * Commands pass through one gate, command(), and act on the engine at once, while the engine's
 * callbacks only queue closures in m_notifications. The queue is then handed to the answer script
 * as one report, either as the answer to a command or as news of the device's own. Simulation
 * steps close the loop: the weights the engine has in use determine the next measured values,
 * which go to both the engine and the block's rotor. When the module leaves pre-balancing, an
 * engine that is not idle is made to exit.
 */
#include "platform/sim/SimManualBalancingApplication.h"

#include "manual_balancing/ScrewCompensationSettings.h"
#include "platform/application/Device.h"
#include "platform/sim/SimAnswerScript.h"
#include "platform/sim/SimBalancingApplication.h"
#include "platform/sim/SimManualBalancingStorage.h"

#include <QPointer>

#include <cmath>

namespace tovren::Application::sim {

using common_messages::balancing::CModuleState;
using manual_balancing::CompensationResults;
using manual_balancing::ManualBalancingState;
using manual_balancing::ManualBalancingStateEvent;
using manual_balancing::ManualBalancingStatus;
using manual_balancing::RotationSpeed;
using manual_balancing::Unbalance;
using manual_balancing::WeightPositions;
using manual_balancing::WeightPositionsCheckResult;
using manual_balancing::XYValues;

namespace {

// Both planes in one text, used for the entries of commands().
QString positionsText(const WeightPositions& positions)
{
    return QString::fromStdString(positions.plane1().toString() + " | " + positions.plane2().toString());
}

} // namespace

SimManualBalancingApplication::SimManualBalancingApplication(SimAnswerScript* script, SimBalancingApplication* block)
    : ManualBalancingApplication(block)
    , m_pScript(script)
    , m_pBlock(block)
    , m_pStorage(new SimManualBalancingStorage(script, block->manualBalancingStoreFile(), this))
    , m_pEngine(manual_balancing::createIndependentApplication())
{
    m_pEngine->setClient(this);
    // The engine works directly on the storage's own store, the same one step() reads the settings
    // from.
    m_pEngine->setStorage(&m_pStorage->store());
    m_pEngine->setTickPeriod(SimBalancingApplication::DefaultReportIntervalMs);
    // What the engine holds from the start is what the device reports first.
    takeNotifications();
    // The queue was emptied just before and its closure dropped without running, so the starting
    // values, read straight from the engine here, are not reported a second time.
    reportState(m_pEngine->getState());
    reportStatus(m_pEngine->getStatus());
    reportWeightPositions(m_pEngine->getWeightPositions());
    // Plane 2's correction lies well off the line of its test weights, so a cycle that takes the
    // plane's angles the wrong way round ends far from balanced instead of close by chance.
    m_rotor.initial = {LinearRotor::Complex(-50, 60), LinearRotor::Complex(40, 10)};
    m_rotor.matrix = {LinearRotor::Complex(80, 30), LinearRotor::Complex(15, -5), LinearRotor::Complex(-8, 12),
                      LinearRotor::Complex(60, -20)};
    connect(block, &BalancingApplication::moduleStateChanged, this,
            &SimManualBalancingApplication::onModuleStateChanged);
    // The positions a saved cycle leaves on the device's store are news of the calculation too.
    connect(m_pStorage,
            qOverload<const manual_balancing::WeightPositionsFromLastCycle&>(
                &ManualBalancingStorage::weightPositionsFromLastCycleChanged),
            this, &SimManualBalancingApplication::reportWeightPositionsFromLastCycle);
}

SimManualBalancingApplication::~SimManualBalancingApplication()
{
    // The engine is a member and outlives this body; once detached, nothing it does while being
    // destroyed can reach this half-destroyed object or the store.
    m_pEngine->setClient(nullptr);
    m_pEngine->setStorage(nullptr);
}

bool SimManualBalancingApplication::activate()
{
    ++m_activateCount;
    const Device* owner = m_pBlock->device();
    // A block without a device counts as connected, here and in isInPreBalancing().
    return !owner || owner->isConnected();
}

WeightPositionsCheckResult SimManualBalancingApplication::weightPositionsCheckResult(const WeightPositions& positions) const
{
    // A plain query to the engine: it is not kept in commands(), needs no pre-balancing and asks
    // the script for no answer.
    return m_pEngine->validateWeightPositions(positions);
}

bool SimManualBalancingApplication::isInPreBalancing() const
{
    const Device* owner = m_pBlock->device();
    return (!owner || owner->isConnected())
        && m_pBlock->moduleStateMachine().state().getModuleState() == CModuleState::STATE_PRE_BALANCING;
}

bool SimManualBalancingApplication::command(const QString& text, const std::function<bool()>& run)
{
    // Kept before the checks, so a refused command is in the list too.
    m_commands << text;
    const SimAnswerScript::Answer answer = m_pScript->answer();
    // Refuse and Fail look the same to the caller: false at once, the engine untouched and no
    // report posted. The script has been asked for its answer even when the module's state alone
    // refuses the command.
    if (!isInPreBalancing() || answer == SimAnswerScript::Refuse || answer == SimAnswerScript::Fail)
        return false;
    // The engine changes state inside this call, and its callbacks fill the queue meanwhile. So
    // startPreBalancing() returns the engine's answer before the new state is reported. The report
    // is posted even if the engine says no.
    const bool taken = run();
    reportAsAnswer();
    return taken;
}

bool SimManualBalancingApplication::changeState(ManualBalancingStateEvent event)
{
    return command(QStringLiteral("changeState(%1)").arg(int(event)), [this, event] { return m_pEngine->changeState(event); });
}

bool SimManualBalancingApplication::startPreBalancing()
{
    return command(QStringLiteral("startPreBalancing"), [this] { return m_pEngine->startPreBalancing(); });
}

bool SimManualBalancingApplication::startReBalancing()
{
    return command(QStringLiteral("startReBalancing"), [this] { return m_pEngine->startReBalancing(); });
}

bool SimManualBalancingApplication::nextState()
{
    return command(QStringLiteral("nextState"), [this] { return m_pEngine->nextState(); });
}

bool SimManualBalancingApplication::nextStateWithWeightPositions(const WeightPositions& positions)
{
    return command(QStringLiteral("nextStateWithWeightPositions(%1)").arg(positionsText(positions)),
                   [this, positions] { return m_pEngine->nextStateWithWeightPositions(positions); });
}

bool SimManualBalancingApplication::checkWeightPositions()
{
    return command(QStringLiteral("checkWeightPositions"), [this] { return m_pEngine->checkWeightPositions(); });
}

bool SimManualBalancingApplication::cancel()
{
    // Uses the engine's exit(), the same call that ends a cycle when the module leaves
    // pre-balancing.
    return command(QStringLiteral("cancel"), [this] { return m_pEngine->exit(); });
}

bool SimManualBalancingApplication::saveAndExit()
{
    return command(QStringLiteral("saveAndExit"), [this] { return m_pEngine->saveAndExit(); });
}

bool SimManualBalancingApplication::updateWeightPositions(const WeightPositions& positions)
{
    return command(QStringLiteral("updateWeightPositions(%1)").arg(positionsText(positions)),
                   [this, positions] { return m_pEngine->updateWeightPositions(positions); });
}

ManualBalancingStorage* SimManualBalancingApplication::storage() const
{
    return m_pStorage;
}

// ---- the simulation

void SimManualBalancingApplication::step(int ms)
{
    // Outside pre-balancing the engine gets no tick, so its measuring time stands still.
    if (!isInPreBalancing())
        return;
    // The engine counts its measuring time in ticks of its period.
    const uint16_t period = uint16_t(qBound(1, ms, 0xFFFF));
    // The period follows the step length, limited to what 16 bits hold: a step of 0 ms counts as
    // 1, one of 70000 ms as 65535.
    if (period != m_pEngine->getTickPeriod())
        m_pEngine->setTickPeriod(period);
    SimRotor* rotor = m_pBlock->rotor();
    // The machine is the one the running record describes.
    m_rotor.shapeFor(m_pStorage->store().getSettings());
    // Measured with the positions the engine holds now, so a change of weights shows in the very
    // next step.
    const XYValues values = m_rotor.measure(m_pEngine->getWeightPositions());
    // The XY vector becomes magnitude and angle in degrees: x = 3, y = 4 gives 5 at about 53.13.
    // Angles run from -180 to 180.
    rotor->setUnbalance(Plane::Plane1, std::hypot(values.plane1().x(), values.plane1().y()),
                        std::atan2(values.plane1().y(), values.plane1().x()) * 180.0 / LinearRotor::Pi);
    rotor->setUnbalance(Plane::Plane2, std::hypot(values.plane2().x(), values.plane2().y()),
                        std::atan2(values.plane2().y(), values.plane2().x()) * 180.0 / LinearRotor::Pi);
    // Speed and values go in before the tick, so the engine counts this step's time with this
    // step's measurements.
    m_pEngine->onRotationSpeedReceived(RotationSpeed(uint32_t(std::lround(rotor->rotationSpeed()))));
    m_pEngine->onXYValuesReceived(values);
    m_pEngine->tick();
    reportInOrder();
}

// Leaving pre-balancing, by a command or on the device's own, ends the device's cycle.
void SimManualBalancingApplication::onModuleStateChanged()
{
    const bool inPreBalancing = isInPreBalancing();
    // Only the change from inside to outside counts. The flag is updated before the early return,
    // so further state changes outside pre-balancing do not end the cycle again.
    const bool left = m_wasInPreBalancing && !inPreBalancing;
    m_wasInPreBalancing = inPreBalancing;
    if (!left || m_pEngine->getState() == manual_balancing::Idle)
        return;
    // Called on the engine directly: command() would refuse it, as the module is no longer in
    // pre-balancing, and would list it as something the library asked.
    m_pEngine->exit();
    reportInOrder();
}

// Empties the queue into one closure that runs the notices in the order the engine gave them. What
// the engine tells afterwards belongs to the next report.
std::function<void()> SimManualBalancingApplication::takeNotifications()
{
    const QList<std::function<void()>> notifications = std::move(m_notifications);
    // A moved-from list has no guaranteed content, so it is cleared explicitly.
    m_notifications.clear();
    // The queued notices capture a bare this, and the script outlives this object; a report that
    // comes due after its destruction must do nothing.
    const QPointer<SimManualBalancingApplication> self(this);
    return [self, notifications] {
        if (!self)
            return;
        for (const std::function<void()>& notify : notifications)
            notify();
    };
}

void SimManualBalancingApplication::reportAsAnswer()
{
    const std::function<void()> report = takeNotifications();
    m_pScript->post([report] { report(); return true; }, nullptr);
}

void SimManualBalancingApplication::reportInOrder()
{
    // Steps without news post nothing, unlike reportAsAnswer(), which posts even an empty report.
    if (m_notifications.isEmpty())
        return;
    m_pScript->postInOrder(takeNotifications());
}

// ---- what the engine tells

void SimManualBalancingApplication::onStateChanged(ManualBalancingState state)
{
    // The state is captured by value, so the report shows what held at this moment even if the
    // engine has moved on. Two changes within one command give two reports, in order. The
    // callbacks below work the same way.
    m_notifications << [this, state] { reportState(state); };
}

// This delays only what listeners see; step() asks the engine itself for the positions.
void SimManualBalancingApplication::onWeightPositionsChanged(const WeightPositions& positions)
{
    m_notifications << [this, positions] { reportWeightPositions(positions); };
}

void SimManualBalancingApplication::onCompensationResultsChanged(const CompensationResults& results)
{
    m_notifications << [this, results] { reportCompensationResults(results); };
}

void SimManualBalancingApplication::onStatusChanged(const ManualBalancingStatus& status)
{
    m_notifications << [this, status] { reportStatus(status); };
}

void SimManualBalancingApplication::onRotationSpeedChanged(const RotationSpeed& rotationSpeed)
{
    m_notifications << [this, rotationSpeed] { reportRotationSpeed(rotationSpeed); };
}

void SimManualBalancingApplication::onUnbalanceChanged(const Unbalance& unbalance)
{
    m_notifications << [this, unbalance] { reportUnbalance(unbalance); };
}

void SimManualBalancingApplication::onXYValuesChanged(const XYValues& values)
{
    m_notifications << [this, values] { reportXYValues(values); };
}

// Smoothed and unsmoothed values share the one queue, so they are reported in the order the engine
// sent them.
void SimManualBalancingApplication::onSmoothedUnbalanceChanged(const Unbalance& unbalance)
{
    m_notifications << [this, unbalance] { reportSmoothedUnbalance(unbalance); };
}

void SimManualBalancingApplication::onSmoothedXYValuesChanged(const XYValues& values)
{
    m_notifications << [this, values] { reportSmoothedXYValues(values); };
}

} // namespace tovren::Application::sim
