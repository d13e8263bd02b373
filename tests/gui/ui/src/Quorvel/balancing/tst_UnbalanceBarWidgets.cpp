/*
 * Drives the linear and the logarithmic unbalance bar on a balancing page and checks both what
 * they read and what they paint. holdSet() supplies the range factors and limits and holdValues()
 * the measured values; the view picks those of its plane, and render() paints it into an image
 * whose pixels can be examined. Expected positions hold for a view of 380 × 80, or 700 × 200 where
 * a test resizes it. The limit marks are also tested without a view, from a plain rectangle and
 * numbers.
 */
#include "gui/ui/src/Quorvel/balancing/LinearBarGraphBalancingWidget.h"
#include "gui/ui/src/Quorvel/balancing/LogarithmicBalancingWidget.h"
#include "gui/ui/src/Quorvel/balancing/UnbalanceLimitMarks.h"
#include "gui/ui/src/Quorvel/menu/MenuRunner.h"
#include "platform/common_messages/balancing/CSet.h"
#include "platform/common_messages/balancing/CUnbalanceSensor.h"
#include "tests/support/BalancingPage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <limits>

using tovren::Application::Plane;
using tovren::Application::RightsManager;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::balancing::LinearBarGraphBalancingWidget;
using tovren::Quorvel::balancing::LogarithmicBalancingWidget;
using tovren::Quorvel::balancing::UnbalanceBarWidget;
using tovren::Quorvel::balancing::UnbalanceLimitMarks;
using tovren::test::BalancingPage;
using tovren::test::LogCapture;

namespace {

// Filled by position, as in {1.5, 40, 400}, so the order of the fields is part of every call. The
// limits are wider than the sixteen bits the view keeps, which lets a test pass 70000.
struct SensorValues
{
    double rangeFactor;
    uint limit1;
    uint limit2;
};

// Reports one set with the sensor values of both planes. The getters return pointers into the set,
// so the loop fills the set itself before it is handed to the page.
void holdSet(BalancingPage& page, const SensorValues& plane1, const SensorValues& plane2)
{
    common_messages::balancing::CSet set;
    const SensorValues* values[] = {&plane1, &plane2};
    common_messages::balancing::CUnbalanceSensor* sensors[] = {set.getUnbalanceSensor1(), set.getUnbalanceSensor2()};
    for (int i = 0; i < 2; ++i) {
        sensors[i]->setSensorRangeFactor(values[i]->rangeFactor);
        sensors[i]->setLimit1(values[i]->limit1);
        sensors[i]->setLimit2(values[i]->limit2);
    }
    page.balancing()->holdSet(set, true);
}

// Reports the measured values of both planes as two messages, unbalance first and speed second.
// The arguments go plane by plane, filtered before raw: (100, 110, 200, 220) gives plane 1 a
// filtered 100 and a raw 110. Left out, the speeds are reported as 0.
void holdValues(BalancingPage& page, int filtered1, int raw1, int filtered2, int raw2, uint speed1 = 0,
                uint speed2 = 0)
{
    common_messages::balancing::CUnbalance unbalance;
    unbalance.setUnbalancePlane1(filtered1);
    unbalance.setRawUnbalancePlane1(raw1);
    unbalance.setUnbalancePlane2(filtered2);
    unbalance.setRawUnbalancePlane2(raw2);
    page.balancing()->holdUnbalance(unbalance);
    common_messages::balancing::CRotationSpeed speed;
    speed.setRotationSpeedPlane1(speed1);
    speed.setRotationSpeedPlane2(speed2);
    page.balancing()->holdRotationSpeed(speed);
}

// Gives null when the page holds another kind of view, so the tests check the result before using
// it.
UnbalanceBarWidget* barView(const BalancingPage& page)
{
    return qobject_cast<UnbalanceBarWidget*>(page.view);
}

// The view as it looks on a white page.
QImage render(QWidget* view)
{
    // A new QImage has undefined contents, hence the fill. QWidget::render() paints synchronously
    // and also works on a hidden view, so when this function returns the view has been through a
    // complete paint.
    QImage image(view->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    view->render(&image);
    return image;
}

// Accepts near black, since smoothed edges and text are seldom exactly 0. The bar's own green (0,
// 150, 0) and red (200, 0, 0) stay well outside the threshold.
bool isBlack(QRgb pixel)
{
    return qRed(pixel) < 40 && qGreen(pixel) < 40 && qBlue(pixel) < 40;
}

// How many pixels of the rectangle differ from white and from the view's background.
int inkIn(const QImage& image, const QRect& rect, QRgb background)
{
    int ink = 0;
    // QRect::bottom() and right() name the last row and column inside the rectangle, so both loops
    // include them. The rectangle must lie within the image, because pixel() has no valid answer
    // outside it.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel != background && pixel != qRgb(255, 255, 255))
                ++ink;
        }
    }
    return ink;
}

