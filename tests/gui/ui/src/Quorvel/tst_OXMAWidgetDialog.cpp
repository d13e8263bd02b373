/*
 * Checks what the dialog base class does around exec(): it removes the help button, applies a font
 * adjustment, and routes message boxes either to a modal run or to the boxMessage signal,
 * depending on the overlaid flag. Since exec() blocks, timers started beforehand look at the
 * running dialog and end it. The font tests share global records, which init() resets before each
 * data row.
 */
#include "gui/ui/src/Middleware/utils/GlobalSwitches.h"
#include "gui/ui/src/Quorvel/OXMAWidgetDialog.h"
#include "tests/support/TestEnvironment.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

using tovren::Quorvel::OXMAWidgetDialog;

namespace {

QWidget* g_adjustedWidget = nullptr;
int g_adjustedPointSize = 0;
int g_adjustCount = 0;

// Only records the call and leaves the fonts alone, which is why the label keeps its 14 points
// with this function. The record is global because a plain function pointer cannot carry state.
void recordAdjust(QWidget* widget, int pointSize)
{
    g_adjustedWidget = widget;
    g_adjustedPointSize = pointSize;
    ++g_adjustCount;
}

// A library dialog with a font unlike the dialog font size, a label, and a way to show its message
// boxes.
class TestDialog : public OXMAWidgetDialog
{
    Q_OBJECT

public:
    enum Adjust { DefaultAdjust, OwnAdjust, NoAdjust };

    explicit TestDialog(Adjust adjust = DefaultAdjust)
    {
        QFont font = this->font();
        font.setPointSize(14);
        setFont(font);
        label = new QLabel(QStringLiteral("text"), this);
        // Set on purpose so that its removal by exec() can be seen.
        setWindowFlags(windowFlags() | Qt::WindowContextHelpButtonHint);
        // DefaultAdjust matches neither branch and keeps the function and size the base class has
        // set.
        if (adjust == OwnAdjust) {
            m_fontAdjust = &recordAdjust;
            m_fontPointSize = 12;
        } else if (adjust == NoAdjust) {
            m_fontAdjust = nullptr;
        }
    }

    int runBox(QMessageBox& box) { return execDialog(box); }

    QLabel* label = nullptr;
};

} // namespace

class TestOXMAWidgetDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void construction();
    void execStripsHelpButtonAndAdjustsFont_data();
    void execStripsHelpButtonAndAdjustsFont();
    void messageBoxRunsModallyWhenNotOverlaid();
    void messageBoxGoesToWrapperWhenOverlaid();
};

void TestOXMAWidgetDialog::init()
{
    g_adjustedWidget = nullptr;
    g_adjustedPointSize = 0;
    g_adjustCount = 0;
}

void TestOXMAWidgetDialog::construction()
{
    QWidget parent;
    OXMAWidgetDialog dialog(&parent);
    QCOMPARE(dialog.parentWidget(), &parent);
    QCOMPARE(dialog.fontPointSize(), tovren::Quorvel::dialogFontPointSize);
    QVERIFY(dialog.fontAdjustFunction() != nullptr);
    QVERIFY(!dialog.isOverlaid());
}

void TestOXMAWidgetDialog::execStripsHelpButtonAndAdjustsFont_data()
{
    QTest::addColumn<int>("adjust");
    QTest::addColumn<int>("labelPointSize");
    QTest::newRow("default: dialog font size") << int(TestDialog::DefaultAdjust) << tovren::Quorvel::dialogFontPointSize;
    QTest::newRow("own function keeps fonts") << int(TestDialog::OwnAdjust) << 14;
    QTest::newRow("no function keeps fonts") << int(TestDialog::NoAdjust) << 14;
}

void TestOXMAWidgetDialog::execStripsHelpButtonAndAdjustsFont()
{
    QFETCH(int, adjust);
    QFETCH(int, labelPointSize);
    TestDialog dialog(static_cast<TestDialog::Adjust>(adjust));
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));

    bool helpHintWhileRunning = true;
    int pointSizeWhileRunning = 0;
    // The zero timer fires once the loop of exec() runs, so the values are read after the changes
    // and before the dialog closes.
    QTimer::singleShot(0, &dialog, [&] {
        helpHintWhileRunning = dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint);
        pointSizeWhileRunning = dialog.label->font().pointSize();
        dialog.accept();
    });
    // A fallback against hanging: if the dialog is still open after ten seconds it is rejected,
    // and the comparison with Accepted fails.
    QTimer::singleShot(10000, &dialog, &QDialog::reject);

    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(!helpHintWhileRunning);
    QCOMPARE(pointSizeWhileRunning, labelPointSize);
    if (adjust == TestDialog::OwnAdjust) {
        QCOMPARE(g_adjustCount, 1);
        QCOMPARE(g_adjustedWidget, static_cast<QWidget*>(&dialog));
        QCOMPARE(g_adjustedPointSize, 12);
    }
}

void TestOXMAWidgetDialog::messageBoxRunsModallyWhenNotOverlaid()
{
    TestDialog dialog;
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"),
                    QMessageBox::Yes | QMessageBox::No, &dialog);
    bool boxShown = false;
    QTimer::singleShot(0, &box, [&] {
        boxShown = box.isVisible();
        // The click closes the box, and its exec() returns the clicked standard button, which
        // runBox() passes on.
        box.button(QMessageBox::No)->click();
    });
    QTimer::singleShot(10000, &box, &QDialog::reject);
    int wrapperCalls = 0;
    connect(&dialog, &OXMAWidgetDialog::boxMessage, this, [&](QMessageBox&, int&) { ++wrapperCalls; });

    QCOMPARE(dialog.runBox(box), int(QMessageBox::No));
    QVERIFY(boxShown);
    QCOMPARE(wrapperCalls, 0);
}

void TestOXMAWidgetDialog::messageBoxGoesToWrapperWhenOverlaid()
{
    TestDialog dialog;
    dialog.setOverlaid(true);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("t"), QStringLiteral("w"), QMessageBox::Ok, &dialog);
    QMessageBox* handedOver = nullptr;
    // The receiver answers through the reference, so it has to run before the signal returns; a
    // direct connection in the same thread does. The box lives on the test's stack and is only
    // lent out.
    connect(&dialog, &OXMAWidgetDialog::boxMessage, this, [&](QMessageBox& b, int& result) {
        handedOver = &b;
        result = QMessageBox::Ok;
    });

    QCOMPARE(dialog.runBox(box), int(QMessageBox::Ok));
    QCOMPARE(handedOver, &box);
    // Once handed over, the box must not also be shown by the dialog itself.
    QVERIFY(!box.isVisible());
}

QUORVEL_TEST_MAIN(TestOXMAWidgetDialog)

#include "tst_OXMAWidgetDialog.moc"
