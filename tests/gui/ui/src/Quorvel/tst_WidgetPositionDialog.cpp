/*
 * Drives the position dialog through its child fields and buttons, as an operator would, and
 * compares the rectangle it reports at the end. One test types values and confirms with OK, one
 * confirms a position that was given outside the fields' range, and one leaves without confirming.
 * The free functions find the children by object name or standard button, so the tests are tied to
 * the names inputLeft, inputTop, inputWidth, inputHeight, labelWidth and labelHeight. The dialog
 * is shown before it is left, because the closing checks look at its visibility, and resultRect()
 * is read after it has closed.
 */
#include "gui/ui/src/Middleware/utils/ValidatorSpinBox.h"
#include "gui/ui/src/Quorvel/WidgetPositionDialog.h"
#include "tests/support/TestEnvironment.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using tovren::Quorvel::WidgetPositionDialog;
using tovren::Quorvel::utils::ValidatorSpinBox;

namespace {

// findChild searches the whole child tree and gives null for an unknown name. Callers use the
// result at once, so the name must match the object name set in the dialog.
ValidatorSpinBox* input(const WidgetPositionDialog& dialog, const QString& name)
{
    return dialog.findChild<ValidatorSpinBox*>(name);
}

// The search names no object and takes the first button box found, which suits a dialog with a
// single box.
QPushButton* button(const WidgetPositionDialog& dialog, QDialogButtonBox::StandardButton which)
{
    return dialog.findChild<QDialogButtonBox*>()->button(which);
}

// How the operator leaves the dialog without taking his values.
using Leave = void (*)(WidgetPositionDialog&);

void clickCancel(WidgetPositionDialog& dialog)
{
    button(dialog, QDialogButtonBox::Cancel)->click();
}

// The key goes to the dialog itself and not to a focused field, so QDialog's own handling of
// Escape is what gets exercised.
void pressEscape(WidgetPositionDialog& dialog)
{
    QTest::keyClick(&dialog, Qt::Key_Escape);
}

// QDialog turns the close event into a reject() while it is visible, so the dialog has to be shown
// first.
void closeWindow(WidgetPositionDialog& dialog)
{
    dialog.close();
}

} // namespace

// Lets a test column carry the function pointer. The macro specialises a Qt template and therefore
// has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Leave)

class TestWidgetPositionDialog : public QObject
{
    Q_OBJECT

private slots:
    void acceptedRectangle_data();
    void acceptedRectangle();
    void positionOutsideItsRange_data();
    void positionOutsideItsRange();
    void leavingKeepsTheGivenRectangle_data();
    void leavingKeepsTheGivenRectangle();
};

