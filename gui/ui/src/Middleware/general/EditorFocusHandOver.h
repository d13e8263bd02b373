#pragma once

class QAction;
class QFocusEvent;
class QWidget;

namespace tovren::Quorvel::general {

// How an in-place editor's inner widget passes Tab, Backtab and its loss of focus on to the editor
// that owns it, so that an item delegate watching the owner sees them as if the owner itself had
// been left. The line edits and the item pickers share it.
class EditorFocusHandOver
{
public:
    // The focus-out goes on to the owner (never to the widget itself) unless the focus stayed on or
    // inside the owner; an item view met on the owner's parent chain before the new focus widget
    // gets it as well. Sent as non-spontaneous events.
    static void handOn(QWidget* widget, QWidget* owner, QFocusEvent* event);

    // Disables the action (the owner handles the key once, and is usually closed then) and sends the
    // owner a key press of key without modifiers.
    static void sendKeyToOwner(QAction* action, QWidget* owner, int key);
};

} // namespace tovren::Quorvel::general
