/*
 * Turns a ruler's paint event into one call of the proxy time-tip painter. The constructor hands
 * hint, ruler and painter to the base class, and paint() reads the hint back to choose the edge.
 */
#include "gui/ui/src/Middleware/data/display/ProxiedTimeTipRulerPaintDelegate.h"

#include "gui/ui/src/Middleware/controls/SimpleRuler.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphProxyTimeTipPainter.h"

namespace tovren::Quorvel::data {

ProxiedTimeTipRulerPaintDelegate::ProxiedTimeTipRulerPaintDelegate(int paintHint, QWidget* ruler,
                                                                   StandardDataDisplayGraphProxyTimeTipPainter* painter)
    : WidgetPaintDelegate(paintHint, ruler, painter), m_pPainter(painter)
{
}

ProxiedTimeTipRulerPaintDelegate::~ProxiedTimeTipRulerPaintDelegate() = default;

void ProxiedTimeTipRulerPaintDelegate::paint(QPaintEvent* event)
{
    // The event is only checked for presence; its region is not passed on, so the painter call
    // cannot tell which part was asked for.
    if (!event || !widget() || !m_pPainter)
        return;
    using Ruler = controls::SimpleRuler;
    switch (paintHint()) {
    case Ruler::AT_LEFT_SIDE:
    case Ruler::AT_HEADER_LEFT_SIDE:
    case Ruler::AT_HEADER_LEFT_MIDDLE_SIDE:
    case Ruler::AT_FOOTER_LEFT_SIDE:
    case Ruler::AT_FOOTER_LEFT_MIDDLE_SIDE:
        m_pPainter->paintLeftRuler();
        break;
    case Ruler::AT_RIGHT_SIDE:
    case Ruler::AT_HEADER_MIDDLE_RIGHT_SIDE:
    case Ruler::AT_HEADER_RIGHT_SIDE:
    case Ruler::AT_FOOTER_MIDDLE_RIGHT_SIDE:
    case Ruler::AT_FOOTER_RIGHT_SIDE:
        m_pPainter->paintRightRuler();
        break;
    // A hint outside both groups belongs to neither edge, so nothing is painted.
    default:
        break;
    }
}

} // namespace tovren::Quorvel::data