void TestWidgetPositionDialog::acceptedRectangle_data()
{
    QTest::addColumn<QRect>("given");
    QTest::addColumn<bool>("sizeFixed");
    QTest::addColumn<double>("ratio");          // 0: not proportional
    QTest::addColumn<QSize>("minimum");         // invalid: the caller sets no limits
    QTest::addColumn<QSize>("maximum");
    QTest::addColumn<QVariantMap>("typed");     // field name to the value the operator enters
    QTest::addColumn<bool>("widthEditable");
    QTest::addColumn<bool>("heightEditable");
    QTest::addColumn<QRect>("expected");

    const QSize small(50, 24);
    const QSize large(2599, 2599);
    const QVariantMap position{{QStringLiteral("inputLeft"), 40}, {QStringLiteral("inputTop"), -30}};
    QVariantMap everything = position;
    everything.insert(QStringLiteral("inputWidth"), 320);
    everything.insert(QStringLiteral("inputHeight"), 210);
    QVariantMap width151;
    width151.insert(QStringLiteral("inputWidth"), 151);

    QTest::newRow("new position and size") << QRect(10, 20, 300, 200) << false << 0.0 << small << large
                                           << everything << true << true << QRect(40, -30, 320, 210);
    // The size is typed here as well, 320 by 210, yet 300 by 200 is expected: what lands in the
    // disabled size fields must not reach the result.
    QTest::newRow("size fixed: only the position is taken")
        << QRect(10, 20, 300, 200) << true << 0.0 << small << large << everything << false << false
        << QRect(40, -30, 300, 200);
    QTest::newRow("size fixed, larger than 999") << QRect(10, 20, 1500, 1200) << true << 0.0 << QSize() << QSize()
                                                 << position << false << false << QRect(40, -30, 1500, 1200);
    QTest::newRow("larger than 999 within the limits, moved only")
        << QRect(10, 20, 1500, 1200) << false << 0.0 << small << large << position << true << true
        << QRect(40, -30, 1500, 1200);
    QTest::newRow("larger than the limits is bounded by them")
        << QRect(0, 0, 1500, 1200) << false << 0.0 << small << QSize(1000, 800) << QVariantMap() << true << true
        << QRect(0, 0, 1000, 800);
    // The sides are bounded separately and the shape is not kept: 20000 by 12000 becomes 2000 by
    // 1500.
    QTest::newRow("far larger than the limits is bounded by them")
        << QRect(0, 0, 20000, 12000) << false << 0.0 << small << QSize(2000, 1500) << QVariantMap() << true
        << true << QRect(0, 0, 2000, 1500);
    QTest::newRow("smaller than the limits is bounded by them")
        << QRect(0, 0, 10, 10) << false << 0.0 << small << large << QVariantMap() << true << true
        << QRect(0, 0, 50, 24);
    // 151 * 0.5 is 75.5 and the fraction is dropped; rounding would give 76. The height is derived
    // from the width, so its field is disabled.
    QTest::newRow("proportional: width 151 at 0.5 gives 75")
        << QRect(0, 0, 200, 100) << false << 0.5 << small << large << width151 << true << false
        << QRect(0, 0, 151, 75);
    // Nothing is typed, so the ratio alone must replace the given height of 300 by 75.
    QTest::newRow("proportional from the given width") << QRect(5, 6, 151, 300) << false << 0.5 << small << large
                                                       << QVariantMap() << true << false << QRect(5, 6, 151, 75);
    QTest::newRow("proportional, truncated towards zero") << QRect(0, 0, 100, 100) << false << 1.0 / 3 << small
                                                          << large << QVariantMap() << true << false
                                                          << QRect(0, 0, 100, 33);
    QTest::newRow("proportional, larger than 999") << QRect(0, 0, 1600, 10) << false << 0.75 << small << large
                                                   << QVariantMap() << true << false << QRect(0, 0, 1600, 1200);
    // The fixed size wins over the ratio: the 151 typed into the width changes neither 200 nor
    // 100.
    QTest::newRow("proportional with the size fixed") << QRect(0, 0, 200, 100) << true << 0.5 << small << large
                                                      << width151 << false << false << QRect(0, 0, 200, 100);
}

void TestWidgetPositionDialog::acceptedRectangle()
{
    QFETCH(QRect, given);
    QFETCH(bool, sizeFixed);
    QFETCH(double, ratio);
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);
    QFETCH(QVariantMap, typed);
    QFETCH(bool, widthEditable);
    QFETCH(bool, heightEditable);
    QFETCH(QRect, expected);

    WidgetPositionDialog dialog(nullptr, given, sizeFixed);
    // A ratio of 0 leaves setProportional() out and an invalid minimum leaves setSizeLimits() out,
    // so such rows run with what the constructor set up.
    if (ratio > 0)
        dialog.setProportional(ratio);
    if (minimum.isValid())
        dialog.setSizeLimits(minimum, maximum);
    dialog.show();

    QVERIFY(input(dialog, QStringLiteral("inputLeft"))->isEnabled());
    QVERIFY(input(dialog, QStringLiteral("inputTop"))->isEnabled());
    QCOMPARE(input(dialog, QStringLiteral("inputWidth"))->isEnabled(), widthEditable);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("labelWidth"))->isEnabled(), widthEditable);
    QCOMPARE(input(dialog, QStringLiteral("inputHeight"))->isEnabled(), heightEditable);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("labelHeight"))->isEnabled(), heightEditable);
    // QVariantMap iterates in key order, so the height is entered before the width, whatever the
    // order of insertion.
    for (auto field = typed.cbegin(); field != typed.cend(); ++field)
        input(dialog, field.key())->setValue(field.value().toInt());
    // What the fields show is what the operator confirms.
    if (!sizeFixed) {
        // Read before OK is clicked, so bounding and the derived height must already be visible in
        // the fields. Rows with a fixed size are left out because the typed size may differ from
        // the result there.
        const QRect shown(input(dialog, QStringLiteral("inputLeft"))->value(),
                          input(dialog, QStringLiteral("inputTop"))->value(),
                          input(dialog, QStringLiteral("inputWidth"))->value(),
                          input(dialog, QStringLiteral("inputHeight"))->value());
        QCOMPARE(shown, expected);
    }

    // click() runs the connected slots before it returns, so the result can be checked without an
    // event loop.
    button(dialog, QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.resultRect(), expected);
}

