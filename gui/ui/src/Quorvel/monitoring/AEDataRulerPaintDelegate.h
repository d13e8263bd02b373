#pragma once

#include "gui/ui/src/Middleware/controls/WidgetPaintDelegate.h"

#include <QPointer>

namespace tovren::Quorvel::data {
class DataDisplayGraphWidget;
}

namespace tovren::Quorvel::monitoring {

// Paints the rulers left and right of a monitoring graph: the percent scale of the value axis on the
// left, a plain fill on the right, both grey while the graph is inactive.
class AEDataRulerPaintDelegate : public controls::WidgetPaintDelegate
{
    Q_OBJECT

public:
    // The graph owns the delegate; the ruler's side, as it is now, becomes the paint hint (-1 without
    // a ruler).
    AEDataRulerPaintDelegate(data::DataDisplayGraphWidget* graph, QWidget* ruler);
    ~AEDataRulerPaintDelegate() override;

    data::DataDisplayGraphWidget* graph() const { return m_pGraph; }

    void paint(QPaintEvent* event) override;

private:
    void paintPercentScale(QPaintEvent* event);

    QPointer<data::DataDisplayGraphWidget> m_pGraph;
};

} // namespace tovren::Quorvel::monitoring
