#pragma once

#include "gui/ui/src/Middleware/general/UserActionNotifyLineEdit.h"

#include <QObject>
#include <QToolButton>

#include <type_traits>

namespace tovren::Quorvel::general {

// What the integer and the real-number in-place spin editors do alike: hand the spin box's and its
// line edit's reports on as the editor's own signals, and take a step through the form's buttons so
// that a keypad key or soft key steps exactly as a click does. Typed on the editor and its spin box.
template <class Editor, class Box>
class GeneralItemDelegateSpinBoxSteps
{
public:
    using Value = decltype(std::declval<Box>().value());

    GeneralItemDelegateSpinBoxSteps() = delete;

    static void forwardReports(Editor* editor, Box* box)
    {
        UserActionNotifyLineEdit* edit = box->notifyLineEdit();
        QObject::connect(edit, &UserActionNotifyLineEdit::userInteracting, editor, &Editor::startingUserInput);
        QObject::connect(edit, &UserActionNotifyLineEdit::userInteracted, editor, &Editor::finishedUserInput);
        QObject::connect(box, QOverload<Value>::of(&Box::valueChanged), editor, &Editor::valueChanged);
        QObject::connect(box, &Box::steppedBy, editor, &Editor::steppedBy);
    }

    // A button pressed by the operator starts the input before it steps.
    static void pressed(Editor* editor, bool up)
    {
        emit editor->startingUserInput();
        if (up)
            editor->stepUp();
        else
            editor->stepDown();
    }

    static void click(QToolButton* button, bool& handled)
    {
        handled = true;
        button->click();
    }

    // A step asked for from outside answers whether the value read before and after differs.
    template <class Read>
    static void clickAndCompare(QToolButton* button, Read read, bool& handled, bool& changed)
    {
        handled = true;
        const Value before = read();
        button->click();
        changed = differs(read(), before);
    }

    static bool differs(Value a, Value b)
    {
        if constexpr (std::is_floating_point_v<Value>)
            return !qFuzzyCompare(a, b);
        else
            return a != b;
    }
};

} // namespace tovren::Quorvel::general
