/*
 * Drives the work frames through their two key entry points: a press or release, and the question
 * whether an action is disabled. Each data row names a frame and the step it is in; frameInStep()
 * fills the data supplier, activates the button sequence and then the frame. For presses, a
 * snapshot of the supplier and the updater's timer is taken before and after, and only the
 * difference is compared, so unexpected side effects fail a row as well. For enables, the engine
 * state and placed masses are set and the two answer flags compared. The supplier is shared static
 * state, which is why each row writes what it needs again before asking.
 */
#include "gui/ui/src/Quorvel/menu/CMenuActions.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateSelection.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatchInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatcher.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "manual_balancing/ManualBalancingState.h"
#include "manual_balancing/ManualBalancingStatus.h"
#include "manual_balancing/WeightPositions.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingWeightsTestSupport.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/components/PreBalancingWorkFrameRig.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TimerProbe.h"

#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

using namespace tovren::Quorvel::prebalancing;
using tovren::Quorvel::menu::CMenuActions;
using supplier::PreBalancingDataSupplier;
using tovren::test::LogCapture;
using tovren::test::PreBalancingFixture;
using tovren::test::PreBalancingFlangeRig;
using tovren::test::PreBalancingWorkFrameRig;
using tovren::test::TimerProbe;

using F = provider::PreBalancingWorkFrameProvider;
using S = PreBalancingStateSelection;
using Seq = PreBalancingFlangeRig::SequenceProvider;
using Supplier = PreBalancingDataSupplier;
using Placed = QList<QPair<int, double>>;

namespace {

// Logger on which refused key presses are reported; the warnings column of presses_data() counts
// the messages captured from it.
const QString assertLogger = QStringLiteral("tovren.QtAssert");

// Counts the masses-kind notices the screw painters get.
class MassesReceiver : public QObject, public dispatcher::PreBalancingUpdateDispatchInterface
{
public:
    QObject* object() override { return this; }
    void update(int hint) override { notices.append(hint); }
    // A notice without a hint is recorded as -1, so the length of the list counts both kinds of
    // update.
    void update() override { notices.append(-1); }
    QList<int> notices;
};

// The frame of key in the step, with planes of its flange kinds: angle weights at 10 and 180
// degrees (plane 1) and 30 and 300 (plane 2), or 8 screw holes with the masses 0.5 and 1.0 on the
// list, 0.5 placed in hole 7, which is selected while the position and mass steps are on.
PreBalancingWorkFrame* frameInStep(int key, int selection, int sequence, PreBalancingWorkFrameRig& rig,
                                   bool editing = true, int selected = 7)
{
    // The supplier and the sequence are filled first and the frame is activated last, so it finds
    // its complete step when it starts. A key without a frame gives null, which the callers check.
    // The caller has to deactivate the returned frame and delete it.
    PreBalancingWorkFrame* frame = PreBalancingWorkFrameRig::frame(key);
    if (!frame)
        return nullptr;
    // The flange kinds are read from the frame itself, so the frame must exist before the planes
    // can be set up for it.
    PreBalancingWorkFrameRig::givePlanesTheFlangeKinds(frame);
    Supplier::setWeightPositions(manual_balancing::WeightPositions(10, 180, 30, 300));
    // Both planes get the same record, written in place through the reference. A row that works on
    // the wrong plane is therefore found by the plane number in the changed text, not by a
    // different mass.
    for (supplier::PlaneMasses& record : Supplier::planeMassesRecords()) {
        // Eight holes are numbered 0 to 7, so the default selection 7 is the last one, where a
        // further step has to wrap.
        record.positionCount = 8;
        record.availableMasses = {{0.5, QStringLiteral("small")}, {1.0, QStringLiteral("large")}};
        record.placedMasses = {{7, 0.5}};
        record.selectedPosition = selected;
        record.selectPosition = editing;
        record.changeWeight = editing;
        record.changeWeightEnabled = editing;
    }
    // The selection decides which side a two-plane frame works on. One-plane rows pass
    // NO_SELECTION, which takes the same path.
    Supplier::setContainerState(S::selectionToAll(selection));
    rig.flanges().activate(static_cast<Seq::Sequence>(sequence));
    frame->activate();
    return frame;
}

// Numbers are written in their shortest form, so a mass of 1.0 reads "7=1" and 0.5 reads "7=0.5".
// A plane without masses gives an empty text, which is why one expected line ends right after the
// arrow.
QString placedText(const Placed& placed)
{
    QStringList entries;
    for (const auto& entry : placed)
        entries << QStringLiteral("%1=%2").arg(entry.first).arg(entry.second);
    return entries.join(QLatin1Char(' '));
}

// What a key press may change, by name.
QMap<QString, QString> snapshot(PreBalancingWorkFrameRig& rig, const MassesReceiver& receiver)
{
    QMap<QString, QString> state;
    for (int plane = 0; plane < 2; ++plane) {
        const supplier::PlaneMasses record = Supplier::planeMasses(plane);
        state.insert(QStringLiteral("selected %1").arg(plane + 1), QString::number(record.selectedPosition));
        state.insert(QStringLiteral("placed %1").arg(plane + 1), placedText(record.placedMasses));
        // The first argument picks the first or second weight, the second argument plane 1 or 2.
        // Plane 1 reads "10 180" after frameInStep().
        state.insert(QStringLiteral("angles %1").arg(plane + 1),
                     QStringLiteral("%1 %2").arg(Supplier::weightAngle(true, plane == 0))
                         .arg(Supplier::weightAngle(false, plane == 0)));
    }
    // The timer is found by its object name, so renaming it in the updater has to be followed
    // here.
    const QTimer* timer = rig.updater().findChild<QTimer*>(QStringLiteral("weightsUpdateIdleTimer"));
    // The remaining time would differ from run to run, so the timer is reduced to whether it is
    // running: "pending" means that changed weights wait to be pushed.
    state.insert(QStringLiteral("push"), TimerProbe::schedule(timer) == QStringLiteral("stopped") ? "idle" : "pending");
    state.insert(QStringLiteral("masses notices"), QString::number(receiver.notices.size()));
    return state;
}

// "name: before -> after" for each entry that changed, in name order.
QStringList changes(const QMap<QString, QString>& before, const QMap<QString, QString>& after)
{
    QStringList lines;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (before.value(it.key()) != it.value())
            lines << QStringLiteral("%1: %2 -> %3").arg(it.key(), before.value(it.key()), it.value());
    }
    return lines;
}

