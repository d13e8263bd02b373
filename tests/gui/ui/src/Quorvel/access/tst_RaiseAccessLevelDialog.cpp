/*
 * Checks the dialog that asks for a password to reach a higher access level. The tests with a
 * PageFixture use a fake rights manager that records calls, which shows that the dialog takes the
 * level names from its page but leaves judging the password to its caller. The last test runs the
 * dialog as an overlay and ends it by keyboard: a whenReady callback registered before the
 * blocking runDialog types the password and presses the key.
 */
#include "gui/ui/src/Middleware/utils/GlobalSwitches.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainerFrame.h"
#include "gui/ui/src/Quorvel/OverlayDialog/RunDialog.h"
#include "gui/ui/src/Quorvel/access/RaiseAccessLevelDialog.h"
#include "tests/support/OverlayHost.h"
#include "tests/support/OverlayRunSteps.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using tovren::Application::RightsManager;
using tovren::Quorvel::access::RaiseAccessLevelDialog;
using tovren::Quorvel::OXMAWidgetContainerFrame;
using tovren::test::OverlayHost;
using tovren::test::PageFixture;
using tovren::test::whenReady;

class TestRaiseAccessLevelDialog : public QObject
{
    Q_OBJECT

private slots:
    void levelNamesFromThePagesRightsManager_data();
    void levelNamesFromThePagesRightsManager();
    void outsideAPageTheNamesStayEmpty();
    void buttonsEndTheDialogWithoutLookingAtThePassword_data();
    void buttonsEndTheDialogWithoutLookingAtThePassword();
    void passwordReadableOnlyWhileEyeHeld();
    void keysInsideThePage_data();
    void keysInsideThePage();
};

namespace {

QString labelText(const QWidget& dialog, const char* name)
{
    return dialog.findChild<QLabel*>(QLatin1String(name))->text();
}

} // namespace

void TestRaiseAccessLevelDialog::levelNamesFromThePagesRightsManager_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("requested");
    QTest::newRow("observer to operator") << int(RightsManager::OBSERVER) << int(RightsManager::OPERATOR);
    QTest::newRow("operator to administrator") << int(RightsManager::OPERATOR) << int(RightsManager::ADMINISTRATOR);
}

void TestRaiseAccessLevelDialog::levelNamesFromThePagesRightsManager()
{
    QFETCH(int, current);
    QFETCH(int, requested);
    // The page's rights manager starts at the current level, which the dialog has to find through
    // its parent; only the requested level is passed to it.
    PageFixture fixture{RightsManager::AccessLevel(current)};
    RaiseAccessLevelDialog dialog(requested, fixture.page);
    RightsManager* rights = fixture.fake.rightsManager();
    QCOMPARE(labelText(dialog, "currentValueLabel"), rights->accessLevelName(RightsManager::AccessLevel(current)));
    QCOMPARE(labelText(dialog, "newValueLabel"), rights->accessLevelName(RightsManager::AccessLevel(requested)));
    // Without this check two empty names would compare as equal, and empty is just what the dialog
    // shows when it finds no rights manager.
    QVERIFY(!labelText(dialog, "newValueLabel").isEmpty());
    // Equal minimum and maximum sizes mean the user cannot resize the dialog.
    QCOMPARE(dialog.minimumSize(), QSize(365, 200));
    QCOMPARE(dialog.maximumSize(), QSize(365, 200));
    // Looking up names leaves no entry in the call record, so an entry here would mean the dialog
    // had tried to do more, such as change the level.
    QVERIFY(fixture.fake.rightsManager()->calls().isEmpty());
}

void TestRaiseAccessLevelDialog::outsideAPageTheNamesStayEmpty()
{
    // A plain widget as parent leads to no page and so to no rights manager; the dialog must still
    // be built, with its title set and both names blank.
    QWidget elsewhere;
    RaiseAccessLevelDialog dialog(RightsManager::EXPERT, &elsewhere);
    QVERIFY(labelText(dialog, "currentValueLabel").isEmpty());
    QVERIFY(labelText(dialog, "newValueLabel").isEmpty());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Change Access Level"));
}

