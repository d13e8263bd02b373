/*
 * Drives the XY diagram through a page with a simulated device and checks both its figures and its
 * picture. Points, range factors and states are held on the device's balancing block, and the view
 * is then asked for its history, scale, texts or rendering. The picture test feeds the view point
 * by point, changes one setting half way and compares the result with perPointDrawing, which draws
 * the same histories from scratch. The tests keep their own list of expected points, so the
 * drawing does not rest on the history under test. Time comes from a clock the test supplies, so
 * no test waits for real seconds.
 */
#include "gui/ui/src/Quorvel/balancing/BalXYOverlayLayout.h"
#include "gui/ui/src/Quorvel/balancing/BalXYWidget.h"
#include "platform/common_messages/balancing/CSet.h"
#include "platform/common_messages/balancing/CUnbalanceSensor.h"
#include "platform/log/Log4CxxPrintWrapper.h"
#include "tests/support/BalancingPage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <limits>

using common_messages::balancing::CModuleState;
using common_messages::balancing::CXYValues;
using tovren::Application::CXY;
using tovren::Application::RightsManager;
using tovren::Quorvel::balancing::BalXYOverlayLayout;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::balancing::BalXYWidget;
using tovren::test::BalancingPage;
using tovren::test::LogCapture;
using tovren::test::TimerProbe;

namespace {

using Points = QList<QPoint>;

BalXYWidget* xyView(const BalancingPage& page)
{
    return qobject_cast<BalXYWidget*>(page.view);
}

// One report of the device; a plane without a point is reported invalid.
void report(BalancingPage& page, const std::optional<QPoint>& plane1, const std::optional<QPoint>& plane2 = {})
{
    CXYValues values;
    if (plane1) {
        values.setPlane1Valid(true);
        // The device's values are 16 bits wide, so a test point must lie between -32768 and 32767;
        // the cast would silently change anything larger.
        values.setPlane1XValue(qint16(plane1->x()));
        values.setPlane1YValue(qint16(plane1->y()));
    }
    if (plane2) {
        values.setPlane2Valid(true);
        values.setPlane2XValue(qint16(plane2->x()));
        values.setPlane2YValue(qint16(plane2->y()));
    }
    page.balancing()->holdXYValues(values);
}

// Turns the view's own points into QPoint, so that a whole history can be compared with a list
// written in a table. The order is kept, as it decides how the trace is joined up.
Points historyOf(const BalXYWidget* view, int plane)
{
    Points points;
    for (const CXY& point : view->history(plane).getAllValues())
        points << QPoint(point.x(), point.y());
    return points;
}

// Both factors arrive in a single set, so one call can bring up to two warnings, one for each
// sensor.
void holdRangeFactors(BalancingPage& page, double factor1, double factor2)
{
    common_messages::balancing::CSet set;
    set.getUnbalanceSensor1()->setSensorRangeFactor(factor1);
    set.getUnbalanceSensor2()->setSensorRangeFactor(factor2);
    page.balancing()->holdSet(set, true);
}

// sendEvent delivers the press before it returns, so callers can check its effect at once without
// processing events.
void press(QWidget* view, Qt::MouseButton button, const QPoint& at = QPoint(10, 10))
{
    QMouseEvent event(QEvent::MouseButtonPress, at, button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &event);
}

// The diagram drawn point by point onto a picture of its own, straight from the rules of the
// drawing: the oracle the view's cached rendering must match pixel for pixel.
QImage perPointDrawing(const QSize& size, double zoom, double k, const QList<Points>& histories, bool gradient,
                       bool points, const QList<QColor>& colours)
{
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    const int w = size.width();
    const int h = size.height();
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::black);
    painter.setPen(QPen(QColor(120, 120, 120), 1, Qt::DotLine));
    // The spacing is cut to whole pixels: zoom 0.125 gives 2.5 and so 2, zoom 16 gives 320. It
    // must stay above zero, or the loops below would never end.
    const int d = int(zoom * 20);
    // The help lines start one step away from the centre and run outwards on both sides, leaving
    // the centre itself to the solid white axes drawn after them.
    for (int y = h / 2 + d; y < h; y += d)
        painter.drawLine(0, y, w, y);
    for (int y = h / 2 - d; y > 0; y -= d)
        painter.drawLine(0, y, w, y);
    for (int x = w / 2 + d; x < w; x += d)
        painter.drawLine(x, 0, x, h);
    for (int x = w / 2 - d; x > 0; x -= d)
        painter.drawLine(x, 0, x, h);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLine(0, h / 2, w, h / 2);
    painter.drawLine(w / 2, 0, w / 2, h);

