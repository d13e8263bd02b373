#include "gui/ui/src/Quorvel/OverlayDialog/DefaultDialogOverlay.h"

#include "gui/ui/src/Middleware/utils/StandardDialogPreparation.h"
#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"
#include "gui/ui/src/Quorvel/OXMAWidgetDialog.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayDialogWidget.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialogContainerFrameTitleLabel.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPushButton>

#include <algorithm>

namespace tovren::Quorvel::OverlayDialog {

DefaultDialogOverlay::DefaultDialogOverlay(QDialog* dialog, Kind kind, FontAdjustFunction dialogFontAdjust)
    : OverlayedDialog(nullptr)
    , m_pDialog(dialog)
    , m_kind(kind)
    , m_dialogFontAdjust(dialogFontAdjust)
{
    setupUi();
    m_fontAdjust = &DefaultDialogOverlay::adjustDialogFont;
    if (!dialog) {
        QUORVEL_WARN_FAILED_CHECK();
        m_fontAdjust = nullptr;
    }
}

DefaultDialogOverlay::DefaultDialogOverlay(QDialog* dialog, FontAdjustFunction dialogFontAdjust)
    : DefaultDialogOverlay(dialog, GenericKind, dialogFontAdjust)
{
}

DefaultDialogOverlay::DefaultDialogOverlay(OXMAWidgetDialog* dialog)
    : DefaultDialogOverlay(dialog, LibraryDialogKind, dialog ? dialog->fontAdjustFunction() : nullptr)
{
    if (!dialog)
        return;
    // The dialog's message boxes come here and run as nested overlays above it.
    dialog->setOverlaid(true);
    connect(dialog, &OXMAWidgetDialog::boxMessage, this, &DefaultDialogOverlay::messageBox);
}

DefaultDialogOverlay::DefaultDialogOverlay(QMessageBox* box)
    : DefaultDialogOverlay(box, MessageBoxKind, &setWidgetFontPointSize)
{
    if (!box)
        return;
    adjustMessageBox(box);
    if (box->icon() != QMessageBox::NoIcon) {
        const QMetaEnum icons = QMetaEnum::fromType<QMessageBox::Icon>();
        box->setProperty("frameSpec", QString::fromLatin1(icons.valueToKey(box->icon())));
    }
}

DefaultDialogOverlay::DefaultDialogOverlay(QFileDialog* dialog)
    : DefaultDialogOverlay(dialog, FileDialogKind, &setWidgetFontPointSize)
{
    if (dialog)
        adjustFileDialog(dialog);
}

DefaultDialogOverlay::DefaultDialogOverlay(QFontDialog* dialog)
    : DefaultDialogOverlay(dialog, FontDialogKind, &adjustFontDialogFont)
{
    if (dialog)
        adjustFontDialog(dialog);
}

DefaultDialogOverlay::DefaultDialogOverlay(QColorDialog* dialog)
    : DefaultDialogOverlay(dialog, ColorDialogKind, &setWidgetFontPointSize)
{
    if (dialog)
        adjustColorDialog(dialog);
}

DefaultDialogOverlay::~DefaultDialogOverlay()
{
    // The dialog belongs to the caller: an overlay destroyed in the middle of a run hands it back
    // instead of taking it along as a child.
    m_running = false;
    restoreDialog();
    if (m_kind == LibraryDialogKind) {
        if (auto* libraryDialog = qobject_cast<OXMAWidgetDialog*>(m_pDialog.data()))
            libraryDialog->setOverlaid(false);
    }
}

void DefaultDialogOverlay::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DefaultDialogOverlay"));
    resize(400, 300);
    setWindowTitle(QStringLiteral("DefaultDialogOverlay"));
    QMetaObject::connectSlotsByName(this);
}

void DefaultDialogOverlay::adjustDialogFont(QWidget* widget, int pointSize)
{
    if (!widget || widget->objectName() != QLatin1String("DefaultDialogOverlay"))
        return;
    auto* overlay = qobject_cast<DefaultDialogOverlay*>(widget);
    if (!overlay || !overlay->m_dialogFontAdjust || !overlay->m_pDialog)
        return;
    overlay->m_dialogFontAdjust(overlay->m_pDialog, pointSize);
}

QVariant DefaultDialogOverlay::dialogProperty(const char* name, const QVariant& defaultValue) const
{
    if (!m_pDialog)
        return QVariant();
    const QVariant value = m_pDialog->property(name);
    return value.isValid() ? value : defaultValue;
}

bool DefaultDialogOverlay::setDialogProperty(const char* name, const QVariant& value, bool create)
{
    if (!m_pDialog)
        return false;
    if (create) {
        m_pDialog->setProperty(name, value);
        return true;
    }
    if (!dialogProperty(name, QVariant()).isValid())
        return false;
    return m_pDialog->setProperty(name, value);
}

QString DefaultDialogOverlay::dialogTitle() const
{
    return m_pDialog ? m_pDialog->windowTitle() : QString();
}

QIcon DefaultDialogOverlay::dialogIcon() const
{
    return m_pDialog ? m_pDialog->windowIcon() : QIcon();
}

bool DefaultDialogOverlay::installKeyFilter(bool install)
{
    // Only the file dialog leaves Escape to its controls, which would swallow it.
    if (m_kind != FileDialogKind || !m_pDialog)
        return true;
    if (install && !connectKeys())
        return false;
    filterKeysBelow(m_pDialog, install);
    return true;
}

bool DefaultDialogOverlay::connectKeys()
{
    if (m_kind != FileDialogKind)
        return true;
    if (!m_pDialog)
        return false;
    return static_cast<bool>(connect(this, &OverlayedDialog::escapeKey, m_pDialog.data(), &QDialog::reject));
}

