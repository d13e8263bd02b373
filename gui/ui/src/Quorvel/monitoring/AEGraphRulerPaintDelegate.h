#pragma once

#include "gui/ui/src/Middleware/controls/WidgetPaintDelegate.h"

#include <QPointer>

class QPainter;

namespace tovren::Quorvel::monitoring {

class AEGraphWidget;

// Paints the info rulers above and below the AE graph: the set number with the legend of the shown
// channels (a faulty channel on red) above, and the set name or the zoom with the shown time span
// below. Both stay grey while the view has no set to supervise.
class AEGraphRulerPaintDelegate : public controls::WidgetPaintDelegate
{
    Q_OBJECT

public:
    // The view owns the delegate; the ruler's side becomes the paint hint (-1 without a ruler).
    AEGraphRulerPaintDelegate(AEGraphWidget* view, QWidget* ruler);
    ~AEGraphRulerPaintDelegate() override;

    // The channel errors, for the top ruler.
    QString toolTipText() const override;
    void paint(QPaintEvent* event) override;

private:
    void paintLegend(QPainter& painter, const QRect& area);
    void paintTimeSpan(QPainter& painter, const QRect& area);

    QPointer<AEGraphWidget> m_pView;
};

} // namespace tovren::Quorvel::monitoring
