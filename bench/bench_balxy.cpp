#include "gui/ui/src/Quorvel/balancing/BalXYWidget.h"
#include "platform/common_messages/balancing/CXYValues.h"
#include "tests/support/BalancingPage.h"
#include "tests/support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>

using common_messages::balancing::CXYValues;
using tovren::Application::RightsManager;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::balancing::BalXYWidget;
using tovren::test::BalancingPage;

namespace {

// The i-th point of a rotor-model trace per plane: a slowly turning, shrinking unbalance with
// noise, as automatic balancing leaves it; no two neighbours are equal.
CXYValues tracePoint(int i)
{
    CXYValues values;
    const double angle = i * 0.013;
    const double radius = 110.0 * (1.0 - 0.4 * std::fmod(i / 10000.0, 1.0)) + (i % 7);
    values.setPlane1Valid(true);
    values.setPlane1XValue(qint16(std::lround(radius * std::cos(angle))));
    values.setPlane1YValue(qint16(std::lround(radius * std::sin(angle)) + (i % 2) * 5));
    values.setPlane2Valid(true);
    values.setPlane2XValue(qint16(std::lround(0.6 * radius * std::cos(1.7 * angle))));
    values.setPlane2YValue(qint16(std::lround(0.6 * radius * std::sin(1.7 * angle)) - (i % 2) * 5));
    return values;
}

struct Diagram
{
    Diagram(int side, int points, bool gradient)
        : page(ViewHelpers::VIEW_BAL_XY, RightsManager::SERVICE)
    {
        view = qobject_cast<BalXYWidget*>(page.view);
        view->resize(side, side);
        view->setOptionDrawValueHistoryWithGradient(gradient);
        for (next = 0; next < points; ++next)
            page.balancing()->holdXYValues(tracePoint(next));
        view->grab();
    }

    void addPoint() { page.balancing()->holdXYValues(tracePoint(next++)); }

    BalancingPage page;
    BalXYWidget* view = nullptr;
    int next = 0;
};

// Median milliseconds of one call of work over the runs.
template <class Work>
double medianMs(int runs, Work work)
{
    QVector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        times << clock.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

enum class Repaint { Full, NoNewPoint, OneNewPoint };

// The floor of a repaint that brings nothing new: a widget of the same size that only copies a
// picture it keeps.
class PictureCopy : public QWidget
{
public:
    explicit PictureCopy(int side)
        : m_picture(side, side)
    {
        m_picture.fill(Qt::darkGray);
        resize(side, side);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawPixmap(rect(), m_picture);
    }

private:
    QPixmap m_picture;
};

} // namespace

Q_DECLARE_METATYPE(Repaint)

// The XY diagram's paint, offscreen, at the view's default size and at 800 x 800: the full
// rendering, a repaint that adds no point (the running-time refresh, an expose) and a repaint after
// one new point. Each row prints its median; the repaints should not grow with the history. Targets
// at 800: a repaint without a new point within 1 ms (printed beside a widget that only copies a
// picture of its size), a full rendering of 10,000 points within 5 ms.
class BenchBalXY : public QObject
{
    Q_OBJECT

private slots:
    void paint_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("gradient");
        QTest::addColumn<Repaint>("repaint");
        for (int side : {250, 800}) {
            for (int points : {1000, 10000}) {
                for (bool gradient : {false, true})
                    QTest::addRow("%d, %d points, gradient %s, full", side, points, gradient ? "on" : "off")
                        << side << points << gradient << Repaint::Full;
                QTest::addRow("%d, %d points, no new point", side, points) << side << points << true << Repaint::NoNewPoint;
            }
            // Gradient off, history not full: the newest segment is all that changes.
            for (int points : {1000, 9000})
                QTest::addRow("%d, %d points, one new point", side, points) << side << points << false << Repaint::OneNewPoint;
        }
    }

    void paint()
    {
        QFETCH(int, side);
        QFETCH(int, points);
        QFETCH(bool, gradient);
        QFETCH(Repaint, repaint);
        Diagram diagram(side, points, gradient);
        BalXYWidget* view = diagram.view;
        const int runs = repaint == Repaint::Full ? 30 : 200;
        double ms = 0.0;
        switch (repaint) {
        case Repaint::Full: {
            // Another colour makes the traces be drawn again from every point.
            int colour = 0;
            ms = medianMs(runs, [&] {
                view->setPenColorPlane1(QColor(0, 255 - (++colour % 2), 0));
                view->grab();
            });
            break;
        }
        case Repaint::NoNewPoint: {
            ms = medianMs(runs, [&] { view->grab(); });
            PictureCopy copy(side);
            copy.grab();
            const double floor = medianMs(runs, [&] { copy.grab(); });
            qInfo("%s: a widget copying its picture %.3f ms per paint", QTest::currentDataTag(), floor);
            break;
        }
        case Repaint::OneNewPoint:
            ms = medianMs(runs, [&] {
                diagram.addPoint();
                view->grab();
            });
            break;
        }
        // The figures mean something only when the histories hold what the row says.
        const int expected = std::min(BalXYWidget::HistoryCapacity, diagram.next);
        QCOMPARE(view->history(0).size(), expected);
        QCOMPARE(view->history(1).size(), expected);
        qInfo("%s: %.3f ms per paint", QTest::currentDataTag(), ms);
    }
};

QUORVEL_TEST_MAIN(BenchBalXY)
#include "bench_balxy.moc"
