#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphTimeTipPainter.h"

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>

namespace tovren::Quorvel::data {

StandardDataDisplayGraphTimeTipPainter::StandardDataDisplayGraphTimeTipPainter(DataDisplayGraphWidget* parent,
                                                                               const QBrush& brush, const QPen& pen)
    : DataDisplayGraphAbstractTimeTipPainter(parent, brush, pen)
{
}

StandardDataDisplayGraphTimeTipPainter::~StandardDataDisplayGraphTimeTipPainter() = default;

void StandardDataDisplayGraphTimeTipPainter::paintLeftTime(QPainter* painter, double milliseconds)
{
    if (!m_leftTimeOutput)
        return;
    painter->setPen(pen());
    painter->setBackgroundMode(Qt::OpaqueMode);
    painter->setBackground(brush());
    const double y = std::trunc(graph()->plotHeight() - painter->fontMetrics().descent());
    painter->drawText(QPointF(2.0, y), leftTimeText(milliseconds));
}

void StandardDataDisplayGraphTimeTipPainter::paintRightTime(QPainter* painter, double milliseconds)
{
    if (!m_rightTimeOutput)
        return;
    painter->setPen(pen());
    painter->setBackgroundMode(Qt::OpaqueMode);
    painter->setBackground(brush());
    const QFontMetrics metrics = painter->fontMetrics();
    const QString text = rightTimeText(milliseconds);
    const double x = std::trunc(graph()->plotWidth() - 4.0 - metrics.horizontalAdvance(text));
    const double y = std::trunc(graph()->plotHeight() - metrics.descent());
    painter->drawText(QPointF(x, y), text);
}

QString StandardDataDisplayGraphTimeTipPainter::leftTimeText(double milliseconds) const
{
    return tipText(m_leftLabel, milliseconds);
}

QString StandardDataDisplayGraphTimeTipPainter::rightTimeText(double milliseconds) const
{
    return tipText(m_rightLabel, milliseconds);
}

QString StandardDataDisplayGraphTimeTipPainter::tipText(const QString& label, double milliseconds) const
{
    QString text = label + timeText(milliseconds);
    if (m_loopMarker)
        text += m_markerText;
    return text;
}

QString StandardDataDisplayGraphTimeTipPainter::timeOfDayText(qint64 milliseconds, const QString& minuteFormat,
                                                              const QString& hourFormat)
{
    const QTime time = QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC).time();
    QString format = time.hour() == 0 ? minuteFormat : hourFormat;
    // A lone z means the milliseconds without leading zeros (1 005 ms shows as 1.5). Qt 5.15 reads it
    // as the second's fraction instead (1.005), so it is written in as quoted text here.
    static const QRegularExpression loneZ(QStringLiteral("(?<!z)z(?!z)"));
    format.replace(loneZ, QLatin1Char('\'') + QString::number(time.msec()) + QLatin1Char('\''));
    return time.toString(format);
}

QString StandardDataDisplayGraphTimeTipPainter::timeText(double milliseconds)
{
    // A time no date can carry shows as midnight rather than overflowing the conversion.
    const bool representable = std::isfinite(milliseconds) && std::abs(milliseconds) < 1.0e15;
    return timeOfDayText(representable ? qint64(milliseconds) : 0, minuteFormat(), hourFormat());
}

} // namespace tovren::Quorvel::data