// A factor of 1.0 means a full scale of 1000, so limits 300 and 600 lie at 30 % and 60 % of the
// bar. It also fills plane 2 in tests that look just at plane 1.
const SensorValues plainSensor{1.0, 300, 600};

} // namespace

// The two unbalance bar views on a page with a simulated KTR410: what they read for their plane,
// and what they draw.
class TestUnbalanceBarWidgets : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: the one ending in _data fills the table, and its partner
    // then runs once per row. Both must stay private slots to be found.
    void planeSelectsItsSources_data();
    void planeSelectsItsSources();
    void storedPlane_data();
    void storedPlane();
    void unfilteredOption();
    void unfilteredOptionNeedsItsPrivilege_data();
    void unfilteredOptionNeedsItsPrivilege();
    void limitsAreSixteenBits();
    void zoomHysteresis_data();
    void zoomHysteresis();
    void linearBarLengthAndColour_data();
    void linearBarLengthAndColour();
    void wedgeCoverFollowsTheValue_data();
    void wedgeCoverFollowsTheValue();
    void limitMarksAndLabels_data();
    void limitMarksAndLabels();
    void valueLabelsOnTheImage_data();
    void valueLabelsOnTheImage();
    void unusableRangeFactor_data();
    void unusableRangeFactor();
};

void TestUnbalanceBarWidgets::planeSelectsItsSources_data()
{
    QTest::addColumn<int>("viewId");
    QTest::newRow("logarithmic") << int(ViewHelpers::VIEW_LOGARITHMIC_BALANCING);
    QTest::newRow("linear") << int(ViewHelpers::VIEW_LINEAR_BAR_GRAPH_BALANCING);
}

// All ten reported values differ, so a reading taken from the wrong plane or the wrong message
// shows up as a wrong number. No new message follows setPlane(): the view must fetch the values
// already held for the other plane, and do so again on the way back.
void TestUnbalanceBarWidgets::planeSelectsItsSources()
{
    QFETCH(int, viewId);
    BalancingPage page(viewId, RightsManager::OPERATOR);
    UnbalanceBarWidget* view = barView(page);
    QVERIFY(view);
    holdSet(page, {1.5, 40, 400}, {2.5, 50, 500});
    holdValues(page, 100, 110, 200, 220, 1500, 1600);
    // Reads the view anew at each call and puts everything into doubles, so that one list
    // comparison covers the factor, limits, unbalance and speed.
    const auto reading = [view] {
        return QList<double>{view->sensorRangeFactor(), double(view->limit1()), double(view->limit2()),
                             double(view->unbalance()), double(view->rotationSpeed())};
    };
    QCOMPARE(reading(), (QList<double>{1.5, 40, 400, 100, 1500}));
    view->setPlane(Plane::Plane2);
    QCOMPARE(reading(), (QList<double>{2.5, 50, 500, 200, 1600}));
    view->setPlane(Plane::Plane1);
    QCOMPARE(reading(), (QList<double>{1.5, 40, 400, 100, 1500}));
}

