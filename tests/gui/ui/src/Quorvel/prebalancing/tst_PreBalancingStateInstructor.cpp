/*
 * Tests the pre-balancing state instructor from both sides: what a backend reports must end in the
 * right step and the right shared values, and what the operator clicks must end in the right
 * backend command. Most tests build a fresh InstructorRig, bind a RecordingBackend to it, set a
 * state and status with hold(), and then either click an action or call enter() to announce the
 * state. Results are read from the list of entered steps, the backend's command list, captured log
 * messages and the static Supplier. Binding a backend sends it a cancel, so a test that compares
 * commands either clears the list first or counts that cancel in. Rows with a _data function run
 * with a new rig per row.
 */
#include "gui/ui/src/Middleware/general/GeneralMenuButtonDispatchReceiverInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancing.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingMenuButtonDispatcher.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingInstructorRig.h"
#include "tests/support/LogCapture.h"

#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QtTest>

using namespace tovren::test;
using namespace tovren::test::prebalancing_rig;
using tovren::Application::RightsManager;
using tovren::Quorvel::prebalancing::PreBalancingManualBalancing;
using tovren::Quorvel::prebalancing::PreBalancingManualBalancingApplicationInterface;
using tovren::Quorvel::prebalancing::dispatcher::PreBalancingMenuButtonDispatcher;
using State = manual_balancing::ManualBalancingState;

// Must stand at global scope, because it specialises a Qt template. It lets the qRegisterMetaType
// call in init() and any QVariant carry the enumeration.
Q_DECLARE_METATYPE(Actions::MenuAction)

namespace {

// Log captures attach by these names: refused clicks and failed saves are looked for under the
// first, failed internal checks under the second, where instructorChecks() counts them.
const QString kInstructorLogger = QStringLiteral("tovren.Quorvel.prebalancing.PreBalancingStateInstructor");
const QString kAssertLogger = QStringLiteral("tovren.QtAssert");

// The step's own answer whether a key is disabled, as a monitor gives it to the dispatcher.
class DisablingStep : public QObject, public tovren::Quorvel::general::GeneralMenuButtonDispatchReceiverInterface
{
    Q_OBJECT

public:
    // Connects the disabled question but not the press, so this step answers for a key and never
    // acts on it. The result of connect() is passed on, so a signature mismatch shows up as false.
    bool connectMenuButtonDispatch(QObject* sender, const char* pressedSignal, const char* disabledSignal) override
    {
        Q_UNUSED(pressedSignal);
        // The argument type is written with its full namespace because string-based connections
        // compare signature texts; a shorter alias would not match. The bool references also need
        // a direct call, since the asker reads them as soon as its emit returns.
        return connect(sender, disabledSignal, this,
                       SLOT(onAsked(tovren::Quorvel::menu::CMenuActions::MenuAction, bool&, bool&)));
    }
    bool disconnectMenuButtonDispatch(QObject* sender) override { return disconnect(sender, nullptr, this, nullptr); }
    QObject* dispatchReceiver() override { return this; }
    int dispatchReceiverType() override { return type; }
    const char* menuButtonUpDownSignal() override { return nullptr; }

