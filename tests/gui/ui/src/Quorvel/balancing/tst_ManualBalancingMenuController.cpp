/*
 * Plays key presses, timer expiries and device changes against a ManualBalancingMenuController and
 * compares the motor commands that reach simulated devices. Every test makes its own Rig: a fake
 * application, two connected simulated devices, a GuiController and a real menu bar. Some tests
 * let Rig::build() create the controller and drive it with Rig::run(); others create their own
 * controllers over the rig's GuiController. Settings, sets and module states have to be in place
 * before the controller is created or its menu is filled, because it reads them there. Timers are
 * fired through TimerProbe, so a timeline does not depend on real time.
 */
#include "core/GuiController.h"
#include "gui/ui/src/Quorvel/balancing/ManualBalancingMenuController.h"
#include "gui/ui/src/Quorvel/menu/MenuBar.h"
#include "platform/application/BalancingApplication.h"
#include "platform/common_messages/balancing/CModuleState.h"
#include "platform/common_messages/balancing/SenderParameters.h"
#include "platform/sim/SimBalancingApplication.h"
#include "platform/sim/SimDevice.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingButtonBar.h"
#include "tests/support/TimerProbe.h"

#include <QAction>
#include <QtTest>

#include <memory>

using namespace tovren::test;
using tovren::Application::RightsManager;
using tovren::Application::sim::SimDevicePtr;
using tovren::Quorvel::GuiController;
using tovren::Quorvel::balancing::ManualBalancingMenuController;
using tovren::Quorvel::menu::CMenuActions;
using common_messages::balancing::CModuleState;
using common_messages::balancing::SenderParameters;

namespace {

// Name of the logger whose warnings the tests count. It has to match the name the controller logs
// under, otherwise LogCapture would see nothing and the rows that expect one warning would fail.
const char* const kLogger = "tovren.Quorvel.balancing.ManualBalancingMenuController";

// What the operator and the clock do, one step of a timeline.
enum class Step {
    Press,          // the key of the argument goes down on the real bar
    Release,        // and up again
    Click,          // down and up: a clicked key
    FireRetrigger,  // the retrigger interval runs out
    FireBlock,      // the short movement's block runs out
    EnterState,     // the device reports the module state of the argument
    Lock,           // the device locks its HMI
    LowerLevel,     // the operator drops to the observer level, without a rebuild of the bar
    OtherDevice,    // the controller is handed another device's balancing block
};
using Timeline = QList<QPair<Step, int>>;
} // namespace
// Lets a Timeline travel through QVariant, which QTest::addColumn and QFETCH need. The macro has
// to stand at global scope, so the unnamed namespace is closed before it and opened again after
// it.
Q_DECLARE_METATYPE(Timeline)
namespace {

// A sent motor command as one text: "state <module state>: <timed|permanent|none> P<plane> <first>/<second> <ms>",
// or "state <n>" for a plain state switch.
QString describe(const CModuleState& state)
{
    // Null for a state that carries no sender parameters, so it is tested before use. Such a state
    // and one with MOVEMENT_NONE both end as the short text, for example "state 0" for the Back
    // key.
    const SenderParameters* sender = state.senderParameters();
    QString text = QStringLiteral("state %1").arg(int(state.getModuleState()));
    if (!sender || sender->movementCommand() == SenderParameters::MOVEMENT_NONE)
        return text;
    // Anything that is neither none nor timed reads as permanent, so a new kind of movement
    // command would need its own word here.
    const char* kind = sender->movementCommand() == SenderParameters::MOVEMENT_TIMED ? "timed" : "permanent";
    // The plane is counted from 0 in the parameters and from 1 in the text. Plane 0, directions 2
    // and 1 and 40 ms in state 2 give "state 2: timed P1 2/1 40". A stop is a permanent movement
    // with both directions and the time at 0: "state 2: permanent P1 0/0 0".
    return text + QStringLiteral(": %1 P%2 %3/%4 %5")
                      .arg(QLatin1String(kind))
                      .arg(sender->plane() + 1)
                      .arg(sender->firstDirection())
                      .arg(sender->secondDirection())
                      .arg(sender->movementTime());
}

// Keeps the order of sending, so one comparison with an expected list checks the number, the order
// and the content of the commands.
QStringList describeAll(const QList<CModuleState>& states)
{
    QStringList texts;
    for (const CModuleState& state : states)
        texts << describe(state);
    return texts;
}

// A connected simulated KTR410 in manual control, a controller over it and the real bar.
struct Rig
{
    // Leaves both devices connected and the operator logged in, but creates no controller yet:
    // manual stays null until build(), so that a test can still change settings or the active set.
    Rig()
        : controller(fake.application())
    {
        controller.init(false);
        fake.setAccessLevel(RightsManager::OPERATOR);
        device = fake.addDevice(1);
        device->moveToConnectState(tovren::Application::Device::CONNECT_STATE_CONNECTED);
        other = fake.addDevice(2);
        other->moveToConnectState(tovren::Application::Device::CONNECT_STATE_CONNECTED);
        bar.initFunctionKeyRepresentation();
        bar.show();
    }

