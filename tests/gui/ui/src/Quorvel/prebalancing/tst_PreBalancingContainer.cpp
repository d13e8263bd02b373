/*
 * Drives the pre-balancing container through its life on a simulated page and device: it is
 * created, shown, given a key bar, bound to the device and entered, and it goes again by one of
 * several ways out. Most tests open it through an OpenedContainer, whose open() leaves the request
 * for state 4 pending and whose answer() lets the simulated device reply, so a test can look at
 * the container before and after the reply. The container's instructor and moderator, the device's
 * balancing engine and the list of sent module states are then compared with what the step should
 * have caused. Whole measuring cycles run through a PreBalancingDeviceCycle, which calls back
 * whenever a key is due. Exits are checked by counting signals, requests for state 0 and the owner
 * of the bar. The tests that need no device build a bare container instead.
 */
#include "core/BaseWidgetFactory.h"
#include "core/DeviceConnectionManager.h"
#include "core/ViewHelpers.h"
#include "gui/ui/src/Middleware/general/GeneralTreeViewItemStyleWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/balancing/ManualBalancingAppPreBalancingAdapter.h"
#include "gui/ui/src/Quorvel/menu/MenuBar.h"
#include "gui/ui/src/Quorvel/menu/MenuBarPushButton.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingContainer.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingModerator.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScreen.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateInstructor.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancingStorageInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateSelection.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWeightsUpdater.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWorkFrame.h"
#include "gui/ui/src/Quorvel/prebalancing/screens/PreBalancingWorkflowScreen.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "platform/sim/SimDevice.h"
#include "platform/sim/SimManualBalancingApplication.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingDeviceCycle.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingOpenedContainer.h"
#include "tests/support/AESetupRig.h"
#include "tests/support/EventTypeCounter.h"
#include "tests/support/BalancingPage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QContextMenuEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QtTest>

#include <functional>
#include <memory>

using namespace tovren::test;
using tovren::Application::RightsManager;
using tovren::Quorvel::BaseWidget;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::general::GeneralItemViewInterface;
using tovren::Quorvel::general::GeneralTreeViewItemStyleWidget;
using tovren::Quorvel::menu::IButtonBarCallback;
using tovren::Quorvel::prebalancing::PreBalancingContainer;
using tovren::Quorvel::prebalancing::PreBalancingModerator;
using Adapter = tovren::Quorvel::balancing::ManualBalancingAppPreBalancingAdapter;
using Instructor = tovren::Quorvel::prebalancing::PreBalancingStateInstructor;
using Selection = tovren::Quorvel::prebalancing::PreBalancingStateSelection;
using Supplier = tovren::Quorvel::prebalancing::supplier::PreBalancingDataSupplier;

namespace {

// A screen that records the calls the container makes on it. The three menu sources are ignored
// because no test here presses a key through this screen.
class CountingScreen : public tovren::Quorvel::prebalancing::PreBalancingScreen
{
public:
    void setMenuButtonClickedSource(QObject*, const char*) override {}
    void setMenuButtonPressedSource(QObject*, const char*) override {}
    void setMenuActionDisabledSource(QObject*, const char*) override {}
    // Header and message go into one list, so a test can check their order as well as their
    // number.
    void updateHeader() override { updates << QStringLiteral("header"); }
    void updateMessage() override { updates << QStringLiteral("message"); }
    void focusScreen() override { ++focused; }
    // The pointer is kept as handed over and not owned; it is there to be compared with the
    // container's own interface pointer.
    void setItemViewOwner(tovren::Quorvel::general::GeneralItemViewOwnerInterface* owner) override { itemViewOwner = owner; }
    QStringList updates;
    tovren::Quorvel::general::GeneralItemViewOwnerInterface* itemViewOwner = nullptr;
    // Counts the calls and not the real keyboard focus, so the focus rule can be tested without an
    // active window.
    int focused = 0;
};

// Notes what a container holds at the moment it is first shown, which tells the steps that came
// before the showing from those that came after.
class FirstShowProbe : public QObject
{
public:
    // The filter sits on the application because the container does not exist yet when the probe
    // is made. The probe must therefore be constructed before the container is opened, or the
    // first showing is missed.
    explicit FirstShowProbe(const BalancingPage& page) : m_page(page) { qApp->installEventFilter(this); }
    ~FirstShowProbe() override { qApp->removeEventFilter(this); }

    // Empty until the first showing, which also makes it the flag that tells a first showing from
    // later ones.
    QStringList atShow;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Events of every object in the application's main thread pass through here, so the cast
        // sorts out the containers; for anything else it gives null.
        auto* container = qobject_cast<PreBalancingContainer*>(watched);
        if (event->type() != QEvent::Show || !container || !atShow.isEmpty())
            return false;
        if (container->temporaryPageOwner())
            atShow << QStringLiteral("owner");
        if (container->buttonBar())
            atShow << QStringLiteral("bar");
        // Added without a condition, so the list is not empty after the first showing and the
        // guard above then skips all later ones.
        atShow << QStringLiteral("moderators %1").arg(container->findChildren<PreBalancingModerator*>().count());
        // The instructor is asked for first because it may be null: at the first showing the
        // workflow has not been built.
        if (container->stateInstructor() && qobject_cast<Adapter*>(container->stateInstructor()->application()))
            atShow << QStringLiteral("device");
        if (!m_page.sentStates().isEmpty())
            atShow << QStringLiteral("state sent");
        // The event is passed on in every case; returning true would swallow the show event and
        // change the very opening being watched.
        return false;
    }

private:
    // A reference, so the page has to outlive the probe. Declaring the probe after the
    // OpenedContainer gives that order, since locals are destroyed in reverse.
    const BalancingPage& m_page;
};

// Every line at WARN or above that anything of the program wrote, with its logger.
QStringList warnings(const LogCapture& log)
{
    QStringList lines;
    for (const LogCapture::Entry& entry : log.entries()) {
        // Levels are compared by name, so the list holds just these three; an INFO entry, for
        // instance, is passed over.
        if (entry.level == QLatin1String("WARN") || entry.level == QLatin1String("ERROR")
            || entry.level == QLatin1String("FATAL"))
            lines << entry.logger + QStringLiteral(": ") + entry.message;
    }
    // Returned as text and not as a count, so a failed comparison with an empty list prints the
    // lines that were logged.
    return lines;
}