    // The action this step reports as disabled. At the default, eNoAction, every other action is
    // answered as enabled.
    Actions::MenuAction disabledAction = Actions::eNoAction;
    // Public so that a test can present the step as another kind of receiver;
    // commandsWithoutAPage() sets 99.
    int type = RECEIVER_LINE_EDIT;

public slots:
    void onAsked(tovren::Quorvel::menu::CMenuActions::MenuAction action, bool& disabled, bool& handled)
    {
        // Set for every action, not just the disabled one, so that "enabled" counts as an answer
        // rather than as silence.
        handled = true;
        disabled = action == disabledAction;
    }
};

// Returns null both when nothing modal is open and when the active modal widget is something other
// than a message box, so !openBox() reads as "no box on top".
QMessageBox* openBox()
{
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

// Closes boxes from the top down until the active modal widget is no message box.
void closeBoxes()
{
    while (QMessageBox* box = openBox()) {
        box->close();
        // A box that deletes itself on close does so through a deferred delete, which waits for an
        // event loop. It is flushed here so that no closed box lives on into the next check or
        // test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

// QtTest runs the private slots in order of declaration and calls init() and cleanup() around each
// data row as well as around each plain test.
class TestPreBalancingStateInstructor : public QObject
{
    Q_OBJECT

private slots:
    void init() { qRegisterMetaType<Actions::MenuAction>(); }
    // Runs even when a failed check has returned early from the test, so a box left open cannot
    // stay modal over the next one.
    void cleanup() { closeBoxes(); }

    void bindsAnInProcessBackendAtConstruction();
    void bindsAnAdapterOnceAndCancelsIt();
    void aFailingRowEndsTheListButNotTheBinding();
    void aNewBindingLeavesTheOldStore();

    void derivesTheConfiguration_data();
    void derivesTheConfiguration();
    void choosesTheCycleStep_data();
    void choosesTheCycleStep();
    void idleShowsTheSettingsPage_data();
    void idleShowsTheSettingsPage();
    void relaysRunBeforeTheStepChoice();

    void routesCommands_data();
    void routesCommands();
    void refusesACommandWhoseKeyIsOff_data();
    void refusesACommandWhoseKeyIsOff();
    void refusesCommandsWhileThePanelIsLocked();
    void pushesThePendingWeightEditFirst();
    void saveAndExitLeavesOnlyWhenSaved();
    void checkBoxSurvivesLosingThePage();
    void commandsWithoutAPage_data();
    void commandsWithoutAPage();

    void nextTabCyclesThePages_data();
    void nextTabCyclesThePages();
    void tabsChooseTheirPages_data();
    void tabsChooseTheirPages();
    void aConfigurationOutsideTheEnumerationChangesNothing();
};

// Binds nothing itself: the rig's instructor already has a backend when it is constructed. The
// parent checks pin down ownership, with the storage belonging to the backend and the backend to
// the instructor, so deleting the instructor deletes all of them.
void TestPreBalancingStateInstructor::bindsAnInProcessBackendAtConstruction()
{
    InstructorRig rig;
    auto* backend = qobject_cast<PreBalancingManualBalancing*>(rig.instructor->application());
    QVERIFY(backend);
    QCOMPARE(backend->parent(), rig.instructor.data());
    QVERIFY(backend->storageInterface());
    QCOMPARE(backend->storageInterface()->parent(), backend);
    // The store's settings reached the supplier once its initialisation ran.
    QCOMPARE(Supplier::settingsId(), backend->storageInterface()->getSettings().getId().value());
    // Its cancel reports Idle: the settings page.
    QCOMPARE(rig.instructor->enteredStateCount(), 1);
    QCOMPARE(InstructorRig::shown(), int(Selection::SELECTION_SETTINGS));
}

void TestPreBalancingStateInstructor::bindsAnAdapterOnceAndCancelsIt()
{
    InstructorRig rig;
    RecordingBackend backend;
    // The settings are stored before the binding, so the Supplier can hold them afterwards only if
    // binding fetches what is already there instead of waiting for a change.
    InstructorRig::store(backend, settingsWith(false, 1));
    QSignalSpy applicationSet(rig.instructor.data(), &Instructor::applicationSet);
    rig.bind(&backend);
    QCOMPARE(backend.commands, QStringList{"cancel"});
    QCOMPARE(applicationSet.count(), 1);
    QCOMPARE(rig.instructor->application(), &backend);
    QCOMPARE(Supplier::balancingMethod(), 2);

    // Binding the same backend again must do nothing: a second cancel would abort a running cycle,
    // and the counts from the first binding have to stand.
    rig.bind(&backend);
    QCOMPARE(backend.commands, QStringList{"cancel"});
    QCOMPARE(applicationSet.count(), 1);
    // One connection per row: a state change enters one step.
    rig.show(Selection::SELECTION_MASSES_TABLES);
    // The page was moved away from the settings and the list emptied, so the one expected entry
    // comes from enter() alone. A doubled connection would show as a second entry.
    rig.entered.clear();
    backend.enter(manual_balancing::Idle);
    QCOMPARE(rig.entered, QList<int>{Selection::SELECTION_SETTINGS});
}

void TestPreBalancingStateInstructor::aFailingRowEndsTheListButNotTheBinding()
{
    InstructorRig rig;
    // The false argument makes one of the connections fail during binding. The test then expects a
    // single reported check, since the remaining rows are not tried, while the cancel is still
    // sent.
    RecordingBackend backend(false);
    LogCapture asserts(kAssertLogger);
    rig.bind(&backend);
    QCOMPARE(instructorChecks(asserts), 1);
    QCOMPARE(backend.commands, QStringList{"cancel"});
    // The backend's own rows came before the failing one.
    rig.show(Selection::SELECTION_MASSES_TABLES);
    rig.entered.clear();
    backend.enter(manual_balancing::Idle);
    QCOMPARE(rig.entered, QList<int>{Selection::SELECTION_SETTINGS});
}

// Each store answer must reach the instructor once, however often the device was bound again.
void TestPreBalancingStateInstructor::aNewBindingLeavesTheOldStore()
{
    // Binds two backends in turn, with the in-process one from construction before them, and then
    // lets the stores speak one after the other. Just the last one bound may get through to the
    // Supplier.
    InstructorRig rig;
    RecordingBackend first;
    RecordingBackend second;
    rig.bind(&first);
    rig.bind(&second);
    QObject* supplier = nullptr;
    const char* signal = nullptr;
    // The Supplier hands out its sender and signal signature through the two reference arguments,
    // which is why the spy below takes a signature string instead of a member pointer.
    QVERIFY(Supplier::settingsChangedSignal(supplier, signal));
    QSignalSpy announced(supplier, signal);

    // The in-process stores share the process's store: the old facade's own answers are sent here
    // as a device's storage adapter would relay them.
    emit first.storageInterface()->currentSettingsChanged(settingsWith(true, 1, 2));
    emit first.storageInterface()->screwListMetaDataChanged();
    QCOMPARE(announced.count(), 0);
    // The same settings that were ignored from the first store are announced when they come from
    // the second, so the silence before was due to the sender and not to the content.
    emit second.storageInterface()->currentSettingsChanged(settingsWith(true, 1, 2));
    QCOMPARE(announced.count(), 1);

    // The in-process store, left at the first binding, is no longer heard either.
    auto* inProcess = rig.instructor->findChild<PreBalancingManualBalancing*>();
    // The replaced in-process backend is still a child of the instructor: binding another one
    // disconnects it but does not delete it.
    QVERIFY(inProcess);
    emit inProcess->storageInterface()->currentCycleResultsChanged(manual_balancing::CycleResults());
    QCOMPARE(announced.count(), 1);
}

void TestPreBalancingStateInstructor::derivesTheConfiguration_data()
{
    QTest::addColumn<bool>("twoPlanes");
    // The rows use 0 for no kind, 1 for angle and 2 for screws, and screws lead to the "Masses"
    // configurations. With two planes both kinds must be set: true, 1, 2 gives
    // eLeftAngleRightMasses, but true, 1, 0 gives eConfigurationNotSet.
    QTest::addColumn<int>("kind1");
    QTest::addColumn<int>("kind2");
    QTest::addColumn<int>("expected");
    QTest::newRow("one plane, angle") << false << 1 << 0 << int(Instructor::eSingleAngle);
    QTest::newRow("one plane, screws") << false << 2 << 0 << int(Instructor::eSingleMasses);
    QTest::newRow("one plane, none") << false << 0 << 0 << int(Instructor::eConfigurationNotSet);
    QTest::newRow("angle, angle") << true << 1 << 1 << int(Instructor::eDoubleAngle);
    QTest::newRow("screws, screws") << true << 2 << 2 << int(Instructor::eDoubleMasses);
    QTest::newRow("screws, angle") << true << 2 << 1 << int(Instructor::eLeftMassesRightAngle);
    QTest::newRow("angle, screws") << true << 1 << 2 << int(Instructor::eLeftAngleRightMasses);
    QTest::newRow("angle, none") << true << 1 << 0 << int(Instructor::eConfigurationNotSet);
    QTest::newRow("none, screws") << true << 0 << 2 << int(Instructor::eConfigurationNotSet);
}

void TestPreBalancingStateInstructor::derivesTheConfiguration()
{
    QFETCH(bool, twoPlanes);
    QFETCH(int, kind1);
    QFETCH(int, kind2);
    QFETCH(int, expected);
    InstructorRig rig;
    RecordingBackend backend;
    // Bound before the settings are stored, so the instructor hears the change and must still
    // leave the configuration alone until a cycle starts.
    rig.bind(&backend);
    InstructorRig::store(backend, settingsWith(twoPlanes, kind1, kind2));
    // Never derived outside a cycle start.
    QCOMPARE(int(rig.instructor->actualConfiguration()), int(Instructor::eConfigurationNotSet));
    QSignalSpy changed(rig.instructor.data(), &Instructor::actualConfigurationChanged);
    backend.enter(manual_balancing::InitialPosition_Idle);
    // One signal is expected in the eConfigurationNotSet rows too, where the value is the same
    // before and after. The signal therefore tells that a configuration was derived, not that it
    // differs.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(int(rig.instructor->actualConfiguration()), expected);
    QCOMPARE(int(Supplier::actualConfiguration()), expected);
    // Read through the meta-object as well, because a property binding takes this way and not the
    // C++ getter.
    QCOMPARE(rig.instructor->property("actualConfiguration").toInt(), expected);
}

void TestPreBalancingStateInstructor::choosesTheCycleStep_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("rotationSpeedValid");
    QTest::addColumn<int>("lastAction");
    // The steps in the order they are entered. An error enters two: first the step that fits the
    // cycle and the rotation, then the failure step on top of it.
    QTest::addColumn<QList<int>>("entered");
    QTest::addColumn<int>("cycleType");
    const int none = Actions::eNoAction;
    // ErrorState does not tell which kind of cycle failed, so the last clicked action decides.
    // After this one the error belongs to rebalancing, otherwise to pre-balancing.
    const int reBalance = Actions::eMenuPreBalancing_Enter_Rebalancing;
    QTest::newRow("SA neutral") << int(Instructor::eSingleAngle) << int(manual_balancing::InitialPosition_Idle)
                                << false << none << QList<int>{step("SA_NEUTRAL")} << int(Supplier::PREBALANCING);
    QTest::newRow("SA neutral, rotating")
        << int(Instructor::eSingleAngle) << int(manual_balancing::InitialPosition_Idle) << true << none
        << QList<int>{step("SA_NEUTRAL_RPM_STOP_OR_CONFIRM")} << int(Supplier::PREBALANCING);
    QTest::newRow("DM rebalancing idle") << int(Instructor::eDoubleMasses) << int(manual_balancing::ReBalancing_Idle)
                                         << false << none << QList<int>{step("DM_REBALANCING_IDLE")}
                                         << int(Supplier::REBALANCING);
    QTest::newRow("DM rebalancing idle, rotating")
        << int(Instructor::eDoubleMasses) << int(manual_balancing::ReBalancing_Idle) << true << none
        << QList<int>{step("DM_REBALANCING_MEASUREMENT")} << int(Supplier::REBALANCING);
    // While measuring, the measurement step is chosen even without a valid rotation speed. In
    // ReBalancing_Idle, by contrast, the speed decides between the idle and the measurement step.
    QTest::newRow("MA measuring, not rotating")
        << int(Instructor::eLeftMassesRightAngle) << int(manual_balancing::ReBalancing_Measurement) << false << none
        << QList<int>{step("MA_REBALANCING_MEASUREMENT")} << int(Supplier::REBALANCING);
    QTest::newRow("AM error after pre-balancing")
        << int(Instructor::eLeftAngleRightMasses) << int(manual_balancing::ErrorState) << false << none
        << QList<int>{step("AM_NEUTRAL"), step("AM_BALANCING_FAILED")} << int(Supplier::PREBALANCING);
    QTest::newRow("AM error after rebalancing")
        << int(Instructor::eLeftAngleRightMasses) << int(manual_balancing::ErrorState) << false << reBalance
        << QList<int>{step("AM_REBALANCING_IDLE"), step("AM_REBALANCING_FAILED")} << int(Supplier::REBALANCING);
    // Traced: eDoubleAngle selects the DA steps, the last action selects rebalancing, and the
    // valid speed selects MEASUREMENT over IDLE. So DA_REBALANCING_MEASUREMENT is entered first
    // and DA_REBALANCING_FAILED after it.
    QTest::newRow("DA error after rebalancing, rotating")
        << int(Instructor::eDoubleAngle) << int(manual_balancing::ErrorState) << true << reBalance
        << QList<int>{step("DA_REBALANCING_MEASUREMENT"), step("DA_REBALANCING_FAILED")} << int(Supplier::REBALANCING);
    QTest::newRow("SM error, rotating") << int(Instructor::eSingleMasses) << int(manual_balancing::ErrorState) << true
                                        << none
                                        << QList<int>{step("SM_NEUTRAL_RPM_STOP_OR_CONFIRM"), step("SM_BALANCING_FAILED")}
                                        << int(Supplier::PREBALANCING);
    // Without a configuration there is no step to show, so NO_SELECTION is entered, yet the cycle
    // type is still set.
    QTest::newRow("not set") << int(Instructor::eConfigurationNotSet) << int(manual_balancing::InitialPosition_Idle)
                             << false << none << QList<int>{Selection::NO_SELECTION} << int(Supplier::PREBALANCING);
}

void TestPreBalancingStateInstructor::choosesTheCycleStep()
{
    QFETCH(int, configuration);
    QFETCH(int, state);
    QFETCH(bool, rotationSpeedValid);
    QFETCH(int, lastAction);
    QFETCH(QList<int>, entered);
    QFETCH(int, cycleType);
    InstructorRig rig;
    RecordingBackend backend;
    rig.bind(&backend);
    // Relies on eConfigurationNotSet being zero; that row gets settings with one plane and no
    // kind, from which no configuration can be derived.
    InstructorRig::store(backend, configuration ? settingsFor(configuration) : settingsWith(false, 0));
    rig.show(Selection::SELECTION_SETTINGS);
    // Clicked before the state is set, because the instructor must already know the last action
    // when ErrorState arrives. Whatever the click itself entered is cleared afterwards.
    rig.click(Actions::MenuAction(lastAction));
    rig.entered.clear();
    // hold() sets what the backend answers when asked and enters no step; enter() announces the
    // change. The status has to be in place first, since the rotation flag is taken over when the
    // cycle starts.
    backend.hold(State(state), statusOf(rotationSpeedValid));
    backend.enter(State(state));
    QCOMPARE(rig.entered, entered);
    QCOMPARE(InstructorRig::shown(), entered.last());
    QCOMPARE(int(Supplier::cycleType()), cycleType);
    QCOMPARE(Supplier::rotationSpeedValidAtStart(), rotationSpeedValid);
    // Held for the cycle: a later change of the flag keeps the value of the start.
    backend.report(statusOf(!rotationSpeedValid));
    QCOMPARE(Supplier::rotationSpeedValidAtStart(), rotationSpeedValid);
}

void TestPreBalancingStateInstructor::idleShowsTheSettingsPage_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QList<int>>("entered");
    QTest::newRow("idle") << int(manual_balancing::Idle) << QList<int>{Selection::SELECTION_SETTINGS};
    // The bare states, without a sub-state such as TestUnbalance_SetWeights, expect an empty list:
    // the page that was showing stays.
    QTest::newRow("test unbalance") << int(manual_balancing::TestUnbalance) << QList<int>{};
    QTest::newRow("initial position") << int(manual_balancing::InitialPosition) << QList<int>{};
    QTest::newRow("rebalancing") << int(manual_balancing::ReBalancing) << QList<int>{};
    QTest::newRow("compensation") << int(manual_balancing::Compensation) << QList<int>{};
}

// In Idle each change replaces a page chosen by tab with the settings page; the four transient
// states change no step and warn of nothing.
void TestPreBalancingStateInstructor::idleShowsTheSettingsPage()
{
    QFETCH(int, state);
    QFETCH(QList<int>, entered);
    InstructorRig rig;
    RecordingBackend backend;
    rig.bind(&backend);
    // Starts on a tab page, so that going to the settings page is a real change and staying put
    // can be told apart from it.
    rig.show(Selection::SELECTION_MASSES_TABLES);
    rig.entered.clear();
    LogCapture log(kInstructorLogger, log4cxx::Level::getWarn());
    LogCapture asserts(kAssertLogger);
    backend.hold(State(state), statusOf(false));
    backend.enter(State(state));
    QCOMPARE(rig.entered, entered);
    QCOMPARE(Supplier::cycleType(), Supplier::IDLE);
    QVERIFY(log.messages().isEmpty());
    QCOMPARE(instructorChecks(asserts), 0);
    // In Idle a mere speed report is enough to bring the settings page back, without any change of
    // state.
    if (state == manual_balancing::Idle) {
        rig.show(Selection::SELECTION_DELTAS_TABLES);
        backend.reportRotationSpeed(120);
        QCOMPARE(InstructorRig::shown(), int(Selection::SELECTION_SETTINGS));
    }
}

void TestPreBalancingStateInstructor::relaysRunBeforeTheStepChoice()
{
    InstructorRig rig;
    RecordingBackend backend;
    rig.bind(&backend);
    rig.show(Selection::SELECTION_MASSES_TABLES);
    QList<int> seen;
    // Reads the Supplier at the moment a step is entered. If the step were chosen before the
    // values were passed on, the list would hold the previous speed and state.
    QObject::connect(rig.instructor, &Instructor::containerStateEntered, rig.instructor,
                     [&seen](const tovren::Quorvel::FSMState2&) { seen << Supplier::actualRpm() << Supplier::appState(); });
    // Idle is held because there the speed report below re-enters the settings page, which is what
    // triggers the lambda.
    backend.hold(manual_balancing::Idle, statusOf(true));
    backend.reportRotationSpeed(450);
    QCOMPARE(seen, (QList<int>{450, int(manual_balancing::Idle)}));

    InstructorRig::store(backend, settingsFor(Instructor::eSingleAngle));
    seen.clear();
    backend.enter(manual_balancing::InitialPosition_Idle);
    // Just the state has changed since the first half; the 450 is still the speed reported there.
    // The extra parentheses keep the macro from splitting the list at its comma.
    QCOMPARE(seen, (QList<int>{450, int(manual_balancing::InitialPosition_Idle)}));
}

void TestPreBalancingStateInstructor::routesCommands_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("commands");
    // For rows whose action does not fit the state: the click is still taken by the instructor,
    // but no command may go out.
    const QStringList nothing;
    QTest::newRow("cancel") << int(Actions::eMenuCancel) << int(manual_balancing::TestUnbalance_SetWeights)
                            << QStringList{"cancel"};
    QTest::newRow("next") << int(Actions::eMenuNext) << int(manual_balancing::TestUnbalance_SetWeights)
                          << QStringList{"nextState"};
    QTest::newRow("pre-balancing") << int(Actions::eMenuPreBalancing_Enter_PreBalancing) << int(manual_balancing::Idle)
                                   << QStringList{"startPreBalancing"};
    QTest::newRow("last cycle outside initial position")
        << int(Actions::eMenuPreBalancing_Apply_Weight_Positions_From_Last_Cycle)
        << int(manual_balancing::TestUnbalance_SetWeights) << nothing;
    QTest::newRow("next weight, set weights") << int(Actions::eMenuPreBalancing_Enter_Next_Weight)
                                              << int(manual_balancing::TestUnbalance_SetWeights)
                                              << QStringList{"checkWeightPositions"};
    QTest::newRow("next weight, rebalancing") << int(Actions::eMenuPreBalancing_Enter_Next_Weight)
                                              << int(manual_balancing::ReBalancing_Measurement)
                                              << QStringList{"checkWeightPositions"};
    // Two commands from one click: the positions are checked first, and the backend moves on only
    // because the check finds nothing wrong. checkBoxSurvivesLosingThePage() covers the other
    // outcome, where the list ends at "check".
    QTest::newRow("next with weight") << int(Actions::eMenuPreBalancing_Next_With_Weight)
                                      << int(manual_balancing::TestUnbalance_CustomizeWeightPositions)
                                      << QStringList{"check", "nextStateWithWeightPositions"};
    QTest::newRow("next with weight, measuring") << int(Actions::eMenuPreBalancing_Next_With_Weight)
                                                 << int(manual_balancing::TestUnbalance_Measurement) << nothing;
    // Saving needs a finished measurement: the same action sends saveAndExit in
    // Compensation_Measurement and nothing in Compensation_SetWeights.
    QTest::newRow("save and back") << int(Actions::eMenuPreBalancing_Safe_And_Back)
                                   << int(manual_balancing::Compensation_Measurement) << QStringList{"saveAndExit"};
    QTest::newRow("save and back, set weights") << int(Actions::eMenuPreBalancing_Safe_And_Back)
                                                << int(manual_balancing::Compensation_SetWeights) << nothing;
    QTest::newRow("save and exit, set weights") << int(Actions::eMenuPreBalancing_Safe_And_Exit)
                                                << int(manual_balancing::Compensation_SetWeights) << nothing;
    QTest::newRow("rebalancing") << int(Actions::eMenuPreBalancing_Rebalancing)
                                 << int(manual_balancing::Compensation_Measurement) << QStringList{"startReBalancing"};
    // Started from the settings page, so it works in Idle but not in ReBalancing_Idle, where a
    // rebalancing cycle is already under way.
    QTest::newRow("enter rebalancing") << int(Actions::eMenuPreBalancing_Enter_Rebalancing)
                                       << int(manual_balancing::Idle) << QStringList{"startReBalancing"};
    QTest::newRow("enter rebalancing, not idle") << int(Actions::eMenuPreBalancing_Enter_Rebalancing)
                                                 << int(manual_balancing::ReBalancing_Idle) << nothing;
}

void TestPreBalancingStateInstructor::routesCommands()
{
    QFETCH(int, action);
    QFETCH(int, state);
    QFETCH(QStringList, commands);
    InstructorRig rig;
    RecordingBackend backend;
    rig.bind(&backend);
    // Drops the cancel sent by the binding, so that the "cancel" row can pass only through its own
    // click.
    backend.commands.clear();
    // The second true stands for an existing measurement; without it the save rows would be
    // refused for that reason.
    backend.hold(State(state), statusOf(true, true));
    QSignalSpy proposals(rig.instructor.data(), &Instructor::anotherStateSelected);
    QVERIFY(rig.click(Actions::MenuAction(action)));
    QCOMPARE(backend.commands, commands);
    // A command proposes no step of its own. The step follows later from the state the backend
    // reports.
    QCOMPARE(proposals.count(), 0);
    QVERIFY(!openBox());
}

void TestPreBalancingStateInstructor::refusesACommandWhoseKeyIsOff_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("refusal");
    // The reasons travel through the data table as plain integers, and the test function declares
    // the same enumeration again. Both must keep the same order, or a row would set up the wrong
    // refusal.
    enum { Privilege, StepDisables, StatusErrors, NoMeasurement };
    QTest::newRow("pre-balancing without privilege")
        << int(Actions::eMenuPreBalancing_Enter_PreBalancing) << int(manual_balancing::Idle) << int(Privilege);
    QTest::newRow("cancel without privilege")
        << int(Actions::eMenuCancel) << int(manual_balancing::TestUnbalance_SetWeights) << int(Privilege);
    QTest::newRow("next in error, step disables it")
        << int(Actions::eMenuNext) << int(manual_balancing::ErrorState) << int(StepDisables);
    QTest::newRow("rebalancing, step disables it")
        << int(Actions::eMenuPreBalancing_Rebalancing) << int(manual_balancing::TestUnbalance_SetWeights)
        << int(StepDisables);
    QTest::newRow("save and back with errors")
        << int(Actions::eMenuPreBalancing_Safe_And_Back) << int(manual_balancing::Compensation_Measurement)
        << int(StatusErrors);
    QTest::newRow("save and exit without measurement")
        << int(Actions::eMenuPreBalancing_Safe_And_Exit) << int(manual_balancing::Compensation_Measurement)
        << int(NoMeasurement);
}