    painter.save();
    // Antialiasing holds for the value texts and the end markers; the traces switch it off again
    // for themselves.
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int plane = 0; plane < 2; ++plane) {
        const Points& history = histories.at(plane);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(colours[plane]);
        QPoint previous;
        for (int i = 0; i < history.size(); ++i) {
            // Scaled offsets are cut towards zero, and y is subtracted because it grows downwards
            // on the screen. With k 0.5 in a 250 x 250 picture the point (5, -3) becomes offsets 2
            // and -1 and lands on (127, 126).
            const QPoint p(w / 2 + int(history[i].x() * k), h / 2 - int(history[i].y() * k));
            // A factor of 100 leaves a colour as it is, 200 halves its brightness. The oldest of
            // 10000 points gets 300, a third of the brightness, and the oldest of 300 points only
            // 106; the newest gets 100. The shade depends on the distance from the end, so each
            // new point can darken older ones.
            if (gradient)
                painter.setPen(colours[plane].darker(int(double(history.size() - i) / 10000 * 200 + 100)));
            if (points)
                painter.drawPoint(p);
            else
                painter.drawLine(i == 0 ? p : previous, p);
            previous = p;
        }
        painter.restore();
    }
    QString values[2];
    for (int plane = 0; plane < 2; ++plane) {
        const Points& history = histories.at(plane);
        if (history.isEmpty())
            continue;
        const QPoint last = history.last();
        // atan2 gives angles from -180 to 180 degrees, and the negative ones move up by a full
        // turn: (0, -10) gives -90 and is shown as 270. The text uses the device's own values,
        // untouched by scale and zoom.
        double angle = std::atan2(double(last.y()), double(last.x())) * 180.0 / M_PI;
        if (angle < 0)
            angle += 360.0;
        values[plane] = QStringLiteral("%1: %2").arg(plane == 0 ? "I" : "II")
                            .arg(QString::asprintf("%.1f / %.1f°", std::hypot(last.x(), last.y()), angle));
    }
    // The overlays' places are the layout's own business; this drawing is about the traces.
    const QString barLabel = QString::number(40 / zoom * (zoom / k), 'g', 6);
    // The label tells how many device units the 40 pixel bar spans. The zoom cancels out, leaving
    // 40 / k, so k 0.5 gives "80". The painter's own metrics are used so that the places fit the
    // font the texts are drawn in.
    const BalXYOverlayLayout layout(size, painter.fontMetrics(), values[0], values[1], barLabel);
    for (int plane = 0; plane < 2; ++plane) {
        if (values[plane].isEmpty())
            continue;
        painter.setPen(colours[plane]);
        painter.drawText(plane == 0 ? layout.firstValue() : layout.secondValue(), values[plane]);
    }
    painter.setPen(Qt::NoPen);
    // The markers come after both traces and both texts, so they lie on top of them.
    for (int plane = 0; plane < 2; ++plane) {
        const Points& history = histories.at(plane);
        if (history.isEmpty())
            continue;
        painter.setBrush(colours[plane]);
        // The marker is rounded, while the trace is cut towards zero, so the two may lie a pixel
        // apart: an offset of 2.5 puts the trace at 2 and the marker at 3. Using one rule for both
        // here would break the match with the view.
        painter.drawEllipse(QPoint(w / 2 + int(std::lround(history.last().x() * k)),
                                   h / 2 - int(std::lround(history.last().y() * k))),
                            3, 3);
    }
    // Takes antialiasing back, so the scale bar and the remaining texts are drawn without that
    // hint.
    painter.restore();
    painter.save();
    painter.setPen(QPen(QColor("#CCCCCC"), 1));
    painter.drawLine(w / 2 - 20, h - 25, w / 2 + 20, h - 25);
    painter.drawLine(w / 2 - 20, h - 27, w / 2 - 20, h - 23);
    painter.drawLine(w / 2 + 20, h - 27, w / 2 + 20, h - 23);
    painter.drawText(layout.labelRect(), Qt::AlignTop | Qt::AlignHCenter, barLabel);
    painter.restore();
    painter.save();
    painter.setPen(QPen(QColor("#CCCCCC"), 1));
    // The 'g' format drops trailing zeros: zoom 1 gives "100%", zoom 0.125 gives "12.5%".
    painter.drawText(QRect(QPoint(5, 5), QPoint(w - 6, 24)), Qt::AlignRight | Qt::AlignTop,
                     QStringLiteral("%1%").arg(QString::number(zoom * 100, 'g')));
    painter.restore();
    painter.end();
    // Converted from a pixmap just like the view's picture, so the comparison is between two
    // images made the same way.
    return pixmap.toImage();
}

