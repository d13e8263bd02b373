/*
 * Turns a seized soft key into calls on the balancing backend. A click enters through run, which
 * first puts it to mayCommand and drops it with a logged warning if it is refused; otherwise a
 * switch on the action makes the backend calls. Commands that depend on the operator's weight
 * edits push the pending edit first, and those that start a cycle go ahead only once the settings
 * are written. Context from setContext persists between clicks, while the backend and the
 * instructor's callbacks arrive with each one. The other state kept is the pending request for the
 * last cycle's positions, set by a click and consumed by whoever handles the answer.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateInstructorCommands.h"

#include "core/GuiController.h"
#include "core/Privileges.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancingApplicationInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancingStorageInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingMenuButtonDispatcher.h"
#include "platform/application/BalancingApplication.h"
#include "platform/application/Device.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QMetaEnum>

namespace tovren::Quorvel::prebalancing {

using Actions = menu::CMenuActions;
using Backend = PreBalancingManualBalancingApplicationInterface;
using Storage = PreBalancingManualBalancingStorageInterface;

namespace {

// valueToKey returns null for a value without an enumerator; the empty string keeps null away from
// the %s in the warnings.
const char* actionName(Actions::MenuAction action)
{
    const char* key = QMetaEnum::fromType<Actions::MenuAction>().valueToKey(action);
    return key ? key : "";
}

} // namespace

PreBalancingStateInstructorCommands::PreBalancingStateInstructorCommands(log4cxx::LoggerPtr logger)
    : m_logger(std::move(logger))
{
}

void PreBalancingStateInstructorCommands::setContext(const PreBalancingStateInstructorContext& context)
{
    m_context = context;
}

// Reads and clears in one step, so a second call returns false until the key is used again. Two
// requests before the first answer still count as one, because a flag is kept and not a count.
bool PreBalancingStateInstructorCommands::takeLastCyclePositionsRequest()
{
    const bool pending = m_lastCyclePositionsPending;
    m_lastCyclePositionsPending = false;
    return pending;
}

// The states in which Next_With_Weight acts; in any other state that key passes through run
// without effect.
bool PreBalancingStateInstructorCommands::isWeightPositionsState(manual_balancing::ManualBalancingState state)
{
    switch (state) {
    case manual_balancing::TestUnbalance_SetWeights:
    case manual_balancing::TestUnbalance_CustomizeWeightPositions:
    case manual_balancing::Compensation_SetWeights:
    case manual_balancing::InitialPosition_Idle:
    case manual_balancing::ReBalancing_Idle:
        return true;
    default:
        return false;
    }
}

// The key's availability is asked again at the click: the bar may deliver a click after the status
// or the operator's rights have turned, and enables are only re-read at step entry and ticks.
bool PreBalancingStateInstructorCommands::mayCommand(Actions::MenuAction action,
                                                     manual_balancing::ManualBalancingState state,
                                                     const Bound& bound) const
{
    // A missing controller refuses every command, whereas a missing balancing block, device or
    // dispatcher merely skips its own check below.
    GuiController* controller = m_context.controller;
    if (!controller || !controller->can(privileges::ManualBalancing)) {
        QUORVEL_WARN(m_logger, "%s refused: no privilege for pre-balancing", actionName(action));
        return false;
    }
    const tovren::Application::Device* device = bound.balancing ? bound.balancing->device() : nullptr;
    if (device && device->isHMILocked()) {
        QUORVEL_WARN(m_logger, "%s refused: the operator panel is locked", actionName(action));
        return false;
    }
    dispatcher::PreBalancingMenuButtonDispatcher* dispatcher = m_context.dispatcher;
    bool disabled = false;
    // Both answers must be true to refuse: the call's return value and the flag it fills in.
    if (dispatcher && dispatcher->isMenuActionDisabled(action, disabled) && disabled) {
        QUORVEL_WARN(m_logger, "%s refused: the step disables it", actionName(action));
        return false;
    }
    if ((action == Actions::eMenuPreBalancing_Safe_And_Back || action == Actions::eMenuPreBalancing_Safe_And_Exit)
        && state == manual_balancing::Compensation_Measurement) {
        // The status is fetched from the backend at the click. A valid measurement that also
        // reports errors is refused, since either condition is enough.
        const manual_balancing::ManualBalancingStatus status = bound.backend->status();
        if (!status.isUnbalanceMeasurementValid() || status.hasErrors()) {
            QUORVEL_WARN(m_logger, "%s refused: no valid measurement without errors", actionName(action));
            return false;
        }
    }
    return true;
}

// bound.backend must not be null, and the callbacks must be set for the actions that call them.
void PreBalancingStateInstructorCommands::run(Actions::MenuAction action,
                                              manual_balancing::ManualBalancingState state, const Bound& bound)
{
    if (!mayCommand(action, state, bound))
        return;
    Backend* backend = bound.backend;
    Storage* storage = backend->storageInterface();
    switch (action) {
    case Actions::eMenuCancel:
        backend->cancel();
        break;
    case Actions::eMenuNext:
        // Pushed before nextState, so that the backend does not leave the step without the
        // operator's last edit.
        bound.pushPendingWeightEdit();
        backend->nextState();
        if (storage)
            storage->requestCurrentStatus();
        break;
    case Actions::eMenuPreBalancing_Enter_PreBalancing:
        if (bound.applyConfigurationToModel())
            backend->startPreBalancing();
        break;
    case Actions::eMenuPreBalancing_Apply_Weight_Positions_From_Last_Cycle:
        if (state == manual_balancing::InitialPosition_Idle && storage) {
            // Set before the request goes out, so that an answer delivered during the call already
            // finds it.
            m_lastCyclePositionsPending = true;
            storage->requestWeightPositionsFromLastCycle();
        }
        break;
    // Only starts the check; unlike Next_With_Weight, it does not move the backend on.
    case Actions::eMenuPreBalancing_Enter_Next_Weight:
        bound.pushPendingWeightEdit();
        backend->checkWeightPositions();
        break;
    case Actions::eMenuPreBalancing_Next_With_Weight:
        if (isWeightPositionsState(state)) {
            bound.pushPendingWeightEdit();
            // Read after the push so that it includes the last edit. The same object is checked
            // and then handed on, so what passes the check is what the backend gets.
            const manual_balancing::WeightPositions positions = bound.editedWeightPositions();
            const manual_balancing::WeightPositionsCheckResult result = backend->weightPositionsCheckResult(positions);
            if (!result.isOk())
                showWeightPositionsCheckResult(QStringLiteral("Invalid Weight Positions"), result, backend);
            else
                backend->nextStateWithWeightPositions(positions);
        }
        break;
    case Actions::eMenuPreBalancing_Safe_And_Back:
    case Actions::eMenuPreBalancing_Safe_And_Exit:
        // mayCommand tests the measurement only in this state, so the two conditions belong
        // together: change one and the other must follow.
        if (state == manual_balancing::Compensation_Measurement)
            saveAndExit(action == Actions::eMenuPreBalancing_Safe_And_Exit, bound);
        break;
    case Actions::eMenuPreBalancing_Rebalancing:
        if (bound.applyConfigurationToModel())
            backend->startReBalancing();
        break;
    case Actions::eMenuPreBalancing_Enter_Rebalancing:
        // The state is tested first, so outside Idle the settings are not written either. The
        // Rebalancing action above has no such state test.
        if (state == manual_balancing::Idle && bound.applyConfigurationToModel())
            backend->startReBalancing();
        break;
    default:
        break;
    }
}

// A failed save returns before the page's exit is reached. With exit false, a successful save ends
// here without calling the page.
void PreBalancingStateInstructorCommands::saveAndExit(bool exit, const Bound& bound)
{
    bound.pushPendingWeightEdit();
    if (!bound.backend->saveAndExit()) {
        QUORVEL_WARN(m_logger, "saveAndExit() failed: pre-balancing stays open");
        // The texts are the instructor's, translated in its context.
        showMessage(QCoreApplication::translate("tovren::Quorvel::prebalancing::PreBalancingStateInstructor",
                                                "Result Not Saved"),
                    QCoreApplication::translate("tovren::Quorvel::prebalancing::PreBalancingStateInstructor",
                                                "The balancing result could not be saved. Pre-balancing stays open."));
        return;
    }
    // Saving and leaving is one key: the instructor, below the page, calls up to the page's exit.
    if (exit && m_context.exit)
        m_context.exit();
}

void PreBalancingStateInstructorCommands::showWeightPositionsCheckResult(
    const QString& title, const manual_balancing::WeightPositionsCheckResult& result, const Backend* backend) const
{
    // Without a backend or storage, the text falls back to plane 1 alone, with no plane label.
    const Storage* storage = backend ? backend->storageInterface() : nullptr;
    QString text;
    if (storage && storage->getSettings().usesPlane2()) {
        // The two-argument arg fills both places in one pass, so a "%2" inside plane 1's text
        // stays as it is.
        text = QStringLiteral("plane1: %1\nplane2: %2")
                   .arg(QString::fromUtf8(result.plane1().getText()), QString::fromUtf8(result.plane2().getText()));
    } else {
        text = QString::fromUtf8(result.plane1().getText());
    }
    showMessage(title, text);
}

// No nested event loop: a device loss or a quit while the box is open deletes the container, and
// with it the instructor, before a nested loop could return here. The box goes with the container.
void PreBalancingStateInstructorCommands::showMessage(const QString& title, const QString& text) const
{
    QWidget* parent = m_context.dialogParent;
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    // open returns at once, so closing the box is what frees it; without a parent, nothing else
    // would.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace tovren::Quorvel::prebalancing
