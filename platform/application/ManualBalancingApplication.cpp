/*
 * Keeps the last reported values of a balancing calculation and passes each report on as a signal.
 * Data comes in through the protected report methods, which a derived class calls; the queries
 * answer copies of the cached members and ask nobody. The commands here refuse everything with
 * false, so a class with a device behind it has to override them. A command never touches the
 * cache: only a report does.
 */
#include "platform/application/ManualBalancingApplication.h"

namespace tovren::Application {

using manual_balancing::CompensationResults;
using manual_balancing::ManualBalancingState;
using manual_balancing::ManualBalancingStateEvent;
using manual_balancing::ManualBalancingStatus;
using manual_balancing::RotationSpeed;
using manual_balancing::Unbalance;
using manual_balancing::WeightPositions;
using manual_balancing::WeightPositionsCheckResult;
using manual_balancing::WeightPositionsFromLastCycle;
using manual_balancing::XYValues;

ManualBalancingApplication::ManualBalancingApplication(QObject* parent)
    : QObject(parent)
{
    // The notifications carry the engine's records by value, also into other threads.
    registerManualBalancingMetaTypes();
}

ManualBalancingApplication::~ManualBalancingApplication() = default;

log4cxx::LoggerPtr ManualBalancingApplication::getLogger()
{
    // The logger is looked up by name on the first call and then kept for all instances.
    static const log4cxx::LoggerPtr logger =
        log4cxx::Logger::getLogger("tovren.Application.ManualBalancingApplication");
    return logger;
}

bool ManualBalancingApplication::activate()
{
    // There is nothing to bring up without a device, so the base answers that it cannot.
    return false;
}

bool ManualBalancingApplication::canReBalance() const
{
    // Derived from the cached status, so the answer changes with reportStatus() and not with
    // reportState().
    return m_status.canReBalance();
}

ManualBalancingState ManualBalancingApplication::state() const
{
    return m_state;
}

QString ManualBalancingApplication::stateName() const
{
    // Goes through the virtual overload with the cached state, so a derived class that overrides
    // that one changes this text too.
    return QString::fromLatin1(stateName(m_state));
}

const char* ManualBalancingApplication::stateName(ManualBalancingState state) const
{
    return manual_balancing::stateName(state);
}

ManualBalancingStatus ManualBalancingApplication::status() const
{
    return m_status;
}

WeightPositions ManualBalancingApplication::weightPositions() const
{
    return m_weightPositions;
}

WeightPositionsCheckResult ManualBalancingApplication::weightPositionsCheckResult(const WeightPositions&) const
{
    // The parameter is unnamed because the positions are not looked at: every input gives the same
    // default result.
    return WeightPositionsCheckResult();
}

CompensationResults ManualBalancingApplication::compensationResults() const
{
    return m_compensationResults;
}

RotationSpeed ManualBalancingApplication::rotationSpeed() const
{
    return m_rotationSpeed;
}

Unbalance ManualBalancingApplication::unbalance() const
{
    return m_unbalance;
}

XYValues ManualBalancingApplication::xyValues() const
{
    return m_xyValues;
}

Unbalance ManualBalancingApplication::smoothedUnbalance() const
{
    return m_smoothedUnbalance;
}

XYValues ManualBalancingApplication::smoothedXYValues() const
{
    return m_smoothedXYValues;
}

bool ManualBalancingApplication::changeState(ManualBalancingStateEvent)
{
    // False tells the caller that the event was not taken; m_state stays as it was and no
    // stateChanged() follows.
    return false;
}

bool ManualBalancingApplication::startPreBalancing()
{
    return false;
}

bool ManualBalancingApplication::startReBalancing()
{
    return false;
}

bool ManualBalancingApplication::nextState()
{
    return false;
}

bool ManualBalancingApplication::nextStateWithWeightPositions(const WeightPositions&)
{
    // The positions are dropped: they do not reach m_weightPositions, which only
    // reportWeightPositions() fills.
    return false;
}

bool ManualBalancingApplication::checkWeightPositions()
{
    return false;
}

bool ManualBalancingApplication::cancel()
{
    return false;
}

bool ManualBalancingApplication::saveAndExit()
{
    return false;
}

bool ManualBalancingApplication::updateWeightPositions(const WeightPositions&)
{
    return false;
}

ManualBalancingStorage* ManualBalancingApplication::storage() const
{
    // Callers must check for null before they use the store.
    return nullptr;
}

void ManualBalancingApplication::reportState(ManualBalancingState state)
{
    // The member is set before the signal, so a directly connected slot that calls state() or
    // stateName() already gets the new state. The other report methods with a cached value keep
    // the same order.
    m_state = state;
    // Sent even when the state equals the previous one; reporting the same state twice gives two
    // signals, so receivers must bear repeats.
    emit stateChanged(state);
}

void ManualBalancingApplication::reportWeightPositions(const WeightPositions& positions)
{
    m_weightPositions = positions;
    emit weightPositionsChanged(positions);
}

void ManualBalancingApplication::reportWeightPositionsFromLastCycle(const WeightPositionsFromLastCycle& positions)
{
    // The one report without a cached member: this class has no query for the value, so a receiver
    // that connects later has missed it.
    emit weightPositionsFromLastCycleChanged(positions);
}

void ManualBalancingApplication::reportCompensationResults(const CompensationResults& results)
{
    m_compensationResults = results;
    emit compensationResultsChanged(results);
}

void ManualBalancingApplication::reportStatus(const ManualBalancingStatus& status)
{
    // This also sets what canReBalance() answers, so receivers of statusChanged() can ask for it
    // at once.
    m_status = status;
    emit statusChanged(status);
}

void ManualBalancingApplication::reportRotationSpeed(const RotationSpeed& rotationSpeed)
{
    m_rotationSpeed = rotationSpeed;
    emit rotationSpeedChanged(rotationSpeed);
}

void ManualBalancingApplication::reportUnbalance(const Unbalance& unbalance)
{
    m_unbalance = unbalance;
    emit unbalanceChanged(unbalance);
}

void ManualBalancingApplication::reportXYValues(const XYValues& values)
{
    m_xyValues = values;
    emit xyValuesChanged(values);
}

void ManualBalancingApplication::reportSmoothedUnbalance(const Unbalance& unbalance)
{
    // Smoothed and plain values have separate members and signals. Nothing is smoothed here: the
    // value is kept as reported, and unbalance() is not affected.
    m_smoothedUnbalance = unbalance;
    emit smoothedUnbalanceChanged(unbalance);
}

void ManualBalancingApplication::reportSmoothedXYValues(const XYValues& values)
{
    m_smoothedXYValues = values;
    emit smoothedXYValuesChanged(values);
}

} // namespace tovren::Application