// A rotor-model trace: a slowly shrinking circle with a little jitter, no two neighbours equal.
Points rotorTrace(int count, int radius)
{
    Points points;
    for (int i = 0; i < count; ++i) {
        const double angle = i * 0.07;
        // The radius shrinks towards half while i % 3 adds 0, 1 or 2. For 300 points and radius
        // 180 it starts at 180 and is 135 at point 150; one turn takes about 90 points. Neighbours
        // must differ because the view drops repetitions, and the expected lists would then hold
        // more points than the view.
        const double r = radius * (1.0 - 0.5 * i / std::max(1, count)) + (i % 3);
        points << QPoint(int(r * std::cos(angle)), int(r * std::sin(angle)) + 1);
    }
    return points;
}

// What the picture test does half way through its points. None and OverCapacity change nothing
// there, the latter naming a row whose count alone overfills the history, and
// ResizeAfterTheLastPoint acts once the loop is over.
enum class Step
{
    None,
    ZoomIn,
    ZoomOut,
    Gradient,
    Points,
    GradientAndPoints,
    OverCapacity,
    Reset,
    Resize,
    ResizeAfterTheLastPoint,
    Colour,
    RangeFactor,
    HiddenAndShown
};

} // namespace

// These macros specialise a Qt template and must stand in the global namespace, hence after the
// unnamed one is closed. They let the tables carry these types as columns.
Q_DECLARE_METATYPE(Points)
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(QList<int>)

// The XY diagram on a page with a simulated KTR410: what it keeps of the device's points, its scale
// and zoom, the running time of the automatic balancing, who sees the values, and its picture.
class TestBalXYWidget : public QObject
{
    Q_OBJECT

private slots:
    void repeatedPointsDropped_data()
    {
        QTest::addColumn<Points>("reported");
        QTest::addColumn<Points>("kept");
        // Guards against comparing the first point with a default one: (0, 0) is a real value even
        // when nothing came before it.
        QTest::newRow("first point (0, 0) kept") << Points{{0, 0}} << Points{{0, 0}};
        QTest::newRow("repetition dropped") << Points{{5, 5}, {5, 5}, {5, 5}} << Points{{5, 5}};
        // A point counts as repeated only against the one just before it. The second (5, 5)
        // follows (6, 5) and is kept, the third follows an equal one and is dropped.
        QTest::newRow("again after another")
            << Points{{5, 5}, {6, 5}, {5, 5}, {5, 5}} << Points{{5, 5}, {6, 5}, {5, 5}};
        // The ends of the 16 bit range must come through with their signs.
        QTest::newRow("negative components") << Points{{-32768, 32767}, {-1, -1}} << Points{{-32768, 32767}, {-1, -1}};
    }

    void repeatedPointsDropped()
    {
        QFETCH(Points, reported);
        QFETCH(Points, kept);
        BalancingPage page(ViewHelpers::VIEW_BAL_XY, RightsManager::SERVICE);
        BalXYWidget* view = xyView(page);
        QVERIFY(view);
        for (const QPoint& point : reported)
            report(page, point, std::nullopt);
        QCOMPARE(historyOf(view, 0), kept);
        // The plane reported invalid keeps nothing.
        QCOMPARE(historyOf(view, 1), Points());
    }

    // Each step doubles or halves the zoom, so four steps in reach 16 and three steps out reach
    // 0.125; one more step at either end changes nothing. The spacing is 20 times the zoom, cut to
    // a whole number.
    void zoomLimits_data()
    {
        QTest::addColumn<int>("ins");
        QTest::addColumn<int>("outs");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << 0 << 0 << 1.0 << 20 << "100%";
        QTest::newRow("in four times") << 4 << 0 << 16.0 << 320 << "1600%";
        QTest::newRow("in five times stops at 16") << 5 << 0 << 16.0 << 320 << "1600%";
        QTest::newRow("out three times") << 0 << 3 << 0.125 << 2 << "12.5%";
        QTest::newRow("out four times stops at 0.125") << 0 << 4 << 0.125 << 2 << "12.5%";
    }

