/*
 * Checks the dialog that takes new passwords for operator, expert and administrator, numbered as
 * levels 1 to 3 throughout. The helpers turn a level into the matching edit or eye button, so the
 * tests can loop over the levels. They cover which password is returned for a level, how the eye
 * buttons and the view-all box unmask text, and how the dialog ends.
 */
#include "gui/ui/src/Quorvel/access/SetUserPasswordsDialog.h"
#include "tests/support/TestEnvironment.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using tovren::Quorvel::access::SetUserPasswordsDialog;

namespace {

// Both lists are in level order and start at level 1, so entry 0 belongs to the operator; they
// must keep the same order for an edit and its eye to match.
const char* const editNames[] = {"newOperatorEdit", "newExpertEdit", "newAdministratorEdit"};
const char* const eyeNames[] = {"toolViewOperator", "toolViewExpert", "toolViewAdministrator"};

// Takes levels 1 to 3 only: level 2 reads entry 1, newExpertEdit, while 0 or 4 would index outside
// the array.
QLineEdit* levelEdit(const QWidget& dialog, int level)
{
    return dialog.findChild<QLineEdit*>(QLatin1String(editNames[level - 1]));
}

QToolButton* levelEye(const QWidget& dialog, int level)
{
    return dialog.findChild<QToolButton*>(QLatin1String(eyeNames[level - 1]));
}

enum class Action { Ok, Cancel, Escape };

} // namespace

Q_DECLARE_METATYPE(Action)

class TestSetUserPasswordsDialog : public QObject
{
    Q_OBJECT

private slots:
    void newPasswordByLevel_data();
    void newPasswordByLevel();
    void eyeShowsOneLevelWhileHeld();
    void viewAllShowsAllAndDisablesTheEyes();
    void endings_data();
    void endings();
};

void TestSetUserPasswordsDialog::newPasswordByLevel_data()
{
    QTest::addColumn<QStringList>("typed"); // operator, expert, administrator
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("expected");
    // Outer blanks and tabs are removed but inner ones stay: " op one " becomes "op one".
    const QStringList typed{" op one ", "\texpert\t", "admin"};
    QTest::newRow("operator, blanks trimmed, inner kept") << typed << 1 << "op one";
    QTest::newRow("expert, tabs trimmed") << typed << 2 << "expert";
    QTest::newRow("administrator") << typed << 3 << "admin";
    // Levels 0 and 4 lie outside the three fields and give an empty string, although all the
    // fields are filled.
    QTest::newRow("observer has none") << typed << 0 << "";
    QTest::newRow("service has none") << typed << 4 << "";
    // An empty answer is how the caller tells a field left alone, which it must not store.
    QTest::newRow("untouched field") << QStringList{"op", "", "admin"} << 2 << "";
    // Trimming turns three blanks into an empty string, so this field also counts as left alone.
    QTest::newRow("blanks only") << QStringList{"op", "   ", "admin"} << 2 << "";
}

void TestSetUserPasswordsDialog::newPasswordByLevel()
{
    QFETCH(QStringList, typed);
    QFETCH(int, level);
    QFETCH(QString, expected);
    SetUserPasswordsDialog dialog;
    // Fills the three fields whichever level is asked for, so an answer taken from the wrong field
    // shows up.
    for (int each = 1; each <= 3; ++each)
        levelEdit(dialog, each)->setText(typed.at(each - 1));
    QCOMPARE(dialog.newPassword(level), expected);
}

void TestSetUserPasswordsDialog::eyeShowsOneLevelWhileHeld()
{
    SetUserPasswordsDialog dialog;
    for (int level = 1; level <= 3; ++level) {
        emit levelEye(dialog, level)->pressed();
        // While level 2 is held, for example, edit 2 is readable and edits 1 and 3 stay masked.
        for (int each = 1; each <= 3; ++each)
            QCOMPARE(levelEdit(dialog, each)->echoMode(), each == level ? QLineEdit::Normal : QLineEdit::Password);
        emit levelEye(dialog, level)->released();
        QCOMPARE(levelEdit(dialog, level)->echoMode(), QLineEdit::Password);
    }
}

void TestSetUserPasswordsDialog::viewAllShowsAllAndDisablesTheEyes()
{
    SetUserPasswordsDialog dialog;
    // Shown first so that the mouse clicks below go to a visible dialog, where only the disabled
    // state can stop them.
    dialog.show();
    auto* viewAll = dialog.findChild<QCheckBox*>(QStringLiteral("viewAllCheckBox"));
    viewAll->setChecked(true);
    for (int level = 1; level <= 3; ++level) {
        QVERIFY(!levelEye(dialog, level)->isEnabled());
        // A disabled button takes no press; its release would otherwise hide the text again.
        QTest::mouseClick(levelEye(dialog, level), Qt::LeftButton);
    }
    // Checked in a second loop, after the clicks on all three eyes, so a click that masked any
    // field again would be noticed.
    for (int level = 1; level <= 3; ++level)
        QCOMPARE(levelEdit(dialog, level)->echoMode(), QLineEdit::Normal);
    // Clearing the box has to undo both effects: the text is masked again and the eyes can be
    // used.
    viewAll->setChecked(false);
    for (int level = 1; level <= 3; ++level) {
        QCOMPARE(levelEdit(dialog, level)->echoMode(), QLineEdit::Password);
        QVERIFY(levelEye(dialog, level)->isEnabled());
    }
    QCOMPARE(dialog.minimumSize(), QSize(425, 265));
    QCOMPARE(dialog.maximumSize(), QSize(425, 265));
}

void TestSetUserPasswordsDialog::endings_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("result");
    QTest::newRow("ok") << Action::Ok << 1;
    QTest::newRow("cancel") << Action::Cancel << 0;
    QTest::newRow("escape") << Action::Escape << 0;
}

void TestSetUserPasswordsDialog::endings()
{
    QFETCH(Action, action);
    QFETCH(int, result);
    SetUserPasswordsDialog dialog;
    dialog.show();
    switch (action) {
    case Action::Ok:
        dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        break;
    case Action::Cancel:
        dialog.findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
        break;
    case Action::Escape:
        QTest::keyClick(&dialog, Qt::Key_Escape);
        break;
    }
    // A closed dialog together with its result tells Cancel and Escape from a dialog that merely
    // has not ended, which reports 0 as well.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), result);
}

QUORVEL_TEST_MAIN(TestSetUserPasswordsDialog)
#include "tst_SetUserPasswordsDialog.moc"