    // Built once the settings are stored: the block timer takes its interval at construction.
    void build(int state)
    {
        sim()->holdModuleState(CModuleState(state));
        // The second device holds the same state as the first. It could therefore take motor
        // commands too, and an empty list of its sent states shows that the controller kept them
        // back.
        other->simBalancing()->holdModuleState(CModuleState(state));
        manual = std::make_unique<ManualBalancingMenuController>(&controller);
        manual->setBalancing(device->balancing());
        // The bar and the controller have to know each other: the bar passes its keys to the
        // controller, and the controller fills the bar. updateMenu() then puts the keys for the
        // held state on it.
        bar.setInterface(manual.get());
        manual->setButtonBarMenu(&bar);
        manual->updateMenu(&bar);
    }

    tovren::Application::sim::SimBalancingApplication* sim() const { return device->simBalancing(); }

    // The argument is a key index for Press, Release and Click and a module state for EnterState.
    // The other steps ignore it, and the timelines pass 0 there. The timer steps and OtherDevice
    // use manual, so build() must have run.
    void run(Step step, int argument)
    {
        switch (step) {
        case Step::Press:
            // The key index counts from 0: 0 is F1 and 7 is F8, the Back key.
            bar.pressFunctionKey(Qt::Key_F1 + argument, false);
            break;
        case Step::Release:
            bar.releaseFunctionKey(Qt::Key_F1 + argument, false);
            break;
        case Step::Click:
            bar.pressFunctionKey(Qt::Key_F1 + argument, false);
            bar.releaseFunctionKey(Qt::Key_F1 + argument, false);
            break;
        case Step::FireRetrigger:
            // A failing QVERIFY leaves only run(), not the test that called it. The failure is
            // still recorded, but the remaining steps of the timeline are played.
            QVERIFY(TimerProbe::fire(manual->retriggerTimer()));
            break;
        case Step::FireBlock:
            QVERIFY(TimerProbe::fire(manual->shortMovementBlockTimer()));
            break;
        case Step::EnterState:
            // Changes the state on the simulated device only. A test that needs the menu refilled
            // calls updateMenu() itself afterwards.
            sim()->holdModuleState(CModuleState(argument));
            break;
        case Step::Lock:
            device->lockHMI(true);
            break;
        case Step::LowerLevel:
            fake.setAccessLevel(RightsManager::OBSERVER);
            break;
        case Step::OtherDevice:
            manual->setBalancing(other->balancing());
            break;
        }
    }

