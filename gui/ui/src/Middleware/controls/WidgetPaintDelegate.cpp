#include "gui/ui/src/Middleware/controls/WidgetPaintDelegate.h"

#include <QWidget>

namespace tovren::Quorvel::controls {

WidgetPaintDelegate::WidgetPaintDelegate(int paintHint, QWidget* widget, QObject* parent)
    : QObject(parent)
    , m_paintHint(paintHint)
    , m_pWidget(widget)
{
}

WidgetPaintDelegate::~WidgetPaintDelegate() = default;

void WidgetPaintDelegate::refresh(bool immediately)
{
    if (!m_pWidget || !m_pWidget->isVisible())
        return;
    if (immediately)
        m_pWidget->repaint();
    else
        m_pWidget->update();
}

QString WidgetPaintDelegate::toolTipText() const
{
    return QString();
}

} // namespace tovren::Quorvel::controls
