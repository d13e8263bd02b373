#pragma once

#include "gui/ui/src/Middleware/general/UserActionNotifyLineEdit.h"
#include "gui/ui/src/Middleware/general/UserModifiedStyleSheet.h"
#include "gui/ui/src/Middleware/utils/WidgetAncestry.h"
#include "gui/ui/src/Quorvel/menu/CMenuActions.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace tovren::Quorvel::general {

// What the integer and the real-number cell editors of the list tables do alike: colour the text while
// the value is modified, answer the soft keys the dispatcher hands them and report keys and the loss of
// focus. Typed on the editor, whose public steps and signals it uses; it keeps no state of its own.
template <class Editor>
class GeneralContentItemDelegateSpinBoxKeys
{
public:
    GeneralContentItemDelegateSpinBoxKeys() = delete;

    static void showModified(Editor* editor, const UserModifiedStyleSheet& colouring)
    {
        if (colouring.show())
            colouring.apply(editor->spinBox()->notifyLineEdit(), editor->isModified());
    }

    // F1/F2 leave the cell down or up; the stepping keys step the value.
    static void menuButtonPressed(Editor* editor, bool down, menu::CMenuActions::MenuAction action)
    {
        if (!down)
            return;
        if (action == menu::CMenuActions::eMenuDown)
            emit editor->menuButtonUpDown(true);
        else if (action == menu::CMenuActions::eMenuUp)
            emit editor->menuButtonUpDown(false);
        else if (action == menu::CMenuActions::eMenuInc)
            editor->stepUp();
        else if (action == menu::CMenuActions::eMenuDec)
            editor->stepDown();
    }

    // A stepping key is disabled at its end of the range; every other key is enabled. Always handled.
    template <typename Value>
    static void menuButtonDisabled(Value value, Value minimum, Value maximum, menu::CMenuActions::MenuAction action,
                                   bool& disabled, bool& handled)
    {
        handled = true;
        disabled = false;
        if (action == menu::CMenuActions::eMenuInc)
            disabled = value >= maximum;
        else if (action == menu::CMenuActions::eMenuDec)
            disabled = value <= minimum;
    }

    // After the editor's own handling: the owner may still take the key.
    static void keyPressed(Editor* editor, QKeyEvent* event)
    {
        bool accept = false;
        emit editor->keyPressed(event->key(), int(event->modifiers()), event->isAutoRepeat(), accept);
        if (accept)
            event->accept();
    }

    static void keyReleased(Editor* editor, QKeyEvent* event)
    {
        emit editor->keyReleased(event->key(), int(event->modifiers()));
    }

    // Focus moving into the editor's own spin box or buttons is no loss.
    static void focusLeft(Editor* editor)
    {
        if (!isAncestorWidget(editor, QApplication::focusWidget()))
            emit editor->lostFocus();
    }
};

} // namespace tovren::Quorvel::general
