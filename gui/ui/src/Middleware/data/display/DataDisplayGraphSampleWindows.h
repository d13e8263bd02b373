#pragma once

#include "gui/ui/src/Middleware/data/Fixed2DBlockBuffer.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphColumnRuns.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphSampleSummary.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphValueAxis.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWindowSettings.h"

#include <QPointF>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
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
    // The gap markers' x values are the ones originalGaps gives, from the same walk. whole: the
    // caller knows that no sample of the window is missing. Returns whether one is.
    bool originalGapRuns(double position, quint32 block, DataDisplayGraphColumnRuns& runs, bool whole) const
    {
        DataDisplayGraphColumnRuns::Adder adder(runs);
        // Where no sample of the window is missing, only the places are walked, a column at a time.
        if (whole || !holdsMissing(firstRow(block), 0)) {
            walkColumns(position, adder);
            return false;
        }
        walk(position, block, 0, [&](quint32, double x, Sample value) { adder.add(x, value == kMissing); });
        return true;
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

    // Whether a sample of the window is missing in the channel: the summary's extremes rule it out
    // where they can, else the samples are looked at.
    bool holdsMissing(quint32 first, quint32 channel) const
    {
        if (!mayHoldMissing(first, channel))
            return false;
        bool missing = false;
        forEachSample(first, m_settings.samplesPerPoint, channel,
                      [&](quint32, Sample value) { missing |= value == kMissing; });
        return missing;
    }

    // Adds the window's places to the runs as walk accumulates them, a column at a time.
    void walkColumns(double position, DataDisplayGraphColumnRuns::Adder& adder) const
    {
        const double x0 = x(position);
        const double dx = x(position + 1) - x0;
        const qint64 count = m_settings.samplesPerPoint;
        double place = x0;
        for (qint64 k = 0; k < count;) {
            double step = 0.0;
            double top = 0.0;
            if (!evenSteps(place, dx, step, top) || !(step < 1.0)) {
                adder.add(place, false);
                place += dx;
                ++k;
                continue;
            }
            if (step == 0.0) {
                // Adding dx changes no place.
                adder.addInColumn(place, int(count - k));
                return;
            }
            const qint64 added = addEvenSteps(place, step, top, count - k, adder);
            // The place after them accumulates from the last one.
            place = place + double(added - 1) * step + dx;
            k += added;
        }
    }

    // Between two powers of two the doubles lie a fixed distance apart, so there every addition of
    // dx to a place adds dx rounded to that distance, unless dx lies halfway between two of them.
    // Gives that step, and the power of two above from, where the accumulation from from on goes by
    // even steps; false where it does not (below zero, a halfway step, the edges of the doubles).
    static bool evenSteps(double from, double dx, double& step, double& top)
    {
        if (!(from > 0.0) || !(dx > 0.0))
            return false;
        // from lies in [top / 2, top), where the doubles lie ulp apart.
        const int exponent = exponentOf(from);
        if (exponent <= kMantissaBits || exponent >= kExponentMask - 1)
            return false;
        top = powerOfTwo(exponent + 1);
        const double ulp = powerOfTwo(exponent - kMantissaBits);
        const double steps = dx / ulp;
        const double whole = std::floor(steps);
        const double fraction = steps - whole;
        if (fraction == 0.5)
            return false;
        step = (fraction > 0.5 ? whole + 1.0 : whole) * ulp;
        return true;
    }

    // Adds up to `left` places from + i × step, a pixel column at a time, while they lie below top,
    // where each is had by one multiplication bit for bit as the accumulation gives it; returns how
    // many. A step below one pixel leaves no column between from's and the last one empty.
    static qint64 addEvenSteps(double from, double step, double top, qint64 left,
                               DataDisplayGraphColumnRuns::Adder& adder)
    {
        const double inverse = 1.0 / step;
        // The first place at or past the target, counted from from: estimated, then set right.
        auto firstAtOrPast = [&](double target) {
            qint64 i = qint64(std::clamp(std::ceil((target - from) * inverse), 1.0, double(left)));
            while (i > 1 && from + double(i - 1) * step >= target)
                --i;
            while (i < left && from + double(i) * step < target)
                ++i;
            return i;
        };
        qint64 first = 0;
        for (double target = std::floor(from) + 1.0;; target += 1.0) {
            const bool last = !(target < top);
            const qint64 end = firstAtOrPast(last ? top : target);
            adder.addInColumn(from + double(first) * step, int(end - first));
            first = end;
            if (last || first >= left)
                return first;
        }
    }

    // The biased exponent field of a double, and the power of two that has the given one.
    static constexpr int kMantissaBits = std::numeric_limits<double>::digits - 1;
    static constexpr int kExponentMask = 0x7FF;
    static int exponentOf(double value)
    {
        quint64 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return int(bits >> kMantissaBits) & kExponentMask;
    }
    static double powerOfTwo(int exponent)
    {
        const quint64 bits = quint64(exponent) << kMantissaBits;
        double value = 0.0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // Visits each sample of rows [first, first + count) of the channel with its index.
    template <class Visit>
    void forEachSample(quint32 first, quint32 count, quint32 channel, Visit visit) const
    {
        if (count == 0)
            return;
        // A window that does not wrap round a ring lies in one stretch of rows, read by pointer.
        const short* start = m_samples.atUnchecked(first, channel);
        const std::ptrdiff_t stride = m_samples.columnCount();
        if (m_samples.atUnchecked(first + count - 1, channel) - start == std::ptrdiff_t(count - 1) * stride) {
            for (quint32 k = 0; k < count; ++k)
                visit(k, Sample(start[std::ptrdiff_t(k) * stride]));
            return;
        }
        for (quint32 k = 0; k < count; ++k)
            visit(k, sample(first + k, channel));
    }

    // Visits each sample of the window with its index and x value; the x values are accumulated.
    template <class Visit>
    void walk(double position, quint32 block, quint32 channel, Visit visit) const
    {
        const double x0 = x(position);
        const double dx = x(position + 1) - x0;
        double xk = x0;
        forEachSample(firstRow(block), m_settings.samplesPerPoint, channel, [&](quint32 k, Sample value) {
            visit(k, xk, value);
            xk += dx;
        });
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
