#pragma once

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPaintDelegate.h"

class QPainter;

namespace tovren::Quorvel::data {

// Shows the times at the graph's left and right edges.
class DataDisplayGraphAbstractTimeTipPainter : public DataDisplayGraphPaintDelegate
{
    Q_OBJECT

public:
    using DataDisplayGraphPaintDelegate::DataDisplayGraphPaintDelegate;

    virtual bool hasLoopMarker() const = 0;
    virtual void setLoopMarker(bool marker) = 0;
    virtual bool leftTimeOutput() const = 0;
    virtual void setLeftTimeOutput(bool output) = 0;
    virtual bool rightTimeOutput() const = 0;
    virtual void setRightTimeOutput(bool output) = 0;
    virtual void paintLeftTime(QPainter* painter, double milliseconds) = 0;
    virtual void paintRightTime(QPainter* painter, double milliseconds) = 0;
    // The pixels the two paint operations would draw on the graph with these times, in the graph's
    // font; a live frame repaints them.
    virtual QRegion paintedRegion(double leftMilliseconds, double rightMilliseconds) const
    {
        Q_UNUSED(leftMilliseconds)
        Q_UNUSED(rightMilliseconds)
        return wholeGraph();
    }
    // The rows the tips take along the graph's bottom, below its X scale; 0 for tips drawn elsewhere.
    virtual int heightBelowScale() const { return 0; }
};

} // namespace tovren::Quorvel::data
