/*
 * Operates the balancing tests view through its child widgets and compares what the simulated
 * device was sent, and what the view then shows and logs. TestsPage gives access to the form and
 * to the device's side: answer() lets pending answers arrive, advance() on the balancing block
 * moves simulated time, and holdRunning() reports a test the view did not start. The usual order
 * is to prepare the device or form, click, let the device answer and then move time. Log captures
 * are opened just before the step they watch, so messages from the preparation are not counted.
 */
#include "gui/ui/src/Quorvel/balancing/BalancingTestsMotorMovementParametersWidget.h"
#include "gui/ui/src/Quorvel/balancing/BalancingTestsWidget.h"
#include "platform/common_types/balancing/CircleTestParameter.h"
#include "platform/common_types/balancing/MotorMovementParameter.h"
#include "platform/common_types/balancing/MotorTestParameter.h"
#include "platform/common_types/balancing/TestParameters.h"
#include "tests/support/BalancingPage.h"
#include "tests/support/CapitalsTranslator.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include <functional>

using common_messages::balancing::CModuleState;
using common_types::balancing::CircleTestParameter;
using common_types::balancing::MotorMovementParameter;
using common_types::balancing::MotorTestParameter;
using common_types::balancing::TestParameterBase;
using common_types::balancing::TestParameters;
using tovren::Application::RightsManager;
using tovren::Application::sim::SimAnswerScript;
using tovren::Application::sim::SimModuleStateMachine;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::balancing::BalancingTestsMotorMovementParametersWidget;
using tovren::Quorvel::balancing::BalancingTestsWidget;
using tovren::test::BalancingPage;
using tovren::test::CapitalsTranslator;
using tovren::test::LogCapture;
using tovren::test::TimerProbe;

namespace {

// The view's messages are captured under this logger name; a capture with another name would miss
// them.
const QString ViewLogger = QStringLiteral("tovren.Quorvel.balancing.BalancingTestsWidget");

struct TestsPage : BalancingPage
{
    TestsPage() : BalancingPage(ViewHelpers::VIEW_BALANCING_TESTS, RightsManager::DEVELOPER) {}

    template <class T>
    T* child(const char* name) const
    {
        return view->findChild<T*>(QLatin1String(name));
    }
    QComboBox* testList() const { return child<QComboBox>("testTypeComboBox"); }
    QPushButton* button() const { return child<QPushButton>("startPushButton"); }
    QComboBox* resolution() const { return child<QComboBox>("parametersResolutionStepsToMoveComboBox"); }
    // Despite its object name this box holds the driving time of the motor test in milliseconds.
    QSpinBox* drivingTime() const { return child<QSpinBox>("parametersMotorTestResolutionStep"); }
    QRadioButton* plane2() const { return child<QRadioButton>("parametersPlane2RadioButton"); }
    // Any number other than 1 gives the second motor's panel.
    BalancingTestsMotorMovementParametersWidget* motor(int n) const
    {
        return child<BalancingTestsMotorMovementParametersWidget>(n == 1 ? "parametersMotor1Movement"
                                                                          : "parametersMotor2Movement");
    }
    QString text(const char* label) const { return child<QLabel>(label)->text(); }
    QString output() const { return child<QPlainTextEdit>("testResultsPlainTextEdit")->toPlainText(); }
    // A click that reaches the view whatever the button's state: a stale or synthesised one.
    void clickRegardless() { QMetaObject::invokeMethod(view, "onStartCancelButtonClicked"); }
    // Fires the answer timer until nothing is left to fire, so answers that trigger further ones
    // are delivered too and no real time passes. The loop body is empty because the condition does
    // the work.
    void answer()
    {
        while (TimerProbe::fire(device->answerScript()->answerTimer())) {
        }
    }
    // The device reports a running test it was given elsewhere.
    void holdRunning(const std::function<void(TestParameters&)>& fill)
    {
        CModuleState running(CModuleState::STATE_BALANCING_HEAD_TEST);
        // The fill function changes the record inside the module state, so it has to run before
        // the state is held.
        fill(*running.getTestParameters()->getTestParameters());
        balancing()->holdModuleState(running);
    }
};

using PageAction = std::function<void(TestsPage&)>;
using TestFill = std::function<void(TestParameters&)>;

// The state is captured by value because the action runs later, after the data function has
// returned.
PageAction holdState(int state)
{
    return [state](TestsPage& page) { page.holdState(state); };
}

// A test a newer device knows and this view does not.
class UnknownTestParameter : public TestParameterBase
{
public:
    std::string getTestName() const override { return "selfDestruct"; }
    // Returns the derived type, so a record copied through clone() still answers with the unknown
    // name.
    std::unique_ptr<TestParameterBase> clone() const override { return std::make_unique<UnknownTestParameter>(*this); }
};

} // namespace

