#pragma once

#include <QBrush>
#include <QPen>
#include <QRegion>

namespace tovren::Quorvel::data {

// The pens, brushes and region every graph and ruler paints with, built once on first use.
class DataDisplayGraphPaintResources
{
public:
    static const QBrush& blackBrush();
    static const QBrush& inactiveBrush();
    static const QBrush& transparentBrush();
    static const QBrush& redBrush();
    static const QRegion& emptyRegion();
    static const QPen& serviceOutPen();
    static const QBrush& serviceOutBrush();
    static const QPen& quickInfoPen();
    static const QBrush& quickInfoBrush();
};

} // namespace tovren::Quorvel::data
