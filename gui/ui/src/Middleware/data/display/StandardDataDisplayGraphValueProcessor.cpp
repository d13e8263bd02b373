/*
 * Turns buffered samples and the times of their blocks into the points, gap markers and pixel rows
 * of a graph's curve. The window settings live in a data processor, chosen for signed or word
 * samples, and the code here moves its sample offset from window to window to have each one read.
 * The build methods share one walk that feeds a ring or column runs. Other methods work on points
 * by their index and must number them exactly as that walk does. Drawing needs a sample buffer and
 * a first block that exists in the time buffer, and followSamples has to run before the sample
 * summary can answer for the samples.
 */
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphValueProcessor.h"

#include "gui/ui/src/Middleware/data/DataBlockMetaTypes.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphColumnReducer.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphColumnRuns.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPointRing.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphValueAxis.h"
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
    // Without a paint processor the samples are taken as signed. The forwarding methods below use
    // the data processor unchecked, so one has to exist from here on.
    if (paintProcessor && paintProcessor->valueInput() == WORD_VALUE)
        m_pDataProcessor = new StandardDataDisplayGraphWordDataProcessor(widget, this);
    else
        m_pDataProcessor = new StandardDataDisplayGraphShortDataProcessor(widget, this);
}

// The data processor belongs to the widget's object tree.
StandardDataDisplayGraphValueProcessor::~StandardDataDisplayGraphValueProcessor() = default;

quint32 StandardDataDisplayGraphValueProcessor::blockSize() const { return m_pDataProcessor->blockSize(); }
void StandardDataDisplayGraphValueProcessor::setBlockSize(quint32 samples) { m_pDataProcessor->setBlockSize(samples); }
// This is the data processor's working offset, not the start offset: walk and valuePointsAt set it
// anew and leave it at the last window they read. The place where drawing starts is kept by
// setStartPosition.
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
    // The negated comparison turns away NaN as well as zero and negative periods. A refused period
    // leaves both copies, the data processor's and the one kept here, as they were.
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

// The offset counts samples from the start of the first block; the time is added to that block's
// time in alignedStartTime. The walk copies the offset into the data processor, so a change shows
// with the next walk.
void StandardDataDisplayGraphValueProcessor::setStartPosition(quint32 offset, double time)
{
    m_startOffset = offset;
    m_startTime = time;
}

void StandardDataDisplayGraphValueProcessor::resetStartPosition() { setStartPosition(0, 0.0); }

// The row is not checked here: callers make sure that it lies below the time buffer's row count.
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
    // The settings exist only in the old data processor, so they are read before it is replaced.
    // The sample period is the exception, having a copy here.
    const quint32 blocks = blockSize();
    const quint32 offset = sampleOffset();
    const quint32 window = samplesPerPoint();
    const double scale = xScale();
    // The deletion waits for the event loop, so the old object outlives calls into it that are
    // still running.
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
    // The first block's row is only checked for being set; callers check that it lies inside the
    // time buffer.
    const double t = m_startTime + (m_firstBlock >= 0 ? timeAt(quint32(m_firstBlock)) : 0.0);
    // Without a period there is nothing to align to.
    if (!(m_alignmentPeriod > kSmallestPeriod))
        return t;
    // Here r is how far t lies past the last multiple of the alignment period and d how far it is
    // to the next: t = 1030 with a period of 100 gives r = 30 and d = 70. With floor, r does not
    // turn negative for negative times: t = -30 gives r = 70 and d = 30. A remainder within
    // rounding noise of zero counts as being on the multiple, which keeps d from becoming a whole
    // period.
    const double r = t - std::floor(t / m_alignmentPeriod) * m_alignmentPeriod;
    const double d = r > kSmallestPeriod ? m_alignmentPeriod - r : r;
    return t + d / m_samplePeriod;
}

