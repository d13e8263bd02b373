/*
 * Lays out two limit marks in the constructor and paints them from the stored results. The mark
 * size comes first, because fonts, label offsets and overlap derive from it. The positions then
 * decide whether the two names merge into one text and whether the values have room.
 */
#include "gui/ui/src/Quorvel/balancing/UnbalanceLimitMarks.h"

#include "gui/ui/src/Quorvel/balancing/UnbalanceScale.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tovren::Quorvel::balancing {

namespace {

QColor markPenColour()
{
    return QColor(Qt::gray).darker(150);
}

} // namespace

QFont UnbalanceLimitMarks::fontOfSize(int pixelSize)
{
    QFont font = QApplication::font();
    // Small areas can lead to a size of 0, and Qt accepts only pixel sizes above 0.
    font.setPixelSize(std::max(pixelSize, 1));
    return font;
}

UnbalanceLimitMarks::UnbalanceLimitMarks(Kind kind, const QRect& area, int limit1, int limit2, int reference)
    : m_kind(kind)
    , m_area(area)
    , m_reference(std::max(reference, 1))
{
    const bool linear = m_kind == Kind::Linear;
    // The tightest bound wins. A linear bar of 200 by 24 offers 16, 50 and 20, so the size is 16;
    // a logarithmic area of 200 by 80 offers 10, 20 and 20, so it is 10.
    m_size = linear ? std::min({2 * area.height() / 3, area.width() / 4, 20})
                    : std::min({area.height() / 8, area.width() / 10, 20});
    const int labelWidth = linear ? m_size : 2 * m_size;
    // valueFontSize reads the mark size, so this must come after m_size is set.
    const QFontMetrics metrics(fontOfSize(valueFontSize()));
    const int limits[2] = {limit1, limit2};
    for (int i = 0; i < 2; ++i) {
        Mark& mark = m_marks[i];
        mark.limit = limits[i];
        // The bounded limit serves the logarithmic position and the lean of the label; the text
        // still shows the limit as given.
        const int aligned = std::clamp(mark.limit, 0, m_reference);
        if (linear)
            mark.position = mark.limit > m_reference ? area.right() - 15
                                                     : area.width() * std::max(mark.limit, 0) / m_reference;
        else
            mark.position = int(std::trunc(UnbalanceScale::logarithmicPosition(aligned, m_reference) * area.width()
                                           + 0.5));
        mark.valueLabel = QCoreApplication::translate("tovren::Quorvel::balancing::UnbalanceLimitMarks", "%1 µm/s")
                              .arg(mark.limit);
        const int textWidth = metrics.horizontalAdvance(mark.valueLabel);
        // Labels near the ends lean inwards so that they stay under the bar.
        int offset = int(std::trunc(-0.5 * textWidth));
        // With a label width of 16 and a text width of 50, a label in the middle starts 25 pixels
        // left of its mark. In the lower third it starts 8 pixels left; in the upper third 42
        // left, ending 8 pixels right of the mark.
        if (aligned < 0.33 * m_reference)
            offset = int(std::trunc(-0.5 * labelWidth));
        else if (aligned > 0.66 * m_reference)
            offset = int(std::trunc(0.5 * labelWidth - textWidth));
        // Both rectangles share the same top, so their intersection test depends on the horizontal
        // extent alone.
        mark.valueRect = QRect(mark.position + offset, 0, textWidth, metrics.height());
    }
}

int UnbalanceLimitMarks::fontSize() const
{
    if (m_kind == Kind::Linear)
        return std::max({int(std::trunc(1.5 * (m_size / 2))), m_area.height() / 4, 1});
    return std::max({int(std::trunc(1.25 * m_size)), m_area.height() / 8, 1});
}

int UnbalanceLimitMarks::valueFontSize() const
{
    return std::max(int(std::trunc(0.9 * fontSize())), 1);
}

int UnbalanceLimitMarks::overlap() const
{
    const int distance = std::abs(m_marks[0].position - m_marks[1].position);
    return std::max((m_kind == Kind::Linear ? m_size : 2 * m_size) - distance, 0);
}

bool UnbalanceLimitMarks::isCombined() const
{
    // Linear marks of size 16 that stand 10 pixels apart overlap by 6, which reaches the threshold
    // of 5, so they share one name. At 12 pixels apart the overlap is 4 and each keeps its own.
    return overlap() >= (m_kind == Kind::Linear ? m_size / 3 : 2 * m_size / 3);
}