    // The order of these members matters. The GuiController is constructed from the fake
    // application, so fake comes first; destruction runs backwards, so manual goes before the bar,
    // the devices and the GuiController it was given.
    FakeApplication fake;
    GuiController controller;
    SimDevicePtr device;
    SimDevicePtr other;
    tovren::Quorvel::menu::MenuBar bar{nullptr, true};
    std::unique_ptr<ManualBalancingMenuController> manual;
};

} // namespace

// Each test that has a _data partner runs once per row and builds a new Rig, so rows do not
// inherit held keys, settings or sent commands from one another.
class TestManualBalancingMenuController : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every row. Objects that the previous row handed to deleteLater() are destroyed
    // here, before the next Rig is made.
    void init() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    void timeline_data();
    void timeline();
    void settingsAreBounded_data();
    void settingsAreBounded();
    void keysPerStateAndRights_data();
    void keysPerStateAndRights();
    void startPlaneFollowsTheActiveSet_data();
    void startPlaneFollowsTheActiveSet();
    void heldKeyEndsWhenTheBarLeavesManualControl_data();
    void heldKeyEndsWhenTheBarLeavesManualControl();
    void movementPicturesAreReadOnce();
};

// A row gives the module state both devices hold, the stored trigger count, the steps, the command
// texts expected at the first and at the second device, the retrigger timer's schedule at the end
// and the number of warnings.
void TestManualBalancingMenuController::timeline_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("triggerCount");
    QTest::addColumn<Timeline>("steps");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("sentToOther");
    QTest::addColumn<QString>("retriggerAfter");
    QTest::addColumn<int>("warnings");

    using S = Step;
    // Stored intervals are shortened (retrigger 120 ms, initial 40 ms, timeout 700 ms) so that the
    // schedule proves they are read from the settings.
    QTest::newRow("short movement, release before the retrigger sends no stop")
        << 2 << 1 << Timeline{{S::Press, 0}, {S::Release, 0}}
        << QStringList{"state 2: timed P1 2/1 40"} << QStringList() << "stopped" << 0;
    // Three presses give two commands: the second comes before FireBlock and is dropped, the third
    // comes after it and is sent.
    QTest::newRow("a second press while the short movement runs is blocked")
        << 2 << 1 << Timeline{{S::Press, 1}, {S::Release, 1}, {S::Press, 1}, {S::Release, 1}, {S::FireBlock, 0},
                              {S::Press, 1}, {S::Release, 1}}
        << QStringList{"state 2: timed P1 1/2 40", "state 2: timed P1 1/2 40"} << QStringList() << "stopped" << 0;
    // Counted through: the press sends the timed 40 ms movement, each of the two retriggers a
    // permanent one with the 700 ms timeout, and the release one stop, four commands in all. The
    // stop is due only because a permanent movement was running.
    QTest::newRow("held: one timed, permanent movements per retrigger, one stop")
        << 2 << 1 << Timeline{{S::Press, 2}, {S::FireRetrigger, 0}, {S::FireRetrigger, 0}, {S::Release, 2}}
        << QStringList{"state 2: timed P1 1/1 40", "state 2: permanent P1 1/1 700", "state 2: permanent P1 1/1 700",
                       "state 2: permanent P1 0/0 0"}
        << QStringList() << "stopped" << 0;
    // Without short movements no block applies either: the second press follows the first release
    // directly, with no FireBlock between them, and is still sent.
    QTest::newRow("trigger count 0: permanent at once, stop at every release")
        << 2 << 0 << Timeline{{S::Press, 3}, {S::Release, 3}, {S::Press, 3}, {S::Release, 3}}
        << QStringList{"state 2: permanent P1 2/2 700", "state 2: permanent P1 0/0 0",
                       "state 2: permanent P1 2/2 700", "state 2: permanent P1 0/0 0"}
        << QStringList() << "stopped" << 0;
    // Key 4 sends nothing itself but changes what the movement keys mean: key 0 now sends 1/0 and
    // key 3 sends 0/2, so one motor rests. FireBlock has to come between the two presses, or the
    // second would be blocked.
    QTest::newRow("one-motor keys after the mode key")
        << 2 << 1 << Timeline{{S::Click, 4}, {S::Press, 0}, {S::Release, 0}, {S::FireBlock, 0}, {S::Press, 3},
                              {S::Release, 3}}
        << QStringList{"state 2: timed P1 1/0 40", "state 2: timed P1 0/2 40"} << QStringList() << "stopped" << 0;
    QTest::newRow("the plane key moves the other plane's motors")
        << 2 << 1 << Timeline{{S::Click, 5}, {S::Press, 0}, {S::Release, 0}}
        << QStringList{"state 2: timed P2 2/1 40"} << QStringList() << "stopped" << 0;
    // The commands carry state 6, not 2: a movement is sent in the state the device is already in.
    QTest::newRow("head diagnosis moves through its own parameters")
        << 6 << 0 << Timeline{{S::Press, 0}, {S::Release, 0}}
        << QStringList{"state 6: permanent P1 2/1 700", "state 6: permanent P1 0/0 0"} << QStringList() << "stopped"
        << 0;
    QTest::newRow("back returns to idle")
        << 2 << 1 << Timeline{{S::Click, 7}} << QStringList{"state 0"} << QStringList() << "stopped" << 0;
    // The release comes when the device is idle, so the stop that would normally end the permanent
    // movement is left out. The retrigger timer must end all the same.
    QTest::newRow("leaving manual control while held: no stop, and the release ends the retrigger")
        << 2 << 1 << Timeline{{S::Press, 0}, {S::FireRetrigger, 0}, {S::EnterState, 0}, {S::Release, 0}}
        << QStringList{"state 2: timed P1 2/1 40", "state 2: permanent P1 2/1 700"} << QStringList() << "stopped"
        << 0;
    // The stop goes out at the change of device, while the controller can still reach the old one.
    // The later release adds nothing for either device.
    QTest::newRow("another device while held: the old one stops, the new one gets nothing")
        << 2 << 1 << Timeline{{S::Press, 0}, {S::FireRetrigger, 0}, {S::OtherDevice, 0}, {S::Release, 0}}
        << QStringList{"state 2: timed P1 2/1 40", "state 2: permanent P1 2/1 700", "state 2: permanent P1 0/0 0"}
        << QStringList() << "stopped" << 0;
    QTest::newRow("back refused after the level dropped")
        << 2 << 1 << Timeline{{S::LowerLevel, 0}, {S::Click, 7}} << QStringList() << QStringList() << "stopped" << 1;
    // The timed movement was the only one sent and ends by itself, so no stop follows. Compare the
    // next row, where the change is noticed later.
    QTest::newRow("a lock while held ends the movement at once")
        << 2 << 1 << Timeline{{S::Press, 0}, {S::Lock, 0}, {S::Release, 0}}
        << QStringList{"state 2: timed P1 2/1 40"} << QStringList() << "stopped" << 0;
    // A dropped level is not noticed when it happens. The retrigger is the next attempt to send;
    // it is refused with one warning, sends nothing and ends the repetition.
    QTest::newRow("a level dropped while held ends the movement at the next retrigger")
        << 2 << 1 << Timeline{{S::Press, 0}, {S::LowerLevel, 0}, {S::FireRetrigger, 0}, {S::Release, 0}}
        << QStringList{"state 2: timed P1 2/1 40"} << QStringList() << "stopped" << 1;
}