StandardDataDisplayGraphValueProcessor::Windows StandardDataDisplayGraphValueProcessor::windowsOf(
    ValueDisplay display)
{
    switch (display) {
    case MEDIAN:
        return Windows::Median;
    case MIN_MAX:
        return Windows::MinMax;
    case ORIGINAL:
        return Windows::Original;
    }
    // A display mode without windows leaves the walk with its first point only.
    return Windows::Nothing;
}

void StandardDataDisplayGraphValueProcessor::buildValuePoints(qint32 channel)
{
    if (channel < 0)
        return;
    walk(m_pPaintProcessor->valueRing(), Walk::Values, windowsOf(m_valueDisplay), quint32(channel));
}

void StandardDataDisplayGraphValueProcessor::buildGapPoints(qint32 mode)
{
    // Mode 0 asks for one marker per window; any other follows the curve's display mode, whose
    // windows the markers then match, except the median display's: no marker after the first.
    const Windows windows = mode == 0                  ? Windows::Median
                            : m_valueDisplay == MEDIAN ? Windows::Nothing
                                                       : windowsOf(m_valueDisplay);
    // The walk reads the channel for values only, so the 0 passed for markers selects nothing.
    walk(m_pPaintProcessor->gapRing(), Walk::Gaps, windows, 0);
}

void StandardDataDisplayGraphValueProcessor::buildGapRuns(DataDisplayGraphColumnRuns& runs)
{
    runs.clear();
    m_gapRunWindows = 0;
    m_gapRunWindowsRead = 0;
    // A ring without room takes not even the first marker.
    if (m_pPaintProcessor->gapRing().capacity() < 1)
        return;
    // The markers go to the runs; the ring only lends its capacity as the limit. Unlike in
    // buildGapPoints, the median display gets a marker for each window here.
    walk(m_pPaintProcessor->gapRing(), Walk::Gaps, windowsOf(m_valueDisplay), 0, &runs);
    runs.finish();
    // A run that holds points of the last, shortened window is read again in every frame: its
    // points change as samples arrive. Original values are the samples themselves and stay.
    const bool changing = m_partialFrom >= 0 && m_valueDisplay != ORIGINAL;
    // A key of -1 marks a run that must not be reused. With the shortened window starting at point
    // 10, a run of points 8 and 9 keeps its key, while one of points 8 to 10 gets -1.
    for (DataDisplayGraphColumnRuns::Run& run : runs.runs())
        run.key = changing && run.first + run.count > m_partialFrom ? -1 : valuePointKey(run.first);
}