// The engine state and its status are stored independently, so a row can combine the error state
// with no active error. The rotation speed is always valid, and errors stands for the out-of-lock
// flag alone.
void setStatus(int appState, bool errors, bool measurementValid, bool canReBalance)
{
    Supplier::setAppState(appState);
    manual_balancing::ManualBalancingStatus status;
    status.setRotationSpeedValid(true);
    status.setOutOfLockActive(errors);
    status.setUnbalanceMeasurementValid(measurementValid);
    status.setCanReBalance(canReBalance);
    Supplier::setManualBalancingStatus(status);
}

} // namespace

class TestPreBalancingWorkFrameKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void presses_data();
    void presses();
    void enables_data();
    void enables();

private:
    // Lives as long as the test object, so the folder exists for every row and is removed
    // afterwards.
    QTemporaryDir m_settingsFolder;
};

// The weights updater reads its store when it is built.
void TestPreBalancingWorkFrameKeys::initTestCase()
{
    QVERIFY(m_settingsFolder.isValid());
    // QSettings::setPath() affects only settings objects created later, so this has to run before
    // the first rig builds its updater.
    tovren::test::redirectSettingsStore(m_settingsFolder.path());
}

// Rows: the frame and its step (the side it works on, the active button sequence), the record's
// editing flags and selected hole, the key (pressed or released); then whether the enables are to
// be checked again, what changed and how many warnings were logged.
void TestPreBalancingWorkFrameKeys::presses_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("selection");
    QTest::addColumn<int>("sequence");
    QTest::addColumn<bool>("editing");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("down");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("checkEnables");
    QTest::addColumn<QStringList>("changed");
    QTest::addColumn<int>("warnings");

    const int none = S::NO_SELECTION;
    const int inc = CMenuActions::eMenuInc, dec = CMenuActions::eMenuDec, next = CMenuActions::eMenuNext;
    const int change = Seq::SEQUENCE_CHANGE_WEIGHT, select = Seq::SEQUENCE_SELECT_POSITION;
    const QString pushed = QStringLiteral("push: idle -> pending");

    // The list holds 0.5 and 1.0, so one step up from 0.5 places 1.0 in hole 7. The press raises
    // two notices, schedules a push and asks for the enables to be checked again, since 1.0 is the
    // heaviest mass and a further step up is no longer possible.
    QTest::newRow("one change weight, inc") << int(F::FRAME_ONE_PLANE_MASSES_CHANGE_WEIGHT) << none << change << true
                                            << 7 << true << inc << true
                                            << QStringList{"masses notices: 0 -> 2", "placed 1: 7=0.5 -> 7=1", pushed}
                                            << 0;
    // Below the lightest mass comes no mass at all: the entry of hole 7 disappears instead of
    // staying with the mass 0.
    QTest::newRow("one change weight, dec takes the mass off")
        << int(F::FRAME_ONE_PLANE_MASSES_CHANGE_WEIGHT) << none << change << true << 7 << true << dec << true
        << QStringList{"masses notices: 0 -> 2", "placed 1: 7=0.5 -> ", pushed} << 0;
    // Releasing the key changes nothing and asks for no new check, so a full press and release
    // counts as one step.
    QTest::newRow("one change weight, inc released") << int(F::FRAME_ONE_PLANE_MASSES_CHANGE_WEIGHT) << none << change
                                                     << true << 7 << false << inc << false << QStringList() << 0;
    // A key that is not one of the two mass keys is ignored quietly, without a warning.
    QTest::newRow("one change weight, next") << int(F::FRAME_ONE_PLANE_MASSES_CHANGE_WEIGHT) << none << change << true
                                             << 7 << true << next << false << QStringList() << 0;
    // This row and the next use the same frame and sequence and differ only in the selection,
    // which moves the change from plane 2 to plane 1.
    QTest::newRow("two change weight, right step")
        << int(F::FRAME_TWO_PLANES_MASSES_MASSES_CHANGE_WEIGHT) << int(S::SELECTION_DM_RIGHT_CHANGE_WEIGHT) << change
        << true << 7 << true << inc << true
        << QStringList{"masses notices: 0 -> 2", "placed 2: 7=0.5 -> 7=1", pushed} << 0;
    QTest::newRow("two change weight, left step")
        << int(F::FRAME_TWO_PLANES_MASSES_MASSES_CHANGE_WEIGHT) << int(S::SELECTION_DM_LEFT_CHANGE_WEIGHT) << change
        << true << 7 << true << inc << true
        << QStringList{"masses notices: 0 -> 2", "placed 1: 7=0.5 -> 7=1", pushed} << 0;

    // From hole 7 of 8 the next is 0. Selecting moves no mass, so there is a single notice, no
    // push and no new check of the enables.
    QTest::newRow("one select position, inc on the last hole wraps")
        << int(F::FRAME_ONE_PLANE_MASSES_SELECT_POSITION) << none << select << true << 7 << true << inc << false
        << QStringList{"masses notices: 0 -> 1", "selected 1: 7 -> 0"} << 0;
    QTest::newRow("one select position, dec") << int(F::FRAME_ONE_PLANE_MASSES_SELECT_POSITION) << none << select
                                              << true << 7 << true << dec << false
                                              << QStringList{"masses notices: 0 -> 1", "selected 1: 7 -> 6"} << 0;
    // The wrap works the other way too: one below hole 0 is hole 7.
    QTest::newRow("one select position, dec on the first hole wraps")
        << int(F::FRAME_ONE_PLANE_MASSES_SELECT_POSITION) << none << select << true << 0 << true << dec << false
        << QStringList{"masses notices: 0 -> 1", "selected 1: 0 -> 7"} << 0;
    QTest::newRow("one select position, dec released") << int(F::FRAME_ONE_PLANE_MASSES_SELECT_POSITION) << none
                                                       << select << true << 7 << false << dec << false << QStringList()
                                                       << 0;
    // With the record's editing flags off the press is refused and reported once; the selection
    // stays at 7.
    QTest::newRow("one select position, not editing") << int(F::FRAME_ONE_PLANE_MASSES_SELECT_POSITION) << none
                                                      << select << false << 7 << true << inc << false << QStringList()
                                                      << 1;
    // Valid holes are 0 to 7, so 8 is the first number out of range. It is refused and left as it
    // is, not wrapped or pulled back to 7.
    QTest::newRow("one select position, beyond the holes") << int(F::FRAME_ONE_PLANE_MASSES_SELECT_POSITION) << none
                                                           << select << true << 8 << true << inc << false
                                                           << QStringList() << 1;
    // A selection of -1 means that no hole is chosen. Stepping down from it must not be mistaken
    // for a wrap to hole 7.
    QTest::newRow("one select position, none selected") << int(F::FRAME_ONE_PLANE_MASSES_SELECT_POSITION) << none
                                                        << select << true << -1 << true << dec << false
                                                        << QStringList() << 1;
    QTest::newRow("two select position, right step")
        << int(F::FRAME_TWO_PLANES_MASSES_MASSES_SELECT_POSITION) << int(S::SELECTION_DM_RIGHT_SELECT_POSITION)
        << select << true << 7 << true << inc << false << QStringList{"masses notices: 0 -> 1", "selected 2: 7 -> 0"}
        << 0;

    // Weight 2 of the sequence, 10 degrees per press.
    QTest::newRow("one move, dec") << int(F::FRAME_ONE_PLANE_ANGLE_MOVE_WEIGHT_DEGREES) << none
                                   << int(Seq::SEQUENCE_MOVE_WEIGHT_2_DEGREES_2) << true << 7 << true << dec << false
                                   << QStringList{"angles 1: 10 180 -> 10 170", pushed} << 0;
    // The same weight moves the other way, from 180 to 190. Angle moves raise no masses notice but
    // do schedule a push.
    QTest::newRow("one move, inc") << int(F::FRAME_ONE_PLANE_ANGLE_MOVE_WEIGHT_DEGREES) << none
                                   << int(Seq::SEQUENCE_MOVE_WEIGHT_2_DEGREES_2) << true << 7 << true << inc << false
                                   << QStringList{"angles 1: 10 180 -> 10 190", pushed} << 0;
    // As with the masses, only the press moves the weight; the release does nothing.
    QTest::newRow("one move, inc released") << int(F::FRAME_ONE_PLANE_ANGLE_MOVE_WEIGHT_DEGREES) << none
                                            << int(Seq::SEQUENCE_MOVE_WEIGHT_2_DEGREES_2) << true << 7 << false << inc
                                            << false << QStringList() << 0;
    // The collision shows both weights; the sequence names the one that moves.
    QTest::newRow("one collision, inc") << int(F::FRAME_ONE_PLANE_ANGLE_MOVE_WEIGHT_DEGREES_COLLISION) << none
                                        << int(Seq::SEQUENCE_MOVE_WEIGHT_1_DEGREES_1) << true << 7 << true << inc
                                        << false << QStringList{"angles 1: 10 180 -> 11 180", pushed} << 0;
    // Without an active sequence its attributes read as missing: no degrees per press and no weight,
    // which the changer reports and refuses: nothing moves, nothing is pushed.
    QTest::newRow("one collision, no active sequence")
        << int(F::FRAME_ONE_PLANE_ANGLE_MOVE_WEIGHT_DEGREES_COLLISION) << none << int(Seq::NO_SEQUENCE) << true << 7
        << true << inc << false << QStringList() << 1;
    // The selection supplies only the side here. Which weight moves, and how far, comes from the
    // sequence: weight 1 by 10 degrees, so plane 2 goes from 30 to 40 although the name of the
    // selection speaks of one degree.
    QTest::newRow("two move, right step") << int(F::FRAME_TWO_PLANES_ANGLE_ANGLE_MOVE_WEIGHT_DEGREES)
                                          << int(S::SELECTION_DA_RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE)
                                          << int(Seq::SEQUENCE_MOVE_WEIGHT_1_DEGREES_2) << true << 7 << true << inc
                                          << false << QStringList{"angles 2: 30 300 -> 40 300", pushed} << 0;
    // The sequence decides again: the selection names the first weight, yet weight 2 of plane 1
    // moves by one degree, from 180 to 179.
    QTest::newRow("two collision, left step") << int(F::FRAME_TWO_PLANES_ANGLE_ANGLE_MOVE_WEIGHT_DEGREES_COLLISION)
                                              << int(S::SELECTION_DA_LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE)
                                              << int(Seq::SEQUENCE_MOVE_WEIGHT_2_DEGREES_1) << true << 7 << true << dec
                                              << false << QStringList{"angles 1: 10 180 -> 10 179", pushed} << 0;
    // Plane 1 carries screw masses in this frame and plane 2 angle weights, so the collision move
    // has to reach plane 2, from 30 to 31.
    QTest::newRow("two collision, right step") << int(F::FRAME_TWO_PLANES_MASSES_ANGLE_MOVE_WEIGHT_DEGREES_COLLISION)
                                               << int(S::SELECTION_MA_RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE)
                                               << int(Seq::SEQUENCE_MOVE_WEIGHT_1_DEGREES_1) << true << 7 << true
                                               << inc << false << QStringList{"angles 2: 30 300 -> 31 300", pushed}
                                               << 0;

    // Frames that do not edit weights ignore the two step keys. They log nothing either, which
    // sets them apart from the refused presses above.
    QTest::newRow("one balancing, inc") << int(F::FRAME_ONE_PLANE_ANGLE_BALANCING) << none
                                        << int(Seq::SEQUENCE_MEASUREMENT) << true << 7 << true << inc << false
                                        << QStringList() << 0;
    QTest::newRow("two static, dec") << int(F::FRAME_TWO_PLANES_MASSES_MASSES_STATIC) << none
                                     << int(Seq::SEQUENCE_EMPTY) << true << 7 << true << dec << false << QStringList()
                                     << 0;
    QTest::newRow("two neutral, inc") << int(F::FRAME_TWO_PLANES_ANGLE_MASSES_NEUTRAL) << none
                                      << int(Seq::SEQUENCE_WAIT_RPM) << true << 7 << true << inc << false
                                      << QStringList() << 0;
    // The empty frame takes the same call as the others, so callers need no special case for it.
    QTest::newRow("empty, inc") << int(F::FRAME_EMPTY) << none << int(Seq::SEQUENCE_EMPTY) << true << 7 << true << inc
                                << false << QStringList() << 0;
}