// The key's rule is asked again at the click; a refused click stays seized and sends nothing.
void TestPreBalancingStateInstructor::refusesACommandWhoseKeyIsOff()
{
    QFETCH(int, action);
    QFETCH(int, state);
    QFETCH(int, refusal);
    enum { Privilege, StepDisables, StatusErrors, NoMeasurement };
    InstructorRig rig;
    RecordingBackend backend;
    rig.bind(&backend);
    backend.commands.clear();
    // Starts from a status that allows the command and spoils one thing per row, so the refusal
    // can have just one cause.
    manual_balancing::ManualBalancingStatus status = statusOf(true, refusal != NoMeasurement);
    if (refusal == StatusErrors)
        status.setOutOfLockActive(true);
    backend.hold(State(state), status);
    DisablingStep step;
    auto* dispatcher = rig.moderator->findChild<PreBalancingMenuButtonDispatcher*>();
    QVERIFY(dispatcher);
    // Installed in every row. Where disabledAction stays eNoAction the step answers "enabled", so
    // the refusal must then come from the privilege or the status.
    dispatcher->setBaseDispatchee(&step);
    if (refusal == StepDisables)
        step.disabledAction = Actions::MenuAction(action);
    if (refusal == Privilege)
        rig.fake.setAccessLevel(RightsManager::OPERATOR);

    LogCapture log(kInstructorLogger, log4cxx::Level::getWarn());
    QVERIFY(rig.click(Actions::MenuAction(action)));
    QCOMPARE(backend.commands, QStringList{});
    QCOMPARE(log.messages(QStringLiteral("WARN")).count(), 1);
    // The step is declared after the rig and is therefore destroyed before it; the dispatcher must
    // let go of the pointer first.
    dispatcher->setBaseDispatchee(nullptr);
}

