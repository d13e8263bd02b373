/*
 * Tests the decorator and painter providers of the flanges through their static getters, which
 * look a key up in the live provider. Data-driven tests compare class, attributes and parent for
 * each key in their tables and check that a second lookup returns the same object. The other tests
 * cover keys without an object, the release sweep, which must spare what is still in use, and the
 * change from one provider instance to a newer one. A rig holds the providers, except in the last
 * test, which makes its own so that it can choose the order in which they end.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingFlangeDecorator.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingFlangeElement.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangePainter.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingFlangeDecoratorProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingFlangePainterProvider.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingFlangeRig.h"
#include "tests/support/LogCapture.h"

#include <QPointer>
#include <QtTest>

#include <memory>

using namespace tovren::Quorvel::prebalancing;
using element::PreBalancingFlangeElement;
using flange::PreBalancingFlangePainter;
using provider::PreBalancingFlangeDecoratorProvider;
using provider::PreBalancingFlangePainterProvider;
using tovren::test::LogCapture;
using tovren::test::PreBalancingFlangeRig;

using DP = PreBalancingFlangeDecoratorProvider;
using P = PreBalancingFlangePainterProvider;
using Attributes = QList<int>;

namespace {

const QString assertLogger = QStringLiteral("tovren.QtAssert");

// Reads a fixed number of attributes instead of stopping at the first negative one, so that a -1
// is compared like any other value: side 1 of a decorator has to read {1, -1}.
Attributes attributesOf(const PreBalancingProvidedObject* object, int count)
{
    Attributes attributes;
    for (int n = 0; n < count; ++n)
        attributes.append(object->identificationAttribute(n));
    return attributes;
}

} // namespace

class TestPreBalancingFlangeProviders : public QObject
{
    Q_OBJECT

private slots:
    void decorators_data();
    void decorators();
    void painters_data();
    void painters();
    void keysBeyondTheTables_data();
    void keysBeyondTheTables();
    void sweepDeletesOnlyReleased();
    void replacedProviderLeavesTheLiveOne_data();
    void replacedProviderLeavesTheLiveOne();
};

// The two sides of a kind share one class, so the class name alone cannot tell angle 1 from angle
// 2. The side column does that, and it serves as both the first attribute and the layout expected
// after decorating.
void TestPreBalancingFlangeProviders::decorators_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<int>("side");
    QTest::newRow("angle 1") << int(DP::DECORATOR_ANGLE_1)
                             << QByteArray("tovren::Quorvel::prebalancing::flange::PreBalancingFlangeAngleDecorator") << 1;
    QTest::newRow("angle 2") << int(DP::DECORATOR_ANGLE_2)
                             << QByteArray("tovren::Quorvel::prebalancing::flange::PreBalancingFlangeAngleDecorator") << 2;
    QTest::newRow("masses 1") << int(DP::DECORATOR_MASSES_1)
                              << QByteArray("tovren::Quorvel::prebalancing::flange::PreBalancingFlangeMassesDecorator")
                              << 1;
    QTest::newRow("masses 2") << int(DP::DECORATOR_MASSES_2)
                              << QByteArray("tovren::Quorvel::prebalancing::flange::PreBalancingFlangeMassesDecorator")
                              << 2;
}

// Looks the decorator up before, during and after its setup. The same pointer has to come back
// while it is released and while it decorates, which shows that the provider caches by key and
// does not make a second object for a busy one.
void TestPreBalancingFlangeProviders::decorators()
{
    QFETCH(int, key);
    QFETCH(QByteArray, className);
    QFETCH(int, side);

    PreBalancingFlangeRig rig;
    PreBalancingFlangeDecorator* decorator = DP::decorator(static_cast<DP::Decorator>(key));
    QVERIFY(decorator);
    QCOMPARE(QByteArray(decorator->metaObject()->className()), className);
    QCOMPARE(attributesOf(decorator, 2), (Attributes{side, -1}));
    QCOMPARE(decorator->parent(), rig.decorators());
    QVERIFY(decorator->isReleased());
    QCOMPARE(DP::decorator(static_cast<DP::Decorator>(key)), decorator);

    // The side comes from the key, whatever was set before.
    PreBalancingFlangeElement flange;
    // Starts from the opposite side on purpose: for angle 2 the layout is set to left, and after
    // decorate() it has to read 2 again. Setting the expected side here would let the check below
    // pass without decorate() doing anything.
    decorator->setLayout(side == 1 ? PreBalancingFlangeDecorator::LAYOUT_RIGHT : PreBalancingFlangeDecorator::LAYOUT_LEFT);
    decorator->setFlange(&flange);
    decorator->setDecoration(PreBalancingFlangeDecorator::DECORATION_DISABLED);
    decorator->decorate();
    QCOMPARE(int(decorator->layout()), side);
    QVERIFY(!decorator->isReleased());
    // A decorator in use is handed out again.
    QCOMPARE(DP::decorator(static_cast<DP::Decorator>(key)), decorator);
    // The flange element is declared after the rig and is therefore destroyed first, so the
    // decorator has to let go of it while it still exists.
    decorator->undecorate();
}

void TestPreBalancingFlangeProviders::painters_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<Attributes>("attributes");

    const QByteArray prefix("tovren::Quorvel::prebalancing::flange::PreBalancingFlange");
    // Only the plane 1 keys are written out. The weight is the second attribute, -1 for painters
    // that do not belong to one of the two weights.
    const struct
    {
        int key;
        const char* painter;
        int weight;
    } plane1[] = {
        {P::PAINTER_1_SPIN, "Spin", -1},
        {P::PAINTER_1_SCALE, "Scale", -1},
        {P::PAINTER_1_ANGLE_1, "Angle", 1},
        {P::PAINTER_1_ANGLE_2, "Angle", 2},
        {P::PAINTER_1_ANGLE_1_WEIGHT, "AngleWeight", 1},
        {P::PAINTER_1_ANGLE_2_WEIGHT, "AngleWeight", 2},
        {P::PAINTER_1_CENTER, "Center", -1},
        {P::PAINTER_1_UNBALANCE, "Unbalance", -1},
        {P::PAINTER_1_SCREW_HOLES, "ScrewHoles", -1},
        {P::PAINTER_1_SCREWS, "Screws", -1},
    };
    const QMetaEnum keys = QMetaEnum::fromType<P::Painter>();
    for (int plane = 1; plane <= 2; ++plane) {
        for (const auto& row : plane1) {
            // The plane 2 keys lie 10 above those of plane 1, so the ten rows give twenty cases:
            // the row of PAINTER_1_SPIN is used once as it is and once with 10 added and plane 2
            // as the first attribute. The row name comes from the enum itself, so a renumbered
            // enumerator shows up in the name of the failing case.
            const int key = row.key + (plane - 1) * 10;
            QTest::newRow(keys.valueToKey(key)) << key << prefix + row.painter + "Painter"
                                                << Attributes{plane, row.weight};
        }
    }
}

void TestPreBalancingFlangeProviders::painters()
{
    QFETCH(int, key);
    QFETCH(QByteArray, className);
    QFETCH(Attributes, attributes);

    PreBalancingFlangeRig rig;
    PreBalancingFlangePainter* painter = P::painter(static_cast<P::Painter>(key));
    QVERIFY(painter);
    QCOMPARE(QByteArray(painter->metaObject()->className()), className);
    QCOMPARE(attributesOf(painter, 2), attributes);
    QCOMPARE(painter->parent(), rig.painters());
    QCOMPARE(P::painter(static_cast<P::Painter>(key)), painter);
    // An acquired painter is handed out again just like an unused one. The release() below
    // balances this call, so the painter is not left in use when the rig goes.
    painter->acquire();
    QCOMPARE(P::painter(static_cast<P::Painter>(key)), painter);
    painter->release();
}

// The two NO_ keys are legal ways to ask for nothing and give null without a warning. A key
// outside the table, such as painter 21 or decorator 5, also gives null but is reported once.
void TestPreBalancingFlangeProviders::keysBeyondTheTables_data()
{
    QTest::addColumn<bool>("isPainter");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("warnings");
    QTest::newRow("NO_PAINTER") << true << int(P::NO_PAINTER) << 0;
    QTest::newRow("painter 21") << true << 21 << 1;
    QTest::newRow("painter -1") << true << -1 << 1;
    QTest::newRow("NO_DECORATOR") << false << int(DP::NO_DECORATOR) << 0;
    QTest::newRow("decorator 5") << false << 5 << 1;
}

void TestPreBalancingFlangeProviders::keysBeyondTheTables()
{
    QFETCH(bool, isPainter);
    QFETCH(int, key);
    QFETCH(int, warnings);

    PreBalancingFlangeRig rig;
    // No level is given here, and the messages are counted twice, once as WARN and once in total.
    // Equal counts mean that nothing was logged at another captured level.
    LogCapture log(assertLogger);
    QObject* object = isPainter ? static_cast<QObject*>(P::painter(static_cast<P::Painter>(key)))
                                : DP::decorator(static_cast<DP::Decorator>(key));
    QVERIFY(!object);
    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), warnings);
    QCOMPARE(log.messages().size(), warnings);
    QVERIFY((isPainter ? rig.painters()->children() : rig.decorators()->children()).isEmpty());
}

// Puts one decorator on each side to work, takes one off again and then sweeps both providers.
// QPointer turns null when its object is deleted, so the pointers show afterwards what the sweep
// removed.
void TestPreBalancingFlangeProviders::sweepDeletesOnlyReleased()
{
    PreBalancingFlangeRig rig;
    rig.activate(PreBalancingFlangeRig::SequenceProvider::SEQUENCE_MEASUREMENT);
    PreBalancingFlangeElement left;
    PreBalancingFlangeElement right;
    QPointer<PreBalancingFlangeDecorator> kept = DP::decorator(DP::DECORATOR_ANGLE_1);
    QPointer<PreBalancingFlangeDecorator> swept = DP::decorator(DP::DECORATOR_MASSES_2);
    for (auto [decorator, flange] : {std::pair(kept.data(), &left), std::pair(swept.data(), &right)}) {
        decorator->setFlange(flange);
        decorator->setDecoration(PreBalancingFlangeDecorator::DECORATION_NEUTRAL);
        decorator->decorate();
    }
    // One painter of the side that stays decorated and two of plane 2, which has no decoration
    // left once the masses decorator is taken off. The first has to survive the sweep, the other
    // two have to go.
    QPointer<PreBalancingFlangePainter> leftCentre = P::painter(P::PAINTER_1_CENTER);
    QPointer<PreBalancingFlangePainter> screws = P::painter(P::PAINTER_2_SCREWS);
    QPointer<PreBalancingFlangePainter> unused = P::painter(P::PAINTER_2_UNBALANCE);
    swept->undecorate();

    rig.painters()->release();
    rig.decorators()->release();
    QVERIFY(kept);
    QVERIFY(!swept);
    QVERIFY(leftCentre);
    QVERIFY(!screws);
    QVERIFY(!unused);
    // The element that is still decorated keeps its full set of painters, so the sweep took none
    // away from under it.
    QCOMPARE(left.painters().size(), 7);

    // The next lookup makes fresh objects under the same keys.
    PreBalancingFlangeDecorator* fresh = DP::decorator(DP::DECORATOR_MASSES_2);
    QVERIFY(fresh);
    QCOMPARE(fresh->identificationAttribute(0), 2);
    PreBalancingFlangePainter* freshScrews = P::painter(P::PAINTER_2_SCREWS);
    QVERIFY(freshScrews);
    QCOMPARE(attributesOf(freshScrews, 2), (Attributes{2, -1}));
    QCOMPARE(P::painter(P::PAINTER_1_CENTER), leftCentre.data());
    // Ends the remaining decoration before the elements and the rig are destroyed.
    kept->undecorate();
}

// Making a second provider is reported for painters but not for decorators; the change to the new
// instance is the same for both.
void TestPreBalancingFlangeProviders::replacedProviderLeavesTheLiveOne_data()
{
    QTest::addColumn<bool>("isPainter");
    QTest::addColumn<int>("warnings");
    QTest::newRow("painter provider") << true << 1;
    QTest::newRow("decorator provider") << false << 0;
}

// Makes two providers of one kind and ends the older one first. The static getter has to answer
// from the newer one throughout, and return null once that has ended too.
void TestPreBalancingFlangeProviders::replacedProviderLeavesTheLiveOne()
{
    QFETCH(bool, isPainter);
    QFETCH(int, warnings);

    // Passing false leaves the making of the provider under test to this function; lookUp()
    // expects its objects to be children of the one made here.
    PreBalancingFlangeRig rig(false);
    const auto lookUp = [isPainter]() -> QObject* {
        return isPainter ? static_cast<QObject*>(P::painter(P::PAINTER_1_SPIN)) : DP::decorator(DP::DECORATOR_ANGLE_1);
    };
    const auto make = [isPainter]() -> std::unique_ptr<QObject> {
        if (isPainter)
            return std::make_unique<PreBalancingFlangePainterProvider>();
        return std::make_unique<PreBalancingFlangeDecoratorProvider>();
    };
    // Made before the log capture starts, so that only a warning caused by the second provider is
    // counted.
    auto replaced = make();
    LogCapture log(assertLogger);
    auto live = make();
    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), warnings);
    QCOMPARE(lookUp()->parent(), live.get());

    // The older provider may withdraw only itself. If its end cleared the shared instance pointer
    // regardless of who holds it, this lookup would return null although the newer one is alive.
    replaced.reset();
    QObject* object = lookUp();
    QVERIFY(object);
    QCOMPARE(object->parent(), live.get());

    live.reset();
    QVERIFY(!lookUp());
}

QTEST_MAIN(TestPreBalancingFlangeProviders)
#include "tst_PreBalancingFlangeProviders.moc"
