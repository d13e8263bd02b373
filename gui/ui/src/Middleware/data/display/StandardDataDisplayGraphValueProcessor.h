#pragma once

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphAbstractValueProcessor.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphSampleSummary.h"

#include <QPointF>
#include <QVector>

namespace tovren::Quorvel::data {

class DataDisplayGraphColumnRuns;
class DataDisplayGraphPointRing;
class StandardDataDisplayGraphPaintProcessor;

// Walks the sample buffer from the first drawn block to the newest sample, window by window, and
// fills the paint processor's rings with the points of the display mode.
class StandardDataDisplayGraphValueProcessor : public DataDisplayGraphAbstractValueProcessor
{
    Q_OBJECT

public:
    StandardDataDisplayGraphValueProcessor(DataDisplayGraphWidget* widget,
                                           StandardDataDisplayGraphPaintProcessor* paintProcessor);
    ~StandardDataDisplayGraphValueProcessor() override;

    DataDisplayGraphAbstractDataProcessor* dataProcessor() const { return m_pDataProcessor; }

    quint32 blockSize() const override;
    void setBlockSize(quint32 samples) override;
    double samplePeriod() const override { return m_samplePeriod; }
    void setSamplePeriod(double milliseconds) override;
    quint32 sampleOffset() const override;
    void setSampleOffset(quint32 samples) override;
    quint32 samplesPerPoint() const override;
    void setSamplesPerPoint(quint32 samples) override;
    double xScale() const override;
    void setXScale(double pixelsPerSecond) override;
    ValueDisplay valueDisplay() const override { return m_valueDisplay; }
    void setValueDisplay(ValueDisplay display) override { m_valueDisplay = display; }
    qint32 firstBlock() const override { return m_firstBlock; }
    void setFirstBlock(qint32 block) override { m_firstBlock = block; }
    double alignmentPeriod() const override { return m_alignmentPeriod; }
    void setAlignmentPeriod(double period) override { m_alignmentPeriod = period; }
    void startPosition(quint32& offset, double& time) const override;
    void setStartPosition(quint32 offset, double time) override;
    void resetStartPosition() override;
    double firstTime() const override;
    double lastTime() const override;
    bool setDataProcessor(DataDisplayGraphAbstractDataProcessor* processor) override;
    void buildValuePoints(qint32 channel) override;
    void buildGapPoints(qint32 mode) override;
    qint32 findBlock(double time) const override;
    double alignedStartTime() const override;

    // Whether the curve's points are thinned to what the column raster draws of them while they
    // are collected; gap markers are always collected whole.
    bool isReducingToColumns() const { return m_reducingToColumns; }
    void setReducingToColumns(bool reducing) { m_reducingToColumns = reducing; }

    // Walks the gap markers as buildGapPoints does for the display mode, up to the gap ring's
    // capacity, but only notes the runs of markers in one pixel column, with their point keys.
    void buildGapRuns(DataDisplayGraphColumnRuns& runs);
    // How many windows of original values the last gap runs walked, and how many of them it looked
    // at the samples of: the others were known to hold no missing sample from an earlier walk.
    int gapRunWindows() const { return m_gapRunWindows; }
    int gapRunWindowsRead() const { return m_gapRunWindowsRead; }
    // The points buildValuePoints walks for the channel, from index first on, count of them; the
    // walk's windows follow each other from the start offset, and so do their points.
    void valuePointsAt(qint32 channel, int first, int count, QVector<QPointF>& points);
    // What the walked point at the index is made from, the same for every frame of a recording,
    // also while its buffers loop: its sample's place in the whole recording (original values), or
    // its window's first sample's (twice that, plus one for the maximum, for minimum and maximum);
    // -1 where the walk's first point stands for the first window in front of its own points.
    qint64 valuePointKey(int index) const;
    // Whether a window that the points first to first + count - 1 are reduced from has a missing
    // sample in the channel: such a point is the last valid window's before it, and which one that
    // is depends on where the buffer's rows start, so it is not known again once a ring moves.
    bool valuePointsMeetGap(qint32 channel, int first, int count) const;

    // Brings the summary of the samples up to the sample buffer; the paint processor does so before
    // it builds its curves, so that they are drawn from the summary where it serves.
    void followSamples();
    // The summary while it describes the sample buffer as it is, else null.
    const DataDisplayGraphSampleSummary* followingSummary() const;
    const DataDisplayGraphSampleSummary& sampleSummary() const { return m_summary; }
    // The pixel rows of the first, the highest, the lowest and the last of the walked points first
    // to first + count - 1, from the summary, where those points are a stretch of samples (original
    // values after the walk's first point) and the summary describes them; false where not.
    bool valuePointRows(qint32 channel, int first, int count, int* rows) const;

private:
    enum class Walk { Values, Gaps };
    // The windows walked after the first point; Nothing stops after it.
    enum class Windows { Median, MinMax, Original, Nothing };
    static Windows windowsOf(ValueDisplay display);
    // Appends to the ring, or to the runs where given, the ring bounding the walk either way.
    void walk(DataDisplayGraphPointRing& ring, Walk what, Windows windows, quint32 channel,
              DataDisplayGraphColumnRuns* runs = nullptr);
    double timeAt(quint32 row) const;
    // The recording's sample in the sample buffer's first row.
    quint64 firstSample() const;

    // How many samples the walk's window of that number holds: the last may hold fewer.
    quint32 windowLength(qint64 window) const;

    StandardDataDisplayGraphPaintProcessor* m_pPaintProcessor = nullptr;
    DataDisplayGraphAbstractDataProcessor* m_pDataProcessor = nullptr;
    ValueDisplay m_valueDisplay = ORIGINAL;
    qint32 m_firstBlock = 0;
    double m_startTime = 0.0;
    quint32 m_startOffset = 0;
    double m_alignmentPeriod = 25.0;
    double m_samplePeriod = 1.0;
    bool m_reducingToColumns = false;
    // The index of the last walk's first point from a shortened last window; -1 without one.
    int m_partialFrom = -1;
    int m_gapRunWindows = 0;
    int m_gapRunWindowsRead = 0;
    QVector<QPointF> m_valueScratch;
    QVector<QPointF> m_markerScratch;
    DataDisplayGraphSampleSummary m_summary;
};

} // namespace tovren::Quorvel::data
