/*
 * Checks how the decorators dress a flange: which shared painters they put on it and in what
 * order, how they set those painters up, and what status the flange ends in. A test builds its
 * rig, activates a sequence step, presets the static data supplier where it matters and then
 * decorates, because decorate reads that state and writes the active plane, weights and angle back
 * to it. From then on the decorator follows new balancing statuses, until undecorate hands the
 * painters back and returns the flange to active.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingFlangeDecorator.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStaticData.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatchInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatcher.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingFlangeElement.h"
#include "gui/ui/src/Quorvel/prebalancing/exchange/IntValueFunctionHolder.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeAngleDecorator.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangePainter.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "manual_balancing/ManualBalancingStatus.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingFlangeRig.h"
#include "tests/support/LogCapture.h"

#include <QSignalSpy>
#include <QtTest>

using namespace tovren::Quorvel::prebalancing;
using element::PreBalancingFlangeElement;
using flange::PreBalancingFlangePainter;
using provider::PreBalancingFlangeDecoratorProvider;
using provider::PreBalancingFlangePainterProvider;
using supplier::PreBalancingDataSupplier;
using tovren::test::LogCapture;
using tovren::test::PreBalancingFixture;
using tovren::test::PreBalancingFlangeRig;

using D = PreBalancingFlangeDecorator;
using P = PreBalancingFlangePainterProvider;
using Seq = PreBalancingFlangeRig::SequenceProvider;
using Keys = QList<int>;
using Decoration = PreBalancingFlangeDecorator::Decoration;

// Needed by addColumn and QFETCH for the ColorGroup columns. The macro has to stand outside any
// namespace and before the first use of the type.
Q_DECLARE_METATYPE(QPalette::ColorGroup)

namespace {

const QString assertLogger = QStringLiteral("tovren.QtAssert");

// Counts the unbalance refreshes and their hints.
class UnbalanceReceiver : public QObject, public dispatcher::PreBalancingUpdateDispatchInterface
{
public:
    QObject* object() override { return this; }
    void update(int hint) override { hints.append(hint); }
    // Recorded as -1 so that a refresh without a hint cannot pass for one with a hint, such as the
    // 7 that statusTracking expects.
    void update() override { hints.append(-1); }
    QList<int> hints;
};

// Resolves the keys through the provider, so the list holds the shared instances themselves.
// Without a painter provider the entries would be null.
QList<QObject*> painterObjects(const Keys& keys)
{
    QList<QObject*> objects;
    for (int key : keys)
        objects.append(P::painter(static_cast<P::Painter>(key)));
    return objects;
}

// Widened to QObject pointers so that it compares with painterObjects. The order is that of
// painting: the last entry lies on top.
QList<QObject*> listed(const PreBalancingFlangeElement& flange)
{
    QList<QObject*> objects;
    for (auto* painter : flange.painters())
        objects.append(painter);
    return objects;
}

// Flange and decoration have to be set before decorate, which acts on both. The decorator belongs
// to the provider, and no test deletes it. The provider returns null when there are no painters to
// be had, so this helper needs a full rig; noPainterProvider builds its decorator itself.
PreBalancingFlangeDecorator* decorated(PreBalancingFlangeDecoratorProvider::Decorator key,
                                       PreBalancingFlangeElement* flange, Decoration decoration)
{
    PreBalancingFlangeDecorator* decorator = PreBalancingFlangeDecoratorProvider::decorator(key);
    decorator->setFlange(flange);
    decorator->setDecoration(decoration);
    decorator->decorate();
    return decorator;
}

// Errors are represented by a single condition, out of lock; whatever else the status holds keeps
// its default.
manual_balancing::ManualBalancingStatus statusOf(bool errors, bool rotationValid, bool measurementValid)
{
    manual_balancing::ManualBalancingStatus status;
    status.setOutOfLockActive(errors);
    status.setRotationSpeedValid(rotationValid);
    status.setUnbalanceMeasurementValid(measurementValid);
    return status;
}

} // namespace

// Supplier, providers and dispatcher are reached through static calls, so their state is shared by
// the whole program. Each test therefore creates its own rig before it touches any of them.
class TestPreBalancingFlangeDecorators : public QObject
{
    Q_OBJECT

private slots:
    void keysAndSides_data();
    void keysAndSides();
    void weightOrder_data();
    void weightOrder();
    void statusAndWords_data();
    void statusAndWords();
    void statusTracking_data();
    void statusTracking();
    void unknownDecorationDrawsNothing_data();
    void unknownDecorationDrawsNothing();
    void secondUndecorate();
    void undecorateWithoutFlange();
    void noPainterProvider();
};

// Centre, spin and scale come from the first family when side and direction agree (left with 0,
// right with 1) and from the second when they differ; spin is opposite in just those second cases.
// The other painters follow the side alone. The right side thus takes PAINTER_2_CENTER with
// direction 0 and PAINTER_1_CENTER with direction 1, but PAINTER_2_ANGLE_1_WEIGHT both times.
void TestPreBalancingFlangeDecorators::keysAndSides_data()
{
    QTest::addColumn<int>("decorator");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("decoration");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<bool>("opposite");

    QTest::newRow("angle left, direction 0")
        << int(PreBalancingFlangeDecoratorProvider::DECORATOR_ANGLE_1) << 0 << int(D::DECORATION_NEUTRAL)
        << Keys{P::PAINTER_1_CENTER, P::PAINTER_1_SPIN, P::PAINTER_1_SCALE, P::PAINTER_1_ANGLE_1, P::PAINTER_1_ANGLE_2,
                P::PAINTER_1_ANGLE_1_WEIGHT, P::PAINTER_1_ANGLE_2_WEIGHT}
        << false;
    QTest::newRow("angle right, direction 1")
        << int(PreBalancingFlangeDecoratorProvider::DECORATOR_ANGLE_2) << 1 << int(D::DECORATION_NEUTRAL)
        << Keys{P::PAINTER_1_CENTER, P::PAINTER_1_SPIN, P::PAINTER_1_SCALE, P::PAINTER_2_ANGLE_1, P::PAINTER_2_ANGLE_2,
                P::PAINTER_2_ANGLE_1_WEIGHT, P::PAINTER_2_ANGLE_2_WEIGHT}
        << false;
    // Balancing leaves out the two plain angle painters and puts the unbalance last, on top of the
    // rest: 3 shared painters, 2 weights and 1 unbalance make 6, against 7 when neutral.
    QTest::newRow("angle right, direction 0, balancing")
        << int(PreBalancingFlangeDecoratorProvider::DECORATOR_ANGLE_2) << 0 << int(D::DECORATION_BALANCING)
        << Keys{P::PAINTER_2_CENTER, P::PAINTER_2_SPIN, P::PAINTER_2_SCALE, P::PAINTER_2_ANGLE_1_WEIGHT,
                P::PAINTER_2_ANGLE_2_WEIGHT, P::PAINTER_2_UNBALANCE}
        << true;
    QTest::newRow("angle left, direction 1, balancing")
        << int(PreBalancingFlangeDecoratorProvider::DECORATOR_ANGLE_1) << 1 << int(D::DECORATION_BALANCING)
        << Keys{P::PAINTER_2_CENTER, P::PAINTER_2_SPIN, P::PAINTER_2_SCALE, P::PAINTER_1_ANGLE_1_WEIGHT,
                P::PAINTER_1_ANGLE_2_WEIGHT, P::PAINTER_1_UNBALANCE}
        << true;
    // The masses decorator has no scale painter and uses screw holes and screws in place of the
    // weights; with the unbalance that makes 5.
    QTest::newRow("masses left, direction 0, balancing")
        << int(PreBalancingFlangeDecoratorProvider::DECORATOR_MASSES_1) << 0 << int(D::DECORATION_BALANCING)
        << Keys{P::PAINTER_1_CENTER, P::PAINTER_1_SPIN, P::PAINTER_1_SCREW_HOLES, P::PAINTER_1_SCREWS,
                P::PAINTER_1_UNBALANCE}
        << false;
    QTest::newRow("masses right, direction 1, balancing")
        << int(PreBalancingFlangeDecoratorProvider::DECORATOR_MASSES_2) << 1 << int(D::DECORATION_BALANCING)
        << Keys{P::PAINTER_1_CENTER, P::PAINTER_1_SPIN, P::PAINTER_2_SCREW_HOLES, P::PAINTER_2_SCREWS,
                P::PAINTER_2_UNBALANCE}
        << false;
}

void TestPreBalancingFlangeDecorators::keysAndSides()
{
    QFETCH(int, decorator);
    QFETCH(int, direction);
    QFETCH(int, decoration);
    QFETCH(Keys, keys);
    QFETCH(bool, opposite);

    PreBalancingFlangeRig rig;
    PreBalancingFixture::setEngine(0, true, true);
    // Set before decorating, since the direction takes part in choosing the painters.
    PreBalancingDataSupplier::setDirection(direction);
    rig.activate(Seq::SEQUENCE_MEASUREMENT);
    PreBalancingFlangeElement flange;
    auto* dressed = decorated(static_cast<PreBalancingFlangeDecoratorProvider::Decorator>(decorator), &flange,
                              static_cast<Decoration>(decoration));
    const bool right = decorator == PreBalancingFlangeDecoratorProvider::DECORATOR_ANGLE_2
                       || decorator == PreBalancingFlangeDecoratorProvider::DECORATOR_MASSES_2;

    QCOMPARE(dressed->layout(), right ? D::LAYOUT_RIGHT : D::LAYOUT_LEFT);
    // Compares pointers in order, so a wrong painter and a wrong stacking both fail.
    QCOMPARE(listed(flange), painterObjects(keys));
    for (int key : keys) {
        QObject* painter = P::painter(static_cast<P::Painter>(key));
        // Folds a key of the second family onto its counterpart in the first, so PAINTER_2_SPIN is
        // treated as PAINTER_1_SPIN and each role needs one check only.
        const int role = key % P::plane2Offset();
        // Being listed goes with being held: the one decorator has acquired each painter exactly
        // once.
        QCOMPARE(static_cast<PreBalancingFlangePainter*>(painter)->useCount(), 1);
        if (role == P::PAINTER_1_UNBALANCE) {
            // The unbalance painter learns its side from this number; its isPlane2 stays false
            // even on the right.
            QCOMPARE(painter->property("unbalanceOfInterest").toInt(), right ? 1 : 0);
            QCOMPARE(painter->property("isPlane2").toBool(), false);
        } else {
            // The flag follows the side, not the family of the key: on the right with direction 1,
            // PAINTER_1_CENTER also has it set.
            QVERIFY2(painter->property("isPlane2").toBool() == right, qPrintable(QString::number(key)));
        }
        if (role == P::PAINTER_1_SPIN)
            QCOMPARE(painter->property("opposite").toBool(), opposite);
        if (role == P::PAINTER_1_SCREW_HOLES || role == P::PAINTER_1_SCREWS)
            QCOMPARE(painter->property("massesOfInterest").toInt(), right ? 1 : 0);
        // Relies on the angle and weight keys standing next to each other in the enum, from
        // PAINTER_1_ANGLE_1 to PAINTER_1_ANGLE_2_WEIGHT.
        if (role >= P::PAINTER_1_ANGLE_1 && role <= P::PAINTER_1_ANGLE_2_WEIGHT) {
            const bool first = role == P::PAINTER_1_ANGLE_1 || role == P::PAINTER_1_ANGLE_1_WEIGHT;
            // Side and weight together settle which supplier function gives the painter its angle.
            // The function travels in a property inside a holder, and the check compares addresses
            // without calling it.
            const auto expected = right ? (first ? &PreBalancingDataSupplier::plane2FirstWeightAngle
                                                 : &PreBalancingDataSupplier::plane2SecondWeightAngle)
                                        : (first ? &PreBalancingDataSupplier::plane1FirstWeightAngle
                                                 : &PreBalancingDataSupplier::plane1SecondWeightAngle);
            QVERIFY(painter->property("angleValueFunction").value<exchange::IntValueFunctionHolder>().function()
                    == expected);
            // The two weights are set up half a turn apart.
            QCOMPARE(painter->property("degree").toInt(), first ? 0 : 180);
        }
    }
}

// The weights column is a bit mask: 1 for the first weight, 2 for the second, 3 for both. A weight
// that is moved alone is listed last and so painted over the other; with none or both active the
// second one is last.
void TestPreBalancingFlangeDecorators::weightOrder_data()
{
    QTest::addColumn<int>("decoration");
    QTest::addColumn<int>("sequence");
    QTest::addColumn<int>("weights");
    QTest::addColumn<int>("degrees");
    QTest::addColumn<int>("topKey");

    // The 0 for degrees is a filler, because the test compares the angle only for the moving
    // decorations.
    QTest::newRow("neutral: none, weight 2 on top")
        << int(D::DECORATION_NEUTRAL) << int(Seq::SEQUENCE_MEASUREMENT) << 0 << 0 << int(P::PAINTER_2_ANGLE_2_WEIGHT);
    QTest::newRow("move weight 1, fine") << int(D::DECORATION_MOVE_WEIGHT_DEGREES)
                                         << int(Seq::SEQUENCE_MOVE_WEIGHT_1_DEGREES_1) << 1
                                         << PreBalancingStaticData::degreesPerStep(1) << int(P::PAINTER_2_ANGLE_1_WEIGHT);
    QTest::newRow("move weight 2, coarse") << int(D::DECORATION_MOVE_WEIGHT_DEGREES)
                                           << int(Seq::SEQUENCE_MOVE_WEIGHT_2_DEGREES_2) << 2
                                           << PreBalancingStaticData::degreesPerStep(2)
                                           << int(P::PAINTER_2_ANGLE_2_WEIGHT);
    // The step names weight 1, yet the collision decoration makes both weights active. The size of
    // the move still comes from the step, here degreesPerStep(2).
    QTest::newRow("collision moves both") << int(D::DECORATION_MOVE_WEIGHT_DEGREES_COLLISION)
                                          << int(Seq::SEQUENCE_MOVE_WEIGHT_1_DEGREES_2) << 3
                                          << PreBalancingStaticData::degreesPerStep(2)
                                          << int(P::PAINTER_2_ANGLE_2_WEIGHT);
}

void TestPreBalancingFlangeDecorators::weightOrder()
{
    QFETCH(int, decoration);
    QFETCH(int, sequence);
    QFETCH(int, weights);
    QFETCH(int, degrees);
    QFETCH(int, topKey);

    PreBalancingFlangeRig rig;
    rig.activate(static_cast<Seq::Sequence>(sequence));
    // A preset that decorate has to overwrite in all rows but the one moving weight 2, which
    // expects this same value.
    PreBalancingDataSupplier::setMassesActive(2);
    PreBalancingFlangeElement flange;
    decorated(PreBalancingFlangeDecoratorProvider::DECORATOR_ANGLE_2, &flange, static_cast<Decoration>(decoration));

    QCOMPARE(PreBalancingDataSupplier::massesActive(), weights);
    if (decoration != D::DECORATION_NEUTRAL) {
        QCOMPARE(PreBalancingDataSupplier::angleActive(), degrees);
        QCOMPARE(PreBalancingDataSupplier::activePlane(), int(PreBalancingDataSupplier::PLANE_2));
    }
    QCOMPARE(listed(flange).constLast(), P::painter(static_cast<P::Painter>(topKey)));
    // With weights 2, for example, 2 & 1 is 0 and 2 & 2 is not, so the second painter alone is
    // active; with 3 both are.
    QCOMPARE(P::painter(P::PAINTER_2_ANGLE_1_WEIGHT)->property("active").toBool(), (weights & 1) != 0);
    QCOMPARE(P::painter(P::PAINTER_2_ANGLE_2_WEIGHT)->property("active").toBool(), (weights & 2) != 0);
}

// The words are two values in the supplier, the active plane and the active weights. Both are
// preset before decorating, so a row can tell a word that was written from one that was left
// alone.
void TestPreBalancingFlangeDecorators::statusAndWords_data()
{
    QTest::addColumn<bool>("masses");
    QTest::addColumn<int>("decoration");
    QTest::addColumn<int>("sequence");
    QTest::addColumn<QList<int>>("attributes"); // replace the key's attributes when not empty
    QTest::addColumn<bool>("measurementValid");
    QTest::addColumn<QPalette::ColorGroup>("status");
    QTest::addColumn<int>("plane");   // -1: left as preset (PLANE_BOTH)
    QTest::addColumn<int>("weights"); // -1: left as preset (2)
    QTest::addColumn<int>("painters");
    QTest::addColumn<bool>("unbalanceLast");
    QTest::addColumn<int>("warnings");

    const QList<int> none;
    // Neutral greys the flange in the empty step and in the stop-or-confirm step, and leaves it
    // active in a measurement or without a sequence. Both words go to 0 in all four rows.
    QTest::newRow("angle neutral, empty step") << false << int(D::DECORATION_NEUTRAL) << int(Seq::SEQUENCE_EMPTY)
                                               << none << true << QPalette::Disabled << 0 << 0 << 7 << false << 0;
    QTest::newRow("angle neutral, stop or confirm")
        << false << int(D::DECORATION_NEUTRAL) << int(Seq::SEQUENCE_RPM_STOP_OR_CONFIRM) << none << true
        << QPalette::Disabled << 0 << 0 << 7 << false << 0;
    QTest::newRow("angle neutral, measurement") << false << int(D::DECORATION_NEUTRAL)
                                                << int(Seq::SEQUENCE_MEASUREMENT) << none << true << QPalette::Active
                                                << 0 << 0 << 7 << false << 0;
    QTest::newRow("angle neutral, no sequence") << false << int(D::DECORATION_NEUTRAL) << int(Seq::NO_SEQUENCE)
                                                << none << true << QPalette::Active << 0 << 0 << 7 << false << 0;
    // This decoration greys the flange even in a measurement step, and it writes neither word.
    QTest::newRow("angle disabled keeps words") << false << int(D::DECORATION_DISABLED)
                                                << int(Seq::SEQUENCE_MEASUREMENT) << none << true
                                                << QPalette::Disabled << -1 << -1 << 7 << false << 0;
    // Without a valid measurement, the wait step gives a disabled flange with both weights, and
    // the measurement step an inactive one with none. A valid measurement outweighs the wait step
    // and gives active.
    QTest::newRow("angle balancing, waiting for speed")
        << false << int(D::DECORATION_BALANCING) << int(Seq::SEQUENCE_WAIT_RPM) << none << false
        << QPalette::Disabled << 1 << 3 << 6 << true << 0;
    QTest::newRow("angle balancing, invalid measurement")
        << false << int(D::DECORATION_BALANCING) << int(Seq::SEQUENCE_MEASUREMENT) << none << false
        << QPalette::Inactive << 1 << 0 << 6 << true << 0;
    QTest::newRow("angle balancing, valid measurement")
        << false << int(D::DECORATION_BALANCING) << int(Seq::SEQUENCE_WAIT_RPM) << none << true << QPalette::Active
        << 1 << 0 << 6 << true << 0;
    // 3 is not accepted as the weight to move: decorate warns once and writes 0, but still puts up
    // all 7 painters and sets the plane.
    QTest::newRow("angle move, weight 3 in the sequence")
        << false << int(D::DECORATION_MOVE_WEIGHT_DEGREES) << int(Seq::SEQUENCE_MOVE_WEIGHT_1_DEGREES_1)
        << QList<int>{3, 1} << true << QPalette::Active << 1 << 0 << 7 << false << 1;
    // With no sequence there is neither a weight nor a kind of step to read, which makes three
    // warnings. The flange is dressed all the same.
    QTest::newRow("angle move, no sequence: weight and kind missing")
        << false << int(D::DECORATION_MOVE_WEIGHT_DEGREES) << int(Seq::NO_SEQUENCE) << none << true
        << QPalette::Active << 1 << 0 << 7 << false << 3;
    // The masses decorator writes the plane but not the weights, hence the -1 in this row and
    // those below.
    QTest::newRow("masses balancing keeps the weight word")
        << true << int(D::DECORATION_BALANCING) << int(Seq::SEQUENCE_MEASUREMENT) << none << false
        << QPalette::Inactive << 1 << -1 << 5 << true << 0;
    // With attributes of 0 throughout, the flange is greyed and gets 4 painters without the
    // unbalance. With 1, 0, 1 it is active, and the unbalance comes as the fifth and last.
    QTest::newRow("masses set, nothing to set") << true << int(D::DECORATION_SET_MASSES)
                                                << int(Seq::SEQUENCE_SELECT_POSITION) << QList<int>{0, 0, 0} << true
                                                << QPalette::Disabled << 1 << -1 << 4 << false << 0;
    QTest::newRow("masses set, with unbalance") << true << int(D::DECORATION_SET_MASSES)
                                                << int(Seq::SEQUENCE_CHANGE_WEIGHT) << QList<int>{1, 0, 1} << true
                                                << QPalette::Active << 1 << -1 << 5 << true << 0;
    QTest::newRow("masses set, no sequence") << true << int(D::DECORATION_SET_MASSES) << int(Seq::NO_SEQUENCE)
                                             << none << true << QPalette::Active << 1 << -1 << 4 << false << 0;
}

void TestPreBalancingFlangeDecorators::statusAndWords()
{
    QFETCH(bool, masses);
    QFETCH(int, decoration);
    QFETCH(int, sequence);
    QFETCH(QList<int>, attributes);
    QFETCH(bool, measurementValid);
    QFETCH(QPalette::ColorGroup, status);
    QFETCH(int, plane);
    QFETCH(int, weights);
    QFETCH(int, painters);
    QFETCH(bool, unbalanceLast);
    QFETCH(int, warnings);

    PreBalancingFlangeRig rig;
    // Engine state, step and presets all have to be in place before decorate runs, because it
    // reads them once to choose status and painters.
    PreBalancingFixture::setEngine(0, true, measurementValid);
    // An empty list keeps the step's own attributes. A list of zeros is not empty and does replace
    // them, which the row with nothing to set depends on.
    rig.activate(static_cast<Seq::Sequence>(sequence), attributes, !attributes.isEmpty());
    PreBalancingDataSupplier::setActivePlane(PreBalancingDataSupplier::PLANE_BOTH);
    PreBalancingDataSupplier::setMassesActive(2);
    PreBalancingFlangeElement flange;
    // Opened after the set-up, so that only warnings from decorating are counted.
    LogCapture log(assertLogger);
    decorated(masses ? PreBalancingFlangeDecoratorProvider::DECORATOR_MASSES_1
                     : PreBalancingFlangeDecoratorProvider::DECORATOR_ANGLE_1,
              &flange, static_cast<Decoration>(decoration));

    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), warnings);
    QCOMPARE(flange.status(), status);
    QCOMPARE(PreBalancingDataSupplier::activePlane(), plane < 0 ? int(PreBalancingDataSupplier::PLANE_BOTH) : plane);
    QCOMPARE(PreBalancingDataSupplier::massesActive(), weights < 0 ? 2 : weights);
    // Comes before constLast, which must not be called on an empty list: the rows expect at least
    // 4 painters, so an empty list ends the test here.
    QCOMPARE(flange.painters().size(), painters);
    QCOMPARE(listed(flange).constLast() == P::painter(P::PAINTER_1_UNBALANCE), unbalanceLast);
}

// The step decides which flags matter. Each row starts the flange in one status, sends a single
// balancing status and names the status expected afterwards.
void TestPreBalancingFlangeDecorators::statusTracking_data()
{
    QTest::addColumn<int>("sequence");
    QTest::addColumn<QPalette::ColorGroup>("before");
    QTest::addColumn<bool>("errors");
    QTest::addColumn<bool>("rotationValid");
    QTest::addColumn<bool>("measurementValid");
    QTest::addColumn<QPalette::ColorGroup>("after");
    QTest::addColumn<int>("weights"); // -1: left as preset (2)

    // Waiting for speed greys the flange even though speed and measurement are both reported
    // valid.
    QTest::newRow("wait rpm disables") << int(Seq::SEQUENCE_WAIT_RPM) << QPalette::Active << false << true << true
                                       << QPalette::Disabled << -1;
    QTest::newRow("wait rpm, already disabled") << int(Seq::SEQUENCE_WAIT_RPM) << QPalette::Disabled << false
                                                << true << true << QPalette::Disabled << -1;
    // Here a valid speed counts against the flange: it is greyed while turning and becomes active
    // once the speed is no longer valid.
    QTest::newRow("stop or confirm while turning") << int(Seq::SEQUENCE_RPM_STOP_OR_CONFIRM) << QPalette::Active
                                                   << false << true << false << QPalette::Disabled << -1;
    QTest::newRow("stop or confirm, stopped") << int(Seq::SEQUENCE_RPM_STOP_OR_CONFIRM) << QPalette::Disabled
                                              << false << false << false << QPalette::Active << -1;
    // While measuring, errors or a lost speed give disabled with weights 0, even if the
    // measurement is valid. Otherwise the measurement decides, inactive until it is valid and
    // active from then on, with weights 3 either way.
    QTest::newRow("measurement with errors") << int(Seq::SEQUENCE_MEASUREMENT) << QPalette::Active << true << true
                                             << true << QPalette::Disabled << 0;
    QTest::newRow("measurement, speed lost") << int(Seq::SEQUENCE_SAVE_AND_EXIT) << QPalette::Active << false
                                             << false << true << QPalette::Disabled << 0;
    QTest::newRow("measurement not yet valid") << int(Seq::SEQUENCE_MEASUREMENT) << QPalette::Disabled << false
                                               << true << false << QPalette::Inactive << 3;
    QTest::newRow("measurement valid") << int(Seq::SEQUENCE_MEASUREMENT) << QPalette::Inactive << false << true
                                       << true << QPalette::Active << 3;
    // The flange already has the right status, so the weights are not written again and the preset
    // 2 stays.
    QTest::newRow("measurement unchanged") << int(Seq::SEQUENCE_MEASUREMENT) << QPalette::Active << false << true
                                           << true << QPalette::Active << -1;
    // The same errors and lost speed would grey a flange in a measurement step; in this step it
    // keeps its status.
    QTest::newRow("other step follows nothing") << int(Seq::SEQUENCE_CHANGE_WEIGHT) << QPalette::Inactive << true
                                                << false << false << QPalette::Inactive << -1;
}

void TestPreBalancingFlangeDecorators::statusTracking()
{
    QFETCH(int, sequence);
    QFETCH(QPalette::ColorGroup, before);
    QFETCH(bool, errors);
    QFETCH(bool, rotationValid);
    QFETCH(bool, measurementValid);
    QFETCH(QPalette::ColorGroup, after);
    QFETCH(int, weights);

    PreBalancingFlangeRig rig;
    rig.activate(static_cast<Seq::Sequence>(sequence), {1, 1, 1}, true);
    PreBalancingFlangeElement flange;
    // The disabled decoration leaves the words alone, so a change in the weights further down
    // comes from the tracking.
    auto* decorator = decorated(PreBalancingFlangeDecoratorProvider::DECORATOR_ANGLE_1, &flange,
                                D::DECORATION_DISABLED);
    // Has to come after decorate, which has just set the flange to disabled. The signal spy is
    // created later still, so that this change is not counted.
    flange.setStatus(before);
    PreBalancingDataSupplier::setMassesActive(2);
    UnbalanceReceiver receiver;
    QVERIFY(dispatcher::PreBalancingUpdateDispatcher::registerUnbalanceDispatchee(&receiver));
    QSignalSpy statusChanges(&flange, &PreBalancingFlangeElement::statusChanged);

    // The single trigger of the test: the supplier passes the new status on, and the decorator
    // answers with either a new flange status or an unbalance refresh.
    PreBalancingDataSupplier::setManualBalancingStatus(statusOf(errors, rotationValid, measurementValid));

    QCOMPARE(flange.status(), after);
    QCOMPARE(statusChanges.count(), after == before ? 0 : 1);
    // A changed look repaints the flange; an unchanged one only refreshes the unbalance.
    QCOMPARE(receiver.hints, after == before ? QList<int>{7} : QList<int>{});
    // The weights are written only along with a change of status, and then only in the measuring
    // steps.
    QCOMPARE(PreBalancingDataSupplier::massesActive(), weights < 0 ? 2 : weights);

    // Once undecorated the flange no longer follows.
    decorator->undecorate();
    // Drops whatever undecorate may have brought, so that only the next status counts.
    receiver.hints.clear();
    // Errors and a lost speed would grey a measuring flange if it were still followed. The
    // receiver is still registered, so its empty list also shows that the refresh came through the
    // decorator and not from the supplier alone.
    PreBalancingDataSupplier::setManualBalancingStatus(statusOf(true, false, false));
    QCOMPARE(flange.status(), QPalette::Active);
    QVERIFY(receiver.hints.isEmpty());
}

// Each kind of decorator knows decorations the other does not: moving by degrees belongs to the
// angle decorator, setting masses to the masses decorator.
void TestPreBalancingFlangeDecorators::unknownDecorationDrawsNothing_data()
{
    QTest::addColumn<int>("decorator");
    QTest::addColumn<int>("decoration");
    QTest::newRow("masses moved by degrees") << int(PreBalancingFlangeDecoratorProvider::DECORATOR_MASSES_1)
                                             << int(D::DECORATION_MOVE_WEIGHT_DEGREES);
    QTest::newRow("masses collision") << int(PreBalancingFlangeDecoratorProvider::DECORATOR_MASSES_2)
                                      << int(D::DECORATION_MOVE_WEIGHT_DEGREES_COLLISION);
    QTest::newRow("angle set masses") << int(PreBalancingFlangeDecoratorProvider::DECORATOR_ANGLE_1)
                                      << int(D::DECORATION_SET_MASSES);
    QTest::newRow("angle no decoration") << int(PreBalancingFlangeDecoratorProvider::DECORATOR_ANGLE_2)
                                         << int(D::NO_DECORATION);
}

void TestPreBalancingFlangeDecorators::unknownDecorationDrawsNothing()
{
    QFETCH(int, decorator);
    QFETCH(int, decoration);

    PreBalancingFlangeRig rig;
    rig.activate(Seq::SEQUENCE_MOVE_WEIGHT_1_DEGREES_1);
    PreBalancingDataSupplier::setMassesActive(2);
    PreBalancingFlangeElement flange;
    // Inactive rather than active, because active is also what undecorate leaves behind; keeping
    // it shows that the status was neither set nor reset.
    flange.setStatus(QPalette::Inactive);
    LogCapture log(assertLogger);
    auto* dressed = decorated(static_cast<PreBalancingFlangeDecoratorProvider::Decorator>(decorator), &flange,
                              static_cast<Decoration>(decoration));

    // One warning for the whole call, not one for each thing left undone.
    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), 1);
    QVERIFY(flange.painters().isEmpty());
    QCOMPARE(flange.status(), QPalette::Inactive);
    QCOMPARE(PreBalancingDataSupplier::massesActive(), 2);
    // decorate takes the decorator into use even when it draws nothing, so it still has to be
    // undecorated before it counts as released.
    QVERIFY(!dressed->isReleased());
}

void TestPreBalancingFlangeDecorators::secondUndecorate()
{
    PreBalancingFlangeRig rig;
    rig.activate(Seq::SEQUENCE_MEASUREMENT);
    PreBalancingFlangeElement flange;
    auto* decorator = decorated(PreBalancingFlangeDecoratorProvider::DECORATOR_ANGLE_2, &flange,
                                D::DECORATION_DISABLED);
    auto* centre = static_cast<PreBalancingFlangePainter*>(P::painter(P::PAINTER_2_CENTER)); // right, direction 0
    QCOMPARE(centre->useCount(), 1);
    decorator->undecorate();
    QVERIFY(decorator->isReleased());
    QCOMPARE(centre->useCount(), 0);
    // undecorate clears what decorate worked out, the layout and the flange type, but keeps what
    // the caller set, the decoration and the flange. The second call below therefore still has a
    // flange to act on.
    QCOMPARE(decorator->layout(), D::NO_LAYOUT);
    QCOMPARE(decorator->flangeType(), D::NO_FLANGE_TYPE);
    QCOMPARE(decorator->decoration(), D::DECORATION_DISABLED);
    QCOMPARE(decorator->flange(), &flange);

    // The spies start after the first undecorate, which did change both values, so they see the
    // second call only.
    QSignalSpy layouts(decorator, &D::layoutChanged);
    QSignalSpy types(decorator, &D::flangeTypeChanged);
    LogCapture log(assertLogger);
    decorator->undecorate();
    QVERIFY(log.messages().isEmpty()); // no painter handed back twice
    QCOMPARE(layouts.count(), 0);
    QCOMPARE(types.count(), 0);
    QCOMPARE(centre->useCount(), 0);
    QVERIFY(flange.painters().isEmpty());
    QCOMPARE(flange.status(), QPalette::Active);
}

void TestPreBalancingFlangeDecorators::undecorateWithoutFlange()
{
    PreBalancingFlangeRig rig;
    rig.activate(Seq::SEQUENCE_MEASUREMENT);
    auto flange = std::make_unique<PreBalancingFlangeElement>();
    auto* decorator = decorated(PreBalancingFlangeDecoratorProvider::DECORATOR_MASSES_2, flange.get(),
                                D::DECORATION_NEUTRAL);
    auto* screws = static_cast<PreBalancingFlangePainter*>(P::painter(P::PAINTER_2_SCREWS));
    QCOMPARE(screws->useCount(), 1);
    // Takes the flange away while the decoration is still in place, leaving undecorate without a
    // flange to clear or reset.
    decorator->setFlange(nullptr);
    // The neutral decoration has already reset the plane, so a real one is set here to show that
    // undecorate clears it even without a flange.
    PreBalancingDataSupplier::setActivePlane(PreBalancingDataSupplier::PLANE_2);

    LogCapture log(assertLogger);
    decorator->undecorate();
    // The flange steps are skipped with a warning; the rest of the hand-back happens.
    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), 1);
    QVERIFY(decorator->isReleased());
    QCOMPARE(screws->useCount(), 0);
    QCOMPARE(PreBalancingDataSupplier::activePlane(), int(PreBalancingDataSupplier::NO_PLANE));
}

void TestPreBalancingFlangeDecorators::noPainterProvider()
{
    // This rig comes without the painter provider, so each lookup of a painter gives null.
    PreBalancingFlangeRig rig(false);
    rig.activate(Seq::SEQUENCE_MEASUREMENT);
    // The decorator provider depends on the painters and returns null without them, so its callers
    // have to reckon with that.
    QVERIFY(!PreBalancingFlangeDecoratorProvider::decorator(PreBalancingFlangeDecoratorProvider::DECORATOR_ANGLE_1));
    QVERIFY(!P::painter(P::PAINTER_1_CENTER));

    // Made by hand because the provider gives none. The flange is declared later and so destroyed
    // first, which is why undecorate has to run before the end of the test, while the pointer to
    // it is still valid.
    flange::PreBalancingFlangeAngleDecorator decorator;
    // The attribute 2 leads to the right-hand layout checked below.
    decorator.setIdentificationAttributes(2);
    PreBalancingFlangeElement flange;
    decorator.setFlange(&flange);
    decorator.setDecoration(D::DECORATION_DISABLED);
    LogCapture log(assertLogger);
    decorator.decorate();
    // Painters that cannot be found are skipped without a warning, while layout and status are set
    // as usual.
    QVERIFY(log.messages().isEmpty());
    QCOMPARE(decorator.layout(), D::LAYOUT_RIGHT);
    QCOMPARE(flange.status(), QPalette::Disabled);
    QVERIFY(flange.painters().isEmpty());
    // Copes with having no painters to hand back and still returns the flange to active.
    decorator.undecorate();
    QVERIFY(log.messages().isEmpty());
    QCOMPARE(flange.status(), QPalette::Active);
}

// Creates the application object that the flange elements need and runs the slots in the order
// they are declared. A failed comparison ends only the row it occurs in.
QTEST_MAIN(TestPreBalancingFlangeDecorators)
#include "tst_PreBalancingFlangeDecorators.moc"
