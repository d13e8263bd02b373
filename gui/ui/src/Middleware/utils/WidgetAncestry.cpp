#include "gui/ui/src/Middleware/utils/WidgetAncestry.h"

#include <QWidget>

namespace tovren::Quorvel {

bool isAncestorWidget(const QWidget* ancestor, const QWidget* widget)
{
    if (!ancestor || !widget || ancestor == widget)
        return false;
    // Unlike QWidget::isAncestorOf this crosses window boundaries, so pop-ups count as inside.
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (w == ancestor)
            return true;
    }
    return false;
}

bool isSelfOrAncestorWidget(const QWidget* ancestor, const QWidget* widget)
{
    if (!ancestor || !widget)
        return false;
    return ancestor == widget || isAncestorWidget(ancestor, widget);
}

} // namespace tovren::Quorvel