// Puts one point for the first window, then the points of the windows that follow, into the runs,
// the column reducer or the ring. An early return puts nothing and leaves m_partialFrom as the
// walk before it set it. The data processor's window length is the same afterwards, but its sample
// offset is not.
void StandardDataDisplayGraphValueProcessor::walk(DataDisplayGraphPointRing& ring, Walk what, Windows windows,
                                                  quint32 channel, DataDisplayGraphColumnRuns* runs)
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
    // The product is taken in 64 bits, since block size times block number can exceed 32 bits.
    const quint64 firstRow = quint64(blockSize) * block;
    // Every window read lies wholly inside the buffer, also when the first block is within one
    // window of the newest sample.
    auto fits = [&](quint64 offset) { return firstRow + offset + window <= rows; };
    if (!fits(m_startOffset))
        return;
    // This position stays the same for every window. What tells the windows apart is the sample
    // offset set in the data processor before each call.
    const double position = timeAt(block) - origin;
    DataDisplayGraphColumnReducer reducer(ring);
    const bool reducing = what == Walk::Values && m_reducingToColumns;
    // Counts points before any reduction to columns, so that m_partialFrom is an index in the
    // numbering that valuePointKey and valuePointsAt use.
    int putCount = 0;
    m_partialFrom = -1;
    auto put = [&](const QPointF& point) {
        ++putCount;
        if (runs)
            runs->add(point);
        else if (reducing)
            reducer.add(point);
        else
            ring.append(point);
    };
    auto medianAt = [&](double at) {
        return what == Walk::Gaps ? data.gapPoint(at, block) : data.medianPoint(at, block, channel);
    };
    // Point 0 is the first window's median in every display mode. Median and minimum/maximum then
    // go on with the second window, whereas original values start over at the first, so their
    // sample 0 is point 1.
    put(medianAt(position));

    const qint64 capacity = ring.capacity();
    // Windows run up to the newest sample: the last one that fits is drawn, however the block
    // size divides by the window.
    const qint64 remaining = qint64(rows) - qint64(firstRow);
    quint64 offset = m_startOffset;
    qint64 count = 1;
    // The offset stays advanced when no whole window is left, and lastWindow relies on that. With
    // 1050 samples remaining, windows of 100 and a start offset of 0, the last whole window starts
    // at 900; the next call stops with the offset at 1000, and lastWindow reduces the 50 samples
    // from there.
    auto nextWindow = [&] {
        offset += window;
        if (qint64(offset) >= remaining || !fits(offset))
            return false;
        data.setSampleOffset(quint32(offset));
        return true;
    };
    // After the whole windows, the samples that remain (fewer than a window) make a last window
    // of their own, reduced over the samples it has, so that the curve reaches the newest sample.
    // The data processor's window is shortened for it alone.
    auto lastWindow = [&](auto draw) {
        if (count >= capacity || qint64(offset) >= remaining)
            return;
        m_partialFrom = putCount;
        data.setSampleOffset(quint32(offset));
        data.setSamplesPerPoint(quint32(remaining - qint64(offset)));
        draw();
        // The full length has to come back: samplesPerPoint and the next walk read it from the
        // data processor.
        data.setSamplesPerPoint(window);
    };
    switch (windows) {
    case Windows::Median:
        while (count < capacity && nextWindow()) {
            put(medianAt(position));
            ++count;
        }
        lastWindow([&] { put(medianAt(position)); });
        break;
    case Windows::MinMax: {
        // Taken from the full window, also for the shortened last pair. valuePointsAt does the
        // same, so both place a point at the same spot. Gap markers take the positions of the
        // minimum and the maximum and so match the values point by point.
        const double half = window * 0.5;
        auto pair = [&] {
            put(what == Walk::Gaps ? data.gapPoint(position - half, block)
                                   : data.minimumPoint(position - half, block, channel));
            put(what == Walk::Gaps ? data.gapPoint(position, block) : data.maximumPoint(position, block, channel));
        };
        while (count < capacity && nextWindow()) {
            pair();
            count += 2;
        }
        lastWindow(pair);
        break;
    }
    case Windows::Original: {
        // This is either null or the address of m_summary, so a window noted as whole below is
        // found by isWhole in later frames.
        const DataDisplayGraphSampleSummary* summary = runs ? followingSummary() : nullptr;
        QVector<QPointF>& scratch = what == Walk::Gaps ? m_markerScratch : m_valueScratch;
        auto samples = [&] {
            const quint32 length = data.samplesPerPoint();
            if (runs) {
                // Windows found whole in an earlier frame are not looked at again.
                const quint32 from = quint32(firstRow + data.sampleOffset());
                const bool whole = summary && summary->isWhole(from, from + length);
                // A false result from originalGapRuns is what gets the window recorded as whole. A
                // window already known as whole is still passed on, with the flag set, because its
                // markers have to reach the runs.
                if (!data.originalGapRuns(position, block, *runs, whole) && summary && !whole)
                    m_summary.noteWhole(from, from + length);
                ++m_gapRunWindows;
                m_gapRunWindowsRead += whole ? 0 : 1;
                putCount += int(length);
                return;
            }
            scratch.resize(int(length));
            if (what == Walk::Gaps)
                data.originalGapPoints(position, block, scratch);
            else
                data.originalPoints(position, block, channel, scratch);
            putCount += int(length);
            // The sink is chosen once a window: this loop runs for every sample drawn.
            const QPointF* points = scratch.constData();
            const QPointF* end = points + scratch.size();
            if (reducing)
                std::for_each(points, end, [&](const QPointF& point) { reducer.add(point); });
            else
                std::for_each(points, end, [&](const QPointF& point) { ring.append(point); });
        };
        while (count < capacity && qint64(offset) < remaining && fits(offset)) {
            data.setSampleOffset(quint32(offset));
            count += window + 1;
            offset += window;
            samples();
        }
        lastWindow(samples);
        break;
    }
    case Windows::Nothing:
        break;
    }
}