// The captions of the bar's keys, F1 first.
QStringList keyTexts(const tovren::Quorvel::menu::MenuBar& bar)
{
    QStringList texts;
    // Indices run from 0 to 7, so F1 is button 0 and the exit key, button 7, is F8.
    for (int button = 0; button < 8; ++button)
        texts << bar.button(button)->longText();
    return texts;
}

// What the page hands the container after its first bar.
enum class LaterBar { Second, Null, NullThenSecond };

// Each value has its own branch in waysOutLeaveOnceAndRebuildTheBar. DeviceRefuses stands apart,
// as it takes effect before pre-balancing is entered, while the others start from the entered
// workflow.
enum class WayOut { ExitKey, PageSwitch, WidgetMode, Quit, DeviceLost, DeviceLeavesState, DeviceRefuses, PrivilegeLost };

// Where the open view is bound anew.
enum class Rebinding { OtherDevice, UnknownId, SameDevice };

} // namespace
// QFETCH and addColumn need the enums known to the meta-type system. The macro specialises a
// template of the global namespace, so it has to stand after the anonymous namespace is closed.
Q_DECLARE_METATYPE(LaterBar)
Q_DECLARE_METATYPE(WayOut)
Q_DECLARE_METATYPE(Rebinding)

class TestPreBalancingContainer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these private slots in the order of their declaration. A slot whose name ends
    // in _data is not a test itself; it fills the table of the test with the same name, which then
    // runs once for each row.
    void formAndViewContract();
    void opensFromTheBarViewAndEntersPreBalancing();
    void openingRunsInOrder();
    void laterBarsChangeNothing_data();
    void laterBarsChangeNothing();
    void waysOutLeaveOnceAndRebuildTheBar_data();
    void waysOutLeaveOnceAndRebuildTheBar();
    void lossOfAnotherDeviceLeavesNothing();
    void rebindingPutsTheFirstDeviceBackToIdle_data();
    void rebindingPutsTheFirstDeviceBackToIdle();
    void aLockedPanelStaysAndTellsThePages();
    void ownerAnswers();
    void styleWidgetTable_data();
    void styleWidgetTable();
    void swapsOneScreenAtATime();
    void focusRuleByEnteredStateCount_data();
    void focusRuleByEnteredStateCount();
    void maximisingEmitsOncePerMaximising();
    void languageChangeRenewsTheExitKey();
    void wholeCycleThroughThePage_data();
    void wholeCycleThroughThePage();
    void stepsShowTheirFramesAndKeys_data();
    void stepsShowTheirFramesAndKeys();
    void pageDestroyedMidCycle();
    void pressesAndContextMenusStayOnTheContainer();
};

void TestPreBalancingContainer::formAndViewContract()
{
    PageFixture f(RightsManager::OPERATOR, true);
    // The library itself holds the creator of the view id.
    BaseWidget* view = ViewHelpers::createView(ViewHelpers::VIEW_PRE_BALANCING_CONTAINER, f.page, false,
                                               &f.controller);
    // Declared after the fixture, so the view is deleted before the page and the controller it was
    // made with. If the created view were of another class, the cast would give null and the next
    // check would end the test.
    std::unique_ptr<PreBalancingContainer> container(qobject_cast<PreBalancingContainer*>(view));
    QVERIFY(container);
    QCOMPARE(container->objectName(), QStringLiteral("PreBalancingContainer"));
    QCOMPARE(container->minimumSize(), QSize(384, 379));
    QCOMPARE(container->sizeHint(), QSize(436, 501));
    QCOMPARE(container->windowTitle(), QStringLiteral("PreBalancingContainer"));
    QVERIFY(container->autoFillBackground());
    QCOMPARE(container->getTovrenViewType(), 31);
    QCOMPARE(container->getTovrenViewProtocol(), 16);
    QVERIFY(container->getTovrenMenuAvailable());
    QVERIFY(container->isTemporaryPageWidget());
    // Just the start of the sheet is fixed, so further rules may follow it. In a Qt style sheet
    // the double hyphens stand for the colons of a namespaced class name, which keeps the rule off
    // child widgets of other classes.
    QVERIFY(container->styleSheet().startsWith(
        QStringLiteral("tovren--Quorvel--prebalancing--PreBalancingContainer { background: rgb(240, 240, 240); }")));

    // The layouts and the frame are found by object name, which makes these names part of the
    // contract: renaming one in the form breaks this test, and swapsOneScreenAtATime relies on
    // contentLayout too.
    auto* horizontal = container->findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout"));
    QVERIFY(horizontal);
    QCOMPARE(horizontal->contentsMargins(), QMargins(8, 8, 8, 8));
    QCOMPARE(horizontal->spacing(), 0);
    auto* inner = container->findChild<QFrame*>(QStringLiteral("innerFrame"));
    QVERIFY(inner && inner->autoFillBackground());
    auto* content = inner->findChild<QVBoxLayout*>(QStringLiteral("contentLayout"));
    QVERIFY(content);
    QCOMPARE(content->contentsMargins(), QMargins(0, 0, 0, 0));
    // One widget for each style id; styleWidgetTable expects the ids 0 to 3.
    QCOMPARE(container->findChildren<GeneralTreeViewItemStyleWidget*>().count(), 4);

    // A temporary page needs an owner; with none the page refuses to show it.
    QVERIFY(!container->setTemporaryPageOwner(nullptr));
}

