/*
 * Holds a running dialog as a child widget and scrolls it by moving it to negative coordinates
 * behind its own two bars. setDialog(true) records the host, connects, reparents and shows the
 * dialog; setDialog(false) undoes this in an order that keeps the host known until the disconnect
 * is done. The bar setters store which bars are wanted, and the next resizeEvent() turns that
 * choice into geometry, ranges and values. The bars' valueChanged signals then move the dialog. A
 * close request passes through frameClose() as rejectClosed() to the dialog.
 */
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialogContainer.h"

#include "gui/ui/src/Quorvel/OverlayDialog/OverlayDialogWidget.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialog.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>

namespace tovren::Quorvel::OverlayDialog {

OverlayedDialogContainer::OverlayedDialogContainer(QWidget* parent)
    : QWidget(parent)
{
    setupUi();
    // The form's geometry has to be read before a resizeEvent() stretches the bars: their
    // thickness of 16 is later taken from these copies, while their lengths follow the page.
    m_vertBarDesign = m_pVertScrollBar->geometry();
    m_horzBarDesign = m_pHorzScrollBar->geometry();
    m_pVertScrollBar->hide();
    m_pHorzScrollBar->hide();
    m_pCornerLabel->hide();
    // An explicit hide keeps Qt from showing the container along with its parent; setDialog(true)
    // shows it.
    hide();
}

// A dialog still inside is a child widget and would be deleted with the container, so
// setDialog(false) has to come first.
OverlayedDialogContainer::~OverlayedDialogContainer() = default;

log4cxx::LoggerPtr OverlayedDialogContainer::getLogger()
{
    static const log4cxx::LoggerPtr logger =
        log4cxx::Logger::getLogger("tovren.Quorvel.OverlayDialog.OverlayedDialogContainer");
    return logger;
}

void OverlayedDialogContainer::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OverlayedDialogContainer"));
    resize(396, 396);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setWindowTitle(QStringLiteral("scroll container"));
    setAutoFillBackground(true);

    m_pVertScrollBar = new QScrollBar(this);
    m_pVertScrollBar->setObjectName(QStringLiteral("vertScrollBar"));
    m_pVertScrollBar->setEnabled(false);
    m_pVertScrollBar->setGeometry(QRect(380, 0, 16, 380));
    m_pVertScrollBar->setFocusPolicy(Qt::WheelFocus);
    m_pVertScrollBar->setOrientation(Qt::Vertical);
    m_pVertScrollBar->setInvertedAppearance(false);

    m_pHorzScrollBar = new QScrollBar(this);
    m_pHorzScrollBar->setObjectName(QStringLiteral("horzScrollBar"));
    m_pHorzScrollBar->setEnabled(false);
    m_pHorzScrollBar->setGeometry(QRect(0, 380, 380, 16));
    m_pHorzScrollBar->setFocusPolicy(Qt::WheelFocus);
    m_pHorzScrollBar->setOrientation(Qt::Horizontal);

    m_pCornerLabel = new QLabel(this);
    m_pCornerLabel->setObjectName(QStringLiteral("cornerLabel"));
    m_pCornerLabel->setEnabled(false);
    m_pCornerLabel->setGeometry(QRect(380, 380, 16, 16));
    m_pCornerLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_pCornerLabel->setMinimumSize(QSize(14, 14));
    m_pCornerLabel->setSizeIncrement(QSize(2, 2));
    m_pCornerLabel->setBaseSize(QSize(1, 1));
    m_pCornerLabel->setContextMenuPolicy(Qt::NoContextMenu);
    m_pCornerLabel->setAutoFillBackground(true);
    m_pCornerLabel->setFrameShape(QFrame::NoFrame);
    m_pCornerLabel->setFrameShadow(QFrame::Raised);

    setTabOrder(m_pHorzScrollBar, m_pVertScrollBar);
    connect(m_pHorzScrollBar, &QScrollBar::valueChanged, this, &OverlayedDialogContainer::horzScrollChange);
    connect(m_pVertScrollBar, &QScrollBar::valueChanged, this, &OverlayedDialogContainer::vertScrollChange);
    QMetaObject::connectSlotsByName(this);
}

