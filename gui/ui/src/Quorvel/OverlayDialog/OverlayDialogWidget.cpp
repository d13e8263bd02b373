#include "gui/ui/src/Quorvel/OverlayDialog/OverlayDialogWidget.h"

#include "gui/ui/src/Quorvel/OXMAWidgetContainerFrame.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialog.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialogContainer.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialogContainerFrame.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QApplication>
#include <QEventLoop>
#include <QResizeEvent>

#include <algorithm>

namespace tovren::Quorvel::OverlayDialog {

namespace {

int g_relayoutEventType = 0;

} // namespace

OverlayDialogWidget::OverlayDialogWidget(QWidget* pageFrame)
    : QWidget(pageFrame, Qt::WindowFlags())
{
    if (g_relayoutEventType == 0)
        g_relayoutEventType = QEvent::registerEventType();
    setupUi();
    m_designRect = rect();
    m_frameDesignRect = m_pFrameWidget->geometry();
    connect(this, SIGNAL(requestClose()), this, SLOT(closeRequest()));
    hide();
}

OverlayDialogWidget::~OverlayDialogWidget() = default;

log4cxx::LoggerPtr OverlayDialogWidget::getLogger()
{
    static const log4cxx::LoggerPtr logger =
        log4cxx::Logger::getLogger("tovren.Quorvel.OverlayDialog.OverlayDialogWidget");
    return logger;
}

int OverlayDialogWidget::relayoutEventType()
{
    return g_relayoutEventType;
}

void OverlayDialogWidget::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OverlayDialogWidget"));
    resize(414, 321);
    const QColor veil(87, 141, 240, 60);
    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setBrush(group, QPalette::Base, QBrush(Qt::white));
        palette.setBrush(group, QPalette::Window, QBrush(veil));
    }
    palette.setBrush(QPalette::Disabled, QPalette::Base, QBrush(veil));
    palette.setBrush(QPalette::Disabled, QPalette::Window, QBrush(veil));
    setPalette(palette);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setWindowTitle(QStringLiteral("OverlayDialogWidget"));
    setAutoFillBackground(true);

    m_pFrameWidget = new OverlayedDialogContainerFrame(this);
    m_pFrameWidget->setObjectName(QStringLiteral("frameWidget"));
    m_pFrameWidget->setGeometry(QRect(29, 29, 351, 261));
    m_pFrameWidget->setFocusPolicy(Qt::NoFocus);
    QMetaObject::connectSlotsByName(this);
}

int OverlayDialogWidget::exec(OverlayedDialog* dialog, QWidget* pageFrame)
{
    if (m_pPageFrame) {
        QUORVEL_WARN_FAILED_CHECK();
        m_pPageFrame = nullptr;
        return 0;
    }
    if (!dialog || !pageFrame) {
        QUORVEL_WARN_FAILED_CHECK();
        return 0;
    }
    setGeometry(QRect(QPoint(0, 0), pageFrame->size()));
    m_pPageFrame = pageFrame;
    if (!m_pFrameWidget->setDialog(true, dialog, this)) {
        m_pPageFrame = nullptr;
        return 0;
    }
    // The dialog's owner may destroy it while it runs: its run then ends as rejected, and nothing
    // of it is touched afterwards.
    const QPointer<OverlayedDialog> guardedDialog(dialog);
    const QMetaObject::Connection destroyedConnection =
        connect(dialog, &QObject::destroyed, this, &OverlayDialogWidget::reject);
    m_numblockPos = dialog->dialogProperty("numblockPos", 5).toInt();
    relayout(true);
    raise();
    setEnabled(true);
    show();

    if (m_pEventLoop)
        QUORVEL_WARN_FAILED_CHECK();
    for (;;) {
        const int code = runLoop();
        QUORVEL_DEBUG(getLogger(), "local loop ended with %d", code);
        if (code != nestedRequestCode || !guardedDialog)
            break;
        if (m_pPendingDialog && m_pendingRequestId >= 1) {
            bool closed = false;
            runPendingRequest(&closed);
            if (closed || !guardedDialog)
                break;
            continue;
        }
        QUORVEL_WARN_FAILED_CHECK();
        m_pPendingDialog.clear();
        m_pendingRequestId = 0;
        break;
    }
    if (m_pEventLoop)
        QUORVEL_WARN_FAILED_CHECK();

    disconnect(destroyedConnection);
    hide();
    m_pPendingDialog.clear();
    m_pendingRequestId = 0;
    int result = 0;
    if (guardedDialog) {
        m_pFrameWidget->setDialog(false, dialog, this);
        result = guardedDialog->m_result;
    }
    m_pPageFrame = nullptr;
    return result;
}

void OverlayDialogWidget::closeOverlay()
{
    emit requestClose();
}

int OverlayDialogWidget::runLoop()
{
    // A close that came while no loop ran must not leave this one running for good.
    if (pageFrameClosing())
        return closedCode;
    auto* loop = new QEventLoop(this);
    m_pEventLoop = loop;
    const int code = loop->exec(QEventLoop::AllEvents);
    m_pEventLoop = nullptr;
    delete loop;
    return code;
}