// Opening to the settings step: owner, bar (the workflow built once), shown, device, state 4,
// the device's answer, activate, entry.
void TestPreBalancingContainer::opensFromTheBarViewAndEntersPreBalancing()
{
    OpenedContainer o;
    // Before the opening the bar still belongs to the view; this caption is compared to show where
    // the test starts from.
    QCOMPARE(o.menuBar.button(3)->longText(), QStringLiteral("Manual Balancing"));
    // Held by a QPointer because the page may delete the container; the pointer then turns null
    // instead of dangling.
    QPointer<PreBalancingContainer> container = o.open();
    QVERIFY(container);
    QCOMPARE(container->temporaryPageOwner(), o.page.view);
    QCOMPARE(container->getTovrenCommunication(), quint64(BalancingPage::DeviceId));
    // The container has several base classes, so its address as a callback can differ from its
    // own. The cast makes both sides pointers of the same interface.
    QCOMPARE(o.barOwner(), static_cast<IButtonBarCallback*>(container.data()));
    QCOMPARE(o.menuBar.button(7)->longText(), QStringLiteral("Exit Pre-Balancing"));
    QCOMPARE(container->findChildren<PreBalancingModerator*>().count(), 1);
    QVERIFY(container->stateInstructor());
    QVERIFY(qobject_cast<Adapter*>(container->stateInstructor()->application()));
    QCOMPARE(container->balancingApplication(), o.page.balancing());
    // The request is out but unanswered here, which is why nothing has been activated or entered
    // yet.
    QCOMPARE(o.page.sentStates(), QList<int>{4});

    auto* moderator = container->findChild<PreBalancingModerator*>();
    QSignalSpy entry(moderator, &PreBalancingModerator::preBalancingEntry);
    auto* manual = o.page.balancing()->simManualBalancing();
    // The engine's counter is read before the answer, so the check asks for exactly one more
    // activation whatever happened earlier.
    const int activatedBefore = manual->activateCount();
    o.answer();
    QCOMPARE(manual->activateCount(), activatedBefore + 1);
    QVERIFY(!entry.isEmpty());
    // The last signal counts, since the moderator also reports an entry of false on its way into
    // the settings step, as openingRunsInOrder shows.
    QCOMPARE(entry.last().at(0).toBool(), true);
    QVERIFY(container->isEdible());
}

void TestPreBalancingContainer::openingRunsInOrder()
{
    // The page sets the owner and shows the container before it hands over the bar, whose arrival
    // initialises the workflow once; the device is bound after that and sends state 4; the device's
    // answer activates manual balancing, and only then is the first step entered.
    OpenedContainer o;
    // A child shown inside a hidden window receives its show event when the window appears. With
    // the window already visible, the event comes at the moment the page shows the container,
    // which is what the probe has to catch.
    o.page.f.page->window()->show();
    FirstShowProbe probe(o.page);
    PreBalancingContainer* container = o.open();
    QVERIFY(container);
    // What is absent matters as much as what is listed: no bar, no device and no state sent at the
    // first showing, and no moderator built.
    QCOMPARE(probe.atShow, (QStringList{QStringLiteral("owner"), QStringLiteral("moderators 0")}));
    QCOMPARE(container->buttonBar(), static_cast<tovren::Quorvel::menu::IButtonBar*>(&o.menuBar));
    QCOMPARE(container->findChildren<PreBalancingModerator*>().count(), 1);
    QVERIFY(qobject_cast<Adapter*>(container->stateInstructor()->application()));
    QCOMPARE(o.page.sentStates(), QList<int>{4});

    auto* manual = o.page.balancing()->simManualBalancing();
    const int activatedBefore = manual->activateCount();
    QStringList afterShow;
    // Connected after the opening and before the answer, so the list holds the steps that the
    // device's answer sets off.
    connect(container->stateInstructor(), &Instructor::containerStateEntered, this,
            [&](const tovren::Quorvel::FSMState2& record) {
                // Each entered record is noted with the activations counted so far. An entry
                // reading "activated 0" would mean that a step was entered before manual balancing
                // had been activated.
                afterShow << QStringLiteral("activated %1").arg(manual->activateCount() - activatedBefore)
                          << Selection::selectionName(Selection::selectionFromState(record));
            });
    auto* moderator = container->findChild<PreBalancingModerator*>();
    // The flag is written as a number, so false appears as "entry 0" and true as "entry 1" between
    // the records of the same list.
    connect(moderator, &PreBalancingModerator::preBalancingEntry, this,
            [&](bool entering) { afterShow << QStringLiteral("entry %1").arg(entering); });
    o.answer();
    // The moderator passes through a blank record on its way into the settings step.
    QCOMPARE(afterShow, (QStringList{QStringLiteral("activated 1"), QStringLiteral("NO_SELECTION"),
                                     QStringLiteral("entry 0"), QStringLiteral("activated 1"),
                                     QStringLiteral("SELECTION_SETTINGS"), QStringLiteral("entry 1")}));
}

void TestPreBalancingContainer::laterBarsChangeNothing_data()
{
    QTest::addColumn<LaterBar>("later");
    QTest::newRow("a second bar") << LaterBar::Second;
    QTest::newRow("null, as the page releases the container") << LaterBar::Null;
    QTest::newRow("null, then a second bar") << LaterBar::NullThenSecond;
}

// The container keeps the first bar it was given: the workflow is built for it and its exit key
// reaches the container. Neither a null nor another bar builds anything or moves the container off it.
void TestPreBalancingContainer::laterBarsChangeNothing()
{
    QFETCH(LaterBar, later);
    OpenedContainer o;
    QPointer<PreBalancingContainer> container = o.open();
    QVERIFY(container);
    o.answer();
    auto* instructor = container->stateInstructor();
    // Made without a parent and on the stack, so it is gone when the test returns; the container
    // must not have taken hold of it.
    tovren::Quorvel::menu::MenuBar other(nullptr, true);
    other.initFunctionKeyRepresentation();
    // The two conditions spell out three cases: Second skips the null, Null skips the other bar,
    // and NullThenSecond runs both calls in that order.
    if (later != LaterBar::Second)
        container->setButtonBarMenu(nullptr);
    if (later != LaterBar::Null)
        container->setButtonBarMenu(&other);
    QCOMPARE(container->findChildren<PreBalancingModerator*>().count(), 1);
    QCOMPARE(container->findChildren<tovren::Quorvel::prebalancing::PreBalancingStateInstructor*>().count(), 1);
    QCOMPARE(container->stateInstructor(), instructor);
    QCOMPARE(container->buttonBar(), static_cast<tovren::Quorvel::menu::IButtonBar*>(&o.menuBar));
    QCOMPARE(o.menuBar.button(7)->longText(), QStringLiteral("Exit Pre-Balancing"));
    // An empty caption on the second bar shows that the exit key was not written there as well.
    QVERIFY(other.button(7)->longText().isEmpty());

    // The key is pressed on the first bar after the later calls, so its connection to the
    // container must have survived even the null.
    QSignalSpy left(container.data(), &PreBalancingContainer::preBalancingLeft);
    o.key(7);
    // The exit follows one event-loop turn after the click, so without this turn the count would
    // still be 0.
    QCoreApplication::processEvents();
    QCOMPARE(left.count(), 1);
}