void TestUnbalanceBarWidgets::storedPlane_data()
{
    QTest::addColumn<int>("viewId");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("plane");
    QTest::addColumn<int>("unbalance");
    QTest::addColumn<QStringList>("warnings");
    const int lin = ViewHelpers::VIEW_LINEAR_BAR_GRAPH_BALANCING;
    const int log = ViewHelpers::VIEW_LOGARITHMIC_BALANCING;
    const QStringList replaced{"plane Unknown is not one this view shows: Plane1 instead"};
    // The stored property may be a bare number: 1 is read as Plane2, and no warning is due.
    QTest::newRow("plane II") << lin << QVariant(1) << int(Plane::Plane2) << 200 << QStringList{};
    // A number that names no plane reads as Unknown; a bar would show nothing for it.
    QTest::newRow("-9") << lin << QVariant(-9) << int(Plane::Plane1) << 100 << replaced;
    QTest::newRow("Unknown") << log << QVariant::fromValue(Plane(Plane::Unknown)) << int(Plane::Plane1) << 100
                             << replaced;
}

void TestUnbalanceBarWidgets::storedPlane()
{
    QFETCH(int, viewId);
    QFETCH(QVariant, stored);
    QFETCH(int, plane);
    QFETCH(int, unbalance);
    QFETCH(QStringList, warnings);
    // The capture has to exist before the page, because the warning about a bad plane is written
    // while the page loads.
    LogCapture log(QStringLiteral("tovren.Quorvel.balancing"), log4cxx::Level::getWarn());
    BalancingPage page(viewId, RightsManager::OPERATOR, nullptr, {{QStringLiteral("tovrenPropertyPlane"), stored}});
    UnbalanceBarWidget* view = barView(page);
    QVERIFY(view);
    // The device reports again and again; a state that does not change is not logged again.
    for (int report = 0; report < 5; ++report) {
        holdValues(page, 100, 110, 200, 220);
        render(view);
    }
    QCOMPARE(int(view->plane()), plane);
    QCOMPARE(view->unbalance(), unbalance);
    QStringList warned;
    // Written while the page loads, one block deeper.
    for (const QString& text : log.texts(QStringLiteral("WARN")))
        warned << text.trimmed();
    QCOMPARE(warned, warnings);
    QCOMPARE(log.texts(QStringLiteral("ERROR")), QStringList());
    // Saved as shown, so the next start shows it again without a word.
    page.f.page->saveActualPage(false);
    // Reads the property back from the store rather than from the view. A replaced plane must be
    // saved as Plane1, otherwise the next start would find the bad value and warn again.
    QCOMPARE(int(page.f.store()->value(QStringLiteral("Page1/View0"), QStringLiteral("tovrenPropertyPlane"))
                     .value<Plane>()),
             plane);
}

// Reaches the option in three ways: from the stored property, through setProperty() and through
// the menu action. The raw 110 and the filtered 100 tell which value the view uses. The action is
// triggered while the option is off, so it has to turn it on and to update the property too.
void TestUnbalanceBarWidgets::unfilteredOption()
{
    BalancingPage page(ViewHelpers::VIEW_LOGARITHMIC_BALANCING, RightsManager::OPERATOR, nullptr,
                       {{QStringLiteral("tovrenProperty_displayUnfilteredValue"), true}});
    UnbalanceBarWidget* view = barView(page);
    QVERIFY(view);
    holdValues(page, 100, 110, 200, 220);
    QCOMPARE(view->unbalance(), 110);
    view->setProperty("tovrenProperty_displayUnfilteredValue", false);
    QCOMPARE(view->unbalance(), 100);
    view->unfilteredAction()->trigger();
    QCOMPARE(view->unbalance(), 110);
    QCOMPARE(view->property("tovrenProperty_displayUnfilteredValue").toBool(), true);
}