void TestWidgetPositionDialog::positionOutsideItsRange_data()
{
    QTest::addColumn<QPoint>("given");
    QTest::addColumn<QPoint>("expected");
    // The fields start at 0; a text the range refuses is not taken, one that could still grow
    // into it is bounded by it.
    QTest::newRow("both limits") << QPoint(-2599, 2599) << QPoint(-2599, 2599);
    // The two ends behave differently: -2600 is refused and leaves 0, while 2600 in the last row
    // is bounded to 2599.
    QTest::newRow("below the range") << QPoint(-2600, -30000) << QPoint(0, 0);
    QTest::newRow("far above the range") << QPoint(30000, 26000) << QPoint(0, 0);
    QTest::newRow("just above the range, bounded") << QPoint(2600, 9999) << QPoint(2599, 2599);
}

void TestWidgetPositionDialog::positionOutsideItsRange()
{
    QFETCH(QPoint, given);
    QFETCH(QPoint, expected);
    WidgetPositionDialog dialog(nullptr, QRect(given, QSize(100, 50)), false);
    // Read straight after construction, so the constructor alone must have settled the position.
    QCOMPARE(input(dialog, QStringLiteral("inputLeft"))->value(), expected.x());
    QCOMPARE(input(dialog, QStringLiteral("inputTop"))->value(), expected.y());

    dialog.show();
    button(dialog, QDialogButtonBox::Ok)->click();
    // The result follows the fields and not the given point: 2600 comes back as 2599. The size
    // stays 100 by 50, with no limits set.
    QCOMPARE(dialog.resultRect(), QRect(expected, QSize(100, 50)));
}

void TestWidgetPositionDialog::leavingKeepsTheGivenRectangle_data()
{
    QTest::addColumn<Leave>("leave");
    // The ampersand makes the streamed value a pointer of type Leave; the stream operator takes a
    // reference, so a bare function name would not turn into one.
    QTest::newRow("Cancel") << &clickCancel;
    QTest::newRow("Escape") << &pressEscape;
    QTest::newRow("closed") << &closeWindow;
}

void TestWidgetPositionDialog::leavingKeepsTheGivenRectangle()
{
    QFETCH(Leave, leave);
    const QRect given(10, 20, 300, 200);
    WidgetPositionDialog dialog(nullptr, given, false);
    // The limits admit 77 for width and height, and 77 differs from the four given numbers, so a
    // value taken by mistake would show.
    dialog.setSizeLimits(QSize(50, 24), QSize(2599, 2599));
    dialog.show();
    for (const char* name : {"inputLeft", "inputTop", "inputWidth", "inputHeight"})
        input(dialog, QLatin1String(name))->setValue(77);

    leave(dialog);
    // A QDialog's result is Rejected from the start, so it is this check that proves the dialog
    // was really left.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.resultRect(), given);
}

QUORVEL_TEST_MAIN(TestWidgetPositionDialog)
#include "tst_WidgetPositionDialog.moc"
