/*
 * Turns the text of a line edit into an int in two stages, validator first and number conversion
 * second; the caller's value is written only when both succeed. Null arguments are logged and fail
 * without touching the edit.
 */
#include "gui/ui/src/Middleware/utils/LineEditValidation.h"

#include "platform/log/Log4CxxPrintWrapper.h"

#include <QLineEdit>
#include <QValidator>

namespace tovren::Quorvel {

namespace {

bool rejectInput(QLineEdit* edit)
{
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    return false;
}

} // namespace

bool validateIntLineEdit(QLineEdit* edit, QValidator* validator, int* value)
{
    if (!edit || !validator || !value) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    QString text = edit->text();
    int position = 0;
    QValidator::State state = validator->validate(text, position);
    if (state == QValidator::Intermediate) {
        validator->fixup(text);
        // The operator sees what was checked.
        if (text != edit->text())
            edit->setText(text);
        // The first validate() may have moved the position.
        position = 0;
        state = validator->validate(text, position);
    }
    if (state != QValidator::Acceptable)
        return rejectInput(edit);

    // A validator may accept what does not fit an int, such as 3000000000, which toInt() refuses.
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    if (!ok)
        return rejectInput(edit);
    *value = number;
    return true;
}

} // namespace tovren::Quorvel