// These types are used as data columns and so have to be registered, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(PageAction)
Q_DECLARE_METATYPE(TestFill)
Q_DECLARE_METATYPE(TestParameters)

// The balancing tests view on a page, bound to a simulated device: the parameter rows per test, the
// record each start sends, cancelling, when it may be used, the form restored from what the device
// reports, and the result the device answers.
class TestBalancingTestsWidget : public QObject
{
    Q_OBJECT

private slots:
    // The first column is the index in the test list, so the rows follow the order of the names
    // that the test checks first. Index -1 leaves the list without a selection.
    void parameterRowsFollowTheTest_data()
    {
        QTest::addColumn<int>("test");
        QTest::addColumn<bool>("resolution");
        QTest::addColumn<bool>("motors");
        QTest::addColumn<bool>("drivingTime");
        QTest::newRow("circle") << 0 << true << false << false;
        QTest::newRow("home position") << 1 << false << false << false;
        QTest::newRow("motor test") << 2 << false << false << true;
        QTest::newRow("motor position movement") << 3 << false << true << false;
        QTest::newRow("request motor position") << 4 << false << false << false;
        QTest::newRow("neutral position") << 5 << false << false << false;
        QTest::newRow("no test") << -1 << false << false << false;
    }

    void parameterRowsFollowTheTest()
    {
        QFETCH(int, test);
        QFETCH(bool, resolution);
        QFETCH(bool, motors);
        QFETCH(bool, drivingTime);
        TestsPage page;
        QVERIFY(qobject_cast<BalancingTestsWidget*>(page.view));
        QStringList labels;
        for (int i = 0; i < page.testList()->count(); ++i)
            labels << page.testList()->itemText(i);
        QCOMPARE(labels, QStringList({"Circle Test", "Home Position", "Motor Test", "Motor Position Movement",
                                      "Request Motor Position", "Neutral Position"}));
        page.testList()->setCurrentIndex(test);
        auto* box = page.child<QGroupBox>("parametersGroupBox");
        // isVisibleTo() tells whether the widget would show if the group box did. This works even
        // when the page itself is not on screen, where isVisible() would be false for all of them.
        const auto shown = [box](QWidget* widget) { return widget->isVisibleTo(box); };
        // The choice of plane stays for each test, and also when none is selected.
        QVERIFY(shown(page.plane2()));
        QCOMPARE(shown(page.resolution()), resolution);
        // A label has to come and go with its field, or it would stand alone in the form.
        QCOMPARE(shown(page.child<QLabel>("parametersResolutionStepsToMoveLabel")), resolution);
        QCOMPARE(shown(page.motor(1)), motors);
        QCOMPARE(shown(page.motor(2)), motors);
        QCOMPARE(shown(page.drivingTime()), drivingTime);
        QCOMPARE(shown(page.child<QLabel>("parametersMotorTestResolutionStepLabel")), drivingTime);
    }