void TestPreBalancingStateInstructor::refusesCommandsWhileThePanelIsLocked()
{
    InstructorRig rig;
    const auto device = rig.fake.addDevice(9);
    RecordingBackend backend;
    rig.bind(&backend);
    // Ties the instructor to the device whose panel gets locked below. The command list is cleared
    // after this, so nothing sent while connecting is counted.
    rig.instructor->setBalancingApplication(device->balancing());
    backend.commands.clear();
    // Idle is a state in which this action is normally carried out, which leaves the lock as the
    // one reason to refuse it.
    backend.hold(manual_balancing::Idle, statusOf(true));
    device->lockHMI(true);
    LogCapture log(kInstructorLogger, log4cxx::Level::getWarn());
    QVERIFY(rig.click(Actions::eMenuPreBalancing_Enter_Rebalancing));
    QCOMPARE(backend.commands, QStringList{});
    QCOMPARE(log.messages(QStringLiteral("WARN")).count(), 1);
    // The same click passes once the lock is gone, so the lock is asked at each click and a
    // refusal leaves nothing behind.
    device->lockHMI(false);
    QVERIFY(rig.click(Actions::eMenuPreBalancing_Enter_Rebalancing));
    QCOMPARE(backend.commands, QStringList{"startReBalancing"});
}

