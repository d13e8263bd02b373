/*
 * Checks the balancing-head tests that a simulated device can run, and the test records that
 * travel inside a module state. The first test shows that copied records are independent of each
 * other and are compared by content. The second sends a test command, lets the device answer,
 * moves simulated time to the end or to a cancel, and reads the response from the cached state.
 * Rows pass the test to run as a function that fills in a TestParameters, so the same function
 * builds both the command and the record expected back.
 */
#include "platform/common_types/balancing/CircleTestParameter.h"
#include "platform/common_types/balancing/MotorMovementParameter.h"
#include "platform/common_types/balancing/MotorTestParameter.h"
#include "platform/common_types/balancing/TestParameters.h"
#include "platform/sim/SimBalancingApplication.h"
#include "platform/sim/SimModuleStateMachine.h"
#include "tests/support/SimDeviceSteps.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

#include <functional>

using common_messages::balancing::CModuleState;
using common_types::balancing::CircleTestParameter;
using common_types::balancing::MotorMovementParameter;
using common_types::balancing::MotorTestParameter;
using common_types::balancing::TestParameters;
using common_types::balancing::TestResponse;
using tovren::Application::sim::SimAnswerScript;
using tovren::Application::sim::SimDevicePtr;
using tovren::Application::sim::SimModuleStateMachine;
using TestChange = std::function<void(TestParameters&)>;
// The alias gives the std::function type a single name for the macro. The three declarations let
// these types be stored in a QVariant and so be used as table columns.
Q_DECLARE_METATYPE(TestChange)
Q_DECLARE_METATYPE(SimAnswerScript::Answer)
Q_DECLARE_METATYPE(SimModuleStateMachine::TestScript)

namespace {

// Gives null when the state carries no test records, which is the case for an idle state that has
// not just ended a test. The pointer leads into the state itself, so writing through it changes
// that state even though it is passed as const.
TestParameters* testOf(const CModuleState& state)
{
    return state.getTestParameters() ? state.getTestParameters()->getTestParameters() : nullptr;
}

// The test has to be chosen first, because the two getters below return the parameters of the
// chosen test. Planes count from 0, so 1 here appears as plane 2 in the log.
void circleOnPlane2(TestParameters& test)
{
    test.setCircleTest();
    test.getCircleTestParameter()->setRangeInResolution(4);
    test.getTestParameter()->setPlane(1);
}

} // namespace

// The balancing-head tests of the simulated device, and the test records a module state carries.
class TestSimBalancingHeadTests : public QObject
{
    Q_OBJECT

private slots:
    // Each row changes one aspect of the copy. The row with the other test sets plane 1 again, so
    // that the comparison has to notice the kind of test and not just a different plane.
    void testRecordsCopyAndCompareByValue_data()
    {
        QTest::addColumn<TestChange>("change");
        QTest::newRow("range") << TestChange([](TestParameters& t) { t.getCircleTestParameter()->setRangeInResolution(8); });
        QTest::newRow("plane") << TestChange([](TestParameters& t) { t.getTestParameter()->setPlane(0); });
        QTest::newRow("other test") << TestChange([](TestParameters& t) { t.setHomePositionTest(); t.getTestParameter()->setPlane(1); });
        QTest::newRow("no test") << TestChange([](TestParameters& t) { t.clearTest(); });
        QTest::newRow("response") << TestChange([](TestParameters& t) { t.setTestResponse(TestResponse()); });
    }

    void testRecordsCopyAndCompareByValue()
    {
        QFETCH(TestChange, change);
        CModuleState original(CModuleState::STATE_BALANCING_HEAD_TEST);
        circleOnPlane2(*testOf(original));
        CModuleState copy(original);
        QVERIFY(copy.hasSameTestParameters(original));
        // Equal content at different addresses: the copy owns its own records. If the pointer were
        // shared, the change below would alter the original too and the two would still compare as
        // equal.
        QVERIFY(testOf(copy) != testOf(original));

        change(*testOf(copy));
        QVERIFY(!copy.hasSameTestParameters(original));
        // The original keeps its own test.
        QCOMPARE(testOf(original)->getCircleTestParameter()->getRangeInResolution(), 4);
        QCOMPARE(testOf(original)->getTestParameter()->getPlane(), 1);
        QVERIFY(!testOf(original)->getTestResponse());

        // Only the test state carries them; a device may add them to any record.
        copy.setModuleState(CModuleState::STATE_IDLE);
        QVERIFY(!copy.getTestParameters());
        // Assignment has to bring the records back after the switch to idle dropped them, just as
        // the copy constructor does.
        copy = original;
        QVERIFY(copy.hasSameTestParameters(original));
    }