void TestPreBalancingWorkFrameKeys::presses()
{
    QFETCH(int, key);
    QFETCH(int, selection);
    QFETCH(int, sequence);
    QFETCH(bool, editing);
    QFETCH(int, selected);
    QFETCH(bool, down);
    QFETCH(int, action);
    QFETCH(bool, checkEnables);
    QFETCH(QStringList, changed);
    QFETCH(int, warnings);

    // A new rig for every row, so no running timer or active sequence is carried over from the row
    // before.
    PreBalancingWorkFrameRig rig;
    MassesReceiver receiver;
    // Registered before the step is prepared. The expected lines count from 0, so the preparation
    // itself must not raise a masses notice.
    dispatcher::PreBalancingUpdateDispatcher::registerMassesKindDispatchee(&receiver);
    PreBalancingWorkFrame* frame = frameInStep(key, selection, sequence, rig, editing, selected);
    QVERIFY(frame);

    const QMap<QString, QString> before = snapshot(rig, receiver);
    // The capture starts after the preparation, so only warnings caused by the key itself are
    // counted.
    LogCapture assertions(assertLogger, log4cxx::Level::getWarn());
    // The flag starts as the opposite of what is expected, so a frame that leaves it untouched
    // fails in every row.
    bool checkPressEnables = !checkEnables;
    frame->onMenuButtonPressed(down, static_cast<CMenuActions::MenuAction>(action), checkPressEnables);
    QCOMPARE(checkPressEnables, checkEnables);
    QCOMPARE(changes(before, snapshot(rig, receiver)), changed);
    QCOMPARE(assertions.messages().size(), warnings);

    // An active frame is shut down before it is deleted, in the reverse order of frameInStep().
    frame->deactivate();
    delete frame;
}

