/*
 * Fills a ruler's background and draws its text, rotated to suit the side the ruler sits on.
 * Brushes and pens are taken from the ruler's palette at construction; the marked and grayed flags
 * then select among them at each paint. The setters change that state and ask for a repaint
 * through updateRuler, so new colours show at the next paint event and not inside the call.
 */
#include "gui/ui/src/Middleware/data/display/StandardTextRulerPaintDelegate.h"

#include "gui/ui/src/Middleware/controls/SimpleRuler.h"

#include <QPaintEvent>
#include <QPainter>

namespace tovren::Quorvel::data {

namespace {

QPalette paletteOf(QWidget* ruler)
{
    return ruler ? ruler->palette() : QPalette();
}

} // namespace

StandardTextRulerPaintDelegate::StandardTextRulerPaintDelegate(QObject* parent, QWidget* ruler)
    : WidgetPaintDelegate(-1, ruler, parent)
{
    // These are copies, so a later palette change on the ruler does not reach them. Without a
    // ruler the default palette serves.
    const QPalette palette = paletteOf(ruler);
    m_normalBrush = palette.brush(QPalette::Active, QPalette::Base);
    m_initialNormalBrush = m_normalBrush;
    m_grayedBrush = palette.brush(QPalette::Disabled, QPalette::Base);
    m_normalPen = QPen(palette.brush(QPalette::Active, QPalette::Text).color());
    m_grayedPen = QPen(palette.brush(QPalette::Disabled, QPalette::Text).color());
}

StandardTextRulerPaintDelegate::~StandardTextRulerPaintDelegate() = default;

void StandardTextRulerPaintDelegate::setMarked(bool marked, bool update)
{
    if (marked == m_marked)
        return;
    m_marked = marked;
    updateRuler(update);
}

void StandardTextRulerPaintDelegate::setGrayed(bool grayed, bool update)
{
    if (grayed == m_grayed)
        return;
    m_grayed = grayed;
    updateRuler(update);
}

void StandardTextRulerPaintDelegate::setGrayedBrush(const QBrush& brush, bool update)
{
    m_grayedBrush = brush;
    updateRuler(update);
}

void StandardTextRulerPaintDelegate::updateRuler(bool update)
{
    // Skipping a hidden ruler loses nothing, since showing it paints it with the current state.
    if (update && widget() && widget()->isVisible())
        widget()->update();
}

const QBrush& StandardTextRulerPaintDelegate::currentBrush() const
{
    return m_grayed ? m_grayedBrush : m_normalBrush;
}

const QPen& StandardTextRulerPaintDelegate::currentPen() const
{
    // Grayed decides first, and marked then picks within it: with both set, the dark red pen is
    // used on the grayed brush.
    if (m_grayed)
        return m_marked ? m_grayedMarkedPen : m_grayedPen;
    return m_marked ? m_markedPen : m_normalPen;
}

void StandardTextRulerPaintDelegate::paint(QPaintEvent* event)
{
    auto* ruler = qobject_cast<controls::SimpleRuler*>(widget());
    if (!event || !ruler)
        return;
    QPainter painter(ruler);
    const QString text = ruler->text();
    const Qt::Alignment alignment = ruler->alignment();
    const QRect rect = ruler->rect();
    // QLabel's automatic indent (-1) moves nothing.
    const int indent = qMax(ruler->indent(), 0);

    painter.setBackgroundMode(Qt::TransparentMode);
    // Filled before the painter is turned, because the event's rectangle is in the ruler's
    // unrotated coordinates.
    painter.fillRect(event->rect(), currentBrush());
    painter.setPen(currentPen());

    // Turned text runs along the ruler, so its rectangle has the ruler's width and height swapped.
    QRect textRect;
    using Ruler = controls::SimpleRuler;
    const Ruler::AtSide side = ruler->side();
    switch (side) {
    case Ruler::AT_LEFT_SIDE:
        // For a ruler 20 wide and 100 high the origin moves to (0, 99) and x then runs upwards, so
        // the text gets a rectangle 100 wide and 20 high.
        painter.translate(rect.left(), rect.bottom());
        painter.rotate(-90.0);
        textRect = QRect(0, 0, rect.height(), rect.width());
        break;
    case Ruler::AT_BOTTOM_SIDE:
        painter.translate(rect.right(), rect.bottom());
        painter.rotate(180.0);
        textRect = QRect(0, 0, rect.width(), rect.height());
        break;
    case Ruler::AT_RIGHT_SIDE:
        painter.translate(rect.right(), rect.top());
        painter.rotate(90.0);
        textRect = QRect(0, 0, rect.height(), rect.width());
        break;
    case Ruler::DONT_PAINT:
        // The background is already filled here; only the text is left out.
        return;
    default:
        textRect = rect;
        break;
    }
    // setLeft keeps the right edge, so the indent narrows the rectangle: 100 wide with an indent
    // of 4 leaves 96.
    textRect.setLeft(textRect.left() + indent);
    painter.drawText(textRect, int(alignment), text);
}

} // namespace tovren::Quorvel::data
