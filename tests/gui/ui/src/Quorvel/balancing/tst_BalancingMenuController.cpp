/*
 * Checks which soft keys the balancing menu controller puts on a button bar and which module
 * states those keys send to the device. Each test builds a BalancingPage with a simulated device,
 * holds a module state, and then either reads the bar as text or triggers a key and reads the
 * states sent. Module state, access level and the HMI lock together decide what a key shows and
 * whether it works. The later tests cover clicks that arrive too late, live updates of the bar, a
 * change of bar and a container that cannot be made.
 */
#include "gui/ui/src/Quorvel/balancing/BalancingMenuController.h"
#include "gui/ui/src/Quorvel/balancing/UnbalanceBarWidget.h"
#include "gui/ui/src/Quorvel/menu/MenuBar.h"
#include "tests/support/BalancingPage.h"
#include "tests/support/CapitalsTranslator.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QAction>
#include <QtTest>

using tovren::Application::RightsManager;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::balancing::BalancingMenuController;
using tovren::Quorvel::balancing::UnbalanceBarWidget;
using tovren::Quorvel::menu::CMenuActions;
using tovren::test::BalancingPage;
using tovren::test::LogCapture;
using tovren::test::RecordingButtonBar;

namespace {

// Gives null when the page has no view or one of another class. barPerModuleState verifies the
// result; other tests use it directly.
UnbalanceBarWidget* barView(const BalancingPage& page)
{
    return qobject_cast<UnbalanceBarWidget*>(page.view);
}

// One entry per command key, its position being the button index: text, action number, and on or
// off. "Start Balancing|11|on" is an enabled button 0 with action 11, and an empty string is a
// blank key.
const QStringList idleOperator = {"Start Balancing|11|on", "Manual Control|13|on", "Start Neutral Position|19|on",
                                  "", "", ""};
// Without the right, or under the lock, the idle keys keep their texts and action numbers and are
// only disabled.
const QStringList idleOff = {"Start Balancing|11|off", "Manual Control|13|off", "Start Neutral Position|19|off",
                             "", "", ""};

} // namespace

// The balancing soft keys of the bar views, on a page with a simulated KTR410.
class TestBalancingMenuController : public QObject
{
    Q_OBJECT

private slots:
    void barPerModuleState_data();
    void barPerModuleState();
    void unboundViewOffersOnlyTheExit();
    void manualControlBackNeedsItsRight_data();
    void manualControlBackNeedsItsRight();
    void keySendsItsCommand_data();
    void keySendsItsCommand();
    void heldMotorKeyStopsAtRelease();
    void refusedClickSendsNothing_data();
    void refusedClickSendsNothing();
    void barFollowsLockLevelAndLanguage();
    void newBarResetsTheLastState();
    void preBalancingWithoutContainerOnlyWarns();
};

