// The floor under the CPU time of the live AE page: two plain widgets where the page has its AE
// graphs, of the same size and in a window of the same size, each repainting one new column 31 times
// a second ("column") or the whole widget as often ("whole"). Measured as the page is, by the same
// meter over the same stretches, and printed as "ae-live-floor-column: ..." or
// "ae-live-floor-whole: ...". bench/ae-live-page-cpu runs it beside the page under one X server.
//
//   ae_live_floor column|whole WIDTH,HEIGHT X,Y,WIDTH,HEIGHT...
//
// The geometry is the page's, as its CPU walk prints it after "ae-live-geometry:".

#include "host/CpuShareMeter.h"

#include <QApplication>
#include <QPainter>
#include <QPaintEvent>
#include <QStringList>
#include <QStyleFactory>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

// 31 times a second, as the live graphs take in their samples.
constexpr int kRepaintIntervalMs = 32;

// A plain widget that draws a trace column by column: each tick the next column gets a new value
// and only that column is repainted, or the whole widget with it.
class FloorWidget : public QWidget
{
public:
    FloorWidget(bool whole, QWidget* parent)
        : QWidget(parent)
        , m_whole(whole)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        connect(&m_timer, &QTimer::timeout, this, &FloorWidget::advance);
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.start(kRepaintIntervalMs);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::black);
        painter.setPen(Qt::green);
        const int height = this->height();
        const int value = height / 2 + (m_tick * 37 % height) / 4 - height / 8;
        painter.drawLine(m_column, height - 1, m_column, height - 1 - value);
    }

private:
    void advance()
    {
        ++m_tick;
        m_column = width() > 0 ? (m_column + 1) % width() : 0;
        if (m_whole)
            update();
        else
            update(m_column, 0, 1, height());
    }

    const bool m_whole;
    QTimer m_timer;
    int m_tick = 0;
    int m_column = 0;
};

bool parseNumbers(const QString& text, int count, std::vector<int>& numbers)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != count)
        return false;
    for (const QString& part : parts) {
        bool ok = false;
        numbers.push_back(part.toInt(&ok));
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QStringList arguments = QApplication::arguments();
    const QString mode = arguments.value(1);
    std::vector<int> window;
    if ((mode != QLatin1String("column") && mode != QLatin1String("whole")) || arguments.size() < 4
        || !parseNumbers(arguments.at(2), 2, window)) {
        QTextStream(stderr) << "usage: ae_live_floor column|whole WIDTH,HEIGHT X,Y,WIDTH,HEIGHT..." << Qt::endl;
        return 2;
    }
    QWidget top;
    top.resize(window[0], window[1]);
    for (int i = 3; i < arguments.size(); ++i) {
        std::vector<int> geometry;
        if (!parseNumbers(arguments.at(i), 4, geometry)) {
            QTextStream(stderr) << "ae_live_floor: not X,Y,WIDTH,HEIGHT: " << arguments.at(i) << Qt::endl;
            return 2;
        }
        auto* widget = new FloorWidget(mode == QLatin1String("whole"), &top);
        widget->setGeometry(geometry[0], geometry[1], geometry[2], geometry[3]);
    }
    top.show();

    tovren::Oxma::CpuShareMeter meter;
    QTimer::singleShot(tovren::Oxma::CpuShareMeter::kSettleMs, Qt::PreciseTimer, [&meter] { meter.start(); });
    QTimer::singleShot(tovren::Oxma::CpuShareMeter::kSettleMs + tovren::Oxma::CpuShareMeter::kMeasureMs,
                       Qt::PreciseTimer, [&meter, &mode] {
                           QTextStream(stdout) << "ae-live-floor-" << mode << ": " << meter.report() << Qt::endl;
                           QCoreApplication::quit();
                       });
    return app.exec();
}
