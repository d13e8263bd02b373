#pragma once

#include "gui/ui/src/Middleware/data/Fixed2DBlockBuffer.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphColumnRuns.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphSampleSummary.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphValueAxis.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWindowSettings.h"

#include <QPointF>
#include <QVector>

#include <algorithm>
#include <cstddef>
#include <limits>

namespace tovren::Quorvel::data {

// The reductions and point formulas shared by the signed and the unsigned data processor; Sample
// is qint16 or quint16 and decides how the 16-bit patterns compare and where they are drawn.
// Rows are read ring-aware and unchecked: the callers keep them inside the buffer.
template <class Sample>
class DataDisplayGraphSampleWindows
{
public:
    static constexpr Sample kMissing = Sample(0xCCCC);
    // Windows from two of the summary's finest blocks on are reduced through it.
    static constexpr quint32 kSummarisedWindow = 2u << DataDisplayGraphSampleSummary::kFirstShift;

    // A summary, where given, describes the samples as they are now and compares as Sample does.
    DataDisplayGraphSampleWindows(const Fixed2DBlockBuffer<short>& samples,
                                  const DataDisplayGraphWindowSettings& settings,
                                  const DataDisplayGraphValueAxis& axis,
                                  const DataDisplayGraphSampleSummary* summary = nullptr)
        : m_samples(samples)
        , m_settings(settings)
        , m_axis(axis)
        , m_pSummary(summary && summary->isSigned() == std::numeric_limits<Sample>::is_signed ? summary : nullptr)
    {
    }

    QPointF median(double position, quint32 block, quint32 channel) const
    {
        const quint32 packed = windowMinMax(firstRow(block), channel);
        const double minimum = low(packed);
        const double maximum = high(packed);
        return {x(position), yOf(minimum + (maximum - minimum) * 0.5)};
    }
    QPointF minimum(double position, quint32 block, quint32 channel) const
    {
        return {x(position), yOf(low(windowMinMax(firstRow(block), channel)))};
    }
    QPointF maximum(double position, quint32 block, quint32 channel) const
    {
        return {x(position), yOf(high(windowMinMax(firstRow(block), channel)))};
    }
    QPointF gap(double position, quint32 block) const
    {
        return {x(position), hasGap(block, 0) ? -1.0 : 1.0};
    }
    bool hasGap(quint32 block, quint32 channel) const { return windowHasGap(firstRow(block), channel); }
    void original(double position, quint32 block, quint32 channel, QVector<QPointF>& points) const
    {
        QPointF* out = points.data();
        walk(position, block, channel, [&](quint32 k, double x, Sample value) { out[k] = QPointF(x, yOf(value)); });
    }
    void originalGaps(double position, quint32 block, QVector<QPointF>& points) const
    {
        QPointF* out = points.data();
        walk(position, block, 0, [&](quint32 k, double x, Sample value) { out[k] = QPointF(x, gapY(value)); });
    }
    // The gap markers' x values are the ones originalGaps gives, from the same walk.
    void originalGapRuns(double position, quint32 block, DataDisplayGraphColumnRuns& runs) const
    {
        DataDisplayGraphColumnRuns::Adder adder(runs);
        // Where the summary shows no missing sample in the window, only the places are walked.
        if (!mayHoldMissing(firstRow(block), 0)) {
            walkPlaces(position, [&](double x) { adder.add(x, false); });
            return;
        }
        walk(position, block, 0, [&](quint32, double x, Sample value) { adder.add(x, value == kMissing); });
    }

private:
    quint32 firstRow(quint32 block) const { return m_settings.blockSize * block + m_settings.sampleOffset; }
    double x(double position) const
    {
        return (double(m_settings.sampleOffset) + position) * m_settings.xScale / m_settings.timeBase;
    }
    double yOf(double value) const { return m_axis.row(value); }
    Sample sample(quint32 row, quint32 channel) const { return Sample(*m_samples.atUnchecked(row, channel)); }

    static quint32 pack(Sample minimum, Sample maximum)
    {
        return quint32(quint16(maximum)) << 16 | quint16(minimum);
    }
    static double low(quint32 packed) { return double(Sample(quint16(packed & 0xFFFF))); }
    static double high(quint32 packed) { return double(Sample(quint16(packed >> 16))); }

    static double gapY(Sample value) { return value == kMissing ? -1.0 : 1.0; }

