/*
 * Drives a password dialog against a fake application and checks what each way of ending it leaves
 * behind: a hidden window, a result code and the login calls the fake rights manager recorded. Qt
 * Test runs init() and cleanup() around every data row, so each row has its own application and
 * dialog. The outcome rows set the answer to the password first, then show the dialog, type and
 * act. Result 1 stands for an accepted login, 0 for a refused one and 3 for leaving without
 * trying.
 */
#include "gui/ui/src/Quorvel/access/UserRightsDialog.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/TestEnvironment.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <optional>

using tovren::Quorvel::access::UserRightsDialog;
using tovren::test::FakeApplication;

namespace {

enum class Action { Ok, Cancel, Escape, CloseWindow };

} // namespace

// Lets the enum travel through a QVariant, which addColumn and QFETCH need. It has to stand at
// file scope, after the enum is complete.
Q_DECLARE_METATYPE(Action)

class TestUserRightsDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void outcome_data();
    void outcome();
    void okWithoutInterfaceKeepsNoLogin();
    void eyeButtonShowsOnlyWhileHeld();

private:
    std::unique_ptr<FakeApplication> m_pApp;
    std::unique_ptr<UserRightsDialog> m_pDialog;
};

void TestUserRightsDialog::init()
{
    m_pApp = std::make_unique<FakeApplication>();
    m_pDialog = std::make_unique<UserRightsDialog>();
    m_pDialog->setApplicationInterface(m_pApp->application());
}

void TestUserRightsDialog::cleanup()
{
    // The dialog was given the application's interface, so it goes before the application does.
    m_pDialog.reset();
    m_pApp.reset();
}

void TestUserRightsDialog::outcome_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("calls");
    const QStringList none;
    // The brackets in the recorded call make the surrounding blanks visible: a trimmed password
    // would be recorded as [sesame] and fail the row.
    QTest::newRow("accepted, blanks kept") << Action::Ok << " sesame " << true << 1
                                           << QStringList{"loginAsServiceOrDeveloper([ sesame ])"};
    QTest::newRow("refused") << Action::Ok << "wrong" << false << 0
                             << QStringList{"loginAsServiceOrDeveloper([wrong])"};
    // The rights manager would accept the password in these three rows, so result 3 with an empty
    // call list shows that no login was attempted.
    QTest::newRow("cancel button") << Action::Cancel << "typed" << true << 3 << none;
    QTest::newRow("escape") << Action::Escape << "typed" << true << 3 << none;
    QTest::newRow("window closed") << Action::CloseWindow << "typed" << true << 3 << none;
}

void TestUserRightsDialog::outcome()
{
    QFETCH(Action, action);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(int, result);
    QFETCH(QStringList, calls);
    // The answer has to be in place before the click, because click() runs the connected slots
    // before it returns.
    m_pApp->rightsManager()->setPasswordAnswer(accepted);
    m_pDialog->show();
    m_pDialog->findChild<QLineEdit*>(QStringLiteral("edPassword"))->setText(typed);
    switch (action) {
    case Action::Ok:
        m_pDialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        break;
    case Action::Cancel:
        m_pDialog->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        break;
    case Action::Escape:
        QTest::keyClick(m_pDialog.get(), Qt::Key_Escape);
        break;
    case Action::CloseWindow:
        m_pDialog->close();
        break;
    }
    QVERIFY(!m_pDialog->isVisible());
    QCOMPARE(m_pDialog->result(), result);
    QCOMPARE(m_pApp->rightsManager()->calls(), calls);
}

void TestUserRightsDialog::okWithoutInterfaceKeepsNoLogin()
{
    // A local dialog without setApplicationInterface(), unlike the one from init(). Ok must still
    // close it, with the same result 0 as a refused password.
    UserRightsDialog dialog;
    dialog.show();
    dialog.findChild<QLineEdit*>(QStringLiteral("edPassword"))->setText(QStringLiteral("sesame"));
    dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
}

void TestUserRightsDialog::eyeButtonShowsOnlyWhileHeld()
{
    auto* edit = m_pDialog->findChild<QLineEdit*>(QStringLiteral("edPassword"));
    auto* eye = m_pDialog->findChild<QToolButton*>(QStringLiteral("toolButton"));
    QCOMPARE(edit->echoMode(), QLineEdit::Password);
    // Without focus on the button, pressing it leaves the keyboard focus in the password field.
    QCOMPARE(eye->focusPolicy(), Qt::NoFocus);
    // setDown() changes the button's state but emits nothing, so the signals are emitted by hand.
    eye->setDown(true);
    emit eye->pressed();
    QCOMPARE(edit->echoMode(), QLineEdit::Normal);
    emit eye->released();
    QCOMPARE(edit->echoMode(), QLineEdit::Password);
}

QUORVEL_TEST_MAIN(TestUserRightsDialog)
#include "tst_UserRightsDialog.moc"