    // Each row pairs a way to fill in the form with the record it must produce and the line it
    // must log. Planes count from 0 in the record and from 1 in the form and the log, so
    // setPlane(1) goes with "plane 2". Rows that set no plane rely on the record's default
    // matching plane 1.
    void startSendsTheTestsRecord_data()
    {
        QTest::addColumn<int>("test");
        QTest::addColumn<PageAction>("form");
        QTest::addColumn<TestParameters>("expected");
        QTest::addColumn<QString>("info");
        // Leaves the form alone, so such a row checks the form's starting values.
        const PageAction asItIs = [](TestsPage&) {};
        TestParameters circle4;
        // The kind of test is chosen first, because the parameter getters used next return the
        // object for that kind.
        circle4.setCircleTest();
        circle4.getCircleTestParameter()->setRangeInResolution(4);
        circle4.getTestParameter()->setPlane(1);
        QTest::newRow("circle, 4 steps, plane 2") << 0 << PageAction([](TestsPage& p) {
            p.resolution()->setCurrentText(QStringLiteral("4"));
            p.plane2()->setChecked(true);
        }) << circle4 << "starting test \"Circle Test\" on plane 2(resolutionSteps=4)";
        TestParameters circle8;
        circle8.setCircleTest();
        // 8 is the resolution a new form offers.
        circle8.getCircleTestParameter()->setRangeInResolution(8);
        QTest::newRow("circle as the form starts") << 0 << asItIs << circle8
                                                   << "starting test \"Circle Test\" on plane 1(resolutionSteps=8)";
        TestParameters home;
        home.setHomePositionTest();
        home.getTestParameter()->setPlane(1);
        QTest::newRow("home position, plane 2") << 1 << PageAction([](TestsPage& p) { p.plane2()->setChecked(true); })
                                                << home << "starting test \"Home Position\" on plane 2";
        TestParameters motor;
        motor.setMotorTest();
        motor.getMotorTestParameter()->setDrivingTimeInMs(50);
        QTest::newRow("motor test, 50 ms") << 2 << PageAction([](TestsPage& p) { p.drivingTime()->setValue(50); })
                                           << motor << "starting test \"Motor Test\" on plane 1";
        TestParameters movement;
        movement.setMotorMovement();
        movement.getMotorMovementParameter()->setPositionMotor1(100);
        movement.getMotorMovementParameter()->setDirectionMotor1(1);
        movement.getMotorMovementParameter()->setPositionMotor2(447);
        // The motors get different positions and directions, so values swapped between them would
        // be noticed.
        movement.getMotorMovementParameter()->setDirectionMotor2(2);
        movement.getTestParameter()->setPlane(1);
        QTest::newRow("motor movement") << 3 << PageAction([](TestsPage& p) {
            p.motor(1)->setPositionInSteps(100);
            p.motor(1)->setDirection(1);
            p.motor(2)->setPositionInSteps(447);
            p.motor(2)->setDirection(2);
            p.plane2()->setChecked(true);
        }) << movement << "starting test \"Motor Position Movement\" on plane 2";
        TestParameters shortest;
        shortest.setMotorMovement();
        // Nothing more is set: two untouched motor panels must give the same values as a new
        // movement record.
        QTest::newRow("motor movement as the form starts") << 3 << asItIs << shortest
                                                           << "starting test \"Motor Position Movement\" on plane 1";
        TestParameters request;
        request.setMotorPositionRequest();
        QTest::newRow("request motor position") << 4 << asItIs << request
                                                << "starting test \"Request Motor Position\" on plane 1";
        TestParameters neutral;
        neutral.setNeutralPosition();
        neutral.getTestParameter()->setPlane(1);
        QTest::newRow("neutral position, plane 2") << 5 << PageAction([](TestsPage& p) { p.plane2()->setChecked(true); })
                                                   << neutral << "starting test \"Neutral Position\" on plane 2";
    }

    void startSendsTheTestsRecord()
    {
        QFETCH(int, test);
        QFETCH(PageAction, form);
        QFETCH(TestParameters, expected);
        QFETCH(QString, info);
        TestsPage page;
        page.testList()->setCurrentIndex(test);
        form(page);
        // Opened after the form is filled, so that the comparison below sees just what the start
        // logs.
        LogCapture log(ViewLogger);
        QTest::mouseClick(page.button(), Qt::LeftButton);

        const QList<CModuleState> sent = page.balancing()->sentModuleStates();
        // Checked before first() is used, which must not be called on an empty list. It also
        // proves that one click sends one command.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().getModuleState(), CModuleState::STATE_BALANCING_HEAD_TEST);
        QVERIFY(sent.first().getTestParameters());
        const TestParameters* record = sent.first().getTestParameters()->getTestParameters();
        QVERIFY(record);
        // The names are compared before the whole records because a mismatch here prints both
        // names, while the comparison below would report no more than false.
        QCOMPARE(QString::fromStdString(record->getTestParameter()->getTestName()),
                 QString::fromStdString(expected.getTestParameter()->getTestName()));
        QVERIFY(*record == expected);
        QCOMPARE(log.texts(QStringLiteral("INFO")), QStringList(info));
    }

