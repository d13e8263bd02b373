#include "gui/ui/src/Quorvel/OverlayDialog/OverlayDialogWidget.h"

#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialog.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QEventLoop>
#include <QResizeEvent>

namespace tovren::Quorvel::OverlayDialog {

namespace {
constexpr int acceptedCode = 1;
constexpr int rejectedCode = 0;
constexpr int closedCode = -10;
} // namespace

OverlayDialogWidget::OverlayDialogWidget(QWidget* pageFrame)
    : QWidget(pageFrame)
{
    setObjectName(QStringLiteral("OverlayDialogWidget"));
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &OverlayDialogWidget::requestClose, this, &OverlayDialogWidget::closeRequest);
    hide();
}

OverlayDialogWidget::~OverlayDialogWidget() = default;

int OverlayDialogWidget::exec(OverlayedDialog* dialog, QWidget* pageFrame)
{
    if (m_pPageFrame || !dialog || !pageFrame) {
        QUORVEL_WARN_FAILED_CHECK();
        return 0;
    }
    m_pPageFrame = pageFrame;
    setGeometry(pageFrame->rect());

    // The dialog usually belongs to a widget inside the disabled page; it is lent to the overlay so
    // that it stays usable while it runs.
    QWidget* savedParent = dialog->parentWidget();
    const QPoint savedPos = dialog->pos();
    dialog->m_pHostOverlay = this;
    if (!dialog->doConnect(true)) {
        dialog->m_pHostOverlay = nullptr;
        m_pPageFrame = nullptr;
        return 0;
    }
    m_pDialog = dialog;
    // A dialog destroyed while it runs ends its run as rejected rather than leaving the loop behind.
    const QMetaObject::Connection destroyedConnection =
        connect(dialog, &QObject::destroyed, this, &OverlayDialogWidget::reject);
    dialog->setParent(this);
    centreDialog();
    raise();
    setEnabled(true);
    show();
    dialog->show();
    dialog->raise();
    dialog->setFocus(Qt::ActiveWindowFocusReason);

    QEventLoop loop;
    m_pEventLoop = &loop;
    const int code = loop.exec();
    m_pEventLoop = nullptr;

    hide();
    disconnect(destroyedConnection);
    if (m_pDialog) {
        dialog->doConnect(false);
        dialog->m_pHostOverlay = nullptr;
        dialog->hide();
        dialog->setParent(savedParent);
        dialog->move(savedPos);
    }
    m_pDialog = nullptr;
    m_pPageFrame = nullptr;
    return code;
}

void OverlayDialogWidget::parentResized(QResizeEvent*)
{
    if (!m_pPageFrame)
        return;
    setGeometry(m_pPageFrame->rect());
    centreDialog();
}

void OverlayDialogWidget::accept()
{
    endLoop(acceptedCode);
}

void OverlayDialogWidget::reject()
{
    endLoop(rejectedCode);
}

void OverlayDialogWidget::closeRequest()
{
    endLoop(closedCode);
}

void OverlayDialogWidget::endLoop(int code)
{
    if (m_pEventLoop)
        m_pEventLoop->exit(code);
}

void OverlayDialogWidget::centreDialog()
{
    if (!m_pDialog)
        return;
    QRect area = m_pDialog->rect();
    area.moveCenter(rect().center());
    m_pDialog->move(area.topLeft());
}

} // namespace tovren::Quorvel::OverlayDialog
