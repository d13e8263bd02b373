/*
 * Paints the strips beside a monitoring graph and keeps the left one wide enough for its percent
 * labels. The side read at construction decides everything later: a left ruler gets an event
 * filter, a fitted width and the scale, and any other ruler just a filled background. One table of
 * labels with their margins feeds both scaleWidth() and the painting, so a label changed there
 * changes the width along with it. Positions are read from the graph at each paint, which keeps no
 * copy of them here.
 */
#include "gui/ui/src/Quorvel/monitoring/AEDataRulerPaintDelegate.h"

#include "gui/ui/src/Middleware/controls/SimpleRuler.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPaintResources.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineF>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace tovren::Quorvel::monitoring {

namespace {

int sideOf(QWidget* ruler)
{
    // The cast yields null for a null ruler and for a widget that is no SimpleRuler, and both end
    // as -1.
    auto* simpleRuler = qobject_cast<controls::SimpleRuler*>(ruler);
    return simpleRuler ? int(simpleRuler->side()) : -1;
}

// Below this height the unit label would crowd the quarter labels.
constexpr double kMinimumHeightForUnit = 125.0;

// A label of the percent scale and the room its box leaves on either side within the ruler; on the
// right that room keeps the box clear of the ticks. The same boxes paint the labels and give the
// width the ruler needs.
struct ScaleLabel
{
    const char* text;
    int left;
    int right;
};

constexpr ScaleLabel kZeroLabel{"0", 0, 4};
constexpr ScaleLabel kTopLabel{"100", 0, 4};
constexpr ScaleLabel kQuarterLabels[] = {{"25", 1, 7}, {"50", 1, 7}, {"75", 1, 7}};
constexpr ScaleLabel kUnitLabel{"%", 1, 4};

QRect labelBox(const ScaleLabel& label, const QRectF& ruler, double top, int height)
{
    // In a ruler 30 wide, a quarter label with margins 1 and 7 gets a box from 1 to 23, which ends
    // where the 7 pixel tick begins.
    return QRect(int(ruler.x()) + label.left, int(top), int(ruler.width()) - label.left - label.right, height);
}

} // namespace

AEDataRulerPaintDelegate::AEDataRulerPaintDelegate(data::DataDisplayGraphWidget* graph, QWidget* ruler)
    : WidgetPaintDelegate(sideOf(ruler), ruler, graph), m_pGraph(graph)
{
    if (!ruler || paintHint() != controls::SimpleRuler::AT_LEFT_SIDE)
        return;
    // This must be read before fitScaleWidth(), whose setFixedWidth() overwrites the minimum
    // width. Read later, the form's width would be lost and the ruler could not shrink back to it.
    m_leastScaleWidth = ruler->minimumWidth();
    // A font of another size or family, from the form, the view or a style sheet, needs another width.
    ruler->installEventFilter(this);
    fitScaleWidth();
}

AEDataRulerPaintDelegate::~AEDataRulerPaintDelegate() = default;

// Takes the largest sum of left margin, text advance and right margin over all labels. If "100" is
// 21 wide and "75" is 14, they need 0 + 21 + 4 = 25 and 1 + 14 + 7 = 22, so 25 counts.
int AEDataRulerPaintDelegate::scaleWidth(const QFont& font)
{
    const QFontMetrics metrics(font);
    int width = 0;
    auto fit = [&](const ScaleLabel& label) {
        width = std::max(width, label.left + metrics.horizontalAdvance(QLatin1String(label.text)) + label.right);
    };
    fit(kZeroLabel);
    fit(kTopLabel);
    for (const ScaleLabel& label : kQuarterLabels)
        fit(label);
    fit(kUnitLabel);
    return width;
}

bool AEDataRulerPaintDelegate::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed: it still goes to the base class, whose answer is returned.
    if (watched == widget() && event->type() == QEvent::FontChange)
        fitScaleWidth();
    return WidgetPaintDelegate::eventFilter(watched, event);
}

void AEDataRulerPaintDelegate::fitScaleWidth()
{
    QWidget* ruler = widget();
    if (!ruler)
        return;
    // With a form width of 30, a font that needs 36 widens the ruler to 36, and a later one that
    // needs 28 brings it back to 30.
    const int width = std::max(m_leastScaleWidth, scaleWidth(ruler->font()));
    // Both limits are compared because a fixed width means that minimum and maximum are equal. An
    // unchanged width causes no new layout.
    if (ruler->minimumWidth() != width || ruler->maximumWidth() != width)
        ruler->setFixedWidth(width);
}

void AEDataRulerPaintDelegate::paint(QPaintEvent* event)
{
    // The graph is held by a QPointer, which turns null once the graph is deleted; nothing is
    // painted then.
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
    // Y grows downwards and the scale is graph units per pixel. With y0 = 200, a maximum of 10000
    // and a scale of 62.5, the axis is 160 pixels long and yT is 40; the quarter ticks then fall
    // on 160, 120 and 80.
    const double yT = y0 - maximum / scale;
    const double right = x + w - 1;

    painter.drawLine(QLineF(right, y0, right, yT));
    painter.drawLine(QLineF(x + w - 15, y0 + 2, right, y0 + 2));
    painter.drawText(labelBox(kZeroLabel, area, y0 - 13, 13), Qt::AlignRight | Qt::AlignBottom,
                     QLatin1String(kZeroLabel.text));
    painter.drawLine(QLineF(x + w - 15, yT - 1, right, yT - 1));
    painter.drawText(labelBox(kTopLabel, area, yT + 1, 13), Qt::AlignRight | Qt::AlignTop,
                     QLatin1String(kTopLabel.text));

    pen.setWidth(1);
    painter.setPen(pen);
    for (int quarter = 1; quarter <= 3; ++quarter) {
        const double yq = y0 - maximum * (quarter * 0.25) / scale;
        painter.drawLine(QLineF(x + w - 7, yq, right, yq));
        const ScaleLabel& label = kQuarterLabels[quarter - 1];
        painter.drawText(labelBox(label, area, yq - 8, 18), Qt::AlignLeft | Qt::AlignVCenter,
                         QLatin1String(label.text));
    }

    // The unit goes directly below the box of the top label, which ends at yT + 14. An axis of 160
    // pixels shows it, one of 124 does not.
    if (y0 - yT >= kMinimumHeightForUnit)
        painter.drawText(labelBox(kUnitLabel, area, yT + 14, 13), Qt::AlignHCenter | Qt::AlignTop,
                         QLatin1String(kUnitLabel.text));
}

} // namespace tovren::Quorvel::monitoring
