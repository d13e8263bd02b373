/*
 * Checks how cached head positions become arcs, labels and refresh requests. Each page test builds
 * its own page, takes the view from it, feeds positions into the page's simulated balancing
 * application and reads the result back from the view, its log or a recording button bar; the arc
 * test calls a static function and needs no page. Qt Test runs a _data slot first and then the
 * test of the same name once per row, so the column names and types must match the QFETCH lines.
 */
#include "gui/ui/src/Quorvel/balancing/BalancingWeightPositionsWidget.h"
#include "tests/support/BalancingPage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingButtonBar.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

using common_messages::balancing::CBalancingHeadPositions;
using tovren::Application::Plane;
using tovren::Application::RightsManager;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::balancing::BalancingWeightPositionsWidget;
using tovren::test::BalancingPage;
using tovren::test::LogCapture;
using tovren::test::RecordingButtonBar;

namespace {

// The cast gives null when the page holds another kind of view; labels() checks for that before it
// goes on.
BalancingWeightPositionsWidget* positionsView(const BalancingPage& page)
{
    return qobject_cast<BalancingWeightPositionsWidget*>(page.view);
}

CBalancingHeadPositions positions(bool valid, double weight1, double weight2)
{
    CBalancingHeadPositions record;
    record.setValid(valid);
    record.setWeight1Position(weight1);
    record.setWeight2Position(weight2);
    return record;
}

} // namespace

// The weight positions view on a page with a simulated KTR410: the arcs and labels of the cached
// positions, the plane it follows, and its two refresh keys.
class TestBalancingWeightPositionsWidget : public QObject
{
    Q_OBJECT

private slots:
    // Painter angles count in sixteenths of a degree, counter-clockwise from the right-hand side;
    // device angles run clockwise from the top. Each arc is 20° wide, so the span is 20 * 16 =
    // 320, and the start is 80° minus the device angle, brought into 0 to 360.
    void weightArcs_data()
    {
        QTest::addColumn<double>("deviceAngle");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("span");
        // 0° is the top of the ring: the arc from 80° to 100° in painter angles.
        QTest::newRow("0") << 0.0 << 80 * 16 << 320;
        // 80 - 90 = -10, which wraps to 350.
        QTest::newRow("90, the right-hand side") << 90.0 << 350 * 16 << 320;
        QTest::newRow("180") << 180.0 << 260 * 16 << 320;
        QTest::newRow("-30") << -30.0 << 110 * 16 << 320;
        // 390° is one full turn plus 30°, so the start is 80 - 30 = 50.
        QTest::newRow("390") << 390.0 << 50 * 16 << 320;
    }

    void weightArcs()
    {
        QFETCH(double, deviceAngle);
        QFETCH(int, start);
        QFETCH(int, span);
        const QPair<int, int> arc = BalancingWeightPositionsWidget::weightArc(deviceAngle);
        QCOMPARE(arc.first, start);
        QCOMPARE(arc.second, span);
    }

    void labels_data()
    {
        QTest::addColumn<Plane>("viewPlane");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("weight1");
        QTest::addColumn<double>("weight2");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("identifier");
        // The explicit Plane(...) is needed because operator<< takes the type from its argument,
        // and that type must be the one of the column.
        QTest::newRow("plane I") << Plane(Plane::Plane1) << true << 12.34 << 200.0
                                 << QStringList{"12.3°", "200.0°"} << "I";
        // Labels are brought into one turn: -30 + 360 = 330 and 390 - 360 = 30.
        QTest::newRow("outside 0 to 360") << Plane(Plane::Plane2) << true << -30.0 << 390.0
                                          << QStringList{"330.0°", "30.0°"} << "II";
        QTest::newRow("not valid") << Plane(Plane::Plane1) << false << 10.0 << 20.0 << QStringList{"???"} << "I";
        QTest::newRow("no plane") << Plane(Plane::Unknown) << true << 10.0 << 20.0 << QStringList{"???"} << "?";
    }

    void labels()
    {
        QFETCH(Plane, viewPlane);
        QFETCH(bool, valid);
        QFETCH(double, weight1);
        QFETCH(double, weight2);
        QFETCH(QStringList, labels);
        QFETCH(QString, identifier);
        BalancingPage page(ViewHelpers::VIEW_BALANCING_WEIGHT_POSITIONS, RightsManager::OPERATOR);
        BalancingWeightPositionsWidget* view = positionsView(page);
        QVERIFY(view);
        view->setPlane(viewPlane);
        // Both planes get the same record, so the expected labels hold for whichever plane the row
        // selects.
        for (const Plane plane : {Plane(Plane::Plane1), Plane(Plane::Plane2)})
            page.balancing()->holdBalancingHeadPositions(plane, positions(valid, weight1, weight2));
        QCOMPARE(view->labels(), labels);
        QCOMPARE(view->planeIdentifier(), identifier);
        // Painting at an odd size draws and asks nothing more.
        view->resize(200, 40);
        QVERIFY(!view->grab().isNull());
    }

