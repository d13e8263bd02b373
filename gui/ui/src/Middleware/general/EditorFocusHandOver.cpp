/*
 * Relays focus-out events and key presses from an editor's inner widget to its owner by sending
 * synchronous events, so receivers have run by the time a call returns.
 */
#include "gui/ui/src/Middleware/general/EditorFocusHandOver.h"

#include "gui/ui/src/Middleware/utils/WidgetAncestry.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

namespace tovren::Quorvel::general {

namespace {

void send(QWidget* receiver, const QFocusEvent* event)
{
    // A fresh event carries type and reason only, so a receiver accepting or ignoring it leaves
    // the original untouched.
    QFocusEvent copy(event->type(), event->reason());
    QCoreApplication::sendEvent(receiver, &copy);
}

} // namespace

void EditorFocusHandOver::handOn(QWidget* widget, QWidget* owner, QFocusEvent* event)
{
    QWidget* focus = QApplication::focusWidget();
    if (!owner || !event || isSelfOrAncestorWidget(owner, focus))
        return;
    const bool toOwner = owner != widget;
    for (QWidget* ancestor = owner->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        // An ancestor that now has the focus ends the search, so neither it nor a view above it is
        // told of a loss.
        if (ancestor == focus)
            break;
        if (qobject_cast<QAbstractItemView*>(ancestor)) {
            if (toOwner)
                send(owner, event);
            send(ancestor, event);
            // Only the nearest item view is told.
            return;
        }
    }
    if (toOwner)
        send(owner, event);
}

void EditorFocusHandOver::sendKeyToOwner(QAction* action, QWidget* owner, int key)
{
    if (action)
        action->setEnabled(false);
    if (!owner)
        return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(owner, &press);
}

} // namespace tovren::Quorvel::general