// The samples that window number has, counted from the start offset. With 1050 rows, windows of
// 100 and a start at row 0, window 9 has 100 and window 10 has 50; past the end the result is 1.
// The full length is read from the data processor, so callers must have restored it before asking.
quint32 StandardDataDisplayGraphValueProcessor::windowLength(qint64 window) const
{
    const quint32 length = std::max<quint32>(m_pDataProcessor->samplesPerPoint(), 1u);
    if (!m_pSampleBuffer || m_firstBlock < 0)
        return length;
    const qint64 left = qint64(m_pSampleBuffer->rowCount()) - qint64(blockSize()) * m_firstBlock - m_startOffset
                        - window * qint64(length);
    return quint32(std::clamp<qint64>(left, 1, length));
}

// Names a point by its sample number since the recording began, so that it keeps its key while a
// looping buffer drops blocks: with blocks of 100, first block 3 and none dropped gives the same
// start as first block 2 and one dropped. The result is -1 where a point has no key.
qint64 StandardDataDisplayGraphValueProcessor::valuePointKey(int index) const
{
    const qint64 window = std::max<quint32>(m_pDataProcessor->samplesPerPoint(), 1u);
    const qint64 blockSize = m_pDataProcessor->blockSize();
    // A looping buffer's rows start where the blocks it dropped end.
    const qint64 start = blockSize * qint64(m_timeBuffer.droppedRows()) + blockSize * std::max(m_firstBlock, 0)
                         + m_startOffset;
    switch (m_valueDisplay) {
    case MEDIAN:
        return start + index * window;
    case MIN_MAX:
        // A pair shares its window's start, doubled to make room for the last bit: 0 for the
        // minimum, 1 for the maximum. From start 1000 with windows of 100, points 3 and 4 both
        // belong to window 2 and get 2400 and 2401.
        return index < 1 ? -1 : 2 * (start + (index + 1) / 2 * window) + (index % 2 == 0 ? 1 : 0);
    case ORIGINAL:
        return index < 1 ? -1 : start + index - 1;
    default:
        return -1;
    }
}

// Works out a range of the walk's points without walking up to them. The result always has the
// requested size; entries that cannot be worked out are not written. The sample offset is left
// moved, the window length is restored.
void StandardDataDisplayGraphValueProcessor::valuePointsAt(qint32 channel, int first, int count,
                                                           QVector<QPointF>& points)
{
    points.resize(std::max(count, 0));
    const quint32 blocks = m_timeBuffer.rowCount();
    if (count < 1 || first < 0 || channel < 0 || !m_pSampleBuffer || m_firstBlock < 0
        || quint32(m_firstBlock) >= blocks) {
        return;
    }
    DataDisplayGraphAbstractDataProcessor& data = *m_pDataProcessor;
    const quint32 window = data.samplesPerPoint();
    const quint32 block = quint32(m_firstBlock);
    const double position = timeAt(block) - alignedStartTime();
    // The last window may hold fewer samples than the others, as the walk draws it.
    auto windowAt = [&](qint64 w) {
        // windowLength reads the full length from the data processor, which the previous round may
        // have shortened.
        data.setSamplesPerPoint(window);
        const quint32 length = windowLength(w);
        data.setSampleOffset(quint32(m_startOffset + w * window));
        data.setSamplesPerPoint(length);
        return length;
    };
    for (int n = 0; n < count;) {
        const int index = first + n;
        if (index == 0 || m_valueDisplay == MEDIAN) {
            windowAt(index);
            points[n++] = data.medianPoint(position, block, quint32(channel));
        } else if (m_valueDisplay == MIN_MAX) {
            windowAt((index + 1) / 2);
            points[n++] = index % 2 ? data.minimumPoint(position - window * 0.5, block, quint32(channel))
                                    : data.maximumPoint(position, block, quint32(channel));
        } else {
            // Point 0 is the median, so samples start at point 1. With windows of 100, point 251
            // is sample 50 of window 2; one reading serves up to 50 points, and the next round
            // starts at window 3.
            const int w = (index - 1) / int(window);
            const int k = (index - 1) % int(window);
            const int length = int(windowAt(w));
            // The point lies past the newest sample, and so do all that follow it.
            if (k >= length)
                break;
            m_valueScratch.resize(length);
            data.originalPoints(position, block, quint32(channel), m_valueScratch);
            const int taken = std::min(length - k, count - n);
            std::copy(m_valueScratch.constBegin() + k, m_valueScratch.constBegin() + k + taken, points.begin() + n);
            n += taken;
        }
    }
    data.setSamplesPerPoint(window);
}