    void zoomLimits()
    {
        QFETCH(int, ins);
        QFETCH(int, outs);
        QFETCH(double, zoom);
        QFETCH(int, spacing);
        QFETCH(QString, text);
        BalancingPage page(ViewHelpers::VIEW_BAL_XY, RightsManager::SERVICE);
        BalXYWidget* view = xyView(page);
        // A left press zooms in and a right press zooms out, each by one step.
        for (int i = 0; i < ins; ++i)
            press(view, Qt::LeftButton);
        for (int i = 0; i < outs; ++i)
            press(view, Qt::RightButton);
        QCOMPARE(view->zoom(), zoom);
        QCOMPARE(view->helpLineSpacing(), spacing);
        QCOMPARE(view->zoomText(), text);
    }

    void scaleAndScaleBar_data()
    {
        QTest::addColumn<double>("factor1");
        QTest::addColumn<double>("factor2");
        QTest::addColumn<int>("zoomIns");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("warnings");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        // The scale is the zoom divided by the larger of the two factors, and the label is 40
        // divided by the scale: 1 / 5 gives 0.2 and "200".
        QTest::newRow("2 and 5") << 2.0 << 5.0 << 0 << 0.2 << "200" << 0;
        // Twice the zoom over factor 4 gives 0.5, and 40 / 0.5 gives "80".
        QTest::newRow("tie, zoom 2") << 4.0 << 4.0 << 1 << 0.5 << "80" << 0;
        // Unusable factors keep the one from before (3 and 1.5) and say so.
        QTest::newRow("zero") << 0.0 << 1.5 << 0 << 1.0 / 3.0 << "120" << 1;
        QTest::newRow("negative") << -2.0 << 1.5 << 0 << 1.0 / 3.0 << "120" << 1;
        // Both factors are refused here, so there are two warnings. The earlier 3 stays the larger
        // factor, which gives 1 / 3 and "120".
        QTest::newRow("not a number") << nan << nan << 0 << 1.0 / 3.0 << "120" << 2;
        QTest::newRow("infinite") << 3.0 << inf << 0 << 1.0 / 3.0 << "120" << 1;
    }

    void scaleAndScaleBar()
    {
        QFETCH(double, factor1);
        QFETCH(double, factor2);
        QFETCH(int, zoomIns);
        QFETCH(double, scale);
        QFETCH(QString, label);
        QFETCH(int, warnings);
        BalancingPage page(ViewHelpers::VIEW_BAL_XY, RightsManager::SERVICE);
        BalXYWidget* view = xyView(page);
        // Sets usable factors first, so that a refused one has something to fall back on, and does
        // so before the capture begins, so that its warnings belong to the second set alone.
        holdRangeFactors(page, 3.0, 1.5);
        LogCapture assertions(QString::fromStdString(log4cxx::getQtAssertLogger()->getName()),
                              log4cxx::Level::getWarn());
        holdRangeFactors(page, factor1, factor2);
        for (int i = 0; i < zoomIns; ++i)
            view->zoomIn();
        // A third has no exact binary value, so the scale is compared within a small tolerance.
        QVERIFY(qAbs(view->scale() - scale) < 1e-12);
        QCOMPARE(view->scaleBarLabel(), label);
        QCOMPARE(assertions.texts(QStringLiteral("WARN")).size(), warnings);
    }

    void timeDisplay_data()
    {
        // The texts are read at three moments: 2.5 s after the states before the last, at the last
        // state 1.5 s later, and 7 s after that.
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<QString>("running");
        QTest::addColumn<QString>("atLastState");
        QTest::addColumn<QString>("later");
        QTest::addColumn<QString>("timer");
        QTest::newRow("0, 1, 0: the duration stays")
            << QList<int>{0, 1, 0} << "2.5 s" << "4.0 s" << "4.0 s" << "stopped";
        QTest::newRow("0, 1, 3: gone") << QList<int>{0, 1, 3} << "2.5 s" << "" << "" << "stopped";
        // A repeated state 1 must not start the time again: it shows 2.5 s, then 4.0 s, then 11.0
        // s, and the refresh timer keeps running.
        QTest::newRow("0, 1, 1: still running")
            << QList<int>{0, 1, 1} << "2.5 s" << "4.0 s" << "11.0 s" << "repeating 100 ms";
        // State 1 never comes, so there is no time to show at any of the three moments.
        QTest::newRow("0, 2: never ran") << QList<int>{0, 2} << "" << "" << "" << "stopped";
    }