// Rows: the frame and its step, the engine's state and status (errors, measurement valid, can
// re-balance), the mass placed at the selected hole of both planes (0 for none), the action; then
// the answer: disabled and handled.
void TestPreBalancingWorkFrameKeys::enables_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("selection");
    QTest::addColumn<int>("appState");
    QTest::addColumn<bool>("errors");
    QTest::addColumn<bool>("measured");
    QTest::addColumn<bool>("canReBalance");
    QTest::addColumn<double>("placedMass");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<bool>("handled");

    const int none = S::NO_SELECTION;
    const int idle = manual_balancing::Idle, error = manual_balancing::ErrorState;
    const int measurement = manual_balancing::Compensation_Measurement;
    const int customize = manual_balancing::TestUnbalance_CustomizeWeightPositions;
    const int next = CMenuActions::eMenuNext, inc = CMenuActions::eMenuInc, dec = CMenuActions::eMenuDec;
    const int rebalancing = CMenuActions::eMenuPreBalancing_Rebalancing;
    const int nextPlane = CMenuActions::eMenuPreBalancing_Enter_Next_Plane;
    const int saveAndExit = CMenuActions::eMenuPreBalancing_Safe_And_Exit;
    const int oneBal = F::FRAME_ONE_PLANE_ANGLE_BALANCING, oneReb = F::FRAME_ONE_PLANE_MASSES_REBALANCING;
    const int twoBal = F::FRAME_TWO_PLANES_ANGLE_MASSES_BALANCING;
    const int twoReb = F::FRAME_TWO_PLANES_MASSES_MASSES_REBALANCING;
    const int oneChange = F::FRAME_ONE_PLANE_MASSES_CHANGE_WEIGHT;
    const int twoChange = F::FRAME_TWO_PLANES_ANGLE_MASSES_CHANGE_WEIGHT;
    const int right = S::SELECTION_AM_RIGHT_CHANGE_WEIGHT;

    // The base decides re-balancing for every frame.
    QTest::newRow("empty, rebalancing not possible") << int(F::FRAME_EMPTY) << none << idle << false << true << false
                                                     << 0.5 << rebalancing << true << true;
    // Paired with the row before it, this shows that the answer follows the status flag alone: one
    // frame edits weights and the other is empty, yet both decide.
    QTest::newRow("two change weight, rebalancing possible") << twoChange << right << idle << false << true << true
                                                             << 0.5 << rebalancing << false << true;
    QTest::newRow("one static, rebalancing not possible") << int(F::FRAME_ONE_PLANE_ANGLE_STATIC) << none << idle
                                                          << false << true << false << 0.5 << rebalancing << true
                                                          << true;

    // The next key is blocked only when the error state and an active error come together. This
    // row has both; the next one has the state without the error, and a later one the error while
    // idle, and both leave the key enabled.
    QTest::newRow("one balancing, next, error state with errors") << oneBal << none << error << true << true << false
                                                                  << 0.5 << next << true << true;
    QTest::newRow("one balancing, next, error state without errors") << oneBal << none << error << false << true
                                                                     << false << 0.5 << next << false << true;
    QTest::newRow("one rebalancing, next, error state with errors") << oneReb << none << error << true << true
                                                                    << false << 0.5 << next << true << true;
    QTest::newRow("one rebalancing, next, idle with errors") << oneReb << none << idle << true << true << false << 0.5
                                                             << next << false << true;
    // One plane may save and exit without a valid measurement. The two-plane frames below are
    // stricter.
    QTest::newRow("one balancing, save and exit unmeasured") << oneBal << none << measurement << false << false
                                                             << false << 0.5 << saveAndExit << false << true;
    QTest::newRow("two balancing, next, error state with errors") << twoBal << none << error << true << true << false
                                                                  << 0.5 << next << true << true;
    QTest::newRow("two rebalancing, next, error state without errors") << twoReb << none << error << false << true
                                                                       << false << 0.5 << next << false << true;
    // Blocked because the measurement step is running and has no valid result yet. A valid result
    // lifts the block, as the next row shows, and so does being in another state, as in the idle
    // row after it.
    QTest::newRow("two balancing, save and exit unmeasured") << twoBal << none << measurement << false << false
                                                             << false << 0.5 << saveAndExit << true << true;
    QTest::newRow("two rebalancing, save and exit measured") << twoReb << none << measurement << false << true
                                                             << false << 0.5 << saveAndExit << false << true;
    QTest::newRow("two balancing, save and exit unmeasured, idle") << twoBal << none << idle << false << false
                                                                   << false << 0.5 << saveAndExit << false << true;

    // The list is 0.5 and 1.0.
    QTest::newRow("one change weight, inc below the heaviest") << oneChange << none << idle << false << true << false
                                                               << 0.5 << inc << false << true;
    // At 1.0 there is no heavier mass to go to, so the key is disabled; at 0.5 in the row above
    // one step is left.
    QTest::newRow("one change weight, inc at the heaviest") << oneChange << none << idle << false << true << false
                                                            << 1.0 << inc << true << true;
    // With nothing placed there is nothing to take off. With 0.5 placed, dec stays enabled, since
    // removing the mass counts as a step.
    QTest::newRow("one change weight, dec without a mass") << oneChange << none << idle << false << true << false
                                                           << 0.0 << dec << true << true;
    QTest::newRow("one change weight, dec with a mass") << oneChange << none << idle << false << true << false << 0.5
                                                        << dec << false << true;
    QTest::newRow("one change weight, next plane") << oneChange << none << idle << false << true << false << 0.5
                                                   << nextPlane << false << true;
    // The same key is enabled on the one-plane frame in the row above; here the right plane is
    // being worked on and there is none after it.
    QTest::newRow("two change weight, next plane") << twoChange << right << idle << false << true << false << 0.5
                                                   << nextPlane << true << true;
    // The right plane holds 1.0 while enables() sets the left one back to 0.5. If the frame asked
    // the left record, inc would come back enabled.
    QTest::newRow("two change weight, right plane at the heaviest") << twoChange << right << idle << false << true
                                                                    << false << 1.0 << inc << true << true;
    QTest::newRow("two change weight, right plane, dec") << twoChange << right << idle << false << true << false
                                                         << 0.5 << dec << false << true;

    // While the weight positions are being customized the move frames block the change to the next
    // plane; the idle row below shows that the state causes it and not the frame.
    QTest::newRow("one move, next plane while customizing")
        << int(F::FRAME_ONE_PLANE_ANGLE_MOVE_WEIGHT_DEGREES) << none << customize << false << true << false << 0.5
        << nextPlane << true << true;
    QTest::newRow("one move, next plane idle") << int(F::FRAME_ONE_PLANE_ANGLE_MOVE_WEIGHT_DEGREES) << none << idle
                                               << false << true << false << 0.5 << nextPlane << false << true;
    QTest::newRow("one collision, next plane while customizing")
        << int(F::FRAME_ONE_PLANE_ANGLE_MOVE_WEIGHT_DEGREES_COLLISION) << none << customize << false << true << false
        << 0.5 << nextPlane << true << true;
    QTest::newRow("two move, next plane while customizing")
        << int(F::FRAME_TWO_PLANES_MASSES_ANGLE_MOVE_WEIGHT_DEGREES) << none << customize << false << true << false
        << 0.5 << nextPlane << true << true;
    // Customizing blocks the plane change only. The step keys stay enabled, otherwise the weights
    // could not be moved in that state.
    QTest::newRow("two collision, inc while customizing")
        << int(F::FRAME_TWO_PLANES_ANGLE_ANGLE_MOVE_WEIGHT_DEGREES_COLLISION) << none << customize << false << true
        << false << 0.5 << inc << false << true;
    // The two-plane frame decides this key itself, while the one-plane frame in the next row
    // leaves it open, with handled false.
    QTest::newRow("two select position, next plane while customizing")
        << int(F::FRAME_TWO_PLANES_MASSES_MASSES_SELECT_POSITION) << none << customize << false << true << false << 0.5
        << nextPlane << true << true;
    QTest::newRow("one select position, next plane while customizing: left open")
        << int(F::FRAME_ONE_PLANE_MASSES_SELECT_POSITION) << none << customize << false << true << false << 0.5
        << nextPlane << false << false;
    // Static frames claim the question and leave the key enabled, even though presses() shows that
    // a static frame does nothing on a step key.
    QTest::newRow("one static, inc") << int(F::FRAME_ONE_PLANE_MASSES_STATIC) << none << idle << false << true << false
                                     << 0.5 << inc << false << true;
    // Unlike the move frames, a static frame does not look at the customizing state and keeps the
    // key enabled.
    QTest::newRow("two static, next plane while customizing") << int(F::FRAME_TWO_PLANES_ANGLE_ANGLE_STATIC) << none
                                                              << customize << false << true << false << 0.5
                                                              << nextPlane << false << true;
    // An error in the error state would disable this key on a balancing frame. The neutral and
    // empty frames do not judge it and hand the question on.
    QTest::newRow("two neutral, next in error state: left open")
        << int(F::FRAME_TWO_PLANES_ANGLE_MASSES_NEUTRAL) << none << error << true << true << false << 0.5 << next
        << false << false;
    QTest::newRow("empty, next: left open") << int(F::FRAME_EMPTY) << none << error << true << true << false << 0.5
                                            << next << false << false;
}