// The updater holds the last edit back for its idle time; the command must not overtake it.
void TestPreBalancingStateInstructor::pushesThePendingWeightEditFirst()
{
    InstructorRig rig;
    RecordingBackend backend;
    rig.bind(&backend);
    rig.updater->setApp(&backend);
    backend.hold(manual_balancing::TestUnbalance_CustomizeWeightPositions, statusOf(true));
    Supplier::setWeightPositions(manual_balancing::WeightPositions(10, 190, 0, 180));
    rig.updater->update();
    // Cleared after update() on purpose: had the updater sent the edit at once, it would be wiped
    // here and the comparison below would miss it. It must be the click that pushes it out, ahead
    // of nextState.
    backend.commands.clear();
    QVERIFY(rig.click(Actions::eMenuNext));
    QCOMPARE(backend.commands, (QStringList{"updateWeightPositions", "nextState"}));
}

void TestPreBalancingStateInstructor::saveAndExitLeavesOnlyWhenSaved()
{
    InstructorRig rig;
    RecordingBackend backend;
    rig.bind(&backend);
    backend.hold(manual_balancing::Compensation_Measurement, statusOf(true, true));
    // The backend will answer the save with a failure: the operator must then keep the page, get a
    // box and find one warning in the log.
    backend.saveAnswer = false;
    LogCapture log(kInstructorLogger, log4cxx::Level::getWarn());
    QVERIFY(rig.click(Actions::eMenuPreBalancing_Safe_And_Exit));
    passEventLoop();
    QVERIFY(!rig.container->isLeaving());
    QVERIFY(rig.container);
    QCOMPARE(log.messages(QStringLiteral("WARN")).count(), 1);
    QVERIFY(openBox());
    // The box belongs to the container, so it cannot outlive the page it lies over.
    QCOMPARE(openBox()->parent(), rig.container.data());
    // Cleared away before the second attempt, because the final check expects no open box at all.
    closeBoxes();

    backend.saveAnswer = true;
    QVERIFY(rig.click(Actions::eMenuPreBalancing_Safe_And_Exit));
    passEventLoop();
    QVERIFY(rig.container->isLeaving());
    QVERIFY(!openBox());
}