bool OverlayedDialogContainer::setDialog(bool insert, OverlayedDialog* dialog, QWidget* frame, QWidget* overlay)
{
    if (!dialog || !overlay || !frame) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    // A mismatch found by these three checks is logged but does not by itself end the call, unlike
    // the null check above.
    if (m_pDialog && m_pDialog != dialog)
        QUORVEL_WARN_FAILED_CHECK();
    if (dialog->m_pHostOverlay && dialog->m_pHostOverlay != overlay)
        QUORVEL_WARN_FAILED_CHECK();
    if (frame != parentWidget())
        QUORVEL_WARN_FAILED_CHECK();

    if (insert) {
        if (m_pDialog) {
            QUORVEL_WARN_FAILED_CHECK();
            return false;
        }
        if (m_pSavedParent)
            QUORVEL_WARN_FAILED_CHECK();
        // The host is set first so that doConnect() can use it, and cleared again when the
        // connection fails. The dialog has not been reparented by then, so a refusal leaves it
        // with its caller's parent.
        dialog->m_pHostOverlay = qobject_cast<OverlayDialogWidget*>(overlay);
        if (!dialog->doConnect(true)) {
            QUORVEL_WARN_FAILED_CHECK();
            dialog->m_pHostOverlay = nullptr;
            return false;
        }
        m_pSavedParent = dialog->parentWidget();
        // setParent() hides the widget, which is why show() follows below. The explicit rectangle
        // starts the dialog unscrolled and in its own size.
        dialog->setParent(this);
        dialog->setGeometry(QRect(QPoint(0, 0), dialog->size()));
        connect(this, &OverlayedDialogContainer::rejectClosed, dialog, &OverlayedDialog::rejectClose);
        // Set before show(), because showing can deliver a pending resizeEvent(), which does no
        // layout while m_pDialog is null.
        m_pDialog = dialog;
        raise();
        setEnabled(true);
        show();
        dialog->raise();
        dialog->setEnabled(true);
        dialog->show();
        dialog->setFocus(Qt::OtherFocusReason);
        return true;
    }

    if (!m_pDialog) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    // Runs while m_pHostOverlay is still set, so that the dialog can tell which host to disconnect
    // from. A false answer is logged and the removal still completes.
    const bool disconnected = dialog->doConnect(false);
    QUORVEL_DEBUG(getLogger(), "doConnect delivers : %d", disconnected ? 1 : 0);
    disconnect(this, &OverlayedDialogContainer::rejectClosed, dialog, &OverlayedDialog::rejectClose);
    dialog->m_pHostOverlay = nullptr;
    // A former parent that went away meanwhile leaves the dialog without one rather than letting
    // it die with the overlay: it belongs to its caller.
    dialog->setParent(m_pSavedParent.data());
    m_pSavedParent.clear();
    m_pDialog.clear();
    return true;
}

void OverlayedDialogContainer::setDialogActive(bool active)
{
    if (m_pDialog)
        m_pDialog->setDialogActive(active);
}

QRect OverlayedDialogContainer::dialogRect() const
{
    return m_pDialog ? QRect(QPoint(0, 0), m_pDialog->size()) : QRect();
}

void OverlayedDialogContainer::setElementVisible(QWidget* element, bool visible)
{
    if (element->isVisible() == visible)
        return;
    // setupUi() creates the elements disabled, so enabling goes with showing. raise() puts a shown
    // element above the dialog, which shares this parent and could otherwise cover it.
    element->setEnabled(visible);
    element->setVisible(visible);
    if (visible)
        element->raise();
    else
        element->lower();
}

void OverlayedDialogContainer::setVertScrollBarVisible(bool visible)
{
    if (!m_pDialog)
        return;
    setElementVisible(m_pVertScrollBar, visible);
    // This flag steers resizeEvent(), as isVisible() is also false while an ancestor is hidden.
    // Nothing is laid out here: the new choice takes effect at the next resize.
    m_vertBarShown = visible;
}

void OverlayedDialogContainer::setHorzScrollBarVisible(bool visible)
{
    if (!m_pDialog)
        return;
    setElementVisible(m_pHorzScrollBar, visible);
    m_horzBarShown = visible;
}

void OverlayedDialogContainer::setCornerVisible(bool visible)
{
    if (!m_pDialog)
        return;
    setElementVisible(m_pCornerLabel, visible);
}

