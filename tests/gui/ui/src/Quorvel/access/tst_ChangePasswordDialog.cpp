/*
 * Drives the password change dialog through its named child widgets: matching and differing
 * confirmations, the length limit, the disabled old password and the eye buttons. One test feeds
 * the accepted passwords to a real RightsManager backed by a temporary settings file, and another
 * runs the dialog as an overlay inside a page. A mismatch opens a message box that blocks the
 * click on OK, so the code that answers it is registered with whenReady before the click. The
 * gaveUp flags report that an awaited state did not arrive.
 */
#include "gui/ui/src/Middleware/utils/GlobalSwitches.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainerFrame.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayDialogWidget.h"
#include "gui/ui/src/Quorvel/OverlayDialog/RunDialog.h"
#include "gui/ui/src/Quorvel/access/ChangePasswordDialog.h"
#include "platform/application/RightsManager.h"
#include "platform/application/settings/TovrenSettings.h"
#include "tests/support/OverlayHost.h"
#include "tests/support/OverlayRunSteps.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using tovren::Application::RightsManager;
using tovren::Application::settings::TovrenSettings;
using tovren::Quorvel::access::ChangePasswordDialog;
using tovren::Quorvel::OXMAWidgetContainerFrame;
using tovren::Quorvel::OverlayDialog::OverlayDialogWidget;
using tovren::test::OverlayHost;
using tovren::test::whenReady;

class TestChangePasswordDialog : public QObject
{
    Q_OBJECT

private slots:
    void confirmation_data();
    void confirmation();
    void editsTakeAtMost64Characters();
    void disableOldPasswordOnlyBeforeShown();
    void eyeButtonsShowTheirRowWhileHeld_data();
    void eyeButtonsShowTheirRowWhileHeld();
    void changeRoundTripWithTheRightsManager();
    void mismatchInsideThePageKeepsTheDialog();
};

namespace {

// Looks the field up by object name and yields null for an unknown one; the callers use the result
// unchecked, so a renamed widget crashes the test instead of failing a check.
QLineEdit* edit(const QWidget& dialog, const char* name)
{
    return dialog.findChild<QLineEdit*>(QLatin1String(name));
}

void fill(ChangePasswordDialog& dialog, const QString& old, const QString& fresh, const QString& repeat)
{
    edit(dialog, "editOldPassword")->setText(old);
    edit(dialog, "editNewPassword_1")->setText(fresh);
    edit(dialog, "editNewPassword_2")->setText(repeat);
}

} // namespace

void TestChangePasswordDialog::confirmation_data()
{
    QTest::addColumn<QString>("fresh");
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<bool>("closes");
    QTest::newRow("equal") << "Secret1" << "Secret1" << true;
    // Two empty fields count as equal, so the dialog itself accepts an empty new password.
    QTest::newRow("both empty") << "" << "" << true;
    // The comparison is exact: blanks are neither trimmed nor ignored, which is also why the
    // trailing blank two rows further down is a mismatch.
    QTest::newRow("blanks on both, kept") << " Secret1 " << " Secret1 " << true;
    QTest::newRow("letter case differs") << "Secret1" << "secret1" << false;
    QTest::newRow("trailing blank differs") << "Secret1" << "Secret1 " << false;
}

void TestChangePasswordDialog::confirmation()
{
    QFETCH(QString, fresh);
    QFETCH(QString, repeat);
    QFETCH(bool, closes);
    QWidget parent;
    ChangePasswordDialog dialog(&parent);
    parent.show();
    dialog.show();
    fill(dialog, QStringLiteral(" old "), fresh, repeat);

    QString warning;
    bool gaveUp = false;
    // Only the mismatch rows bring up a box; for the others nothing would become ready and the
    // wait would end in giving up.
    if (!closes) {
        whenReady(
            &dialog, []() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
            [&]() {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                warning = box->text();
                box->button(QMessageBox::Ok)->click();
            },
            [&]() { gaveUp = true; });
    }
    // For a mismatch this click returns only after the callback above has read the warning and
    // pressed its OK button, so warning is filled in by the next line.
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();

    QVERIFY(!gaveUp);
    QCOMPARE(dialog.isVisible(), !closes);
    // A result of 0 is also what a dialog that has not ended reports, so the visibility check
    // above is what tells a refused OK from a cancel.
    QCOMPARE(dialog.result(), closes ? 1 : 0);
    QCOMPARE(warning, closes ? QString() : QStringLiteral("Confirmed password does not match."));
    // Both getters return the text as typed, blanks included, even when the confirmation was
    // refused.
    QCOMPARE(dialog.newPassword(), fresh);
    QCOMPARE(dialog.oldPassword(), QStringLiteral(" old "));
    if (!closes) {
        QLineEdit* confirmation = edit(dialog, "editNewPassword_2");
        // After the warning the repeated password is focused and fully selected, so typing
        // replaces it at once.
        QCOMPARE(confirmation->selectedText(), repeat);
        QCOMPARE(dialog.focusWidget(), confirmation);
    }
}