bool StandardDataDisplayGraphValueProcessor::valuePointsMeetGap(qint32 channel, int first, int count) const
{
    if (count < 1 || first < 0 || channel < 0 || !m_pSampleBuffer || m_firstBlock < 0
        || quint32(m_firstBlock) >= m_timeBuffer.rowCount()) {
        return false;
    }
    // The windows the points are reduced from follow the walk: one a point (median), one a pair after
    // the first point (minimum and maximum); original values reduce only the first point's window.
    qint64 firstWindow = first;
    qint64 lastWindow = qint64(first) + count - 1;
    if (m_valueDisplay == MIN_MAX) {
        // Points 2w - 1 and 2w come from window w: points 3 to 6 need windows 2 and 3.
        firstWindow = (firstWindow + 1) / 2;
        lastWindow = (lastWindow + 1) / 2;
    } else if (m_valueDisplay != MEDIAN) {
        if (first > 0)
            return false;
        lastWindow = 0;
    }
    DataDisplayGraphAbstractDataProcessor& data = *m_pDataProcessor;
    const quint32 window = data.samplesPerPoint();
    // Unlike valuePointsAt, this puts the offset back as well as the window length, so the data
    // processor's settings are unchanged for the caller.
    const quint32 offset = data.sampleOffset();
    bool meets = false;
    for (qint64 w = firstWindow; w <= lastWindow && !meets; ++w) {
        data.setSampleOffset(quint32(m_startOffset + w * window));
        data.setSamplesPerPoint(windowLength(w));
        meets = data.windowHasGap(quint32(m_firstBlock), quint32(channel));
        data.setSamplesPerPoint(window);
    }
    data.setSampleOffset(offset);
    return meets;
}

// The number of the sample in row 0, counted from the start of the recording; the time buffer
// drops one row for each block.
quint64 StandardDataDisplayGraphValueProcessor::firstSample() const
{
    return m_timeBuffer.droppedRows() * m_pDataProcessor->blockSize();
}

void StandardDataDisplayGraphValueProcessor::followSamples()
{
    // Both buffers loop together, or the time rows cannot tell where the samples start.
    if (m_pSampleBuffer && m_pSampleBuffer->isRing() == m_timeBuffer.isRing()) {
        const bool isSigned = !m_pPaintProcessor || m_pPaintProcessor->valueInput() != WORD_VALUE;
        m_summary.follow(*m_pSampleBuffer, firstSample(), m_timeBuffer.recording(), isSigned);
    }
}

const DataDisplayGraphSampleSummary* StandardDataDisplayGraphValueProcessor::followingSummary() const
{
    if (!m_pSampleBuffer || m_pSampleBuffer->isRing() != m_timeBuffer.isRing())
        return nullptr;
    // The summary counts only while it follows this buffer from this first sample. Otherwise
    // callers get null and have to do without it.
    return m_summary.follows(*m_pSampleBuffer, firstSample()) ? &m_summary : nullptr;
}

