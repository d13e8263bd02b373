#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancing.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScreen.h"
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingFooterWidget.h"
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingMessageWidget.h"
#include "tests/gui/ui/src/Quorvel/balancing/PreBalancingBoundDevice.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingDeviceCycle.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingInstructorRig.h"
#include "tests/manual_balancing/EngineTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TimerProbe.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

using namespace tovren::test;
using namespace tovren::test::prebalancing_rig;
using tovren::Quorvel::prebalancing::PreBalancingContainer;
using tovren::Quorvel::prebalancing::PreBalancingManualBalancing;
using tovren::Quorvel::prebalancing::PreBalancingManualBalancingApplicationInterface;
using tovren::Quorvel::prebalancing::PreBalancingModerator;
using tovren::Quorvel::prebalancing::component::PreBalancingFooterWidget;
using tovren::Quorvel::prebalancing::component::PreBalancingMessageWidget;

namespace {

const QString kInstructorLogger = QStringLiteral("tovren.Quorvel.prebalancing.PreBalancingStateInstructor");

// The operator and the machine around the page: the soft keys the steps offer, the rotor's answers to
// the weights the engine placed, the speed run up and down. Steps are read from the supplier only.
class CycleRun
{
public:
    using Click = std::function<void(Actions::MenuAction)>;

    CycleRun(InstructorRig& rig, PreBalancingManualBalancing& backend)
        : CycleRun([&rig](Actions::MenuAction action) { rig.click(action); }, backend)
    {
    }
    // The soft keys reach the page through the click.
    CycleRun(Click click, PreBalancingManualBalancing& backend) : m_click(std::move(click)), m_backend(backend)
    {
        rotor.initial = {std::complex<double>(-50, 60), std::complex<double>(30, 40)};
        rotor.matrix = {std::complex<double>(80, 30), std::complex<double>(15, -5), std::complex<double>(-8, 12),
                        std::complex<double>(60, -20)};
    }

    void tick()
    {
        m_backend.updateUnbalance(manual_balancing::Unbalance(rotor.measure(m_backend.weightPositions())));
        QVERIFY(TimerProbe::fire(m_backend.findChild<QTimer*>(QStringLiteral("engineClockTimer"))));
    }
    bool fill()
    {
        for (int tick = 0; tick < 80; ++tick) {
            this->tick();
            if (m_backend.status().isUnbalanceMeasurementValid())
                return true;
        }
        return false;
    }
    void rpm(unsigned value) { m_backend.updateRotationSpeed(manual_balancing::RotationSpeed(value)); }

    // Runs the cycle from Idle to its saved end, or with `save` false to its last measurement, valid
    // and not saved yet; false when the engine ended elsewhere.
    bool run(bool save = true)
    {
        for (int action = 0; action < 60; ++action) {
            switch (m_backend.state()) {
            case manual_balancing::Idle:
                if (saved)
                    return true;
                rpm(450);
                m_click(Actions::eMenuPreBalancing_Enter_PreBalancing);
                break;
            case manual_balancing::InitialPosition_Idle:
            case manual_balancing::TestUnbalance_CustomizeWeightPositions:
                m_click(Actions::eMenuPreBalancing_Next_With_Weight);
                break;
            case manual_balancing::InitialPosition_Measurement:
            case manual_balancing::TestUnbalance_Measurement:
                if (!fill())
                    return false;
                m_click(Actions::eMenuNext);
                break;
            case manual_balancing::Compensation_Measurement:
                if (!fill())
                    return false;
                if (!save)
                    return true;
                saved = true;
                m_click(Actions::eMenuPreBalancing_Safe_And_Exit);
                break;
            case manual_balancing::TestUnbalance_RPMStop:
            case manual_balancing::Compensation_RPMStop:
                rpm(0);
                tick();
                break;
            case manual_balancing::TestUnbalance_SetWeights:
            case manual_balancing::Compensation_SetWeights:
                rpm(450);
                tick();
                break;
            case manual_balancing::ErrorState:
                return false;
            default:
                tick();
                break;
            }
        }
        return false;
    }