    void timeDisplay()
    {
        QFETCH(QList<int>, states);
        QFETCH(QString, running);
        QFETCH(QString, atLastState);
        QFETCH(QString, later);
        QFETCH(QString, timer);
        BalancingPage page(ViewHelpers::VIEW_BAL_XY, RightsManager::SERVICE);
        BalXYWidget* view = xyView(page);
        qint64 now = 1000;
        // The clock reads the local variable by reference, so each addition to it below moves the
        // view's time on at once.
        view->setClock([&now] { return now; });
        QCOMPARE(view->automaticBalancingTimeText(), QString());
        // Every state but the last, a look 2.5 s later, the last state 1.5 s after that.
        for (int i = 0; i + 1 < states.size(); ++i)
            page.holdState(states[i]);
        now += 2500;
        QCOMPARE(view->automaticBalancingTimeText(), running);
        now += 1500;
        // The last state arrives 4 s after the ones before it, which is where a finished balancing
        // freezes its text.
        page.holdState(states.last());
        QCOMPARE(view->automaticBalancingTimeText(), atLastState);
        now += 7000;
        QCOMPARE(view->automaticBalancingTimeText(), later);
        QCOMPARE(TimerProbe::schedule(view->refreshTimer()), timer);
    }

    void historyReset_data()
    {
        // A history is cleared when manual control begins after an automatic balancing, for a
        // level without the privilege, and once per balancing.
        QTest::addColumn<RightsManager::AccessLevel>("level");
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<int>("kept");
        // Two points at first, then one more after each state.
        QTest::newRow("no privilege 19, after automatic balancing")
            << RightsManager::OPERATOR << QList<int>{1, 0, 2} << 1;
        QTest::newRow("no privilege 19, manual control twice after one balancing")
            << RightsManager::OPERATOR << QList<int>{1, 0, 2, 0, 2} << 3;
        // No state 1 has come, so manual control clears nothing: two points at first and one after
        // each of two states make four.
        QTest::newRow("no privilege 19, no balancing since") << RightsManager::OPERATOR << QList<int>{0, 2} << 4;
        // With the privilege the same states as in the first row clear nothing, which leaves two
        // points and three more.
        QTest::newRow("privilege 19") << RightsManager::SERVICE << QList<int>{1, 0, 2} << 5;
    }

    void historyReset()
    {
        QFETCH(RightsManager::AccessLevel, level);
        QFETCH(QList<int>, states);
        QFETCH(int, kept);
        BalancingPage page(ViewHelpers::VIEW_BAL_XY, level);
        BalXYWidget* view = xyView(page);
        report(page, QPoint(1, 1), QPoint(2, 2));
        // In the first row the count goes from 2 to 3 and 4, is cleared when state 2 arrives, and
        // ends at 1 with the point reported after it. In the second row it goes on to 2 and 3,
        // since the later manual control follows no new balancing.
        for (int i = 0; i < states.size(); ++i) {
            page.holdState(states[i]);
            // Each point has an x of its own, so none is dropped as a repetition and the count
            // shows clearing alone.
            report(page, QPoint(10 + i, 0), std::nullopt);
        }
        // Adds up both planes, so a reset that forgot plane II would show as one point too many.
        QCOMPARE(view->history(0).size() + view->history(1).size(), kept);
    }

    void valuesShownByPrivilegeOrManualControl_data()
    {
        QTest::addColumn<RightsManager::AccessLevel>("level");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("optionsButton");
        QTest::newRow("operator, idle") << RightsManager::OPERATOR << 0 << false << false;
        // Manual control shows the values even to a level that does not see them when idle.
        QTest::newRow("operator, manual control") << RightsManager::OPERATOR << 2 << true << false;
        QTest::newRow("service, idle") << RightsManager::SERVICE << 0 << true << false;
        QTest::newRow("developer, automatic balancing") << RightsManager::DEVELOPER << 1 << true << true;
    }