bool UnbalanceLimitMarks::showsValueLabels() const
{
    // The first condition needs a font size of at least 8, since 0.9 * 8 is 7.2 and 0.9 * 7 is
    // 6.3.
    return 0.9 * fontSize() > 7 && !m_marks[0].valueRect.intersects(m_marks[1].valueRect);
}

QPoint UnbalanceLimitMarks::apex(int limit) const
{
    const int y = m_kind == Kind::Linear ? m_area.bottom() + 1 : m_area.bottom() / 2 + 1;
    return QPoint(m_area.left() + m_marks[limit].position, y);
}

void UnbalanceLimitMarks::paint(QPainter* painter) const
{
    const bool linear = m_kind == Kind::Linear;
    const int s = m_size;
    // The tip is the origin and y grows downwards, so after the move to the apex the triangle
    // points up at the bar.
    const QPolygon triangle = linear ? QPolygon({QPoint(0, 0), QPoint(int(std::trunc(-0.5 * s)), s / 2),
                                                 QPoint(int(std::trunc(0.5 * s)), s / 2)})
                                     : QPolygon({QPoint(0, 0), QPoint(-s, s), QPoint(s, s)});
    const int f = fontSize();
    const bool combined = isCombined();
    const bool values = showsValueLabels();

    painter->save();
    painter->setPen(Qt::black);
    painter->setBrush(Qt::black);
    if (combined) {
        const int o = overlap();
        const int left = std::min(m_marks[0].position, m_marks[1].position);
        const QPoint origin = linear ? QPoint(m_area.left(), m_area.bottom() + s / 2 + 1)
                                     : QPoint(m_area.left(), m_area.bottom() / 2 + s + 1);
        // The names follow the order of the marks from left to right; equal limits read "L1 L2".
        const QString text = m_marks[1].limit < m_marks[0].limit ? QStringLiteral("L2 L1")
                                                                  : QStringLiteral("L1 L2");
        QFont font = fontOfSize(f);
        // The box spans both triangles: size 16 and overlap 6 give 26 pixels.
        const int boxWidth = linear ? 2 * s - o : 4 * s - o;
        const int textWidth = QFontMetrics(font).horizontalAdvance(text);
        // Shrinks the shared name to the box: a font of 12 with a text width of 40 in 26 pixels
        // becomes 7. At the floor of 4 the text may still be wider, which is why it is drawn
        // without clipping.
        if (textWidth > boxWidth && textWidth > 0)
            font.setPixelSize(std::max(int(std::trunc(double(font.pixelSize()) * boxWidth / textWidth)), 4));
        const QRect box(left - (linear ? s / 2 : s), 0, boxWidth, font.pixelSize());
        painter->save();
        painter->translate(origin);
        painter->setFont(font);
        painter->setPen(markPenColour());
        painter->drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, text);
        painter->restore();
    }
    for (int i = 0; i < 2; ++i) {
        const Mark& mark = m_marks[i];
        // Saved per mark, so that the second apex is not added to the first one's translation.
        painter->save();
        painter->translate(apex(i));
        painter->setFont(fontOfSize(f));
        painter->setPen(markPenColour());
        painter->setBrush(Qt::black);
        painter->drawPolygon(triangle);
        if (!combined) {
            // This move below the triangle stays in effect for the value label until the restore.
            painter->translate(0, linear ? s / 2 : s);
            const QRect box = linear ? QRect(-2 * s, 0, 4 * s, 4 * s) : QRect(-4 * s, 0, 8 * s, 8 * s);
            painter->drawText(box, Qt::AlignHCenter | Qt::AlignTop, i == 0 ? QStringLiteral("L1")
                                                                           : QStringLiteral("L2"));
        }
        if (values) {
            painter->setFont(fontOfSize(valueFontSize()));
            painter->setPen(Qt::gray);
            // The painter already stands at the mark, so its position is taken off the rectangle's
            // left edge; 2 * f is the text's baseline.
            painter->drawText(QPoint(mark.valueRect.left() - mark.position, 2 * f), mark.valueLabel);
        }
        painter->restore();
    }
    painter->restore();
}

} // namespace tovren::Quorvel::balancing
