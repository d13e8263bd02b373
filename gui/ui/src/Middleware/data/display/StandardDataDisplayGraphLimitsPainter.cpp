#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphLimitsPainter.h"

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphValueAxis.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"

#include <QPainter>

namespace tovren::Quorvel::data {

namespace {

constexpr int labelBox = 13;

bool isShown(const QVector<bool>* channelShown, int channel)
{
    return !channelShown || channel >= channelShown->size() || channelShown->at(channel);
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
    for (int channel = limits.size() - 1; channel >= 0; --channel) {
        if (!isShown(channelShown, channel))
            continue;
        for (auto it = limits.at(channel).cbegin(); it != limits.at(channel).cend(); ++it) {
            const double y = axis.row(maxValue * it.value());
            painter->drawLine(QPointF(0.0, y), QPointF(width, y));
        }
    }
    if (!m_drawEnabled)
        return nextLabel;

    painter->setPen(pen());
    painter->setBackgroundMode(Qt::TransparentMode);
    for (int channel = limits.size() - 1; channel >= 0; --channel) {
        if (!isShown(channelShown, channel))
            continue;
        for (auto it = limits.at(channel).cbegin(); it != limits.at(channel).cend(); ++it) {
            const QString text = labelText(it.key());
            if (text.isEmpty())
                continue;
            const double y = axis.row(maxValue * it.value());
            const QRectF box(width - labelBox * nextLabel, y - 1.0 - labelBox / 2, labelBox, labelBox);
            painter->fillRect(box, brush());
            painter->drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, text);
            ++nextLabel;
        }
    }
    return nextLabel;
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