void TestChangePasswordDialog::editsTakeAtMost64Characters()
{
    ChangePasswordDialog dialog;
    // Six characters over the limit: setText cuts the 70 down to the field's maximum length of 64.
    const QString tooLong(70, QLatin1Char('x'));
    for (const char* name : {"editOldPassword", "editNewPassword_1", "editNewPassword_2"}) {
        QLineEdit* field = edit(dialog, name);
        field->setText(tooLong);
        QCOMPARE(field->text().size(), 64);
        QCOMPARE(field->echoMode(), QLineEdit::Password);
    }
}

void TestChangePasswordDialog::disableOldPasswordOnlyBeforeShown()
{
    ChangePasswordDialog before;
    before.disableOldPassword();
    // The edit, its eye button and its label are disabled together, so the row looks inactive as a
    // whole.
    QVERIFY(!edit(before, "editOldPassword")->isEnabled());
    QVERIFY(!before.findChild<QToolButton*>(QStringLiteral("toolOldPassword"))->isEnabled());
    QVERIFY(!before.findChild<QLabel*>(QStringLiteral("labelOldPassword"))->isEnabled());

    // Once the dialog is visible the same call has no effect, and the old password can still be
    // entered.
    ChangePasswordDialog shown;
    shown.show();
    shown.disableOldPassword();
    QVERIFY(edit(shown, "editOldPassword")->isEnabled());
}

void TestChangePasswordDialog::eyeButtonsShowTheirRowWhileHeld_data()
{
    QTest::addColumn<QString>("eye");
    QTest::addColumn<QString>("field");
    QTest::newRow("old") << "toolOldPassword" << "editOldPassword";
    QTest::newRow("new") << "toolNewPassword_1" << "editNewPassword_1";
    QTest::newRow("repeat") << "toolNewPassword_2" << "editNewPassword_2";
}

void TestChangePasswordDialog::eyeButtonsShowTheirRowWhileHeld()
{
    QFETCH(QString, eye);
    QFETCH(QString, field);
    ChangePasswordDialog dialog;
    auto* button = dialog.findChild<QToolButton*>(eye);
    // Emitting the signals directly stands for holding the button, so the dialog need not be shown
    // and the state between press and release can be examined.
    emit button->pressed();
    // Walks through the dialog's line edits to prove that the press reveals its own row and leaves
    // the others masked.
    for (QLineEdit* each : dialog.findChildren<QLineEdit*>())
        QCOMPARE(each->echoMode(), each->objectName() == field ? QLineEdit::Normal : QLineEdit::Password);
    emit button->released();
    QCOMPARE(dialog.findChild<QLineEdit*>(field)->echoMode(), QLineEdit::Password);
}

