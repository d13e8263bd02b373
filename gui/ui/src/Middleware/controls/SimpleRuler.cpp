#include "gui/ui/src/Middleware/controls/SimpleRuler.h"

#include "gui/ui/src/Middleware/controls/WidgetPaintDelegate.h"

namespace tovren::Quorvel::controls {

SimpleRuler::SimpleRuler(QWidget* parent)
    : QLabel(parent, Qt::WindowFlags())
{
}

SimpleRuler::~SimpleRuler() = default;

void SimpleRuler::setSide(AtSide side)
{
    if (side == m_side)
        return;
    m_side = side;
    if (isVisible())
        update();
}

void SimpleRuler::setPaintDelegate(WidgetPaintDelegate* delegate)
{
    m_pPaintDelegate = delegate;
    // A delegate covers every pixel, so the toolkit need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent, delegate != nullptr);
    if (isVisible())
        update();
}

void SimpleRuler::refreshToolTip()
{
    if (!isDelegatePainting())
        return;
    const QString text = m_pPaintDelegate->toolTipText();
    // The views refresh often; an unchanged tip is not set again, so a shown tip does not flicker.
    if (text != toolTip())
        setToolTip(text);
}

void SimpleRuler::paintEvent(QPaintEvent* event)
{
    if (isDelegatePainting())
        m_pPaintDelegate->paint(event);
    else
        QLabel::paintEvent(event);
}

bool SimpleRuler::isDelegatePainting() const
{
    return m_side != DONT_PAINT && m_pPaintDelegate;
}

} // namespace tovren::Quorvel::controls