// States 2 and 6 are left out here, since the manual controller fills their keys;
// manualControlBackNeedsItsRight covers them.
void TestBalancingMenuController::barPerModuleState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QStringList>("keys");
    // The developer level adds a fourth key, Manual Balancing, to the operator's three.
    const QStringList idleDeveloper = {"Start Balancing|11|on", "Manual Control|13|on", "Start Neutral Position|19|on",
                                       "Manual Balancing|27|on", "", ""};
    QTest::newRow("idle, operator") << 0 << int(RightsManager::OPERATOR) << false << idleOperator;
    QTest::newRow("idle, observer") << 0 << int(RightsManager::OBSERVER) << false << idleOff;
    QTest::newRow("idle, locked") << 0 << int(RightsManager::OPERATOR) << true << idleOff;
    QTest::newRow("idle, developer") << 0 << int(RightsManager::DEVELOPER) << false << idleDeveloper;
    QTest::newRow("idle, developer, locked")
        << 0 << int(RightsManager::DEVELOPER) << true
        << QStringList{"Start Balancing|11|off", "Manual Control|13|off", "Start Neutral Position|19|off",
                       "Manual Balancing|27|off", "", ""};
    // While a process runs, its own key turns into the stop key with a different action (11
    // becomes 12). The others keep their text but lose their action, shown as 0, and are off even
    // for an operator.
    const QStringList balancing = {"Stop Balancing|12|on", "Manual Control|0|off", "Start Neutral Position|0|off",
                                   "", "", ""};
    QTest::newRow("balancing") << 1 << int(RightsManager::OPERATOR) << false << balancing;
    QTest::newRow("balancing, locked")
        << 1 << int(RightsManager::OPERATOR) << true
        << QStringList{"Stop Balancing|12|off", "Manual Control|0|off", "Start Neutral Position|0|off", "", "", ""};
    QTest::newRow("neutral position")
        << 3 << int(RightsManager::OPERATOR) << false
        << QStringList{"Start Balancing|0|off", "Manual Control|0|off", "Stop Neutral Position|20|on", "", "", ""};
    QTest::newRow("neutral position, observer")
        << 3 << int(RightsManager::OBSERVER) << false
        << QStringList{"Start Balancing|0|off", "Manual Control|0|off", "Stop Neutral Position|20|off", "", "", ""};
    // States 4, 5 and 7 offer nothing but Cancel, which depends on level and lock like the other
    // keys.
    const QStringList cancel = {"Cancel|10|on", "", "", "", "", ""};
    const QStringList cancelOff = {"Cancel|10|off", "", "", "", "", ""};
    QTest::newRow("pre-balancing") << 4 << int(RightsManager::OPERATOR) << false << cancel;
    QTest::newRow("head test") << 5 << int(RightsManager::OPERATOR) << false << cancel;
    QTest::newRow("head test, observer") << 5 << int(RightsManager::OBSERVER) << false << cancelOff;
    QTest::newRow("head test, locked") << 5 << int(RightsManager::OPERATOR) << true << cancelOff;
    QTest::newRow("initialisation") << 7 << int(RightsManager::OPERATOR) << false << cancel;
    // A state number the controller does not know must still leave the operator a way out, so it
    // gets the same Cancel key.
    QTest::newRow("unknown state") << 42 << int(RightsManager::OPERATOR) << false << cancel;
}

void TestBalancingMenuController::barPerModuleState()
{
    QFETCH(int, state);
    QFETCH(int, level);
    QFETCH(bool, locked);
    QFETCH(QStringList, keys);
    BalancingPage page(ViewHelpers::VIEW_LINEAR_BAR_GRAPH_BALANCING, RightsManager::AccessLevel(level));
    QVERIFY(barView(page));
    // The lock is set before the state, so the bar for that state is built under it.
    // barFollowsLockLevelAndLanguage covers a lock that comes later.
    page.device->lockHMI(locked);
    page.holdState(state);
    QCOMPARE(page.f.bar.commandKeys(), keys);
    // Button 7 lies outside the six command keys and has to keep an action in every row, even
    // where all the others are off.
    QVERIFY(page.f.bar.button(7).clickedAction);
}

void TestBalancingMenuController::unboundViewOffersOnlyTheExit()
{
    // The developer level has the most keys in idle, so blank entries after the drop cannot be due
    // to a missing right.
    BalancingPage page(ViewHelpers::VIEW_LINEAR_BAR_GRAPH_BALANCING, RightsManager::DEVELOPER);
    page.device->dropConnection();
    QCOMPARE(page.f.bar.commandKeys(), (QStringList() << "" << "" << "" << "" << "" << ""));
    QVERIFY(page.f.bar.button(7).clickedAction);
}

void TestBalancingMenuController::manualControlBackNeedsItsRight_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("level");
    // True where button 7 carries the view's exit action, false where it leads back to the idle
    // state.
    QTest::addColumn<bool>("exit");
    QTest::newRow("manual control, operator") << 2 << int(RightsManager::OPERATOR) << false;
    QTest::newRow("manual control, observer") << 2 << int(RightsManager::OBSERVER) << true;
    QTest::newRow("head diagnosis, operator") << 6 << int(RightsManager::OPERATOR) << false;
    QTest::newRow("head diagnosis, observer") << 6 << int(RightsManager::OBSERVER) << true;
}

