#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphValueProcessor.h"

#include "gui/ui/src/Middleware/data/DataBlockMetaTypes.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphColumnReducer.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPointRing.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphPaintProcessor.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphShortDataProcessor.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphWordDataProcessor.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tovren::Quorvel::data {

namespace {

// Below this a period counts as none: the time base would not be finite.
constexpr double kSmallestPeriod = 1e-12;

} // namespace

StandardDataDisplayGraphValueProcessor::StandardDataDisplayGraphValueProcessor(
    DataDisplayGraphWidget* widget, StandardDataDisplayGraphPaintProcessor* paintProcessor)
    : DataDisplayGraphAbstractValueProcessor(widget)
    , m_pPaintProcessor(paintProcessor)
{
    // The graph's slots carry the block references; every graph brings their registration.
    registerDataBlockMetaTypes();
    if (paintProcessor && paintProcessor->valueInput() == WORD_VALUE)
        m_pDataProcessor = new StandardDataDisplayGraphWordDataProcessor(widget, this);
    else
        m_pDataProcessor = new StandardDataDisplayGraphShortDataProcessor(widget, this);
}

// The data processor belongs to the widget's object tree.
StandardDataDisplayGraphValueProcessor::~StandardDataDisplayGraphValueProcessor() = default;

quint32 StandardDataDisplayGraphValueProcessor::blockSize() const { return m_pDataProcessor->blockSize(); }
void StandardDataDisplayGraphValueProcessor::setBlockSize(quint32 samples) { m_pDataProcessor->setBlockSize(samples); }
quint32 StandardDataDisplayGraphValueProcessor::sampleOffset() const { return m_pDataProcessor->sampleOffset(); }
void StandardDataDisplayGraphValueProcessor::setSampleOffset(quint32 samples)
{
    m_pDataProcessor->setSampleOffset(samples);
}
quint32 StandardDataDisplayGraphValueProcessor::samplesPerPoint() const { return m_pDataProcessor->samplesPerPoint(); }
void StandardDataDisplayGraphValueProcessor::setSamplesPerPoint(quint32 samples)
{
    m_pDataProcessor->setSamplesPerPoint(samples);
}
double StandardDataDisplayGraphValueProcessor::xScale() const { return m_pDataProcessor->xScale(); }
void StandardDataDisplayGraphValueProcessor::setXScale(double pixelsPerSecond)
{
    m_pDataProcessor->setXScale(pixelsPerSecond);
}

void StandardDataDisplayGraphValueProcessor::setSamplePeriod(double milliseconds)
{
    if (!(milliseconds > kSmallestPeriod))
        return;
    m_pDataProcessor->setSamplePeriod(milliseconds);
    m_samplePeriod = milliseconds;
}

void StandardDataDisplayGraphValueProcessor::startPosition(quint32& offset, double& time) const
{
    offset = m_startOffset;
    time = m_startTime;
}

void StandardDataDisplayGraphValueProcessor::setStartPosition(quint32 offset, double time)
{
    m_startOffset = offset;
    m_startTime = time;
}

void StandardDataDisplayGraphValueProcessor::resetStartPosition() { setStartPosition(0, 0.0); }

double StandardDataDisplayGraphValueProcessor::timeAt(quint32 row) const { return *m_timeBuffer.at(row, 0); }

double StandardDataDisplayGraphValueProcessor::firstTime() const
{
    return m_timeBuffer.isEmpty() ? 0.0 : timeAt(0);
}

double StandardDataDisplayGraphValueProcessor::lastTime() const
{
    return m_timeBuffer.isEmpty() ? 0.0 : timeAt(m_timeBuffer.rowCount() - 1);
}

bool StandardDataDisplayGraphValueProcessor::setDataProcessor(DataDisplayGraphAbstractDataProcessor* processor)
{
    if (!processor) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    const quint32 blocks = blockSize();
    const quint32 offset = sampleOffset();
    const quint32 window = samplesPerPoint();
    const double scale = xScale();
    m_pDataProcessor->deleteLater();
    m_pDataProcessor = processor;
    processor->setBlockSize(blocks);
    processor->setSampleOffset(offset);
    processor->setSamplesPerPoint(window);
    processor->setXScale(scale);
    processor->setSamplePeriod(m_samplePeriod);
    return true;
}

double StandardDataDisplayGraphValueProcessor::alignedStartTime() const
{
    const double t = m_startTime + (m_firstBlock >= 0 ? timeAt(quint32(m_firstBlock)) : 0.0);
    // Without a period there is nothing to align to.
    if (!(m_alignmentPeriod > kSmallestPeriod))
        return t;
    const double r = t - std::floor(t / m_alignmentPeriod) * m_alignmentPeriod;
    const double d = r > kSmallestPeriod ? m_alignmentPeriod - r : r;
    return t + d / m_samplePeriod;
}

void StandardDataDisplayGraphValueProcessor::buildValuePoints(qint32 channel)
{
    if (channel < 0)
        return;
    walk(m_pPaintProcessor->valueRing(), Walk::Values,
         m_valueDisplay == MEDIAN    ? Windows::Median
         : m_valueDisplay == MIN_MAX ? Windows::MinMax
         : m_valueDisplay == ORIGINAL ? Windows::Original
                                      : Windows::Nothing,
         quint32(channel));
}

