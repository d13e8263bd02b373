/*
 * Keeps each paint object in a function-local static and returns a const reference to it, so
 * callers share one object and copy it to vary it.
 */
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPaintResources.h"

namespace tovren::Quorvel::data {

const QBrush& DataDisplayGraphPaintResources::blackBrush()
{
    static const QBrush brush(Qt::black, Qt::SolidPattern);
    return brush;
}

const QBrush& DataDisplayGraphPaintResources::inactiveBrush()
{
    static const QBrush brush(QColor(134, 134, 134), Qt::SolidPattern);
    return brush;
}

const QBrush& DataDisplayGraphPaintResources::transparentBrush()
{
    // Alpha is 0: in the default source-over mode, a fill with it leaves the pixels below
    // unchanged.
    static const QBrush brush(Qt::transparent, Qt::SolidPattern);
    return brush;
}

const QBrush& DataDisplayGraphPaintResources::redBrush()
{
    static const QBrush brush(Qt::red, Qt::SolidPattern);
    return brush;
}

const QRegion& DataDisplayGraphPaintResources::emptyRegion()
{
    static const QRegion region;
    return region;
}

const QPen& DataDisplayGraphPaintResources::serviceOutPen()
{
    static const QPen pen(QColor(255, 255, 0, 153));
    return pen;
}

const QBrush& DataDisplayGraphPaintResources::serviceOutBrush()
{
    // Alpha 153 of 255 is 60 percent, so the picture under the filled box still shows through.
    static const QBrush brush(QColor(72, 0, 255, 153), Qt::SolidPattern);
    return brush;
}

const QPen& DataDisplayGraphPaintResources::quickInfoPen()
{
    static const QPen pen(Qt::black);
    return pen;
}

const QBrush& DataDisplayGraphPaintResources::quickInfoBrush()
{
    // Full alpha: as the background in opaque mode it hides what lies behind the text.
    static const QBrush brush(QColor(255, 255, 220), Qt::SolidPattern);
    return brush;
}

} // namespace tovren::Quorvel::data