// An operator can end manual control or head diagnosis, so button 7 becomes Back. An observer may
// not change the module state and gets the exit instead.
void TestBalancingMenuController::manualControlBackNeedsItsRight()
{
    QFETCH(int, state);
    QFETCH(int, level);
    QFETCH(bool, exit);
    BalancingPage page(ViewHelpers::VIEW_LINEAR_BAR_GRAPH_BALANCING, RightsManager::AccessLevel(level));
    page.holdState(state);
    const RecordingButtonBar::Button& back = page.f.bar.button(7);
    QAction* exitAction = tovren::Quorvel::GuiController::exitActionFromObject(page.view);
    QVERIFY(exitAction);
    // The manual controller fills the motor keys; the controller only decides what button 7 does.
    QVERIFY(page.f.bar.button(0).pressedAction);
    if (exit) {
        // Compares the action object itself, so another action with the same text would not pass.
        QCOMPARE(back.clickedAction.data(), exitAction);
    } else {
        QCOMPARE(back.text, QStringLiteral("Back"));
        QCOMPARE(back.action, CMenuActions::eMenuBalancing_SwitchTo_Idle);
    }
}

// The button column is zero-based and sent lists the module states requested from the device. A
// dead key expects an empty list.
void TestBalancingMenuController::keySendsItsCommand_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("button");
    QTest::addColumn<QList<int>>("sent");
    QTest::newRow("start balancing") << 0 << 0 << QList<int>{1};
    QTest::newRow("manual control") << 0 << 1 << QList<int>{2};
    QTest::newRow("start neutral position") << 0 << 2 << QList<int>{3};
    QTest::newRow("stop balancing") << 1 << 0 << QList<int>{0};
    QTest::newRow("balancing: manual control is dead") << 1 << 1 << QList<int>{};
    QTest::newRow("stop neutral position") << 3 << 2 << QList<int>{0};
    QTest::newRow("neutral position: start is dead") << 3 << 0 << QList<int>{};
    QTest::newRow("cancel the head test") << 5 << 0 << QList<int>{0};
    QTest::newRow("cancel pre-balancing") << 4 << 0 << QList<int>{0};
}

void TestBalancingMenuController::keySendsItsCommand()
{
    QFETCH(int, state);
    QFETCH(int, button);
    QFETCH(QList<int>, sent);
    // Declared before the page that uses it, so that it outlives the page. A real menu bar is
    // needed because this test goes through function keys rather than a recording bar.
    tovren::Quorvel::menu::MenuBar menuBar(nullptr, true);
    menuBar.initFunctionKeyRepresentation();
    menuBar.show();
    // Uses the logarithmic view, whereas the other tests use the linear bar graph, so the keys are
    // exercised in both.
    BalancingPage page(ViewHelpers::VIEW_LOGARITHMIC_BALANCING, RightsManager::OPERATOR, &menuBar);
    page.holdState(state);
    // Qt numbers its function keys consecutively, so button 2 becomes Key_F1 + 2, which is F3. A
    // full press and release makes one click.
    page.f.page->pressFunctionKey(Qt::Key_F1 + button, false);
    page.f.page->releaseFunctionKey(Qt::Key_F1 + button, false);
    // Lets queued calls run before the sent states are read.
    QCoreApplication::processEvents();
    QCOMPARE(page.sentStates(), sent);
}