void StandardDataDisplayGraphValueProcessor::buildGapPoints(qint32 mode)
{
    // Mode 0 asks for one marker per window; any other follows the curve's display mode, whose
    // windows the markers then match.
    const Windows windows = mode == 0                   ? Windows::Median
                            : m_valueDisplay == MIN_MAX  ? Windows::MinMax
                            : m_valueDisplay == ORIGINAL ? Windows::Original
                                                         : Windows::Nothing;
    walk(m_pPaintProcessor->gapRing(), Walk::Gaps, windows, 0);
}

void StandardDataDisplayGraphValueProcessor::walk(DataDisplayGraphPointRing& ring, Walk what, Windows windows,
                                                  quint32 channel)
{
    const quint32 blocks = m_timeBuffer.rowCount();
    if (!m_pSampleBuffer || blocks < 1 || m_firstBlock < 0 || quint32(m_firstBlock) >= blocks)
        return;
    const double origin = alignedStartTime();
    DataDisplayGraphAbstractDataProcessor& data = *m_pDataProcessor;
    data.setSampleOffset(m_startOffset);
    const quint32 window = data.samplesPerPoint();
    const quint32 blockSize = data.blockSize();
    const quint32 rows = m_pSampleBuffer->rowCount();
    if (window > blockSize && window > rows)
        return;
    const quint32 block = quint32(m_firstBlock);
    const quint64 firstRow = quint64(blockSize) * block;
    // Every window read lies wholly inside the buffer, also when the first block is within one
    // window of the newest sample.
    auto fits = [&](quint64 offset) { return firstRow + offset + window <= rows; };
    if (!fits(m_startOffset))
        return;
    const double position = timeAt(block) - origin;
    DataDisplayGraphColumnReducer reducer(ring);
    const bool reducing = what == Walk::Values && m_reducingToColumns;
    auto put = [&](const QPointF& point) {
        if (reducing)
            reducer.add(point);
        else
            ring.append(point);
    };
    auto medianAt = [&](double at) {
        return what == Walk::Gaps ? data.gapPoint(at, block) : data.medianPoint(at, block, channel);
    };
    put(medianAt(position));

    const qint64 capacity = ring.capacity();
    qint64 remaining = qint64(rows) - qint64(firstRow);
    if (blockSize % window != 0)
        remaining -= window;
    quint64 offset = m_startOffset;
    qint64 count = 1;
    auto nextWindow = [&] {
        offset += window;
        if (qint64(offset) >= remaining || !fits(offset))
            return false;
        data.setSampleOffset(quint32(offset));
        return true;
    };
    switch (windows) {
    case Windows::Median:
        while (count < capacity && nextWindow()) {
            put(medianAt(position));
            ++count;
        }
        break;
    case Windows::MinMax: {
        const double half = window * 0.5;
        while (count < capacity && nextWindow()) {
            put(what == Walk::Gaps ? data.gapPoint(position - half, block)
                                           : data.minimumPoint(position - half, block, channel));
            put(what == Walk::Gaps ? data.gapPoint(position, block)
                                           : data.maximumPoint(position, block, channel));
            count += 2;
        }
        break;
    }
    case Windows::Original: {
        QVector<QPointF>& scratch = what == Walk::Gaps ? m_markerScratch : m_valueScratch;
        scratch.resize(int(window));
        while (count < capacity && qint64(offset) < remaining && fits(offset)) {
            data.setSampleOffset(quint32(offset));
            if (what == Walk::Gaps)
                data.originalGapPoints(position, block, scratch);
            else
                data.originalPoints(position, block, channel, scratch);
            for (const QPointF& point : qAsConst(scratch))
                put(point);
            count += window + 1;
            offset += window;
        }
        break;
    }
    case Windows::Nothing:
        break;
    }
}

qint32 StandardDataDisplayGraphValueProcessor::findBlock(double time) const
{
    const quint32 blocks = m_timeBuffer.rowCount();
    if (blocks == 0 || !std::isfinite(time))
        return -1;
    const quint32 window = samplesPerPoint();
    const quint32 blockRows = blockSize();
    const qint64 first = qint64(firstTime());
    const qint64 t = qint64(std::clamp(time, -9.0e18, 9.0e18));
    const qint64 divisor = std::max<qint64>(window <= blockRows ? blockRows : window, 1);
    const qint64 guess = std::clamp<qint64>((t - first) / divisor - 2, 0, std::numeric_limits<qint32>::max());
    quint32 start = quint32(guess);
    quint32 stride = 1;
    if (window > blockRows) {
        stride = blockRows ? window / blockRows : 1;
        if (stride < 2)
            stride = 1;
        start -= start % stride;
    }
    if (start >= blocks || time < timeAt(start))
        start = 0;
    // The times lie contiguously from the window's first row, also in ring mode.
    const double* times = m_timeBuffer.data();
    if (m_timeBuffer.isNonDecreasing()) {
        // Ordered times make "at or after" hold from one row of the stride on: the first such row
        // is the one the scan would meet first. Repeated times change nothing, since the scan
        // starts at the same row.
        quint64 low = 0;
        quint64 high = (quint64(blocks) - start + stride - 1) / stride;
        while (low < high) {
            const quint64 middle = low + (high - low) / 2;
            if (times[start + middle * stride] >= time)
                high = middle;
            else
                low = middle + 1;
        }
        const quint64 row = start + low * stride;
        return row < blocks ? qint32(row) : -1;
    }
    for (quint64 row = start; row < blocks; row += stride) {
        if (times[row] >= time)
            return qint32(row);
    }
    return -1;
}

} // namespace tovren::Quorvel::data
