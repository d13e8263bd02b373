/*
 * Passes the workflow's queries and commands straight to the process-wide manual-balancing engine
 * and turns the engine's notifications into Qt signals. Construction takes the engine, makes this
 * object its client, gives it a store and starts the timer whose timeouts tick it. Commands and
 * measured values go in through the slots; results come back through the on...Changed() methods,
 * called from inside the engine call that caused them, so a signal can arrive before the command
 * has returned. A pointer shared by the backends decides which of them hands the engine back.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancing.h"

#include "manual_balancing/ManualBalancingState.h"

#include <QStringList>
#include <QtDebug>

namespace tovren::Quorvel::prebalancing {

using namespace manual_balancing;

namespace {

// The backend that took the engine last. Only it may hand the engine back: an older backend that
// goes later would take the newer one's client and store away.
PreBalancingManualBalancing* s_pEngineUser = nullptr;

} // namespace

PreBalancingManualBalancing::PreBalancingManualBalancing(QObject* parent)
    : PreBalancingManualBalancingApplicationInterface(parent)
{
    m_timer.setObjectName(QStringLiteral("engineClockTimer"));
    // The embedded store and the timer are members and complete by now, so init() can hand the one
    // to the engine and start the other.
    init();
}

PreBalancingManualBalancing::~PreBalancingManualBalancing()
{
    // The timer stops first, so that no tick reaches the engine once it has been handed back.
    m_timer.stop();
    disconnect(&m_timer, &QTimer::timeout, this, &PreBalancingManualBalancing::onTimer);
    // With backends A and then B constructed, the pointer names B: destroying A skips this block,
    // destroying B runs it. The embedded store is still alive here, since members go after the
    // body.
    if (s_pEngineUser == this) {
        destroyApplication(m_pEngine);
        s_pEngineUser = nullptr;
    }
}

void PreBalancingManualBalancing::init()
{
    // The engine comes first: setStorageInterface() below uses m_pEngine without checking it.
    m_pEngine = createApplication();
    s_pEngineUser = this;
    // The client is set before the store, so whatever the engine reports while it takes the store
    // already comes to this object.
    m_pEngine->setClient(this);
    // m_pStorage is still null here, so the comparison in setStorageInterface() cannot end the
    // call early and the engine does get the embedded store.
    setStorageInterface(&m_storage);
    // One number serves both sides: with an interval of 20 the engine is told 20 and the timer
    // fires about every 20 ms. Changing only one of them would make the engine's tick period and
    // the real clock disagree.
    const uint16_t period = m_pEngine->getTickInterval();
    m_pEngine->setTickPeriod(period);
    m_timer.setInterval(period);
    connect(&m_timer, &QTimer::timeout, this, &PreBalancingManualBalancing::onTimer);
    m_timer.start();
}

void PreBalancingManualBalancing::setStorageInterface(PreBalancingManualBalancingStorageInterface* storage)
{
    // Null is replaced before the comparison, so passing null while the embedded store is in use
    // ends below as no change.
    if (!storage)
        storage = &m_storage;
    if (storage == m_pStorage)
        return;
    // Only the pointer changes; the previous store is not deleted and stays with its owner.
    m_pStorage = storage;
    if (!storage->isInitialized())
        storage->init();
    // The embedded store merely queues its initialisation in init(), so the engine gets it here
    // before that work has run.
    m_pEngine->setStorage(storage);
}

// ---- queries

bool PreBalancingManualBalancing::canReBalance() const
{
    return m_pEngine->getStatus().canReBalance();
}

ManualBalancingState PreBalancingManualBalancing::state() const
{
    return m_pEngine->getState();
}

QString PreBalancingManualBalancing::stateName() const
{
    return QString::fromLatin1(stateName(m_pEngine->getState()));
}

const char* PreBalancingManualBalancing::stateName(ManualBalancingState state) const
{
    // The qualification matters: a bare stateName(state) would find this member first and call
    // itself without end.
    return manual_balancing::stateName(state);
}

ManualBalancingStatus PreBalancingManualBalancing::status() const
{
    return m_pEngine->getStatus();
}

WeightPositions PreBalancingManualBalancing::weightPositions() const
{
    return m_pEngine->getWeightPositions();
}

WeightPositionsCheckResult
PreBalancingManualBalancing::weightPositionsCheckResult(const WeightPositions& positions) const
{
    return m_pEngine->validateWeightPositions(positions);
}

CompensationResults PreBalancingManualBalancing::compensationResults() const
{
    return m_pEngine->getCompensationResults();
}

RotationSpeed PreBalancingManualBalancing::rotationSpeed() const
{
    return m_pEngine->getRotationSpeed();
}

Unbalance PreBalancingManualBalancing::unbalance() const
{
    return m_pEngine->getUnbalance();
}

XYValues PreBalancingManualBalancing::xyValues() const
{
    return m_pEngine->getXYValues();
}

Unbalance PreBalancingManualBalancing::smoothedUnbalance() const
{
    return m_pEngine->getSmoothedUnbalance();
}

XYValues PreBalancingManualBalancing::smoothedXYValues() const
{
    return m_pEngine->getSmoothedXYValues();
}

// ---- commands

bool PreBalancingManualBalancing::changeState(ManualBalancingStateEvent event)
{
    return m_pEngine->changeState(event);
}

bool PreBalancingManualBalancing::startPreBalancing()
{
    return m_pEngine->startPreBalancing();
}

bool PreBalancingManualBalancing::startReBalancing()
{
    // Checked apart from the start itself, so that the log tells a rebalancing that is not
    // possible yet from one the engine refused; the caller gets false for both.
    if (!canReBalance()) {
        qWarning("rebalancing is not possible. Most probably prebalancing has not been started yet");
        return false;
    }
    if (!m_pEngine->startReBalancing()) {
        qWarning("starting rebalancing failed");
        return false;
    }
    return true;
}

bool PreBalancingManualBalancing::nextState()
{
    qDebug("moving to next state");
    // Directly connected slots have already run for the engine's notifications when the result is
    // known here. The debug line above is written first and so precedes whatever they log.
    const bool taken = m_pEngine->nextState();
    if (!taken)
        qWarning("next state failed!");
    return taken;
}

bool PreBalancingManualBalancing::nextStateWithWeightPositions(const WeightPositions& info)
{
    qDebug("moving to next state with weights:   %s", qUtf8Printable(weightPositionsText(info)));
    const bool taken = m_pEngine->nextStateWithWeightPositions(info);
    if (!taken)
        qWarning("next state failed!");
    return taken;
}

bool PreBalancingManualBalancing::checkWeightPositions()
{
    return m_pEngine->checkWeightPositions();
}

bool PreBalancingManualBalancing::cancel()
{
    return m_pEngine->exit();
}

bool PreBalancingManualBalancing::saveAndExit()
{
    return m_pEngine->saveAndExit();
}

void PreBalancingManualBalancing::updateRotationSpeed(const RotationSpeed& rotationSpeed)
{
    // Emits nothing itself: rotationSpeedChanged follows only when the engine calls
    // onRotationSpeedChanged().
    m_pEngine->onRotationSpeedReceived(rotationSpeed);
}

void PreBalancingManualBalancing::updateUnbalance(const Unbalance& unbalance)
{
    m_pEngine->onUnbalanceReceived(unbalance);
}

// Virtual and connected by member pointer, so an override in a derived class receives the
// timeouts.
void PreBalancingManualBalancing::onTimer()
{
    m_pEngine->tick();
}

bool PreBalancingManualBalancing::updateWeightPositions(const WeightPositions& info)
{
    qDebug("updating weight positions:   %s", qUtf8Printable(weightPositionsText(info)));
    const bool taken = m_pEngine->updateWeightPositions(info);
    if (!taken)
        qWarning("update failed!");
    return taken;
}

// ---- texts

QString PreBalancingManualBalancing::planeWeightPositionsText(const PlaneWeightPositions& positions)
{
    QStringList entries;
    switch (positions.kind()) {
    case CompensationMethod::Angular:
        // Two weights as a rule; a list that holds fewer shows those it holds.
        for (unsigned i = 0; i < positions.size(); ++i)
            entries << QStringLiteral("w%1=%2").arg(i + 1).arg(positions.at(i)->position());
        // An empty list joins to an empty text here, whereas an empty list of screws is put into
        // words below.
        return entries.join(QStringLiteral(", "));
    case CompensationMethod::FixedPosition:
        if (positions.size() == 0)
            return QStringLiteral("no screws");
        for (unsigned i = 0; i < positions.size(); ++i) {
            // Positions print as they are, weights with two decimals: position 3 with value 1.5
            // gives "screw(pos=3, weight=1.50)".
            entries << QStringLiteral("screw(pos=%1, weight=%2)")
                           .arg(positions.at(i)->position())
                           .arg(positions.at(i)->value(), 0, 'f', 2);
        }
        return entries.join(QStringLiteral(", "));
    default:
        return QString();
    }
}

QString PreBalancingManualBalancing::weightPositionsText(const WeightPositions& positions)
{
    // Each plane is worded by its own kind, so angular weights at 30 and 180 beside a plane
    // without screws give "plane1: w1=30, w2=180   |   plane2: no screws".
    return QStringLiteral("plane1: %1   |   plane2: %2")
        .arg(planeWeightPositionsText(positions.plane1()), planeWeightPositionsText(positions.plane2()));
}

// ---- the engine's notifications, passed on while the engine call that caused them runs

void PreBalancingManualBalancing::onStateChanged(ManualBalancingState state)
{
    // A directly connected slot runs inside the engine's call; if it sends a command, the engine
    // is entered again before that call has returned. The same holds for the signals below.
    emit stateChanged(state);
}

void PreBalancingManualBalancing::onWeightPositionsChanged(const WeightPositions& positions)
{
    emit weightPositionsChanged(positions);
}

void PreBalancingManualBalancing::onCompensationResultsChanged(const CompensationResults& results)
{
    emit compensationResultsChanged(results);
}

void PreBalancingManualBalancing::onStatusChanged(const ManualBalancingStatus& status)
{
    emit statusChanged(status);
}

void PreBalancingManualBalancing::onRotationSpeedChanged(const RotationSpeed& rotationSpeed)
{
    emit rotationSpeedChanged(rotationSpeed);
}

void PreBalancingManualBalancing::onUnbalanceChanged(const Unbalance& unbalance)
{
    emit unbalanceChanged(unbalance);
}

void PreBalancingManualBalancing::onXYValuesChanged(const XYValues& values)
{
    emit xyValuesChanged(values);
}

void PreBalancingManualBalancing::onSmoothedUnbalanceChanged(const Unbalance& unbalance)
{
    emit smoothedUnbalanceChanged(unbalance);
}

void PreBalancingManualBalancing::onSmoothedXYValuesChanged(const XYValues& values)
{
    emit smoothedXYValuesChanged(values);
}

} // namespace tovren::Quorvel::prebalancing
