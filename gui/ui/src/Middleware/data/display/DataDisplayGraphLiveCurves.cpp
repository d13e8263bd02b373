#include "gui/ui/src/Middleware/data/display/DataDisplayGraphLiveCurves.h"

#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphValueProcessor.h"

#include <algorithm>

namespace tovren::Quorvel::data {

void DataDisplayGraphLiveCurves::build(StandardDataDisplayGraphValueProcessor& values,
                                       const DataDisplayGraphColumnRuns& runs, const QVector<bool>& shown,
                                       bool takeOver, bool rowsMoved, const QSize& size,
                                       QVector<DataDisplayGraphColumnRaster>& curves)
{
    m_runs = runs.runs();
    const int channels = curves.size();
    m_rows.resize(channels);
    m_lastRows.resize(channels);
    m_takenOver = 0;
    m_read = 0;
    m_summarised = 0;
    m_drawnPoints = 0;
    for (const Run& run : m_runs)
        m_drawnPoints += std::min(run.count, kRowsPerRun);
    for (int channel = 0; channel < channels; ++channel) {
        DataDisplayGraphColumnRaster& curve = curves[channel];
        curve.reset(size.width(), size.height());
        QVector<int>& rows = m_rows[channel];
        if (channel >= shown.size() || !shown.at(channel)) {
            rows.clear();
            continue;
        }
        rows.resize(m_runs.size() * kRowsPerRun);
        const QVector<int>& lastRows = m_lastRows.at(channel);
        const bool mayTakeOver = takeOver && lastRows.size() == m_lastRuns.size() * kRowsPerRun;
        // Runs and their keys follow the walk, so the last build's runs are met in the same order.
        int last = 0;
        int unread = -1;
        for (int r = 0; r < m_runs.size(); ++r) {
            const Run& run = m_runs.at(r);
            bool taken = false;
            if (mayTakeOver && run.key >= 0) {
                while (last < m_lastRuns.size() && m_lastRuns.at(last).key < run.key)
                    ++last;
                if (last < m_lastRuns.size()) {
                    const Run& before = m_lastRuns.at(last);
                    taken = before.key == run.key && before.count == run.count
                            && !(rowsMoved && values.valuePointsMeetGap(channel, run.first, run.count));
                }
            }
            if (!taken) {
                if (unread < 0)
                    unread = r;
                continue;
            }
            if (unread >= 0) {
                readRuns(values, channel, unread, r, rows);
                unread = -1;
            }
            std::copy(lastRows.constBegin() + last * kRowsPerRun, lastRows.constBegin() + (last + 1) * kRowsPerRun,
                      rows.begin() + r * kRowsPerRun);
            ++m_takenOver;
        }
        if (unread >= 0)
            readRuns(values, channel, unread, m_runs.size(), rows);
        drawRuns(rows, curve);
    }
    m_lastRuns.swap(m_runs);
    m_lastRows.swap(m_rows);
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
