/*
 * Carries out common operations on the graph widget passed in: its look, time scale, enlargement,
 * looping and quick info. Changes to the paint processor and its buffers are made between its lock
 * and unlock. A change of scale is stored first, then applied by updateScale, and then
 * restartPainting begins the drawing again from block 0.
 */
#include "gui/ui/src/Quorvel/monitoring/MonitoringGraphSteps.h"

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphPaintProcessor.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphTimeTipPainter.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphValueProcessor.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QFont>
#include <QFontMetrics>
#include <QPoint>
#include <QSize>

#include <cmath>

namespace tovren::Quorvel::monitoring {

void MonitoringGraphSteps::setUpLook(data::DataDisplayGraphWidget* graph, const QString& name, const QString& title)
{
    graph->setObjectName(name);
    graph->setWindowTitle(title);
    graph->resize(400, 300);
    graph->setFont(QFont(QStringLiteral("Segoe UI"), 9, 75));
}

bool MonitoringGraphSteps::rescaleToViewTimeSpan(data::DataDisplayGraphWidget* graph, double span)
{
    // When the span is not taken over, the scale and the painting stay as they are.
    if (!graph->storeViewTimeSpan(span))
        return false;
    graph->updateScale();
    restartPainting(graph);
    return true;
}

void MonitoringGraphSteps::restartPainting(data::DataDisplayGraphWidget* graph)
{
    // A graph that has not started has no painting to begin again.
    if (!graph->isStarted())
        return;
    data::StandardDataDisplayGraphPaintProcessor* painting = graph->paintProcessor();
    painting->lock();
    painting->prepare(false);
    painting->valueProcessor()->setFirstBlock(0);
    painting->unlock();
    // Only schedules a repaint, so it can follow the unlock.
    graph->update();
}

void MonitoringGraphSteps::checkBlockSize(data::DataDisplayGraphWidget* graph, quint32 requiredBlockSize)
{
    // A mismatch is only logged; the block size stays as it is.
    if (graph->paintProcessor()->valueProcessor()->blockSize() != requiredBlockSize)
        QUORVEL_WARN_FAILED_CHECK();
}

void MonitoringGraphSteps::applyEnlargement(data::DataDisplayGraphWidget* graph, quint32 samplesPerPoint,
                                            double zoomFactor)
{
    data::StandardDataDisplayGraphPaintProcessor* painting = graph->paintProcessor();
    // A first block sizes the rings for it in the collector's thread.
    painting->lock();
    painting->valueProcessor()->setSamplesPerPoint(samplesPerPoint);
    // Released before restartPainting, which takes the same lock itself.
    painting->unlock();
    graph->storeZoomInX(zoomFactor);
    graph->updateScale();
    restartPainting(graph);
}

void MonitoringGraphSteps::startDataLooping(data::DataDisplayGraphWidget* graph)
{
    if (graph->isLooping())
        return;
    data::StandardDataDisplayGraphPaintProcessor* painting = graph->paintProcessor();
    data::StandardDataDisplayGraphValueProcessor* values = painting->valueProcessor();
    Fixed2DBlockBuffer<short>* samples = values->sampleBuffer();
    // The failed check only logs; the switch below goes on and skips a missing sample buffer.
    if (values->timeBuffer().isRing() || !samples || samples->isRing())
        QUORVEL_WARN_FAILED_CHECK();
    // Both buffers and the graph's looping state change under one lock, so a holder of the lock
    // never sees one switched without the other.
    painting->lock();
    values->timeBuffer().startRing();
    if (samples)
        samples->startRing();
    graph->startLooping();
    painting->unlock();
}

bool MonitoringGraphSteps::showQuickInfo(data::DataDisplayGraphWidget* graph, const QPoint& position,
                                         const QString& minuteFormat, const QString& hourFormat)
{
    data::StandardDataDisplayGraphPaintProcessor* painting = graph->paintProcessor();
    data::StandardDataDisplayGraphValueProcessor* values = painting->valueProcessor();
    const auto& times = values->timeBuffer();
    const qint32 first = values->firstBlock();
    // A first block that is negative or beyond the stored rows counts as time 0.
    const double startTime = first >= 0 && quint32(first) < times.rowCount() ? *times.at(quint32(first), 0) : 0.0;

    double milliseconds = 0.0;
    // The last pixel column takes the graph's own right-edge time instead of one computed from the
    // pixel.
    if (position.x() == graph->width() - 1) {
        milliseconds = graph->rightEdgeTime(0);
    } else {
        const double plotWidth = graph->plotWidth();
        // A plot width of 400 gives 401 / 400 = 1.0025; a width of 0 or less gives 1 and avoids
        // the division.
        const double stretch = plotWidth > 0.0 ? (plotWidth + 1.0) / plotWidth : 1.0;
        milliseconds = painting->pixelsToMilliseconds(position.x()) * stretch + startTime;
    }

    // Pixel rows count downwards and values upwards, hence the subtraction from the height. With
    // height 300, bottom margin 20, y 179 and scale 2 the value is (300 - 179 - 20 - 1) * 2 = 200.
    const double value = std::trunc((graph->height() - position.y() - graph->bottomMargin() - 1) * graph->yScale());
    // Outside the value range the earlier text and box are left unchanged.
    if (value < 0.0 || value > double(graph->maxYValue()))
        return true;

    const QString text = timeText(milliseconds, minuteFormat, hourFormat) + valueText(int(value), graph->maxYValue());
    graph->setQuickInfoText(text);
    const QFontMetrics metrics(graph->font());
    const QSize size(metrics.horizontalAdvance(text), metrics.boundingRect(text).height());
    graph->setQuickInfoRect(quickInfoBox(graph->rect(), position, size));
    return true;
}

QString MonitoringGraphSteps::timeText(double milliseconds, const QString& minuteFormat, const QString& hourFormat)
{
    // Converting a NaN, an infinity or a value too large for qint64 is undefined, so such times
    // are shown as 0.
    const bool representable = std::isfinite(milliseconds) && std::abs(milliseconds) < 1.0e15;
    const qint64 whole = representable ? qint64(std::round(milliseconds)) : 0;
    return data::StandardDataDisplayGraphTimeTipPainter::timeOfDayText(whole, minuteFormat, hourFormat);
}

QString MonitoringGraphSteps::valueText(int value, int maxValue)
{
    // 50 of 200 gives 25.00; a maximum of 0 gives 0 instead of a division by zero. The L in the
    // format applies the locale's decimal separator.
    const double percent = maxValue != 0 ? double(value) / double(maxValue) * 100.0 : 0.0;
    return QStringLiteral("/ %L1 %2 ").arg(percent, 0, 'f', 2).arg(QLatin1Char('%'));
}

QRect MonitoringGraphSteps::quickInfoBox(const QRect& widgetRect, const QPoint& position, const QSize& size)
{
    const int x = position.x();
    const int y = position.y();
    const int width = size.width();
    const int height = size.height();
    // Tried in this order: right of the pointer, centred, then left, each below before above. In a
    // 400 by 300 widget with the pointer at 380, 100 and a text of 80 by 15, the right and centred
    // boxes cross the right edge, so the box at 285, 115 is taken.
    const QPoint corners[] = {
        {x + 15, y + 15},
        {x + 15, y - height - 15},
        {x - width / 2, y + 15},
        {x - width / 2, y - height - 15},
        {x - width - 15, y + 15},
        {x - width - 15, y - height - 15},
    };
    for (const QPoint& corner : corners) {
        const QRect box(corner, size);
        // The true asks for a box strictly inside, so one that touches the widget's edge is
        // refused.
        if (widgetRect.contains(box, true))
            return box;
    }
    // No candidate fits, so the box is centred on the pointer and may reach beyond the widget.
    return QRect(QPoint(x - width / 2, y - height / 2), size);
}

} // namespace tovren::Quorvel::monitoring