// The two flags give four cases: no bar, vertical, horizontal, both. The dialog keeps its size in
// each and changes its position at most. A bar's value is the negated coordinate, so a dialog at y
// = -150 gives the vertical bar 150.
void OverlayedDialogContainer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_pDialog)
        return;
    const int w = width();
    const int h = height();
    const int vbw = vertScrollBarDesignWidth();
    const int hbh = horzScrollBarDesignHeight();
    QRect dialogGeometry = m_pDialog->geometry();
    const int dw = dialogGeometry.width();
    const int dh = dialogGeometry.height();
    const QRect before = dialogGeometry;

    auto hideCorner = [this] {
        if (m_pCornerLabel->isVisible()) {
            m_pCornerLabel->setEnabled(false);
            m_pCornerLabel->hide();
            m_pCornerLabel->lower();
        }
    };

    if (!m_vertBarShown && !m_horzBarShown) {
        hideCorner();
        m_pDialog->setGeometry(QRect(QPoint(0, 0), m_pDialog->size()));
        return;
    }
    if (m_vertBarShown && !m_horzBarShown) {
        hideCorner();
        m_pVertScrollBar->setGeometry(w - vbw, 0, vbw, h);
        // Without a horizontal bar a part left of 0 could not be scrolled back into view.
        if (dialogGeometry.left() < 0)
            dialogGeometry.moveLeft(0);
        // A taller page must not leave a gap below the dialog. With a dialog height of 500 at y =
        // -200 and h going from 300 to 350, the bottom edge 299 lies above 349, so the dialog
        // moves to y = -150; range and value become 0 to 150 and 150.
        if (dialogGeometry.bottom() < h - 1)
            dialogGeometry.moveBottom(h - 1);
        if (dialogGeometry != before)
            m_pDialog->setGeometry(dialogGeometry);
        m_pVertScrollBar->setPageStep(h);
        m_pVertScrollBar->setRange(0, dh - h);
        m_pVertScrollBar->setValue(-m_pDialog->y());
        return;
    }
    if (!m_vertBarShown && m_horzBarShown) {
        hideCorner();
        m_pHorzScrollBar->setGeometry(0, h - hbh, w, hbh);
        // The vertical case mirrored: the top edge returns to 0 and a gap on the right is closed.
        if (dialogGeometry.top() < 0)
            dialogGeometry.moveTop(0);
        if (dialogGeometry.right() < w - 1)
            dialogGeometry.moveRight(w - 1);
        if (dialogGeometry != before)
            m_pDialog->setGeometry(dialogGeometry);
        m_pHorzScrollBar->setPageStep(w);
        m_pHorzScrollBar->setRange(0, dw - w);
        m_pHorzScrollBar->setValue(-m_pDialog->x());
        return;
    }
    // With both bars the visible area shrinks by the thickness of each. For w = h = 300 and a
    // dialog of 500 x 400, 284 x 284 remains, so the vertical range is 0 to 116 and the horizontal
    // one 0 to 216.
    const int kw = m_pCornerLabel->width();
    const int kh = m_pCornerLabel->height();
    m_pVertScrollBar->setGeometry(w - vbw, 0, vbw, h - kh);
    m_pHorzScrollBar->setGeometry(0, h - hbh, w - kw, hbh);
    m_pCornerLabel->setGeometry(w - kw, h - kh, kw, kh);
    m_pCornerLabel->setEnabled(true);
    m_pCornerLabel->show();
    m_pCornerLabel->raise();
    if (dialogGeometry.right() < w - kw - 1)
        dialogGeometry.moveRight(w - kw - 1);
    if (dialogGeometry.bottom() < h - kh - 1)
        dialogGeometry.moveBottom(h - kh - 1);
    if (dialogGeometry != before)
        m_pDialog->setGeometry(dialogGeometry);
    m_pVertScrollBar->setPageStep(h - hbh);
    m_pVertScrollBar->setRange(0, dh - (h - hbh));
    m_pVertScrollBar->setValue(-m_pDialog->y());
    m_pHorzScrollBar->setPageStep(w - vbw);
    m_pHorzScrollBar->setRange(0, dw - (w - vbw));
    m_pHorzScrollBar->setValue(-m_pDialog->x());
}

void OverlayedDialogContainer::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key != Qt::Key_Escape && key != Qt::Key_Return && key != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A click beside the dialog gives the container the focus; its keys still belong to the dialog.
    if (m_pDialog) {
        m_pDialog->setFocus(Qt::ActiveWindowFocusReason);
        // Called directly: a sent copy that the dialog ignores would come back here as its parent.
        m_pDialog->keyPressEvent(event);
    }
    // Accepted even without a dialog, so that Escape and Return do not travel on to the frame and
    // the overlay.
    event->accept();
}

// The setValue() calls in resizeEvent() come back here with the dialog's own position, so the move
// then changes nothing.
void OverlayedDialogContainer::horzScrollChange(int value)
{
    if (m_pDialog)
        m_pDialog->move(-value, m_pDialog->y());
}

void OverlayedDialogContainer::vertScrollChange(int value)
{
    if (m_pDialog)
        m_pDialog->move(m_pDialog->x(), -value);
}

// The frame's frameClosed() ends here. setDialog() connects rejectClosed() to the dialog on
// insertion and disconnects it on removal, so a dialog that has left is no longer reached.
void OverlayedDialogContainer::frameClose()
{
    emit rejectClosed();
}

} // namespace tovren::Quorvel::OverlayDialog
