/*
 * Tests the text selection dialog: which text a run hands back, when the Ok button is enabled, how
 * a blank text is refused and which placeholder survives a language change. Modal runs register a
 * callback with whenModalOnTop() before exec(), and the callback types, ends the run and notes
 * what can be seen only while the dialog is open. Comparisons wait until exec() has returned, when
 * the gaveUp flag also tells whether the callback got its turn. The helpers find the field and the
 * buttons by the form's object names.
 */
#include "gui/ui/src/Middleware/utils/TextSelectionDialog.h"
#include "tests/support/CapitalsTranslator.h"
#include "tests/support/ModalRunSteps.h"
#include "tests/support/TestEnvironment.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using tovren::Quorvel::utils::TextSelectionDialog;
using tovren::test::CapitalsTranslator;
using tovren::test::whenModalOnTop;

namespace {

// How the operator ends a run.
enum class Ending { Ok, Cancel, Escape, CloseWindow };

QLineEdit* field(const QWidget& dialog)
{
    return dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit"));
}

// Goes through the button box and its standard roles, so the lookup does not depend on the button
// texts, which change with the language.
QPushButton* button(const QWidget& dialog, QDialogButtonBox::StandardButton which)
{
    return dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(which);
}

} // namespace

// Lets Ending be the type of a test data column. It has to stand outside any namespace and before
// the first use of the type in addColumn or QFETCH.
Q_DECLARE_METATYPE(Ending)

class TestTextSelectionDialog : public QObject
{
    Q_OBJECT

private slots:
    void runReturnsText_data();
    void runReturnsText();
    void okFollowsText_data();
    void okFollowsText();
    void blankTextRefused();
    void languageChangeKeepsCallersPlaceholder_data();
    void languageChangeKeepsCallersPlaceholder();
};

void TestTextSelectionDialog::runReturnsText_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("taken");
    const QString before = QStringLiteral("Line 1");
    QTest::newRow("typed text") << before << "Spindle" << Ending::Ok << 1 << "Spindle";
    QTest::newRow("blanks around are kept") << before << "  Spindle " << Ending::Ok << 1
                                            << "  Spindle ";
    // The form allows an empty text.
    QTest::newRow("emptied") << before << "" << Ending::Ok << 1 << "";
    // Of the 70 letters typed, the field keeps 64 and drops the other 6, and the run is still
    // accepted.
    QTest::newRow("cut to 64 characters") << before << QString(70, QLatin1Char('x')) << Ending::Ok
                                          << 1 << QString(64, QLatin1Char('x'));
    // In the three rows that end without Ok, the typed text is dropped and the text from before is
    // expected.
    QTest::newRow("Cancel") << before << "Spindle" << Ending::Cancel << 0 << before;
    QTest::newRow("Escape") << before << "Spindle" << Ending::Escape << 0 << before;
    QTest::newRow("window closed") << before << "Spindle" << Ending::CloseWindow << 0 << before;
}

void TestTextSelectionDialog::runReturnsText()
{
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(Ending, ending);
    QFETCH(int, result);
    QFETCH(QString, taken);
    // Declared before the dialog, which is its child: locals are destroyed in reverse order, so
    // the dialog goes first and the parent never tries to delete an object on the stack.
    QWidget view;
    TextSelectionDialog dialog(&view);
    dialog.setText(before);
    bool gaveUp = false;
    // Has to be registered before exec(), which blocks until the callback has ended the dialog.
    whenModalOnTop(&dialog, [&]() {
        QLineEdit* edit = field(dialog);
        // Removes the old text by key, so that the "emptied" row, which types nothing, really ends
        // with an empty field.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, typed);
        switch (ending) {
        case Ending::Ok:
            button(dialog, QDialogButtonBox::Ok)->click();
            break;
        case Ending::Cancel:
            button(dialog, QDialogButtonBox::Cancel)->click();
            break;
        case Ending::Escape:
            // Sent to the field, which has to pass the key on to the dialog for the run to end.
            QTest::keyClick(edit, Qt::Key_Escape);
            break;
        case Ending::CloseWindow:
            dialog.close();
            break;
        }
    }, &gaveUp);

    const int answer = dialog.exec();

    QVERIFY(!gaveUp);
    QCOMPARE(answer, result);
    // The widget base takes the text only from an accepted run.
    QCOMPARE(answer == 1 ? dialog.text() : before, taken);
}