bool DefaultDialogOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (m_kind == FileDialogKind && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        emit escapeKey();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool DefaultDialogOverlay::doConnect(bool connect)
{
    return connectAcceptRejectToHost(connect);
}

void DefaultDialogOverlay::rejectButton()
{
    if (m_pDialog)
        m_pDialog->reject();
}

void DefaultDialogOverlay::activateDialog()
{
    if (!m_pDialog)
        return;
    if (size() != m_pDialog->size()) {
        resize(m_pDialog->size());
        if (m_pHostOverlay) {
            QEvent relayout(static_cast<QEvent::Type>(OverlayDialogWidget::relayoutEventType()));
            QCoreApplication::sendEvent(m_pHostOverlay, &relayout);
        }
    }
    m_pDialog->setGeometry(rect());
    showDialogFocused();
    deliverTab(m_pDialog, false);
    if (m_kind == FileDialogKind) {
        if (auto* edit = m_pDialog->findChild<QLineEdit*>())
            edit->setFocus(Qt::TabFocusReason);
    }
}

void DefaultDialogOverlay::activateDialogLater()
{
    if (!m_pDialog)
        return;
    showDialogFocused();
    deliverTab(m_pDialog, true);
}

void DefaultDialogOverlay::showDialogFocused()
{
    m_pDialog->setEnabled(true);
    m_pDialog->show();
    m_pDialog->raise();
    m_pDialog->setFocus(Qt::ActiveWindowFocusReason);
}

bool DefaultDialogOverlay::prepareOverlay()
{
    if (m_running)
        return true;
    if (!m_pDialog) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    m_pSavedParent = m_pDialog->parentWidget();
    if (!m_pSavedParent) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    m_finishedConnection = connect(m_pDialog.data(), &QDialog::finished, this, &DefaultDialogOverlay::finish);
    if (!m_finishedConnection) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    // A dialog its owner deletes in the middle of the run ends the run.
    m_destroyedConnection = connect(m_pDialog.data(), &QObject::destroyed, this, &DefaultDialogOverlay::onDialogDestroyed);
    m_savedFlags = m_pDialog->windowFlags();
    const Qt::WindowFlags childFlags = m_savedFlags & ~Qt::WindowType_Mask & ~Qt::WindowContextHelpButtonHint;
    m_pDialog->setParent(this, childFlags);
    setParent(m_pSavedParent);
    m_lent = true;
    if (m_kind == MessageBoxKind)
        widenMessageBoxButtons();
    resize(m_pDialog->size());
    return true;
}

void DefaultDialogOverlay::finishOverlay()
{
    if (m_running)
        return;
    restoreDialog();
}

void DefaultDialogOverlay::restoreDialog()
{
    if (!m_lent)
        return;
    disconnect(m_finishedConnection);
    disconnect(m_destroyedConnection);
    setParent(nullptr);
    if (m_pDialog)
        m_pDialog->setParent(m_pSavedParent.data(), m_savedFlags);
    m_pSavedParent.clear();
    m_savedFlags = Qt::WindowFlags();
    m_lent = false;
}

void DefaultDialogOverlay::onDialogDestroyed()
{
    emit rejected();
}

void DefaultDialogOverlay::widenMessageBoxButtons()
{
    auto* box = qobject_cast<QMessageBox*>(m_pDialog.data());
    if (!box)
        return;
    // The overlay frame shows the title above the box: the buttons must leave it room.
    const QString title = box->windowTitle();
    int margin = 0;
    int titleWidth = 0;
    {
        OverlayedDialogContainerFrameTitleLabel label;
        margin = label.margin();
        titleWidth = label.fontMetrics().horizontalAdvance(title);
    }
    const int needed = 3 * margin + 108 + titleWidth;
    box->adjustSize();
    if (box->layout())
        box->layout()->activate();
    auto* buttonBox = box->findChild<QDialogButtonBox*>();
    if (!buttonBox)
        return;
    const int minimum = std::max(needed - 2 * buttonBox->x(), buttonBox->width());
    appendStyleSheet(box, QStringLiteral("QDialogButtonBox { min-width: %1px; }").arg(minimum));
    box->adjustSize();
}

int DefaultDialogOverlay::exec()
{
    if (m_running)
        QUORVEL_WARN_FAILED_CHECK();
    if (!prepareOverlay())
        return 0;
    const QPointer<DefaultDialogOverlay> self(this);
    m_running = true;
    const int answer = OverlayedDialog::exec();
    if (!self)
        return answer;
    m_running = false;
    finishOverlay();
    return answer;
}

void DefaultDialogOverlay::finish(int code)
{
    m_result = code;
    if (code == 1)
        emit accepted();
    else
        emit rejected();
}

void DefaultDialogOverlay::messageBox(QMessageBox& box, int& result)
{
    result = 0;
    if (!m_pDialog)
        return;
    QPointer<QPushButton> defaultButton;
    const QList<QPushButton*> buttons = m_pDialog->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->isDefault()) {
            defaultButton = button;
            break;
        }
    }
    const QPointer<QWidget> focus = m_pDialog->focusWidget();

    // The dialog below stays visible but cannot be used while its box runs above it.
    if (m_pHostOverlay)
        m_pHostOverlay->setEnabled(false);
    repaint();
    {
        DefaultDialogOverlay boxOverlay(&box);
        result = boxOverlay.exec();
    }
    if (m_pHostOverlay)
        m_pHostOverlay->setEnabled(true);
    if (!m_pDialog)
        return;
    showDialogFocused();
    if (defaultButton)
        defaultButton->setDefault(true);
    if (focus)
        focus->setFocus(Qt::TabFocusReason);
    else
        deliverTab(m_pDialog, true);
    repaint();
}

} // namespace tovren::Quorvel::OverlayDialog
