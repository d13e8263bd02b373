#include "gui/ui/src/Quorvel/OXMAWidgetContainerFrame.h"

#include "gui/ui/src/Quorvel/OXMAWidgetContainer.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayDialogWidget.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialog.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QPointer>
#include <QResizeEvent>

namespace tovren::Quorvel {

OXMAWidgetContainerFrame::OXMAWidgetContainerFrame(QWidget* parent)
    : QWidget(parent)
{
    setupUi();
}

OXMAWidgetContainerFrame::~OXMAWidgetContainerFrame() = default;

log4cxx::LoggerPtr OXMAWidgetContainerFrame::getLogger()
{
    static const log4cxx::LoggerPtr logger =
        log4cxx::Logger::getLogger("tovren.Quorvel.OXMAWidgetContainerFrame");
    return logger;
}

void OXMAWidgetContainerFrame::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OXMAWidgetContainerFrame"));
    resize(802, 538);
    setWindowTitle(QStringLiteral("OXMAWidget container frame"));

    m_pContainer = new OXMAWidgetContainer(this);
    m_pContainer->setObjectName(QStringLiteral("containerOXMAWidget"));
    m_pContainer->setGeometry(QRect(0, 0, 802, 538));

    QMetaObject::connectSlotsByName(this);
}

OXMAWidget* OXMAWidgetContainerFrame::getOXMAWidget() const
{
    return m_pContainer ? m_pContainer->getOXMAWidget() : nullptr;
}

void OXMAWidgetContainerFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The container always fills the frame from its origin, wherever the host places the frame.
    if (m_pContainer)
        m_pContainer->setGeometry(rect());
    if (!m_overlayStack.isEmpty())
        emit frameResized(event);
}

void OXMAWidgetContainerFrame::enableAllChildren(bool on)
{
    if (m_pContainer)
        m_pContainer->setEnabled(on);
    emit enableChildren(on);
}

void OXMAWidgetContainerFrame::closeRequest()
{
    m_closeRequested = true;
    if (!m_overlayStack.isEmpty())
        m_overlayStack.top()->closeOverlay();
}

int OXMAWidgetContainerFrame::execOverlayDialog(OverlayDialog::OverlayedDialog* dialog,
                                                bool* closeRequested)
{
    // Every way out reports whether the frame is closing, so that an overlay that started a nested
    // run never mistakes a refusal during shut-down for an ordinary rejection.
    auto answer = [this, closeRequested](int result) {
        if (closeRequested)
            *closeRequested = m_closeRequested;
        return result;
    };

    if (!dialog) {
        QUORVEL_WARN_FAILED_CHECK();
        return answer(0);
    }
    // The dialog may be destroyed by its own handlers while it runs.
    const QPointer<OverlayDialog::OverlayedDialog> guardedDialog(dialog);
    if (!dialog->installKeyFilter(true)) {
        QUORVEL_WARN_FAILED_CHECK();
        return answer(0);
    }
    // Refused from here on, the dialog keeps its key filter: the caller's own clean-up, or the
    // end of its next run, removes it.
    if (m_closeRequested)
        return answer(0);
    if (!dialog->prepareOverlay())
        return answer(0);

    auto* overlay = new OverlayDialog::OverlayDialogWidget(this);
    const QMetaObject::Connection resizeConnection =
        connect(this, &OXMAWidgetContainerFrame::frameResized, overlay,
                &OverlayDialog::OverlayDialogWidget::parentResized);
    if (!resizeConnection) {
        delete overlay;
        // Prepared means lent out: the dialog goes back to its owner as it came.
        dialog->finishOverlay();
        return answer(0);
    }

    if (m_overlayStack.isEmpty())
        enableAllChildren(false);
    m_overlayStack.push(overlay);

    const int result = overlay->exec(dialog, this);

    if (guardedDialog)
        guardedDialog->finishOverlay();

    OverlayDialog::OverlayDialogWidget* popped = m_overlayStack.isEmpty() ? nullptr : m_overlayStack.pop();
    if (popped != overlay) {
        QUORVEL_WARN(getLogger(), "Error with inconsistent stackedOverlayDialogWidgets-Stack");
        m_overlayStack.removeAll(overlay);
    }
    disconnect(resizeConnection);
    delete overlay;

    if (m_overlayStack.isEmpty())
        enableAllChildren(true);
    else if (m_closeRequested)
        m_overlayStack.top()->closeOverlay();   // shutting down: the next overlay ends in turn

    if (guardedDialog)
        guardedDialog->installKeyFilter(false);
    return answer(result);
}

} // namespace tovren::Quorvel
