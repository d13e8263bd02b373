/*
 * Checks the options dialog for access rights: its initial form, how it takes a stored start-up
 * level and how it reads back what an operator changed. Every test builds its own dialog on the
 * stack, so no state passes between rows. The level is the index in a combo box of four entries, 0
 * to 3.
 */
#include "gui/ui/src/Quorvel/access/UserRightsOptionsDialog.h"
#include "tests/support/TestEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

using tovren::Quorvel::access::UserRightsOptionsDialog;

class TestUserRightsOptionsDialog : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void startUpLevel_data();
    void startUpLevel();
    void operatorChoiceReadsBack_data();
    void operatorChoiceReadsBack();
};

void TestUserRightsOptionsDialog::form()
{
    UserRightsOptionsDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("tovren__Quorvel__access__UserRightsOptionsDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Access Rights - Options"));
    auto* levels = dialog.findChild<QComboBox*>(QStringLiteral("accessLevelAfterStartComboBox"));
    QCOMPARE(levels->count(), 4);
    QCOMPARE(levels->itemText(0), QStringLiteral("Observer"));
    QCOMPARE(levels->itemText(3), QStringLiteral("Administrator"));
    QVERIFY(!dialog.askForPasswordAfterStart());
    // The initial level is the last entry, index 3. startUpLevel() relies on it for values the box
    // cannot show.
    QCOMPARE(dialog.startUpAccessLevel(), 3);
    // An invalid QVariant means the property was never set on this dialog.
    QVERIFY(!dialog.property("frameSpec").isValid());
}

void TestUserRightsOptionsDialog::startUpLevel_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::newRow("observer") << 0 << 0;
    QTest::newRow("expert") << 2 << 2;
    QTest::newRow("administrator") << 3 << 3;
    // With four entries, 4 is the first index past the end. The dialog keeps its initial 3 instead
    // of ending up with no selection, and -1 is treated alike.
    QTest::newRow("service shows the initial administrator") << 4 << 3;
    QTest::newRow("negative shows the initial administrator") << -1 << 3;
}

void TestUserRightsOptionsDialog::startUpLevel()
{
    QFETCH(int, stored);
    QFETCH(int, shown);
    UserRightsOptionsDialog dialog;
    dialog.setStartUpAccessLevel(stored);
    QCOMPARE(dialog.startUpAccessLevel(), shown);
}

void TestUserRightsOptionsDialog::operatorChoiceReadsBack_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("ok") << int(QDialogButtonBox::Ok) << 1;
    QTest::newRow("cancel") << int(QDialogButtonBox::Cancel) << 0;
}

void TestUserRightsOptionsDialog::operatorChoiceReadsBack()
{
    QFETCH(int, button);
    QFETCH(int, result);
    UserRightsOptionsDialog dialog;
    // Both starting values differ from what the operator then chooses: the click turns true into
    // false, and the level goes from 2 to 1. An edit that was ignored would therefore show.
    dialog.setAskForPasswordAfterStart(true);
    dialog.setStartUpAccessLevel(2);
    dialog.show();
    dialog.findChild<QCheckBox*>()->click();
    dialog.findChild<QComboBox*>()->setCurrentIndex(1);
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::StandardButton(button))->click();
    QCOMPARE(dialog.result(), result);
    // The getters report the edited widgets after Cancel as well. Only result() tells a caller
    // whether the choice was confirmed.
    QVERIFY(!dialog.askForPasswordAfterStart());
    QCOMPARE(dialog.startUpAccessLevel(), 1);
}

QUORVEL_TEST_MAIN(TestUserRightsOptionsDialog)
#include "tst_UserRightsOptionsDialog.moc"
