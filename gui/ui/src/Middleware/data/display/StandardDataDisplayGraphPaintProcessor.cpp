#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphPaintProcessor.h"

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPaintResources.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphBackgroundPainter.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphValueProcessor.h"

#include <QMutex>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tovren::Quorvel::data {

namespace {

// Keeps 2 × capacity + 1 points addressable by an int.
constexpr qint64 maximumRingCapacity = 0x3FFFFFFF;

// Shared, so that painting in black allocates no pen per paint.
const QPen& blackPen()
{
    static const QPen pen(Qt::black);
    return pen;
}

int boundedCapacity(qint64 capacity)
{
    return int(std::clamp<qint64>(capacity, 0, maximumRingCapacity));
}

} // namespace

StandardDataDisplayGraphPaintProcessor::StandardDataDisplayGraphPaintProcessor(DataDisplayGraphWidget* graph,
                                                                               ValueInput valueInput)
    : DataDisplayGraphAbstractPaintProcessor(graph, valueInput), m_pMutex(new QMutex)
{
    m_pBackgroundPainter = new StandardDataDisplayGraphBackgroundPainter(
        graph, DataDisplayGraphPaintResources::blackBrush(), QPen(QColor(Qt::transparent)));
    m_pValueProcessor = new StandardDataDisplayGraphValueProcessor(graph, this);
}

StandardDataDisplayGraphPaintProcessor::~StandardDataDisplayGraphPaintProcessor()
{
    delete m_pMutex;
}

bool StandardDataDisplayGraphPaintProcessor::setValueProcessor(StandardDataDisplayGraphValueProcessor* processor)
{
    if (!processor)
        return false;
    StandardDataDisplayGraphValueProcessor* old = m_pValueProcessor;
    const quint32 blockSize = old->blockSize();
    const quint32 sampleOffset = old->sampleOffset();
    const quint32 samplesPerPoint = old->samplesPerPoint();
    const double xScale = old->xScale();
    const ValueDisplay display = old->valueDisplay();
    const int firstBlock = old->firstBlock();
    const double alignmentPeriod = old->alignmentPeriod();
    quint32 startOffset = 0;
    double startTime = 0.0;
    old->startPosition(startOffset, startTime);
    // The new processor keeps the sample period it was made for.
    const double samplePeriod = processor->samplePeriod();
    old->deleteLater();

    m_pValueProcessor = processor;
    processor->setBlockSize(blockSize);
    processor->setSampleOffset(sampleOffset);
    processor->setSamplesPerPoint(samplesPerPoint);
    processor->setXScale(xScale);
    processor->setValueDisplay(display);
    processor->setFirstBlock(firstBlock);
    processor->setAlignmentPeriod(alignmentPeriod);
    processor->setStartPosition(startOffset, startTime);
    processor->setSamplePeriod(samplePeriod);
    return true;
}

bool StandardDataDisplayGraphPaintProcessor::setBackgroundPainter(DataDisplayGraphAbstractBackgroundPainter* painter)
{
    if (!painter)
        return false;
    if (painter != m_pBackgroundPainter) {
        m_pBackgroundPainter->deleteLater();
        m_pBackgroundPainter = painter;
    }
    return true;
}

void StandardDataDisplayGraphPaintProcessor::lock()
{
    m_pMutex->lock();
}

void StandardDataDisplayGraphPaintProcessor::unlock()
{
    m_pMutex->unlock();
}

bool StandardDataDisplayGraphPaintProcessor::tryLock()
{
    return m_pMutex->tryLock();
}

void StandardDataDisplayGraphPaintProcessor::prepare(bool withLock)
{
    if (withLock)
        m_pMutex->lock();
    const qint64 samplesPerPoint = std::max<quint32>(m_pValueProcessor->samplesPerPoint(), 1u);
    valueRing().setCapacity(ringCapacity(m_pValueProcessor->valueDisplay()), true);
    gapRing().setCapacity(boundedCapacity(samplesPerPoint + m_visiblePointCount), true);
    m_scrollPosition = 0.0;
    m_fullRepaint = true;
    m_pValueProcessor->resetStartPosition();
    if (withLock)
        m_pMutex->unlock();
}

double StandardDataDisplayGraphPaintProcessor::millisecondsToPixels(double milliseconds) const
{
    return milliseconds * m_pValueProcessor->xScale() / 1000.0;
}

