/*
 * Runs the key menu that moves the balancing motors by hand. A pressed movement key triggers its
 * QAction, the signal mapper passes the action to moveMotors(), and m_retriggerTimer triggers it
 * again while the key is held; a release leads to stopMotors() or resetMovement().
 * m_pCurrentMovementAction and m_retriggerCount carry the state between these calls, and the count
 * decides between timed and permanent commands. setBalancing() has to supply the application
 * before a command can go out, and updateMenu() binds the keys to the button bar.
 */
#include "gui/ui/src/Quorvel/balancing/ManualBalancingMenuController.h"

#include "core/GuiController.h"
#include "core/Privileges.h"
#include "gui/ui/src/Middleware/utils/ImageHelpers.h"
#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "platform/application/ApplicationInterface.h"
#include "platform/application/BalancingApplication.h"
#include "platform/application/Device.h"
#include "platform/application/Enums.h"
#include "platform/application/RightsManager.h"
#include "platform/application/settings/TovrenSettings.h"
#include "platform/common_messages/balancing/CModuleState.h"
#include "platform/common_messages/balancing/SenderParameters.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QAction>
#include <QIcon>
#include <QStringList>

namespace tovren::Quorvel::balancing {

using common_messages::balancing::CModuleState;
using common_messages::WORD;
using common_messages::balancing::SenderParameters;
using tovren::Application::Enums;
using tovren::Application::Plane;

// One row per Setting: the key in the settings store, the value used when no number can be read,
// and the inclusive range to which stored numbers are clamped.
struct ManualBalancingMenuController::SettingRule
{
    const char* key;
    unsigned defaultValue;
    unsigned minimum;
    unsigned maximum;
};

namespace {

// The movement keys take positions 0 to 3, so this count is also the first position after them,
// where the mode key sits.
constexpr int kMovementButtons = 4;
constexpr int kModeButton = 4;
constexpr int kPlaneButton = 5;
constexpr int kBackButton = 7;

// Motor commands are built only in these two states, since they need the sender parameters of a
// CModuleState.
bool isManualState(int state)
{
    return state == CModuleState::STATE_MANUAL_CONTROL || state == CModuleState::STATE_SENDER_DIAGNOSIS;
}

// The picture of a movement key, read once for the program: every bar view's menu holds the same
// eight, and reading their files took most of the time a page of bar views needed to load.
QIcon movementIcon(const QString& movementId)
{
    return sharedIcon(QStringLiteral(":/MenuBar/qwl-v3/%1.png").arg(movementId));
}

} // namespace

// The Setting value is the row index, so the rows must stay in the order of the enumeration.
const ManualBalancingMenuController::SettingRule& ManualBalancingMenuController::rule(Setting setting)
{
    // The movement times travel as 16-bit values and must not be 0, which the device reads as "no
    // time"; an interval below 50 ms would flood the device with commands.
    static const SettingRule rules[] = {
        {"manualBalancingInitialMovementTime", 30, 1, 65535},
        {"manualBalancingRetriggerMovementTime", 1000, 1, 65535},
        {"manualBalancingRetriggerInterval", 500, 50, 5000},
        {"manualBalancingTriggerCountForShortTimeMovements", 1, 0, 100},
    };
    return rules[setting];
}

QString ManualBalancingMenuController::settingKey(Setting setting)
{
    return QString::fromLatin1(rule(setting).key);
}

ManualBalancingMenuController::ManualBalancingMenuController(GuiController* controller, QObject* parent)
    : QObject(parent)
    , m_actionMapper(this)
    , m_shortMovementBlockTimer(this)
    , m_retriggerTimer(this)
    , m_pController(controller)
{
    // The order of the ids fixes which button each key gets in updateMenu(). An id names the
    // directions of the first and the second motor; x leaves a motor still.
    for (const char* id : {"bw-fw", "fw-bw", "fw-fw", "bw-bw"})
        m_twoMotorActions.append(createMovementAction(QString::fromLatin1(id)));
    for (const char* id : {"fw-x", "bw-x", "x-fw", "x-bw"})
        m_oneMotorActions.append(createMovementAction(QString::fromLatin1(id)));
    connect(&m_actionMapper, &QSignalMapper::mappedObject, this,
            qOverload<QObject*>(&ManualBalancingMenuController::moveMotors));

    m_pPlaneAction = new QAction(this);
    connect(m_pPlaneAction, &QAction::triggered, this, &ManualBalancingMenuController::switchPlane);
    m_pMotorMovementModeAction = new QAction(this);
    connect(m_pMotorMovementModeAction, &QAction::triggered, this,
            &ManualBalancingMenuController::switchMotorMovementMode);
    updateActionTexts();

    // moveMotors() reads this setting again whenever it starts the retrigger timer, while the
    // block timer keeps the interval set here.
    const int interval = int(setting(SETTING_RETRIGGER_INTERVAL));
    m_shortMovementBlockTimer.setInterval(interval);
    m_shortMovementBlockTimer.setSingleShot(true);
    m_retriggerTimer.setInterval(interval);
    connect(&m_retriggerTimer, &QTimer::timeout, this, &ManualBalancingMenuController::retriggerMoveMotors);
    m_retriggerTimer.stop();
}

ManualBalancingMenuController::~ManualBalancingMenuController() = default;

log4cxx::LoggerPtr ManualBalancingMenuController::getLogger()
{
    static const log4cxx::LoggerPtr logger
        = log4cxx::Logger::getLogger("tovren.Quorvel.balancing.ManualBalancingMenuController");
    return logger;
}

QAction* ManualBalancingMenuController::createMovementAction(const QString& movementId)
{
    auto* action = new QAction(movementIcon(movementId), QString(), this);
    action->setProperty("movementId", movementId);
    // Repetition while the key is held comes from m_retriggerTimer; auto-repeat would add triggers
    // that bypass its count.
    action->setAutoRepeat(false);
    connect(action, &QAction::triggered, &m_actionMapper, qOverload<>(&QSignalMapper::map));
    // Mapped to itself, so the mapper hands the triggering action to moveMotors().
    m_actionMapper.setMapping(action, action);
    return action;
}

int ManualBalancingMenuController::directionFromWord(const QString& word)
{
    if (word == QLatin1String("fw"))
        return Enums::Forward;
    if (word == QLatin1String("bw"))
        return Enums::Backward;
    if (word == QLatin1String("x"))
        return Enums::NoMovement;
    return -1;
}

// Reads the store on each call, so a changed value takes effect without a restart. Without a
// controller, application or store the default applies.
unsigned ManualBalancingMenuController::setting(Setting which) const
{
    const SettingRule& r = rule(which);
    const tovren::Application::ApplicationInterface* application
        = m_pController ? m_pController->applicationInterface() : nullptr;
    const tovren::Application::settings::TovrenSettings* store = application ? application->settings() : nullptr;
    if (!store)
        return r.defaultValue;
    const QVariant stored = store->value(QString(), QString::fromLatin1(r.key), r.defaultValue);
    bool ok = false;
    // The signed 64-bit number lets negative and oversized entries be clamped instead of wrapping:
    // a retrigger interval stored as 10 or -5 becomes 50, and text that is no number gives the
    // default 500.
    const qlonglong number = stored.toLongLong(&ok);
    unsigned value = r.defaultValue;
    if (ok)
        value = unsigned(qBound<qlonglong>(r.minimum, number, r.maximum));
    // Remembers the last text warned about, because this function runs again with each movement
    // command. A good value clears it, so the same bad text is reported anew if it returns.
    QString& reported = m_reportedCorrections[which];
    if (!ok || value != number) {
        const QString text = stored.toString();
        if (reported != text) {
            reported = text;
            QUORVEL_WARN(getLogger(), "setting %s: stored value \"%s\" corrected to %u", r.key,
                         text.toLatin1().constData(), value);
        }
    } else {
        reported.clear();
    }
    return value;
}

// The order matters: a held movement is stopped while m_pBalancing still points to the old
// application, and the old device is disconnected before the new one is connected. Passing the
// same application again keeps a held movement and does not double the connection. The keys are
// not refreshed here; that takes a call of updateMenu().
void ManualBalancingMenuController::setBalancing(tovren::Application::BalancingApplication* balancing)
{
    if (balancing != m_pBalancing && m_pCurrentMovementAction) {
        // The old device may still run permanent movements for a key that is no longer anyone's.
        if (m_pBalancing && canControlMenu())
            stopMotors();
        resetMovement();
    }
    if (m_pFollowedDevice)
        disconnect(m_pFollowedDevice.data(), &tovren::Application::Device::lockHMIStateChanged, this,
                   qOverload<>(&ManualBalancingMenuController::updateMenu));
    m_pBalancing = balancing;
    m_pFollowedDevice = balancing ? balancing->device() : nullptr;
    if (m_pFollowedDevice)
        connect(m_pFollowedDevice.data(), &tovren::Application::Device::lockHMIStateChanged, this,
                qOverload<>(&ManualBalancingMenuController::updateMenu));
}

// Looks only at the cached module state; the user's rights and the device's lock are checked by
// keysEnabled().
bool ManualBalancingMenuController::canControlMenu() const
{
    if (!m_pBalancing) {
        QUORVEL_TRACE(getLogger(), "canControlMenu(): m_pBalancing is null (maybe setBalancing() was not called?");
        return false;
    }
    return isManualState(m_pBalancing->getCachedModuleState().getModuleState());
}

bool ManualBalancingMenuController::keysEnabled() const
{
    if (!m_pController || !m_pController->can(privileges::ManualControl))
        return false;
    const tovren::Application::Device* device = m_pBalancing ? m_pBalancing->device() : nullptr;
    return device && !device->isHMILocked();
}

// Asked again when a key acts, because rights, lock or module state may have changed since
// updateMenu() enabled it.
bool ManualBalancingMenuController::mayUseKeys(const char* what) const
{
    if (keysEnabled() && canControlMenu())
        return true;
    QUORVEL_WARN(getLogger(), "%s refused: manual control is not allowed now", what);
    return false;
}

void ManualBalancingMenuController::setButtonBarMenu(menu::IButtonBar* bar)
{
    m_pMenuBar = bar;
    m_pButtonBar = bar;
}

// A press needs nothing here: the QAction bound to the button starts the movement.
void ManualBalancingMenuController::onButtonMenuPressed(int, menu::CMenuActions::MenuAction) {}

void ManualBalancingMenuController::onButtonMenuReleased(int, menu::CMenuActions::MenuAction action)
{
    // A release always ends the held movement: otherwise a key let go while the menu could not be
    // controlled would leave the retrigger running for whatever device comes next.
    if (m_pCurrentMovementAction) {
        // A stop command needs a manual state; without one only the local repetition is ended.
        if (canControlMenu())
            stopMotors();
        else
            resetMovement();
    }
    if (action != eMenuBack && action != eMenuBalancing_SwitchTo_Idle) {
        resetMovement();
        QUORVEL_DEBUG(getLogger(), "action %d not handled", int(action));
    }
}

// Acts when a button is down, a movement is in progress and the module goes from a manual to a
// non-manual state. A change between the two manual states leaves a held movement running.
void ManualBalancingMenuController::beforeButtonBarMenuChanging(int oldModuleStateState, int newModuleStateState,
                                                                menu::IButtonBar* pMenuBar)
{
    if (!m_pBalancing || !pMenuBar || oldModuleStateState < 0)
        return;
    int index = -1;
    if (!pMenuBar->isAnyButtonPressed(&index))
        return;
    if (isManualState(oldModuleStateState) && !isManualState(newModuleStateState) && m_pCurrentMovementAction) {
        resetMovement();
        // Its release must start nothing on the keys that take its place.
        pMenuBar->setButtonDisabled(index, true);
    }
}

void ManualBalancingMenuController::updateMenu()
{
    updateMenu(m_pMenuBar);
}

void ManualBalancingMenuController::updateMenu(menu::IButtonBar* pMenuBar)
{
    menu::IButtonBar* bar = pMenuBar ? pMenuBar : m_pMenuBar;
    if (!bar) {
        QUORVEL_TRACE(getLogger(), "still no menu bar");
        return;
    }
    updateActionTexts();
    if (!canControlMenu()) {
        QUORVEL_TRACE(getLogger(), "can't control menu");
        // Arms the plane choice for the next entry into manual control. The first update there
        // takes plane 2 for mode 1 and plane 1 otherwise; later updates leave the user's choice
        // from switchPlane() alone.
        m_planeNeedsInitialisation = true;
        return;
    }
    if (m_planeNeedsInitialisation) {
        const Plane plane = m_pBalancing->getCachedActiveSet().getIndependentPlanesMode() == 1 ? Plane::Plane2
                                                                                              : Plane::Plane1;
        if (plane != m_plane) {
            m_plane = plane;
            updateActionTexts();
        }
        m_planeNeedsInitialisation = false;
    }
    const bool enabled = keysEnabled();
    const QList<QAction*>& movements = m_motorMovementMode == 2 ? m_twoMotorActions : m_oneMotorActions;
    // Movement actions fire on the press, because the motors run while the key is held; the mode
    // and plane keys act on a click.
    for (int i = 0; i < kMovementButtons && i < movements.size(); ++i) {
        movements[i]->setEnabled(enabled);
        bar->setButtonActionPressed(i, movements[i]);
    }
    m_pMotorMovementModeAction->setEnabled(enabled);
    bar->setButtonActionClicked(kModeButton, m_pMotorMovementModeAction);
    m_pPlaneAction->setEnabled(enabled);
    bar->setButtonActionClicked(kPlaneButton, m_pPlaneAction);
    // SLOT() is matched as text at run time, so a change to the slot's signature must be repeated
    // in this string.
    bar->setButtonClickedConnection(kBackButton, this, eMenuBalancing_SwitchTo_Idle,
                                    SLOT(connectedButtonClicked(tovren::Quorvel::menu::CMenuActions::MenuAction)),
                                    tr("Back"), !enabled, QIcon(), QVariant());
}

// The texts name what the key leads to, not the current setting: on plane 1 it offers II, and in
// mode 2 the single-motor mode.
void ManualBalancingMenuController::updateActionTexts()
{
    m_pPlaneAction->setText(tr("Swtich to Plane %1").arg(m_plane == Plane::Plane1 ? QStringLiteral("II")
                                                                                   : QStringLiteral("I")));
    m_pMotorMovementModeAction->setText(m_motorMovementMode == 2 ? tr("Single Motor Mode")
                                                                 : tr("Dual Motor Control"));
}

void ManualBalancingMenuController::switchPlane()
{
    if (!mayUseKeys("switching the plane"))
        return;
    m_plane = m_plane.toggled();
    // Done here as well because updateMenu() returns before touching the texts when there is no
    // bar.
    updateActionTexts();
    updateMenu();
}

void ManualBalancingMenuController::switchMotorMovementMode()
{
    if (!mayUseKeys("switching the motor mode"))
        return;
    // The mode is the number of motors a key moves; updateMenu() then puts the other four actions
    // on the same buttons.
    m_motorMovementMode = m_motorMovementMode == 1 ? 2 : 1;
    updateActionTexts();
    updateMenu();
}

void ManualBalancingMenuController::connectedButtonClicked(menu::CMenuActions::MenuAction action)
{
    if (action != eMenuBack && action != eMenuBalancing_SwitchTo_Idle)
        return;
    if (!m_pBalancing || !mayUseKeys("returning to idle"))
        return;
    m_pBalancing->switchModuleState(CModuleState(CModuleState::STATE_IDLE, nullptr));
}

// Runs for the first press and for each repetition, as retriggerMoveMotors() triggers the same
// action.
void ManualBalancingMenuController::moveMotors(QObject* object)
{
    if (!m_pBalancing) {
        QUORVEL_WARN(getLogger(), "trying to move motors without a balancing application beeing present");
        return;
    }
    auto* action = qobject_cast<QAction*>(object);
    if (!action)
        return;
    if (!mayUseKeys("moving the motors")) {
        resetMovement();
        return;
    }
    const QString movementId = action->property("movementId").toString();
    QUORVEL_TRACE(getLogger(), "move motors (%s) started", movementId.toLatin1().constData());
    // Set before the command is built, so that a failure in the call below can clear action and
    // timer through resetMovement(). Restarting the timer measures the interval from this command.
    m_pCurrentMovementAction = action;
    m_retriggerTimer.start(int(setting(SETTING_RETRIGGER_INTERVAL)));
    moveMotors(movementId);
}

void ManualBalancingMenuController::moveMotors(const QString& directions)
{
    if (!m_pBalancing) {
        QUORVEL_WARN(getLogger(), "trying to move motors without a balancing application beeing present");
        return;
    }
    const QByteArray text = directions.toLatin1();
    const int state = m_pBalancing->getCachedModuleState().getModuleState();
    // Built from the current state, so the switch at the end carries new sender parameters without
    // asking for another state.
    CModuleState command(state, nullptr);
    if (!isManualState(state)) {
        QUORVEL_TRACE(getLogger(), "moveMotors(%s): acting in a non-supported state (%d)", text.constData(), state);
        resetMovement();
        return;
    }
    SenderParameters* sender = command.senderParameters();
    if (!sender) {
        QUORVEL_ERROR(getLogger(),
                      "moveMotors(%s): no sender parameters although state (%d) should have sender parameters",
                      text.constData(), state);
        resetMovement();
        return;
    }
    const QStringList parts = directions.split(QLatin1Char('-'));
    const int first = directionFromWord(parts.value(0));
    const int second = directionFromWord(parts.value(1));
    // With the defaults a press has count 0, 0 + 1 <= 1 holds, and a 30 ms movement is sent. After
    // 500 ms the first repetition has count 1, 2 <= 1 fails, and a permanent movement with a 1000
    // ms timeout follows, sent again every 500 ms and so before that timeout ends. A stored count
    // of 0 makes even the first command permanent.
    if (unsigned(m_retriggerCount) + 1 <= setting(SETTING_TRIGGER_COUNT_FOR_SHORT_MOVEMENTS)) {
        // A quick second tap sends nothing, but the action and the retrigger timer stay set, so
        // holding the key still leads to a repetition.
        if (m_shortMovementBlockTimer.isActive()) {
            QUORVEL_TRACE(getLogger(), "moving motors by time is blocked because the last movement command has not finished yet");
            return;
        }
        const unsigned time = setting(SETTING_INITIAL_MOVEMENT_TIME);
        QUORVEL_TRACE(getLogger(), "moving motors by time for %u ms without stop (retrigger count: %d)", time,
                      m_retriggerCount);
        // The cast loses nothing, because setting() caps the time at 65535.
        sender->setMotorsTimeMovementCommand(m_plane, WORD(time), first, second);
        m_shortMovementBlockTimer.start();
    } else {
        const unsigned timeout = setting(SETTING_RETRIGGER_MOVEMENT_TIME);
        QUORVEL_TRACE(getLogger(),
                      "moving motors permanently with stop, retriggering or and timeout of %u ms (retrigger count: %d)",
                      timeout, m_retriggerCount);
        sender->setMotorsPermanentMovementCommand(m_plane, first, second, WORD(timeout));
    }
    QUORVEL_DEBUG(getLogger(), "moving motors %s", text.constData());
    m_pBalancing->switchModuleState(command);
}

void ManualBalancingMenuController::retriggerMoveMotors()
{
    if (!m_pCurrentMovementAction)
        return;
    // A disabled key would not trigger: the lock or the level changed while the key was held.
    if (!mayUseKeys("repeating the movement")) {
        resetMovement();
        return;
    }
    // Counted before the trigger, because moveMotors() reads the count to choose the kind of
    // command.
    ++m_retriggerCount;
    QUORVEL_TRACE(getLogger(), "retrigger move motors (%s) -> (retrigger count: %d)",
                  m_pCurrentMovementAction->property("movementId").toString().toLatin1().constData(),
                  m_retriggerCount);
    // Leads through the signal mapper back to moveMotors(QObject*), which also restarts the timer.
    m_pCurrentMovementAction->activate(QAction::Trigger);
}

void ManualBalancingMenuController::stopMotors()
{
    if (!m_pBalancing) {
        QUORVEL_WARN(getLogger(), "trying to stop motors without a balancing application beeing present");
        resetMovement();
        return;
    }
    QUORVEL_TRACE(getLogger(), "stop motors");
    // The same test as in moveMotors(): while it holds, the key has reached only timed movements,
    // which end by themselves. With the defaults a release after 200 ms sends nothing; one after
    // 700 ms finds count 1 and sends a stop.
    if (unsigned(m_retriggerCount) + 1 <= setting(SETTING_TRIGGER_COUNT_FOR_SHORT_MOVEMENTS)) {
        QUORVEL_TRACE(getLogger(), "ignoring stop because short time movement is active");
        resetMovement();
        return;
    }
    const int state = m_pBalancing->getCachedModuleState().getModuleState();
    CModuleState command(state, nullptr);
    SenderParameters* sender = isManualState(state) ? command.senderParameters() : nullptr;
    if (sender) {
        // A stop is a permanent movement with no direction for either motor and a timeout of 0.
        sender->setMotorsPermanentMovementCommand(m_plane, Enums::NoMovement, Enums::NoMovement, 0);
        QUORVEL_DEBUG(getLogger(), "stopping motors");
        m_pBalancing->switchModuleState(command);
    } else {
        QUORVEL_WARN(getLogger(), "trying to stop motors with invalis module state");
    }
    // Comes last, because the test above still needs the retrigger count.
    resetMovement();
}

// Clears the local state and sends nothing to the device. m_shortMovementBlockTimer is left
// running, so a new tap still has to wait for it.
void ManualBalancingMenuController::resetMovement()
{
    m_retriggerTimer.stop();
    m_retriggerCount = 0;
    m_pCurrentMovementAction = nullptr;
}

} // namespace tovren::Quorvel::balancing