void TestRaiseAccessLevelDialog::buttonsEndTheDialogWithoutLookingAtThePassword_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("result");
    // A result of 1 says only that OK was pressed: the password comes back unchanged with its
    // blanks, and an empty one is accepted as well.
    QTest::newRow("ok, blanks kept") << int(QDialogButtonBox::Ok) << "  pass word " << 1;
    QTest::newRow("ok, empty") << int(QDialogButtonBox::Ok) << "" << 1;
    QTest::newRow("cancel") << int(QDialogButtonBox::Cancel) << "secret" << 0;
}

void TestRaiseAccessLevelDialog::buttonsEndTheDialogWithoutLookingAtThePassword()
{
    QFETCH(int, button);
    QFETCH(QString, typed);
    QFETCH(int, result);
    PageFixture fixture{RightsManager::OBSERVER};
    RaiseAccessLevelDialog dialog(RightsManager::OPERATOR, fixture.page);
    dialog.show();
    // Typed as key events, so the text passes through the field's own input handling, unlike
    // setText.
    QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("passwordEdit")), typed);
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::StandardButton(button))->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), result);
    // Holds for Cancel too: the typed text stays readable after a rejection, so a caller has to
    // look at the result before using it.
    QCOMPARE(dialog.password(), typed);
    QVERIFY(fixture.fake.rightsManager()->calls().isEmpty());
}

void TestRaiseAccessLevelDialog::passwordReadableOnlyWhileEyeHeld()
{
    RaiseAccessLevelDialog dialog(RightsManager::OPERATOR);
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("passwordEdit"));
    auto* eye = dialog.findChild<QToolButton*>(QStringLiteral("toolButton"));
    QCOMPARE(edit->echoMode(), QLineEdit::Password);
    // The signals stand for holding the button down; the text is readable between them and masked
    // before and after.
    emit eye->pressed();
    QCOMPARE(edit->echoMode(), QLineEdit::Normal);
    emit eye->released();
    QCOMPARE(edit->echoMode(), QLineEdit::Password);
}

void TestRaiseAccessLevelDialog::keysInsideThePage_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    // Qt has separate codes for the main Return key and the keypad's Enter, so both are tried.
    QTest::newRow("return") << int(Qt::Key_Return) << 1;
    QTest::newRow("enter") << int(Qt::Key_Enter) << 1;
    QTest::newRow("escape") << int(Qt::Key_Escape) << 0;
}

void TestRaiseAccessLevelDialog::keysInsideThePage()
{
    QFETCH(int, key);
    QFETCH(int, result);
    const bool previous = tovren::Quorvel::useKTRXOverlayDialogs(true);
    OXMAWidgetContainerFrame frame;
    QVERIFY(OverlayHost::prepareFrame(&frame));
    auto* dialog = new RaiseAccessLevelDialog(RightsManager::EXPERT, frame.getOXMAWidget());
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("passwordEdit"));
    bool gaveUp = false;
    bool focusInPassword = false;
    // The wait is set up first because runDialog blocks; if the field does not become ready, the
    // second callback closes the frame so that the run can end.
    whenReady(
        &frame, [edit]() { return edit->isVisible() && edit->isEnabled(); },
        [&]() {
            // Focus is noted separately because the key events below are sent straight to the
            // field and would arrive even if it had no focus.
            focusInPassword = dialog->focusWidget() == edit;
            QTest::keyClicks(edit, QStringLiteral("Typed 1"));
            // The key goes to the password field, not to the dialog, so this also shows that the
            // field lets it through to end the dialog.
            QTest::keyClick(edit, Qt::Key(key));
        },
        [&]() {
            gaveUp = true;
            frame.closeRequest();
        });
    const int answer = tovren::Quorvel::OverlayDialog::runDialog(dialog);
    // Put back before the checks, which leave the function on the first failure.
    tovren::Quorvel::useKTRXOverlayDialogs(previous);
    QVERIFY(!gaveUp);
    QVERIFY(focusInPassword);
    QCOMPARE(answer, result);
    QCOMPARE(dialog->password(), QStringLiteral("Typed 1"));
    delete dialog;
}

QUORVEL_TEST_MAIN(TestRaiseAccessLevelDialog)
#include "tst_RaiseAccessLevelDialog.moc"
