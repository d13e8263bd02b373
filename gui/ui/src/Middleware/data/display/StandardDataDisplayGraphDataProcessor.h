/*
 * Answers the graph's queries for points and gaps from the samples held by the value processor.
 * The setters only store numbers in the settings; each query then builds a fresh windows object
 * from the sample buffer, those settings and the widget's value axis, and forwards its arguments
 * to it. No result is cached here, so a changed setting counts from the next query on.
 */
#pragma once

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphAbstractDataProcessor.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphSampleWindows.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphValueAxis.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWindowSettings.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphValueProcessor.h"

namespace tovren::Quorvel::data {

// The data processor over the value processor's sample buffer, for samples read as Sample (qint16
// or quint16). The signed and the unsigned graph processors are its two instances; they differ in
// nothing else but their defaults.
template <class Sample>
class StandardDataDisplayGraphDataProcessor : public DataDisplayGraphAbstractDataProcessor
{
public:
    // The default window sets both the block size and the samples per point: 8 gives blocks of 8
    // samples and a window of 8. It does not pass through setSamplesPerPoint, so it must not be 0.
    // The initialiser is positional and depends on the field order of the settings struct.
    StandardDataDisplayGraphDataProcessor(DataDisplayGraphWidget* widget,
                                          StandardDataDisplayGraphValueProcessor* valueProcessor,
                                          quint32 defaultWindow)
        : DataDisplayGraphAbstractDataProcessor(widget)
        , m_pValueProcessor(valueProcessor)
        , m_settings{defaultWindow, 0, defaultWindow, 40.0, 1000.0}
    {
    }

    quint32 blockSize() const override { return m_settings.blockSize; }
    void setBlockSize(quint32 samples) override { m_settings.blockSize = samples; }
    // Turns a period into a rate: 4 ms gives 1000 / 4 = 250 samples per second. The period must be
    // above 0.
    void setSamplePeriod(double milliseconds) override { m_settings.timeBase = 1000.0 / milliseconds; }
    quint32 sampleOffset() const override { return m_settings.sampleOffset; }
    void setSampleOffset(quint32 samples) override { m_settings.sampleOffset = samples; }
    quint32 samplesPerPoint() const override { return m_settings.samplesPerPoint; }
    // A window of no samples is taken as one sample.
    void setSamplesPerPoint(quint32 samples) override { m_settings.samplesPerPoint = samples ? samples : 1; }
    double xScale() const override { return m_settings.xScale; }
    // Divided by the time base this gives the pixels per sample: the initial 40 / 1000 is 0.04, or
    // 25 samples to a pixel.
    void setXScale(double pixelsPerSecond) override { m_settings.xScale = pixelsPerSecond; }
    QPointF medianPoint(double position, quint32 block, quint32 channel) const override
    {
        return windows().median(position, block, channel);
    }
    QPointF minimumPoint(double position, quint32 block, quint32 channel) const override
    {
        return windows().minimum(position, block, channel);
    }
    QPointF maximumPoint(double position, quint32 block, quint32 channel) const override
    {
        return windows().maximum(position, block, channel);
    }
    // Takes no channel, so the point cannot depend on one, whereas windowHasGap is asked per
    // channel.
    QPointF gapPoint(double position, quint32 block) const override { return windows().gap(position, block); }
    void originalPoints(double position, quint32 block, quint32 channel, QVector<QPointF>& points) const override
    {
        windows().original(position, block, channel, points);
    }
    void originalGapPoints(double position, quint32 block, QVector<QPointF>& points) const override
    {
        windows().originalGaps(position, block, points);
    }
    bool windowHasGap(quint32 block, quint32 channel) const override { return windows().hasGap(block, channel); }
    bool originalGapRuns(double position, quint32 block, DataDisplayGraphColumnRuns& runs,
                         bool whole) const override
    {
        return windows().originalGapRuns(position, block, runs, whole);
    }

private:
    // The windows of the current sample buffer under the widget's current geometry.
    DataDisplayGraphSampleWindows<Sample> windows() const
    {
        // The buffer pointer is dereferenced at once, so a buffer must exist before any query.
        // Buffer, axis and following summary are fetched anew each time, which keeps them in step
        // with one another.
        return {*m_pValueProcessor->sampleBuffer(), m_settings, DataDisplayGraphValueAxis::of(*m_pWidget),
                m_pValueProcessor->followingSummary()};
    }

    // Not deleted here; it must outlive the last query.
    StandardDataDisplayGraphValueProcessor* m_pValueProcessor = nullptr;
    DataDisplayGraphWindowSettings m_settings;
};

} // namespace tovren::Quorvel::data
