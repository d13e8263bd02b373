/*
 * Checks how the stored step of a workflow becomes a work frame inside the workflow screen, and
 * how a monitor and its handler put that frame in and take it out again. A test that shows a frame
 * first stores a step through enterActivity and then reaches showWorkFrame, directly or by
 * activating the handler; the screen derives a frame key from the step and fetches the frame for
 * it. Frames outlive their time in a screen and come back for a later step, so tests that show one
 * also remove it before the screen is destroyed. The step record and the class registry are shared
 * too, which is why a fixture or rig and the replaced creators stand at the start of a test. Keys
 * without a frame and screens of the wrong type are recognised by counting warnings on one logger.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingContainer.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateSelection.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStates.h"
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingFooterWidget.h"
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingHeaderWidget.h"
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingMessageWidget.h"
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingOnePlaneWorkFrame.h"
#include "gui/ui/src/Quorvel/prebalancing/handler/PreBalancingWorkflowScreenHandler.h"
#include "gui/ui/src/Quorvel/prebalancing/monitors/PreBalancingWorkflowMonitor.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingMonitorProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingScreenHandlerProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/screens/PreBalancingWorkflowScreen.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingInstructorRig.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/components/PreBalancingWorkFrameRig.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <QBoxLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace tovren::Quorvel::prebalancing;
using tovren::test::InstructorRig;
using tovren::test::LogCapture;
using tovren::test::PreBalancingWorkFrameRig;
using Actions = tovren::Quorvel::menu::CMenuActions;
using F = provider::PreBalancingWorkFrameProvider;
using Registry = provider::PreBalancingProvidedClassRegistry;
using Screen = screen::PreBalancingWorkflowScreen;
using Data = supplier::PreBalancingDataSupplier;
using Texts = supplier::PreBalancingTextSupplier;
using W = PreBalancingWorkFrame;

// QTest::addColumn and QFETCH handle cells by their metatype, so the types used as columns below
// have to be declared, and at global scope.
Q_DECLARE_METATYPE(F::Frame)
Q_DECLARE_METATYPE(QMargins)

namespace {

// Each LogCapture here listens to this logger, so the expected counts cover only what is written
// to it.
const QString assertLogger = QStringLiteral("tovren.QtAssert");

// The count runs from the creation of the capture, so a second check in the same test sees the
// sum: handlerOfAnotherScreen expects 1 after activating and 2 after deactivating.
int warnings(const LogCapture& log)
{
    return log.messages(QStringLiteral("WARN")).size();
}

// The current step's activity word and collision flag, as the moderator stores them.
void enterActivity(int activityWord, bool collision = false)
{
    // The record goes to the data supplier as a whole, replacing the step stored before. It has to
    // be stored before showWorkFrame, which chooses the frame from it, and after the fixture or
    // rig has been set up.
    tovren::Quorvel::FSMState2 record;
    PreBalancingStates::initState(record, 0, provider::PreBalancingMonitorProvider::MONITOR_WORKFLOW,
                                  provider::PreBalancingScreenHandlerProvider::HANDLER_WORKFLOW, 1, activityWord,
                                  collision, false);
    Data::setContainerState(record);
}

// A work frame that notes what reaches its soft-key slots.
class RecordingFrame : public PreBalancingWorkFrame
{
public:
    // The notes keep the order of arrival, so handlerOrder can compare one list and thereby check
    // the route, the arguments and the sequence of all three slots together.
    void onMenuButtonClicked(Actions::MenuAction action) override { notes << QStringLiteral("click %1").arg(action); }
    void onMenuButtonPressed(bool down, Actions::MenuAction action, bool& checkPressEnables) override
    {
        // The bool is formatted as a number, so a press arrives as "press 1 ..." and a release
        // would read "press 0 ...".
        notes << QStringLiteral("press %1 %2").arg(down).arg(action);
        checkPressEnables = false;
    }
    void onIsMenuActionDisabled(Actions::MenuAction action, bool& disabled, bool& handled) override
    {
        notes << QStringLiteral("query %1").arg(action);
        // Both answers are set to true because the caller starts them at false; a query that never
        // reached the frame would leave them unchanged.
        disabled = true;
        handled = true;
    }
    QStringList notes;
};

// A frame with a box layout of two children, as the two-plane frames have.
class TwoChildFrame : public PreBalancingWorkFrame
{
public:
    // The layout is set on the frame by its constructor argument, and adding the two widgets makes
    // them children of the frame, so nothing here needs deleting by hand.
    TwoChildFrame()
    {
        auto* layout = new QHBoxLayout(this);
        layout->addWidget(new QWidget);
        layout->addWidget(new QWidget);
    }
};

} // namespace

// What a monitor needs of the moderator: its click and deactivation signals, the enables slot.
class StepModerator : public QObject
{
    Q_OBJECT

signals:
    // The argument type is written with its full namespace because connections made by signature
    // text compare the text, not the type it resolves to.
    void menuButtonClicked(tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void stateDeactivated();

public slots:
    // Gives the monitor the slot it connects to; no test here depends on how often it is called.
    void updateMenuButtonEnables() {}
};

class TestPreBalancingWorkflowScreen : public QObject
{
    Q_OBJECT

private slots:
    void frameKey_data();
    void frameKey();
    void showWorkFrame_data();
    void showWorkFrame();
    void showWithoutProvider();
    void stepChangeReinstallsTheCachedFrame();
    void adaptLayout_data();
    void adaptLayout();
    void screenTexts();
    void monitorDestructor_data();
    void monitorDestructor();
    void handlerOrder();
    void handlerOfAnotherScreen();
    void settingsRoundTripsLeaveOneScreen();
};

// Each row gives a flange combination, an activity and the collision flag with the key expected
// for them. The flag matters only for the move activity: the balancing and correction rows with a
// collision still give their ordinary keys. NO_FRAME stands for a combination that has no frame
// and is distinct from FRAME_EMPTY, which is a real frame.
void TestPreBalancingWorkflowScreen::frameKey_data()
{
    QTest::addColumn<int>("flanges");
    QTest::addColumn<int>("activity");
    QTest::addColumn<bool>("collision");
    QTest::addColumn<F::Frame>("key");

    // Neutral, neutral with rpm, test and correction masses all lead to the neutral keys, so the
    // rows below spread these four activities over different flanges.
    const int neutral = Screen::ACTIVITY_NEUTRAL;
    const int move = Screen::ACTIVITY_MOVE_WEIGHT_DEGREES;
    QTest::newRow("neutral, no flanges") << int(W::NO_FLANGES) << neutral << false << F::FRAME_EMPTY;
    QTest::newRow("neutral with rpm, angle") << int(W::FLANGES_ANGLE_NONE) << int(Screen::ACTIVITY_NEUTRAL_WITH_RPM)
                                             << false << F::FRAME_ONE_PLANE_ANGLE_NEUTRAL;
    QTest::newRow("test, masses masses") << int(W::FLANGES_MASSES_MASSES) << int(Screen::ACTIVITY_TEST) << false
                                         << F::FRAME_TWO_PLANES_MASSES_MASSES_NEUTRAL;
    QTest::newRow("correction masses, masses angle, collision")
        << int(W::FLANGES_MASSES_ANGLE) << int(Screen::ACTIVITY_CORRECTION_MASSES) << true
        << F::FRAME_TWO_PLANES_MASSES_ANGLE_NEUTRAL;
    QTest::newRow("move, angle") << int(W::FLANGES_ANGLE_NONE) << move << false
                                 << F::FRAME_ONE_PLANE_ANGLE_MOVE_WEIGHT_DEGREES;
    QTest::newRow("move, angle, collision") << int(W::FLANGES_ANGLE_NONE) << move << true
                                            << F::FRAME_ONE_PLANE_ANGLE_MOVE_WEIGHT_DEGREES_COLLISION;
    QTest::newRow("move, angle masses") << int(W::FLANGES_ANGLE_MASSES) << move << false
                                        << F::FRAME_TWO_PLANES_ANGLE_MASSES_MOVE_WEIGHT_DEGREES;
    QTest::newRow("move, masses angle, collision") << int(W::FLANGES_MASSES_ANGLE) << move << true
                                                   << F::FRAME_TWO_PLANES_MASSES_ANGLE_MOVE_WEIGHT_DEGREES_COLLISION;
    // Without flanges the move activity falls back to the empty frame, collision or not, whereas
    // balancing without flanges has no frame at all. Moving by degrees needs an angle flange: the
    // two rows with masses only give NO_FRAME.
    QTest::newRow("move, no flanges, collision") << int(W::NO_FLANGES) << move << true << F::FRAME_EMPTY;
    QTest::newRow("move, masses") << int(W::FLANGES_MASSES_NONE) << move << false << F::NO_FRAME;
    QTest::newRow("move, masses masses, collision") << int(W::FLANGES_MASSES_MASSES) << move << true << F::NO_FRAME;
    QTest::newRow("balancing, angle angle, collision") << int(W::FLANGES_ANGLE_ANGLE)
                                                       << int(Screen::ACTIVITY_BALANCING) << true
                                                       << F::FRAME_TWO_PLANES_ANGLE_ANGLE_BALANCING;
    QTest::newRow("balancing, no flanges") << int(W::NO_FLANGES) << int(Screen::ACTIVITY_BALANCING) << false
                                           << F::NO_FRAME;
    // Test extras shares the change-weight keys with the correction activity of that kind; it has
    // them for masses but not for a single angle flange.
    QTest::newRow("test extras, masses") << int(W::FLANGES_MASSES_NONE) << int(Screen::ACTIVITY_TEST_EXTRAS) << false
                                         << F::FRAME_ONE_PLANE_MASSES_CHANGE_WEIGHT;
    QTest::newRow("test extras, angle") << int(W::FLANGES_ANGLE_NONE) << int(Screen::ACTIVITY_TEST_EXTRAS) << false
                                        << F::NO_FRAME;
    QTest::newRow("change weight, angle masses")
        << int(W::FLANGES_ANGLE_MASSES) << int(Screen::ACTIVITY_CORRECTION_MASSES_CHANGE_WEIGHT) << false
        << F::FRAME_TWO_PLANES_ANGLE_MASSES_CHANGE_WEIGHT;
    // Selecting a position needs a masses flange: masses on both planes has a key, angle on both
    // planes has none.
    QTest::newRow("select position, masses masses")
        << int(W::FLANGES_MASSES_MASSES) << int(Screen::ACTIVITY_CORRECTION_MASSES_SELECT_POSITION) << false
        << F::FRAME_TWO_PLANES_MASSES_MASSES_SELECT_POSITION;
    QTest::newRow("select position, angle angle")
        << int(W::FLANGES_ANGLE_ANGLE) << int(Screen::ACTIVITY_CORRECTION_MASSES_SELECT_POSITION) << false
        << F::NO_FRAME;
    QTest::newRow("static, masses") << int(W::FLANGES_MASSES_NONE) << int(Screen::ACTIVITY_STATIC) << false
                                    << F::FRAME_ONE_PLANE_MASSES_STATIC;
    QTest::newRow("rebalancing, masses angle") << int(W::FLANGES_MASSES_ANGLE) << int(Screen::ACTIVITY_REBALANCING)
                                               << false << F::FRAME_TWO_PLANES_MASSES_ANGLE_REBALANCING;
    QTest::newRow("no activity") << int(W::FLANGES_ANGLE_NONE) << int(Screen::NO_ACTIVITY) << false << F::NO_FRAME;
    QTest::newRow("unknown activity") << int(W::FLANGES_ANGLE_NONE) << 0xC00 << false << F::NO_FRAME;
    // 0x13 holds none of the bits that the "masked bits" row of showWorkFrame_data expects to be
    // dropped, so the value reaches the lookup as it is and has to be refused there.
    QTest::newRow("unknown flanges") << 0x13 << neutral << false << F::NO_FRAME;
}

void TestPreBalancingWorkflowScreen::frameKey()
{
    QFETCH(int, flanges);
    QFETCH(int, activity);
    QFETCH(bool, collision);
    QFETCH(F::Frame, key);

    // The capture has to exist before the lookup, since the warning is part of the result: exactly
    // one for NO_FRAME and none for a key that was found, FRAME_EMPTY included.
    LogCapture log(assertLogger);
    QCOMPARE(Screen::frameKey(flanges, activity, collision), key);
    QCOMPARE(warnings(log), key == F::NO_FRAME ? 1 : 0);
}

// The word combines activity and flanges as a step stores them, so these rows also cover the
// splitting that frameKey is spared. In the second row the flange part is 0x20 | 0xC | 0x80 = 0xAC
// and has to come out as 0x20. A flanges value of -1 means that the row does not check them.
void TestPreBalancingWorkflowScreen::showWorkFrame_data()
{
    QTest::addColumn<int>("activityWord");
    QTest::addColumn<QByteArray>("frameClass");
    QTest::addColumn<int>("flanges");
    QTest::newRow("two-plane balancing")
        << (Screen::ACTIVITY_BALANCING | W::FLANGES_ANGLE_ANGLE)
        << QByteArray("tovren::Quorvel::prebalancing::component::PreBalancingTwoPlanesBalancingWorkFrame") << 0x11;
    // Bits outside the activity and the two flange nibbles' kinds choose nothing.
    QTest::newRow("masked bits") << (0x10000 | Screen::ACTIVITY_STATIC | W::FLANGES_MASSES_NONE | 0xC | 0x80)
                                 << QByteArray("tovren::Quorvel::prebalancing::component::PreBalancingOnePlaneStaticWorkFrame")
                                 << 0x20;
    QTest::newRow("empty") << int(Screen::ACTIVITY_NEUTRAL)
                           << QByteArray("tovren::Quorvel::prebalancing::component::PreBalancingEmptyWorkFrame") << -1;
}

void TestPreBalancingWorkflowScreen::showWorkFrame()
{
    QFETCH(int, activityWord);
    QFETCH(QByteArray, frameClass);
    QFETCH(int, flanges);

    PreBalancingWorkFrameRig rig;
    // Only the "masked bits" row takes this branch: 0xAC & 0x30 is 0x20, while the balancing row
    // gives 0x11 & 0x30 = 0x10. The plane data must be in place before the frame is shown.
    if ((activityWord & 0x30) == W::FLANGES_MASSES_NONE)
        tovren::test::PreBalancingFixture::setScrewPlane(false, 0);
    // The speed and the step are stored before the screen exists, because showWorkFrame fills
    // header, footer and message from the supplier in the same call that installs the frame.
    Data::setActualRpm(1234);
    enterActivity(activityWord);
    Screen screen;
    screen.showWorkFrame();

    PreBalancingWorkFrame* frame = screen.workFrame();
    QVERIFY(frame);
    QCOMPARE(QByteArray(frame->metaObject()->className()), frameClass);
    // Installing makes the frame a child of the screen, which is what would delete it along with
    // the screen if it were not removed at the end.
    QCOMPARE(frame->parentWidget(), &screen);
    QVERIFY(!frame->isHidden());
    QVERIFY(!frame->isReleased());
    if (flanges >= 0)
        QCOMPARE(int(frame->flanges()), flanges);
    auto* header = screen.findChild<component::PreBalancingHeaderWidget*>(QStringLiteral("header"));
    auto* footer = screen.findChild<component::PreBalancingFooterWidget*>(QStringLiteral("footer"));
    auto* message = screen.findChild<component::PreBalancingMessageWidget*>(QStringLiteral("message"));
    // The expected texts are asked from the text supplier instead of being written out, so the
    // test checks that they reach the widgets and does not depend on their wording.
    QCOMPARE(header->set(), Texts::configurationSetTexts().at(0));
    QCOMPARE(header->step(), Texts::stepTexts().at(0));
    QCOMPARE(footer->actualRotationSpeed(), Texts::rpmText(1234));
    QCOMPARE(message->instruction(), Texts::instructionText());
    // The screen is destroyed before the rig. A frame that is still its child would be deleted
    // with it, although it is meant to outlive the screen that shows it.
    screen.removeWorkFrame();
}

void TestPreBalancingWorkflowScreen::showWithoutProvider()
{
    // The plain fixture takes the place of the work frame rig, so a step whose key is valid still
    // gets no frame. The next test shows the same activity word with the rig and does get one.
    tovren::test::PreBalancingFixture fixture;
    enterActivity(Screen::ACTIVITY_BALANCING | W::FLANGES_ANGLE_NONE);
    Screen screen;
    auto* header = screen.findChild<component::PreBalancingHeaderWidget*>(QStringLiteral("header"));
    auto* message = screen.findChild<component::PreBalancingMessageWidget*>(QStringLiteral("message"));
    // Marker texts tell an untouched widget from one that was refilled: showWorkFrame has to give
    // up before it updates any caption when there is no frame.
    header->setSet(QStringLiteral("kept"));
    message->setInstruction(QStringLiteral("kept too"));

    LogCapture log(assertLogger);
    screen.showWorkFrame();
    QCOMPARE(screen.workFrame(), nullptr);
    QCOMPARE(warnings(log), 1);
    QCOMPARE(header->set(), QStringLiteral("kept"));
    QCOMPARE(message->instruction(), QStringLiteral("kept too"));
}

void TestPreBalancingWorkflowScreen::stepChangeReinstallsTheCachedFrame()
{
    PreBalancingWorkFrameRig rig;
    enterActivity(Screen::ACTIVITY_BALANCING | W::FLANGES_ANGLE_NONE);
    Screen screen;
    screen.showWorkFrame();
    // The QPointer turns null if the frame is deleted, so the checks after removeWorkFrame can
    // tell a frame that was only taken out from one that was destroyed.
    QPointer<PreBalancingWorkFrame> frame = screen.workFrame();
    QVERIFY(frame);
    // The spy starts after the first show, so it misses the flanges set there. It counts two
    // changes later: the reset to NO_FLANGES on removal and the new value on the second show.
    QSignalSpy flangesChanged(frame.data(), &PreBalancingWorkFrame::flangesChanged);
    auto* onePlane = qobject_cast<component::PreBalancingOnePlaneWorkFrame*>(frame.data());
    QVERIFY(onePlane && onePlane->decorator());

    // Removal does more than detach the frame: it releases the frame, clears its parent and
    // flanges and drops the decorator. Without that reset the second show would set equal flanges
    // on a frame still in use.
    screen.removeWorkFrame();
    QCOMPARE(screen.workFrame(), nullptr);
    QVERIFY(frame);
    QVERIFY(frame->isReleased());
    QCOMPARE(frame->parentWidget(), nullptr);
    QCOMPARE(frame->flanges(), W::NO_FLANGES);
    QCOMPARE(onePlane->decorator(), nullptr);

    // The next step of the same key: the cached frame again, its flanges set and decorated anew.
    enterActivity(Screen::ACTIVITY_BALANCING | W::FLANGES_ANGLE_NONE | 0x4);
    // The stored word differs from the first by 0x4, a bit that chooses nothing, so the key stays
    // the same and the identical frame object has to return.
    screen.showWorkFrame();
    QCOMPARE(screen.workFrame(), frame.data());
    QVERIFY(!frame->isReleased());
    QCOMPARE(frame->flanges(), W::FLANGES_ANGLE_NONE);
    QCOMPARE(flangesChanged.count(), 2);
    QVERIFY(onePlane->decorator());
    QVERIFY(!onePlane->decorator()->isReleased());
    // A second frame created beside the cached one would show up here as a count of 2.
    QCOMPARE(screen.findChildren<PreBalancingWorkFrame*>().size(), 1);
    screen.removeWorkFrame();
}

// The window size decides margins and spacing, the screen's own size decides the direction, so the
// two vary independently. The frame's children are stacked when the screen is narrower than it is
// high: 699 x 700 stacks, while 700 x 700 still places them side by side.
void TestPreBalancingWorkflowScreen::adaptLayout_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("screenSize");
    QTest::addColumn<QMargins>("header");
    QTest::addColumn<QMargins>("message");
    QTest::addColumn<QMargins>("work");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("direction");
    const int across = QBoxLayout::LeftToRight;
    const int stacked = QBoxLayout::TopToBottom;
    // One pixel of window width separates this row from the next. At 749 the side margin is 8 with
    // a spacing of 10; at 750 both are 12, and the margins above and below start to differ between
    // message and work area.
    QTest::newRow("749 x 550") << QSize(749, 550) << QSize(700, 500) << QMargins(8, 4, 8, 4) << QMargins(8, 4, 8, 4)
                               << QMargins(8, 4, 8, 4) << 10 << across;
    QTest::newRow("750 x 550") << QSize(750, 550) << QSize(700, 500) << QMargins(12, 4, 12, 4)
                               << QMargins(12, 8, 12, 8) << QMargins(12, 6, 12, 6) << 12 << across;
    // Width alone does not give the larger margins: 2000 wide but only 700 high keeps the side
    // margin of 12, while 1499 x 1000 gets 16 and 1500 x 1000 gets 24.
    QTest::newRow("2000 x 700") << QSize(2000, 700) << QSize(700, 700) << QMargins(12, 6, 12, 6)
                                << QMargins(12, 12, 12, 12) << QMargins(12, 8, 12, 8) << 12 << across;
    QTest::newRow("1499 x 1000") << QSize(1499, 1000) << QSize(699, 700) << QMargins(16, 6, 16, 6)
                                 << QMargins(16, 16, 16, 16) << QMargins(16, 12, 16, 12) << 16 << stacked;
    QTest::newRow("1500 x 1000") << QSize(1500, 1000) << QSize(400, 900) << QMargins(24, 6, 24, 6)
                                 << QMargins(24, 24, 24, 24) << QMargins(24, 16, 24, 16) << 24 << stacked;
}

void TestPreBalancingWorkflowScreen::adaptLayout()
{
    QFETCH(QSize, window);
    QFETCH(QSize, screenSize);
    QFETCH(QMargins, header);
    QFETCH(QMargins, message);
    QFETCH(QMargins, work);
    QFETCH(int, spacing);
    QFETCH(int, direction);

    tovren::test::PreBalancingFixture fixture;
    // The outer widget plays the window and the screen is its child with a size of its own.
    // Neither is shown, so Qt holds back their resize events and the test calls adaptLayout
    // itself.
    QWidget top;
    top.resize(window);
    auto* screen = new Screen(&top);
    screen->resize(screenSize);
    // The frame needs a box layout of its own, since adaptLayout also sets the spacing and
    // direction of the installed frame's layout.
    TwoChildFrame frame;
    screen->installWorkFrame(&frame);
    screen->adaptLayout();

    QCOMPARE(screen->findChild<QWidget*>(QStringLiteral("header"))->contentsMargins(), header);
    QCOMPARE(screen->findChild<QWidget*>(QStringLiteral("footer"))->contentsMargins(), header);
    QCOMPARE(screen->findChild<QWidget*>(QStringLiteral("message"))->contentsMargins(), message);
    QCOMPARE(screen->findChild<QLayout*>(QStringLiteral("workLayout"))->contentsMargins(), work);
    auto* flanges = qobject_cast<QBoxLayout*>(frame.layout());
    QCOMPARE(flanges->spacing(), spacing);
    QCOMPARE(int(flanges->direction()), direction);
    // The frame is a local object destroyed before the outer widget, so it is taken out first;
    // otherwise the screen would outlive a frame it still holds.
    screen->removeWorkFrame();
}

void TestPreBalancingWorkflowScreen::screenTexts()
{
    tovren::test::PreBalancingFixture fixture;
    enterActivity(Screen::ACTIVITY_NEUTRAL);
    Screen screen;
    auto* header = screen.findChild<component::PreBalancingHeaderWidget*>(QStringLiteral("header"));
    // Guards the access to index 1 below: with too few texts the test stops here as a failure
    // instead of running past the end of the list.
    QVERIFY(Texts::stepTexts().size() >= 2);

    // The steps only: the set caption stays.
    header->setSet(QStringLiteral("kept"));
    screen.updateHeader();
    QCOMPARE(header->set(), QStringLiteral("kept"));
    QCOMPARE(header->step(), Texts::stepTexts().at(0));
    QCOMPARE(header->ofSteps(), Texts::stepTexts().at(1));

    // The set caption has its own update: this call replaces the marker text that updateHeader
    // left alone, with entry 0 as the set and entry 1 as its name.
    screen.updateSetDisplay();
    QCOMPARE(header->set(), Texts::configurationSetTexts().at(0));
    QCOMPARE(header->setName(), Texts::configurationSetTexts().at(1));
}

// The monitor deletes its screen only while nobody else has taken it over. A screen shown in the
// container or given to another parent survives; one that was never placed, or was taken out
// again, goes with the monitor.
void TestPreBalancingWorkflowScreen::monitorDestructor_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("screenDeleted");
    QTest::newRow("no parent") << "none" << true;
    QTest::newRow("shown in the container") << "shown" << false;
    QTest::newRow("taken out of the container") << "taken out" << true;
    QTest::newRow("another parent") << "other" << false;
}

void TestPreBalancingWorkflowScreen::monitorDestructor()
{
    QFETCH(QString, place);
    QFETCH(bool, screenDeleted);

    InstructorRig rig;
    QWidget otherParent;
    // Created with new because deleting it at a chosen moment, after the screen has been placed,
    // is the step under test.
    auto* monitor = new monitor::PreBalancingWorkflowMonitor;
    QPointer<PreBalancingScreen> screen = monitor->screen();
    QVERIFY(qobject_cast<Screen*>(screen.data()));
    QCOMPARE(screen->parent(), nullptr);
    if (place != QLatin1String("none") && place != QLatin1String("other"))
        rig.container->swapScreen(screen);
    // Swapping in null empties the container and hands back the screen it held, which leaves the
    // monitor responsible for it again.
    if (place == QLatin1String("taken out"))
        QCOMPARE(rig.container->swapScreen(nullptr), screen.data());
    // The screen survives the monitor in this case and is deleted by otherParent when the test
    // ends.
    if (place == QLatin1String("other"))
        screen->setParent(&otherParent);

    delete monitor;
    // The QPointer became null exactly if the destructor deleted the screen.
    QCOMPARE(screen.isNull(), screenDeleted);
    if (place == QLatin1String("shown"))
        QCOMPARE(rig.container->currentScreen(), screen.data());
}

void TestPreBalancingWorkflowScreen::handlerOrder()
{
    // While this object lives, the empty frame's class name yields a RecordingFrame, and the
    // neutral step without flanges asks for just that frame. It is declared before the rig so that
    // it is in place for every frame the rig's provider creates.
    const Registry::ScopedCreator recording("tovren::Quorvel::prebalancing::component::PreBalancingEmptyWorkFrame",
                                            [](const Registry::Arguments&) { return new RecordingFrame; });
    PreBalancingWorkFrameRig rig;
    enterActivity(Screen::ACTIVITY_NEUTRAL);
    StepModerator moderator;
    monitor::PreBalancingWorkflowMonitor monitor;
    auto* screen = qobject_cast<Screen*>(monitor.screen());
    QVERIFY(screen);
    // A receiver of an earlier step, which the handler cuts off.
    QStringList earlier;
    // Connected before the activation on purpose: the list must stay empty, which shows that
    // activating the handler removes older receivers of the click signal before it connects the
    // screen.
    QObject::connect(&monitor, &PreBalancingMonitor::menuButtonClicked,
                     [&earlier](Actions::MenuAction) { earlier << QStringLiteral("earlier"); });

    handler::PreBalancingWorkflowScreenHandler handler;
    QVERIFY(handler.isReleased());
    monitor.activate(&moderator, &handler);
    QVERIFY(!handler.isReleased());
    QCOMPARE(handler.screen(), screen);

    // Only when the sources were set before the frame was installed does the frame hear the monitor.
    auto* frame = dynamic_cast<RecordingFrame*>(screen->workFrame());
    // RecordingFrame has no Q_OBJECT macro, hence the dynamic_cast above; a null result means that
    // the replaced creator was not used.
    QVERIFY(frame);
    // The click enters at the moderator and so also tests the link from moderator to monitor; the
    // press and the query are given to the monitor directly.
    emit moderator.menuButtonClicked(Actions::eMenuNext);
    monitor.onMenuButtonPressed(true, Actions::eMenuInc);
    // Both flags travel by reference through the signal chain, so they can only turn true if the
    // frame's slot runs before the call returns.
    bool disabled = false;
    bool handled = false;
    monitor.onIsMenuActionDisabled(Actions::eMenuOK, disabled, handled);
    QCOMPARE(frame->notes, (QStringList{QStringLiteral("click %1").arg(Actions::eMenuNext),
                                        QStringLiteral("press 1 %1").arg(Actions::eMenuInc),
                                        QStringLiteral("query %1").arg(Actions::eMenuOK)}));
    QVERIFY(disabled && handled);
    QVERIFY(earlier.isEmpty());

    // Leaving the step: the monitor's deactivation runs the handler's, which takes the frame out.
    emit moderator.stateDeactivated();
    // A single signal from the moderator has to undo everything: the handler is released and
    // forgets its screen, the frame is released and detached, and the screen is hidden but kept
    // for the next step.
    QVERIFY(handler.isReleased());
    QCOMPARE(handler.screen(), nullptr);
    QCOMPARE(screen->workFrame(), nullptr);
    QVERIFY(frame->isReleased());
    QCOMPARE(frame->parentWidget(), nullptr);
    QVERIFY(screen->isHidden());

    // Another step: the same handler again, the cached frame back in. The moderator cuts its
    // signals after each step.
    QObject::disconnect(&moderator, nullptr, &monitor, nullptr);
    monitor.activate(&moderator, &handler);
    QCOMPARE(screen->workFrame(), frame);
    // Takes the frame out once more before the monitor is destroyed, because the monitor deletes
    // its parentless screen together with any children.
    emit moderator.stateDeactivated();
}

void TestPreBalancingWorkflowScreen::handlerOfAnotherScreen()
{
    // A screen that is not the workflow screen. It records only the click source, which is enough
    // to see whether the general part of the activation still took place.
    struct OtherScreen : PreBalancingScreen
    {
        void setMenuButtonClickedSource(QObject* sender, const char*) override { clickSource = sender; }
        void setMenuButtonPressedSource(QObject*, const char*) override {}
        void setMenuActionDisabledSource(QObject*, const char*) override {}
        QObject* clickSource = nullptr;
    };
    OtherScreen other;
    PreBalancingMonitor monitor;
    handler::PreBalancingWorkflowScreenHandler handler;

    LogCapture log(assertLogger);
    handler.activate(&monitor, &other);
    // The wrong screen type costs one warning but does not stop the activation: the source is
    // connected and the handler counts as active, so it still has to be deactivated, which warns
    // again.
    QCOMPARE(warnings(log), 1);
    QCOMPARE(other.clickSource, &monitor);
    QVERIFY(!handler.isReleased());
    handler.deactivate();
    QCOMPARE(warnings(log), 2);
    QVERIFY(handler.isReleased());
}

void TestPreBalancingWorkflowScreen::settingsRoundTripsLeaveOneScreen()
{
    // The settings step with a plain screen, as long as the configuration screens are not built.
    struct PlainScreen : PreBalancingScreen
    {
        void setMenuButtonClickedSource(QObject*, const char*) override {}
        void setMenuButtonPressedSource(QObject*, const char*) override {}
        void setMenuActionDisabledSource(QObject*, const char*) override {}
    };
    // Puts a plain screen into an otherwise unchanged monitor, so the settings step can be entered
    // without its real screen.
    struct PlainMonitor : PreBalancingMonitor
    {
        explicit PlainMonitor(QObject* parent)
            : PreBalancingMonitor(parent)
        {
            setScreen(new PlainScreen);
        }
    };
    // Registered under the class name that is looked up for the settings step. Both creators
    // precede the rig, so they are in place before it shows its first step.
    const Registry::ScopedCreator configurationMonitor(
        "tovren::Quorvel::prebalancing::monitor::PreBalancingConfigurationMonitor",
        [](const Registry::Arguments& arguments) { return new PlainMonitor(arguments.parent); });
    const Registry::ScopedCreator settingsHandler(
        "tovren::Quorvel::prebalancing::handler::PreBalancingConfigurationSettingsScreenHandler",
        [](const Registry::Arguments& arguments) { return new PreBalancingScreenHandler(arguments.parent); });

    InstructorRig rig;
    const int workflowStep = tovren::test::step("SA_NEUTRAL");
    // Repeating the trip makes leftovers add up: a workflow screen left in the container on every
    // trip would give a count of 5 below instead of 1.
    for (int trip = 0; trip < 5; ++trip) {
        rig.show(PreBalancingStateSelection::SELECTION_SETTINGS);
        QCOMPARE(InstructorRig::shown(), int(PreBalancingStateSelection::SELECTION_SETTINGS));
        rig.show(workflowStep);
        QCOMPARE(InstructorRig::shown(), workflowStep);
        QVERIFY(qobject_cast<Screen*>(rig.container->currentScreen()));
    }
    QCOMPARE(rig.container->findChildren<Screen*>().size(), 1);
    // The loop ends in the workflow step, where one screen is correct. Leaving it once more has to
    // bring the count to 0, so the last screen is not kept as a hidden child either.
    rig.show(PreBalancingStateSelection::SELECTION_SETTINGS);
    QCOMPARE(rig.container->findChildren<Screen*>().size(), 0);
}

// The moc output is included after this line because StepModerator and the test class declare
// Q_OBJECT in a .cpp file.
QUORVEL_TEST_MAIN(TestPreBalancingWorkflowScreen)
#include "tst_PreBalancingWorkflowScreen.moc"
