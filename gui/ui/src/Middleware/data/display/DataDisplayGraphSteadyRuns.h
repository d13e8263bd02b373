#pragma once

#include <QRegion>
#include <QVector>

class QImage;

namespace tovren::Quorvel::data {

// The stretches of a transparent overlay picture that look the same after the picture beneath
// moves sideways: rows of one opaque colour, such as a limit line across the plot. The screen's
// pixels there show the overlay alone, so a frame that moves the screen by a few columns keeps
// them as they are, but for the few columns at either end.
class DataDisplayGraphSteadyRuns
{
public:
    // The pixels of the layer's steady runs that a move of shift columns to the left leaves as they
    // were; the runs are found again whenever the layer is another picture than the last one.
    QRegion keptByShift(const QImage& layer, int shift);

    // Runs shorter than this are not worth leaving out of a repaint.
    static constexpr int MinimumRun = 16;

private:
    struct Run
    {
        int y = 0;
        int left = 0;
        int end = 0;
    };
    void findRuns(const QImage& layer);

    qint64 m_cacheKey = 0;
    bool m_known = false;
    QVector<Run> m_runs;
    int m_shift = -1;
    QRegion m_kept;
};

} // namespace tovren::Quorvel::data