bool OverlayDialogWidget::pageFrameClosing() const
{
    auto* frame = qobject_cast<OXMAWidgetContainerFrame*>(m_pPageFrame);
    return frame && frame->m_closeRequested;
}

void OverlayDialogWidget::runPendingRequest(bool* closed)
{
    *closed = false;
    hide();
    m_pFrameWidget->setDialogActive(false);
    update();
    setEnabled(false);

    auto* frame = qobject_cast<OXMAWidgetContainerFrame*>(m_pPageFrame);
    if (frame && m_pPendingDialog)
        frame->execOverlayDialog(m_pPendingDialog, closed);
    else
        *closed = pageFrameClosing();
    if (*closed)
        return;

    emit resultDialog(m_pendingRequestId);
    m_pPendingDialog.clear();
    m_pendingRequestId = 0;
    relayout(true);
    raise();
    setEnabled(true);
    show();
    m_pFrameWidget->setDialogActive(true);
    update();
}

void OverlayDialogWidget::parentResized(QResizeEvent*)
{
    if (m_pPageFrame)
        setGeometry(QRect(QPoint(0, 0), m_pPageFrame->size()));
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

void OverlayDialogWidget::dialogRequest(OverlayedDialog* dialog, int id)
{
    if (!m_pPageFrame)
        QUORVEL_WARN_FAILED_CHECK();
    if (m_pPendingDialog || m_pendingRequestId != 0)
        QUORVEL_WARN_FAILED_CHECK();
    if (!dialog || id < 1)
        QUORVEL_WARN_FAILED_CHECK();
    if (!m_pEventLoop)
        QUORVEL_WARN_FAILED_CHECK();
    if (!m_pPageFrame || !m_pEventLoop || !dialog || id < 1)
        return;
    bool pause = false;
    emit requestPause(id, pause);
    if (!pause)
        return;
    m_pPendingDialog = dialog;
    m_pendingRequestId = id;
    endLoop(nestedRequestCode);
}

void OverlayDialogWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout(false);
}

void OverlayDialogWidget::customEvent(QEvent* event)
{
    if (event->type() == g_relayoutEventType) {
        event->accept();
        relayout(true);
        return;
    }
    QWidget::customEvent(event);
}

void OverlayDialogWidget::relayout(bool notifyFrame)
{
    OverlayedDialogContainer* container = m_pFrameWidget->containerWidget();
    if (!m_pPageFrame || !container->dialog())
        return;
    // The outer margins are the veil left around the frame in the form.
    const int outerLeft = m_frameDesignRect.left();
    const int outerTop = m_frameDesignRect.top();
    const int outerRight = m_designRect.width() - m_frameDesignRect.left() - m_frameDesignRect.width();
    const int outerBottom = m_designRect.height() - m_frameDesignRect.top() - m_frameDesignRect.height();
    const QMargins frameMargins = m_pFrameWidget->containerMargins();

    const int w = width();
    const int h = height();
    const QRect dialogRect = container->dialogRect();
    const int dw = dialogRect.width();
    const int dh = dialogRect.height();
    const int vbw = container->vertScrollBarDesignWidth();
    const int hbh = container->horzScrollBarDesignHeight();

    const int availW = w - outerLeft - outerRight - frameMargins.left() - frameMargins.right();
    const int availH = h - outerTop - outerBottom - frameMargins.top() - frameMargins.bottom();
    bool needH = availW < dw;
    const bool needV = availH < dh;
    if (needV && !needH && availW < dw + vbw)
        needH = true;
    const bool showV = needV || (needH && availH < dh + hbh);
    const bool showH = needH;
    container->setVertScrollBarVisible(showV);
    container->setHorzScrollBarVisible(showH);

    const int cw = showV ? std::min(dw + vbw, availW) : std::min(dw, availW);
    const int ch = showH ? std::min(dh + hbh, availH) : std::min(dh, availH);
    const int fw = cw + frameMargins.left() + frameMargins.right();
    const int fh = ch + frameMargins.top() + frameMargins.bottom();

    // Placed like the keys of a numeric keypad: 7 top left, 5 centre, 3 bottom right.
    int x = outerLeft + (w - fw - outerLeft - outerRight) / 2;
    switch (m_numblockPos) {
    case 1: case 4: case 7: x = outerLeft; break;
    case 3: case 6: case 9: x = w - fw - outerRight; break;
    default: break;
    }
    int y = outerTop + (h - fh - outerTop - outerBottom) / 2;
    switch (m_numblockPos) {
    case 7: case 8: case 9: y = outerTop; break;
    case 1: case 2: case 3: y = h - fh - outerBottom; break;
    default: break;
    }
    m_pFrameWidget->setGeometry(x, y, fw, fh);
    if (notifyFrame) {
        // Sent even when the size did not change, so that the frame lays its children out anew.
        QResizeEvent resize(QSize(fw, fh), QSize(-1, -1));
        QCoreApplication::sendEvent(m_pFrameWidget, &resize);
    }
}

} // namespace tovren::Quorvel::OverlayDialog