double StandardDataDisplayGraphPaintProcessor::pixelsToMilliseconds(double pixels) const
{
    const double xScale = m_pValueProcessor->xScale();
    return xScale > 0.0 ? pixels * 1000.0 / xScale : 0.0;
}

int StandardDataDisplayGraphPaintProcessor::ringCapacity(int valueDisplay) const
{
    const qint64 samplesPerPoint = std::max<quint32>(m_pValueProcessor->samplesPerPoint(), 1u);
    const qint64 points = std::max(m_visiblePointCount, 0);
    switch (valueDisplay) {
    case MEDIAN:
        return boundedCapacity(samplesPerPoint + points);
    case MIN_MAX:
        return boundedCapacity(2 * (samplesPerPoint + points) + 1);
    case ORIGINAL:
        return boundedCapacity(2 * (samplesPerPoint * points) + 1);
    default:
        return 0;
    }
}

double StandardDataDisplayGraphPaintProcessor::scrollAmount(double px, double width, int step)
{
    if (step < 1 || !(px >= width))
        return 0.0;
    if (step == 1)
        return px - width;
    // The smallest whole number of steps that brings px back inside the width.
    double steps = std::floor((px - width) / step) + 1.0;
    while (px - steps * step >= width)
        steps += 1.0;
    while (steps > 1.0 && px - (steps - 1.0) * step < width)
        steps -= 1.0;
    return steps * step;
}

void StandardDataDisplayGraphPaintProcessor::paintScrolling(QPaintEvent* event, int step)
{
    QPainter painter(widget());
    painter.setClipRegion(DataDisplayGraphPaintResources::emptyRegion(), Qt::NoClip);
    fillBackground(&painter, event);
    // A graph looping over its ring buffers keeps its windows aligned instead of scrolling.
    paintChannels(&painter, widget()->isLooping() ? -1 : step, true);
}

void StandardDataDisplayGraphPaintProcessor::paintStill(QPaintEvent* event)
{
    QPainter painter(widget());
    fillBackground(&painter, event);
    paintChannels(&painter, 0, false);
}

void StandardDataDisplayGraphPaintProcessor::fillBackground(QPainter* painter, QPaintEvent* event)
{
    painter->setBrush(DataDisplayGraphPaintResources::transparentBrush());
    if (m_fullRepaint) {
        m_fullRepaint = false;
        m_pBackgroundPainter->fillBackground(painter,
                                             QRectF(0.0, 0.0, widget()->plotWidth(), widget()->plotHeight()));
    } else {
        m_pBackgroundPainter->fillBackground(painter, event->rect());
    }
    painter->setRenderHint(QPainter::Antialiasing, false);
}

void StandardDataDisplayGraphPaintProcessor::paintChannels(QPainter* painter, int step, bool scrolling)
{
    const int display = m_pValueProcessor->valueDisplay();
    const int capacity = ringCapacity(display);
    const auto* buffer = m_pValueProcessor->sampleBuffer();
    const int channels = buffer ? int(buffer->columnCount()) : 0;
    for (int channel = 0; channel < channels; ++channel) {
        valueRing().setCapacity(capacity, false);
        paintChannel(painter, step, channel, scrolling && channel == 0);
    }
    if (display == ORIGINAL)
        paintSampleGaps(painter);
    else
        paintGapAreas(painter);
}

void StandardDataDisplayGraphPaintProcessor::paintChannel(QPainter* painter, int step, int channel, bool first)
{
    const int blocks = int(m_pValueProcessor->timeBuffer().rowCount());
    if (first && blocks > 0) {
        if (step > 0)
            scrollToNewest(step, widget()->plotWidth(), blocks);
        else if (step < 0)
            alignToRingStart();
    }
    if (channel < 0 || channel >= channelShown().size() || !channelShown().at(channel))
        return;
    m_pValueProcessor->buildValuePoints(channel);
    const DataDisplayGraphPointRing& ring = valueRing();
    if (ring.isEmpty())
        return;

    // A colour list shorter than the channels repeats its colours; without one the curves are black.
    const QVector<DataDisplayColorAdvice>& list = colours();
    const DataDisplayColorAdvice* advice = list.isEmpty() ? nullptr : &list.at(channel % list.size());
    if (m_paintStyle == 0 && advice) {
        painter->setPen(advice->pen());
        painter->setBrush(advice->brush());
    } else if (m_paintStyle == 1 && advice) {
        QColor colour = advice->pen().color();
        colour.setAlpha(colour.alpha() * 5 / 7);
        QPen pen(colour);
        pen.setStyle(Qt::DotLine);
        painter->setPen(pen);
        painter->setBrush(DataDisplayGraphPaintResources::blackBrush());
    } else {
        painter->setPen(blackPen());
        painter->setBrush(DataDisplayGraphPaintResources::blackBrush());
    }
    if (ring.count() == 1)
        painter->drawPoints(ring.points(), 1);
    else
        painter->drawPolyline(ring.points(), ring.count());
}