    void followsItsPlaneOnly()
    {
        BalancingPage page(ViewHelpers::VIEW_BALANCING_WEIGHT_POSITIONS, RightsManager::OPERATOR);
        BalancingWeightPositionsWidget* view = positionsView(page);
        view->setPlane(Plane::Plane2);
        // The capture starts after setPlane(), since a plane change runs updateWeightPositions()
        // itself and would spoil the expected count of 0.
        LogCapture log(QStringLiteral("tovren.Quorvel.balancing.BalancingWeightPositionsWidget"));
        page.balancing()->holdBalancingHeadPositions(Plane::Plane1, positions(true, 1, 2));
        QCOMPARE(log.texts().count(QStringLiteral("updateWeightPositions()")), 0);
        page.balancing()->holdBalancingHeadPositions(Plane::Plane2, positions(true, 1, 2));
        QCOMPARE(log.texts().count(QStringLiteral("updateWeightPositions()")), 1);
        // The plane property repaints at once with the new plane's cache.
        view->setPlane(Plane::Plane1);
        // The count is cumulative: one update from the plane 2 record and one from the plane
        // change.
        QCOMPARE(log.texts().count(QStringLiteral("updateWeightPositions()")), 2);
        // These values arrived while the view followed plane 2, so positions of a plane that is
        // not displayed are still kept for later.
        QCOMPARE(view->labels(), QStringList({"1.0°", "2.0°"}));
    }

    void refreshKeys_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<Plane>("asked");
        QTest::newRow("Refresh Positions") << 0 << Plane(Plane::Plane2);
        // All positions are asked for with one request for Plane::Unknown, not with one request
        // per plane.
        QTest::newRow("Refresh All Positions") << 1 << Plane(Plane::Unknown);
    }

    void refreshKeys()
    {
        QFETCH(int, button);
        QFETCH(Plane, asked);
        // Declared before the page, so that it is destroyed after the page and the view that were
        // given its address.
        RecordingButtonBar bar;
        BalancingPage page(ViewHelpers::VIEW_BALANCING_WEIGHT_POSITIONS, RightsManager::OPERATOR, &bar);
        BalancingWeightPositionsWidget* view = positionsView(page);
        view->setPlane(Plane::Plane2);
        view->setButtonBarMenu(&bar);
        QCOMPARE(bar.button(0).text, QStringLiteral("Refresh Positions"));
        QCOMPARE(bar.button(1).text, QStringLiteral("Refresh All Positions"));
        QVERIFY(!bar.button(button).disabled);
        // The bar calls the bound slot on a click: so does the test.
        const RecordingButtonBar::Button& key = bar.button(button);
        QCOMPARE(key.clickReceiver.data(), static_cast<QObject*>(view));
        // SLOT() puts a code digit before the signature, while invokeMethod() wants the bare name:
        // "1name()" becomes "name".
        QByteArray slot = key.clickSlot.mid(1);
        slot.truncate(slot.indexOf('('));
        QVERIFY(QMetaObject::invokeMethod(view, slot.constData()));
        // Comparing the whole list also proves that building the page, setting the plane and
        // filling the bar sent no request of their own.
        QCOMPARE(page.balancing()->headPositionRequests(), QList<Plane>{asked});
        // The answer comes later and shows without another request.
        page.balancing()->advance(tovren::Application::sim::SimBalancingApplication::HeadPositionsDelayMs);
        QVERIFY(view->hasValidPositions());
    }

    void keysLockedOrUnbound()
    {
        RecordingButtonBar bar;
        BalancingPage page(ViewHelpers::VIEW_BALANCING_WEIGHT_POSITIONS, RightsManager::OPERATOR, &bar);
        BalancingWeightPositionsWidget* view = positionsView(page);
        view->setButtonBarMenu(&bar);
        // The view has to follow the lock in both directions without the menu being set again.
        page.device->lockHMI(true);
        QVERIFY(bar.button(0).disabled);
        QVERIFY(bar.button(1).disabled);
        page.device->lockHMI(false);
        QVERIFY(!bar.button(0).disabled);
        // A module that cannot answer now: both keys stay, disabled.
        page.holdState(common_messages::balancing::CModuleState::STATE_AUTOMATIC_BALANCING);
        QCOMPARE(bar.button(0).text, QStringLiteral("Refresh Positions"));
        QVERIFY(bar.button(0).disabled);
        QVERIFY(bar.button(1).disabled);
        // Unbound: no key at all.
        view->setTovrenCommunication(0x999);
        QCoreApplication::processEvents();
        // Without a balancing application the keys are cleared, unlike the busy module above,
        // where they keep their text and are only disabled.
        QVERIFY(!view->balancing());
        QVERIFY(bar.isButtonCleared(0));
        QVERIFY(bar.isButtonCleared(1));
    }
};

// The Q_OBJECT class is defined in a .cpp file, so the generated moc code has to be included below
// it; without that its meta-object would be undefined.
QUORVEL_TEST_MAIN(TestBalancingWeightPositionsWidget)
#include "tst_BalancingWeightPositionsWidget.moc"