void TestUnbalanceBarWidgets::unfilteredOptionNeedsItsPrivilege_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("observer") << int(RightsManager::OBSERVER) << false;
    QTest::newRow("operator") << int(RightsManager::OPERATOR) << true;
}

void TestUnbalanceBarWidgets::unfilteredOptionNeedsItsPrivilege()
{
    QFETCH(int, level);
    QFETCH(bool, enabled);
    BalancingPage page(ViewHelpers::VIEW_LINEAR_BAR_GRAPH_BALANCING, RightsManager::AccessLevel(level));
    UnbalanceBarWidget* view = barView(page);
    QVERIFY(view);
    holdValues(page, 100, 110, 0, 0);
    QStringList offered;
    // Starts as the opposite of the expected value, so the test fails if the menu is never run.
    bool offeredEnabled = !enabled;
    // Takes the place of running the menu, so no popup waits for a user. The function records the
    // entries and acts as the operator would.
    tovren::Quorvel::menu::MenuRunner::setRun([&](QMenu* menu, const QPoint&) -> QAction* {
        for (QAction* action : menu->actions())
            offered << action->text();
        // value(0) gives null for an empty menu where at(0) would assert, so the checks below can
        // report the missing entry.
        QAction* option = menu->actions().value(0);
        offeredEnabled = option && option->isEnabled();
        // The operator chooses the option; a greyed entry cannot be chosen.
        if (option && option->isEnabled())
            option->trigger();
        return option;
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), view->mapToGlobal(QPoint(5, 5)));
    // sendEvent() returns after the view has handled the event, so the menu has been run by the
    // next line. The replacement holds references to local variables and is therefore removed
    // before the test ends.
    QCoreApplication::sendEvent(view, &event);
    tovren::Quorvel::menu::MenuRunner::setRun({});
    QCOMPARE(offered, QStringList{"Display unfiltered unbalance"});
    QCOMPARE(offeredEnabled, enabled);
    // The filtered value is the default. An observer cannot trigger the entry and stays at 100,
    // while the operator ends up with the raw 110.
    QCOMPARE(view->unbalance(), enabled ? 110 : 100);
}

// A limit keeps its low sixteen bits: 70000 - 65536 = 4464. 65535 is the largest value that passes
// unchanged.
void TestUnbalanceBarWidgets::limitsAreSixteenBits()
{
    BalancingPage page(ViewHelpers::VIEW_LINEAR_BAR_GRAPH_BALANCING, RightsManager::OPERATOR);
    UnbalanceBarWidget* view = barView(page);
    QVERIFY(view);
    holdSet(page, {1.0, 70000, 65535}, plainSensor);
    QCOMPARE(view->limit1(), 4464);
    QCOMPARE(view->limit2(), 65535);
}

// With a factor of 1.0 the full scale is 1000 and the zoomed one a fifth of it, 200. The bar zooms
// in at 180 or less, which is 90 % of 200, and back out at 200 or more. Between the two it keeps
// the scale it has: 199 reads on 1000 when coming down and on 200 when coming up. Factor 2.5 gives
// 2500, 500 and 450 in the same way.
void TestUnbalanceBarWidgets::zoomHysteresis_data()
{
    QTest::addColumn<double>("rangeFactor");
    QTest::addColumn<QList<int>>("unbalances");
    QTest::addColumn<QList<int>>("scales");
    QTest::newRow("falling through the band")
        << 1.0 << QList<int>{500, 199, 181, 180, 150} << QList<int>{1000, 1000, 1000, 200, 200};
    QTest::newRow("rising through the band") << 1.0 << QList<int>{0, 180, 199, 200, 199}
                                             << QList<int>{200, 200, 200, 1000, 1000};
    QTest::newRow("scale 2500") << 2.5 << QList<int>{600, 451, 450, 499, 500}
                                << QList<int>{2500, 2500, 500, 500, 2500};
    // trunc(0.0015 × 1000) = 1 and its fifth is 0: the bar never zooms.
    QTest::newRow("scale 1") << 0.0015 << QList<int>{0, 1, 0} << QList<int>{1, 1, 1};
}