    manual_balancing::test::LinearRotor rotor;
    bool saved = false;

private:
    Click m_click;
    PreBalancingManualBalancing& m_backend;
};

// A part of the workflow screen the page shows now, by its object name; null without one.
template <typename Part>
Part* shownPart(const PreBalancingContainer& container, const char* name)
{
    const tovren::Quorvel::prebalancing::PreBalancingScreen* screen = container.currentScreen();
    return screen ? screen->findChild<Part*>(QLatin1String(name)) : nullptr;
}

QString shownBalancingRpm(const InstructorRig& rig)
{
    const auto* footer = shownPart<PreBalancingFooterWidget>(*rig.container, "footer");
    return footer ? footer->balancingRotationSpeed() : QStringLiteral("(no footer)");
}

} // namespace

class TestPreBalancingStateInstructorCycles : public QObject
{
    Q_OBJECT

private slots:
    void wholeCycleInProcess_data();
    void wholeCycleInProcess();
    void wholeCycleOnTheDevice_data();
    void wholeCycleOnTheDevice();
    void balancingRpmFollowsTheDevice_data();
    void balancingRpmFollowsTheDevice();
    void lastStepTellsTheTargetUnbalance_data();
    void lastStepTellsTheTargetUnbalance();
};

void TestPreBalancingStateInstructorCycles::wholeCycleInProcess_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("single angle") << int(Instructor::eSingleAngle) << "SA";
    QTest::newRow("single masses") << int(Instructor::eSingleMasses) << "SM";
    QTest::newRow("double angle") << int(Instructor::eDoubleAngle) << "DA";
    QTest::newRow("double masses") << int(Instructor::eDoubleMasses) << "DM";
    QTest::newRow("left masses, right angle") << int(Instructor::eLeftMassesRightAngle) << "MA";
    QTest::newRow("left angle, right masses") << int(Instructor::eLeftAngleRightMasses) << "AM";
}

// From the settings page to the saved end, every step the page shows is a step of the configuration's
// block, in the order of the cycle, and no step was missing from the tables.
void TestPreBalancingStateInstructorCycles::wholeCycleInProcess()
{
    QFETCH(int, configuration);
    QFETCH(QString, prefix);
    InstructorRig rig;
    auto* backend = qobject_cast<PreBalancingManualBalancing*>(rig.instructor->application());
    QVERIFY(backend);
    manual_balancing::Settings settings = settingsFor(configuration);
    // The engine runs one plane's test only with method 0.
    if (configuration <= 0xffff)
        settings.setBalancingMethod(0);
    backend->storageInterface()->changeCurrentSettings(settings);
    passEventLoop();
    LogCapture warnings(kInstructorLogger, log4cxx::Level::getWarn());
    CycleRun cycle(rig, *backend);
    if (configuration <= 0xffff) {
        cycle.rotor.matrix[1] = 0;
        cycle.rotor.matrix[2] = 0;
    }
    QVERIFY(cycle.run());
    passEventLoop();
    QVERIFY(rig.container->isLeaving());
    QCOMPARE(warnings.messages(), QStringList{});

    QStringList shown;
    // The settings page of Idle before and after the cycle aside.
    for (const int selection : rig.entered) {
        if (selection != Selection::SELECTION_SETTINGS)
            shown << Selection::selectionName(selection).remove(QStringLiteral("SELECTION_"));
    }
    const QString block = prefix + '_';
    for (const QString& name : shown)
        QVERIFY2(name.startsWith(block), qPrintable(shown.join(' ')));
    QStringList milestones;
    for (const QString& name : {"NEUTRAL_RPM_STOP_OR_CONFIRM", "WAIT_MEASUREMENT_VALID", "STOP_RPM", "SET_WEIGHTS",
                                "WAIT_MEASUREMENT_VALID", "STOP_RPM", "SET_WEIGHTS",
                                "COMPENSATION_WAIT_MEASUREMENT_VALID"})
        milestones << block + name;
    int from = 0;
    for (const QString& milestone : milestones) {
        const int at = shown.indexOf(milestone, from);
        QVERIFY2(at >= 0, qPrintable(milestone + " missing in " + shown.join(' ')));
        from = at + 1;
    }
    QCOMPARE(int(Supplier::actualConfiguration()), configuration);
}

