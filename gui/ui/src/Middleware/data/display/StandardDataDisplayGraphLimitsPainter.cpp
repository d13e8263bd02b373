#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphLimitsPainter.h"

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphValueAxis.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include <cmath>

namespace tovren::Quorvel::data {

namespace {

constexpr int labelBox = 13;
// The room a label wider than its box keeps on either side of its text.
constexpr int labelPadding = 2;

bool isShown(const QVector<bool>* channelShown, int channel)
{
    return !channelShown || channel >= channelShown->size() || channelShown->at(channel);
}

// Visits the limits of the shown channels, the last channel first, with each limit's number and value.
template<typename Visit>
void forShownLimits(const QVector<QHash<int, double>>& limits, const QVector<bool>* channelShown, Visit visit)
{
    for (int channel = limits.size() - 1; channel >= 0; --channel) {
        if (!isShown(channelShown, channel))
            continue;
        for (auto it = limits.at(channel).cbegin(); it != limits.at(channel).cend(); ++it)
            visit(it.key(), it.value());
    }
}

} // namespace

StandardDataDisplayGraphLimitsPainter::StandardDataDisplayGraphLimitsPainter(DataDisplayGraphWidget* parent,
                                                                             const QBrush& brush,
                                                                             QChar labelCharacter, const QPen& pen)
    : DataDisplayGraphAbstractLimitsPainter(parent, brush, pen), m_labelCharacter(labelCharacter)
{
}

StandardDataDisplayGraphLimitsPainter::~StandardDataDisplayGraphLimitsPainter() = default;

int StandardDataDisplayGraphLimitsPainter::paint(QPainter* painter, int nextLabel,
                                                 const QVector<QHash<int, double>>& limits,
                                                 const QVector<bool>* channelShown)
{
    const DataDisplayGraphWidget* widget = graph();
    const DataDisplayGraphValueAxis axis = DataDisplayGraphValueAxis::of(*widget);
    const double maxValue = widget->maxYValue();
    const double width = widget->plotWidth();

    // The lines stay even without labels: they mark where the channels would trip.
    painter->setPen(QPen(brush().color()));
    forShownLimits(limits, channelShown, [&](int, double value) {
        const double y = axis.row(maxValue * value);
        painter->drawLine(QPointF(0.0, y), QPointF(width, y));
    });
    if (!m_drawEnabled)
        return nextLabel;

    painter->setPen(pen());
    painter->setBackgroundMode(Qt::TransparentMode);
    const QFontMetrics metrics = painter->fontMetrics();
    forShownLimits(limits, channelShown, [&](int number, double value) {
        const QString text = labelText(number);
        if (text.isEmpty())
            return;
        const QRectF box = labelRect(axis.row(maxValue * value), width, nextLabel, labelWidth(metrics, text));
        painter->fillRect(box, brush());
        painter->drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, text);
    });
    return nextLabel;
}

QRegion StandardDataDisplayGraphLimitsPainter::paintedRegion(int& nextLabel, const QVector<QHash<int, double>>& limits,
                                                             const QVector<bool>* channelShown) const
{
    const DataDisplayGraphWidget* widget = graph();
    const DataDisplayGraphValueAxis axis = DataDisplayGraphValueAxis::of(*widget);
    const double maxValue = widget->maxYValue();
    const double width = widget->plotWidth();
    // The labels are drawn in the graph's font.
    const QFontMetrics metrics(widget->font(), widget);
    QRegion region;
    // A pixel of margin round each line and label holds whatever the rounding of their edges touches.
    forShownLimits(limits, channelShown, [&](int number, double value) {
        const double y = axis.row(maxValue * value);
        region += QRect(-1, int(std::floor(y)) - 1, int(std::ceil(width)) + 2, 3);
        const QString text = m_drawEnabled ? labelText(number) : QString();
        if (!text.isEmpty())
            region += labelRect(y, width, nextLabel, labelWidth(metrics, text)).toAlignedRect().adjusted(-1, -1, 1, 1);
    });
    return region;
}

int StandardDataDisplayGraphLimitsPainter::labelWidth(const QFontMetrics& metrics, const QString& text)
{
    return std::max(labelBox, metrics.horizontalAdvance(text) + 2 * labelPadding);
}

QRectF StandardDataDisplayGraphLimitsPainter::labelRect(double y, double width, int& label, int boxWidth)
{
    // The labels stand on a grid of square boxes from the plot's right edge leftwards. A text too wide
    // for one box takes as many as it needs, its box ending where its first one ends; so the
    // labels of limits at one height never run into each other.
    const int taken = (boxWidth + labelBox - 1) / labelBox;
    const double right = width - labelBox * (label - 1);
    label += taken;
    return QRectF(right - boxWidth, y - 1.0 - labelBox / 2, boxWidth, labelBox);
}

QString StandardDataDisplayGraphLimitsPainter::labelText(int number) const
{
    if (number < 1 || number > 10)
        return QString();
    if (m_labelCharacter.isNull())
        return QStringLiteral("%1").arg(number, 0, 10, QLatin1Char(' '));
    return QString(m_labelCharacter) + DataDisplayGraphWidget::graphSymbol(number);
}

} // namespace tovren::Quorvel::data
