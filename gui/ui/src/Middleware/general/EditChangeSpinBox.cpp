/*
 * The integer counterpart of a spin box that exposes its line edit's cursor and selection and
 * signals each step.
 */
#include "gui/ui/src/Middleware/general/EditChangeSpinBox.h"

#include "gui/ui/src/Middleware/general/UserActionNotifyLineEdit.h"

namespace tovren::Quorvel::general {

EditChangeSpinBox::EditChangeSpinBox(QWidget* parent, QWidget* owner)
    : QSpinBox(parent)
{
    // The spin box owns this line edit from here on; owner is only handed to it.
    setLineEdit(new UserActionNotifyLineEdit(owner));
}

EditChangeSpinBox::~EditChangeSpinBox() = default;

UserActionNotifyLineEdit* EditChangeSpinBox::notifyLineEdit() const
{
    // Unchecked cast: installing another kind of line edit would break it.
    return static_cast<UserActionNotifyLineEdit*>(lineEdit());
}

int EditChangeSpinBox::cursorPosition() const
{
    return lineEdit()->cursorPosition();
}

void EditChangeSpinBox::setCursorPosition(int position)
{
    lineEdit()->setCursorPosition(position);
}

bool EditChangeSpinBox::hasSelectedText() const
{
    return lineEdit()->hasSelectedText();
}

QString EditChangeSpinBox::selectedText() const
{
    return lineEdit()->selectedText();
}

void EditChangeSpinBox::stepBy(int steps)
{
    // The value changes before the signal, so receivers read the stepped value.
    QSpinBox::stepBy(steps);
    emit steppedBy(steps);
}

} // namespace tovren::Quorvel::general