// One page serves the whole row because the scale depends on the values before it. The view is
// painted after each value, and the scale is read after that paint.
void TestUnbalanceBarWidgets::zoomHysteresis()
{
    QFETCH(double, rangeFactor);
    QFETCH(QList<int>, unbalances);
    QFETCH(QList<int>, scales);
    BalancingPage page(ViewHelpers::VIEW_LINEAR_BAR_GRAPH_BALANCING, RightsManager::OPERATOR);
    auto* view = qobject_cast<LinearBarGraphBalancingWidget*>(page.view);
    QVERIFY(view);
    holdSet(page, {rangeFactor, 30, 300}, plainSensor);
    QList<int> drawn;
    for (int unbalance : unbalances) {
        holdValues(page, unbalance, unbalance, 0, 0);
        render(view);
        drawn << view->scale();
    }
    QCOMPARE(drawn, scales);
}

// The filled part is at most 233 px, one less than the bar. 250 of 1000 gives 58.25, cut to 58,
// and 300 gives 69.9, cut to 69. A value equal to a limit already takes the colour of that limit,
// and one beyond the scale stops at 233.
void TestUnbalanceBarWidgets::linearBarLengthAndColour_data()
{
    QTest::addColumn<int>("unbalance");
    QTest::addColumn<int>("length");
    QTest::addColumn<QColor>("colour");
    // A 380 × 80 view: the bar runs from x = 20 to 253, 234 px; its filled part from x = 21.
    QTest::newRow("below L1") << 250 << 58 << QColor(0, 150, 0);
    QTest::newRow("at L1") << 300 << 69 << QColor(255, 128, 0);
    QTest::newRow("at L2") << 600 << 139 << QColor(200, 0, 0);
    QTest::newRow("beyond the scale") << 5000 << 233 << QColor(200, 0, 0);
}

void TestUnbalanceBarWidgets::linearBarLengthAndColour()
{
    QFETCH(int, unbalance);
    QFETCH(int, length);
    QFETCH(QColor, colour);
    BalancingPage page(ViewHelpers::VIEW_LINEAR_BAR_GRAPH_BALANCING, RightsManager::OPERATOR);
    auto* view = qobject_cast<LinearBarGraphBalancingWidget*>(page.view);
    QVERIFY(view);
    // The pixel positions below hold for this size alone, so another default size is reported here
    // instead of as a puzzling colour mismatch.
    QCOMPARE(view->size(), QSize(380, 80));
    holdSet(page, plainSensor, plainSensor);
    holdValues(page, unbalance, 0, 0, 0);
    const QImage image = render(view);
    QCOMPARE(view->barRect(), QRect(QPoint(20, 25), QPoint(253, 39)));
    QCOMPARE(view->barLength(), length);
    const int y = 32;
    QCOMPARE(QColor(image.pixel(21, y)), colour);
    QCOMPARE(QColor(image.pixel(21 + length - 1, y)), colour);
    // Checks that the fill ends where barLength() says. A full bar has no free pixel behind it: 21
    // + 233 = 254 lies past its right edge at 253, and the check is skipped.
    if (21 + length < view->barRect().right())
        QCOMPARE(QColor(image.pixel(21 + length, y)), QColor(Qt::white));
}

// The wedge is painted whole and then covered in white from the value onwards. For 30 the share is
// ln(31) / ln(1001) = 0.497, and 0.497 × 282 gives 140. The result is rounded and not held to the
// wedge: 4000 gives 338.55, so 339, and the cover starts to the right of the wedge.
void TestUnbalanceBarWidgets::wedgeCoverFollowsTheValue_data()
{
    QTest::addColumn<int>("unbalance");
    QTest::addColumn<int>("coverStart");
    // A 380 × 80 view: the wedge runs from x = 10 to 291 (282 px); ln(u + 1) / ln(1001) of that.
    QTest::newRow("nothing") << 0 << 10;
    QTest::newRow("30") << 30 << 10 + 140;
    QTest::newRow("full scale") << 1000 << 10 + 282;
    QTest::newRow("beyond") << 4000 << 10 + 339;
}

