/*
 * Ends the reset dialog in four ways and checks that only the reset button yields 1, then checks
 * that the caller can replace that button's text. The dialog is shown without an event loop of its
 * own, so each action takes effect directly and the result can be read on the next lines.
 */
#include "gui/ui/src/Quorvel/access/ResetUserRightsDialog.h"
#include "tests/support/TestEnvironment.h"

#include <QPushButton>
#include <QtTest>

using tovren::Quorvel::access::ResetUserRightsDialog;

namespace {

enum class Action { Reset, Cancel, Escape, CloseWindow };

} // namespace

// Needed for the Action column, whose values travel through QVariant.
Q_DECLARE_METATYPE(Action)

class TestResetUserRightsDialog : public QObject
{
    Q_OBJECT

private slots:
    void endings_data();
    void endings();
    void resetButtonTextIsTheCallers();
};

void TestResetUserRightsDialog::endings_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("result");
    QTest::newRow("reset") << Action::Reset << 1;
    QTest::newRow("cancel") << Action::Cancel << 0;
    QTest::newRow("escape") << Action::Escape << 0;
    QTest::newRow("window closed") << Action::CloseWindow << 0;
}

void TestResetUserRightsDialog::endings()
{
    QFETCH(Action, action);
    QFETCH(int, result);
    ResetUserRightsDialog dialog;
    dialog.show();
    switch (action) {
    case Action::Reset:
        dialog.findChild<QPushButton*>(QStringLiteral("btnResetServiceMode"))->click();
        break;
    case Action::Cancel:
        dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        break;
    case Action::Escape:
        QTest::keyClick(&dialog, Qt::Key_Escape);
        break;
    case Action::CloseWindow:
        // Closing a visible QDialog counts as rejecting it, hence 0 as for Cancel and Escape.
        dialog.close();
        break;
    }
    // Needed beside the result, since 0 is also the value of a dialog that is still open.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), result);
}

void TestResetUserRightsDialog::resetButtonTextIsTheCallers()
{
    ResetUserRightsDialog dialog;
    auto* reset = dialog.findChild<QPushButton*>(QStringLiteral("btnResetServiceMode"));
    QCOMPARE(reset->text(), QStringLiteral("Reset Service Mode"));
    dialog.setResetButtonText(QStringLiteral("Reset Developer Mode"));
    QCOMPARE(reset->text(), QStringLiteral("Reset Developer Mode"));
    // The window title keeps its wording when the button text changes.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Reset Service Mode Dialog"));
    QCOMPARE(dialog.property("frameSpec").toString(), QStringLiteral("admin"));
}

QUORVEL_TEST_MAIN(TestResetUserRightsDialog)
#include "tst_ResetUserRightsDialog.moc"