// Follows one motor key through its whole life. Every step sends state 2 again, so the length of
// the list shows which steps have sent something.
void TestBalancingMenuController::heldMotorKeyStopsAtRelease()
{
    tovren::Quorvel::menu::MenuBar menuBar(nullptr, true);
    menuBar.initFunctionKeyRepresentation();
    menuBar.show();
    BalancingPage page(ViewHelpers::VIEW_LINEAR_BAR_GRAPH_BALANCING, RightsManager::OPERATOR, &menuBar);
    page.holdState(2);
    tovren::Quorvel::balancing::ManualBalancingMenuController& manual
        = barView(page)->menuController()->manualController();
    // Down: a short movement; held past one retrigger: a permanent one; up: the stop, all in state 2.
    page.f.page->pressFunctionKey(Qt::Key_F1, false);
    // Holding state 2 on the device does not itself count as sent; the single entry comes from the
    // key press.
    QCOMPARE(page.sentStates(), QList<int>{2});
    QVERIFY(manual.retriggerTimer()->isActive());
    // Fires the retrigger by hand, so the test neither waits for the interval nor depends on
    // timing.
    tovren::test::TimerProbe::fire(manual.retriggerTimer());
    QCOMPARE(page.sentStates(), (QList<int>{2, 2}));
    page.f.page->releaseFunctionKey(Qt::Key_F1, false);
    QCOMPARE(page.sentStates(), (QList<int>{2, 2, 2}));
    // Release has to end the retrigger and clear the current movement as well as send the stop, or
    // the timer could go on sending for a key that is no longer held.
    QVERIFY(!manual.retriggerTimer()->isActive());
    QVERIFY(!manual.currentMovementAction());
}

// Rows name actions, not buttons, because the click bypasses the bar. Each has one ground for
// refusal: the lock, the observer level, or, for pre-balancing, an operator where a developer is
// needed.
void TestBalancingMenuController::refusedClickSendsNothing_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("action");
    QTest::newRow("start, locked since") << 0 << int(RightsManager::OPERATOR) << true
                                         << int(CMenuActions::eMenuBalancing_SwitchTo_Auto);
    QTest::newRow("manual control, observer") << 0 << int(RightsManager::OBSERVER) << false
                                              << int(CMenuActions::eMenuBalancing_SwitchTo_Manual);
    QTest::newRow("stop balancing, locked") << 1 << int(RightsManager::OPERATOR) << true
                                            << int(CMenuActions::eMenuBalancing_AbortAutoBalancing);
    QTest::newRow("cancel, observer") << 5 << int(RightsManager::OBSERVER) << false
                                      << int(CMenuActions::eMenuBalancing_SwitchTo_Idle);
    QTest::newRow("pre-balancing, operator") << 0 << int(RightsManager::OPERATOR) << false
                                             << int(CMenuActions::eMenuBalancing_SwitchTo_PreBalancing);
}

void TestBalancingMenuController::refusedClickSendsNothing()
{
    QFETCH(int, state);
    QFETCH(int, level);
    QFETCH(bool, locked);
    QFETCH(int, action);
    // The page starts with operator rights and no lock; state, lock and level are then applied one
    // after the other, as changes to a bar already in use.
    BalancingPage page(ViewHelpers::VIEW_LINEAR_BAR_GRAPH_BALANCING, RightsManager::OPERATOR);
    page.holdState(state);
    page.device->lockHMI(locked);
    page.f.fake.setAccessLevel(RightsManager::AccessLevel(level));
    // Opened after the setup, so the count below holds only warnings caused by the click.
    LogCapture log(QStringLiteral("tovren.Quorvel.balancing.BalancingMenuController"), log4cxx::Level::getWarn());
    // A click that reaches the controller after the key's rule stopped holding, as a queued one would.
    QVERIFY(QMetaObject::invokeMethod(barView(page)->menuController(), "connectedButtonClicked",
                                      Q_ARG(tovren::Quorvel::menu::CMenuActions::MenuAction,
                                            CMenuActions::MenuAction(action))));
    QCOMPARE(page.sentStates(), QList<int>{});
    // Exactly one warning: the refusal is neither silent nor reported twice.
    QCOMPARE(log.texts(QStringLiteral("WARN")).size(), 1);
}