void TestUnbalanceBarWidgets::wedgeCoverFollowsTheValue()
{
    QFETCH(int, unbalance);
    QFETCH(int, coverStart);
    BalancingPage page(ViewHelpers::VIEW_LOGARITHMIC_BALANCING, RightsManager::OPERATOR);
    auto* view = qobject_cast<LogarithmicBalancingWidget*>(page.view);
    QVERIFY(view);
    holdSet(page, {1.0, 100, 500}, plainSensor);
    holdValues(page, unbalance, 0, 0, 0);
    QCOMPARE(view->wedgeArea(), QRect(QPoint(10, 0), QPoint(291, 78)));
    QCOMPARE(view->coverStart(), coverStart);
    const QImage image = render(view);
    // Inside the wedge, well above its lower edge: ramp left of the value, white beyond it.
    const int y = 30;
    // The sample points lie on both sides of the middle row's start. For 30 the cover begins at
    // 150, which leaves 30 and 120 on the ramp and 200 and 280 in white; for 0 all four are white,
    // and at full scale none is.
    for (int x : {30, 120, 200, 280}) {
        const bool covered = x >= coverStart;
        QCOMPARE(QColor(image.pixel(x, y)) == QColor(Qt::white), covered);
    }
}

// Positions are offsets from the left edge of the area. On the linear bar they are cut to whole
// pixels: 400 of 1000 on 474 px is 189.6 and gives 189. On the wedge they are rounded: 300 gives
// 232.95 and so 233. The combined column says whether the two marks are merged, the values column
// whether there is room for the numbers.
void TestUnbalanceBarWidgets::limitMarksAndLabels_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<int>("limit1");
    QTest::addColumn<int>("limit2");
    QTest::addColumn<int>("reference");
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<bool>("combined");
    QTest::addColumn<bool>("values");
    const int linear = int(UnbalanceLimitMarks::Kind::Linear);
    const int logarithmic = int(UnbalanceLimitMarks::Kind::Logarithmic);
    // The bar of a 380 × 80 view: 234 × 15, marks of 10 px, their font too small for value labels.
    const QRect smallBar(QPoint(20, 25), QPoint(253, 39));
    // The bar of a 700 × 200 view: marks of 20 px and a 15 px font.
    const QRect largeBar(QPoint(20, 55), QPoint(493, 99));
    QTest::newRow("linear, apart") << linear << smallBar << 300 << 600 << 1000 << 10 << QList<int>{70, 140}
                                   << false << false;
    // Offsets 70 and 74 are closer than one mark of 10 px, and the two marks are combined.
    QTest::newRow("linear, close") << linear << smallBar << 300 << 320 << 1000 << 10 << QList<int>{70, 74}
                                   << true << false;
    // The reference here is the zoomed scale of 200. Limit 30 falls at 35, while 300 lies beyond
    // the scale and its mark is held at a fixed place near the end of the bar.
    QTest::newRow("linear, beyond the zoomed scale")
        << linear << smallBar << 30 << 300 << 200 << 10 << QList<int>{35, 253 - 15} << false << false;
    QTest::newRow("linear, large, apart") << linear << largeBar << 300 << 600 << 1000 << 20
                                          << QList<int>{142, 284} << false << true;
    // Being apart is not enough for the numbers: at 142 and 189 the marks of 20 px stay separate,
    // yet their value labels would collide and both are left out.
    QTest::newRow("linear, large, labels would overlap")
        << linear << largeBar << 300 << 400 << 1000 << 20 << QList<int>{142, 189} << false << false;
    // The wedge of a 380 × 80 view: 282 × 79, marks of 9 px.
    const QRect wedge(QPoint(10, 0), QPoint(291, 78));
    QTest::newRow("logarithmic, apart") << logarithmic << wedge << 30 << 300 << 1000 << 9
                                        << QList<int>{140, 233} << false << true;
    QTest::newRow("logarithmic, close") << logarithmic << wedge << 300 << 350 << 1000 << 9
                                        << QList<int>{233, 239} << true << false;
}