    // A cancelled run reports the time it really ran: 1200 ms of the scripted 3000 give "1.2 s",
    // along with the simulator's exit code for cancelling.
    void theDeviceAnswersAndTheButtonCancels_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<int>("runMs");
        QTest::addColumn<QString>("exitCode");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("output");
        QTest::newRow("runs to its end") << false << 3000 << "0" << "3.0 s" << "test circle on plane 1\nexit code 0\n";
        QTest::newRow("cancelled") << true << 1200 << QString::number(SimModuleStateMachine::CancelledExitCode)
                                   << "1.2 s" << "test circle on plane 1\ncancelled\n";
    }

    void theDeviceAnswersAndTheButtonCancels()
    {
        QFETCH(bool, cancel);
        QFETCH(int, runMs);
        QFETCH(QString, exitCode);
        QFETCH(QString, duration);
        QFETCH(QString, output);
        TestsPage page;
        // The script has to be in place before the click that starts the test. It sets a run of
        // 3000 ms that ends with exit code 0.
        page.balancing()->scriptTest(CircleTestParameter::TEST_NAME, {3000, 0, false});
        QTest::mouseClick(page.button(), Qt::LeftButton);
        // The view goes over to "Cancel" through the device's answer, so the answer is delivered
        // before the button is read.
        page.answer();
        QCOMPARE(page.button()->text(), QStringLiteral("Cancel"));
        QVERIFY(page.button()->isEnabled());
        QVERIFY(!page.testList()->isEnabled());

        // Stops 1 ms before the end, at 2999 ms for the full run, to show that no result appears
        // early. The last millisecond is added below, so the full run ends at 3000 ms and the
        // cancelled one is stopped at 1200 ms.
        page.balancing()->advance(runMs - 1);
        QCOMPARE(page.text("testResultExitCodeLabel"), QString());
        // Opened after the start, so the line logged for starting is left out.
        LogCapture log(ViewLogger);
        if (cancel)
            page.balancing()->advance(1);
        if (cancel)
            QTest::mouseClick(page.button(), Qt::LeftButton);
        else
            page.balancing()->advance(1);
        page.answer();
        // State 5 starts the test and state 0 asks for idle, which is how a test is cancelled. A
        // test that runs to its end needs no second command.
        QCOMPARE(page.sentStates(), cancel ? QList<int>({5, 0}) : QList<int>({5}));
        QCOMPARE(log.texts(QStringLiteral("INFO")),
                 cancel ? QStringList("about to cancel currently running balancing test") : QStringList());

        QCOMPARE(page.button()->text(), QStringLiteral("Start"));
        QVERIFY(page.testList()->isEnabled());
        QCOMPARE(page.text("testResultExitCodeLabel"), exitCode);
        QCOMPARE(page.text("testResultDurationLabel"), duration);
        QCOMPARE(page.output(), output);
        // The result stays until another test is chosen.
        page.balancing()->advance(1000);
        QCOMPARE(page.text("testResultExitCodeLabel"), exitCode);
        // Choosing another test clears the exit code, the duration and the output together.
        page.testList()->setCurrentIndex(1);
        QCOMPARE(page.text("testResultExitCodeLabel"), QString());
        QCOMPARE(page.text("testResultDurationLabel"), QString());
        QCOMPARE(page.output(), QString());
    }

    // The rows stand on both sides of each change of unit. Up to and including 1000 ms the text is
    // in ms, up to and including 300000 ms in seconds, above that in minutes, with one decimal
    // throughout. 300001 ms is 5.00002 minutes and reads "5.0 m"; 301000 ms is 5.017 minutes and
    // reads the same.
    void durationTexts_data()
    {
        QTest::addColumn<int>("runMs");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << 0 << "0.0 ms";
        QTest::newRow("600 ms") << 600 << "600.0 ms";
        QTest::newRow("exactly a second stays in ms") << 1000 << "1000.0 ms";
        QTest::newRow("just above a second") << 1001 << "1.0 s";
        QTest::newRow("1.5 s") << 1500 << "1.5 s";
        QTest::newRow("exactly 300 s stays in s") << 300000 << "300.0 s";
        QTest::newRow("just above 300 s") << 300001 << "5.0 m";
        QTest::newRow("301 s") << 301000 << "5.0 m";
        QTest::newRow("ten minutes") << 600000 << "10.0 m";
    }

    void durationTexts()
    {
        QFETCH(int, runMs);
        QFETCH(QString, text);
        TestsPage page;
        page.balancing()->scriptTest(CircleTestParameter::TEST_NAME, {runMs, 0, false});
        QTest::mouseClick(page.button(), Qt::LeftButton);
        // The start has to be answered before time moves, so that the whole of runMs counts as
        // running time.
        page.answer();
        page.balancing()->advance(runMs);
        // Makes sure that the test has ended, so the text read next belongs to a finished run.
        // With runMs 0 the test has to end in an advance of no time at all.
        QCOMPARE(page.balancing()->getCachedModuleState().getModuleState(), CModuleState::STATE_IDLE);
        QCOMPARE(page.text("testResultDurationLabel"), text);
    }

    // Three things are switched separately. Another activity of the device disables the view and
    // the form, a running test disables the form but leaves the button for cancelling, and a lock
    // takes away just the button. A lost connection disables the view as a whole and leaves the
    // parts inside it as they were.
    void enableRulesPerStateAndLock_data()
    {
        QTest::addColumn<PageAction>("action");
        QTest::addColumn<bool>("view");
        QTest::addColumn<bool>("form");   // test list, parameters and results
        QTest::addColumn<bool>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("idle") << holdState(0) << true << true << true << "Start";
        QTest::newRow("test running") << holdState(5) << true << false << true << "Cancel";
        QTest::newRow("automatic balancing") << holdState(1) << false << false << true << "Start";
        QTest::newRow("manual control") << holdState(2) << false << false << true << "Start";
        QTest::newRow("head diagnosis") << holdState(6) << false << false << true << "Start";
        QTest::newRow("locked, idle") << PageAction([](TestsPage& p) { p.device->lockHMI(true); })
                                      << true << true << false << "Start";
        QTest::newRow("locked, test running") << PageAction([](TestsPage& p) {
            // The lock comes after the state, so the row checks that locking keeps the "Cancel"
            // text and the disabled form.
            p.holdState(5);
            p.device->lockHMI(true);
        }) << true << false << false << "Cancel";
        QTest::newRow("unlocked again") << PageAction([](TestsPage& p) {
            p.device->lockHMI(true);
            p.device->lockHMI(false);
        }) << true << true << true << "Start";
        QTest::newRow("not connected") << PageAction([](TestsPage& p) { p.device->dropConnection(); })
                                       << false << true << true << "Start";
    }

    void enableRulesPerStateAndLock()
    {
        QFETCH(PageAction, action);
        QFETCH(bool, view);
        QFETCH(bool, form);
        QFETCH(bool, button);
        QFETCH(QString, text);
        TestsPage page;
        action(page);
        QCoreApplication::processEvents();
        QCOMPARE(page.view->isEnabled(), view);
        // isEnabledTo() leaves out the view's own state. Without it, a disabled view would make
        // each part inside look disabled, and the rules for the parts could not be told apart.
        QCOMPARE(page.testList()->isEnabledTo(page.view), form);
        QCOMPARE(page.child<QGroupBox>("parametersGroupBox")->isEnabledTo(page.view), form);
        QCOMPARE(page.child<QGroupBox>("testResultsGroupBox")->isEnabledTo(page.view), form);
        QCOMPARE(page.button()->isEnabledTo(page.view), button);
        QCOMPARE(page.button()->text(), text);
    }

    // Calls the click handler directly, so the view has to check for itself and cannot lean on a
    // disabled button. A command that is not allowed sends nothing and leaves one failed check in
    // the assertion log; one that the device refuses has been sent, and leaves a warning from the
    // view.
    void commandsOnlyWhenAllowed_data()
    {
        QTest::addColumn<PageAction>("action");
        QTest::addColumn<QList<int>>("sent");
        QTest::addColumn<int>("failedChecks");
        QTest::addColumn<int>("refusals");
        QTest::newRow("start from idle") << PageAction([](TestsPage&) {}) << QList<int>{5} << 0 << 0;
        QTest::newRow("cancel a running test") << holdState(5) << QList<int>{0} << 0 << 0;
        QTest::newRow("start while locked") << PageAction([](TestsPage& p) { p.device->lockHMI(true); })
                                            << QList<int>{} << 1 << 0;
        QTest::newRow("cancel while locked") << PageAction([](TestsPage& p) {
            p.holdState(5);
            p.device->lockHMI(true);
        }) << QList<int>{} << 1 << 0;
        QTest::newRow("start while busy") << holdState(1) << QList<int>{} << 1 << 0;
        QTest::newRow("view not for this level") << PageAction([](TestsPage& p) {
            // The page was opened for a developer; the level drops afterwards, while the view is
            // already there.
            p.f.fake.setAccessLevel(RightsManager::SERVICE);
        }) << QList<int>{} << 1 << 0;
        QTest::newRow("refused by the device") << PageAction([](TestsPage& p) {
            // The answer is set before the click, so the start goes out, hence the 5 in the sent
            // list, and comes back refused.
            p.device->answerScript()->setAnswer(SimAnswerScript::Refuse);
        }) << QList<int>{5} << 0 << 1;
        // The lost device takes its block with it: nothing to check against, nothing to send.
        QTest::newRow("not connected") << PageAction([](TestsPage& p) { p.device->dropConnection(); })
                                       << QList<int>{} << 0 << 0;
    }

    void commandsOnlyWhenAllowed()
    {
        QFETCH(PageAction, action);
        QFETCH(QList<int>, sent);
        QFETCH(int, failedChecks);
        QFETCH(int, refusals);
        TestsPage page;
        action(page);
        QCoreApplication::processEvents();
        // Both captures open after the action, so warnings from locking or disconnecting are not
        // counted.
        LogCapture assertions(QStringLiteral("tovren.QtAssert"));
        LogCapture log(ViewLogger);
        // The slot is looked up by its name at run time, so renaming it would not fail to compile
        // but would leave this call without effect.
        page.clickRegardless();
        QCOMPARE(page.sentStates(), sent);
        QCOMPARE(assertions.texts(QStringLiteral("WARN")).size(), failedChecks);
        // Read with no answer() in between, so the refusal has to be logged during the click
        // itself.
        QCOMPARE(log.texts(QStringLiteral("WARN")).size(), refusals);
    }

    // A reported test changes just the fields it has values for. The other fields keep what the
    // user entered, and a value the form cannot show leaves its field alone, except that a
    // position past the last step is cut to it.
    void formRestoredFromTheReportedTest_data()
    {
        QTest::addColumn<TestFill>("reported");
        QTest::addColumn<int>("test");
        QTest::addColumn<bool>("plane2");
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<QList<int>>("motors");   // position and direction of motor 1, then of motor 2
        QTest::addColumn<int>("drivingTime");
        QTest::addColumn<QStringList>("errors");
        // Before each report the form shows: test 4, plane 1, resolution "4", motors at 10
        // forward and 20 backward, driving time 30.
        const QList<int> motorsBefore{10, 1, 20, 2};
        QTest::newRow("circle, a listed range") << TestFill([](TestParameters& t) {
            t.setCircleTest();
            t.getCircleTestParameter()->setRangeInResolution(2);
            t.getTestParameter()->setPlane(1);
        }) << 0 << true << "2" << motorsBefore << 30 << QStringList();
        // 5 is not in the resolution list, so "4" stays. The record sets no plane, which reads as
        // plane 1.
        QTest::newRow("circle, a range not listed") << TestFill([](TestParameters& t) {
            t.setCircleTest();
            t.getCircleTestParameter()->setRangeInResolution(5);
        }) << 0 << false << "4" << motorsBefore << 30 << QStringList();
        QTest::newRow("movement, position beyond the turn") << TestFill([](TestParameters& t) {
            t.setMotorMovement();
            MotorMovementParameter* m = t.getMotorMovementParameter();
            // 500 is past the last step and is shown as 447. Motor 2 gets ordinary values, so both
            // paths run in one report.
            m->setPositionMotor1(500);
            m->setDirectionMotor1(2);
            m->setPositionMotor2(12);
            m->setDirectionMotor2(0);
            t.getTestParameter()->setPlane(1);
        }) << 3 << true << "4" << QList<int>{447, 2, 12, 0} << 30 << QStringList();
        QTest::newRow("movement, unknown directions") << TestFill([](TestParameters& t) {
            t.setMotorMovement();
            t.getMotorMovementParameter()->setPositionMotor1(100);
            // Neither 9 nor -1 is a known direction, so the panels keep 1 and 2. The positions are
            // still taken over: 100 for motor 1 and the record's default 0 for motor 2.
            t.getMotorMovementParameter()->setDirectionMotor1(9);
            t.getMotorMovementParameter()->setDirectionMotor2(-1);
        }) << 3 << false << "4" << QList<int>{100, 1, 0, 2} << 30 << QStringList();
        QTest::newRow("motor test") << TestFill([](TestParameters& t) {
            t.setMotorTest();
            t.getMotorTestParameter()->setDrivingTimeInMs(60);
        }) << 2 << false << "4" << motorsBefore << 60 << QStringList();
        QTest::newRow("unknown test: selection kept, plane still restored") << TestFill([](TestParameters& t) {
            // The view does not know this name, so the list stays at test 4 and one error is
            // logged. The plane does not depend on the kind of test and is restored all the same.
            t.setTestParameter(std::make_unique<UnknownTestParameter>());
            t.getTestParameter()->setPlane(1);
        }) << 4 << true << "4" << motorsBefore << 30 << QStringList("test \"selfDestruct\" is unknown to widget");
    }

    void formRestoredFromTheReportedTest()
    {
        QFETCH(TestFill, reported);
        QFETCH(int, test);
        QFETCH(bool, plane2);
        QFETCH(QString, resolution);
        QFETCH(QList<int>, motors);
        QFETCH(int, drivingTime);
        QFETCH(QStringList, errors);
        TestsPage page;
        // Fills the form with the starting values named in the data, different for the two motors,
        // so that a field that was kept can be told from one that was reset or swapped.
        page.testList()->setCurrentIndex(4);
        page.resolution()->setCurrentText(QStringLiteral("4"));
        page.motor(1)->setPositionInSteps(10);
        page.motor(1)->setDirection(1);
        page.motor(2)->setPositionInSteps(20);
        page.motor(2)->setDirection(2);
        page.drivingTime()->setValue(30);

        LogCapture log(ViewLogger);
        // The checks follow at once, without a pass of the event loop, so the form has to be
        // restored while the state is being held.
        page.holdRunning(reported);
        QCOMPARE(page.testList()->currentIndex(), test);
        QCOMPARE(page.plane2()->isChecked(), plane2);
        QCOMPARE(page.resolution()->currentText(), resolution);
        // Put into one list in the order of the motors column, so one comparison covers both
        // panels.
        QCOMPARE(QList<int>({page.motor(1)->positionInSteps(), page.motor(1)->direction(),
                             page.motor(2)->positionInSteps(), page.motor(2)->direction()}),
                 motors);
        QCOMPARE(page.drivingTime()->value(), drivingTime);
        QCOMPARE(log.texts(QStringLiteral("ERROR")), errors);
    }

    // The list is emptied and filled again in the new language, which loses the selection: test 3
    // was chosen before and test 0 is chosen afterwards.
    void languageChangeRefillsTheTestList()
    {
        TestsPage page;
        page.testList()->setCurrentIndex(3);
        CapitalsTranslator translator("BalancingTestsWidget");
        translator.switchTo(true);
        QCOMPARE(page.testList()->count(), 6);
        QCOMPARE(page.testList()->itemText(3), QStringLiteral("MOTOR POSITION MOVEMENT"));
        QCOMPARE(page.testList()->currentIndex(), 0);
        // The parameter rows have to follow the new selection: the circle test's resolution shows
        // and the motor panels are gone, although the user picked nothing.
        QVERIFY(page.resolution()->isVisibleTo(page.view));
        QVERIFY(!page.motor(1)->isVisibleTo(page.view));
        QCOMPARE(page.button()->text(), QStringLiteral("START"));
        QCOMPARE(page.child<QGroupBox>("groupBox")->title(), QStringLiteral("BALANCING TESTS"));
        // Switching back must fill the list anew as well, and not add to the entries or keep the
        // capitals.
        translator.switchTo(false);
        QCOMPARE(page.testList()->itemText(0), QStringLiteral("Circle Test"));
    }
};

QUORVEL_TEST_MAIN(TestBalancingTestsWidget)
#include "tst_BalancingTestsWidget.moc"