void TestManualBalancingMenuController::timeline()
{
    QFETCH(int, state);
    QFETCH(int, triggerCount);
    QFETCH(Timeline, steps);
    QFETCH(QStringList, sent);
    QFETCH(QStringList, sentToOther);
    QFETCH(QString, retriggerAfter);
    QFETCH(int, warnings);

    Rig rig;
    using M = ManualBalancingMenuController;
    rig.fake.settings()->setValue(QString(), M::settingKey(M::SETTING_RETRIGGER_INTERVAL), 120);
    rig.fake.settings()->setValue(QString(), M::settingKey(M::SETTING_INITIAL_MOVEMENT_TIME), 40);
    rig.fake.settings()->setValue(QString(), M::settingKey(M::SETTING_RETRIGGER_MOVEMENT_TIME), 700);
    rig.fake.settings()->setValue(QString(), M::settingKey(M::SETTING_TRIGGER_COUNT_FOR_SHORT_MOVEMENTS),
                                  triggerCount);
    rig.build(state);
    // Building the controller and filling the bar must not start the repetition; only a press may.
    QCOMPARE(TimerProbe::schedule(rig.manual->retriggerTimer()), QStringLiteral("stopped"));

    // Listens from here on, so that only warnings caused by the steps are counted and not those
    // from building the rig.
    LogCapture log(QString::fromLatin1(kLogger), log4cxx::Level::getWarn());
    for (const auto& step : steps) {
        rig.run(step.first, step.second);
        // A key that goes down starts the retrigger at the stored interval.
        if (step.first == Step::Press && rig.manual->currentMovementAction())
            QCOMPARE(TimerProbe::schedule(rig.manual->retriggerTimer()), QStringLiteral("repeating 120 ms"));
    }
    // States set with holdModuleState() are not among the sent ones: the row with the dropped
    // level expects an empty list although build() put the device into state 2.
    QCOMPARE(describeAll(rig.sim()->sentModuleStates()), sent);
    QCOMPARE(describeAll(rig.other->simBalancing()->sentModuleStates()), sentToOther);
    QCOMPARE(TimerProbe::schedule(rig.manual->retriggerTimer()), retriggerAfter);
    // Every timeline ends with a key going up, so no movement may be left as the current one.
    QVERIFY(!rig.manual->currentMovementAction());
    QCOMPARE(log.messages().size(), warnings);
}

