#pragma once

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPaintDelegate.h"

class QPainter;
class QRect;
class QRectF;

namespace tovren::Quorvel::data {

// Fills the plot behind the curves; the paint processor also erases gap areas with it.
class DataDisplayGraphAbstractBackgroundPainter : public DataDisplayGraphPaintDelegate
{
    Q_OBJECT

public:
    using DataDisplayGraphPaintDelegate::DataDisplayGraphPaintDelegate;

    virtual double firstLevel() const = 0;
    virtual void setFirstLevel(double level) = 0;
    virtual double secondLevel() const = 0;
    virtual void setSecondLevel(double level) = 0;
    virtual void fillBackground(QPainter* painter, const QRectF& rect) = 0;
    virtual void fillBackground(QPainter* painter, const QRect& rect) = 0;
};

} // namespace tovren::Quorvel::data
