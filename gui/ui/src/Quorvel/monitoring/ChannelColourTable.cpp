/*
 * Keeps one colour record per channel and paints or measures legend entries. Painting and
 * measuring share one name-width helper and the same geometry, so a layout computed beforehand
 * matches what is drawn as long as the font metrics agree.
 */
#include "gui/ui/src/Quorvel/monitoring/ChannelColourTable.h"

#include "platform/log/Log4CxxPrintWrapper.h"

#include <QFontMetrics>
#include <QPainter>

namespace tovren::Quorvel::monitoring {

namespace {

constexpr int kMarkerWidth = 7;
constexpr int kMarkerHeight = 8;

// The name's ink from its left to its right edge, as the entry's box holds it.
int nameWidthIn(const QFontMetrics& metrics, const QString& name)
{
    // QRect::right() is left + width - 1, so a 30 pixel wide rectangle gives 29 here.
    const QRect bounds = metrics.boundingRect(name);
    return bounds.right() - bounds.left();
}

} // namespace

ChannelColourTable::ChannelColourTable(const QVector<QColor>& colours) : m_advice(colours.size())
{
    for (int i = 0; i < colours.size(); ++i)
        m_advice[i].setColor(colours[i]);
}

const DataDisplayColorAdvice& ChannelColourTable::operator[](int index) const
{
    // The returned reference points into the table in both cases and must not outlive it.
    if (index < 0 || index >= m_advice.size()) {
        QUORVEL_WARN_FAILED_CHECK_MSG("DataDisplayColorAdvice::operator[]: index out of range");
        return m_outside;
    }
    return m_advice[index];
}

int ChannelColourTable::paintLegendEntry(QPainter* painter, const QRect& rect, int x, const QColor& colour,
                                         const QString& name, const QBrush& textBackground,
                                         LegendGeometry geometry)
{
    if (!painter) {
        QUORVEL_WARN_FAILED_CHECK();
        return 0;
    }
    const int markerTop = rect.top() + (rect.height() - kMarkerWidth) / 2;
    painter->fillRect(QRect(x, markerTop, kMarkerWidth, kMarkerHeight), QBrush(colour, Qt::SolidPattern));

    const int nameWidth = nameWidthIn(painter->fontMetrics(), name);
    const int boxLeft = x + geometry.textBoxOffset;
    // With x 10, offset 12, extra 4 and a name width of 29, the box runs from 22 to 55, both
    // columns included.
    const int boxRight = x + geometry.textBoxOffset + geometry.textBoxExtra + nameWidth;
    // QRect's bottom is its last row, so stopping one above it leaves that row unfilled between
    // stacked entries.
    painter->fillRect(QRect(QPoint(boxLeft, rect.top()), QPoint(boxRight, rect.bottom() - 1)), textBackground);
    painter->drawText(QRect(QPoint(boxLeft + 1, rect.top()), QPoint(boxRight - 1, rect.bottom())),
                      Qt::AlignLeft | Qt::AlignVCenter, name);
    return nameWidth + geometry.usedExtra;
}

int ChannelColourTable::legendEntryWidth(const QFontMetrics& metrics, const QString& name, LegendGeometry geometry)
{
    return nameWidthIn(metrics, name) + geometry.usedExtra;
}

} // namespace tovren::Quorvel::monitoring