void TestPreBalancingContainer::waysOutLeaveOnceAndRebuildTheBar_data()
{
    // The second column tells whether the way out must send the device one request for state 0.
    QTest::addColumn<WayOut>("way");
    QTest::addColumn<bool>("idleRequested");
    QTest::newRow("exit key") << WayOut::ExitKey << true;
    QTest::newRow("page switch") << WayOut::PageSwitch << true;
    QTest::newRow("leaving widget mode") << WayOut::WidgetMode << true;
    QTest::newRow("quit") << WayOut::Quit << true;
    // Nobody is left to ask.
    QTest::newRow("bound device lost") << WayOut::DeviceLost << false;
    QTest::newRow("device leaves state 4") << WayOut::DeviceLeavesState << true;
    QTest::newRow("device refuses state 4") << WayOut::DeviceRefuses << true;
    // Two lower levels in a row, both without the privilege: still one exit.
    QTest::newRow("pre-balancing privilege withdrawn") << WayOut::PrivilegeLost << true;
}

void TestPreBalancingContainer::waysOutLeaveOnceAndRebuildTheBar()
{
    QFETCH(WayOut, way);
    QFETCH(bool, idleRequested);
    OpenedContainer o;
    // The refusal has to be scripted before the opening, because open() already sends the request
    // for state 4 that is to be refused.
    if (way == WayOut::DeviceRefuses)
        o.page.device->answerScript()->setAnswer(tovren::Application::sim::SimAnswerScript::Refuse);
    QPointer<PreBalancingContainer> container = o.open();
    QVERIFY(container);
    QSignalSpy left(container.data(), &PreBalancingContainer::preBalancingLeft);
    QSignalSpy released(container.data(), &PreBalancingContainer::temporaryPageWidgetReleased);
    // For a refusal the answer is itself the way out, so it is left pending here and given in the
    // switch below.
    if (way != WayOut::DeviceRefuses)
        o.answer(); // in pre-balancing
    // Taken after the entry, so the request for state 4 stays out of the list examined at the end.
    const int sentBefore = o.page.sentStates().count();

    switch (way) {
    case WayOut::ExitKey:
        o.key(7);
        // One event-loop turn after the key's click.
        QCOMPARE(left.count(), 0);
        break;
    case WayOut::PageSwitch:
        emit o.page.f.page->leavingPage();
        break;
    case WayOut::WidgetMode:
        emit o.page.f.page->leavingWidgetMode();
        break;
    case WayOut::Quit:
        // aboutToQuit cannot be emitted from outside its class, so it is invoked by name. This
        // runs what is connected to it without ending the application; the call returns false if
        // no such method is found.
        QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
        break;
    case WayOut::DeviceLost:
        o.page.device->dropConnection();
        break;
    case WayOut::DeviceLeavesState:
        // State 1 is reported by the device itself, without any request from the container, and
        // takes it out of state 4.
        o.page.holdState(1);
        break;
    case WayOut::DeviceRefuses:
        o.answer();
        break;
    case WayOut::PrivilegeLost:
        // Both levels are set before any queued event runs, so the second change meets a container
        // whose exit has already been set off.
        o.page.f.fake.setAccessLevel(RightsManager::SERVICE);
        o.page.f.fake.setAccessLevel(RightsManager::OPERATOR);
        break;
    }
    // The order matters: first the queued exit runs, then the device answers what the exit asked
    // of it. The counts are read after both, so a second exit caused by the answer would show.
    QCoreApplication::processEvents();
    o.answer();
    QCOMPARE(left.count(), 1);
    QCOMPARE(released.count(), 1);
    const QList<int> sent = o.page.sentStates().mid(sentBefore);
    // Counts just the requests for state 0 among those sent since the entry, so two requests fail
    // the check as surely as a missing one.
    QCOMPARE(sent.count(QList<int>::value_type(0)), idleRequested ? 1 : 0);
    // The container has been released but may still exist; the check for a null pointer needs the
    // pending deletion carried out first.
    o.deleteRemoved();
    QVERIFY(container.isNull());
    QVERIFY(!o.page.f.page->hasTemporaryPageWidgets());
    QCOMPARE(o.barOwner(), static_cast<IButtonBarCallback*>(o.page.view));
    QVERIFY(!o.menuBar.button(7)->longText().contains(QStringLiteral("Pre-Balancing")));
}

void TestPreBalancingContainer::lossOfAnotherDeviceLeavesNothing()
{
    OpenedContainer o;
    const auto other = o.page.f.fake.addDevice(0x411);
    // Connected first, so that the later drop is a real loss of connection and not a change on a
    // device that was never there.
    other->connectDevice();
    QPointer<PreBalancingContainer> container = o.open();
    o.answer();
    QSignalSpy left(container.data(), &PreBalancingContainer::preBalancingLeft);
    other->dropConnection();
    // Gives the bound device and the event queue a chance to react before the count of 0 is read;
    // otherwise a late exit would go unnoticed.
    o.answer();
    QCOMPARE(left.count(), 0);
    QVERIFY(container);
    QVERIFY(container->balancingApplication());
    QVERIFY(o.page.f.page->hasTemporaryPageWidgets());
}

void TestPreBalancingContainer::rebindingPutsTheFirstDeviceBackToIdle_data()
{
    // The expected results are not columns: the test derives them from the target, and every
    // target but SameDevice means leaving.
    QTest::addColumn<Rebinding>("to");
    QTest::addColumn<bool>("measuring");
    QTest::newRow("another KTR410 during a measuring run") << Rebinding::OtherDevice << true;
    QTest::newRow("another KTR410 before the cycle") << Rebinding::OtherDevice << false;
    QTest::newRow("an id no device has, during a measuring run") << Rebinding::UnknownId << true;
    QTest::newRow("the same device during a measuring run") << Rebinding::SameDevice << true;
}