    // Whether the window's samples in the channel may hold a missing one: false only where the
    // summary's extremes leave it out.
    bool mayHoldMissing(quint32 first, quint32 channel) const
    {
        if (!m_pSummary || m_settings.samplesPerPoint < kSummarisedWindow)
            return true;
        short lowest = 0;
        short highest = 0;
        m_pSummary->extremes(first, first + m_settings.samplesPerPoint, channel, lowest, highest);
        return !(kMissing < Sample(lowest) || Sample(highest) < kMissing);
    }

    // Visits the x value of each sample of the window, accumulated as walk accumulates them.
    template <class Visit>
    void walkPlaces(double position, Visit visit) const
    {
        const double x0 = x(position);
        const double dx = x(position + 1) - x0;
        double xk = x0;
        for (quint32 k = 0; k < m_settings.samplesPerPoint; ++k) {
            visit(xk);
            xk += dx;
        }
    }

    // Visits each sample of the window with its index and x value; the x values are accumulated.
    template <class Visit>
    void walk(double position, quint32 block, quint32 channel, Visit visit) const
    {
        const double x0 = x(position);
        const double dx = x(position + 1) - x0;
        const quint32 first = firstRow(block);
        const quint32 count = m_settings.samplesPerPoint;
        double xk = x0;
        if (count == 0)
            return;
        // A window that does not wrap round a ring lies in one stretch of rows, read by pointer.
        const short* start = m_samples.atUnchecked(first, channel);
        const std::ptrdiff_t stride = m_samples.columnCount();
        if (m_samples.atUnchecked(first + count - 1, channel) - start == std::ptrdiff_t(count - 1) * stride) {
            for (quint32 k = 0; k < count; ++k) {
                visit(k, xk, Sample(start[std::ptrdiff_t(k) * stride]));
                xk += dx;
            }
            return;
        }
        for (quint32 k = 0; k < count; ++k) {
            visit(k, xk, sample(first + k, channel));
            xk += dx;
        }
    }

    // Windows longer than a block are tested once per block only: a lost packet fills whole blocks.
    bool windowHasGap(quint32 first, quint32 channel) const
    {
        const quint32 window = m_settings.samplesPerPoint;
        // Before the set-up gives a block size every row is a block of its own.
        const quint32 step = std::max<quint32>(m_settings.blockSize, 1);
        if (window <= step)
            return sample(first, channel) == kMissing;
        const qint64 end = qint64(first) + window;
        for (qint64 row = first; row < end; row += step) {
            if (sample(quint32(row), channel) == kMissing)
                return true;
        }
        return false;
    }

    // The window's extremes, packed maximum high and minimum low. A window with a gap falls back
    // to the last valid window before it; each fallback starts strictly further back, and row 0
    // never counts as valid.
    quint32 windowMinMax(quint32 first, quint32 channel) const
    {
        const quint32 window = m_settings.samplesPerPoint;
        while (windowHasGap(first, channel)) {
            if (first <= 1)
                return pack(kMissing, kMissing);
            quint32 valid = first - 1;
            while (valid >= 1 && sample(valid, channel) == kMissing)
                --valid;
            if (valid == 0)
                return pack(kMissing, kMissing);
            if (valid + 1 < window)
                return pack(sample(valid, channel), sample(valid, channel));
            first = valid + 1 - window;
        }
        if (window == 1)
            return pack(sample(first, channel), sample(first, channel));
        // A long window's extremes come from the summary's blocks; it finds what the scan finds.
        if (m_pSummary && window >= kSummarisedWindow) {
            short lowest = 0;
            short highest = 0;
            m_pSummary->extremes(first, first + window, channel, lowest, highest);
            return pack(Sample(lowest), Sample(highest));
        }
        Sample minimum = std::numeric_limits<Sample>::max();
        Sample maximum = std::numeric_limits<Sample>::min();
        for (quint32 row = first; row < first + window; ++row) {
            const Sample value = sample(row, channel);
            if (value < minimum)
                minimum = value;
            if (value > maximum)
                maximum = value;
        }
        return pack(minimum, maximum);
    }

    const Fixed2DBlockBuffer<short>& m_samples;
    const DataDisplayGraphWindowSettings& m_settings;
    const DataDisplayGraphValueAxis m_axis;
    const DataDisplayGraphSampleSummary* m_pSummary = nullptr;
};

} // namespace tovren::Quorvel::data
