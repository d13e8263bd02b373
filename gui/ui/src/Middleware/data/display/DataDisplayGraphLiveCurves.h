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
    // previous, when given, holds the rasters the last build filled, and shift the whole columns
    // the picture moved left by since: a column all of whose runs and segments were taken over and
    // moved by the shift is then taken from the previous raster instead of being drawn again.
    void build(StandardDataDisplayGraphValueProcessor& values, const DataDisplayGraphColumnRuns& runs,
               const QVector<bool>& shown, bool takeOver, bool rowsMoved, const QSize& size,
               QVector<DataDisplayGraphColumnRaster>& curves,
               const QVector<DataDisplayGraphColumnRaster>* previous = nullptr, int shift = -1);
    // Counts the builds from 1, so that a caller knows whether its rasters are the last build's.
    quint64 builds() const { return m_builds; }
    // Whether every channel's column x of the last build is the previous raster's column x + shift,
    // taken over instead of drawn; with how many columns were.
    bool copiedColumn(int x) const { return x >= 0 && x < m_copied.size() && m_copied.at(x); }
    int copiedColumns() const { return m_copiedColumns; }
    int copyShift() const { return m_copyShift; }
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
    // Draws the runs and segments that reach into changed columns over the previous raster moved.
    void drawChangedRuns(const QVector<int>& rows, const DataDisplayGraphColumnRaster& previous, int shift,
                         DataDisplayGraphColumnRaster& curve);

    QVector<Run> m_runs;
    QVector<Run> m_lastRuns;
    // Per channel, four pixel rows a run: the first, the highest and the lowest (in either order:
    // inside its column a run lights the rows between them), the last.
    QVector<QVector<int>> m_rows;
    QVector<QVector<int>> m_lastRows;
    QVector<QPointF> m_points;
    // Per run of this build, the last build's run it took over, or -1.
    QVector<int> m_takenFrom;
    // Per last run, whether this build drew its span (1) and its segment from the run before (2)
    // moved by the shift.
    QVector<char> m_lastMatched;
    // Per column, whether one channel's column changed, and whether every channel's was copied.
    QVector<char> m_changed;
    QVector<char> m_copied;
    QVector<bool> m_lastShown;
    int m_copiedColumns = 0;
    int m_copyShift = -1;
    quint64 m_builds = 0;
    int m_takenOver = 0;
    int m_read = 0;
    int m_summarised = 0;
    int m_drawnPoints = 0;
};

} // namespace tovren::Quorvel::data
