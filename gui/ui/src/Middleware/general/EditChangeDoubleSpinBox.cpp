/*
 * A double spin box with its own line edit, whose cursor and selection it exposes, and a signal
 * for each step.
 */
#include "gui/ui/src/Middleware/general/EditChangeDoubleSpinBox.h"

#include "gui/ui/src/Middleware/general/UserActionNotifyLineEdit.h"

namespace tovren::Quorvel::general {

EditChangeDoubleSpinBox::EditChangeDoubleSpinBox(QWidget* parent, QWidget* owner)
    : QDoubleSpinBox(parent)
{
    // The spin box takes ownership of the line edit; owner is only handed to it.
    setLineEdit(new UserActionNotifyLineEdit(owner));
}

EditChangeDoubleSpinBox::~EditChangeDoubleSpinBox() = default;

UserActionNotifyLineEdit* EditChangeDoubleSpinBox::notifyLineEdit() const
{
    // The cast is unchecked and relies on the constructor's line edit staying installed.
    return static_cast<UserActionNotifyLineEdit*>(lineEdit());
}

int EditChangeDoubleSpinBox::cursorPosition() const
{
    return lineEdit()->cursorPosition();
}

void EditChangeDoubleSpinBox::setCursorPosition(int position)
{
    lineEdit()->setCursorPosition(position);
}

bool EditChangeDoubleSpinBox::hasSelectedText() const
{
    return lineEdit()->hasSelectedText();
}

QString EditChangeDoubleSpinBox::selectedText() const
{
    return lineEdit()->selectedText();
}

void EditChangeDoubleSpinBox::stepBy(int steps)
{
    // Steps first, so that receivers of steppedBy already read the new value.
    QDoubleSpinBox::stepBy(steps);
    emit steppedBy(steps);
}

} // namespace tovren::Quorvel::general
