#pragma once

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphAbstractGridPainter.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPainterArgumentTypes.h"

namespace tovren::Quorvel::data {

// A 10 x 10 dashed grid between the value 0 and the maximum value, hidden while recording so the
// live curves scroll over a calm picture.
class StandardDataDisplayGraphGridPainter : public DataDisplayGraphAbstractGridPainter
{
    Q_OBJECT

public:
    // Made by name through the meta-object; a null pen or brush selects the default.
    Q_INVOKABLE StandardDataDisplayGraphGridPainter(tovren::Quorvel::data::DataDisplayGraphWidget* parent,
                                                    QPen* textPen, QBrush* backgroundBrush);
    StandardDataDisplayGraphGridPainter(DataDisplayGraphWidget* parent, const QBrush& brush, const QPen& pen);
    ~StandardDataDisplayGraphGridPainter() override;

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
