#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphPaintProcessor.h"

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphImageLaying.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPaintResources.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphValueAxis.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphBackgroundPainter.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphValueProcessor.h"

#include <QMutex>
#include <QPaintEvent>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>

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

// A single point is drawn as one; more as one polyline.
void drawCurve(QPainter* painter, const QPointF* points, int count)
{
    if (count == 1)
        painter->drawPoints(points, 1);
    else
        painter->drawPolyline(points, count);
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
    if (buildLiveFrame(step)) {
        paintLiveFrame(event);
        return;
    }
    m_pictureValid = false;
    m_keptColumns = 0;
    QPainter painter(widget());
    painter.setClipRegion(DataDisplayGraphPaintResources::emptyRegion(), Qt::NoClip);
    fillBackground(&painter, event);
    // A graph looping over its ring buffers keeps its windows aligned instead of scrolling.
    paintChannels(&painter, widget()->isLooping() ? -1 : step, true);
}

void StandardDataDisplayGraphPaintProcessor::paintStill(QPaintEvent* event)
{
    m_pictureValid = false;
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
    if (m_reducePoints && channels > 0 && drawsWithRaster(painter)) {
        // The curves from the runs of points in one pixel column, which the summary of the samples
        // serves, as a live frame builds them; nothing is kept for the next frame.
        if (scrolling)
            scrollFor(step);
        gapRing().setCapacity(capacity, false);
        m_pValueProcessor->followSamples();
        m_pValueProcessor->buildGapRuns(m_runs);
        m_curves.resize(channels);
        m_liveCurves.build(*m_pValueProcessor, m_runs, channelShown(), false, false, widget()->size(), m_curves);
        m_drawnPoints = m_liveCurves.drawnPoints();
        for (int channel = 0; channel < channels; ++channel) {
            if (isShown(channel))
                m_curves.at(channel).fill(painter, curveColour(channel), 0, m_curves.at(channel).width());
        }
        // The runs walked every gap marker the gap painting walks: without one it has nothing to erase.
        if (m_runs.hasMarker())
            paintGaps(painter);
        return;
    }
    for (int channel = 0; channel < channels; ++channel) {
        valueRing().setCapacity(capacity, false);
        paintChannel(painter, step, channel, scrolling && channel == 0);
    }
    paintGaps(painter);
}

void StandardDataDisplayGraphPaintProcessor::paintGaps(QPainter* painter)
{
    if (m_pValueProcessor->valueDisplay() == ORIGINAL)
        paintSampleGaps(painter);
    else
        paintGapAreas(painter);
}

void StandardDataDisplayGraphPaintProcessor::paintChannel(QPainter* painter, int step, int channel, bool first)
{
    if (first)
        scrollFor(step);
    if (!isShown(channel))
        return;
    if (drawsWithRaster(painter)) {
        rasterChannel(channel, m_reducePoints, m_raster);
        m_raster.fill(painter, curveColour(channel), 0, m_raster.width());
        return;
    }
    m_pValueProcessor->buildValuePoints(channel);
    const DataDisplayGraphPointRing& ring = valueRing();
    m_drawnPoints = ring.count();
    if (ring.isEmpty())
        return;
    setChannelPen(painter, channel);
    drawCurve(painter, ring.points(), ring.count());
}

bool StandardDataDisplayGraphPaintProcessor::isShown(int channel) const
{
    return channel >= 0 && channel < channelShown().size() && channelShown().at(channel);
}

void StandardDataDisplayGraphPaintProcessor::rasterChannel(int channel, bool thinned,
                                                           DataDisplayGraphColumnRaster& raster)
{
    raster.reset(widget()->width(), widget()->height());
    // Thinned only for this drawing: anyone else building the points gets every one.
    m_pValueProcessor->setReducingToColumns(thinned);
    m_pValueProcessor->buildValuePoints(channel);
    m_pValueProcessor->setReducingToColumns(false);
    m_drawnPoints = valueRing().count();
    raster.addPolyline(valueRing().points(), valueRing().count());
}

void StandardDataDisplayGraphPaintProcessor::scrollFor(int step)
{
    const int blocks = int(m_pValueProcessor->timeBuffer().rowCount());
    if (blocks > 0) {
        if (step > 0)
            scrollToNewest(step, widget()->plotWidth(), blocks);
        else if (step < 0)
            alignToRingStart();
    }
}

void StandardDataDisplayGraphPaintProcessor::setChannelPen(QPainter* painter, int channel)
{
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
}