void StandardDataDisplayGraphPaintProcessor::scrollToNewest(int step, double width, int blocks)
{
    // Without a width the graph has no scale to scroll by.
    if (!(width > 0.0) || !(m_pValueProcessor->xScale() > 0.0))
        return;
    const double px = millisecondsToPixels(*m_pValueProcessor->timeBuffer().at(quint32(blocks - 1), 0));
    const double amount = scrollAmount(px, width, step);
    if (!(amount > m_scrollPosition))
        return;
    int row = m_pValueProcessor->findBlock(pixelsToMilliseconds(amount));
    // A step wider than the plot can pass the newest block; the newest one is then the first drawn.
    if (row < 0)
        row = blocks - 1;
    if (row != m_pValueProcessor->firstBlock())
        m_pValueProcessor->setFirstBlock(row);
    m_scrollPosition = amount;
}

void StandardDataDisplayGraphPaintProcessor::alignToRingStart()
{
    const quint32 blockSize = m_pValueProcessor->blockSize();
    const quint32 ratio = blockSize > 0 ? std::max<quint32>(m_pValueProcessor->samplesPerPoint(), 1u) / blockSize : 0;
    const quint32 ringStart = m_pValueProcessor->timeBuffer().ringStart();
    if (ratio > 1 && ringStart % ratio != 0) {
        const quint32 k = ratio - ringStart % ratio;
        m_pValueProcessor->setStartPosition(k * blockSize, double(k));
    } else {
        m_pValueProcessor->resetStartPosition();
    }
}

bool StandardDataDisplayGraphPaintProcessor::buildGapMarkers(QPainter* painter, int display)
{
    DataDisplayGraphPointRing& ring = gapRing();
    ring.setCapacity(ringCapacity(display), false);
    m_pValueProcessor->buildGapPoints(display);
    if (ring.isEmpty())
        return false;
    painter->setPen(blackPen());
    painter->setBrush(DataDisplayGraphPaintResources::blackBrush());
    return true;
}

void StandardDataDisplayGraphPaintProcessor::paintGapAreas(QPainter* painter)
{
    if (!buildGapMarkers(painter, m_pValueProcessor->valueDisplay()))
        return;
    const DataDisplayGraphPointRing& ring = gapRing();
    const double height = widget()->plotHeight();
    const int count = ring.count();
    for (int i = 0; i < count; ++i) {
        if (ring.at(i).y() > 0.0)
            continue;
        const double left = std::floor(ring.at(i).x());
        double right = std::ceil(ring.at(i).x());
        while (i + 1 < count && ring.at(i + 1).y() <= 0.0)
            right = std::ceil(ring.at(++i).x());
        const QRectF area(left, 0.0, right - left + 1.05, height);
        painter->fillRect(area, painter->brush());
        m_pBackgroundPainter->fillBackground(painter, area);
    }
}

void StandardDataDisplayGraphPaintProcessor::paintSampleGaps(QPainter* painter)
{
    if (!buildGapMarkers(painter, ORIGINAL))
        return;
    const DataDisplayGraphPointRing& ring = gapRing();
    const double height = widget()->plotHeight();
    const int count = ring.count();
    if (ring.at(0).y() < 0.0)
        painter->drawLine(QPointF(ring.at(0).x(), 0.0), QPointF(ring.at(0).x(), height));
    // Each marker of a run erases from the valid point before it to the valid point after the run,
    // so the segments into and out of the gap go as well.
    int runEnd = 0;
    double right = 0.0;
    for (int i = 1; i < count; ++i) {
        if (ring.at(i).y() > 0.0)
            continue;
        if (i >= runEnd) {
            runEnd = i;
            while (runEnd < count && ring.at(runEnd).y() <= 0.0)
                ++runEnd;
            right = std::ceil(ring.at(runEnd < count ? runEnd : count - 1).x());
        }
        const double left = std::floor(ring.at(i - 1).x());
        m_pBackgroundPainter->fillBackground(painter, QRectF(left, 0.0, right - left + 1.0, height));
    }
}

} // namespace tovren::Quorvel::data
