#pragma once

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphAbstractBackgroundPainter.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPainterArgumentTypes.h"

namespace tovren::Quorvel::data {

// The plain background: the plot filled with the brush. The two levels are kept for painters built on
// this one that shade value bands.
class StandardDataDisplayGraphBackgroundPainter : public DataDisplayGraphAbstractBackgroundPainter
{
    Q_OBJECT

public:
    // Made by name through the meta-object; a null pen or brush selects the default.
    Q_INVOKABLE StandardDataDisplayGraphBackgroundPainter(tovren::Quorvel::data::DataDisplayGraphWidget* parent,
                                                          QPen* textPen, QBrush* backgroundBrush);
    StandardDataDisplayGraphBackgroundPainter(DataDisplayGraphWidget* parent, const QBrush& brush, const QPen& pen);
    ~StandardDataDisplayGraphBackgroundPainter() override;

    double firstLevel() const override { return m_firstLevel; }
    void setFirstLevel(double level) override { m_firstLevel = level; }
    double secondLevel() const override { return m_secondLevel; }
    void setSecondLevel(double level) override { m_secondLevel = level; }
    void fillBackground(QPainter* painter, const QRectF& rect) override;
    void fillBackground(QPainter* painter, const QRect& rect) override;

    static QPen defaultPen();
    static QBrush defaultBrush();

private:
    double m_firstLevel = 0.0;
    double m_secondLevel = 0.0;
};

} // namespace tovren::Quorvel::data