    void valuesShownByPrivilegeOrManualControl()
    {
        QFETCH(RightsManager::AccessLevel, level);
        QFETCH(int, state);
        QFETCH(bool, shown);
        QFETCH(bool, optionsButton);
        BalancingPage page(ViewHelpers::VIEW_BAL_XY, level);
        BalXYWidget* view = xyView(page);
        page.holdState(state);
        QCOMPARE(view->valuesShown(), shown);
        QCOMPARE(view->optionsButton()->isVisibleTo(view), optionsButton);
        // An icon that failed to load would give an empty pixmap, so this also proves that the
        // picture is there.
        QCOMPARE(view->optionsButton()->icon().pixmap(16, 16).size(), QSize(16, 16));
        // The level changes under the view: the button follows.
        page.f.fake.setAccessLevel(optionsButton ? RightsManager::OPERATOR : RightsManager::DEVELOPER);
        // No events are processed after the level changes, so the button has to follow within that
        // very call.
        QCOMPARE(view->optionsButton()->isVisibleTo(view), !optionsButton);
    }

    void polarTexts_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("plane1");
        QTest::addColumn<QString>("plane2");
        // Angles count from the positive x axis towards positive y, from 0 up to 360, and have no
        // negative values.
        QTest::newRow("(-10, 0)") << QPoint(-10, 0) << "I: 10.0 / 180.0°" << "II: 10.0 / 180.0°";
        QTest::newRow("(0, -10)") << QPoint(0, -10) << "I: 10.0 / 270.0°" << "II: 10.0 / 270.0°";
        QTest::newRow("(3, 4)") << QPoint(3, 4) << "I: 5.0 / 53.1°" << "II: 5.0 / 53.1°";
        // The length is 1.414, shown as 1.4, and the angle of -45 degrees becomes 315.
        QTest::newRow("(1, -1)") << QPoint(1, -1) << "I: 1.4 / 315.0°" << "II: 1.4 / 315.0°";
    }

    void polarTexts()
    {
        QFETCH(QPoint, point);
        QFETCH(QString, plane1);
        QFETCH(QString, plane2);
        BalancingPage page(ViewHelpers::VIEW_BAL_XY, RightsManager::SERVICE);
        BalXYWidget* view = xyView(page);
        // Before the first point there is no text at all, not a zero value.
        QCOMPARE(view->latestValueText(0), QString());
        report(page, point, point);
        QCOMPARE(view->latestValueText(0), plane1);
        QCOMPARE(view->latestValueText(1), plane2);
    }

    void optionsRestoredWithPage()
    {
        // The options reach the view as named properties of the page; those left out stay off.
        const QVariantMap options{{"tovrenProperty_drawValueHistoryWithGradient", true},
                                  {"tovrenProperty_showFps", true}};
        BalancingPage page(ViewHelpers::VIEW_BAL_XY, RightsManager::DEVELOPER, nullptr, options);
        BalXYWidget* view = xyView(page);
        QVERIFY(view->isOptionDrawValueHistoryWithGradientSet());
        QVERIFY(view->isOptionShowFpsSet());
        QVERIFY(!view->isOptionDrawPointsInsteadOfLinesSet());
        QList<bool> checked;
        QStringList texts;
        // The actions are read in menu order, because the checks below and the trigger at index 0
        // rely on their positions.
        for (QAction* action : view->optionActions()) {
            checked << action->isChecked();
            texts << action->text();
        }
        QCOMPARE(texts, QStringList({"draw points instead of lines", "draw value history with gradient",
                                     "show fps (frames per second)", "show buffer debug info"}));
        QCOMPARE(checked, QList<bool>({false, true, true, false}));
        // The menu sets the option, and an equal value announces nothing.
        QSignalSpy changed(view, &BalXYWidget::optionDrawPointsInsteadOfLinesChanged);
        view->optionActions().at(0)->trigger();
        // The trigger has already switched the option on, so this call sets an equal value and
        // must leave the signal count at one.
        view->setOptionDrawPointsInsteadOfLines(true);
        QVERIFY(view->isOptionDrawPointsInsteadOfLinesSet());
        QCOMPARE(changed.count(), 1);
    }

    void historiesFollowTheDevice()
    {
        BalancingPage page(ViewHelpers::VIEW_BAL_XY, RightsManager::SERVICE);
        BalXYWidget* view = xyView(page);
        report(page, QPoint(1, 1), QPoint(2, 2));
        // The same device going away and coming back continues its trace.
        page.device->dropConnection();
        QCoreApplication::processEvents();
        page.device->connectDevice();
        QCoreApplication::processEvents();
        QVERIFY(view->balancing());
        QCOMPARE(historyOf(view, 0), Points({{1, 1}}));
        // Another device's points never join it.
        const auto other = page.f.fake.addDevice(0x411);
        // The other device is connected before the view is pointed at it, so the view finds it
        // ready.
        other->connectDevice();
        view->setTovrenCommunication(0x411);
        QCoreApplication::processEvents();
        QCOMPARE(view->balancing(), other->balancing());
        // The other device has reported nothing yet, so both histories must be empty as soon as
        // the view is bound to it.
        QCOMPARE(historyOf(view, 0), Points());
        QCOMPARE(historyOf(view, 1), Points());
    }

    void unboundPressAsksForDevice()
    {
        BalancingPage page(ViewHelpers::VIEW_BAL_XY, RightsManager::SERVICE);
        BalXYWidget* view = xyView(page);
        // No device with this number has been added by the test, which leaves the view without a
        // balancing block.
        view->setTovrenCommunication(0x999);
        QCoreApplication::processEvents();
        QVERIFY(!view->balancing());
        // The page would offer its devices in a menu of its own; only the request counts here.
        QObject::disconnect(view, &BalXYWidget::connectRequired, nullptr, nullptr);
        // Created after the disconnect, which drops whatever is connected to the signal and would
        // otherwise cut off the spy too.
        QSignalSpy connect(view, &BalXYWidget::connectRequired);
        press(view, Qt::LeftButton, QPoint(30, 40));
        QCOMPARE(connect.count(), 1);
        QCOMPARE(connect.at(0).at(1).toPoint(), QPoint(30, 40));
        // The same left button zooms in on a bound view; here the press must ask for a device and
        // do nothing else.
        QCOMPARE(view->zoom(), 1.0);
    }

    void pictureIdenticalToPerPointDrawing_data()
    {
        // The gradient and points columns give the options as they stand at the end, which is how
        // the expected picture is drawn; the step must bring the view to the same ones.
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("count");
        QTest::addColumn<Step>("step");
        QTest::addColumn<bool>("gradient");
        QTest::addColumn<bool>("points");
        QTest::newRow("lines") << 250 << 300 << Step::None << false << false;
        QTest::newRow("points") << 250 << 300 << Step::Points << false << true;
        QTest::newRow("gradient") << 250 << 300 << Step::Gradient << true << false;
        // A full history spreads the gradient over 200 colours, each a run of points.
        QTest::newRow("gradient, history full")
            << 250 << BalXYWidget::HistoryCapacity + 50 << Step::Gradient << true << false;
        QTest::newRow("gradient points, history full")
            << 250 << BalXYWidget::HistoryCapacity + 50 << Step::GradientAndPoints << true << true;
        // The trace so far was drawn at the old scale, so adding new segments to it would not do:
        // it has to be drawn again from the history.
        QTest::newRow("zoom in") << 250 << 300 << Step::ZoomIn << false << false;
        QTest::newRow("history full") << 250 << BalXYWidget::HistoryCapacity + 50 << Step::OverCapacity << false << false;
        QTest::newRow("reset") << 250 << 300 << Step::Reset << false << false;
        // Everything the kept ground and picture depend on changes half way.
        QTest::newRow("800, lines") << 800 << 300 << Step::None << false << false;
        QTest::newRow("800, zoom in") << 800 << 300 << Step::ZoomIn << false << false;
        QTest::newRow("800, zoom out") << 800 << 300 << Step::ZoomOut << false << false;
        QTest::newRow("resized") << 250 << 300 << Step::Resize << false << false;
        // No point follows the resize, so the new size alone must cause a fresh drawing.
        QTest::newRow("resized after the last point") << 250 << 300 << Step::ResizeAfterTheLastPoint << false << false;
        QTest::newRow("800, colour of plane II") << 800 << 300 << Step::Colour << false << false;
        QTest::newRow("800, range factor") << 800 << 300 << Step::RangeFactor << false << false;
        QTest::newRow("800, values hidden and shown again") << 800 << 300 << Step::HiddenAndShown << false << false;
    }

    void pictureIdenticalToPerPointDrawing()
    {
        QFETCH(int, side);
        QFETCH(int, count);
        QFETCH(Step, step);
        QFETCH(bool, gradient);
        QFETCH(bool, points);
        BalancingPage page(ViewHelpers::VIEW_BAL_XY, RightsManager::SERVICE);
        BalXYWidget* view = xyView(page);
        view->resize(side, side);
        // The larger factor 2 gives a scale of 0.5 at zoom 1, so the trace of radius 180 reaches
        // 90 pixels from the centre and fits the 125 available in the small picture.
        holdRangeFactors(page, 2.0, 1.0);
        const Points trace1 = rotorTrace(count, 180);
        const Points trace2 = rotorTrace(count, 90);
        // Painted after every point, so that the trace grows one segment at a time; the option
        // changes half way, so that a trace drawn before it must be drawn again.
        Points kept1;
        Points kept2;
        // With 300 points the change comes before point 150, so there is a drawn trace on one side
        // of it and new points on the other.
        const int half = count / 2;
        for (int i = 0; i < count; ++i) {
            if (i == half) {
                if (step == Step::Gradient || step == Step::GradientAndPoints)
                    view->setOptionDrawValueHistoryWithGradient(true);
                if (step == Step::Points || step == Step::GradientAndPoints)
                    view->setOptionDrawPointsInsteadOfLines(true);
                if (step == Step::ZoomIn)
                    view->zoomIn();
                if (step == Step::ZoomOut)
                    view->zoomOut();
                // Width and height grow by different amounts, 250 x 250 becoming 401 x 320, so
                // swapped sides or a centre kept from before would show.
                if (step == Step::Resize)
                    view->resize(side + 151, side + 70);
                if (step == Step::Colour)
                    view->setPenColorPlane2(QColor(255, 0, 255));
                // The scale drops from 0.5 to 0.25, so the points already drawn have to move
                // closer to the centre.
                if (step == Step::RangeFactor)
                    holdRangeFactors(page, 4.0, 1.0);
                if (step == Step::HiddenAndShown) {
                    // Points come in while the operator sees none of them.
                    page.f.fake.setAccessLevel(RightsManager::OPERATOR);
                    QVERIFY(!view->valuesShown());
                    for (int j = 0; j < 5; ++j) {
                        // Hidden points still enter the history, so they go into the expected
                        // lists as well and must appear once the values are shown again.
                        report(page, trace1[i + j], trace2[i + j]);
                        kept1 << trace1[i + j];
                        kept2 << trace2[i + j];
                        view->grab();
                    }
                    // Skips the five points just reported. With 300 points the hidden ones are 150
                    // to 154, and the loop goes on with 155, so none is reported twice or left
                    // out.
                    i += 5;
                    page.f.fake.setAccessLevel(RightsManager::SERVICE);
                    QVERIFY(view->valuesShown());
                }
                if (step == Step::Reset) {
                    // The middle button clears both histories. The expected lists are cleared with
                    // them, so the final trace starts at this point.
                    press(view, Qt::MiddleButton);
                    kept1.clear();
                    kept2.clear();
                }
            }
            report(page, trace1[i], trace2[i]);
            kept1 << trace1[i];
            kept2 << trace2[i];
            // grab() paints at once. The first 20 points and the last three are painted one by
            // one, while those between are painted at each 97th index, so the view must handle a
            // single new point as well as a batch of them.
            if (i < 20 || i % 97 == 0 || i >= count - 3)
                view->grab();
        }
        if (step == Step::ResizeAfterTheLastPoint)
            view->resize(side + 151, side + 70);
        // A final paint for whatever came after the last grab, such as the late resize.
        view->grab();
        const int capacity = BalXYWidget::HistoryCapacity;
        // Keeps the newest points up to the capacity, as the view should: with 50 more than it
        // holds, the first 50 fall away. A shorter list is taken whole, because max stops the
        // start from going below zero.
        const QList<Points> histories{kept1.mid(std::max(0, kept1.size() - capacity)),
                                      kept2.mid(std::max(0, kept2.size() - capacity))};
        // Compares the history first, so that a wrong set of points fails here and not as a
        // puzzling difference between pictures.
        QCOMPARE(historyOf(view, 0), histories[0]);
        // Read after the steps, so a colour changed half way applies to the whole expected trace,
        // including the points drawn before the change.
        const QList<QColor> colours{view->getPenColorPlane1(), view->getPenColorPlane2()};
        const QImage expected =
            perPointDrawing(view->size(), view->zoom(), view->scale(), histories, gradient, points, colours);
        // The last paint added no point: it shows the kept picture.
        QCOMPARE(view->pixmap()->toImage(), expected);
    }
};

QUORVEL_TEST_MAIN(TestBalXYWidget)
#include "tst_BalXYWidget.moc"
