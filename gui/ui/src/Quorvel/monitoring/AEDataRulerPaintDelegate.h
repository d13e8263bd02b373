#pragma once

#include "gui/ui/src/Middleware/controls/WidgetPaintDelegate.h"

#include <QPointer>

class QFont;

namespace tovren::Quorvel::data {
class DataDisplayGraphWidget;
}

namespace tovren::Quorvel::monitoring {

// Paints the rulers left and right of a monitoring graph: the percent scale of the value axis on the
// left, a plain fill on the right, both grey while the graph is inactive. The scale's labels are
// drawn in the ruler's font, so the delegate keeps a left ruler as wide as they need, and never
// narrower than its form made it.
class AEDataRulerPaintDelegate : public controls::WidgetPaintDelegate
{
    Q_OBJECT

public:
    // The graph owns the delegate; the ruler's side, as it is now, becomes the paint hint (-1 without
    // a ruler).
    AEDataRulerPaintDelegate(data::DataDisplayGraphWidget* graph, QWidget* ruler);
    ~AEDataRulerPaintDelegate() override;

    data::DataDisplayGraphWidget* graph() const { return m_pGraph; }

    // The width a percent scale needs in that font to show each of its labels whole.
    static int scaleWidth(const QFont& font);

    void paint(QPaintEvent* event) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintPercentScale(QPaintEvent* event);
    void fitScaleWidth();

    QPointer<data::DataDisplayGraphWidget> m_pGraph;
    // The left ruler's width as its form set it.
    int m_leastScaleWidth = 0;
};

} // namespace tovren::Quorvel::monitoring