QColor StandardDataDisplayGraphPaintProcessor::curveColour(int channel) const
{
    const QVector<DataDisplayColorAdvice>& list = colours();
    if (m_paintStyle == 0 && !list.isEmpty())
        return list.at(channel % list.size()).pen().color();
    return QColor(Qt::black);
}

bool StandardDataDisplayGraphPaintProcessor::drawsWithRaster(const QPainter* painter) const
{
    // The dotted style's dash pattern and translucency need the painter's own stroke.
    return m_paintStyle != 1 && DataDisplayGraphColumnRaster::drawsDevicePixels(painter);
}

void StandardDataDisplayGraphPaintProcessor::setKeepingPicture(bool keep)
{
    m_keepPicture = keep;
    m_pictureValid = false;
}

bool StandardDataDisplayGraphPaintProcessor::PictureSettings::operator==(const PictureSettings& other) const
{
    return size == other.size && display == other.display && samplesPerPoint == other.samplesPerPoint
           && blockSize == other.blockSize && xScale == other.xScale && alignmentPeriod == other.alignmentPeriod
           && paintStyle == other.paintStyle && step == other.step && looping == other.looping
           && background == other.background && processor == other.processor && samples == other.samples
           && brush == other.brush && shown == other.shown && colours == other.colours && axisBase == other.axisBase
           && valuesPerPixel == other.valuesPerPixel;
}

StandardDataDisplayGraphPaintProcessor::PictureSettings StandardDataDisplayGraphPaintProcessor::pictureSettings(
    int step) const
{
    PictureSettings settings;
    settings.size = widget()->size();
    settings.display = m_pValueProcessor->valueDisplay();
    settings.samplesPerPoint = m_pValueProcessor->samplesPerPoint();
    settings.blockSize = m_pValueProcessor->blockSize();
    settings.xScale = m_pValueProcessor->xScale();
    settings.alignmentPeriod = m_pValueProcessor->alignmentPeriod();
    settings.paintStyle = m_paintStyle;
    settings.step = step;
    settings.looping = widget()->isLooping();
    settings.background = m_pBackgroundPainter;
    settings.processor = m_pValueProcessor;
    settings.samples = m_pValueProcessor->sampleBuffer();
    settings.shown = channelShown();
    settings.brush = m_pBackgroundPainter->brush();
    const DataDisplayGraphValueAxis axis = DataDisplayGraphValueAxis::of(*widget());
    settings.axisBase = axis.base;
    settings.valuesPerPixel = axis.valuesPerPixel;
    for (const DataDisplayColorAdvice& advice : colours())
        settings.colours << advice.pen().color().rgba();
    return settings;
}

bool StandardDataDisplayGraphPaintProcessor::keepsLivePicture() const
{
    // The dotted style's dash pattern runs on from the first point drawn, which moves with every
    // scroll, so its dots never line up with a moved picture; a scaled device has no picture of
    // its own pixels.
    return m_keepPicture && m_paintStyle != 1 && widget()->devicePixelRatioF() == 1.0;
}

bool StandardDataDisplayGraphPaintProcessor::buildLiveFrame(int step)
{
    m_liveShift = -1;
    m_redrawnColumns = QRegion();
    if (!keepsLivePicture())
        return false;
    // A graph looping over its ring buffers keeps its windows aligned instead of scrolling.
    const int scrollStep = widget()->isLooping() ? -1 : step;
    // The refresh runs faster than the packets arrive: a frame between two of them keeps it all.
    if (pictureStands(scrollStep)) {
        m_liveShift = 0;
        m_keptColumns = m_picture.width();
        return true;
    }
    buildKeptPicture(scrollStep);
    return true;
}

bool StandardDataDisplayGraphPaintProcessor::pictureStands(int step) const
{
    if (!m_pictureValid || m_fullRepaint || m_picture.size() != widget()->size())
        return false;
    const auto* buffer = m_pValueProcessor->sampleBuffer();
    const quint64 dropped = m_pValueProcessor->timeBuffer().droppedRows();
    const quint64 recorded = (buffer ? buffer->rowCount() : 0) + dropped * m_pValueProcessor->blockSize();
    // Where the samples stay, the scroll and the ring's alignment stay too, and so does the origin.
    return recorded == m_pictureRecorded && dropped == m_pictureDropped
           && m_pValueProcessor->firstBlock() == m_pictureFirstBlock
           && m_pValueProcessor->alignedStartTime() == m_pictureOrigin && pictureSettings(step) == m_pictureSettings;
}

bool StandardDataDisplayGraphPaintProcessor::hasLivePicture() const
{
    return m_pictureValid && !m_fullRepaint && keepsLivePicture() && m_picture.size() == widget()->size();
}

