#include "gui/ui/src/Middleware/controls/VerticalItemViewScrollBar.h"

namespace tovren::Quorvel::controls {

VerticalItemViewScrollBar::VerticalItemViewScrollBar(QWidget* parent)
    : QScrollBar(Qt::Vertical, parent)
{
}

VerticalItemViewScrollBar::~VerticalItemViewScrollBar() = default;

void VerticalItemViewScrollBar::showEvent(QShowEvent* event)
{
    QScrollBar::showEvent(event);
    emit showup(true, parentWidth());
}

void VerticalItemViewScrollBar::hideEvent(QHideEvent* event)
{
    // Before the base handling, so the receivers still see the bar as it was.
    emit showup(false, parentWidth());
    QScrollBar::hideEvent(event);
}

int VerticalItemViewScrollBar::parentWidth() const
{
    // Without a parent there is no view to tell about room; 0 says so.
    const QWidget* parent = parentWidget();
    return parent ? parent->width() : 0;
}

} // namespace tovren::Quorvel::controls
