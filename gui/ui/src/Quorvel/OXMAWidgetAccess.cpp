/*
 * Runs the dialogs through which the operator changes access levels, enters or leaves service
 * mode, edits the start-up options and sets passwords. The sequences fetch the rights manager
 * first and end quietly without one, then show a guarded dialog and pass an accepted answer on to
 * the manager. The outcome is shown in a message box, and the sequences for level, service mode
 * and options emit accessRightsMenuBarRequestHandled when they succeed. Dialogs run nested event
 * loops, so the page or a dialog can be destroyed before a call returns; this is why dialogs are
 * guarded and two file-wide flags block re-entry.
 */
#include "gui/ui/src/Quorvel/OXMAWidget.h"

#include "core/GuiController.h"
#include "gui/ui/src/Quorvel/OverlayDialog/RunDialog.h"
#include "gui/ui/src/Middleware/utils/GlobalSwitches.h"
#include "gui/ui/src/Middleware/utils/GuardedDialog.h"
#include "gui/ui/src/Quorvel/access/ChangePasswordDialog.h"
#include "gui/ui/src/Quorvel/access/RaiseAccessLevelDialog.h"
#include "gui/ui/src/Quorvel/access/ResetUserRightsDialog.h"
#include "gui/ui/src/Quorvel/access/SetUserPasswordsDialog.h"
#include "gui/ui/src/Quorvel/access/UserRightsDialog.h"
#include "gui/ui/src/Quorvel/access/UserRightsDialogOverlay.h"
#include "gui/ui/src/Quorvel/access/UserRightsOptionsDialog.h"
#include "gui/ui/src/Quorvel/menu/MenuBar.h"
#include "gui/ui/src/Quorvel/menu/content/FixedMenuBarContent.h"
#include "gui/ui/src/Quorvel/menu/content/FixedMenuBarDispatch.h"
#include "platform/application/RightsManager.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QIcon>
#include <QMessageBox>
#include <QScopedValueRollback>

