/*
 * Paints the plain background and lays grey bands over its upper and lower ends. The bands follow
 * the plot's own value axis, so they move with its scale and margins, and both are clipped to the
 * rectangle being repainted.
 */
#include "gui/ui/src/Quorvel/monitoring/SetupDataDisplayGraphBackgroundPainter.h"

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPaintResources.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"

#include <QPainter>

namespace tovren::Quorvel::monitoring {

namespace {

// Levels this close to zero count as none, so that a limit of 0.0 greys no line of pixels.
constexpr double kNoLevel = 1e-12;

} // namespace

SetupDataDisplayGraphBackgroundPainter::SetupDataDisplayGraphBackgroundPainter(data::DataDisplayGraphWidget* parent,
                                                                               QPen* textPen,
                                                                               QBrush* backgroundBrush)
    : StandardDataDisplayGraphBackgroundPainter(parent, textPen, backgroundBrush)
{
}

SetupDataDisplayGraphBackgroundPainter::~SetupDataDisplayGraphBackgroundPainter() = default;

void SetupDataDisplayGraphBackgroundPainter::fillBackground(QPainter* painter, const QRect& rect)
{
    // Forwarding keeps integer rectangles from getting a background without the grey bands.
    fillBackground(painter, QRectF(rect));
}

void SetupDataDisplayGraphBackgroundPainter::fillBackground(QPainter* painter, const QRectF& rect)
{
    StandardDataDisplayGraphBackgroundPainter::fillBackground(painter, rect);
    painter->setRenderHint(QPainter::Antialiasing, true);
    const data::DataDisplayGraphWidget* plot = graph();
    // The scale is a divisor below, so without one only the plain background is drawn.
    if (!plot || plot->yScale() == 0.0)
        return;
    // The value axis as the curves use it: zero at the bottom margin, the maximum value above it.
    const double zeroLine = double(int(plot->plotHeight()) - plot->bottomMargin());
    // With a plot height of 200, a bottom margin of 20, a maximum of 1000 and a scale of 10, zero
    // lies at 180 and the top at 80.
    const double topLine = zeroLine - double(plot->maxYValue()) / plot->yScale();
    // The extra 1.0 counts the zero line's own row: 180 - 80 + 1 = 101. A first level of 0.1 then
    // greys from 80 to 90.1, a second level of 0.2 from 160.8 to 181.
    const double height = zeroLine - topLine + 1.0;
    const QBrush& grey = data::DataDisplayGraphPaintResources::inactiveBrush();
    if (firstLevel() > kNoLevel) {
        const QRectF upper(0.0, topLine, plot->plotWidth(), firstLevel() * height);
        painter->fillRect(upper.intersected(rect), grey);
    }
    if (secondLevel() > kNoLevel) {
        const QRectF lower(0.0, zeroLine - secondLevel() * height + 1.0, plot->plotWidth(), secondLevel() * height);
        painter->fillRect(lower.intersected(rect), grey);
    }
}

} // namespace tovren::Quorvel::monitoring
