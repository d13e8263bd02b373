#pragma once

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphProcessor.h"

#include <QPointF>
#include <QVector>

namespace tovren::Quorvel::data {

class DataDisplayGraphColumnRuns;

// Turns windows of one channel's samples into graph coordinates: the only place where sample
// values become pixels. The value processor asks it for the points of its display mode.
class DataDisplayGraphAbstractDataProcessor : public DataDisplayGraphProcessor
{
    Q_OBJECT

public:
    using DataDisplayGraphProcessor::DataDisplayGraphProcessor;

    virtual quint32 blockSize() const = 0;
    virtual void setBlockSize(quint32 samples) = 0;
    virtual void setSamplePeriod(double milliseconds) = 0;
    virtual quint32 sampleOffset() const = 0;
    virtual void setSampleOffset(quint32 samples) = 0;
    virtual quint32 samplesPerPoint() const = 0;
    virtual void setSamplesPerPoint(quint32 samples) = 0;
    virtual double xScale() const = 0;
    virtual void setXScale(double pixelsPerSecond) = 0;
    virtual QPointF medianPoint(double position, quint32 block, quint32 channel) const = 0;
    virtual QPointF minimumPoint(double position, quint32 block, quint32 channel) const = 0;
    virtual QPointF maximumPoint(double position, quint32 block, quint32 channel) const = 0;
    // y is -1.0 where channel 0 has a missing sample, else 1.0.
    virtual QPointF gapPoint(double position, quint32 block) const = 0;
    // Write elements 0 to samplesPerPoint() - 1; the caller sizes the vector.
    virtual void originalPoints(double position, quint32 block, quint32 channel, QVector<QPointF>& points) const = 0;
    virtual void originalGapPoints(double position, quint32 block, QVector<QPointF>& points) const = 0;
    // Whether the reduction of the window finds a missing sample in the channel, and so takes the
    // last valid window before it instead.
    virtual bool windowHasGap(quint32 block, quint32 channel) const = 0;
    // Adds the points originalGapPoints would write to the runs, without making them; whole where
    // the caller knows that no sample of the window is missing. Returns whether one is.
    virtual bool originalGapRuns(double position, quint32 block, DataDisplayGraphColumnRuns& runs,
                                 bool whole) const = 0;
};

} // namespace tovren::Quorvel::data
