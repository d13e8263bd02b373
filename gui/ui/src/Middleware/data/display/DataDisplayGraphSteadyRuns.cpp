/*
 * Finds the horizontal stretches of one opaque colour in an overlay image and returns their pixels
 * that still show the same colour after a move to the left. The runs are cached per image by
 * cacheKey() and the region per shift, so repeated frames cost no scan.
 */
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphSteadyRuns.h"

#include <QImage>

namespace tovren::Quorvel::data {

QRegion DataDisplayGraphSteadyRuns::keptByShift(const QImage& layer, int shift)
{
    if (!m_known || layer.cacheKey() != m_cacheKey) {
        findRuns(layer);
        m_cacheKey = layer.cacheKey();
        m_known = true;
        // No positive shift equals -1, so the region is rebuilt from the new runs.
        m_shift = -1;
    }
    if (shift <= 0)
        return QRegion();
    if (shift != m_shift) {
        // A pixel of a run keeps its colour where the one shift columns to its right was the run's too.
        m_kept = QRegion();
        for (const Run& run : qAsConst(m_runs))
            if (run.end - shift > run.left)
                m_kept += QRect(run.left, run.y, run.end - shift - run.left, 1);
        m_shift = shift;
    }
    return m_kept;
}

void DataDisplayGraphSteadyRuns::findRuns(const QImage& layer)
{
    m_runs.clear();
    if (layer.format() != QImage::Format_ARGB32_Premultiplied && layer.format() != QImage::Format_ARGB32)
        return;
    for (int y = 0; y < layer.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        for (int x = 0; x < layer.width();) {
            const QRgb colour = row[x];
            int end = x + 1;
            while (end < layer.width() && row[end] == colour)
                ++end;
            if (qAlpha(colour) == 255 && end - x >= MinimumRun)
                m_runs.append({y, x, end});
            x = end;
        }
    }
}

} // namespace tovren::Quorvel::data