// The page goes while the box is open, as a device loss takes it: the click has returned before,
// and the box goes with the page.
void TestPreBalancingStateInstructor::checkBoxSurvivesLosingThePage()
{
    InstructorRig rig;
    RecordingBackend backend;
    rig.bind(&backend);
    backend.hold(manual_balancing::TestUnbalance_CustomizeWeightPositions, statusOf(true));
    // This result for plane 1 makes the check fail, so a box opens and
    // nextStateWithWeightPositions is not sent.
    backend.checkResult.plane1() = manual_balancing::PlaneWeightPositionsCheckResult(1);
    QPointer<tovren::Quorvel::prebalancing::PreBalancingContainer> page = rig.container;
    // A zero timer fires only once an event loop runs. If the click waited for the box in a loop
    // of its own, the page would be lost in the middle of the click; the box being open afterwards
    // shows that it did not wait.
    QTimer::singleShot(0, page, [page] { page->deleteLater(); });
    QVERIFY(rig.click(Actions::eMenuPreBalancing_Next_With_Weight));
    QPointer<QMessageBox> box = openBox();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("Invalid Weight Positions"));
    // The list was not cleared here, so it begins with the cancel from the binding.
    QCOMPARE(backend.commands, (QStringList{"cancel", "check"}));
    passEventLoop();
    // The timer has only posted the deletion, and deferred deletes need to be flushed explicitly
    // here. The guarded pointers then show that instructor and box went with the page.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!page);
    QVERIFY(!rig.instructor);
    QVERIFY(!box);
}