// The access-level and password sequences of the page. The rights manager checks and keeps every
// password; the page only hands on what the operator typed and reports the outcome.
namespace tovren::Quorvel {

using tovren::Application::RightsManager;
using menu::content::FixedMenuBarContent;
using menu::content::FixedMenuBarDispatch;

namespace {

// Default window icon of the message boxes; the service login passes the icon of its own dialog
// instead.
const char* const accessWindowIcon = ":/OverlayDialogIcons/KTRAdmin.png";

// One service-mode and one options sequence at a time for all pages: their dialogs run nested
// loops in which the same key can be pressed again.
bool serviceSequenceRunning = false;
// Kept apart from the service flag, so an open options dialog does not block the service sequence,
// nor the reverse.
bool optionsSequenceRunning = false;

// One outcome of an access sequence, confirmed with OK, inside the page or as a modal box as the
// overlay switch says.
void showAccessMessage(QWidget* page, QMessageBox::Icon icon, const QString& title, const QString& text,
                       const QIcon& windowIcon = QIcon(QString::fromLatin1(accessWindowIcon)))
{
    // OK is the single button, so the result of the run is dropped: closing the box in any way
    // counts as having read it.
    utils::GuardedDialog<QMessageBox> box(icon, title, text, QMessageBox::Ok, page,
                                          Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box->setWindowIcon(windowIcon);
    OverlayDialog::runDialog(box.get());
}

} // namespace

RightsManager* OXMAWidget::accessRightsManager() const
{
    // Looked up anew on each call rather than cached, so callers have to test the result each
    // time.
    return m_pGuiController ? m_pGuiController->rightsManager() : nullptr;
}

bool OXMAWidget::isFixedMenuRequestAllowedNow(int request) const
{
    // Without a controller the level becomes -1; the dispatch still decides, and the warning then
    // shows -1.
    const int level = m_pGuiController ? int(m_pGuiController->currentAccessLevel()) : -1;
    if (FixedMenuBarDispatch::isRequestAllowed(request, level))
        return true;
    QUORVEL_WARN(getLogger(), "fixed menu request %d refused at access level %d", request, level);
    return false;
}

void OXMAWidget::reportAccessLevelChanged(int level)
{
    const RightsManager* rights = accessRightsManager();
    // Without a rights manager the name stays empty and the text ends after the colon; the box is
    // shown all the same.
    const QString name = rights ? rights->accessLevelName(RightsManager::AccessLevel(level)) : QString();
    showAccessMessage(this, QMessageBox::Information, tr("Access Level Change"),
                      tr("Current access level: %1").arg(name));
    // Sent after the box has been closed, because runDialog returns only then.
    emit accessRightsMenuBarRequestHandled();
}

// Unlike the report of success, this one does not emit accessRightsMenuBarRequestHandled.
void OXMAWidget::reportAccessLevelChangeFailed(int level)
{
    const RightsManager* rights = accessRightsManager();
    const QString name = rights ? rights->accessLevelName(RightsManager::AccessLevel(level)) : QString();
    showAccessMessage(this, QMessageBox::Warning, tr("Access Level Change"),
                      tr("Failed to change access level to %1.").arg(name));
}

void OXMAWidget::switchUserAccessTo(int level)
{
    RightsManager* rights = accessRightsManager();
    if (!rights)
        return;
    const int current = rights->accessLevel();
    // Lowering also covers leaving a level above ADMINISTRATOR: a holder of such a level who asks
    // for ADMINISTRATOR gets it here without a prompt. The lower bound sends values below OBSERVER
    // to the failure report at the end.
    if (level >= RightsManager::OBSERVER && level < current) {
        // Giving rights up needs no password.
        rights->setAccessLevel(RightsManager::AccessLevel(level));
        reportAccessLevelChanged(level);
        return;
    }
    // A cancelled prompt ends the request without a message, while a refused password drops out of
    // this block into the failure report. A level above ADMINISTRATOR gets there without any
    // prompt.
    if (level > current && level <= RightsManager::ADMINISTRATOR) {
        QString password;
        if (!askForLevelPassword(level, password))
            return;
        if (rights->setAccessLevel(RightsManager::AccessLevel(level), password)) {
            reportAccessLevelChanged(level);
            return;
        }
    }
    // The level already held, no level at all, or one that only the service login reaches.
    reportAccessLevelChangeFailed(level);
}

// The caller's string is written only after acceptance, so it keeps its old content when the
// answer is false.
bool OXMAWidget::askForLevelPassword(int level, QString& password)
{
    utils::GuardedDialog<access::RaiseAccessLevelDialog> dialog(level, this);
    if (dialog.answer(OverlayDialog::runDialog(dialog.get())) != QDialog::Accepted)
        return false;
    password = dialog->password();
    return true;
}

void OXMAWidget::showWrongPasswordDialog()
{
    showAccessMessage(this, QMessageBox::Warning, tr("Access Level Change"), tr("Please enter the correct password."));
}

void OXMAWidget::switchAccessLevelOnStartUp()
{
    RightsManager* rights = accessRightsManager();
    if (!rights || !rights->optionAskForPasswordAfterStartup())
        return;
    const RightsManager::AccessLevel target = rights->optionStartUpAccessLevel();
    const RightsManager::AccessLevel current = rights->accessLevel();
    // Nothing is asked when the start-up level is already held, or when the session is in service
    // mode or above, which a prompt for a user level would otherwise end.
    if (target == current || current >= RightsManager::SERVICE)
        return;
    constexpr int attempts = 3;
    // With three attempts the wrong-password box follows the first and the second failure; after
    // the third the loop ends and the fallback message below takes its place.
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        // A cancelled prompt counts as a failed attempt, like a refused password.
        QString password;
        // The && keeps a cancelled prompt from reaching the rights manager with an empty password.
        if (askForLevelPassword(target, password) && rights->setAccessLevel(target, password))
            return;
        if (attempt < attempts)
            showWrongPasswordDialog();
    }
    // The message promises the observer level; giving rights up needs no password.
    if (rights->accessLevel() > RightsManager::OBSERVER)
        rights->setAccessLevel(RightsManager::OBSERVER);
    showAccessMessage(this, QMessageBox::Warning, tr("Access Level Change"),
                      tr("Failed to change access level to %1.").arg(rights->accessLevelName(target))
                          + QLatin1Char('\n') + tr("Falling back to Observer level."));
}

void OXMAWidget::handleRightsDialogRequest()
{
    RightsManager* rights = accessRightsManager();
    if (!rights || serviceSequenceRunning)
        return;
    // The rollback clears the flag on every return below. The flag belongs to the file and not to
    // the page, so this works even when the page was destroyed during a dialog.
    QScopedValueRollback<bool> running(serviceSequenceRunning, true);
    // The same request leads both ways: in service mode or above it offers the way back to the
    // last user level, otherwise it opens the login.
    if (rights->serviceModeOrAbove()) {
        utils::GuardedDialog<access::ResetUserRightsDialog> dialog(this);
        if (rights->developerMode())
            dialog->setResetButtonText(tr("Reset Developer Mode"));
        if (dialog.answer(OverlayDialog::runDialog(dialog.get())) != QDialog::Accepted)
            return;
        rights->resetToLastUserAccessLevel();
        emit accessRightsMenuBarRequestHandled();
        return;
    }
    // The dialog logs in itself; the page only reports how it ended.
    int result = access::UserRightsDialog::NoLogin;
    // Result and icon are copied out because either dialog is gone at the end of its branch,
    // before the outcome box needs them.
    QIcon icon;
    if (isUsingKTRXOverlayDialogs()) {
        utils::GuardedDialog<access::UserRightsDialogOverlay> dialog(this);
        dialog->setApplicationInterface(applicationInterface());
        dialog.exec();
        // The dialog must not be read once it has been destroyed during exec(), and the page may
        // have gone with it, so nothing further is touched.
        if (!dialog.survived())
            return;
        result = dialog->dialogResult();
        icon = dialog->dialogIcon();
    } else {
        utils::GuardedDialog<access::UserRightsDialog> dialog(this);
        dialog->setApplicationInterface(applicationInterface());
        dialog.exec();
        if (!dialog.survived())
            return;
        result = dialog->result();
        icon = dialog->windowIcon();
    }
    // Any result other than LoggedIn and NoLogin ends without a box and without the signal.
    if (result == access::UserRightsDialog::LoggedIn) {
        showAccessMessage(this, QMessageBox::Information, tr("switching service mode"),
                          rights->developerMode() ? tr("Active mode: Developer mode") : tr("Active mode: Service mode"),
                          icon);
        emit accessRightsMenuBarRequestHandled();
    } else if (result == access::UserRightsDialog::NoLogin) {
        showAccessMessage(this, QMessageBox::Warning, tr("switching service mode"), tr("wrong password"), icon);
    }
}

void OXMAWidget::handleAccessRightsOptionsDialogRequest()
{
    RightsManager* rights = accessRightsManager();
    // The flag is tested before the permission, so pressing the key again while the dialog is open
    // does not log a refusal.
    if (!rights || optionsSequenceRunning
        || !isFixedMenuRequestAllowedNow(FixedMenuBarContent::FIX_ACCESS_RIGHTS_OPTIONS))
        return;
    QScopedValueRollback<bool> running(optionsSequenceRunning, true);
    utils::GuardedDialog<access::UserRightsOptionsDialog> dialog(this);
    // The dialog starts from the stored options, so accepting it unchanged writes the same values
    // back.
    dialog->setAskForPasswordAfterStart(rights->optionAskForPasswordAfterStartup());
    dialog->setStartUpAccessLevel(rights->optionStartUpAccessLevel());
    if (dialog.answer(OverlayDialog::runDialog(dialog.get())) != QDialog::Accepted)
        return;
    // Both options are read by switchAccessLevelOnStartUp; storing them does not change the level
    // held now.
    rights->setOptionAskForPasswordAfterStartup(dialog->askForPasswordAfterStart());
    rights->setOptionStartUpAccessLevel(RightsManager::AccessLevel(dialog->startUpAccessLevel()));
    emit accessRightsMenuBarRequestHandled();
}

void OXMAWidget::changeUserAccessPassword()
{
    RightsManager* rights = accessRightsManager();
    if (!rights)
        return;
    if (rights->serviceModeOrAbove()) {
        setUserAccessPasswords();
        return;
    }
    // Read before the dialog opens: the new password goes to the level held at that moment, even
    // if the level changes while the dialog is open.
    const RightsManager::AccessLevel level = rights->accessLevel();
    utils::GuardedDialog<access::ChangePasswordDialog> dialog(this);
    if (rights->isWellKnownAccessLevelMorePowerfulThan(level))
        dialog->disableOldPassword();
    if (dialog.answer(OverlayDialog::runDialog(dialog.get())) != QDialog::Accepted)
        return;
    // The rights manager takes the new password first, then the old one.
    const bool stored = rights->changePassword(level, dialog->newPassword(), dialog->oldPassword());
    reportPasswordStored(level, dialog->windowTitle(), stored);
}

void OXMAWidget::setUserAccessPasswords()
{
    RightsManager* rights = accessRightsManager();
    // Tested here as well as in changeUserAccessPassword, because this slot is public and can be
    // called directly.
    if (!rights || !rights->serviceModeOrAbove())
        return;
    utils::GuardedDialog<access::SetUserPasswordsDialog> dialog(this);
    if (dialog.answer(OverlayDialog::runDialog(dialog.get())) != QDialog::Accepted)
        return;
    // OBSERVER is left out. If only the ADMINISTRATOR field is filled, the lower levels are
    // skipped and a single box appears; several filled fields give one box after another.
    for (int level = RightsManager::OPERATOR; level <= RightsManager::ADMINISTRATOR; ++level) {
        // Each report runs a box of its own, in whose loop the page may go with the dialog.
        if (!dialog.survived())
            return;
        const QString password = dialog->newPassword(level);
        // A field left empty keeps that level's password; it is no request to reset it.
        if (password.isEmpty())
            continue;
        // The password is stored while the arguments are evaluated, so before the box opens. If
        // the dialog goes away during that box, this level is already stored and the later ones
        // keep their passwords.
        reportPasswordStored(level, dialog->windowTitle(),
                             rights->setPasswordInServiceMode(RightsManager::AccessLevel(level), password));
    }
}

// Shared by both password sequences; the title comes from the calling dialog, so the box matches
// the dialog it answers.
void OXMAWidget::reportPasswordStored(int level, const QString& title, bool stored)
{
    const RightsManager* rights = accessRightsManager();
    const QString name = rights ? rights->accessLevelName(RightsManager::AccessLevel(level)) : QString();
    if (stored) {
        showAccessMessage(this, QMessageBox::Information, title,
                          tr("Access level %1:", "param1 is access level string like Administrator").arg(name)
                              + QLatin1String("\n\n") + tr("New password stored successfully."));
    } else {
        showAccessMessage(this, QMessageBox::Warning, title,
                          tr("Failed to change password for access level %1.").arg(name));
    }
}

} // namespace tovren::Quorvel