void TestChangePasswordDialog::changeRoundTripWithTheRightsManager()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("settings.ini"));
    {
        // This store lives only in the inner block, so the initial password is written and the
        // object gone before the second store opens the same file.
        TovrenSettings provisioning(file);
        provisioning.setValue(RightsManager::settingsGroup(), QStringLiteral("initialPassword/2"), QStringLiteral("first"));
        QVERIFY(provisioning.sync());
    }
    TovrenSettings store(file);
    RightsManager rights(&store);
    // Reaching EXPERT with "first" shows that the provisioned password is in force before it is
    // changed.
    QVERIFY(rights.setAccessLevel(RightsManager::EXPERT, QStringLiteral("first")));

    ChangePasswordDialog dialog;
    dialog.show();
    fill(dialog, QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("second"));
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), 1);
    // The rights manager takes the new password before the old one.
    QVERIFY(rights.changePassword(rights.accessLevel(), dialog.newPassword(), dialog.oldPassword()));

    // Going down to OBSERVER takes no password; it makes the next two calls real attempts to rise,
    // of which the old password must fail and the new one succeed.
    QVERIFY(rights.setAccessLevel(RightsManager::OBSERVER));
    QVERIFY(!rights.setAccessLevel(RightsManager::EXPERT, QStringLiteral("first")));
    QVERIFY(rights.setAccessLevel(RightsManager::EXPERT, QStringLiteral("second")));
    // Only a digest of the new password is stored.
    QVERIFY(store.sync());
    // Reads the raw bytes of the file rather than asking the store, so a plain copy of the
    // password under any key would be found.
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(!written.readAll().contains("second"));
}

void TestChangePasswordDialog::mismatchInsideThePageKeepsTheDialog()
{
    const bool previous = tovren::Quorvel::useKTRXOverlayDialogs(true);
    OXMAWidgetContainerFrame frame;
    QVERIFY(OverlayHost::prepareFrame(&frame));
    auto* dialog = new ChangePasswordDialog(frame.getOXMAWidget());
    QLineEdit* confirmation = edit(*dialog, "editNewPassword_2");
    QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);

    bool gaveUp = false;
    // Shared by both waits. Closing the frame is meant to end the run, so that a state that is not
    // reached shows up as a failed check and not as a hang.
    const auto giveUp = [&]() {
        gaveUp = true;
        frame.closeRequest();
    };
    QString warning;
    bool openDuringWarning = false;
    bool openAfterWarning = false;
    QMessageBox* shownBox = nullptr;
    // Registered before runDialog, which blocks; a visible and enabled field is the sign that the
    // overlay is up and accepts input.
    whenReady(
        &frame, [&]() { return confirmation->isVisible() && confirmation->isEnabled(); },
        [&]() {
            fill(*dialog, QString(), QStringLiteral("Secret1"), QStringLiteral("Secret2"));
            // The warning runs as a second overlay above the dialog, inside the page.
            whenReady(
                &frame,
                [&]() {
                    // Searches below the frame, so a box opened as a separate window without the
                    // frame as ancestor would not be found.
                    shownBox = frame.findChild<QMessageBox*>();
                    return shownBox && shownBox->isVisible() && shownBox->isEnabled();
                },
                [&]() {
                    warning = shownBox->text();
                    // Two overlays are expected at this moment, one for the password dialog and
                    // one for the warning above it.
                    openDuringWarning = dialog->isVisible() && frame.findChildren<OverlayDialogWidget*>().size() == 2;
                    shownBox->button(QMessageBox::Ok)->click();
                },
                giveUp);
            // Blocks until the inner wait has dismissed the warning; the next line therefore sees
            // the dialog after the refusal. Correcting Secret2 to Secret1 then makes the second
            // click end the run with 1.
            ok->click();
            openAfterWarning = dialog->isVisible();
            confirmation->setText(QStringLiteral("Secret1"));
            ok->click();
        },
        giveUp);
    const int result = tovren::Quorvel::OverlayDialog::runDialog(dialog);
    // Restored ahead of the checks because a failing QVERIFY or QCOMPARE leaves the function at
    // once.
    tovren::Quorvel::useKTRXOverlayDialogs(previous);

    QVERIFY(!gaveUp);
    QCOMPARE(warning, QStringLiteral("Confirmed password does not match."));
    QVERIFY(openDuringWarning);
    QVERIFY(openAfterWarning);
    QCOMPARE(result, 1);
    // The dialog outlives its run, so the password is read from it afterwards and the test deletes
    // it itself, before the frame goes out of scope.
    QCOMPARE(dialog->newPassword(), QStringLiteral("Secret1"));
    delete dialog;
}

QUORVEL_TEST_MAIN(TestChangePasswordDialog)
#include "tst_ChangePasswordDialog.moc"