    // A script gives the run time, the exit code and whether to refuse the test, so {500, 3,
    // false} runs for 500 ms and ends with 3. An exit code of 3 gives reason 1, while a cancelled
    // test ends with reason 0 and its own exit code.
    void testsRunEndAndAreCancelled_data()
    {
        QTest::addColumn<TestChange>("test");
        QTest::addColumn<SimModuleStateMachine::TestScript>("script");
        QTest::addColumn<SimAnswerScript::Answer>("answer");
        QTest::addColumn<int>("cancelAfterMs");   // negative: runs to its end
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("endsAfterMs");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("log");
        const SimModuleStateMachine::TestScript byDefault;
        const SimModuleStateMachine::TestScript motorFails{500, 3, false};
        const SimModuleStateMachine::TestScript refused{500, 0, true};
        // No plane is set here, so the test keeps the default 0, which the log shows as plane 1.
        const TestChange motorTest = [](TestParameters& t) { t.setMotorTest(); t.getMotorTestParameter()->setDrivingTimeInMs(40); };
        QTest::newRow("circle, default run") << TestChange(circleOnPlane2) << byDefault << SimAnswerScript::Accept << -1
                                             << true << SimModuleStateMachine::HeadTestMs << 0 << 0
                                             << "test circle on plane 2\nexit code 0\n";
        QTest::newRow("motor test scripted to fail") << motorTest << motorFails << SimAnswerScript::Accept << -1 << true
                                                     << 500 << 3 << 1 << "test motorDrive on plane 1\nexit code 3\n";
        // The response gives the time until the cancel, 1200 ms, and not the full length.
        // HeadTestMs must therefore stay above 1200, or the test would end before it is cancelled.
        QTest::newRow("cancelled") << TestChange(circleOnPlane2) << byDefault << SimAnswerScript::Accept << 1200 << true
                                   << 1200 << SimModuleStateMachine::CancelledExitCode << 0
                                   << "test circle on plane 2\ncancelled\n";
        QTest::newRow("refused by the device's test script") << motorTest << refused << SimAnswerScript::Accept << -1
                                                             << false << 0 << 0 << 0 << QString();
        QTest::newRow("refused by the answer script") << TestChange(circleOnPlane2) << byDefault << SimAnswerScript::Refuse
                                                      << -1 << false << 0 << 0 << 0 << QString();
    }

    void testsRunEndAndAreCancelled()
    {
        QFETCH(TestChange, test);
        QFETCH(SimModuleStateMachine::TestScript, script);
        QFETCH(SimAnswerScript::Answer, answer);
        QFETCH(int, cancelAfterMs);
        QFETCH(bool, started);
        QFETCH(int, endsAfterMs);
        QFETCH(int, result);
        QFETCH(int, reason);
        QFETCH(QString, log);
        const SimDevicePtr device = tovren::test::connectedSimDevice();
        auto* balancing = device->simBalancing();
        // Scripts are stored by test name. Both names get the same script, so the row's script
        // applies whichever of the two tests it starts.
        balancing->scriptTest(MotorTestParameter::TEST_NAME, script);
        balancing->scriptTest(CircleTestParameter::TEST_NAME, script);
        device->answerScript()->setAnswer(answer);

        CModuleState command(CModuleState::STATE_BALANCING_HEAD_TEST);
        test(*testOf(command));
        // The return value follows the answer script alone. A test refused by its own script still
        // returns true here, and only the state after the answer shows that it did not start.
        QCOMPARE(balancing->switchModuleState(command), answer == SimAnswerScript::Accept);
        tovren::test::answerAll(device);
        // Back to accepting, so that the cancel and the last command below are not refused as
        // well.
        device->answerScript()->setAnswer(SimAnswerScript::Accept);
        if (!started) {
            QCOMPARE(balancing->getCachedModuleState().getModuleState(), CModuleState::STATE_IDLE);
            QVERIFY(!balancing->getCachedModuleState().getTestParameters());
            return;
        }
        // While it runs, the device reports the test it runs, without a response.
        const int runMs = cancelAfterMs >= 0 ? cancelAfterMs : endsAfterMs;
        // Stops one millisecond early, for example at 499 of 500 ms, to show that the test is
        // still running and has no response yet.
        balancing->advance(runMs - 1);
        CModuleState running = balancing->getCachedModuleState();
        QCOMPARE(running.getModuleState(), CModuleState::STATE_BALANCING_HEAD_TEST);
        QVERIFY(testOf(running));
        TestParameters expected;
        test(expected);
        QVERIFY(*testOf(running) == expected);

        balancing->advance(1);
        // A test to be cancelled must still be running at this moment. The cancel is an ordinary
        // switch to idle and takes effect with the device's answer.
        if (cancelAfterMs >= 0) {
            QCOMPARE(balancing->getCachedModuleState().getModuleState(), CModuleState::STATE_BALANCING_HEAD_TEST);
            QVERIFY(balancing->switchModuleState(CModuleState(CModuleState::STATE_IDLE)));
            tovren::test::answerAll(device);
        }
        const CModuleState ended = balancing->getCachedModuleState();
        QCOMPARE(ended.getModuleState(), CModuleState::STATE_IDLE);
        QCOMPARE(int(ended.getFinalizeReason()), reason);
        QVERIFY(testOf(ended) && testOf(ended)->getTestResponse());
        // A finished test is reported with its response only; the parameters it was started with
        // are gone.
        QVERIFY(!testOf(ended)->getTestParameter());
        const TestResponse* response = testOf(ended)->getTestResponse();
        QCOMPARE(response->getResult(), result);
        QCOMPARE(int(response->getDurationInMs()), endsAfterMs);
        QCOMPARE(QString::fromStdString(response->getTestLog()), log);

        // The response stays until the module is given something else to do.
        balancing->advance(5000);
        // Time alone does not clear the response, even after another 5000 ms. The next accepted
        // command does, so a caller has to read the result before sending one.
        QVERIFY(testOf(balancing->getCachedModuleState())->getTestResponse());
        QVERIFY(balancing->switchModuleState(CModuleState(CModuleState::STATE_NEUTRAL_POSITION)));
        tovren::test::answerAll(device);
        QVERIFY(!balancing->getCachedModuleState().getTestParameters());
    }
};

QUORVEL_TEST_MAIN(TestSimBalancingHeadTests)
#include "tst_SimBalancingHeadTests.moc"