void TestUnbalanceBarWidgets::limitMarksAndLabels()
{
    QFETCH(int, kind);
    QFETCH(QRect, area);
    QFETCH(int, limit1);
    QFETCH(int, limit2);
    QFETCH(int, reference);
    QFETCH(int, size);
    QFETCH(QList<int>, positions);
    QFETCH(bool, combined);
    QFETCH(bool, values);
    const UnbalanceLimitMarks marks(UnbalanceLimitMarks::Kind(kind), area, limit1, limit2, reference);
    QCOMPARE(marks.markSize(), size);
    QCOMPARE((QList<int>{marks.position(0), marks.position(1)}), positions);
    QCOMPARE(marks.isCombined(), combined);
    QCOMPARE(marks.showsValueLabels(), values);

    // Drawn: each triangle is solid black just below its apex.
    QImage image(area.right() + 60, area.bottom() + 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read. A painter must also be gone
        // before the image it paints on is destroyed.
        QPainter painter(&image);
        marks.paint(&painter);
    }
    for (int i = 0; i < 2; ++i) {
        const QPoint apex = marks.apex(i);
        // The probe goes a quarter of the mark plus one pixel below the apex, which is 6 px for a
        // mark of 20 and 3 px for one of 10 or 9. There the triangle is wide enough for a solid
        // pixel.
        QVERIFY2(isBlack(image.pixel(apex.x(), apex.y() + size / 4 + 1)), qPrintable(QString::number(i)));
    }
}

// Together with limit 1 at 300 these repeat the two large linear cases of the limit mark test,
// this time through the complete view.
void TestUnbalanceBarWidgets::valueLabelsOnTheImage_data()
{
    QTest::addColumn<int>("limit2");
    QTest::addColumn<bool>("values");
    QTest::newRow("apart: both value labels") << 600 << true;
    QTest::newRow("crowded: none") << 400 << false;
}

void TestUnbalanceBarWidgets::valueLabelsOnTheImage()
{
    QFETCH(int, limit2);
    QFETCH(bool, values);
    BalancingPage page(ViewHelpers::VIEW_LINEAR_BAR_GRAPH_BALANCING, RightsManager::OPERATOR);
    auto* view = qobject_cast<LinearBarGraphBalancingWidget*>(page.view);
    QVERIFY(view);
    // The default size has a mark font too small for value labels, so neither row would show any
    // without this.
    view->resize(700, 200);
    holdSet(page, {1.0, 300, uint(limit2)}, plainSensor);
    holdValues(page, 500, 0, 0, 0);
    const QImage image = render(view);
    const QRect bar = view->barRect();
    // The value labels sit two mark fonts (2 × 15 px) below the names, which end 20 px under the bar.
    const QRect band(bar.left(), bar.bottom() + 1 + 10 + 18, bar.width(), 12);
    // Takes the view's background from its lower left corner instead of assuming a palette colour.
    // inkIn() then counts what was drawn on top, so this check tells that labels are there but not
    // what they say.
    const QRgb background = image.pixel(2, image.height() - 3);
    QCOMPARE(inkIn(image, band, background) > 0, values);
}