// Bound to another device, the open view leaves: the device it put into pre-balancing goes back to
// idle and its engine ends the cycle, idle asked once; the device it is leaving for is asked
// nothing. Bound again to its own device, the view stays and the cycle runs on.
void TestPreBalancingContainer::rebindingPutsTheFirstDeviceBackToIdle()
{
    using common_messages::balancing::CModuleState;
    using tovren::Quorvel::menu::CMenuActions;
    QFETCH(Rebinding, to);
    QFETCH(bool, measuring);
    OpenedContainer o;
    constexpr quint32 kSecondId = 0x411;
    const auto second = o.page.f.fake.addDevice(kSecondId);
    // The second device is connected and able to answer, so an empty list of its requests means
    // that it was not asked.
    second->connectDevice();
    QPointer<PreBalancingContainer> container = o.open();
    QVERIFY(container);
    o.answer();
    auto* backend = qobject_cast<Adapter*>(container->stateInstructor()->application());
    QVERIFY(backend);
    const auto* first = o.page.balancing();
    if (measuring) {
        auto* moderator = container->findChild<PreBalancingModerator*>();
        // The action goes straight to the moderator's signal and not through a key of the bar. The
        // signal takes a flag as its second argument, whose value afterwards is of no interest
        // here.
        PreBalancingDeviceCycle cycle(o.page.device, backend, [moderator](PreBalancingDeviceCycle::Action action) {
            bool seized = false;
            emit moderator->menuButtonClickSeized(action, seized);
        });
        // The run is brought into measuring by two clicks, entering and then going on with the
        // weight. After each click the device's answers are let through, since the next step
        // builds on them.
        cycle.step(450);
        cycle.click(CMenuActions::eMenuPreBalancing_Enter_PreBalancing);
        cycle.answerAll();
        cycle.step(450);
        cycle.click(CMenuActions::eMenuPreBalancing_Next_With_Weight);
        cycle.answerAll();
        // Makes sure that the engine really is measuring; otherwise the rows with a measuring run
        // would test the same as the one without.
        QCOMPARE(first->simManualBalancing()->state(), manual_balancing::InitialPosition_Measurement);
    }
    // Kept for the row that binds the same device again, where the engine must still be in this
    // state afterwards.
    const manual_balancing::ManualBalancingState engineBefore = first->simManualBalancing()->state();
    QCOMPARE(first->moduleStateMachine().state().getModuleState(), CModuleState::STATE_PRE_BALANCING);
    QSignalSpy left(container.data(), &PreBalancingContainer::preBalancingLeft);
    const int sentBefore = o.page.sentStates().count();

    const quint64 id = to == Rebinding::OtherDevice ? kSecondId
                       : to == Rebinding::UnknownId ? quint64(0x499)
                                                    : quint64(BalancingPage::DeviceId);
    // The rebinding itself. What follows lets queued work run and both devices answer, so that
    // late effects are in before the checks.
    container->setTovrenCommunication(id);
    QCoreApplication::processEvents();
    o.answer();
    answerAll(second);

    const bool leaves = to != Rebinding::SameDevice;
    QCOMPARE(left.count(), leaves ? 1 : 0);
    // The whole list is compared, not just the zeros: leaving sends exactly one request for state
    // 0, and staying sends nothing.
    QCOMPARE(o.page.sentStates().mid(sentBefore), leaves ? QList<int>{0} : QList<int>{});
    QCOMPARE(first->moduleStateMachine().state().getModuleState(),
             leaves ? CModuleState::STATE_IDLE : CModuleState::STATE_PRE_BALANCING);
    QCOMPARE(first->simManualBalancing()->state(), leaves ? manual_balancing::Idle : engineBefore);
    // Holds for every row, including the one in which the container leaves for this very device.
    QCOMPARE(BalancingPage::sentStatesOf(*second->simBalancing()), QList<int>{});
    // The container bound again to its own device stays open, so there is no removal to check.
    if (!leaves)
        return;
    o.deleteRemoved();
    QVERIFY(container.isNull());
    QCOMPARE(o.barOwner(), static_cast<IButtonBarCallback*>(o.page.view));
}

// A locked operator panel only stops the commands (the instructor refuses them); the workflow stays
// open and the configuration pages hear of it, as they do of a change of access level.
void TestPreBalancingContainer::aLockedPanelStaysAndTellsThePages()
{
    OpenedContainer o;
    QPointer<PreBalancingContainer> container = o.open();
    o.answer();
    // Both spies are set after the entry, so signals of the opening are not counted with those of
    // the lock.
    QSignalSpy left(container.data(), &PreBalancingContainer::preBalancingLeft);
    QSignalSpy visibility(container.data(), &PreBalancingContainer::accessLevelVisibilityChanged);
    o.page.device->lockHMI(true);
    o.answer();
    QCOMPARE(left.count(), 0);
    QCOMPARE(visibility.count(), 1);
    QVERIFY(container);
    QVERIFY(o.page.f.page->hasTemporaryPageWidgets());
}

void TestPreBalancingContainer::ownerAnswers()
{
    OpenedContainer o;
    PreBalancingContainer* container = o.open();
    // Asked through a const pointer to the interface, as a view would hold it, and not through the
    // container's own type.
    const tovren::Quorvel::general::GeneralItemViewOwnerInterface* owner = container;
    QCOMPARE(owner->ownerWidget(), static_cast<const QWidget*>(container));
    QVERIFY(owner->updateMutex());
    QCOMPARE(owner->ownerExtension(), static_cast<QObject*>(container));
    QVERIFY(owner->isActive());
    // Bound but not yet in pre-balancing.
    QVERIFY(!owner->isEdible());
    QVERIFY(!owner->isSwitchable());
    QVERIFY(owner->isBlocked());
    // The device's answer is the sole change between the two groups of checks: isEdible and
    // isSwitchable turn from false to true, and isBlocked from true to false.
    o.answer();
    QVERIFY(owner->isEdible());
    QVERIFY(owner->isSwitchable());
    QVERIFY(!owner->isBlocked());
}

void TestPreBalancingContainer::styleWidgetTable_data()
{
    // In state 4 the id follows the item: state 0 gives 0, 1 gives 1 and 2 gives 2. In states 0
    // and 7 the result is 1 and in states 1 and 6 it is 3, even for an item in state 2. Without a
    // device the result is 1, although the row names state 4 and a normal item.
    QTest::addColumn<bool>("bound");
    QTest::addColumn<int>("moduleState");
    QTest::addColumn<int>("itemState");
    QTest::addColumn<int>("expected");
    QTest::newRow("unbound") << false << 4 << 0 << 1;
    QTest::newRow("grayed in 4") << true << 4 << 1 << 1;
    QTest::newRow("marked in 4") << true << 4 << 2 << 2;
    QTest::newRow("normal in 4") << true << 4 << 0 << 0;
    QTest::newRow("idle") << true << 0 << 0 << 1;
    QTest::newRow("initialisation") << true << 7 << 2 << 1;
    QTest::newRow("automatic balancing") << true << 1 << 0 << 3;
    QTest::newRow("sender diagnosis marked") << true << 6 << 2 << 3;
}

