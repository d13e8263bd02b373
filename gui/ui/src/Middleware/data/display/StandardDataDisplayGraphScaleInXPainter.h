#pragma once

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphAbstractScalePainter.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPainterArgumentTypes.h"

namespace tovren::Quorvel::data {

// The time axis under the value 0: a double base line with ten ticks, two pixels wide, below it.
class StandardDataDisplayGraphScaleInXPainter : public DataDisplayGraphAbstractScalePainter
{
    Q_OBJECT

public:
    // Made by name through the meta-object; a null pen or brush selects the default.
    Q_INVOKABLE StandardDataDisplayGraphScaleInXPainter(tovren::Quorvel::data::DataDisplayGraphWidget* parent,
                                                        QPen* textPen, QBrush* backgroundBrush);
    StandardDataDisplayGraphScaleInXPainter(DataDisplayGraphWidget* parent, const QBrush& brush, const QPen& pen);
    ~StandardDataDisplayGraphScaleInXPainter() override;

    bool isDrawEnabled() const override { return m_drawEnabled; }
    void setDrawEnabled(bool enabled) override { m_drawEnabled = enabled; }
    void paint(QPainter* painter) override;
    QRegion paintedRegion() const override;

    static QPen defaultPen();
    static QBrush defaultBrush();

private:
    bool m_drawEnabled = true;
};

} // namespace tovren::Quorvel::data