void TestPreBalancingStateInstructorCycles::wholeCycleOnTheDevice_data()
{
    QTest::addColumn<int>("settingsId");
    QTest::addColumn<int>("configuration");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<double>("rampRate");
    // The device's stored records: 1 one plane with angle weights, 3 two planes with angle weights.
    QTest::newRow("one plane") << 1 << int(Instructor::eSingleAngle) << "SA" << 0.0;
    QTest::newRow("two planes") << 3 << int(Instructor::eDoubleAngle) << "DA" << 0.0;
    // The rotor takes several reports to change its speed, as the real one does: the operator
    // confirms each step only once the rotor is where the step needs it.
    QTest::newRow("two planes, rotor ramping") << 3 << int(Instructor::eDoubleAngle) << "DA"
                                               << tovren::Application::sim::SimRotor::DefaultRampRate;
}

void TestPreBalancingStateInstructorCycles::wholeCycleOnTheDevice()
{
    QFETCH(int, settingsId);
    QFETCH(int, configuration);
    QFETCH(QString, prefix);
    QFETCH(double, rampRate);
    BoundDevice bound;
    InstructorRig rig;
    rig.bind(bound.adapter.data());
    bound.storage()->switchCurrentSettings(manual_balancing::SettingsId(settingsId));
    bound.answerAll();
    QCOMPARE(Supplier::settingsId(), settingsId);
    LogCapture warnings(kInstructorLogger, log4cxx::Level::getWarn());
    PreBalancingDeviceCycle cycle(bound.device, bound.adapter.data(), [&rig](Actions::MenuAction action) { rig.click(action); });
    bound.device->simBalancing()->rotor()->setRampRate(rampRate);
    QVERIFY(cycle.run());
    passEventLoop();
    QVERIFY(rig.container->isLeaving());
    QCOMPARE(warnings.messages(), QStringList{});
    QCOMPARE(int(Supplier::actualConfiguration()), configuration);
    QStringList shown;
    for (const int selection : rig.entered) {
        if (selection != Selection::SELECTION_SETTINGS)
            shown << Selection::selectionName(selection).remove(QStringLiteral("SELECTION_"));
    }
    QVERIFY2(shown.contains(prefix + "_COMPENSATION_WAIT_MEASUREMENT_VALID"), qPrintable(shown.join(' ')));
    for (const QString& name : shown)
        QVERIFY2(name.startsWith(prefix + '_'), qPrintable(shown.join(' ')));
}

void TestPreBalancingStateInstructorCycles::balancingRpmFollowsTheDevice_data()
{
    QTest::addColumn<int>("settingsId");
    // The device's stored records: 1 one plane with angle weights, 2 one plane with screws.
    QTest::newRow("angle weights") << 1;
    QTest::newRow("screws") << 2;
}