// The rows show two different repairs. A number outside the range goes to the nearer bound, such
// as 9000 to 5000 or -5 to 1, while text that is no number gives the same 500 as an absent
// interval. Both are reported; values on a bound, such as 50 or 65535, are not.
void TestManualBalancingMenuController::settingsAreBounded_data()
{
    using M = ManualBalancingMenuController;
    QTest::addColumn<int>("setting");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<uint>("expected");
    QTest::addColumn<bool>("warned");

    // An invalid QVariant means that nothing is stored, so the default applies and there is
    // nothing to warn about.
    QTest::newRow("interval absent") << int(M::SETTING_RETRIGGER_INTERVAL) << QVariant() << 500u << false;
    QTest::newRow("interval 0") << int(M::SETTING_RETRIGGER_INTERVAL) << QVariant(0) << 50u << true;
    QTest::newRow("interval text") << int(M::SETTING_RETRIGGER_INTERVAL) << QVariant("fast") << 500u << true;
    QTest::newRow("interval 50") << int(M::SETTING_RETRIGGER_INTERVAL) << QVariant(50) << 50u << false;
    QTest::newRow("interval 9000") << int(M::SETTING_RETRIGGER_INTERVAL) << QVariant(9000) << 5000u << true;
    QTest::newRow("initial time 0") << int(M::SETTING_INITIAL_MOVEMENT_TIME) << QVariant(0) << 1u << true;
    QTest::newRow("initial time 65535") << int(M::SETTING_INITIAL_MOVEMENT_TIME) << QVariant(65535) << 65535u << false;
    QTest::newRow("timeout 70000") << int(M::SETTING_RETRIGGER_MOVEMENT_TIME) << QVariant(70000) << 65535u << true;
    QTest::newRow("timeout negative") << int(M::SETTING_RETRIGGER_MOVEMENT_TIME) << QVariant(-5) << 1u << true;
    QTest::newRow("trigger count 0") << int(M::SETTING_TRIGGER_COUNT_FOR_SHORT_MOVEMENTS) << QVariant(0) << 0u << false;
    QTest::newRow("trigger count 101") << int(M::SETTING_TRIGGER_COUNT_FOR_SHORT_MOVEMENTS) << QVariant(101) << 100u
                                       << true;
    // A fraction is not cut to 2: it counts as unreadable and gives 1.
    QTest::newRow("trigger count 2.5") << int(M::SETTING_TRIGGER_COUNT_FOR_SHORT_MOVEMENTS) << QVariant("2.5") << 1u
                                       << true;
}

