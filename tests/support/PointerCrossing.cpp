/*
 * Sends synthetic enter and leave events straight to a widget, which handles them before the call
 * returns.
 */
#include "tests/support/PointerCrossing.h"

#include <QApplication>
#include <QEnterEvent>
#include <QWidget>

namespace tovren::test {

void PointerCrossing::enter(QWidget* target)
{
    const QPointF inside = QRectF(target->rect()).center();
    // The event carries the widget's centre in widget, window and screen coordinates.
    QEnterEvent event(inside, target->mapTo(target->window(), inside.toPoint()), target->mapToGlobal(inside.toPoint()));
    QApplication::sendEvent(target, &event);
}

void PointerCrossing::leave(QWidget* target)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(target, &event);
}

} // namespace tovren::test
