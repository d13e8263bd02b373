#pragma once

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphColumnRaster.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphColumnRuns.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphSampleSummary.h"

#include <QPointF>
#include <QSize>
#include <QVector>

namespace tovren::Quorvel::data {

class StandardDataDisplayGraphValueProcessor;

// Builds each channel's curve of a live frame from runs of walked points that share a pixel
// column, and keeps what every run drew for the next frame. The column raster draws a run by its
// first, highest, lowest and last pixel row alone, and those rows follow from the run's samples
// and the value axis; so a run made from the same samples as one of the last frame takes over
// its rows, in whichever column it now lies, instead of reading its samples again. Only the runs
// of new data and those the scroll split or joined are read.
class DataDisplayGraphLiveCurves
{
public:
    // Fills one raster per channel, hidden ones left empty, from the frame's runs (found by walking
    // the gap markers, whose points lie where the values' do).
    // takeOver says whether the last build's rows still hold: the same recording, its samples
    // known by their keys, drawn in the same display mode on the same value axis. Where the rows
    // have moved since (a looping buffer), a run whose windows meet a gap is read again: its points
    // come from windows found by searching back through the rows, which depends on where they start.
    void build(StandardDataDisplayGraphValueProcessor& values, const DataDisplayGraphColumnRuns& runs,
               const QVector<bool>& shown, bool takeOver, bool rowsMoved, const QSize& size,
               QVector<DataDisplayGraphColumnRaster>& curves);
    // How many runs the last build took over and how many it read, and of those how many it found
    // from the sample summary; and the points its curves were drawn from, up to four a run.
    int takenOver() const { return m_takenOver; }
    int read() const { return m_read; }
    int summarised() const { return m_summarised; }
    int drawnPoints() const { return m_drawnPoints; }

private:
    using Run = DataDisplayGraphColumnRuns::Run;
    static constexpr int kRowsPerRun = 4;

    // A run of this many points holds at least one of the summary's finest blocks.
    static constexpr int kSummarisedRun = 2 << DataDisplayGraphSampleSummary::kFirstShift;

    void readRuns(StandardDataDisplayGraphValueProcessor& values, int channel, int from, int to, QVector<int>& rows);
    void readPoints(StandardDataDisplayGraphValueProcessor& values, int channel, int from, int to, QVector<int>& rows);
    void drawRuns(const QVector<int>& rows, DataDisplayGraphColumnRaster& curve);

    QVector<Run> m_runs;
    QVector<Run> m_lastRuns;
    // Per channel, four pixel rows a run: the first, the highest and the lowest (in either order:
    // inside its column a run lights the rows between them), the last.
    QVector<QVector<int>> m_rows;
    QVector<QVector<int>> m_lastRows;
    QVector<QPointF> m_points;
    int m_takenOver = 0;
    int m_read = 0;
    int m_summarised = 0;
    int m_drawnPoints = 0;
};

} // namespace tovren::Quorvel::data