void TestManualBalancingMenuController::settingsAreBounded()
{
    using M = ManualBalancingMenuController;
    QFETCH(int, setting);
    QFETCH(QVariant, stored);
    QFETCH(uint, expected);
    QFETCH(bool, warned);

    Rig rig;
    if (stored.isValid())
        rig.fake.settings()->setValue(QString(), M::settingKey(M::Setting(setting)), stored);
    // Has to start before the controller is made, because the constructor already reads a setting
    // for the block timer. The expected count of one thus covers construction and both reads
    // below.
    LogCapture log(QString::fromLatin1(kLogger), log4cxx::Level::getWarn());
    M manual(&rig.controller);
    // Read at every use, reported once.
    QCOMPARE(manual.setting(M::Setting(setting)), expected);
    QCOMPARE(manual.setting(M::Setting(setting)), expected);
    QCOMPARE(log.messages().size(), warned ? 1 : 0);
}

// The column "filled" tells whether the controller touches the bar at all. Where it is false the
// test stops early and "enabled" is not looked at.
void TestManualBalancingMenuController::keysPerStateAndRights_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("manual control, operator") << 2 << int(RightsManager::OPERATOR) << false << true << true;
    QTest::newRow("diagnosis, operator") << 6 << int(RightsManager::OPERATOR) << false << true << true;
    QTest::newRow("manual control, observer") << 2 << int(RightsManager::OBSERVER) << false << true << false;
    QTest::newRow("manual control, locked") << 2 << int(RightsManager::OPERATOR) << true << true << false;
    QTest::newRow("idle: the bar is left alone") << 0 << int(RightsManager::OPERATOR) << false << false << false;
    QTest::newRow("automatic balancing: left alone") << 1 << int(RightsManager::OPERATOR) << false << false << false;
}

void TestManualBalancingMenuController::keysPerStateAndRights()
{
    QFETCH(int, state);
    QFETCH(int, level);
    QFETCH(bool, locked);
    QFETCH(bool, filled);
    QFETCH(bool, enabled);

    Rig rig;
    rig.fake.setAccessLevel(RightsManager::AccessLevel(level));
    rig.device->lockHMI(locked);
    rig.sim()->holdModuleState(CModuleState(state));
    // A controller of its own instead of Rig::build(), so that a recording bar can take the place
    // of the real one. State, level and lock are set before it, so the first filling already has
    // to respect them.
    ManualBalancingMenuController manual(&rig.controller);
    manual.setBalancing(rig.device->balancing());
    RecordingButtonBar bar;
    manual.setButtonBarMenu(&bar);
    manual.updateMenu(&bar);

    if (!filled) {
        // No call at all may have been made: the bar belongs to someone else in these states, and
        // even clearing it would be wrong.
        QVERIFY(bar.calls().isEmpty());
        return;
    }
    // The ids in key order match the directions in the timelines, where 1 is forward and 2
    // backward: key 0 "bw-fw" sends 2/1, key 1 "fw-bw" sends 1/2.
    const QStringList movementIds{"bw-fw", "fw-bw", "fw-fw", "bw-bw"};
    for (int i = 0; i < 4; ++i) {
        // Movement keys hang on the press because they act while held; the mode and plane keys
        // below hang on the click.
        QAction* action = bar.button(i).pressedAction;
        QVERIFY(action);
        QCOMPARE(action->property("movementId").toString(), movementIds[i]);
        QCOMPARE(action->icon().isNull(), false);
        QCOMPARE(action->isEnabled(), enabled);
    }
    QCOMPARE(bar.button(4).clickedAction->text(), QStringLiteral("Single Motor Mode"));
    QCOMPARE(bar.button(4).clickedAction->isEnabled(), enabled);
    QCOMPARE(bar.button(5).clickedAction->text(), QStringLiteral("Swtich to Plane II"));
    QCOMPARE(bar.button(5).clickedAction->isEnabled(), enabled);
    QCOMPARE(bar.button(7).text, QStringLiteral("Back"));
    // Back carries a menu action and a receiver instead of a QAction, which is why its state is
    // read from the disabled flag.
    QCOMPARE(bar.button(7).action, CMenuActions::eMenuBalancing_SwitchTo_Idle);
    QCOMPARE(bar.button(7).disabled, !enabled);
    QCOMPARE(bar.button(7).clickReceiver.data(), static_cast<QObject*>(&manual));

    // The lock is followed: unlocking (or locking) rebuilds the keys at once.
    rig.device->lockHMI(!locked);
    // The lock has just been turned round, so the keys are on only if they were locked before and
    // the level suffices. Operator and locked gives true; observer gives false either way.
    const bool after = locked && level >= RightsManager::OPERATOR;
    QCOMPARE(bar.button(0).pressedAction->isEnabled(), after);
    QCOMPARE(bar.button(7).disabled, !after);
}