void TestTextSelectionDialog::okFollowsText_data()
{
    QTest::addColumn<bool>("allowEmpty");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("okEnabled");
    QTest::newRow("refused: three blanks") << false << "   " << false;
    QTest::newRow("refused: tab and blank") << false << "\t " << false;
    // With empty texts refused, a single character other than a blank or tab is enough to enable
    // Ok.
    QTest::newRow("refused: a letter") << false << "a" << true;
    QTest::newRow("allowed: three blanks") << true << "   " << true;
    QTest::newRow("allowed: empty") << true << "" << true;
}

void TestTextSelectionDialog::okFollowsText()
{
    QFETCH(bool, allowEmpty);
    QFETCH(QString, text);
    QFETCH(bool, okEnabled);
    TextSelectionDialog dialog;
    // Set by name, so the name has to match the declared property: QObject would take a misspelt
    // one as a new dynamic property and the rule would stay as it was.
    dialog.setProperty("allowEmpty", allowEmpty);
    dialog.setText(text);
    QCOMPARE(button(dialog, QDialogButtonBox::Ok)->isEnabled(), okEnabled);
    // Typing a letter makes any text acceptable; deleting it again brings the text back.
    QTest::keyClick(field(dialog), Qt::Key_End);
    // Traced for three refused blanks: "   z" enables Ok, and Backspace gives "   " back, which
    // disables it. The End key before it puts the letter last, so that Backspace removes just that
    // letter.
    QTest::keyClick(field(dialog), Qt::Key_Z);
    QVERIFY(button(dialog, QDialogButtonBox::Ok)->isEnabled());
    QTest::keyClick(field(dialog), Qt::Key_Backspace);
    QCOMPARE(field(dialog)->text(), text);
    QCOMPARE(button(dialog, QDialogButtonBox::Ok)->isEnabled(), okEnabled);
}

void TestTextSelectionDialog::blankTextRefused()
{
    TextSelectionDialog dialog;
    dialog.setProperty("allowEmpty", false);
    dialog.setText(QStringLiteral("   "));
    bool gaveUp = false;
    bool stayedOpen = false;
    // Differs from the empty text expected after the refusal, so a callback that never ran cannot
    // pass for one that saw the field cleared.
    QString textAfterRefusal = QStringLiteral("not read");
    bool focusInField = false;
    whenModalOnTop(&dialog, [&]() {
        // Moved away, so that the refusal is seen to bring the focus back.
        button(dialog, QDialogButtonBox::Cancel)->setFocus();
        // What Return or a script does even while the Ok button is disabled.
        QMetaObject::invokeMethod(&dialog, "accept");
        // These three values are noted here because the second accept() below closes the dialog
        // and they could no longer be read afterwards.
        stayedOpen = dialog.isVisible();
        textAfterRefusal = field(dialog)->text();
        focusInField = dialog.focusWidget() == field(dialog);
        // Typed into the cleared field. Had the three blanks stayed, the result would be longer
        // than " x "; the blanks around an accepted text are kept.
        QTest::keyClicks(field(dialog), QStringLiteral(" x "));
        QMetaObject::invokeMethod(&dialog, "accept");
    }, &gaveUp);

    QCOMPARE(dialog.exec(), 1);
    QVERIFY(!gaveUp);
    QVERIFY(stayedOpen);
    QCOMPARE(textAfterRefusal, QString());
    QVERIFY(focusInField);
    QCOMPARE(dialog.text(), QStringLiteral(" x "));
}

void TestTextSelectionDialog::languageChangeKeepsCallersPlaceholder_data()
{
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the caller's") << "Name of the plane" << "Name of the plane";
    // An empty placeholder stands for a caller that sets none, so the form's own text is shown and
    // translated.
    QTest::newRow("the form's") << "" << "ENTER TEXT HERE";
}

void TestTextSelectionDialog::languageChangeKeepsCallersPlaceholder()
{
    QFETCH(QString, placeholder);
    QFETCH(QString, shown);
    CapitalsTranslator translator("TextSelectionDialog");
    TextSelectionDialog dialog;
    if (!placeholder.isEmpty())
        dialog.setPlaceholderText(placeholder);
    // The caller's text has to stay as given here, while the label beside it turns to capitals and
    // so proves that the change arrived.
    translator.switchTo(true);
    QCOMPARE(dialog.placeholderText(), shown);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("labelText"))->text(), QStringLiteral("TEXT: "));
    // The caller's placeholder survives any number of changes.
    translator.switchTo(false);
    QCOMPARE(dialog.placeholderText(), placeholder.isEmpty() ? QStringLiteral("Enter Text here") : placeholder);
}

QUORVEL_TEST_MAIN(TestTextSelectionDialog)
#include "tst_TextSelectionDialog.moc"