void TestPreBalancingContainer::styleWidgetTable()
{
    QFETCH(bool, bound);
    QFETCH(int, moduleState);
    QFETCH(int, itemState);
    QFETCH(int, expected);
    PageFixture f(RightsManager::DEVELOPER, true);
    const auto device = f.fake.addDevice(0x410);
    device->connectDevice();
    PreBalancingContainer container(&f.controller);
    // In the unbound row the device still exists and still holds the row's state; the container
    // just does not know it. The result then rests on the missing binding and not on the state.
    if (bound)
        container.connectionManager()->assignDevice(device);
    device->simBalancing()->holdModuleState(common_messages::balancing::CModuleState(moduleState));
    QCoreApplication::processEvents();

    // No style option is passed, so for a tree the widget has to come from the device's state and
    // the item's state alone.
    const auto* widget = qobject_cast<const GeneralTreeViewItemStyleWidget*>(container.styleWidget(
        nullptr, GeneralItemViewInterface::ITEM_VIEW_TREE, GeneralItemViewInterface::ItemViewState(itemState)));
    QVERIFY(widget);
    QCOMPARE(widget->styleId(), expected);

    // Any other view takes the painting view of a view-item option, and nothing from another option.
    QStyleOptionViewItem option;
    QWidget painter;
    option.widget = &painter;
    QCOMPARE(container.styleWidget(&option, GeneralItemViewInterface::ITEM_VIEW_PAGE,
                                   GeneralItemViewInterface::ITEM_STATE_NORMAL),
             &painter);
    // The object is a view-item option, but its type field says otherwise. That field is what Qt's
    // option casts go by, so the widget set below must not be returned.
    QStyleOptionViewItem other;
    other.type = QStyleOption::SO_Default;
    other.widget = &painter;
    QCOMPARE(container.styleWidget(&other, GeneralItemViewInterface::ITEM_VIEW_PAGE,
                                   GeneralItemViewInterface::ITEM_STATE_NORMAL),
             nullptr);
}

// The screens stay with whoever made them: taken out, a screen is only hidden.
void TestPreBalancingContainer::swapsOneScreenAtATime()
{
    // Neither a controller nor a bar is needed to swap screens, so the container is tested bare.
    PreBalancingContainer container(nullptr);
    // A child counts as visible when all its ancestors are visible too; without this the
    // visibility checks below would fail for any screen.
    container.show();
    // Declared after the container, so the screens are deleted first and a parent still holding
    // one lets go of it. In the other order a parent would delete its child and the unique_ptr
    // would delete it again.
    auto first = std::make_unique<CountingScreen>();
    auto second = std::make_unique<CountingScreen>();
    // A refresh with no screen in place has to pass without effect.
    container.refreshScreen();

    // swapScreen returns the screen it took out, which is null for the first one.
    QCOMPARE(container.swapScreen(first.get()), nullptr);
    QCOMPARE(container.currentScreen(), first.get());
    QCOMPARE(first->itemViewOwner, static_cast<tovren::Quorvel::general::GeneralItemViewOwnerInterface*>(&container));
    QVERIFY(first->isVisible());
    QCOMPARE(container.swapScreen(second.get()), first.get());
    QVERIFY(!first->isVisible());
    QVERIFY(second->isVisible());
    QCOMPARE(container.currentScreen(), second.get());
    // The layout holds one item after two insertions, so the first screen was taken out of it and
    // not merely hidden.
    QCOMPARE(container.findChild<QLayout*>(QStringLiteral("contentLayout"))->count(), 1);

    container.refreshScreen();
    // The exact list shows that one refresh updates the header and then the message, once each,
    // and that putting a screen in does not update it.
    QCOMPARE(second->updates, (QStringList{QStringLiteral("header"), QStringLiteral("message")}));
    QVERIFY(first->updates.isEmpty());

    // Null takes the current screen out and leaves the place empty; a second null then has nothing
    // to hand back.
    QCOMPARE(container.swapScreen(nullptr), second.get());
    QVERIFY(!second->isVisible());
    QCOMPARE(container.currentScreen(), nullptr);
    QCOMPARE(container.swapScreen(nullptr), nullptr);
}

void TestPreBalancingContainer::focusRuleByEnteredStateCount_data()
{
    // The focus is given at exactly 3 entered states, not from 3 on, as the row with 4 shows.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("focused");
    QTest::newRow("1") << 1 << 0;
    QTest::newRow("2") << 2 << 0;
    QTest::newRow("3") << 3 << 1;
    QTest::newRow("4") << 4 << 0;
}

void TestPreBalancingContainer::focusRuleByEnteredStateCount()
{
    QFETCH(int, count);
    QFETCH(int, focused);
    PageFixture f(RightsManager::DEVELOPER, true);
    PreBalancingContainer container(&f.controller);
    // Handing over the bar builds the workflow; before this call there would be no moderator to
    // find.
    container.setButtonBarMenu(&f.bar);
    auto* moderator = container.findChild<PreBalancingModerator*>();
    QVERIFY(moderator);
    // Steps entered as the instructor enters them, before the queued entry has run.
    for (int entered = moderator->enteredStateCount(); entered < count; ++entered)
        moderator->enterContainerState(tovren::Quorvel::FSMState2());
    // The steps were entered on the moderator, but the instructor's count is compared: both have
    // to agree for the focus rule to be tested at the intended number.
    QCOMPARE(container.stateInstructor()->enteredStateCount(), count);
    CountingScreen screen;
    container.swapScreen(&screen);
    // The swap is what applies the rule: the screen is put in after the states were entered, so
    // the count it meets is already final.
    QCOMPARE(screen.focused, focused);
    // The screen lives on the stack and goes before the container does, so it is taken out first
    // and the container keeps no pointer to it.
    container.swapScreen(nullptr);
}