// A factor is usable if trunc(factor × 1000) is at least 1 and fits an int. 0.0009 gives 0.9 and
// so a scale of 0, which nothing can be divided by. The value that is not a number needs a row of
// its own because it fails every comparison, including one meant to reject it.
void TestUnbalanceBarWidgets::unusableRangeFactor_data()
{
    QTest::addColumn<int>("viewId");
    QTest::addColumn<double>("rangeFactor");
    const int lin = ViewHelpers::VIEW_LINEAR_BAR_GRAPH_BALANCING;
    const int log = ViewHelpers::VIEW_LOGARITHMIC_BALANCING;
    QTest::newRow("linear, below 0.001") << lin << 0.0009;
    QTest::newRow("linear, zero") << lin << 0.0;
    QTest::newRow("linear, negative") << lin << -1.0;
    QTest::newRow("linear, not a number") << lin << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("linear, infinite") << lin << std::numeric_limits<double>::infinity();
    // A full scale beyond what an int holds.
    QTest::newRow("linear, too large") << lin << 1e10;
    QTest::newRow("logarithmic, zero") << log << 0.0;
    QTest::newRow("logarithmic, not a number") << log << std::numeric_limits<double>::quiet_NaN();
}

void TestUnbalanceBarWidgets::unusableRangeFactor()
{
    QFETCH(int, viewId);
    QFETCH(double, rangeFactor);
    BalancingPage page(viewId, RightsManager::OPERATOR);
    UnbalanceBarWidget* view = barView(page);
    QVERIFY(view);
    // 5000 lies far above limit 2, so with a usable factor the bar would be full and red. That
    // makes the missing red below a meaningful result.
    holdValues(page, 5000, 0, 0, 0);
    const QString logger = viewId == ViewHelpers::VIEW_LOGARITHMIC_BALANCING
                               ? QStringLiteral("tovren.Quorvel.balancing.LogarithmicBalancingWidget")
                               : QStringLiteral("tovren.Quorvel.balancing.LinearBarGraphBalancingWidget");
    // Starts after the page is built and the values are held, so the counts below cover just what
    // the new sets cause.
    LogCapture log(logger, log4cxx::Level::getWarn());
    holdSet(page, {rangeFactor, 30, 300}, plainSensor);
    const QImage image = render(view);
    render(view);
    // One WARN for the new factor, none for the paints, nor for the same set reported again.
    holdSet(page, {rangeFactor, 30, 300}, plainSensor);
    // In the rows that are not a number, the repeated factor is unequal even to itself, so a plain
    // comparison of old and new would warn a second time here.
    QCOMPARE(log.texts(QStringLiteral("WARN")).size(), 1);
    // Another unusable factor is a new state and is logged again, although the view showed nothing
    // before and shows nothing after.
    holdSet(page, {-2.0, 30, 300}, plainSensor);
    QCOMPARE(log.texts(QStringLiteral("WARN")).size(), 2);
    // No red bar, ramp or black mark anywhere; the value box still writes the value in black.
    int red = 0;
    int black = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Looks at the left three quarters, where the bar or wedge would be; the value box lies to
        // the right. Each condition adds 1 when it holds. Red is set to catch (200, 0, 0), and
        // isBlack() catches the limit marks.
        for (int x = 0; x < image.width() * 3 / 4; ++x) {
            const QColor pixel(image.pixel(x, y));
            red += pixel.red() > 150 && pixel.green() < 100 && pixel.blue() < 100;
            black += isBlack(pixel.rgb());
        }
    }
    QCOMPARE(red, 0);
    QCOMPARE(black, 0);
    // Skips 20 px past the three-quarter line, so on a view 380 wide the search starts at x = 305,
    // inside the value box. One black pixel is enough to show that the value is still written.
    int text = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = image.width() * 3 / 4 + 20; x < image.width(); ++x)
            text += isBlack(image.pixel(x, y));
    QVERIFY(text > 0);
}

// Supplies the program's main(), and the include below it brings in the moc code for the slots
// declared above.
QUORVEL_TEST_MAIN(TestUnbalanceBarWidgets)
#include "tst_UnbalanceBarWidgets.moc"
