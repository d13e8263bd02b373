#include "gui/ui/src/Quorvel/monitoring/AEGraphExport.h"

#include "gui/ui/src/Middleware/utils/GuardedDialog.h"
#include "gui/ui/src/Quorvel/OverlayDialog/RunDialog.h"
#include "gui/ui/src/Quorvel/monitoring/AEGraphWidget.h"
#include "platform/application/DataMonitoringModule.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>

namespace tovren::Quorvel::monitoring {

namespace {

const char* const kContext = "tovren::Quorvel::monitoring::AEGraphWidget";

QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

} // namespace

bool AEGraphExport::run(QWidget* parent, tovren::Application::DataMonitoringModule* module)
{
    if (!module) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    // The file question runs a nested event loop. Meanwhile the device may leave the network and
    // take its monitoring module along, and the view may be deleted with the dialog: both are
    // held weakly and looked at again once the operator has answered.
    const QPointer<tovren::Application::DataMonitoringModule> guardedModule(module);
    utils::GuardedDialog<QFileDialog> dialog(parent, tr("Save File"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setNameFilter(QStringLiteral("CSV (*.csv)"));
    dialog->selectFile(QStringLiteral("AE-export.csv"));
    if (dialog.answer(OverlayDialog::runDialog(dialog.get())) != QDialog::Accepted)
        return false;
    const QString path = dialog->selectedFiles().value(0);
    // A cancelled or empty choice is the operator's "no", not a failed export.
    if (path.isEmpty())
        return false;
    if (!guardedModule)
        QUORVEL_ERROR(AEGraphWidget::getLogger(), "AE data not exported: the device left while the file was chosen");
    else if (guardedModule->exportSupervisionData(path))
        return true;
    const QString text = tr("Could not export AE data.\nPlease look at the log file for further information.");
    utils::GuardedDialog<QMessageBox> box(QMessageBox::Warning, tr("Export Data"), text, QMessageBox::Ok, parent);
    OverlayDialog::runDialog(box.get());
    return false;
}

} // namespace tovren::Quorvel::monitoring
