#include "gui/ui/src/Quorvel/OXMAWidgetDialog.h"

#include "gui/ui/src/Middleware/utils/GlobalSwitches.h"
#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"

#include <QMessageBox>

namespace tovren::Quorvel {

OXMAWidgetDialog::OXMAWidgetDialog(QWidget* parent)
    : QDialog(parent)
    , m_fontAdjust(&setWidgetFontPointSize)
    , m_fontPointSize(dialogFontPointSize)
{
}

OXMAWidgetDialog::~OXMAWidgetDialog() = default;

int OXMAWidgetDialog::exec()
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    if (m_fontAdjust)
        m_fontAdjust(this, m_fontPointSize);
    return QDialog::exec();
}

int OXMAWidgetDialog::execDialog(QMessageBox& box)
{
    if (!m_overlaid)
        return box.exec();
    int result = 0;
    emit boxMessage(box, result);
    return result;
}

} // namespace tovren::Quorvel
