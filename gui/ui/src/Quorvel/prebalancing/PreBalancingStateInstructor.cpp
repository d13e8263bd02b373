/*
 * Chooses the pre-balancing step to show and moves data between the backend, its storage and the
 * static data supplier. Backend signals refresh the supplier and then reach updateWorkflow(),
 * which picks a step from the backend's state and the planes' configuration. Menu and tab clicks
 * come from the moderator and end in a command or a step proposal. Proposals go out as
 * anotherStateSelected, come back to selectAnotherState() and, when they name a new step, reach
 * the moderator through containerStateEntered. The cycle methods need a bound backend; the
 * constructor binds an in-process one.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateInstructor.h"

#include "gui/ui/src/Middleware/reflectable/ReflectableDataSettingsWidgetTickerThread.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancing.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancingStorage.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingModerator.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateInstructorWorkflowTable.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateSelection.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStates.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWeightsUpdater.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingAnnouncedWrites.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "platform/application/BalancingApplication.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <functional>

namespace tovren::Quorvel::prebalancing {

using Supplier = supplier::PreBalancingDataSupplier;
using Selection = PreBalancingStateSelection;
using Actions = menu::CMenuActions;
using Backend = PreBalancingManualBalancingApplicationInterface;
using Storage = PreBalancingManualBalancingStorageInterface;
using Instructor = PreBalancingStateInstructor;

// A missing moderator is only reported: the backend is still bound and steps are still chosen, but
// no clicks come in from a moderator and no step reaches one.
PreBalancingStateInstructor::PreBalancingStateInstructor(PreBalancingModerator* moderator, QObject* parent)
    : QObject(parent), m_pModerator(moderator)
{
    tovren::Application::registerManualBalancingMetaTypes();
    if (!moderator) {
        QUORVEL_WARN_FAILED_CHECK();
    } else {
        connect(moderator, &PreBalancingModerator::preBalancingEntry, this, &Instructor::enterPreBalancing);
        // Queued, so the slot runs from the event loop, after the code that set the step has
        // returned.
        connect(moderator, &PreBalancingModerator::stateSet, this, &Instructor::stateHasBeenSet, Qt::QueuedConnection);
        connect(moderator, &PreBalancingModerator::menuButtonClickSeized, this, &Instructor::seizeMenuButtonClick);
        connect(moderator, &PreBalancingModerator::tabWidgetCurrentChangeSeized, this,
                &Instructor::seizeTabWidgetSelectionClick);
        // Direct: the record is no meta-type, and the step must be active when the proposal returns.
        connect(this, &Instructor::containerStateEntered, moderator, &PreBalancingModerator::enterContainerState);
    }
    // The object listens to its own signal, so a proposal made anywhere in the class passes the
    // same check for a repeated step.
    connect(this, &Instructor::anotherStateSelected, this, &Instructor::selectAnotherState);
    // Comes last because binding emits signals and reads the configuration, and the connections
    // above must be there to carry the result. Null binds the in-process backend. applicationSet
    // goes out here before an owner can connect to it, so an owner asks application() instead.
    setApplication(nullptr);
}

PreBalancingStateInstructor::~PreBalancingStateInstructor()
{
    // The in-process backend is a child and is deleted by QObject's destructor, after this body.
    // Cutting its signals now keeps them from reaching an object that is already half destroyed.
    if (m_pApplication)
        disconnectBackend(m_pApplication);
    if (m_pTickerThread) {
        // Stopped before it is deleted, because Qt ends the program when a QThread is destroyed
        // while it still runs.
        m_pTickerThread->stop();
        delete m_pTickerThread;
        m_pTickerThread = nullptr;
    }
}

const log4cxx::LoggerPtr& PreBalancingStateInstructor::getLogger()
{
    static const log4cxx::LoggerPtr logger =
        log4cxx::Logger::getLogger("tovren.Quorvel.prebalancing.PreBalancingStateInstructor");
    return logger;
}

Backend* PreBalancingStateInstructor::application() const
{
    return m_pApplication;
}

int PreBalancingStateInstructor::enteredStateCount() const
{
    return m_pModerator ? m_pModerator->enteredStateCount() : 0;
}

void PreBalancingStateInstructor::setWeightsUpdater(PreBalancingWeightsUpdater* updater)
{
    // Null is allowed: pushPendingWeightEdit() and onStartedStateChanged() test the pointer and
    // then act as if no edit were held back.
    m_pWeightsUpdater = updater;
}

void PreBalancingStateInstructor::setContext(const PreBalancingStateInstructorContext& context)
{
    m_commands.setContext(context);
}

// Binds the given backend, or a new in-process one for null. The order matters: the old backend is
// disconnected, the new one connected and cancelled, and then its configuration, speed and
// unbalance are read. Binding the backend already in use stops before the connections, since a
// second set would make each slot run twice per signal.
void PreBalancingStateInstructor::setApplication(Backend* application)
{
    Backend* backend = application;
    if (!backend) {
        auto* inProcess = new PreBalancingManualBalancing(this);
        auto* storage = new PreBalancingManualBalancingStorage(inProcess);
        inProcess->setStorageInterface(storage);
        // Runs before connectBackend(), so signals sent during init() do not arrive here; the
        // explicit reads at the end of the binding fetch the configuration instead.
        storage->init();
        backend = inProcess;
    } else if (!m_pTickerThread) {
        // The ticker is made for a backend handed in from outside, not for the in-process one, and
        // a running ticker is kept for later bindings. If its slot could not be connected it is
        // dropped, so the next binding from outside tries again.
        m_pTickerThread =
            new reflectable::ReflectableDataSettingsWidgetTickerThread(this, SLOT(onThreadTick(int)), 1000);
        if (m_pTickerThread->isConnected()) {
            m_pTickerThread->start(QThread::InheritPriority);
        } else {
            QUORVEL_WARN_FAILED_CHECK();
            delete m_pTickerThread;
            m_pTickerThread = nullptr;
        }
    }
    if (backend == m_pApplication)
        return;

    if (m_pApplication)
        disconnectBackend(m_pApplication);
    m_pApplication = backend;
    connectBackend(backend);
    // Cancelled once the connections exist, so a state change this causes is followed here like
    // any other.
    backend->cancel();
    emit applicationSet(backend);
    applyConfigurationFromModel();
    supplier::PreBalancingAnnouncedWrites::setActualRpm(int(backend->rotationSpeed().rpm()));
    updateUnbalance();
    // A device already running announced its catalogues before this binding: ask for both, the
    // answers are read like a change.
    if (Storage* storage = backend->storageInterface()) {
        storage->requestScrewListMetaData();
        storage->requestTestUnbalanceDeltaListMetaData();
    }
}

// Qt calls the slots of one signal in connection order: the relays come before the step choice, so
// the workflow decides on what the supplier already holds.
void PreBalancingStateInstructor::connectBackend(Backend* backend)
{
    Storage* storage = backend->storageInterface();
    using Row = std::function<QMetaObject::Connection()>;
    // Each row is a lambda, so its connect runs in the loop below and not while the array is
    // built. The array order is therefore the connection order: stateChanged, for example, reaches
    // updateState() before updateWorkflow(). A new relay that feeds the step choice belongs above
    // the updateWorkflow() rows.
    const Row rows[] = {
        [&] { return connect(backend, &Backend::rotationSpeedChanged, this, &Instructor::updateRotationSpeed); },
        [&] { return connect(backend, &Backend::unbalanceChanged, this, &Instructor::updateUnbalance); },
        [&] { return connect(backend, &Backend::xyValuesChanged, this, &Instructor::updateMeasurementData); },
        [&] { return connect(backend, &Backend::smoothedUnbalanceChanged, this, &Instructor::updateMeasurementData); },
        [&] { return connect(backend, &Backend::smoothedXYValuesChanged, this, &Instructor::updateMeasurementData); },
        [&] {
            return connect(backend, &Backend::compensationResultsChanged, this, &Instructor::updateCompensationResults);
        },
        [&] {
            return connect(backend, &Backend::weightPositionsChanged, this,
                           &Instructor::applyCurrentWeightPositionsToForm);
        },
        [&] {
            return connect(backend, &Backend::weightPositionsFromLastCycleChanged, this,
                           &Instructor::applyWeightPositionsFromLastCycleToWeightPositions);
        },
        [&] { return connect(backend, &Backend::stateChanged, this, &Instructor::updateState); },
        [&] { return connect(backend, &Backend::statusChanged, this, &Instructor::updateStatus); },
        [&] { return connect(backend, &Backend::stateChanged, this, &Instructor::updateWorkflow); },
        [&] { return connect(backend, &Backend::statusChanged, this, &Instructor::updateWorkflow); },
        [&] { return connect(backend, &Backend::rotationSpeedChanged, this, &Instructor::updateWorkflow); },
        [&] {
            return connect(storage, &Storage::currentSettingsChanged, this, &Instructor::applyConfigurationFromModel);
        },
        [&] {
            return connect(storage, &Storage::currentCycleResultsChanged, this,
                           &Instructor::applyConfigurationFromModel);
        },
        [&] {
            return connect(storage, &Storage::loadCurrentSettingsFailed, this,
                           &Instructor::applyLoadFailedConfigurationFromModel);
        },
        [&] {
            return connect(storage, &Storage::loadCurrentCycleResultsFailed, this,
                           &Instructor::applyLoadFailedConfigurationFromModel);
        },
        [&] {
            // The storage has several signals of this name; qOverload<>() picks the one without
            // arguments.
            return connect(storage, qOverload<>(&Storage::screwListMetaDataChanged), this,
                           &Instructor::screwListMetaDataChanged);
        },
        [&] {
            return connect(storage, &Storage::screwListMetaDataReceived, this, &Instructor::screwListMetaDataChanged);
        },
        [&] { return connect(storage, &Storage::screwListReceived, this, &Instructor::screwListReceived); },
        [&] { return connect(storage, &Storage::screwListChanged, this, &Instructor::screwListReceived); },
        [&] { return connect(storage, &Storage::loadScrewListFailed, this, &Instructor::loadScrewListFailed); },
        [&] {
            return connect(storage, &Storage::testUnbalanceDeltaListMetaDataChanged, this,
                           &Instructor::deltaListMetaDataChanged);
        },
        [&] {
            return connect(storage, &Storage::testUnbalanceDeltaListMetaDataReceived, this,
                           &Instructor::deltaListMetaDataChanged);
        },
        [&] {
            return connect(storage, &Storage::testUnbalanceDeltaListReceived, this, &Instructor::deltaListReceived);
        },
        [&] {
            return connect(storage,
                           qOverload<const manual_balancing::TestUnbalanceDeltaList&>(
                               &Storage::testUnbalanceDeltaListChanged),
                           this, &Instructor::deltaListReceived);
        },
        [&] {
            return connect(storage, &Storage::loadTestUnbalanceDeltaListFailed, this,
                           &Instructor::loadDeltaListFailed);
        },
        [&] { return connect(storage, &Storage::addScrewListFailed, this, &Instructor::addScrewListFailed); },
        [&] { return connect(storage, &Storage::saveScrewListFailed, this, &Instructor::saveScrewListFailed); },
        [&] { return connect(storage, &Storage::deleteScrewListFailed, this, &Instructor::deleteScrewListFailed); },
        [&] {
            return connect(storage, &Storage::addTestUnbalanceDeltaListFailed, this, &Instructor::addDeltaListFailed);
        },
        [&] {
            return connect(storage, &Storage::saveTestUnbalanceDeltaListFailed, this,
                           &Instructor::saveDeltaListFailed);
        },
        [&] {
            return connect(storage, &Storage::deleteTestUnbalanceDeltaListFailed, this,
                           &Instructor::deleteDeltaListFailed);
        },
        // The store answers the request for the last cycle's positions itself; the in-process
        // backend never relays it.
        [&] {
            return connect(storage, &Storage::weightPositionsFromLastCycleReceived, this,
                           &Instructor::applyWeightPositionsFromLastCycleToWeightPositions);
        },
        [&] {
            return connect(storage, &Storage::loadWeightPositionsFromLastCycleFailed, this,
                           &Instructor::loadWeightPositionsFromLastCycleFailed);
        },
    };
    // Stops at the first connection that fails: the rows before it stay connected, those after it
    // are not made.
    for (const Row& row : rows) {
        if (!row()) {
            QUORVEL_WARN_FAILED_CHECK();
            return;
        }
    }
}

// The store goes with its backend: a store left connected would answer every request once more per
// binding.
void PreBalancingStateInstructor::disconnectBackend(Backend* backend)
{
    // The null signal and slot match every connection from the sender to this object, so a row
    // added to connectBackend() needs no counterpart here. Connections to other receivers are
    // untouched.
    if (Storage* storage = backend->storageInterface())
        disconnect(storage, nullptr, this, nullptr);
    disconnect(backend, nullptr, this, nullptr);
}

// Replaces the source of the unbalance limits; null is allowed. The limits are read at once, so
// the supplier does not keep the previous application's values until the next setValueChanged.
void PreBalancingStateInstructor::setBalancingApplication(tovren::Application::BalancingApplication* balancing)
{
    if (m_pBalancing)
        disconnect(m_pBalancing, nullptr, this, nullptr);
    m_pBalancing = balancing;
    if (balancing) {
        connect(balancing, &tovren::Application::BalancingApplication::setValueChanged, this,
                &Instructor::updateUnbalanceLimits);
    }
    updateUnbalanceLimits();
}

// Copies both planes' limits from the cached active set into the supplier. Without an application,
// or without a plane's sensor, that plane's limits become 0. The cast leaves only whole limits
// from 0 to 65535 unchanged.
void PreBalancingStateInstructor::updateUnbalanceLimits()
{
    // Declared outside the loop because the sensor pointers are obtained from it and are used
    // while it lives.
    common_messages::balancing::CSet set;
    if (m_pBalancing)
        set = m_pBalancing->getCachedActiveSet();
    supplier::UnbalanceRecord records[2];
    for (int plane = 0; plane < 2; ++plane) {
        const common_messages::balancing::CUnbalanceSensor* sensor = nullptr;
        if (m_pBalancing)
            sensor = plane == 0 ? set.getUnbalanceSensor1() : set.getUnbalanceSensor2();
        // Starts from the supplier's present record, so the fields other than the two limits keep
        // their values when the records are written back.
        records[plane] = Supplier::unbalance(plane);
        // The device reports the limits in 16 bits, as the bar views draw them.
        records[plane].lowerLimit = sensor ? quint16(sensor->getLimit1()) : 0;
        records[plane].upperLimit = sensor ? quint16(sensor->getLimit2()) : 0;
    }
    supplier::PreBalancingAnnouncedWrites::setUnbalances(records[0], records[1]);
}

// Refreshes state and status before the step is proposed, so the step is entered on current data.
// With a connection the settings come first, without one NO_SELECTION.
void PreBalancingStateInstructor::enterPreBalancing(bool connected)
{
    updateState();
    updateStatus();
    emit anotherStateSelected(connected ? Selection::SELECTION_SETTINGS : Selection::NO_SELECTION);
}

// Packs the compensation methods of the planes into one number: 1 for angular, 2 for fixed
// positions, 0 for anything else. With one plane in use the number is plane 1's kind, so fixed
// positions give 2. With two planes, plane 1 goes into the high 16 bits: angular on plane 1 and
// fixed positions on plane 2 give (1 << 16) | 2 = 0x10002. A plane in use of kind 0 leaves the
// whole configuration not set.
void PreBalancingStateInstructor::determineConfiguration()
{
    using manual_balancing::CompensationMethod;
    const auto kind = [](bool isPlane2) {
        switch (Supplier::planeSettings(isPlane2).getCompensationMethod()) {
        case CompensationMethod::Angular:
            return 1;
        case CompensationMethod::FixedPosition:
            return 2;
        default:
            return 0;
        }
    };
    CompensationConfiguration configuration = eConfigurationNotSet;
    const int plane1 = kind(false);
    if (Supplier::balancingMethod() != 1) {
        if (plane1 != 0)
            configuration = CompensationConfiguration(plane1);
    } else {
        const int plane2 = kind(true);
        if (plane1 != 0 && plane2 != 0)
            configuration = CompensationConfiguration((plane1 << 16) | plane2);
    }
    // Both copies are written before the signal goes out and must stay equal: selectCycleStep()
    // reads the member, while dispatchWorkflow() and dispatchMenuAction() read the supplier's.
    m_actualConfiguration = configuration;
    Supplier::setActualConfiguration(configuration);
    emit actualConfigurationChanged();
}

// Maps the backend's state to a step. It runs on state, status and speed changes, so the same
// state comes through many times; selectAnotherState() drops the repeated proposals. Without a
// backend it does nothing, and the cycle methods it calls rely on that check when they use the
// backend.
void PreBalancingStateInstructor::updateWorkflow()
{
    const Backend* backend = m_pApplication.data();
    if (!backend)
        return;
    const manual_balancing::ManualBalancingState state = backend->state();
    // Must come before the switch: the step choice works on the supplier's data, and Idle has to
    // reset the cycle type so that the next cycle counts as a new one in enterCycle().
    onStartedStateChanged(state != manual_balancing::Idle);
    switch (state) {
    case manual_balancing::Idle:
        updateState();
        updateStatus();
        emit anotherStateSelected(Selection::SELECTION_SETTINGS);
        break;
    case manual_balancing::InitialPosition_Idle:
        enterPreBalancingCycle();
        break;
    case manual_balancing::ReBalancing_Measurement:
    case manual_balancing::ReBalancing_Idle:
        enterReBalancingCycle();
        break;
    case manual_balancing::ErrorState:
        // The error state alone does not tell which cycle failed, so the last menu action decides:
        // after the action that enters rebalancing it is the rebalancing cycle, otherwise the
        // pre-balancing one.
        if (m_lastMenuAction == Actions::eMenuPreBalancing_Enter_Rebalancing)
            enterReBalancingCycle();
        else
            enterPreBalancingCycle();
        break;
    // The shown step stays in these states; only the supplier was refreshed above.
    case manual_balancing::TestUnbalance:
    case manual_balancing::InitialPosition:
    case manual_balancing::ReBalancing:
    case manual_balancing::Compensation:
        break;
    default:
        // The remaining states depend on the planes' methods, so the configuration's own workflow
        // answers them. The configuration is not determined anew here.
        dispatchWorkflow();
        break;
    }
}

// Called on each pass of updateWorkflow(), not just when the value changes. While not started it
// only marks the cycle as idle; otherwise it brings the supplier up to date before a step is
// chosen.
void PreBalancingStateInstructor::onStartedStateChanged(bool started)
{
    if (!started) {
        Supplier::setCycleType(Supplier::IDLE);
        return;
    }
    notifyRotationSpeed();
    updateUnbalance();
    updateState();
    updateStatus();
    // An edit still held back by the weights updater is newer than the backend's positions; taking
    // those now would undo it on the screen, and the push that follows would send them back.
    if (!m_pWeightsUpdater || !m_pWeightsUpdater->hasPendingEdit())
        notifyWeightPositions();
}

void PreBalancingStateInstructor::enterPreBalancingCycle()
{
    enterCycle(Supplier::PREBALANCING);
    selectNeutralSelection();
}

void PreBalancingStateInstructor::enterReBalancingCycle()
{
    enterCycle(Supplier::REBALANCING);
    selectReBalancingSelection();
}

// Common start of both cycles. The configuration is determined on every pass, so selectCycleStep()
// works with the planes' present methods.
void PreBalancingStateInstructor::enterCycle(int cycleType)
{
    determineConfiguration();
    // The validity of the speed is recorded once, when the cycle type changes. Later passes within
    // the same cycle must not overwrite it: if the speed was invalid at the start and becomes
    // valid afterwards, the supplier still holds false.
    if (Supplier::cycleType() != cycleType) {
        Supplier::setCycleType(Supplier::CycleType(cycleType));
        Supplier::setRotationSpeedValidAtStart(m_pApplication->status().isRotationSpeedValid());
    }
}

void PreBalancingStateInstructor::selectNeutralSelection()
{
    selectCycleStep(false);
}

void PreBalancingStateInstructor::selectReBalancingSelection()
{
    selectCycleStep(true);
}

// Proposes the entry step of a cycle from the configuration's block in the workflow table; the
// speed's validity picks between two steps per cycle.
void PreBalancingStateInstructor::selectCycleStep(bool reBalancing)
{
    const manual_balancing::ManualBalancingState state = m_pApplication->state();
    const bool rotationSpeedValid = m_pApplication->status().isRotationSpeedValid();
    // An invalid configuration leaves the shown step as it is, while one that is not set proposes
    // NO_SELECTION. Both return before the failure dispatch at the end.
    if (m_actualConfiguration == eConfigurationInvalid)
        return;
    if (m_actualConfiguration == eConfigurationNotSet) {
        emit anotherStateSelected(Selection::NO_SELECTION);
        return;
    }
    const PreBalancingStateInstructorWorkflowBlock* block =
        PreBalancingStateInstructorWorkflowTable::blockOf(m_actualConfiguration);
    if (!block) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    if (reBalancing) {
        // In ReBalancing_Idle with an invalid speed the idle step is proposed, and once the speed
        // is valid the measurement step. ReBalancing_Measurement gives the measurement step
        // whatever the speed.
        const bool measuring = rotationSpeedValid || state == manual_balancing::ReBalancing_Measurement;
        emit anotherStateSelected(measuring ? block->reBalancingMeasurement : block->reBalancingIdle);
    } else {
        emit anotherStateSelected(rotationSpeedValid ? block->neutralRpmStopOrConfirm : block->neutral);
    }
    // The step just entered is current now: the workflow answers its failure step.
    if (state == manual_balancing::ErrorState)
        dispatchWorkflow();
}

// Hands the backend's state to the workflow of the configuration last determined. A value without
// a case, such as eConfigurationInvalid, is reported and the step stays.
void PreBalancingStateInstructor::dispatchWorkflow()
{
    switch (Supplier::actualConfiguration()) {
    case eConfigurationNotSet:
        workflowConfigurationNotSet();
        break;
    case eSingleAngle:
        workflowSingleAngle();
        break;
    case eSingleMasses:
        workflowSingleMasses();
        break;
    case eDoubleAngle:
        workflowDoubleAngle();
        break;
    case eDoubleMasses:
        workflowDoubleMasses();
        break;
    case eLeftMassesRightAngle:
        workflowLeftMassesRightAngle();
        break;
    case eLeftAngleRightMasses:
        workflowLeftAngleRightMasses();
        break;
    default:
        QUORVEL_WARN_FAILED_CHECK();
        break;
    }
}

// Ends the repeats: a proposal of the step last set here is dropped, so speed changes during a
// step do not enter it again. The comparison uses the stored selection, not the lookup of
// currentSelection().
void PreBalancingStateInstructor::selectAnotherState(int proposedState)
{
    if (proposedState != m_currentSelection)
        setContainerState(proposedState);
}

void PreBalancingStateInstructor::setContainerState(int selection)
{
    QUORVEL_TRACE(getLogger(), "setContainerState() called [newSelection=%s(%d)]",
                  Selection::selectionName(selection).toLatin1().constData(), selection);
    // Stored before the signal, because the moderator enters the step while the emit is still
    // running; a proposal made during that time must be compared with the new step.
    m_currentSelection = selection;
    emit containerStateEntered(Selection::selectionToAll(selection));
}

// A step re-entered in collision mode still counts as its own step.
int PreBalancingStateInstructor::currentSelection() const
{
    FSMState2 record;
    PreBalancingStates::initState(record, Supplier::currentSequence(), Supplier::currentMonitor(),
                                  Supplier::currentHandler(), Supplier::currentStep(), Supplier::currentActivity(),
                                  false, Supplier::isErrorState());
    // The lookup is repeated only when the record differs from the last one, which keeps frequent
    // queries cheap. The error flag is part of the record, so entering or leaving the error state
    // causes a new lookup.
    if (record != m_lookedUpRecord) {
        m_lookedUpRecord = record;
        m_lookedUpSelection = Selection::selectionFromState(record);
    }
    return m_lookedUpSelection;
}

// Runs a click as a backend command or turns it into a step proposal. A command counts as seized
// and proposes no step here. For the other actions the configuration's menu method decides, and an
// action it does not take is left unseized.
void PreBalancingStateInstructor::seizeMenuButtonClick(Actions::MenuAction action, bool& seized)
{
    seized = true;
    // Remembered for every click, even one that is not handled below, because updateWorkflow()
    // reads it to tell the cycles apart in the error state.
    m_lastMenuAction = action;
    if (!m_pApplication) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    const manual_balancing::ManualBalancingState state = m_pApplication->state();
    switch (action) {
    case Actions::eMenuPreBalancing_Enter_Next_Weight:
        // This action is a command only while weights are being set or rebalancing is measuring.
        // In other states the break leads to handleMenuAction(), which treats it as a step change.
        if (state != manual_balancing::TestUnbalance_SetWeights && state != manual_balancing::ReBalancing_Measurement)
            break;
        [[fallthrough]];
    case Actions::eMenuCancel:
    case Actions::eMenuNext:
    case Actions::eMenuPreBalancing_Enter_PreBalancing:
    case Actions::eMenuPreBalancing_Apply_Weight_Positions_From_Last_Cycle:
    case Actions::eMenuPreBalancing_Next_With_Weight:
    case Actions::eMenuPreBalancing_Safe_And_Back:
    case Actions::eMenuPreBalancing_Safe_And_Exit:
    case Actions::eMenuPreBalancing_Rebalancing:
    case Actions::eMenuPreBalancing_Enter_Rebalancing:
        m_commands.run(action, state, commandBound());
        return;
    default:
        break;
    }
    bool handled = false;
    const int next = handleMenuAction(action, &handled);
    // The returned step counts only when the action was handled; otherwise it may be -1 and must
    // not be proposed.
    seized = handled;
    if (seized)
        emit anotherStateSelected(next);
}

// Built anew for each command, so it carries the backend and balancing application bound at that
// moment. The lambdas capture this object, so the result must not outlive it. The edited positions
// are fetched when asked for, which lets a command push the pending edit first and then read.
PreBalancingStateInstructorCommands::Bound PreBalancingStateInstructor::commandBound()
{
    PreBalancingStateInstructorCommands::Bound bound;
    bound.backend = m_pApplication;
    bound.balancing = m_pBalancing;
    bound.pushPendingWeightEdit = [this] { pushPendingWeightEdit(); };
    bound.applyConfigurationToModel = [this] { return applyConfigurationToModel(); };
    bound.editedWeightPositions = [] { return Supplier::weightPositions(); };
    return bound;
}

// The updater holds an edit back for its idle time; a command must see it first.
void PreBalancingStateInstructor::pushPendingWeightEdit()
{
    if (m_pWeightsUpdater)
        m_pWeightsUpdater->pushPendingEdit();
}

// Answers the tab key itself, whatever the configuration: settings lead to the masses tables,
// those to the deltas tables, and those back to the settings. From another step it gives
// NO_SELECTION, still as handled. Other actions go to the configuration.
int PreBalancingStateInstructor::handleMenuAction(Actions::MenuAction action, bool* handled)
{
    *handled = true;
    const int current = currentSelection();
    if (action == Actions::eMenuPreBalancing_NextTab) {
        switch (current) {
        case Selection::SELECTION_SETTINGS:
            return Selection::SELECTION_MASSES_TABLES;
        case Selection::SELECTION_MASSES_TABLES:
            return Selection::SELECTION_DELTAS_TABLES;
        case Selection::SELECTION_DELTAS_TABLES:
            return Selection::SELECTION_SETTINGS;
        default:
            return Selection::NO_SELECTION;
        }
    }
    return dispatchMenuAction(action, handled);
}

// Asks the menu method of the current configuration for the next step. A negative answer means the
// action was not taken, so 0 still counts as a step. An unknown configuration is reported and
// keeps the -1, which leaves the click unhandled.
int PreBalancingStateInstructor::dispatchMenuAction(Actions::MenuAction action, bool* handled)
{
    int answer = -1;
    switch (Supplier::actualConfiguration()) {
    case eConfigurationNotSet:
        answer = menuActionConfigurationNotSet(action);
        break;
    case eSingleAngle:
        answer = menuActionSingleAngle(action);
        break;
    case eSingleMasses:
        answer = menuActionSingleMasses(action);
        break;
    case eDoubleAngle:
        answer = menuActionDoubleAngle(action);
        break;
    case eDoubleMasses:
        answer = menuActionDoubleMasses(action);
        break;
    case eLeftMassesRightAngle:
        answer = menuActionLeftMassesRightAngle(action);
        break;
    case eLeftAngleRightMasses:
        answer = menuActionLeftAngleRightMasses(action);
        break;
    default:
        QUORVEL_WARN_FAILED_CHECK();
        break;
    }
    *handled = answer >= 0;
    return answer;
}

// Claims the tab change in every case, so the tab follows the step and not the other way round.
// The indexes run in the order of the tab key: 0 settings, 1 masses, 2 deltas. Another index, such
// as 3, leads to NO_SELECTION.
void PreBalancingStateInstructor::seizeTabWidgetSelectionClick(int newIndex, bool& seized)
{
    seized = true;
    int target = Selection::NO_SELECTION;
    switch (newIndex) {
    case 0:
        target = Selection::SELECTION_SETTINGS;
        break;
    case 1:
        target = Selection::SELECTION_MASSES_TABLES;
        break;
    case 2:
        target = Selection::SELECTION_DELTAS_TABLES;
        break;
    default:
        break;
    }
    // A click on the tab of the present step proposes nothing, but it is still seized.
    if (target != currentSelection())
        emit anotherStateSelected(target);
}

} // namespace tovren::Quorvel::prebalancing
