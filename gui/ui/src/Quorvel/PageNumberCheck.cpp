#include "gui/ui/src/Quorvel/PageNumberCheck.h"

#include "gui/ui/src/Middleware/utils/GuardedDialog.h"
#include "gui/ui/src/Middleware/utils/LineEditValidation.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QDialog>
#include <QIcon>
#include <QIntValidator>
#include <QLineEdit>
#include <QMessageBox>

namespace tovren::Quorvel {

bool checkPageNumber(QDialog* dialog, QLineEdit* edit, QIntValidator* validator, const QString& message,
                     const std::function<int(QMessageBox&)>& runWarning, int* page)
{
    if (!dialog || !edit || !validator || !runWarning || !page) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    // The box goes with the dialog, and the dialog with the page, which may go while the box runs.
    utils::GuardedDialog<QMessageBox> box(QMessageBox::Warning, dialog->windowTitle(), QString(), QMessageBox::Ok,
                                          dialog, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box->setWindowIcon(dialog->windowIcon());
    // The style sheets pick the warning frame by this property.
    box->setProperty("frameSpec", QStringLiteral("warning"));
    if (validateIntLineEdit(edit, validator, page))
        return true;
    box->setText(message.arg(validator->bottom()).arg(validator->top()));
    runWarning(*box.get());
    return false;
}

} // namespace tovren::Quorvel