// Every row gets the change-weight sequence, whatever its frame, so the expected answers must
// follow from the frame, the selection and the supplier's data.
void TestPreBalancingWorkFrameKeys::enables()
{
    QFETCH(int, key);
    QFETCH(int, selection);
    QFETCH(int, appState);
    QFETCH(bool, errors);
    QFETCH(bool, measured);
    QFETCH(bool, canReBalance);
    QFETCH(double, placedMass);
    QFETCH(int, action);
    QFETCH(bool, disabled);
    QFETCH(bool, handled);

    PreBalancingWorkFrameRig rig;
    PreBalancingWorkFrame* frame = frameInStep(key, selection, Seq::SEQUENCE_CHANGE_WEIGHT, rig);
    QVERIFY(frame);
    // Set after the frame has been activated, so the answer has to reflect the status at the time
    // of the question and not one remembered from activation.
    setStatus(appState, errors, measured, canReBalance);
    // Replaces the 0.5 that frameInStep() placed in hole 7. A mass of 0 becomes an empty list,
    // because a hole without a mass has no entry.
    for (supplier::PlaneMasses& record : Supplier::planeMassesRecords())
        record.placedMasses = placedMass > 0 ? Placed{{7, placedMass}} : Placed();
    // The left plane's record stays away from the heaviest mass: a right-plane step must not ask it.
    if (selection == S::SELECTION_AM_RIGHT_CHANGE_WEIGHT)
        Supplier::planeMassesRecords()[0].placedMasses = Placed{{7, 0.5}};

    // Both flags start opposite to the expected answer, so the frame must write both. This matters
    // most for the rows left open: handled goes in as true and has to be cleared.
    bool isDisabled = !disabled;
    bool isHandled = !handled;
    frame->onIsMenuActionDisabled(static_cast<CMenuActions::MenuAction>(action), isDisabled, isHandled);
    QCOMPARE(isDisabled, disabled);
    QCOMPARE(isHandled, handled);

    frame->deactivate();
    delete frame;
}

// The test class with Q_OBJECT is defined in this source file, so its generated moc code is
// included below, after the class is complete.
QTEST_MAIN(TestPreBalancingWorkFrameKeys)
#include "tst_PreBalancingWorkFrameKeys.moc"