// The device reports a new state before the status that comes with it. The footer's balancing speed
// is the target speed the device reports, once it has reported it, and a new cycle does not start
// on the speed of the one before.
void TestPreBalancingStateInstructorCycles::balancingRpmFollowsTheDevice()
{
    QFETCH(int, settingsId);
    BoundDevice bound;
    InstructorRig rig;
    rig.container->show();
    rig.bind(bound.adapter.data());
    bound.storage()->switchCurrentSettings(manual_balancing::SettingsId(settingsId));
    bound.answerAll();
    // What the footer shows when a new state of the engine has been taken in.
    QStringList atState;
    QObject::connect(bound.adapter.data(), &PreBalancingManualBalancingApplicationInterface::stateChanged,
                     rig.instructor, [&](manual_balancing::ManualBalancingState state) {
                         atState << QString::fromLatin1(manual_balancing::stateName(state)) + ": "
                                        + shownBalancingRpm(rig);
                     });
    PreBalancingDeviceCycle cycle(bound.device, bound.adapter.data(),
                                  [&rig](Actions::MenuAction action) { rig.click(action); });

    cycle.step(450);
    cycle.click(Actions::eMenuPreBalancing_Enter_PreBalancing);
    cycle.answerAll();
    QCOMPARE(atState, QStringList{"InitialPosition_Idle: - - -"});
    QCOMPARE(shownBalancingRpm(rig), QStringLiteral("- - -"));

    // The initial measurement takes the speed the rotor runs at.
    atState.clear();
    cycle.click(Actions::eMenuPreBalancing_Next_With_Weight);
    cycle.answerAll();
    QCOMPARE(atState, QStringList{"InitialPosition_Measurement: - - -"});
    QCOMPARE(bound.adapter->status().getTargetRotationSpeed(), 450);
    QCOMPARE(shownBalancingRpm(rig), QStringLiteral("450 r/min"));

    // The saved cycle leaves its speed in the device's status.
    QVERIFY(cycle.run());
    QCOMPARE(bound.adapter->status().getTargetRotationSpeed(), 450);
    atState.clear();
    cycle.step(450);
    cycle.click(Actions::eMenuPreBalancing_Enter_PreBalancing);
    cycle.answerAll();
    QCOMPARE(atState, QStringList{"InitialPosition_Idle: - - -"});
    QCOMPARE(shownBalancingRpm(rig), QStringLiteral("- - -"));
}

void TestPreBalancingStateInstructorCycles::lastStepTellsTheTargetUnbalance_data()
{
    QTest::addColumn<int>("targetUnbalance");
    QTest::addColumn<QString>("instruction");
    QTest::addColumn<QString>("error");
    QTest::newRow("reached") << 1000 << "manual unbalance finished" << "";
    QTest::newRow("missed") << 0 << "manual unbalance finished" << "target unbalance not reached";
}

// The compensation run measured validly: the last step's message says whether the rotor now runs
// within its target unbalance.
void TestPreBalancingStateInstructorCycles::lastStepTellsTheTargetUnbalance()
{
    QFETCH(int, targetUnbalance);
    QFETCH(QString, instruction);
    QFETCH(QString, error);
    // The page's own workflow with its keys: the message follows the step's key sequence.
    PageFixture f(tovren::Application::RightsManager::DEVELOPER, true);
    PreBalancingContainer container(&f.controller);
    container.setButtonBarMenu(&f.bar);
    container.show();
    auto* backend = qobject_cast<PreBalancingManualBalancing*>(container.stateInstructor()->application());
    QVERIFY(backend);
    auto* moderator = container.findChild<PreBalancingModerator*>();
    QVERIFY(moderator);
    manual_balancing::Settings settings = settingsFor(Instructor::eSingleAngle);
    settings.setBalancingMethod(0);
    settings.getPlane1().setTargetUnbalance(uint32_t(targetUnbalance));
    backend->storageInterface()->changeCurrentSettings(settings);
    passEventLoop();
    CycleRun cycle(
        [moderator](Actions::MenuAction action) {
            bool seized = false;
            emit moderator->menuButtonClickSeized(action, seized);
        },
        *backend);
    cycle.rotor.matrix[1] = 0;
    cycle.rotor.matrix[2] = 0;
    QVERIFY(cycle.run(false));
    passEventLoop();
    QCOMPARE(Selection::selectionName(Supplier::currentSelection()),
             QStringLiteral("SELECTION_SA_COMPENSATION_WAIT_MEASUREMENT_VALID"));
    const auto* message = shownPart<PreBalancingMessageWidget>(container, "message");
    QVERIFY(message);
    QCOMPARE(message->instruction(), instruction);
    QCOMPARE(message->error(), error);
}

QTEST_MAIN(TestPreBalancingStateInstructorCycles)
#include "tst_PreBalancingStateInstructorCycles.moc"
