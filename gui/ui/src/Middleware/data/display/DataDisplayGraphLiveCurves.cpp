#include "gui/ui/src/Middleware/data/display/DataDisplayGraphLiveCurves.h"

#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphValueProcessor.h"

#include <algorithm>

namespace tovren::Quorvel::data {

void DataDisplayGraphLiveCurves::build(StandardDataDisplayGraphValueProcessor& values,
                                       const DataDisplayGraphColumnRuns& runs, const QVector<bool>& shown,
                                       bool takeOver, bool rowsMoved, const QSize& size,
                                       QVector<DataDisplayGraphColumnRaster>& curves,
                                       const QVector<DataDisplayGraphColumnRaster>* previous, int shift)
{
    m_runs = runs.runs();
    const int channels = curves.size();
    const int width = std::max(size.width(), 0);
    m_rows.resize(channels);
    m_lastRows.resize(channels);
    m_lastShown.resize(channels);
    m_takenOver = 0;
    m_read = 0;
    m_summarised = 0;
    m_drawnPoints = 0;
    ++m_builds;
    // The previous rasters serve only a picture moved by whole columns inside it, of the same size.
    const bool copying = takeOver && previous && previous->size() == channels && shift >= 0 && shift < width;
    m_copyShift = copying ? shift : -1;
    m_copied.fill(copying ? 1 : 0, width);
    for (const Run& run : m_runs)
        m_drawnPoints += std::min(run.count, kRowsPerRun);
    m_takenFrom.resize(m_runs.size());
    int* takenFrom = m_takenFrom.data();
    for (int channel = 0; channel < channels; ++channel) {
        DataDisplayGraphColumnRaster& curve = curves[channel];
        QVector<int>& rows = m_rows[channel];
        const bool wasShown = m_lastShown.at(channel);
        const bool isShown = channel < shown.size() && shown.at(channel);
        m_lastShown[channel] = isShown;
        const DataDisplayGraphColumnRaster* before = copying ? &previous->at(channel) : nullptr;
        if (before && (before->width() != width || wasShown != isShown))
            before = nullptr;
        if (!isShown) {
            rows.clear();
            curve.reset(width, size.height());
            // An empty curve stays the empty one it was.
            if (!before)
                m_copied.fill(0, width);
            continue;
        }
        rows.resize(m_runs.size() * kRowsPerRun);
        int* out = rows.data();
        const QVector<int>& lastRows = m_lastRows.at(channel);
        const int* lastOut = lastRows.constData();
        const bool mayTakeOver = takeOver && lastRows.size() == m_lastRuns.size() * kRowsPerRun;
        const Run* lastRuns = m_lastRuns.constData();
        const int lastCount = m_lastRuns.size();
        // Runs and their keys follow the walk, so the last build's runs are met in the same order.
        int last = 0;
        int unread = -1;
        for (int r = 0; r < m_runs.size(); ++r) {
            const Run& run = m_runs.at(r);
            bool taken = false;
            if (mayTakeOver && run.key >= 0) {
                while (last < lastCount && lastRuns[last].key < run.key)
                    ++last;
                if (last < lastCount) {
                    const Run& before = lastRuns[last];
                    taken = before.key == run.key && before.count == run.count
                            && !(rowsMoved && values.valuePointsMeetGap(channel, run.first, run.count));
                }
            }
            takenFrom[r] = taken ? last : -1;
            if (!taken) {
                if (unread < 0)
                    unread = r;
                continue;
            }
            if (unread >= 0) {
                readRuns(values, channel, unread, r, rows);
                unread = -1;
            }
            std::copy(lastOut + last * kRowsPerRun, lastOut + (last + 1) * kRowsPerRun, out + r * kRowsPerRun);
            ++m_takenOver;
        }
        if (unread >= 0)
            readRuns(values, channel, unread, m_runs.size(), rows);
        if (before && mayTakeOver) {
            drawChangedRuns(rows, *before, shift, curve);
        } else {
            curve.reset(width, size.height());
            drawRuns(rows, curve);
            m_copied.fill(0, width);
        }
    }
    m_copiedColumns = int(std::count(m_copied.constBegin(), m_copied.constEnd(), 1));
    m_lastRuns.swap(m_runs);
    m_lastRows.swap(m_rows);
}

namespace {

// The columns [from, to] (either way round) of a run or a segment between two runs, inside the plot.
inline bool clipColumns(int& from, int& to, int width)
{
    if (from > to)
        std::swap(from, to);
    from = std::max(from, 0);
    to = std::min(to, width - 1);
    return from <= to;
}

inline void markChanged(char* changed, int width, int from, int to)
{
    if (clipColumns(from, to, width))
        std::fill(changed + from, changed + to + 1, char(1));
}

inline bool reachesChanged(const char* changed, int width, int from, int to)
{
    if (!clipColumns(from, to, width))
        return false;
    for (int x = from; x <= to; ++x)
        if (changed[x])
            return true;
    return false;
}

} // namespace

void DataDisplayGraphLiveCurves::drawChangedRuns(const QVector<int>& rows, const DataDisplayGraphColumnRaster& previous,
                                                 int shift, DataDisplayGraphColumnRaster& curve)
{
    // A column shows what the runs in it and the segments across it light, and a run or a segment
    // lights the same pixels moved by whole columns when both its ends move so. A column that only
    // such moved ones reach, now as before the move, is therefore the previous raster's column
    // shift places to its right; the others are drawn again.
    const int width = previous.width();
    m_changed.fill(0, width);
    m_lastMatched.fill(0, m_lastRuns.size());
    char* changed = m_changed.data();
    char* matched = m_lastMatched.data();
    const Run* runs = m_runs.constData();
    const Run* lastRuns = m_lastRuns.constData();
    const int* takenFrom = m_takenFrom.constData();
    const int count = m_runs.size();
    const int lastCount = m_lastRuns.size();
    markChanged(changed, width, width - shift, width - 1);
    bool movedBefore = false;
    for (int r = 0; r < count; ++r) {
        const int from = takenFrom[r];
        const int column = runs[r].column;
        const bool moved = from >= 0 && column == lastRuns[from].column - shift;
        if (moved)
            matched[from] |= 1;
        else
            markChanged(changed, width, column, column);
        if (r > 0) {
            if (moved && movedBefore && from == takenFrom[r - 1] + 1)
                matched[from] |= 2;
            else
                markChanged(changed, width, runs[r - 1].column, column);
        }
        movedBefore = moved;
    }
    // What the last build drew and this one does not is gone from its columns.
    for (int j = 0; j < lastCount; ++j) {
        const int column = lastRuns[j].column - shift;
        if (!(matched[j] & 1))
            markChanged(changed, width, column, column);
        if (j > 0 && !(matched[j] & 2))
            markChanged(changed, width, lastRuns[j - 1].column - shift, column);
    }

    curve.resetShifted(previous, shift);
    char* copied = m_copied.data();
    for (int x = 0; x < width; ++x) {
        if (changed[x]) {
            curve.clearColumn(x);
            copied[x] = 0;
        }
    }
    // The changed columns get all that reaches into them; what else a segment lights it lit there
    // already.
    const int* row = rows.constData();
    for (int r = 0; r < count; ++r, row += kRowsPerRun) {
        const int column = runs[r].column;
        if (r > 0 && reachesChanged(changed, width, runs[r - 1].column, column))
            curve.addLine(QPoint(runs[r - 1].column, row[-1]), QPoint(column, row[0]));
        if (reachesChanged(changed, width, column, column))
            curve.addSpan(column, std::min(row[1], row[2]), std::max(row[1], row[2]));
    }
}

void DataDisplayGraphLiveCurves::readRuns(StandardDataDisplayGraphValueProcessor& values, int channel, int from,
                                          int to, QVector<int>& rows)
{
    // Long runs of samples take their rows from the summary; the others are read point by point,
    // as many in a row as follow each other.
    int unread = -1;
    for (int r = from; r < to; ++r) {
        const Run& run = m_runs.at(r);
        if (run.count >= kSummarisedRun
            && values.valuePointRows(channel, run.first, run.count, rows.data() + r * kRowsPerRun)) {
            if (unread >= 0)
                readPoints(values, channel, unread, r, rows);
            unread = -1;
            ++m_read;
            ++m_summarised;
        } else if (unread < 0) {
            unread = r;
        }
    }
    if (unread >= 0)
        readPoints(values, channel, unread, to, rows);
}

void DataDisplayGraphLiveCurves::readPoints(StandardDataDisplayGraphValueProcessor& values, int channel, int from,
                                            int to, QVector<int>& rows)
{
    const int first = m_runs.at(from).first;
    const Run& end = m_runs.at(to - 1);
    values.valuePointsAt(channel, first, end.first + end.count - first, m_points);
    for (int r = from; r < to; ++r) {
        const Run& run = m_runs.at(r);
        const QPointF* points = m_points.constData() + (run.first - first);
        int firstRow = DataDisplayGraphColumnRaster::pixelCoordinate(points[0].y());
        int highest = firstRow;
        int lowest = firstRow;
        int highestAt = 0;
        int lowestAt = 0;
        int lastRow = firstRow;
        for (int i = 1; i < run.count; ++i) {
            const int row = DataDisplayGraphColumnRaster::pixelCoordinate(points[i].y());
            if (row < highest) {
                highest = row;
                highestAt = i;
            } else if (row > lowest) {
                lowest = row;
                lowestAt = i;
            }
            lastRow = row;
        }
        int* out = rows.data() + r * kRowsPerRun;
        out[0] = firstRow;
        out[1] = highestAt <= lowestAt ? highest : lowest;
        out[2] = highestAt <= lowestAt ? lowest : highest;
        out[3] = lastRow;
        ++m_read;
    }
}

void DataDisplayGraphLiveCurves::drawRuns(const QVector<int>& rows, DataDisplayGraphColumnRaster& curve)
{
    // Inside its column a run lights the rows between its extremes; between runs the segment from
    // one's last row to the next one's first.
    const int* row = rows.constData();
    for (int r = 0; r < m_runs.size(); ++r, row += kRowsPerRun) {
        const int column = m_runs.at(r).column;
        if (r > 0)
            curve.addLine(QPoint(m_runs.at(r - 1).column, row[-1]), QPoint(column, row[0]));
        curve.addSpan(column, std::min(row[1], row[2]), std::max(row[1], row[2]));
    }
}

} // namespace tovren::Quorvel::data
