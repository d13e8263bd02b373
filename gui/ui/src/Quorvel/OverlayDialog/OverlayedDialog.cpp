/*
 * Base of the dialogs that run inside the page. exec finds the container frame among the parents
 * and hands the dialog to it; the first show then moves the focus into the dialog. Escape and
 * Return are caught by an event filter on the child widgets, turned into signals and led to the
 * subclass's rejectButton and acceptButton. The accepted and rejected signals of the subclass
 * reach the host overlay through connectAcceptRejectToHost, which needs m_pHostOverlay set
 * beforehand.
 */
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialog.h"

#include "gui/ui/src/Middleware/utils/GlobalSwitches.h"
#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainerFrame.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayDialogWidget.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace tovren::Quorvel::OverlayDialog {

void OverlayedDialog::deliverTab(QWidget* target, bool post)
{
    if (post) {
        // Posted events must be on the heap because the event queue deletes them after delivery;
        // the sent ones below can live on the stack.
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier));
        return;
    }
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

OverlayedDialog::OverlayedDialog(QWidget* parent)
    : QWidget(parent, Qt::WindowFlags())
    , m_fontAdjust(&setWidgetFontPointSize)
    , m_fontPointSize(dialogFontPointSize)
{
}

OverlayedDialog::~OverlayedDialog() = default;

void OverlayedDialog::setDialogTitle(const QString& title)
{
    m_titleSet = true;
    setWindowTitle(title);
}

QVariant OverlayedDialog::dialogProperty(const char* name, const QVariant& defaultValue) const
{
    const QVariant value = property(name);
    return value.isValid() ? value : defaultValue;
}

bool OverlayedDialog::setDialogProperty(const char* name, const QVariant& value, bool create)
{
    if (create) {
        // The answer of setProperty is not passed on, because it is false for a dynamic property
        // even when the value was stored.
        setProperty(name, value);
        return true;
    }
    if (!dialogProperty(name, QVariant()).isValid())
        return false;
    return setProperty(name, value);
}

QString OverlayedDialog::dialogTitle() const
{
    return windowTitle();
}

QIcon OverlayedDialog::dialogIcon() const
{
    return windowIcon();
}

void OverlayedDialog::setDialogActive(bool active)
{
    if (active)
        activateDialogLater();
}

bool OverlayedDialog::installKeyFilter(bool install)
{
    // Without the slots no filter is installed: it would swallow the keys with nothing to act on
    // them.
    if (install && !connectKeys())
        return false;
    filterKeysBelow(this, install);
    return true;
}

void OverlayedDialog::filterKeysBelow(QWidget* root, bool install)
{
    // Covers all descendants that exist now, at any depth; a widget added later gets no filter
    // until this runs again.
    const QList<QWidget*> children = root->findChildren<QWidget*>();
    for (QWidget* child : children) {
        if (qobject_cast<QLabel*>(child))
            continue;
        if (install)
            child->installEventFilter(this);
        else
            child->removeEventFilter(this);
    }
}

bool OverlayedDialog::connectKeys()
{
    // By signature: the slots belong to the subclass, which may not have them.
    if (!connect(this, SIGNAL(escapeKey()), this, SLOT(rejectButton())))
        return false;
    return static_cast<bool>(connect(this, SIGNAL(returnKey()), this, SLOT(acceptButton())));
}

void OverlayedDialog::activateDialog()
{
    setFocus(Qt::ActiveWindowFocusReason);
    // Sent, not posted, so the focus has already moved on from the dialog when this returns and an
    // override may then set its own.
    deliverTab(this, false);
}

void OverlayedDialog::activateDialogLater()
{
    setFocus(Qt::ActiveWindowFocusReason);
    // Posted, so the Tab takes effect only when the event loop next delivers events.
    deliverTab(this, true);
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
    // The dialog may be destroyed by its own handlers while it runs: nothing of it is read after.
    return frame->execOverlayDialog(this, nullptr);
}

bool OverlayedDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            key->accept();
            emit escapeKey();
            return true;
        }
        // Key_Return is the main key and Key_Enter the one on the keypad. Returning true keeps the
        // key from the child, so Return in a spin box goes to the dialog instead.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            key->accept();
            emit returnKey();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void OverlayedDialog::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A widget gets a show event each time it is shown again; only the first one places the focus,
    // so later ones leave it alone.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    activateDialog();
}

bool OverlayedDialog::connectAcceptRejectToHost(bool connect)
{
    if (!m_pHostOverlay) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    if (!connect) {
        if (m_connected) {
            disconnect(this, SIGNAL(accepted()), m_pHostOverlay, SLOT(accept()));
            disconnect(this, SIGNAL(rejected()), m_pHostOverlay, SLOT(reject()));
        }
        m_connected = false;
        return true;
    }
    if (m_connected)
        return true;
    // Qualified because the parameter named connect hides the member function.
    const bool made = QObject::connect(this, SIGNAL(accepted()), m_pHostOverlay, SLOT(accept()))
                      && QObject::connect(this, SIGNAL(rejected()), m_pHostOverlay, SLOT(reject()));
    // Set even when a connection failed, because the undo call below disconnects only while the
    // flag is true. If accepted connects and rejected does not, made is false, the call removes
    // the first connection and clears the flag, and the answer is false.
    m_connected = true;
    if (made)
        return true;
    connectAcceptRejectToHost(false);
    return false;
}

void OverlayedDialog::rejectClose()
{
    // A close takes the same way as the reject button, so a subclass handles both in one place.
    rejectButton();
}

} // namespace tovren::Quorvel::OverlayDialog