void TestPreBalancingContainer::maximisingEmitsOncePerMaximising()
{
    PreBalancingContainer container(nullptr);
    HostWindowSignals window;
    QSignalSpy maximised(&container, &PreBalancingContainer::topLevelWidgetMaximized);
    // The method is called by name through the meta-object, so the argument types have to match
    // its declared signature.
    const auto states = [&](Qt::WindowStates from, Qt::WindowStates to) {
        QMetaObject::invokeMethod(&container, "onTopLevelWindowStatesChanged", Q_ARG(Qt::WindowStates, from),
                                  Q_ARG(Qt::WindowStates, to), Q_ARG(QWidget*, &window));
    };
    // The change is reported twice before the window resizes. That must set up one watch, and
    // nothing is emitted until the resize comes.
    states(Qt::WindowNoState, Qt::WindowMaximized);
    states(Qt::WindowNoState, Qt::WindowMaximized);
    QCOMPARE(maximised.count(), 0);
    // The first resize ends the watch, so the second one adds nothing and the count is 1, not 2.
    window.reportResize();
    window.reportResize();
    QCOMPARE(maximised.count(), 1);
    QCOMPARE(maximised.at(0).at(0).toBool(), true);
    // Already large, or not becoming large: no watch.
    states(Qt::WindowMaximized, Qt::WindowFullScreen);
    states(Qt::WindowNoState, Qt::WindowMinimized);
    window.reportResize();
    QCOMPARE(maximised.count(), 1);
    // Going from a normal window to full screen counts as becoming large as well, which brings the
    // count from 1 to 2.
    states(Qt::WindowNoState, Qt::WindowFullScreen);
    window.reportResize();
    QCOMPARE(maximised.count(), 2);
}

void TestPreBalancingContainer::languageChangeRenewsTheExitKey()
{
    OpenedContainer o;
    PreBalancingContainer* container = o.open();
    QVERIFY(container);
    QSignalSpy changed(container, &PreBalancingContainer::translationChanged);
    // The caption is spoiled first; otherwise the check below would pass with the text left over
    // from the opening.
    o.menuBar.setButtonText(7, QStringLiteral("stale"));
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once, so the results can be read without running the event loop.
    QCoreApplication::sendEvent(container, &change);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(o.menuBar.button(7)->longText(), QStringLiteral("Exit Pre-Balancing"));
}

void TestPreBalancingContainer::wholeCycleThroughThePage_data()
{
    // The first column selects the stored record, the second is the configuration it must lead to,
    // and the third is how the names of its steps begin.
    QTest::addColumn<int>("settingsId");
    QTest::addColumn<int>("configuration");
    QTest::addColumn<QString>("prefix");
    // The device's stored records: 1 one plane with angle weights, 4 two planes with screws.
    QTest::newRow("one plane, angle weights") << 1 << int(Instructor::eSingleAngle) << "SA";
    QTest::newRow("two planes, screws") << 4 << int(Instructor::eDoubleMasses) << "DM";
}

// Opened from the bar view, a whole cycle on the device's engine with its delayed answers, driven
// through the moderator's soft-key click as the step's keys would, ends with the save: one exit,
// idle asked once, and the bar view's own bar back with its own keys, although the device answers
// the save after the exit. Nothing on the way logs a warning.
void TestPreBalancingContainer::wholeCycleThroughThePage()
{
    QFETCH(int, settingsId);
    QFETCH(int, configuration);
    QFETCH(QString, prefix);
    OpenedContainer o;
    // Read before the opening, to be compared with the captions on the bar once the container is
    // gone.
    const QStringList viewKeys = keyTexts(o.menuBar);
    QPointer<PreBalancingContainer> container = o.open();
    QVERIFY(container);
    o.answer(); // in pre-balancing, the workflow entered
    Instructor* instructor = container->stateInstructor();
    auto* backend = qobject_cast<Adapter*>(instructor->application());
    QVERIFY(backend);
    QStringList shown;
    QObject::connect(instructor, &Instructor::containerStateEntered, instructor,
                     [&shown](const tovren::Quorvel::FSMState2& record) {
                         const int selection = Selection::selectionFromState(record);
                         // The settings step is left out because it belongs to no configuration.
                         // The rest lose their common start, so the list can be checked against
                         // the row's prefix, such as SA or DM.
                         if (selection != Selection::SELECTION_SETTINGS)
                             shown << Selection::selectionName(selection).remove(QStringLiteral("SELECTION_"));
                     });
    // The switch takes effect through the device's answer, so it is followed by answer() and
    // checked before the cycle starts.
    backend->storageInterface()->switchCurrentSettings(manual_balancing::SettingsId(settingsId));
    o.answer();
    QCOMPARE(Supplier::settingsId(), settingsId);

    QSignalSpy left(container.data(), &PreBalancingContainer::preBalancingLeft);
    const int sentBefore = o.page.sentStates().count();
    auto* moderator = container->findChild<PreBalancingModerator*>();
    // Captures from here on, so messages of the opening are not counted against the cycle.
    LogCapture log(QString(), log4cxx::Level::getWarn());
    PreBalancingDeviceCycle cycle(o.page.device, backend, [moderator](PreBalancingDeviceCycle::Action action) {
        bool seized = false;
        emit moderator->menuButtonClickSeized(action, seized);
    });
    QVERIFY(cycle.run());
    // Lets through what the device still owes after the save, at a time when the container is
    // already leaving.
    o.answer();
    QCOMPARE(warnings(log), QStringList{});
    QCOMPARE(int(Supplier::actualConfiguration()), configuration);
    // Reaching this step shows that the run went as far as the compensation. On failure the steps
    // passed are printed, to show where it went another way.
    QVERIFY2(shown.contains(prefix + "_COMPENSATION_WAIT_MEASUREMENT_VALID"), qPrintable(shown.join(' ')));
    // A single step of the other configuration fails the test: in the row with SA, a name starting
    // with DM would be caught here.
    for (const QString& name : shown)
        QVERIFY2(name.startsWith(prefix + '_'), qPrintable(shown.join(' ')));

    QCOMPARE(left.count(), 1);
    // The list is complete, so neither the save nor its late answer may send a further request.
    QCOMPARE(o.page.sentStates().mid(sentBefore), QList<int>{0});
    o.deleteRemoved();
    QVERIFY(container.isNull());
    QCOMPARE(o.barOwner(), static_cast<IButtonBarCallback*>(o.page.view));
    QCOMPARE(keyTexts(o.menuBar), viewKeys);
}

void TestPreBalancingContainer::stepsShowTheirFramesAndKeys_data()
{
    // The columns and rows go to whichever test's data slot is running, so calling the other slot
    // fills this test's table. Of the columns, just settingsId is fetched here.
    wholeCycleThroughThePage_data();
}

