#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialog.h"

#include "gui/ui/src/Middleware/utils/GlobalSwitches.h"
#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainerFrame.h"

namespace tovren::Quorvel::OverlayDialog {

OverlayedDialog::OverlayedDialog(QWidget* parent)
    : QWidget(parent)
    , m_fontAdjust(&setWidgetFontPointSize)
    , m_fontPointSize(dialogFontPointSize)
{
}

OverlayedDialog::~OverlayedDialog() = default;

bool OverlayedDialog::installKeyFilter(bool)
{
    return true;
}

bool OverlayedDialog::prepareOverlay()
{
    return true;
}

void OverlayedDialog::finishOverlay()
{
}

int OverlayedDialog::exec()
{
    // The runner is found by name, as the host names it; a widget of another class with that name
    // cannot run overlays.
    OXMAWidgetContainerFrame* frame = nullptr;
    for (QWidget* widget = parentWidget(); widget; widget = widget->parentWidget()) {
        if (widget->objectName() == QLatin1String(OXMAWidgetContainerFrame::hostObjectName)) {
            frame = qobject_cast<OXMAWidgetContainerFrame*>(widget);
            break;
        }
    }
    if (!frame)
        return 0;
    if (m_fontAdjust)
        m_fontAdjust(this, m_fontPointSize);
    return frame->execOverlayDialog(this, nullptr);
}

} // namespace tovren::Quorvel::OverlayDialog
