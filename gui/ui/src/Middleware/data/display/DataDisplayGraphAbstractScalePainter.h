#pragma once

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPaintDelegate.h"

class QPainter;

namespace tovren::Quorvel::data {

// Draws the time axis under the plot; the graph switches it on and off through its draw flag.
class DataDisplayGraphAbstractScalePainter : public DataDisplayGraphPaintDelegate
{
    Q_OBJECT

public:
    using DataDisplayGraphPaintDelegate::DataDisplayGraphPaintDelegate;

    virtual bool isDrawEnabled() const = 0;
    virtual void setDrawEnabled(bool enabled) = 0;
    virtual void paint(QPainter* painter) = 0;
    // The pixels paint would draw on the graph now; a live frame repaints them.
    virtual QRegion paintedRegion() const { return wholeGraph(); }
};

} // namespace tovren::Quorvel::data