void StandardDataDisplayGraphPaintProcessor::paintLiveFrame(QPaintEvent* event)
{
    QPainter onWidget(widget());
    const QRect picture(QPoint(0, 0), m_picture.size());
    // Only the event's own rectangles: a frame that changed a few columns and labels copies no more.
    DataDisplayGraphImageLaying laying(onWidget);
    for (const QRect& rect : event->region()) {
        const QRect area = rect.intersected(picture);
        if (area.isEmpty())
            continue;
        forPictureStretches(area.left(), area.right() + 1, [&](int first, int end, int offset) {
            const QRect target(first, area.top(), end - first, area.height());
            laying.lay(target, m_picture, target.topLeft() + QPoint(offset, 0));
        });
    }
}

void StandardDataDisplayGraphPaintProcessor::buildKeptPicture(int step)
{
    const QSize size = widget()->size();
    if (m_picture.size() != size) {
        m_picture = QImage(size, QImage::Format_RGB32);
        m_pictureStart = 0;
        m_pictureValid = false;
    }
    scrollFor(step);
    const int display = m_pValueProcessor->valueDisplay();
    const int capacity = ringCapacity(display);
    const auto* buffer = m_pValueProcessor->sampleBuffer();
    const int channels = buffer ? int(buffer->columnCount()) : 0;
    // The gap markers are walked like the values, so their runs in one pixel column are the
    // curves' too; a picture holding a gap area, which is erased over every channel, is drawn whole.
    DataDisplayGraphPointRing& gaps = gapRing();
    gaps.setCapacity(capacity, false);
    bool hasGaps = false;
    if (m_reducePoints) {
        // The summary follows the samples first: the gap runs ask it where no sample is missing.
        m_pValueProcessor->followSamples();
        m_pValueProcessor->buildGapRuns(m_runs);
        hasGaps = m_runs.hasMarker();
    } else {
        m_pValueProcessor->buildGapPoints(display);
        const QPointF* markers = gaps.points();
        hasGaps = std::any_of(markers, markers + gaps.count(), [](const QPointF& m) { return m.y() <= 0.0; });
    }

    const PictureSettings settings = pictureSettings(step);
    const double origin = m_pValueProcessor->alignedStartTime();
    const bool sameDrawing = m_pictureValid && !m_fullRepaint && settings == m_pictureSettings;
    const int shift = sameDrawing ? pictureShift(origin) : -1;
    // Runs of points are known by their samples' places in the whole recording, which a recording
    // that goes on keeps, also when its buffers loop and drop their oldest blocks.
    const quint64 dropped = m_pValueProcessor->timeBuffer().droppedRows();
    const quint64 recorded = (buffer ? buffer->rowCount() : 0) + dropped * m_pValueProcessor->blockSize();
    const bool rowsKept = sameDrawing && buffer && dropped >= m_pictureDropped && recorded >= m_pictureRecorded;
    const bool rowsMoved = dropped != m_pictureDropped;
    m_curves.resize(channels);
    if (m_reducePoints) {
        // The kept picture's curves are the last build's when no other drawing built curves since.
        const bool lastBuilt = m_pictureBuild != 0 && m_pictureBuild == m_liveCurves.builds()
                               && m_pictureCurves.size() == channels;
        m_liveCurves.build(*m_pValueProcessor, m_runs, channelShown(), rowsKept, rowsMoved, size, m_curves,
                           lastBuilt ? &m_pictureCurves : nullptr, shift);
        m_drawnPoints = m_liveCurves.drawnPoints();
    } else {
        for (int channel = 0; channel < channels; ++channel) {
            m_curves[channel].reset(size.width(), size.height());
            if (!isShown(channel))
                continue;
            valueRing().setCapacity(capacity, false);
            rasterChannel(channel, false, m_curves[channel]);
        }
    }

    QPainter painter(&m_picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    m_keptColumns = 0;
    const bool moved = shift >= 0 && !hasGaps && !m_pictureGaps && paintMovedPicture(&painter, shift);
    if (!moved) {
        m_pictureStart = 0;
        paintWholePicture(&painter, hasGaps);
    }
    painter.end();
    m_fullRepaint = false;
    m_pictureValid = true;
    m_pictureSettings = settings;
    m_pictureOrigin = origin;
    m_pictureGaps = hasGaps;
    m_pictureDropped = dropped;
    m_pictureRecorded = recorded;
    m_pictureFirstBlock = m_pValueProcessor->firstBlock();
    m_pictureCurves.swap(m_curves);
    m_pictureBuild = m_reducePoints ? m_liveCurves.builds() : 0;
    m_liveShift = moved ? shift : -1;
}

void StandardDataDisplayGraphPaintProcessor::paintWholePicture(QPainter* painter, bool hasGaps)
{
    painter->setBrush(DataDisplayGraphPaintResources::transparentBrush());
    m_pBackgroundPainter->fillBackground(painter, QRectF(0.0, 0.0, m_picture.width(), m_picture.height()));
    for (int channel = 0; channel < m_curves.size(); ++channel)
        m_curves.at(channel).fill(painter, curveColour(channel), 0, m_picture.width());
    if (hasGaps)
        paintGaps(painter);
}

int StandardDataDisplayGraphPaintProcessor::pictureShift(double origin) const
{
    // The drawing origin moves in whole pixels: the kept picture moves with it.
    const double moved = (origin - m_pictureOrigin) * m_pValueProcessor->xScale()
                         * m_pValueProcessor->samplePeriod() / 1000.0;
    const int shift = int(std::lround(moved));
    if (!(std::abs(moved - shift) < 1e-6) || shift < 0 || shift >= m_picture.width())
        return -1;
    return shift;
}

bool StandardDataDisplayGraphPaintProcessor::paintMovedPicture(QPainter* painter, int shift)
{
    const int width = m_picture.width();
    if (m_pictureCurves.size() != m_curves.size())
        return false;
    // The picture's columns form a ring: moving it moves where its first column lies, and the frame's
    // only copy of the picture is the one onto the widget.
    m_pictureStart = (m_pictureStart + shift) % width;
    // A column is drawn from its own spans alone, so it stays where every curve's span is the one
    // the column showed before the move; the curves know the columns they took over moved.
    const bool copied = m_reducePoints && m_liveCurves.copyShift() == shift;
    auto unchanged = [&](int x) {
        if (copied && m_liveCurves.copiedColumn(x))
            return true;
        if (x + shift >= width)
            return false;
        for (int channel = 0; channel < m_curves.size(); ++channel)
            if (!m_curves.at(channel).sameSpan(x, m_pictureCurves.at(channel), x + shift))
                return false;
        return true;
    };
    m_keptColumns = 0;
    for (int x = 0; x < width;) {
        if (unchanged(x)) {
            ++m_keptColumns;
            ++x;
            continue;
        }
        int end = x + 1;
        while (end < width && !unchanged(end))
            ++end;
        redrawColumns(painter, x, end);
        m_redrawnColumns += QRect(x, 0, end - x, m_picture.height());
        x = end;
    }
    painter->setClipping(false);
    painter->resetTransform();
    return true;
}

void StandardDataDisplayGraphPaintProcessor::forPictureStretches(int from, int to,
                                                                 const std::function<void(int, int, int)>& visit) const
{
    // Columns [from, to) of the plot lie in the picture from its start on, the rest from its front.
    const int width = m_picture.width();
    const int wrap = width - m_pictureStart;
    if (from < std::min(to, wrap))
        visit(from, std::min(to, wrap), m_pictureStart);
    if (std::max(from, wrap) < to)
        visit(std::max(from, wrap), to, m_pictureStart - width);
}

void StandardDataDisplayGraphPaintProcessor::redrawColumns(QPainter* painter, int from, int to)
{
    // Our own background painter fills its rectangle and no more, and the curves' spans lie in
    // their columns: with a plain brush they are drawn straight where the columns lie in the
    // picture. Another painter or a patterned brush draws in the plot's columns, moved there and
    // clipped to them, so that a pattern keeps its place.
    const bool ownBackground
        = m_pBackgroundPainter->metaObject() == &StandardDataDisplayGraphBackgroundPainter::staticMetaObject
          && m_pBackgroundPainter->brush().style() == Qt::SolidPattern;
    forPictureStretches(from, to, [&](int first, int end, int offset) {
        const QRect region(first, 0, end - first, m_picture.height());
        if (ownBackground) {
            m_pBackgroundPainter->fillBackground(painter, region.translated(offset, 0));
            for (int channel = 0; channel < m_curves.size(); ++channel)
                m_curves.at(channel).fill(painter, curveColour(channel), first, end, offset);
            return;
        }
        painter->setTransform(QTransform::fromTranslate(offset, 0));
        painter->setClipRect(region);
        painter->setBrush(DataDisplayGraphPaintResources::transparentBrush());
        m_pBackgroundPainter->fillBackground(painter, region);
        for (int channel = 0; channel < m_curves.size(); ++channel)
            m_curves.at(channel).fill(painter, curveColour(channel), first, end);
    });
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