void TestPreBalancingStateInstructor::commandsWithoutAPage_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("stepDisables");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QStringList>("commands");
    // How often the way out was called. Safe_And_Back sends the same saveAndExit command as
    // Safe_And_Exit but expects 0 here, and so does a save that fails.
    QTest::addColumn<int>("exits");
    QTest::addColumn<bool>("box");
    const int saveAndExit = Actions::eMenuPreBalancing_Safe_And_Exit;
    const int developer = RightsManager::DEVELOPER;
    QTest::newRow("saved, then out of the page")
        << saveAndExit << developer << false << true << QStringList{"saveAndExit"} << 1 << false;
    QTest::newRow("saved, staying")
        << int(Actions::eMenuPreBalancing_Safe_And_Back) << developer << false << true << QStringList{"saveAndExit"}
        << 0 << false;
    QTest::newRow("not saved: a box over the page, staying")
        << saveAndExit << developer << false << false << QStringList{"saveAndExit"} << 0 << true;
    QTest::newRow("without the privilege")
        << saveAndExit << int(RightsManager::OPERATOR) << false << true << QStringList{} << 0 << false;
    QTest::newRow("the step disables the key")
        << saveAndExit << developer << true << true << QStringList{} << 0 << false;
}

// The instructor needs no page: a moderator of its own and what a page would hand it (the operator's
// rights, a parent for its boxes, a way out, the soft keys' dispatcher) carry a key to its command.
void TestPreBalancingStateInstructor::commandsWithoutAPage()
{
    QFETCH(int, action);
    QFETCH(int, level);
    QFETCH(bool, stepDisables);
    QFETCH(bool, saved);
    FakeApplication fake;
    fake.setAccessLevel(RightsManager::AccessLevel(level));
    tovren::Quorvel::GuiController controller{fake.application()};
    // A bare widget stands in as the parent for boxes. It is declared before the instructor and so
    // outlives it, as do the controller and the counter that the context refers to.
    QWidget page;
    int exits = 0;
    tovren::Quorvel::prebalancing::PreBalancingModerator moderator(nullptr, nullptr);
    Instructor instructor(&moderator, nullptr);
    tovren::Quorvel::prebalancing::PreBalancingStateInstructorContext context;
    context.controller = &controller;
    context.dialogParent = &page;
    context.exit = [&exits] { ++exits; };
    context.dispatcher = moderator.menuButtonDispatcher();
    instructor.setContext(context);
    RecordingBackend backend;
    instructor.setApplication(&backend);
    // Lets anything queued by the binding run now, so that it cannot add to the command list after
    // the clear below.
    passEventLoop();
    backend.hold(manual_balancing::Compensation_Measurement, statusOf(true, true));
    backend.saveAnswer = saved;
    backend.commands.clear();
    // A step that no soft keys serve, answering for the key.
    DisablingStep step;
    step.type = 99;
    if (stepDisables)
        step.disabledAction = Actions::MenuAction(action);
    context.dispatcher->setBaseDispatchee(&step);

    // The moderator emits this for clicks nobody has seized. It must stay at 0 in the refused rows
    // too, since a refused key is still the instructor's to handle.
    QSignalSpy unseized(&moderator, &tovren::Quorvel::prebalancing::PreBalancingModerator::menuButtonClicked);
    const Actions::MenuAction key = Actions::MenuAction(action);
    // Called by name through the meta-object, which compares the argument's type text with the
    // slot's signature; hence the full namespace.
    QVERIFY(QMetaObject::invokeMethod(&moderator, "menuButtonClick",
                                      Q_ARG(tovren::Quorvel::menu::CMenuActions::MenuAction, key)));
    QCOMPARE(unseized.count(), 0);
    // QTEST compares with the named column of the current row directly, so these columns are not
    // fetched above.
    QTEST(backend.commands, "commands");
    QTEST(exits, "exits");
    // Looked up by parent instead of through openBox(), which also proves that the box was given
    // the context's dialogParent.
    auto* box = page.findChild<QMessageBox*>();
    QTEST(box != nullptr, "box");
    context.dispatcher->setBaseDispatchee(nullptr);
}