void TestManualBalancingMenuController::startPlaneFollowsTheActiveSet_data()
{
    QTest::addColumn<int>("independentPlanesMode");
    QTest::addColumn<QString>("planeKey");
    QTest::addColumn<QString>("planeKeyAfterSwitch");

    QTest::newRow("dependent planes start on plane I") << 0 << "Swtich to Plane II" << "Swtich to Plane I";
    QTest::newRow("independent planes start on plane II") << 1 << "Swtich to Plane I" << "Swtich to Plane II";
}

void TestManualBalancingMenuController::startPlaneFollowsTheActiveSet()
{
    QFETCH(int, independentPlanesMode);
    QFETCH(QString, planeKey);
    QFETCH(QString, planeKeyAfterSwitch);

    Rig rig;
    common_messages::balancing::CSet set = rig.sim()->getCachedActiveSet();
    set.setIndependentPlanesMode(common_messages::balancing::CSet::EIndependentPlanesMode(independentPlanesMode));
    // The changed copy of the set is handed back before build(), since the controller takes its
    // start plane from the active set.
    rig.sim()->holdSet(set, true);
    rig.build(2);
    RecordingButtonBar bar;
    rig.manual->updateMenu(&bar);
    QCOMPARE(bar.button(5).clickedAction->text(), planeKey);
    // The click goes through the rig's real bar. The new text is then read through the recording
    // bar without another updateMenu() from the test.
    rig.run(Step::Click, 5);
    QCOMPARE(bar.button(5).clickedAction->text(), planeKeyAfterSwitch);

    // Outside manual control the start plane is taken again on the next entry.
    rig.run(Step::EnterState, 0);
    // The menu is updated in idle as well as after the return, so the controller sees that manual
    // control was left. Only then is the plane chosen by the key forgotten and the start plane
    // taken again.
    rig.manual->updateMenu(&bar);
    rig.run(Step::EnterState, 2);
    rig.manual->updateMenu(&bar);
    QCOMPARE(bar.button(5).clickedAction->text(), planeKey);
}

// The held key ends only when the old state takes motor commands (2 or 6) and the new one does
// not. Between 2 and 6 the key stays held, and -1 stands for a bar that had no state before.
void TestManualBalancingMenuController::heldKeyEndsWhenTheBarLeavesManualControl_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("ended");

    QTest::newRow("manual control to idle") << 2 << 0 << true;
    QTest::newRow("diagnosis to automatic balancing") << 6 << 1 << true;
    QTest::newRow("manual control to diagnosis") << 2 << 6 << false;
    QTest::newRow("manual control again") << 2 << 2 << false;
    QTest::newRow("a new bar (no old state)") << -1 << 0 << false;
}