// Fills four pixel rows for a stretch of original values: first sample, smallest row, largest row,
// last sample. The array needs room for four and is not written when the result is false. Point 0
// is refused because it is a median and not a sample.
bool StandardDataDisplayGraphValueProcessor::valuePointRows(qint32 channel, int first, int count, int* rows) const
{
    if (m_valueDisplay != ORIGINAL || first < 1 || count < 1 || channel < 0 || m_firstBlock < 0)
        return false;
    const DataDisplayGraphSampleSummary* summary = followingSummary();
    if (!summary || quint32(channel) >= m_pSampleBuffer->columnCount())
        return false;
    // Past the first point, the walk's points are the samples from the start offset on, in a row.
    const quint64 begin = quint64(blockSize()) * quint32(m_firstBlock) + m_startOffset + quint64(first - 1);
    const quint64 end = begin + quint64(count);
    // This also keeps both ends within 32 bits, so the casts below lose nothing.
    if (end > m_pSampleBuffer->rowCount())
        return false;
    const DataDisplayGraphValueAxis axis = DataDisplayGraphValueAxis::of(*widget());
    const bool isSigned = summary->isSigned();
    auto rowOf = [&](short sample) {
        // The same bits read either way: a stored -1 stands for 65535 when the samples are words.
        const double value = isSigned ? double(sample) : double(quint16(sample));
        return DataDisplayGraphColumnRaster::pixelCoordinate(axis.row(value));
    };
    short lowest = 0;
    short highest = 0;
    summary->extremes(quint32(begin), quint32(end), quint32(channel), lowest, highest);
    const int a = rowOf(lowest);
    const int b = rowOf(highest);
    rows[0] = rowOf(*m_pSampleBuffer->atUnchecked(quint32(begin), quint32(channel)));
    // Ordered only after the conversion, since the axis decides whether a larger value gets a
    // larger or a smaller row.
    rows[1] = std::min(a, b);
    rows[2] = std::max(a, b);
    rows[3] = rowOf(*m_pSampleBuffer->atUnchecked(quint32(end - 1), quint32(channel)));
    return true;
}

// Finds the first block at or after the given time, or -1 when there is none, when the buffer is
// empty or when the time is not finite.
qint32 StandardDataDisplayGraphValueProcessor::findBlock(double time) const
{
    const quint32 blocks = m_timeBuffer.rowCount();
    if (blocks == 0 || !std::isfinite(time))
        return -1;
    const quint32 window = samplesPerPoint();
    const quint32 blockRows = blockSize();
    const qint64 first = qint64(firstTime());
    // The limits lie just inside the 64-bit range, so a huge time does not overflow the
    // conversion.
    const qint64 t = qint64(std::clamp(time, -9.0e18, 9.0e18));
    const qint64 divisor = std::max<qint64>(window <= blockRows ? blockRows : window, 1);
    // The guess only shortens the search and starts two steps early: with a first time of 0,
    // blocks of 100 and time 1050 it is 10 - 2 = 8. The check below goes back to row 0 if the
    // guess turns out too late.
    const qint64 guess = std::clamp<qint64>((t - first) / divisor - 2, 0, std::numeric_limits<qint32>::max());
    quint32 start = quint32(guess);
    quint32 stride = 1;
    if (window > blockRows) {
        // When a window spans several blocks, only every stride-th row can be the result: a window
        // of 400 over blocks of 100 considers rows 0, 4, 8 and so on. Rounding the start down
        // keeps it on one of these rows.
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
        // The number of candidate rows, rounded up: 10 blocks from row 4 with a stride of 4 give
        // 2, rows 4 and 8. If neither is late enough, low ends at 2, and row 12 lies outside,
        // which gives -1.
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
    // Where times step back, halving could miss the first match, so the rows are tried in order.
    for (quint64 row = start; row < blocks; row += stride) {
        if (times[row] >= time)
            return qint32(row);
    }
    return -1;
}

} // namespace tovren::Quorvel::data
