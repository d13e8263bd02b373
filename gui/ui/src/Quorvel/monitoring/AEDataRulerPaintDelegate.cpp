#include "gui/ui/src/Quorvel/monitoring/AEDataRulerPaintDelegate.h"

#include "gui/ui/src/Middleware/controls/SimpleRuler.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPaintResources.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"

#include <QLineF>
#include <QPaintEvent>
#include <QPainter>

namespace tovren::Quorvel::monitoring {

namespace {

int sideOf(QWidget* ruler)
{
    auto* simpleRuler = qobject_cast<controls::SimpleRuler*>(ruler);
    return simpleRuler ? int(simpleRuler->side()) : -1;
}

// Below this height the unit label would crowd the quarter labels.
constexpr double kMinimumHeightForUnit = 125.0;

} // namespace

AEDataRulerPaintDelegate::AEDataRulerPaintDelegate(data::DataDisplayGraphWidget* graph, QWidget* ruler)
    : WidgetPaintDelegate(sideOf(ruler), ruler, graph), m_pGraph(graph)
{
}

AEDataRulerPaintDelegate::~AEDataRulerPaintDelegate() = default;

void AEDataRulerPaintDelegate::paint(QPaintEvent* event)
{
    if (!event || !widget() || !m_pGraph)
        return;
    if (paintHint() == controls::SimpleRuler::AT_LEFT_SIDE) {
        paintPercentScale(event);
        return;
    }
    using Resources = data::DataDisplayGraphPaintResources;
    QPainter painter(widget());
    const bool inactive = m_pGraph->recordingMode() == data::DataDisplayGraphWidget::INACTIVE;
    painter.fillRect(event->rect(), inactive ? Resources::inactiveBrush() : Resources::blackBrush());
}

void AEDataRulerPaintDelegate::paintPercentScale(QPaintEvent* event)
{
    using Resources = data::DataDisplayGraphPaintResources;
    QWidget* ruler = widget();
    QPainter painter(ruler);
    if (m_pGraph->recordingMode() == data::DataDisplayGraphWidget::INACTIVE) {
        painter.fillRect(event->rect(), Resources::inactiveBrush());
        return;
    }
    const QRectF area(ruler->rect());
    const double x = area.x();
    const double w = area.width();

    QPen pen{QColor(Qt::white)};
    pen.setWidth(2);
    painter.setPen(pen);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setBackground(Resources::blackBrush());
    painter.fillRect(area, Resources::blackBrush());

    // The scale stands exactly beside the graph's value axis, so it is taken from the graph's geometry.
    const double y0 = double(int(m_pGraph->plotHeight()) - m_pGraph->bottomMargin());
    const double maximum = m_pGraph->maxYValue();
    const double scale = m_pGraph->yScale();
    const double yT = y0 - maximum / scale;
    const double right = x + w - 1;

    painter.drawLine(QLineF(right, y0, right, yT));
    painter.drawLine(QLineF(x + w - 15, y0 + 2, right, y0 + 2));
    painter.drawText(QRect(int(x), int(y0 - 13), int(w - 4), 13), Qt::AlignRight | Qt::AlignBottom,
                     QStringLiteral("0"));
    painter.drawLine(QLineF(x + w - 15, yT - 1, right, yT - 1));
    painter.drawText(QRect(int(x), int(yT + 1), int(w - 4), 13), Qt::AlignRight | Qt::AlignTop,
                     QStringLiteral("100"));

    pen.setWidth(1);
    painter.setPen(pen);
    for (int quarter = 1; quarter <= 3; ++quarter) {
        const double yq = y0 - maximum * (quarter * 0.25) / scale;
        painter.drawLine(QLineF(x + w - 7, yq, right, yq));
        painter.drawText(QRect(int(x + 1), int(yq - 8), int(w - 8), 18), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::number(quarter * 25));
    }

    if (y0 - yT >= kMinimumHeightForUnit)
        painter.drawText(QRect(int(x + 1), int(yT + 14), int(w - 5), 13), Qt::AlignHCenter | Qt::AlignTop,
                         QStringLiteral("%"));
}

} // namespace tovren::Quorvel::monitoring