void TestManualBalancingMenuController::heldKeyEndsWhenTheBarLeavesManualControl()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, ended);

    Rig rig;
    rig.build(2);
    rig.run(Step::Press, 1);
    // Brings the key to a permanent movement, the case in which a release would send a stop. A
    // stop sent by mistake would therefore show in the count below.
    rig.run(Step::FireRetrigger, 0);
    const int sent = rig.sim()->sentModuleStates().size();
    // The hook is called directly with the two states, while the simulated device stays in state
    // 2. The result thus depends on the arguments alone.
    rig.manual->beforeButtonBarMenuChanging(from, to, &rig.bar);
    QCOMPARE(rig.manual->currentMovementAction() == nullptr, ended);
    QCOMPARE(rig.bar.isButtonDisabled(1), ended);
    // Ending it this way sends nothing: the device left the state that takes motor commands.
    QCOMPARE(rig.sim()->sentModuleStates().size(), sent);
    // No interval was stored in this test, so a repetition that goes on runs at the default of 500
    // ms.
    QCOMPARE(TimerProbe::schedule(rig.manual->retriggerTimer()),
             ended ? QStringLiteral("stopped") : QStringLiteral("repeating 500 ms"));
}

// Every controller shows the pictures of the movement files, and all of them share one icon per
// movement instead of reading the files for each bar view.
void TestManualBalancingMenuController::movementPicturesAreReadOnce()
{
    Rig rig;
    ManualBalancingMenuController first(&rig.controller);
    ManualBalancingMenuController second(&rig.controller);
    // Finds the movement actions by their property. Other actions of the controller have no
    // movementId, give an empty text and are skipped.
    const auto movementActions = [](const ManualBalancingMenuController& manual) {
        QHash<QString, QAction*> actions;
        for (QAction* action : manual.findChildren<QAction*>()) {
            const QString id = action->property("movementId").toString();
            if (!id.isEmpty())
                actions.insert(id, action);
        }
        return actions;
    };
    const QHash<QString, QAction*> firstActions = movementActions(first);
    const QHash<QString, QAction*> secondActions = movementActions(second);
    // Two actions with the same id would share one hash entry and lower the count, so 8 also
    // proves that the ids differ.
    QCOMPARE(firstActions.size(), 8);
    QCOMPARE(secondActions.size(), 8);
    for (auto it = firstActions.cbegin(); it != firstActions.cend(); ++it) {
        const QIcon file(QStringLiteral(":/MenuBar/qwl-v3/%1.png").arg(it.key()));
        // A QIcon made from a missing file is not null but has no sizes. This check proves that
        // the picture exists, and first() below relies on it.
        QVERIFY2(!file.availableSizes().isEmpty(), qPrintable(it.key()));
        const QIcon shown = it.value()->icon();
        QCOMPARE(shown.availableSizes(), file.availableSizes());
        const QSize size = file.availableSizes().first();
        // Compared pixel by pixel, because an icon loaded separately has another cache key even
        // when it shows the same picture.
        QCOMPARE(shown.pixmap(size).toImage(), file.pixmap(size).toImage());
        QVERIFY2(secondActions.value(it.key()), qPrintable(it.key()));
        // Copies of one QIcon share its cache key, while a second load from the file gets a new
        // one. Equal keys therefore mean that both controllers use the same icon.
        QCOMPARE(secondActions.value(it.key())->icon().cacheKey(), shown.cacheKey());
    }
}

// Creates the QApplication that widgets and icons need. The moc output is included afterwards
// because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestManualBalancingMenuController)
#include "tst_ManualBalancingMenuController.moc"