// The operator presses the soft keys the steps offer (the settings step's own keys come with the
// settings page; its entry goes to the moderator as the key would hand it). At every turn the page
// shows the workflow screen with the step's work frame, and the key the operator needs is there.
void TestPreBalancingContainer::stepsShowTheirFramesAndKeys()
{
    using tovren::Quorvel::prebalancing::screen::PreBalancingWorkflowScreen;
    using tovren::Quorvel::menu::CMenuActions;
    QFETCH(int, settingsId);
    OpenedContainer o;
    QPointer<PreBalancingContainer> container = o.open();
    QVERIFY(container);
    o.answer();
    Instructor* instructor = container->stateInstructor();
    auto* backend = qobject_cast<Adapter*>(instructor->application());
    QVERIFY(backend);
    backend->storageInterface()->switchCurrentSettings(manual_balancing::SettingsId(settingsId));
    o.answer();

    auto* moderator = container->findChild<PreBalancingModerator*>();
    LogCapture log(QString(), log4cxx::Level::getWarn());
    // Problems are collected and compared after the run, because a failing QVERIFY inside the
    // callback would return from the callback alone and the cycle would go on.
    QStringList problems;
    QSet<QString> steps;
    PreBalancingDeviceCycle cycle(o.page.device, backend, [&](PreBalancingDeviceCycle::Action action) {
        // The step is read before anything is pressed, as the press can already lead to the next
        // one.
        const QString step = Selection::selectionName(Supplier::currentSelection());
        if (action == CMenuActions::eMenuPreBalancing_Enter_PreBalancing) {
            bool seized = false;
            emit moderator->menuButtonClickSeized(action, seized);
            return;
        }
        steps.insert(step);
        // isVisibleTo asks whether the screen would show if the container did, so the check does
        // not depend on the window being open. The conditions are ordered so that each pointer is
        // tested before it is used.
        auto* screen = qobject_cast<PreBalancingWorkflowScreen*>(container->currentScreen());
        if (!screen || !screen->isVisibleTo(container) || !screen->workFrame()
            || !screen->workFrame()->isVisibleTo(screen))
            problems << step + QStringLiteral(": no work frame shown");
        // The action is looked up among the keys the bar offers at this moment; a negative result
        // means that no key carries it.
        const int button = tovren::Oxma::preBalancingButtonOf(o.menuBar, action);
        if (button < 0) {
            // The missing key is noted and the action is then sent to the moderator directly, so
            // the cycle goes on and later steps are examined too.
            problems << step + QStringLiteral(": no key for action %1").arg(int(action));
            bool seized = false;
            emit moderator->menuButtonClickSeized(action, seized);
            return;
        }
        o.key(button);
    });
    QVERIFY(cycle.run());
    o.answer();
    QCOMPARE(problems, QStringList{});
    QCOMPARE(warnings(log), QStringList{});
    // Keys were pressed in the set-weights, measuring and saving steps at least.
    QVERIFY2(steps.size() >= 3, qPrintable(QStringList(steps.values()).join(' ')));
    // The page may already have deleted the container after the save; if it still exists, it must
    // at least be on its way out.
    QVERIFY(container.isNull() || container->isLeaving());
}

// The page goes (the host closing it) while a cycle runs and the device still owes answers: the
// container's children (updater, moderator, instructor, adapter) go with it, and the answers that
// arrive afterwards reach nothing of theirs. The sanitizer build watches this teardown.
void TestPreBalancingContainer::pageDestroyedMidCycle()
{
    OpenedContainer o;
    QPointer<PreBalancingContainer> container = o.open();
    o.answer();
    auto* backend = qobject_cast<Adapter*>(container->stateInstructor()->application());
    QVERIFY(backend);
    auto* moderator = container->findChild<PreBalancingModerator*>();
    LogCapture log(QString(), log4cxx::Level::getWarn());
    PreBalancingDeviceCycle cycle(o.page.device, backend, [moderator](PreBalancingDeviceCycle::Action action) {
        bool seized = false;
        emit moderator->menuButtonClickSeized(action, seized);
    });
    // Brings the run past the settings step, with the answers up to that point let through, so the
    // page is destroyed while a cycle is under way.
    cycle.step(450);
    cycle.click(tovren::Quorvel::menu::CMenuActions::eMenuPreBalancing_Enter_PreBalancing);
    cycle.answerAll();
    // An edit the updater still holds back when the page goes.
    container->weightsUpdater()->update();
    cycle.step(450);
    // Makes sure that the cycle has been entered and is not finished at the moment the page goes.
    QCOMPARE(backend->state(), manual_balancing::InitialPosition_Idle);
    // A second watch on a child shows that the container took it along and did not leave it
    // behind.
    QPointer<PreBalancingModerator> moderatorLeft(moderator);
    o.page.f.destroyPage();
    QVERIFY(container.isNull());
    QVERIFY(moderatorLeft.isNull());
    // Time goes on and the pending answers arrive after the teardown, which is the situation the
    // test is for; a warning logged by then would show below.
    cycle.step(450);
    o.answer();
    QCOMPARE(warnings(log), QStringList{});
}

// Ignored, a press or a context-menu request would go on to the page, which opens its edit selection
// and menu over the workflow.
void TestPreBalancingContainer::pressesAndContextMenusStayOnTheContainer()
{
    OpenedContainer o;
    PreBalancingContainer* container = o.open();
    QVERIFY(container);
    // The counters sit on the page itself. Qt passes an unaccepted event of these kinds on to the
    // parent, so a count of 0 means that it stopped before the page.
    EventTypeCounter pageMenus(o.page.f.page, QEvent::ContextMenu);
    EventTypeCounter pagePresses(o.page.f.page, QEvent::MouseButtonPress);
    const QPoint at(5, 5);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, container->mapToGlobal(at));
    // Sent through the application, which does the passing on to parents; calling the container's
    // handler directly would leave that out and prove nothing.
    QApplication::sendEvent(container, &menu);
    // The right button is used, and it is named both as the button that caused the event and as
    // one held down, as in a real press.
    QMouseEvent press(QEvent::MouseButtonPress, at, container->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(container, &press);
    QCOMPARE(pageMenus.count, 0);
    QCOMPARE(pagePresses.count, 0);
}

// The test class stands in a source file and carries Q_OBJECT, so its generated .moc file has to
// be included after the class; without it the meta-object with the test slots would be missing
// when linking.
QUORVEL_TEST_MAIN(TestPreBalancingContainer)
#include "tst_PreBalancingContainer.moc"
