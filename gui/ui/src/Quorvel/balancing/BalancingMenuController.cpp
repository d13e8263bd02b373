/*
 * Fills the balancing soft keys for the cached module state and carries out their clicks. A table
 * maps a state to its keys, and each row holds the rule that enables the key and the state it asks
 * for. updateMenu() builds the bar from that table, and connectedButtonClicked() looks the action
 * up again under the state cached at the time of the click. In manual control and sender diagnosis
 * the embedded manual controller fills the bar instead. The owner binds the application with
 * setBalancing() and hands over a bar with setButtonBarMenu(); without an application just the
 * exit key is bound.
 */
#include "gui/ui/src/Quorvel/balancing/BalancingMenuController.h"

#include "core/BaseWidget.h"
#include "core/DeviceConnectionManager.h"
#include "core/GuiController.h"
#include "core/Privileges.h"
#include "gui/ui/src/Middleware/controls/TemporaryPageWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingContainer.h"
#include "platform/application/BalancingApplication.h"
#include "platform/application/Device.h"
#include "platform/application/RightsManager.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QAction>
#include <QIcon>
#include <QVariant>

using tovren::Application::BalancingApplication;
using tovren::Application::RightsManager;
using common_messages::balancing::CModuleState;

namespace tovren::Quorvel::balancing {

namespace {

// What a command key needs before it may be shown enabled or act.
enum class Rule { Never, AutoBalancing, NeutralPosition, ManualControl, PreBalancing, Operator };

// One row of the table: where a key sits, what it says, what allows it and what it does. The text
// is the untranslated source; updateMenu() passes it through tr() when it fills the bar, so a
// refill picks up the current language.
struct CommandKey
{
    int button;
    const char* text;
    menu::CMenuActions::MenuAction action;
    Rule rule;
    // Keys the operator may never use stay off the bar instead of being shown greyed.
    bool hiddenWithoutRight;
    // The module state a click asks for; -1 opens pre-balancing.
    int target;
};

// Both markers are dealt with in connectedButtonClicked() before a target becomes a CModuleState,
// so neither is ever sent as a state.
constexpr int OpensPreBalancing = -1;
// For keys that are shown greyed to hold their place; the click handler skips such rows.
constexpr int NoTarget = -2;

// One table decides both how the bar looks and whether a click may act, so the two cannot drift.
// States 2 and 6 belong to the manual controller; only its "Back" can reach the Cancel row.
QList<CommandKey> commandKeys(int moduleState)
{
    using A = menu::CMenuActions;
    switch (moduleState) {
    // Example: a click on key 0 carries eMenuBalancing_SwitchTo_Auto, finds the first row and, if
    // AutoBalancing is allowed, asks for STATE_AUTOMATIC_BALANCING.
    case CModuleState::STATE_IDLE:
        return {{0, QT_TRANSLATE_NOOP("tovren::Quorvel::balancing::BalancingMenuController", "Start Balancing"),
                 A::eMenuBalancing_SwitchTo_Auto, Rule::AutoBalancing, false, CModuleState::STATE_AUTOMATIC_BALANCING},
                {1, QT_TRANSLATE_NOOP("tovren::Quorvel::balancing::BalancingMenuController", "Manual Control"),
                 A::eMenuBalancing_SwitchTo_Manual, Rule::ManualControl, false, CModuleState::STATE_MANUAL_CONTROL},
                {2, QT_TRANSLATE_NOOP("tovren::Quorvel::balancing::BalancingMenuController", "Start Neutral Position"),
                 A::eMenuBalancing_SwitchTo_NeutralPosition, Rule::NeutralPosition, false,
                 CModuleState::STATE_NEUTRAL_POSITION},
                {3, QT_TRANSLATE_NOOP("tovren::Quorvel::balancing::BalancingMenuController", "Manual Balancing"),
                 A::eMenuBalancing_SwitchTo_PreBalancing, Rule::PreBalancing, true, OpensPreBalancing}};
    // Key 0 turns into the stop key under the same rule as the start, so whoever may start may
    // also stop. Keys 1 and 2 keep their places but can do nothing until the module has left this
    // state.
    case CModuleState::STATE_AUTOMATIC_BALANCING:
        return {{0, QT_TRANSLATE_NOOP("tovren::Quorvel::balancing::BalancingMenuController", "Stop Balancing"),
                 A::eMenuBalancing_AbortAutoBalancing, Rule::AutoBalancing, false, CModuleState::STATE_IDLE},
                {1, QT_TRANSLATE_NOOP("tovren::Quorvel::balancing::BalancingMenuController", "Manual Control"),
                 A::eNoAction, Rule::Never, false, NoTarget},
                {2, QT_TRANSLATE_NOOP("tovren::Quorvel::balancing::BalancingMenuController", "Start Neutral Position"),
                 A::eNoAction, Rule::Never, false, NoTarget}};
    // The mirror of the automatic case: key 2 stops the movement, keys 0 and 1 are greyed.
    case CModuleState::STATE_NEUTRAL_POSITION:
        return {{0, QT_TRANSLATE_NOOP("tovren::Quorvel::balancing::BalancingMenuController", "Start Balancing"),
                 A::eNoAction, Rule::Never, false, NoTarget},
                {1, QT_TRANSLATE_NOOP("tovren::Quorvel::balancing::BalancingMenuController", "Manual Control"),
                 A::eNoAction, Rule::Never, false, NoTarget},
                {2, QT_TRANSLATE_NOOP("tovren::Quorvel::balancing::BalancingMenuController", "Stop Neutral Position"),
                 A::eMenuBalancing_AbortNeutralPosition, Rule::NeutralPosition, false, CModuleState::STATE_IDLE}};
    // updateMenu() hands the manual states over before it reads the table, but
    // connectedButtonClicked() does not, so a SwitchTo_Idle click in those states is resolved by
    // this row.
    default:
        return {{0, QT_TRANSLATE_NOOP("tovren::Quorvel::balancing::BalancingMenuController", "Cancel"),
                 A::eMenuBalancing_SwitchTo_Idle, Rule::Operator, false, CModuleState::STATE_IDLE}};
    }
}

// The states in which the manual controller fills the bar and receives key presses.
bool isManualControlState(int moduleState)
{
    return moduleState == CModuleState::STATE_MANUAL_CONTROL || moduleState == CModuleState::STATE_SENDER_DIAGNOSIS;
}

} // namespace

// The view becomes the QObject parent and so deletes this controller. The manual controller is a
// member and gets no parent, since it must not be deleted a second time.
BalancingMenuController::BalancingMenuController(QWidget* ownerView, GuiController* controller)
    : QObject(ownerView)
    , m_pOwnerView(ownerView)
    , m_pController(controller)
    , m_manualController(controller, nullptr)
{
    // A direct call within one thread: the manual controller has handled the change before the
    // emit in updateMenu() returns, and so before the keys are cleared.
    connect(this, &BalancingMenuController::changingButtonBarMenu, &m_manualController,
            &ManualBalancingMenuController::beforeButtonBarMenuChanging);
}

BalancingMenuController::~BalancingMenuController() = default;

log4cxx::LoggerPtr BalancingMenuController::getLogger()
{
    static const log4cxx::LoggerPtr logger
        = log4cxx::Logger::getLogger("tovren.Quorvel.balancing.BalancingMenuController");
    return logger;
}

// The old device is disconnected while m_pBalancing still points to the old application; after the
// assignment it could no longer be found and its lock would go on refilling the bar. The previous
// application must therefore still exist when this is called.
void BalancingMenuController::setBalancing(BalancingApplication* balancing)
{
    if (m_pBalancing && m_pBalancing->device())
        disconnect(m_pBalancing->device(), &Application::Device::lockHMIStateChanged, this,
                   qOverload<>(&BalancingMenuController::updateMenu));
    m_pBalancing = balancing;
    m_manualController.setBalancing(balancing);
    if (m_pBalancing && m_pBalancing->device())
        connect(m_pBalancing->device(), &Application::Device::lockHMIStateChanged, this,
                qOverload<>(&BalancingMenuController::updateMenu));
}

// Resetting the last state to -1 makes the next changingButtonBarMenu report no earlier state for
// the new bar. A null bar is stored too, and updateMenu() then returns without doing anything.
void BalancingMenuController::setButtonBarMenu(menu::IButtonBar* bar)
{
    m_pButtonBar = bar;
    m_manualController.setButtonBarMenu(bar);
    m_lastModuleState = -1;
    updateMenu(bar);
}

// Presses count just in the manual states. The other keys act through connectedButtonClicked().
void BalancingMenuController::onButtonMenuPressed(int button, MenuAction action)
{
    if (m_pBalancing && isManualControlState(m_pBalancing->getCachedModuleState().getModuleState()))
        m_manualController.onButtonMenuPressed(button, action);
}

// Passed on in any state, unlike the press: if the module leaves manual control while a key is
// held down, the manual controller still learns of the release.
void BalancingMenuController::onButtonMenuReleased(int button, MenuAction action)
{
    m_manualController.onButtonMenuReleased(button, action);
}

// A missing application or device counts as locked, so callers need no null test of their own
// before they refuse a command.
bool BalancingMenuController::isLocked() const
{
    return !m_pBalancing || !m_pBalancing->device() || m_pBalancing->device()->isHMILocked();
}

// Takes an int because Rule is local to this source file and cannot appear in the header. The lock
// comes first: a locked device refuses whatever the privileges say.
bool BalancingMenuController::isAllowed(int rule) const
{
    if (isLocked() || !m_pController)
        return false;
    switch (static_cast<Rule>(rule)) {
    case Rule::Never:
        return false;
    case Rule::AutoBalancing:
        return m_pController->can(privileges::AutomaticBalancing);
    case Rule::NeutralPosition:
        return m_pController->can(privileges::NeutralPosition);
    case Rule::ManualControl:
        return m_pController->can(privileges::ManualControl);
    case Rule::PreBalancing:
        return m_pController->can(privileges::ManualBalancing);
    // The one rule that asks for an access level instead of a privilege; without a rights manager
    // it is refused.
    case Rule::Operator: {
        const RightsManager* rights = m_pController->rightsManager();
        return rights && rights->accessLevel() >= RightsManager::OPERATOR;
    }
    }
    return false;
}

// Key 7 lies outside the range 0 to 5 that updateMenu() clears, so it is bound anew on each fill.
void BalancingMenuController::bindExitAction(menu::IButtonBar* bar) const
{
    if (QAction* exitAction = GuiController::exitActionFromObject(m_pOwnerView))
        bar->setButtonActionClicked(7, exitAction);
    else
        QUORVEL_WARN(getLogger(), "retrieving application exit action failed!");
}

// The form for signals without arguments, such as the device lock; null selects the stored bar.
void BalancingMenuController::updateMenu()
{
    updateMenu(nullptr);
}

// The order matters: announce the change, clear the keys, bind the exit, then fill. Each call
// reads the state afresh, so it may be repeated at any time.
void BalancingMenuController::updateMenu(menu::IButtonBar* bar)
{
    if (!bar)
        bar = m_pButtonBar;
    if (!bar)
        return;
    if (!m_pBalancing) {
        for (int button = 0; button <= 5; ++button)
            bar->clearButton(button, true);
        bindExitAction(bar);
        return;
    }

    const int state = m_pBalancing->getCachedModuleState().getModuleState();
    // Sent on each fill, even when the state is unchanged. A lock change in idle reports idle as
    // both old and new; the first fill of a new bar reports -1 as old.
    emit changingButtonBarMenu(m_lastModuleState, state, bar);
    m_lastModuleState = state;

    // States differ in their number of keys. Going from idle to automatic balancing, key 3 has no
    // row any more and would otherwise keep "Manual Balancing".
    for (int button = 0; button <= 5; ++button)
        bar->clearButton(button, true);
    bindExitAction(bar);

    if (isManualControlState(state)) {
        m_manualController.updateMenu(bar);
        // Without the right to move the motors the manual controller's "Back" would be a dead key;
        // the operator gets the way out of the application instead.
        if (!m_pController || !m_pController->can(privileges::ManualControl)) {
            // Must follow the manual controller's updateMenu(), because the later binding of key 7
            // is the one meant to stay.
            if (QAction* exitAction = GuiController::exitActionFromObject(m_pOwnerView))
                bar->setButtonActionClicked(7, exitAction);
        }
        return;
    }

    for (const CommandKey& key : commandKeys(state)) {
        const bool allowed = isAllowed(static_cast<int>(key.rule));
        // Hiding depends on the privilege alone, not on the lock. With the privilege and a locked
        // device, "Manual Balancing" is shown greyed; without the privilege it is left out.
        if (key.hiddenWithoutRight && !(m_pController && m_pController->can(privileges::ManualBalancing)))
            continue;
        // The action travels with the connection and is what connectedButtonClicked() uses to find
        // the row again.
        bar->setButtonClickedConnection(key.button, this, key.action,
                                        SLOT(connectedButtonClicked(tovren::Quorvel::menu::CMenuActions::MenuAction)),
                                        tr(key.text), !allowed, QIcon(), QVariant());
    }
}

// Looks the click up under the present state, not the one the bar was drawn for. If "Start
// Balancing" is clicked after automatic balancing has begun, its action has no row there and
// nothing happens.
void BalancingMenuController::connectedButtonClicked(menu::CMenuActions::MenuAction action)
{
    if (!m_pBalancing)
        return;
    const int state = m_pBalancing->getCachedModuleState().getModuleState();
    for (const CommandKey& key : commandKeys(state)) {
        if (key.action != action || key.target == NoTarget)
            continue;
        // The bar may be older than the lock, the level or the state: ask again before acting.
        if (!isAllowed(static_cast<int>(key.rule))) {
            QUORVEL_WARN(getLogger(), "refused soft key %d in module state %d", int(action), state);
            return;
        }
        if (key.target == OpensPreBalancing)
            openPreBalancing();
        else
            m_pBalancing->switchModuleState(CModuleState(key.target));
        return;
    }
}

void BalancingMenuController::leavePreBalancing(QObject*)
{
}

// Opens pre-balancing as a temporary page and gives it the device of the page widget selected at
// the time of the click. Each step that yields nothing ends the method.
void BalancingMenuController::openPreBalancing()
{
    if (!m_pController || !m_pController->can(privileges::ManualBalancing))
        return;
    OXMAWidget* page = GuiController::oxmaWidgetFromObject(this);
    if (!page) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    // Taken before the temporary page is added, so that a change of selection by the new page
    // cannot alter which device is used.
    BaseWidget* selected = page->getSelectedPageWidget();
    auto* owner = qobject_cast<BaseWidget*>(m_pOwnerView);
    auto* container = qobject_cast<prebalancing::PreBalancingContainer*>(
        page->addTemporaryPageWidget(ViewHelpers::VIEW_PRE_BALANCING_CONTAINER, owner));
    if (!container) {
        QUORVEL_WARN(getLogger(), "failed to create PreBalancingContainer widget");
        return;
    }
    const tovren::Application::DevicePtr device
        = selected && selected->connectionManager() ? selected->connectionManager()->device()
                                                    : tovren::Application::DevicePtr();
    if (!device || !container->connectionManager())
        return;
    container->connectionManager()->assignDevice(device);
    // A mismatch is logged and no more; the signals below are connected all the same.
    if (container->getTovrenCommunication() != device->deviceId())
        QUORVEL_WARN(getLogger(), "failed to connect devive to PreBalancingContainer");
    // Connections by SIGNAL and SLOT strings are matched at run time, so a misspelt signature
    // shows up here as a false result and not when compiling.
    if (!connect(container, SIGNAL(preBalancingLeft(QObject*)), this, SLOT(leavePreBalancing(QObject*))))
        QUORVEL_WARN(getLogger(), "connect failed!");
    // Once the temporary page is gone, the bar is filled again from the state cached by then.
    if (!connect(container, SIGNAL(temporaryPageWidgetReleased()), this, SLOT(updateMenu())))
        QUORVEL_WARN(getLogger(), "connect failed!");
}

} // namespace tovren::Quorvel::balancing