void TestPreBalancingStateInstructor::nextTabCyclesThePages_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("expected");
    QTest::newRow("settings") << int(Selection::SELECTION_SETTINGS) << int(Selection::SELECTION_MASSES_TABLES);
    QTest::newRow("masses") << int(Selection::SELECTION_MASSES_TABLES) << int(Selection::SELECTION_DELTAS_TABLES);
    QTest::newRow("deltas") << int(Selection::SELECTION_DELTAS_TABLES) << int(Selection::SELECTION_SETTINGS);
    // A workflow step is not part of the ring settings, masses, deltas, so there is no next page
    // and NO_SELECTION results.
    QTest::newRow("workflow step") << step("SA_SET_WEIGHTS") << int(Selection::NO_SELECTION);
}

void TestPreBalancingStateInstructor::nextTabCyclesThePages()
{
    QFETCH(int, current);
    QFETCH(int, expected);
    InstructorRig rig;
    rig.show(current);
    QVERIFY(rig.click(Actions::eMenuPreBalancing_NextTab));
    QCOMPARE(InstructorRig::shown(), expected);
}

void TestPreBalancingStateInstructor::tabsChooseTheirPages_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("proposed"); // -2: no proposal
    QTest::newRow("0") << 0 << int(Selection::SELECTION_DELTAS_TABLES) << int(Selection::SELECTION_SETTINGS);
    QTest::newRow("1") << 1 << int(Selection::SELECTION_SETTINGS) << int(Selection::SELECTION_MASSES_TABLES);
    QTest::newRow("2") << 2 << int(Selection::SELECTION_SETTINGS) << int(Selection::SELECTION_DELTAS_TABLES);
    // Index 1 is the masses page, which is already showing: nothing is proposed, but the tab
    // change still counts as seized.
    QTest::newRow("current page") << 1 << int(Selection::SELECTION_MASSES_TABLES) << -2;
    QTest::newRow("other index") << 3 << int(Selection::SELECTION_SETTINGS) << int(Selection::NO_SELECTION);
}

void TestPreBalancingStateInstructor::tabsChooseTheirPages()
{
    QFETCH(int, index);
    QFETCH(int, current);
    QFETCH(int, proposed);
    InstructorRig rig;
    rig.show(current);
    QSignalSpy proposals(rig.instructor.data(), &Instructor::anotherStateSelected);
    bool seized = false;
    // The answer comes back through the last argument, so it starts as false to show that the
    // instructor really set it.
    rig.moderator->seizeTabWidgetCurrentChange(0, index, seized);
    QVERIFY(seized);
    if (proposed == -2) {
        QCOMPARE(proposals.count(), 0);
    } else {
        QCOMPARE(proposals.count(), 1);
        // The proposed selection is the first argument of the one recorded emission.
        QCOMPARE(proposals.at(0).at(0).toInt(), proposed);
    }
}

void TestPreBalancingStateInstructor::aConfigurationOutsideTheEnumerationChangesNothing()
{
    InstructorRig rig;
    RecordingBackend backend;
    rig.bind(&backend);
    rig.show(step("SA_NEUTRAL"));
    rig.entered.clear();
    // Written straight into the Supplier, since deriving from settings cannot produce a value like
    // 7. The state used below starts no cycle, so the value is not replaced by a newly derived
    // one.
    Supplier::setActualConfiguration(Supplier::Configuration(7));
    LogCapture asserts(kAssertLogger);
    backend.hold(manual_balancing::TestUnbalance_SetWeights, statusOf(true));
    // Unlike a refused command, this click is not seized: no step can be found for the
    // configuration, so the instructor reports a check and leaves the click to others.
    QVERIFY(!rig.click(Actions::eMenuPreBalancing_Enter_Next_Degrees));
    QCOMPARE(instructorChecks(asserts), 1);
    backend.enter(manual_balancing::TestUnbalance_SetWeights);
    // Counted on from the click: entering the state runs into the same unknown configuration and
    // adds one more check, while the step stays as it was.
    QCOMPARE(instructorChecks(asserts), 2);
    QCOMPARE(rig.entered, QList<int>{});
}

// Creates the QApplication that the widgets and message boxes need. The moc file has to be
// included below because the classes with Q_OBJECT are defined in this source file and not in a
// header.
QTEST_MAIN(TestPreBalancingStateInstructor)
#include "tst_PreBalancingStateInstructor.moc"