// The module state stays at 0 after the first line, so each change of the bar must come from the
// lock, level or language change itself.
void TestBalancingMenuController::barFollowsLockLevelAndLanguage()
{
    BalancingPage page(ViewHelpers::VIEW_LINEAR_BAR_GRAPH_BALANCING, RightsManager::OPERATOR);
    page.holdState(0);
    QCOMPARE(page.f.bar.commandKeys(), idleOperator);
    page.device->lockHMI(true);
    QCOMPARE(page.f.bar.commandKeys(), idleOff);
    page.device->lockHMI(false);
    QCOMPARE(page.f.bar.commandKeys(), idleOperator);
    page.f.fake.setAccessLevel(RightsManager::OBSERVER);
    QCOMPARE(page.f.bar.commandKeys(), idleOff);
    page.f.fake.setAccessLevel(RightsManager::OPERATOR);
    QCOMPARE(page.f.bar.commandKeys(), idleOperator);

    // The translator is bound to the controller's class name as its context, so it affects the
    // texts translated there.
    tovren::test::CapitalsTranslator capitals("tovren::Quorvel::balancing::BalancingMenuController");
    capitals.switchTo(true);
    QCOMPARE(page.f.bar.button(0).text, QStringLiteral("START BALANCING"));
    // Going back matters too: the text has to be translated anew from its source, not kept from
    // the last language.
    capitals.switchTo(false);
    QCOMPARE(page.f.bar.button(0).text, QStringLiteral("Start Balancing"));
}

// The controller reports the earlier and the new state with each bar change. A new bar has shown
// nothing yet, so the earlier state has to start over at -1 although the module state is still 1.
void TestBalancingMenuController::newBarResetsTheLastState()
{
    BalancingPage page(ViewHelpers::VIEW_LINEAR_BAR_GRAPH_BALANCING, RightsManager::OPERATOR);
    BalancingMenuController* controller = barView(page)->menuController();
    struct Change
    {
        int from;
        int to;
        tovren::Quorvel::menu::IButtonBar* bar;
    };
    QList<Change> changes;
    // Collects every report; the checks read only the last one, so further reports before it do no
    // harm.
    QObject::connect(controller, &BalancingMenuController::changingButtonBarMenu,
                     [&changes](int from, int to, tovren::Quorvel::menu::IButtonBar* bar) {
                         changes << Change{from, to, bar};
                     });
    page.holdState(1);
    QCOMPARE(changes.last().from, 0);
    QCOMPARE(changes.last().to, 1);

    RecordingButtonBar other;
    page.view->setButtonBarMenu(&other);
    QCOMPARE(changes.last().from, -1);
    QCOMPARE(changes.last().to, 1);
    QCOMPARE(changes.last().bar, static_cast<tovren::Quorvel::menu::IButtonBar*>(&other));
    QCOMPARE(other.commandKeys().value(0), QStringLiteral("Stop Balancing|12|on"));
    // Detaches the bar first, because other is declared after the page and would be destroyed
    // while the view still pointed to it.
    page.view->setButtonBarMenu(nullptr);
}

// A failed attempt must leave no trace but the warning: no state sent and no temporary page.
void TestBalancingMenuController::preBalancingWithoutContainerOnlyWarns()
{
    // A bar with fixed content allows no temporary page, so the page makes no container.
    BalancingPage page(ViewHelpers::VIEW_LINEAR_BAR_GRAPH_BALANCING, RightsManager::DEVELOPER);
    page.holdState(0);
    const auto& key = page.f.bar.button(3);
    QCOMPARE(key.text, QStringLiteral("Manual Balancing"));
    // Switched off after the key has been set up, so the key is still there and only making the
    // container fails.
    page.f.bar.widgetMode = false;
    LogCapture log(QStringLiteral("tovren.Quorvel.balancing.BalancingMenuController"), log4cxx::Level::getWarn());
    // Calls the key's own receiver with the key's own action, so the wiring of the key is part of
    // what is checked.
    QVERIFY(QMetaObject::invokeMethod(key.clickReceiver.data(), "connectedButtonClicked",
                                      Q_ARG(tovren::Quorvel::menu::CMenuActions::MenuAction, key.action)));
    QCOMPARE(log.texts(QStringLiteral("WARN")), QStringList{"failed to create PreBalancingContainer widget"});
    QCOMPARE(page.sentStates(), QList<int>{});
    QVERIFY(!page.f.page->hasTemporaryPageWidgets());
}

QUORVEL_TEST_MAIN(TestBalancingMenuController)
#include "tst_BalancingMenuController.moc"
