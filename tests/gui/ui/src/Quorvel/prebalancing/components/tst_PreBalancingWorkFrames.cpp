/*
 * Runs the work frames through their whole life: built from a form, activated, deactivated,
 * destroyed and swept. Every test builds its own rig. Those that activate a frame first set the
 * step, the engine's state and the button sequence, because activation reads its circumstances
 * from state shared through the static calls of PreBalancingDataSupplier. Activation is expected
 * to bind decorators to the flanges and mostly to move the active plane; deactivation must undo
 * this, and a sweep may then delete the decorators. Results are read back from the frame, its
 * flanges and decorators, and the supplier's words, while captured assertion messages show whether
 * a step passed quietly.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingFlangeDecorator.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateSelection.h"
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingEmptyWorkFrame.h"
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingOnePlaneWorkFrame.h"
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingTwoPlanesWorkFrame.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingFlangeElement.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "manual_balancing/ManualBalancingState.h"
#include "manual_balancing/ManualBalancingStatus.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingWeightsTestSupport.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/components/PreBalancingWorkFrameRig.h"
#include "tests/support/LogCapture.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

using namespace tovren::Quorvel::prebalancing;
using component::PreBalancingOnePlaneWorkFrame;
using component::PreBalancingTwoPlanesWorkFrame;
using element::PreBalancingFlangeElement;
using supplier::PreBalancingDataSupplier;
using tovren::test::LogCapture;
using tovren::test::PreBalancingFixture;
using tovren::test::PreBalancingFlangeRig;
using tovren::test::PreBalancingWorkFrameRig;

using D = PreBalancingFlangeDecorator;
using F = provider::PreBalancingWorkFrameProvider;
using S = PreBalancingStateSelection;
using Seq = PreBalancingFlangeRig::SequenceProvider;
using Ints = QList<int>;

namespace {

// Logger whose messages of level warning and above are captured. Most checks want an empty list,
// which proves that an activation or deactivation raised no complaint; the test with the missing
// masses decorator wants at least one message.
const QString assertLogger = QStringLiteral("tovren.QtAssert");

// The flanges of a frame and the decorators it holds, left first.
QList<PreBalancingFlangeElement*> flangesOf(PreBalancingWorkFrame* frame)
{
    // The cast also accepts subclasses, so a OnePlaneNeutral or OnePlaneStatic frame is recognised
    // here by its base class. For another kind of frame it yields null and the next test is tried.
    if (auto* one = qobject_cast<PreBalancingOnePlaneWorkFrame*>(frame))
        return {one->flange()};
    if (auto* two = qobject_cast<PreBalancingTwoPlanesWorkFrame*>(frame))
        return {two->firstFlange(), two->secondFlange()};
    // The empty frame ends up here. Callers can loop over the result without a special case, since
    // an empty list gives no passes.
    return {};
}

// Index i here belongs to index i of flangesOf, and the tests rely on that pairing. The length
// tells how many planes the frame has, not how many decorators it holds: a frame that holds none
// still gives one or two null entries.
QList<D*> decoratorsOf(PreBalancingWorkFrame* frame)
{
    if (auto* one = qobject_cast<PreBalancingOnePlaneWorkFrame*>(frame))
        return {one->decorator()};
    // Both entries are returned even if just one decorator is there, so a missing right decorator
    // cannot shift the left one to another index.
    if (auto* two = qobject_cast<PreBalancingTwoPlanesWorkFrame*>(frame))
        return {two->firstDecorator(), two->secondDecorator()};
    return {};
}

// The step the supplier reports, the engine's state and its active plane (0 the first plane).
void enterStep(int selection, int appState, int statusActivePlane)
{
    PreBalancingDataSupplier::setContainerState(S::selectionToAll(selection));
    PreBalancingDataSupplier::setAppState(appState);
    // A new status is filled on each call, so nothing of an earlier step is carried along. Speed
    // and measurement are marked valid each time, which leaves the active plane as the one status
    // value that differs between calls.
    manual_balancing::ManualBalancingStatus status;
    status.setRotationSpeedValid(true);
    status.setUnbalanceMeasurementValid(true);
    status.setActivePlane(statusActivePlane);
    // The status is handed over last, when the container state and the engine's state already
    // belong to the new step. Tests also call this while a frame is active, or after it was
    // deleted, to play a status change.
    PreBalancingDataSupplier::setManualBalancingStatus(status);
}

} // namespace

// Qt Test runs each private slot as a test. initTestCase runs once before the others, and a slot
// ending in _data fills the table for the test of the same name, which then runs once per row.
class TestPreBalancingWorkFrames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void forms_data();
    void forms();
    void decoration_data();
    void decoration();
    void nullDecoratorInTwoPlanesFrame();
    void deactivation_data();
    void deactivation();
    void decoratorsHeldOnlyWhileActive();
    void decoratorTakenByTheNextFrame_data();
    void decoratorTakenByTheNextFrame();
    void frameDestroyedWhileActive();
    void stepChangesWithSweeps();

private:
    // A member and not a local of initTestCase, because QTemporaryDir removes its folder when it
    // is destroyed and the redirected store is needed until the last test has run.
    QTemporaryDir m_settingsFolder;
};

// The weights updater reads its store when it is built.
void TestPreBalancingWorkFrames::initTestCase()
{
    // If this fails, Qt Test runs none of the test functions, so no test works with a store that
    // was not redirected.
    QVERIFY(m_settingsFolder.isValid());
    tovren::test::redirectSettingsStore(m_settingsFolder.path());
}

void TestPreBalancingWorkFrames::forms_data()
{
    // QFETCH finds a column by this name and type, so both must match in the test. Values streamed
    // into a row must have the column's exact type too, hence the int casts around the enum keys
    // in the rows.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QStringList>("flanges");
    QTest::addColumn<int>("margin");

    // The layout of the empty frame holds no item and has no margins, so the row carries an empty
    // list and 0.
    QTest::newRow("empty") << int(F::FRAME_EMPTY) << "PreBalancingEmptyWorkFrame" << QStringList() << 0;
    QTest::newRow("one plane") << int(F::FRAME_ONE_PLANE_MASSES_STATIC) << "PreBalancingOnePlaneWorkFrame"
                               << QStringList{"flange"} << 11;
    // The flange names are listed from left to right; the test compares them in layout order, so
    // swapping the two in the form would fail this row.
    QTest::newRow("two planes") << int(F::FRAME_TWO_PLANES_MASSES_ANGLE_REBALANCING)
                                << "PreBalancingTwoPlanesWorkFrame" << QStringList{"flange_1", "flange_2"} << 11;
}

// Each class comes from its form: the object name, the size, the title, one horizontal layout
// without spacing, the flanges in order, and the planes of two flanges.
void TestPreBalancingWorkFrames::forms()
{
    QFETCH(int, key);
    QFETCH(QString, objectName);
    QFETCH(QStringList, flanges);
    QFETCH(int, margin);

    PreBalancingWorkFrameRig rig;
    PreBalancingWorkFrame* frame = rig.frame(key);
    // QVERIFY and QCOMPARE return from the test function on failure, so the dereferences that
    // follow are reached with a valid frame only.
    QVERIFY(frame);
    QCOMPARE(frame->objectName(), objectName);
    QCOMPARE(frame->windowTitle(), objectName);
    QCOMPARE(frame->size(), QSize(400, 300));
    auto* layout = qobject_cast<QHBoxLayout*>(frame->layout());
    QVERIFY(layout);
    QCOMPARE(layout->objectName(), QStringLiteral("horizontalLayout"));
    QCOMPARE(layout->spacing(), 0);
    QCOMPARE(layout->contentsMargins(), QMargins(margin, margin, margin, margin));
    QStringList names;
    // Names are gathered in layout order, so the one comparison after the loop checks the number
    // of items, their order and their names together.
    for (int i = 0; i < layout->count(); ++i)
        names << layout->itemAt(i)->widget()->objectName();
    QCOMPARE(names, flanges);
    const QList<PreBalancingFlangeElement*> elements = flangesOf(frame);
    QCOMPARE(elements.size(), flanges.size());
    // Planes are compared for two flanges only. With a single flange the row says nothing about
    // its plane, and none is asserted.
    if (elements.size() == 2) {
        QCOMPARE(elements.at(0)->plane(), flange::PreBalancingFlange::PLANE_1);
        QCOMPARE(elements.at(1)->plane(), flange::PreBalancingFlange::PLANE_2);
    }
    // Size policy, background filling and palette are checked for the empty frame alone; the other
    // two rows skip this block.
    if (key == F::FRAME_EMPTY) {
        QCOMPARE(frame->sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
        QCOMPARE(frame->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
        QVERIFY(frame->autoFillBackground());
        const QPalette palette = frame->palette();
        const QColor window(236, 233, 216);
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(palette.color(group, QPalette::Window), window);
        QCOMPARE(palette.color(QPalette::Active, QPalette::Base), QColor(Qt::white));
        QCOMPARE(palette.color(QPalette::Inactive, QPalette::Base), QColor(Qt::white));
        // The base colour differs by group: white for Active and Inactive, but the window colour
        // for Disabled. The window colour itself is the same in all three groups.
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::Base), window);
    }
    delete frame;
}

// Rows: the frame's key, the step (which plane it works on), the engine's state and active plane,
// the active button sequence; then the frame's class, the decorators' flange kinds (1 angle, 2
// masses), their decorations and the active plane after decorating.
void TestPreBalancingWorkFrames::decoration_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("selection");
    QTest::addColumn<int>("appState");
    QTest::addColumn<int>("statusPlane");
    QTest::addColumn<int>("sequence");
    QTest::addColumn<QString>("className");
    QTest::addColumn<Ints>("kinds");
    QTest::addColumn<Ints>("decorations");
    QTest::addColumn<int>("activePlane");

    // These locals are ints on purpose: the columns are int, and a bare enum value would not match
    // their type.
    const int idle = manual_balancing::Idle;
    const int setWeights = manual_balancing::TestUnbalance_SetWeights;
    const int none = S::NO_SELECTION;
    const int daLeft = S::SELECTION_DA_LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE;
    const int daRight = S::SELECTION_DA_RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE;
    const int measure = Seq::SEQUENCE_MEASUREMENT;
    const int move2 = Seq::SEQUENCE_MOVE_WEIGHT_2_DEGREES_2;
    // The %1 is filled per row: c.arg("OnePlaneStatic") gives a class name ending in
    // PreBalancingOnePlaneStaticWorkFrame.
    const QString c = QStringLiteral("tovren::Quorvel::prebalancing::component::PreBalancing%1WorkFrame");
    const int p0 = PreBalancingDataSupplier::NO_PLANE, p1 = PreBalancingDataSupplier::PLANE_1,
              p2 = PreBalancingDataSupplier::PLANE_2;

    // The test presets PLANE_BOTH before activation, so finding it again here shows that the empty
    // frame leaves the active plane alone.
    QTest::newRow("empty") << int(F::FRAME_EMPTY) << none << idle << 0 << measure << c.arg("Empty") << Ints()
                           << Ints() << int(PreBalancingDataSupplier::PLANE_BOTH);
    // A neutral decoration does change the plane: the preset PLANE_BOTH has to become NO_PLANE.
    // The balancing rows below end on PLANE_1 instead.
    QTest::newRow("one angle neutral") << int(F::FRAME_ONE_PLANE_ANGLE_NEUTRAL) << none << idle << 0 << measure
                                       << c.arg("OnePlaneNeutral") << Ints{1} << Ints{D::DECORATION_NEUTRAL} << p0;
    QTest::newRow("one masses neutral") << int(F::FRAME_ONE_PLANE_MASSES_NEUTRAL) << none << idle << 0 << measure
                                        << c.arg("OnePlaneNeutral") << Ints{2} << Ints{D::DECORATION_NEUTRAL} << p0;
    QTest::newRow("one angle balancing") << int(F::FRAME_ONE_PLANE_ANGLE_BALANCING) << none << idle << 0 << measure
                                         << c.arg("OnePlaneBalancing") << Ints{1} << Ints{D::DECORATION_BALANCING}
                                         << p1;
    QTest::newRow("one masses rebalancing")
        << int(F::FRAME_ONE_PLANE_MASSES_REBALANCING) << none << idle << 0 << measure << c.arg("OnePlaneRebalancing")
        << Ints{2} << Ints{D::DECORATION_BALANCING} << p1;
    QTest::newRow("one angle move") << int(F::FRAME_ONE_PLANE_ANGLE_MOVE_WEIGHT_DEGREES) << none << idle << 0
                                    << move2 << c.arg("OnePlaneMoveWeightDegrees") << Ints{1}
                                    << Ints{D::DECORATION_MOVE_WEIGHT_DEGREES} << p1;
    // Step, state and sequence equal those of the row above. Only the frame's key differs, so it
    // is the frame that picks the collision decoration.
    QTest::newRow("one angle move collision")
        << int(F::FRAME_ONE_PLANE_ANGLE_MOVE_WEIGHT_DEGREES_COLLISION) << none << idle << 0 << move2
        << c.arg("OnePlaneMoveWeightDegreesCollision") << Ints{1} << Ints{D::DECORATION_MOVE_WEIGHT_DEGREES_COLLISION}
        << p1;
    // With one plane, changing a weight and selecting a position both expect
    // DECORATION_SET_MASSES. The two-plane frames for the same steps expect DECORATION_NEUTRAL on
    // the working flange, so the two families must not be treated alike.
    QTest::newRow("one masses change weight")
        << int(F::FRAME_ONE_PLANE_MASSES_CHANGE_WEIGHT) << none << idle << 0 << int(Seq::SEQUENCE_CHANGE_WEIGHT)
        << c.arg("OnePlaneChangeWeight") << Ints{2} << Ints{D::DECORATION_SET_MASSES} << p1;
    QTest::newRow("one masses select position")
        << int(F::FRAME_ONE_PLANE_MASSES_SELECT_POSITION) << none << idle << 0 << int(Seq::SEQUENCE_SELECT_POSITION)
        << c.arg("OnePlaneSelectPosition") << Ints{2} << Ints{D::DECORATION_SET_MASSES} << p1;
    // The static frame overwrites the neutral decoration's plane with the engine's.
    QTest::newRow("one angle static, status plane 0")
        << int(F::FRAME_ONE_PLANE_ANGLE_STATIC) << none << idle << 0 << measure << c.arg("OnePlaneStatic") << Ints{1}
        << Ints{D::DECORATION_NEUTRAL} << p1;
    // The engine counts planes from 0, so its plane 1 must come out as PLANE_2, even though this
    // frame has just one flange.
    QTest::newRow("one masses static, status plane 1")
        << int(F::FRAME_ONE_PLANE_MASSES_STATIC) << none << idle << 1 << measure << c.arg("OnePlaneStatic") << Ints{2}
        << Ints{D::DECORATION_NEUTRAL} << p2;

    // Both flanges are neutral, so no plane is worked on and NO_PLANE is expected, as in the
    // neutral rows with one plane.
    QTest::newRow("two angle-masses neutral")
        << int(F::FRAME_TWO_PLANES_ANGLE_MASSES_NEUTRAL) << none << idle << 0 << measure << c.arg("TwoPlanesNeutral")
        << Ints{1, 2} << Ints{D::DECORATION_NEUTRAL, D::DECORATION_NEUTRAL} << p0;
    // The second flange is decorated last: its plane stays.
    QTest::newRow("two masses-angle balancing")
        << int(F::FRAME_TWO_PLANES_MASSES_ANGLE_BALANCING) << none << idle << 0 << measure
        << c.arg("TwoPlanesBalancing") << Ints{2, 1} << Ints{D::DECORATION_BALANCING, D::DECORATION_BALANCING} << p2;
    QTest::newRow("two angle-angle rebalancing")
        << int(F::FRAME_TWO_PLANES_ANGLE_ANGLE_REBALANCING) << none << idle << 0 << measure
        << c.arg("TwoPlanesRebalancing") << Ints{1, 1} << Ints{D::DECORATION_BALANCING, D::DECORATION_BALANCING}
        << p2;
    // The step picks the working side: the left flange gets the move decoration, the right one is
    // disabled, and the active plane is PLANE_1. The next row differs only in its step and must
    // give the mirror image.
    QTest::newRow("two angle-angle move, left step")
        << int(F::FRAME_TWO_PLANES_ANGLE_ANGLE_MOVE_WEIGHT_DEGREES) << daLeft << idle << 0 << move2
        << c.arg("TwoPlanesMoveWeightDegrees") << Ints{1, 1}
        << Ints{D::DECORATION_MOVE_WEIGHT_DEGREES, D::DECORATION_DISABLED} << p1;
    QTest::newRow("two angle-angle move, right step")
        << int(F::FRAME_TWO_PLANES_ANGLE_ANGLE_MOVE_WEIGHT_DEGREES) << daRight << idle << 0 << move2
        << c.arg("TwoPlanesMoveWeightDegrees") << Ints{1, 1}
        << Ints{D::DECORATION_DISABLED, D::DECORATION_MOVE_WEIGHT_DEGREES} << p2;
    // Flange kind and side are independent: here the masses flange is on the left and gets
    // disabled, while the angle flange on the right carries the collision decoration.
    QTest::newRow("two masses-angle move collision, right step")
        << int(F::FRAME_TWO_PLANES_MASSES_ANGLE_MOVE_WEIGHT_DEGREES_COLLISION)
        << int(S::SELECTION_MA_RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE) << idle << 0 << move2
        << c.arg("TwoPlanesMoveWeightDegreesCollision") << Ints{2, 1}
        << Ints{D::DECORATION_DISABLED, D::DECORATION_MOVE_WEIGHT_DEGREES_COLLISION} << p2;
    QTest::newRow("two angle-masses change weight, right step")
        << int(F::FRAME_TWO_PLANES_ANGLE_MASSES_CHANGE_WEIGHT) << int(S::SELECTION_AM_RIGHT_CHANGE_WEIGHT) << idle << 0
        << int(Seq::SEQUENCE_CHANGE_WEIGHT) << c.arg("TwoPlanesChangeWeight") << Ints{1, 2}
        << Ints{D::DECORATION_DISABLED, D::DECORATION_NEUTRAL} << p2;
    // The engine's plane is 1, which alone would mean PLANE_2, yet PLANE_1 is expected: in this
    // frame the step decides, not the engine's status.
    QTest::newRow("two masses-masses change weight, left step")
        << int(F::FRAME_TWO_PLANES_MASSES_MASSES_CHANGE_WEIGHT) << int(S::SELECTION_DM_LEFT_CHANGE_WEIGHT) << idle << 1
        << int(Seq::SEQUENCE_CHANGE_WEIGHT) << c.arg("TwoPlanesChangeWeight") << Ints{2, 2}
        << Ints{D::DECORATION_NEUTRAL, D::DECORATION_DISABLED} << p1;
    QTest::newRow("two angle-masses select position, right step")
        << int(F::FRAME_TWO_PLANES_ANGLE_MASSES_SELECT_POSITION) << int(S::SELECTION_AM_RIGHT_SELECT_POSITION) << idle
        << 0 << int(Seq::SEQUENCE_SELECT_POSITION) << c.arg("TwoPlanesSelectPosition") << Ints{1, 2}
        << Ints{D::DECORATION_DISABLED, D::DECORATION_NEUTRAL} << p2;
    // While weights are being set, the static frame follows the engine's plane: with plane 1 the
    // left flange is disabled and the right one stays neutral. No step is selected, so the status
    // is the only source of the side.
    QTest::newRow("two angle-angle static, setting weights, status plane 1")
        << int(F::FRAME_TWO_PLANES_ANGLE_ANGLE_STATIC) << none << setWeights << 1 << measure
        << c.arg("TwoPlanesStatic") << Ints{1, 1} << Ints{D::DECORATION_DISABLED, D::DECORATION_NEUTRAL} << p2;
    QTest::newRow("two angle-masses static, setting weights, status plane 0")
        << int(F::FRAME_TWO_PLANES_ANGLE_MASSES_STATIC) << none << setWeights << 0 << measure
        << c.arg("TwoPlanesStatic") << Ints{1, 2} << Ints{D::DECORATION_NEUTRAL, D::DECORATION_DISABLED} << p1;
    // When the engine is idle neither flange is disabled, but the active plane still comes from
    // the engine: status plane 1 gives PLANE_2.
    QTest::newRow("two masses-masses static, idle, status plane 1")
        << int(F::FRAME_TWO_PLANES_MASSES_MASSES_STATIC) << none << idle << 1 << measure << c.arg("TwoPlanesStatic")
        << Ints{2, 2} << Ints{D::DECORATION_NEUTRAL, D::DECORATION_NEUTRAL} << p2;
}

void TestPreBalancingWorkFrames::decoration()
{
    QFETCH(int, key);
    QFETCH(int, selection);
    QFETCH(int, appState);
    QFETCH(int, statusPlane);
    QFETCH(int, sequence);
    QFETCH(QString, className);
    QFETCH(Ints, kinds);
    QFETCH(Ints, decorations);
    QFETCH(int, activePlane);

    PreBalancingWorkFrameRig rig;
    enterStep(selection, appState, statusPlane);
    rig.flanges().activate(static_cast<Seq::Sequence>(sequence));
    // Set after the step and the sequence so that nothing they do can hide it. Every row with a
    // flange expects another value, so a frame that fails to set the plane is caught.
    PreBalancingDataSupplier::setActivePlane(PreBalancingDataSupplier::PLANE_BOTH);

    PreBalancingWorkFrame* frame = rig.frame(key);
    QVERIFY(frame);
    // Has to come before activation, so that the planes already agree with the frame's flange
    // kinds when it is decorated.
    PreBalancingWorkFrameRig::givePlanesTheFlangeKinds(frame);
    // Compares the exact class. A cast to the one-plane or two-plane base would accept any of its
    // variants, for example a neutral frame where a balancing one is due.
    QCOMPARE(QString::fromLatin1(frame->metaObject()->className()), className);
    LogCapture assertions(assertLogger, log4cxx::Level::getWarn());
    frame->activate();
    QVERIFY(!frame->isReleased());

    const QList<PreBalancingFlangeElement*> elements = flangesOf(frame);
    const QList<D*> decorators = decoratorsOf(frame);
    // Must stand before the loop: the kinds and decorations of the row are read there with at(),
    // which needs a valid index.
    QCOMPARE(decorators.size(), kinds.size());
    for (int i = 0; i < decorators.size(); ++i) {
        D* decorator = decorators.at(i);
        QVERIFY(decorator);
        const bool masses = kinds.at(i) == 2;
        // Qt Test compares two const char pointers by their text, not by their address.
        QCOMPARE(decorator->metaObject()->className(),
                 masses ? "tovren::Quorvel::prebalancing::flange::PreBalancingFlangeMassesDecorator"
                        : "tovren::Quorvel::prebalancing::flange::PreBalancingFlangeAngleDecorator");
        QCOMPARE(decorator->flangeType(), masses ? D::FLANGE_TYPE_MASSES : D::FLANGE_TYPE_ANGLE);
        QCOMPARE(decorator->flange(), elements.at(i));
        QCOMPARE(int(decorator->decoration()), decorations.at(i));
        // Only the second of two flanges uses the right layout. The flange of a one-plane frame
        // has index 0 and therefore counts as left.
        QCOMPARE(decorator->layout(), i == 1 ? D::LAYOUT_RIGHT : D::LAYOUT_LEFT);
        QVERIFY(!decorator->isReleased());
        // Holds for a disabled flange as well: it still has painters, and differs by the Disabled
        // status checked next.
        QVERIFY(!elements.at(i)->painters().isEmpty());
        QCOMPARE(elements.at(i)->status() == QPalette::Disabled, decorations.at(i) == D::DECORATION_DISABLED);
    }
    // A missing flange counts as 0. The frame's code keeps the left kind in the upper four bits
    // and the right kind in the lower four: angle and masses give 1 * 16 + 2 = 18, a single masses
    // flange gives 32, and the empty frame gives 0.
    const int left = kinds.value(0, 0), right = kinds.value(1, 0);
    QCOMPARE(int(frame->flanges()), left * 16 + right);
    QCOMPARE(PreBalancingDataSupplier::activePlane(), activePlane);
    QCOMPARE(assertions.messages(), QStringList());

    // Deactivated before it is deleted, so that its decorators are undecorated and unbound first.
    // The messages were compared before this call, so the row judges activation alone.
    frame->deactivate();
    delete frame;
}

// The provider has no masses decorator: the angle decorator is bound to the left flange, yet
// neither flange is decorated and the step's plane is not set.
void TestPreBalancingWorkFrames::nullDecoratorInTwoPlanesFrame()
{
    using Registry = PreBalancingFlangeRig::Registry;
    // Declared before the rig and therefore destroyed after it, since locals go in reverse order.
    // The replaced creator thus stays in force for the rig's whole life.
    const Registry::ScopedCreator noMasses("tovren::Quorvel::prebalancing::flange::PreBalancingFlangeMassesDecorator",
                                           [](const Registry::Arguments&) -> QObject* { return nullptr; });
    PreBalancingWorkFrameRig rig;
    PreBalancingFixture::setAngleWeightPlane(false, 0);
    enterStep(S::SELECTION_AM_RIGHT_CHANGE_WEIGHT, manual_balancing::Idle, 0);
    rig.flanges().activate(Seq::SEQUENCE_CHANGE_WEIGHT);
    // In the decoration rows the same frame and step end on PLANE_2. If PLANE_BOTH is still there
    // after activation, the frame did not get as far as setting the plane.
    PreBalancingDataSupplier::setActivePlane(PreBalancingDataSupplier::PLANE_BOTH);
    auto* frame =
        qobject_cast<PreBalancingTwoPlanesWorkFrame*>(rig.frame(F::FRAME_TWO_PLANES_ANGLE_MASSES_CHANGE_WEIGHT));
    QVERIFY(frame);

    LogCapture assertions(assertLogger, log4cxx::Level::getWarn());
    frame->activate();
    D* first = frame->firstDecorator();
    QVERIFY(first);
    QVERIFY(!frame->secondDecorator());
    QCOMPARE(first->flange(), frame->firstFlange());
    QCOMPARE(first->flangeType(), D::FLANGE_TYPE_ANGLE);
    QCOMPARE(first->decoration(), D::NO_DECORATION);
    // Being bound to a flange does not make a decorator count as in use: it has a flange here, but
    // it was not decorated and so still reports itself released.
    QVERIFY(first->isReleased());
    QVERIFY(frame->firstFlange()->painters().isEmpty());
    QVERIFY(frame->secondFlange()->painters().isEmpty());
    QCOMPARE(PreBalancingDataSupplier::activePlane(), int(PreBalancingDataSupplier::PLANE_BOTH));
    QVERIFY(!assertions.messages().isEmpty()); // the registry's report of the missing decorator

    // Deactivation must cope with a null second decorator and with a first one that was bound but
    // not decorated, and it has to unbind the first. The pointer can still be read afterwards
    // because no sweep has run.
    frame->deactivate();
    QVERIFY(!first->flange());
    QVERIFY(!frame->firstDecorator());
    delete frame;
}

// Rows: the frame, with or without the decorator providers; the active plane and active-weight word
// the deactivation leaves when both were 3 (PLANE_BOTH, both weights) before. The angle decorator
// resets both words and the masses decorator the plane when it is undecorated.
void TestPreBalancingWorkFrames::deactivation_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("withDecorators");
    QTest::addColumn<int>("plane");
    QTest::addColumn<int>("weights");

    // The plane falls to 0 through the masses decorator, while the weight word stays 3 because
    // neither the decorator nor this frame resets it.
    QTest::newRow("one masses balancing") << int(F::FRAME_ONE_PLANE_MASSES_BALANCING) << true << 0 << 3;
    QTest::newRow("one masses change weight") << int(F::FRAME_ONE_PLANE_MASSES_CHANGE_WEIGHT) << true << 0 << 3;
    // The masses decorator leaves the weight word alone, so the 0 in the last column is the work
    // of the frame itself. The static rows show the same.
    QTest::newRow("one masses select position") << int(F::FRAME_ONE_PLANE_MASSES_SELECT_POSITION) << true << 0 << 0;
    QTest::newRow("one masses static") << int(F::FRAME_ONE_PLANE_MASSES_STATIC) << true << 0 << 0;
    // The angle decorator clears both words, so this row cannot tell whether the frame resets
    // anything of its own.
    QTest::newRow("one angle neutral") << int(F::FRAME_ONE_PLANE_ANGLE_NEUTRAL) << true << 0 << 0;
    QTest::newRow("two masses-masses neutral") << int(F::FRAME_TWO_PLANES_MASSES_MASSES_NEUTRAL) << true << 0 << 3;
    QTest::newRow("two masses-masses static") << int(F::FRAME_TWO_PLANES_MASSES_MASSES_STATIC) << true << 0 << 0;
    // Without decorators only the frames' own resets show.
    QTest::newRow("one change weight, no decorators") << int(F::FRAME_ONE_PLANE_MASSES_CHANGE_WEIGHT) << false << 3
                                                      << 3;
    // With no decorator to help, the 0 shows that the frame clears the weight word itself, and the
    // 3 that it leaves the plane alone. The two-plane move frame below clears neither.
    QTest::newRow("one move, no decorators") << int(F::FRAME_ONE_PLANE_ANGLE_MOVE_WEIGHT_DEGREES) << false << 3 << 0;
    QTest::newRow("one static, no decorators") << int(F::FRAME_ONE_PLANE_MASSES_STATIC) << false << 3 << 0;
    QTest::newRow("two move, no decorators") << int(F::FRAME_TWO_PLANES_ANGLE_ANGLE_MOVE_WEIGHT_DEGREES) << false << 3
                                             << 3;
    QTest::newRow("two select position, no decorators") << int(F::FRAME_TWO_PLANES_MASSES_MASSES_SELECT_POSITION)
                                                        << false << 0 << 0;
    // Unlike the static frame with one plane, which leaves the plane at 3, the one with two planes
    // clears both words by itself.
    QTest::newRow("two static, no decorators") << int(F::FRAME_TWO_PLANES_MASSES_MASSES_STATIC) << false << 0 << 0;
}

// What every deactivation leaves besides the words: the decorations reset, the decorators
// undecorated, unbound and no longer held, the flanges without painters and Active, the frame
// released without flanges.
void TestPreBalancingWorkFrames::deactivation()
{
    QFETCH(int, key);
    QFETCH(bool, withDecorators);
    QFETCH(int, plane);
    QFETCH(int, weights);

    PreBalancingWorkFrameRig rig(withDecorators);
    enterStep(S::NO_SELECTION, manual_balancing::Idle, 0);
    rig.flanges().activate(Seq::SEQUENCE_MOVE_WEIGHT_1_DEGREES_1);
    PreBalancingWorkFrame* frame = rig.frame(key);
    QVERIFY(frame);
    PreBalancingWorkFrameRig::givePlanesTheFlangeKinds(frame);
    frame->activate();
    // Copied before deactivation, because the frame drops its pointers then. The objects live on
    // until a sweep, and none runs here, so the loop below may read them.
    const QList<D*> held = decoratorsOf(frame);
    // Both words are set after activation, which writes the plane itself. Starting from 3 makes
    // every reset to 0 visible.
    PreBalancingDataSupplier::setActivePlane(PreBalancingDataSupplier::PLANE_BOTH);
    PreBalancingDataSupplier::setMassesActive(PreBalancingDataSupplier::ANGLE_BOTH);

    frame->deactivate();
    QCOMPARE(PreBalancingDataSupplier::activePlane(), plane);
    QCOMPARE(PreBalancingDataSupplier::massesActive(), weights);
    QVERIFY(frame->isReleased());
    QCOMPARE(frame->flanges(), PreBalancingWorkFrame::NO_FLANGES);
    // Without providers the entries are null from the start; with them they must have been cleared
    // by the deactivation.
    for (D* decorator : decoratorsOf(frame))
        QVERIFY(!decorator);
    for (D* decorator : held) {
        // Guards the meaning of the row: with providers each flange must have had a decorator, and
        // without them none, or the expected words would prove nothing.
        QCOMPARE(bool(decorator), withDecorators);
        if (!decorator)
            continue;
        QCOMPARE(decorator->decoration(), D::NO_DECORATION);
        QVERIFY(!decorator->flange());
        QVERIFY(decorator->isReleased());
        QCOMPARE(decorator->layout(), D::NO_LAYOUT);
    }
    for (PreBalancingFlangeElement* element : flangesOf(frame)) {
        QVERIFY(element->painters().isEmpty());
        QCOMPARE(element->status(), QPalette::Active);
    }
    delete frame;
}

// The sweep deletes the decorators a deactivated frame undecorated. The frame holds none of them
// any more: a second deactivation touches nothing, and the next activation takes fresh ones.
void TestPreBalancingWorkFrames::decoratorsHeldOnlyWhileActive()
{
    PreBalancingWorkFrameRig rig;
    PreBalancingFixture::setAngleWeightPlane(false, 0);
    PreBalancingFixture::setScrewPlane(true, 0);
    enterStep(S::NO_SELECTION, manual_balancing::Idle, 0);
    rig.flanges().activate(Seq::SEQUENCE_MEASUREMENT);
    auto* frame = qobject_cast<PreBalancingTwoPlanesWorkFrame*>(rig.frame(F::FRAME_TWO_PLANES_ANGLE_MASSES_BALANCING));
    QVERIFY(frame);
    frame->activate();
    // A QPointer turns null when its object is destroyed, so the deletion by the sweep can be seen
    // without touching freed memory.
    const QPointer<D> first = frame->firstDecorator();
    const QPointer<D> second = frame->secondDecorator();
    QVERIFY(first && second);

    frame->deactivate();
    // Must follow the deactivation: the sweep deletes released decorators and spares those still
    // in use.
    rig.sweepFlangeProviders();
    QVERIFY(!first);
    QVERIFY(!second);
    LogCapture assertions(assertLogger, log4cxx::Level::getWarn());
    // Both decorators are already deleted here. A pointer left in the frame would be used after
    // its object's end, so the frame must have cleared its pointers the first time.
    frame->deactivate();
    QCOMPARE(assertions.messages(), QStringList());
    QVERIFY(!frame->firstDecorator());
    QVERIFY(!frame->secondDecorator());

    // The same frame object is used again, which shows that deactivation does not use it up: it
    // fetches decorators, binds them and paints as on the first activation.
    frame->activate();
    QVERIFY(frame->firstDecorator() && frame->secondDecorator());
    QCOMPARE(frame->firstDecorator()->flange(), frame->firstFlange());
    QVERIFY(!frame->firstDecorator()->isReleased());
    QVERIFY(!frame->secondFlange()->painters().isEmpty());
    frame->deactivate();
    delete frame;
}

// Rows: the frame of the step that ends and the frame of the next one, which is activated first;
// then how many flanges, from the left, the two frames dress with the same decorator (its key).
void TestPreBalancingWorkFrames::decoratorTakenByTheNextFrame_data()
{
    QTest::addColumn<int>("endingKey");
    QTest::addColumn<int>("nextKey");
    QTest::addColumn<int>("shared");

    // Both frames have an angle flange on the left, so that decorator is shared. The masses
    // decorator on the right belongs to the next frame only.
    QTest::newRow("one plane, then two planes") << int(F::FRAME_ONE_PLANE_ANGLE_BALANCING)
                                                << int(F::FRAME_TWO_PLANES_ANGLE_MASSES_BALANCING) << 1;
    // The masses decorator on the left is shared. The angle decorator on the right stays with the
    // ending frame, which makes this the row where the ending frame has something left to
    // undecorate.
    QTest::newRow("two planes, then one plane") << int(F::FRAME_TWO_PLANES_MASSES_ANGLE_NEUTRAL)
                                                << int(F::FRAME_ONE_PLANE_MASSES_BALANCING) << 1;
    QTest::newRow("two planes, then two planes") << int(F::FRAME_TWO_PLANES_ANGLE_MASSES_NEUTRAL)
                                                 << int(F::FRAME_TWO_PLANES_ANGLE_MASSES_BALANCING) << 2;
}

// The next frame takes a decorator of the ending frame from the provider before the ending frame
// is deactivated. That deactivation leaves the decorator dressing the next frame's flange and
// undecorates only what the ending frame still holds; its own flanges are left bare and Active.
void TestPreBalancingWorkFrames::decoratorTakenByTheNextFrame()
{
    QFETCH(int, endingKey);
    QFETCH(int, nextKey);
    QFETCH(int, shared);

    PreBalancingWorkFrameRig rig;
    PreBalancingFixture::setAngleWeightPlane(false, 0);
    PreBalancingFixture::setScrewPlane(true, 0);
    enterStep(S::NO_SELECTION, manual_balancing::Idle, 0);
    rig.flanges().activate(Seq::SEQUENCE_MEASUREMENT);
    PreBalancingWorkFrame* ending = rig.frame(endingKey);
    PreBalancingWorkFrame* next = rig.frame(nextKey);
    QVERIFY(ending && next);
    ending->activate();
    QList<QPointer<D>> endingHeld;
    for (D* decorator : decoratorsOf(ending))
        endingHeld << decorator;
    // Both frames are active at once from here on. The order matters: had the ending frame been
    // deactivated first, there would be no decorator in use to take over.
    next->activate();
    const QList<D*> nextHeld = decoratorsOf(next);
    QList<int> nextDecorations;
    for (int i = 0; i < nextHeld.size(); ++i) {
        QVERIFY(nextHeld.at(i));
        // value(i) gives a null pointer past the end of the list. Going from one plane to two,
        // index 0 must match, while index 1 compares a real decorator with null and must differ,
        // as 1 < shared is false.
        QCOMPARE(nextHeld.at(i) == endingHeld.value(i).data(), i < shared);
        // Remembered so that the loop after the deactivation can show that the ending frame did
        // not reset a decoration the next frame relies on.
        nextDecorations << nextHeld.at(i)->decoration();
    }

    LogCapture assertions(assertLogger, log4cxx::Level::getWarn());
    ending->deactivate();
    QCOMPARE(assertions.messages(), QStringList());
    const QList<PreBalancingFlangeElement*> nextElements = flangesOf(next);
    for (int i = 0; i < nextHeld.size(); ++i) {
        QVERIFY(!nextHeld.at(i)->isReleased());
        QCOMPARE(nextHeld.at(i)->flange(), nextElements.at(i));
        QCOMPARE(int(nextHeld.at(i)->decoration()), nextDecorations.at(i));
        QCOMPARE(nextHeld.at(i)->layout(), i == 1 ? D::LAYOUT_RIGHT : D::LAYOUT_LEFT);
        QVERIFY(!nextElements.at(i)->painters().isEmpty());
    }
    // Starts at the first decorator that was not taken over. In the row from two planes to one
    // this covers index 1; in the other rows the loop has no pass.
    for (int i = shared; i < endingHeld.size(); ++i) {
        QVERIFY(endingHeld.at(i)->isReleased());
        QVERIFY(!endingHeld.at(i)->flange());
    }
    // The ending frame must forget the shared decorators too, even though they are still in use
    // elsewhere; otherwise a later call could disturb the other frame.
    for (D* decorator : decoratorsOf(ending))
        QVERIFY(!decorator);
    for (PreBalancingFlangeElement* element : flangesOf(ending)) {
        QVERIFY(element->painters().isEmpty());
        QCOMPARE(element->status(), QPalette::Active);
    }

    // The next step ends as usual, and the sweep then finds every decorator released.
    next->deactivate();
    for (PreBalancingFlangeElement* element : nextElements)
        QVERIFY(element->painters().isEmpty());
    // The shared decorators were released by the second deactivation and the rest by the first, so
    // one sweep is enough to delete all that the ending frame held.
    rig.sweepFlangeProviders();
    for (const QPointer<D>& decorator : endingHeld)
        QVERIFY(!decorator);
    delete ending;
    delete next;
}

// A frame that dies in its step (the page closes) leaves its decorators decorating, but bound to
// no flange: a status change that follows finds nothing to repaint.
void TestPreBalancingWorkFrames::frameDestroyedWhileActive()
{
    PreBalancingWorkFrameRig rig;
    PreBalancingFixture::setAngleWeightPlane(false, 0);
    enterStep(S::NO_SELECTION, manual_balancing::Idle, 0);
    rig.flanges().activate(Seq::SEQUENCE_MEASUREMENT);
    auto* frame = qobject_cast<PreBalancingOnePlaneWorkFrame*>(rig.frame(F::FRAME_ONE_PLANE_ANGLE_BALANCING));
    QVERIFY(frame);
    frame->activate();
    // A raw pointer is enough: the frame does not own its decorator, so the object outlives the
    // frame and can be examined after the delete.
    D* decorator = frame->decorator();
    QVERIFY(decorator && decorator->flange());

    // Deleted without deactivate() on purpose, so that unbinding the flange is left to the
    // destruction itself.
    delete frame;
    QVERIFY(!decorator->flange());
    // The changed engine state reaches a decorator that is still decorating. A leftover pointer to
    // the destroyed flange would be used at this point.
    enterStep(S::NO_SELECTION, manual_balancing::Compensation_Measurement, 0);
    // No frame is left to end the decoration, so the test does it. Until then the decorator would
    // count as in use.
    decorator->undecorate();
    QVERIFY(decorator->isReleased());
}

// The moderator's round: each step takes its frame from the provider, activates it, follows status
// changes and key presses, is deactivated, and the sweep of every provider follows. Nothing a frame
// held may be used after the sweep deleted it (run under the address sanitizer too).
void TestPreBalancingWorkFrames::stepChangesWithSweeps()
{
    PreBalancingWorkFrameRig rig;
    PreBalancingFixture::setAngleWeightPlane(false, 0);
    PreBalancingFixture::setScrewPlane(true, 0);
    // Taken by reference so that the lines below change the supplier's own records; a copy would
    // leave the frames without these masses.
    QVector<supplier::PlaneMasses>& records = PreBalancingDataSupplier::planeMassesRecords();
    records[1].availableMasses = {{1.0, QStringLiteral("1")}, {2.0, QStringLiteral("2")}};
    records[1].selectPosition = true;
    records[1].changeWeight = true;
    records[1].selectedPosition = 3;
    // Each pair is a frame and the button sequence active in its step. The list mixes one and two
    // planes, and ends with the empty frame, so each round also passes through a step without
    // decorators before it starts again.
    const QList<QPair<int, int>> steps = {
        {F::FRAME_TWO_PLANES_ANGLE_MASSES_NEUTRAL, Seq::SEQUENCE_WAIT_RPM},
        {F::FRAME_TWO_PLANES_ANGLE_MASSES_BALANCING, Seq::SEQUENCE_MEASUREMENT},
        {F::FRAME_ONE_PLANE_ANGLE_MOVE_WEIGHT_DEGREES, Seq::SEQUENCE_MOVE_WEIGHT_1_DEGREES_2},
        {F::FRAME_TWO_PLANES_ANGLE_MASSES_SELECT_POSITION, Seq::SEQUENCE_SELECT_POSITION},
        {F::FRAME_TWO_PLANES_ANGLE_MASSES_CHANGE_WEIGHT, Seq::SEQUENCE_CHANGE_WEIGHT},
        {F::FRAME_TWO_PLANES_ANGLE_MASSES_STATIC, Seq::SEQUENCE_SAVE_AND_EXIT},
        {F::FRAME_EMPTY, Seq::SEQUENCE_EMPTY},
    };
    // Collects decorators over all rounds. One that serves several steps is listed more than once,
    // which does no harm, as the final check only asks whether each entry has become null.
    QList<QPointer<D>> used;
    PreBalancingWorkFrame* previous = nullptr;
    for (int round = 0; round < 3; ++round) {
        for (const auto& step : steps) {
            // Here the old frame ends before the next one is fetched, so its decorators are
            // released and may be reused at once. The overlapping order has its own test above.
            if (previous)
                previous->deactivate();
            rig.flanges().activate(static_cast<Seq::Sequence>(step.second));
            // Over the three rounds the engine's plane starts as 0, 1 and 0, so each frame is
            // entered with either plane active.
            enterStep(S::SELECTION_AM_RIGHT_CHANGE_WEIGHT, manual_balancing::Compensation_Measurement, round % 2);
            PreBalancingWorkFrame* frame = rig.frame(step.first);
            QVERIFY(frame);
            frame->activate();
            // Runs while the new frame is active: what the previous step released may go, but the
            // decorators now in use must stay.
            rig.sweep();
            // The sweep spared what the step uses.
            const QList<D*> held = decoratorsOf(frame);
            const QList<PreBalancingFlangeElement*> elements = flangesOf(frame);
            for (int i = 0; i < held.size(); ++i) {
                QVERIFY(held.at(i));
                QCOMPARE(held.at(i)->flange(), elements.at(i));
                QVERIFY(!held.at(i)->isReleased());
                used.append(held.at(i));
            }
            bool check = false;
            // The key press comes after the sweep, so a frame that kept a pointer to something
            // deleted would use it now.
            frame->onMenuButtonPressed(true, tovren::Quorvel::menu::CMenuActions::eMenuInc, check);
            // Switches to the other plane in the middle of the step: 1 - round % 2 turns 0 into 1
            // and 1 into 0, so the active frame has to follow a real change.
            enterStep(S::SELECTION_AM_RIGHT_CHANGE_WEIGHT, manual_balancing::Compensation_Measurement, 1 - round % 2);
            previous = frame;
        }
    }
    // The last frame has no successor to end it. The pointer is set, because the list of steps is
    // not empty.
    previous->deactivate();
    rig.sweep();
    // With no step active any more, the final sweep must have deleted every decorator of every
    // round; one still alive would mean that some frame failed to release it.
    for (const QPointer<D>& decorator : used)
        QVERIFY(!decorator);
}

// Supplies main() with the application object that widgets need before they can be created. The
// moc output is included after it because a class with Q_OBJECT declared in a source file needs
// its meta-object code in the same unit.
QTEST_MAIN(TestPreBalancingWorkFrames)
#include "tst_PreBalancingWorkFrames.moc"
