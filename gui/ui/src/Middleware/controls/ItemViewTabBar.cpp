#include "gui/ui/src/Middleware/controls/ItemViewTabBar.h"

#include <QApplication>
#include <QMouseEvent>

namespace tovren::Quorvel::controls {

ItemViewTabBar::ItemViewTabBar(QWidget* parent)
    : QTabBar(parent)
{
}

ItemViewTabBar::~ItemViewTabBar() = default;

void ItemViewTabBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const int current = currentIndex();
        const int target = tabAt(event->pos());
        bool isSeized = false;
        if (target >= 0 && target != current)
            emit clickSelectSeized(current, target, isSeized);
        if (isSeized)
            event->accept();
        else
            QTabBar::mousePressEvent(event);
    } else {
        // Only the left button selects tabs; the others belong to the widgets around the bar.
        event->ignore();
    }
    if (QApplication::focusWidget() == this)
        emit mousePressDeadFocused(event);
}

} // namespace tovren::Quorvel::controls
