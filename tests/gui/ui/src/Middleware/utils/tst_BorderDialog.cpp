/*
 * Tests the border dialog in three ways: the state of a fresh dialog, its setters fed with known
 * and unknown codes, and modal runs scripted as lists of steps. BorderDialogRig supplies what is
 * particular to this dialog, and the shared scenarios are instantiated with it. The slots here
 * either forward to those scenarios or add rows and checks of their own. Option texts are read
 * straight from the radio buttons of the named group boxes, so the tests depend on the form's
 * object names.
 */
#include "gui/ui/src/Middleware/utils/BorderDialog.h"
#include "tests/support/BorderDialogScenarios.h"
#include "tests/support/ModalDialogRig.h"
#include "tests/support/TestEnvironment.h"

#include <QColorDialog>
#include <QGroupBox>
#include <QPen>
#include <QRadioButton>
#include <QtTest>

using tovren::Quorvel::utils::BorderDialog;
using tovren::test::BorderStep;

namespace {

// What the modal dialog names and checks its own way.
struct BorderDialogRig : tovren::test::ModalDialogRig<BorderDialog>
{
    static int lineStyle(const Dialog& dialog) { return dialog.lineStyle(); }
    static void setLineStyle(Dialog& dialog, int style) { dialog.setLineStyle(style); }
    static constexpr int formWidth = 540;
    // The widget base takes the pen from every accepted run.
    static bool takesPen(const Dialog&, int result) { return result == 1; }
    // Only declared here, because its body needs boldOptions and checkedOptions, which come
    // further down.
    void checkAfterRun() const;
};

using Scenarios = tovren::test::BorderDialogScenarios<BorderDialogRig>;

// The texts of the bold options of one group, which should be exactly its checked one.
QStringList boldOptions(const BorderDialog& dialog, const char* group)
{
    QStringList texts;
    // The name has to match a group box of the form, since findChild gives null for an unknown
    // name and the loop uses the result unchecked.
    const auto* box = dialog.findChild<QGroupBox*>(QLatin1String(group));
    for (const QRadioButton* radio : box->findChildren<QRadioButton*>()) {
        // A weight that is neither bold nor normal is listed by number, for example "weight 63",
        // so the comparison fails and shows the odd value instead of passing over it.
        if (radio->font().weight() == QFont::Bold)
            texts << radio->text();
        else if (radio->font().weight() != QFont::Normal)
            texts << QStringLiteral("weight %1").arg(radio->font().weight());
    }
    return texts;
}

// Walks the buttons in the same findChildren order as boldOptions, so the two lists can be
// compared as they are.
QStringList checkedOptions(const BorderDialog& dialog, const char* group)
{
    QStringList texts;
    const auto* box = dialog.findChild<QGroupBox*>(QLatin1String(group));
    for (const QRadioButton* radio : box->findChildren<QRadioButton*>()) {
        if (radio->isChecked())
            texts << radio->text();
    }
    return texts;
}

// Compares bold with checked instead of with fixed texts, so the check holds whichever options a
// run has chosen.
void BorderDialogRig::checkAfterRun() const
{
    // The run keeps the form's fonts: the checked options stay bold, the others normal.
    QCOMPARE(boldOptions(*dialog, "lineBox"), checkedOptions(*dialog, "lineBox"));
    QCOMPARE(boldOptions(*dialog, "joinBox"), checkedOptions(*dialog, "joinBox"));
    QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
}

} // namespace

class TestBorderDialog : public QObject
{
    Q_OBJECT

private slots:
    void newDialog();
    void setStyles_data();
    void setStyles();
    void setWidthAndColour_data() { Scenarios::setWidthAndColour_data(); }
    void setWidthAndColour() { Scenarios::setWidthAndColour(); }
    void runReturnsPen_data();
    void runReturnsPen();
};

void TestBorderDialog::newDialog()
{
    BorderDialog dialog;
    // The summary puts the whole state into one string, so a mismatch shows all its parts at once.
    // The zeros are Qt::NoPen, Qt::FlatCap and Qt::MiterJoin, which the option texts below repeat.
    QCOMPARE(Scenarios::describeDialog(dialog), QStringLiteral("style 0 cap 0 join 0 width 0 colour invalid"));
    QCOMPARE(dialog.objectName(), QStringLiteral("BorderDialog"));
    // The qualified call reads the widget's width in pixels, whatever a width() of the dialog
    // itself returns; the "width 0" above belongs to the pen.
    QCOMPARE(dialog.QWidget::width(), 540);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("border settings"));
    QCOMPARE(boldOptions(dialog, "lineBox"), QStringList{QStringLiteral(" no line")});
    QCOMPARE(boldOptions(dialog, "capBox"), QStringList{QStringLiteral(" flat cap")});
    QCOMPARE(boldOptions(dialog, "joinBox"), QStringList{QStringLiteral(" miter join")});
}

void TestBorderDialog::setStyles_data()
{
    // Has to come first: these columns take the leading values of each row, three codes and the
    // summary, and the three texts added here follow them.
    Scenarios::setStylesColumns();
    QTest::addColumn<QString>("lineShown");
    QTest::addColumn<QString>("capShown");
    QTest::addColumn<QString>("joinShown");
    // The summary prints the enum values in decimal: Qt::RoundCap is 0x20, so 32, and
    // Qt::RoundJoin is 0x80, so 128.
    QTest::newRow("each last option")
        << int(Qt::DashDotDotLine) << int(Qt::RoundCap) << int(Qt::RoundJoin)
        << "style 5 cap 32 join 128 width 0 colour invalid" << " dash dot dot line" << " round cap"
        << " bent join";
    QTest::newRow("dot line, square cap, bevel join")
        << int(Qt::DotLine) << int(Qt::SquareCap) << int(Qt::BevelJoin)
        << "style 3 cap 16 join 64 width 0 colour invalid" << " dot line" << " square cap"
        << " bevel join";
    // Unknown codes: the line keeps the choice made before (dash), cap and join fall back to their
    // first option. 0x40 is a join code, not a cap code.
    QTest::newRow("line 6, cap 0x40, join 0x10")
        << 6 << int(Qt::BevelJoin) << int(Qt::SquareCap)
        << "style 2 cap 0 join 0 width 0 colour invalid" << " dash line" << " flat cap"
        << " miter join";
    // -16 and -64 are the square cap and bevel join codes with the sign turned, so a lookup that
    // ignored the sign would fail here.
    QTest::newRow("negative codes") << -1 << -16 << -64
                                    << "style 2 cap 0 join 0 width 0 colour invalid" << " dash line"
                                    << " flat cap" << " miter join";
}

void TestBorderDialog::setStyles()
{
    // Starts from dash line, round cap and round join. An unknown code then tells its two outcomes
    // apart: style 2 means the line was kept, while cap 0 and join 0 mean a fall back and not an
    // untouched default.
    const auto awayFromDefaults = [](BorderDialog& dialog) {
        Scenarios::applyStyles(dialog, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin);
    };
    // QFETCH works inside the callback because it looks up the current row by column name. A
    // failed QCOMPARE leaves only the lambda, not the test function.
    Scenarios::setStyles(awayFromDefaults, [](const BorderDialog& dialog) {
        QFETCH(QString, lineShown);
        QFETCH(QString, capShown);
        QFETCH(QString, joinShown);
        // The choice is checked, and only it is bold in its group.
        QCOMPARE(checkedOptions(dialog, "lineBox"), QStringList{lineShown});
        QCOMPARE(boldOptions(dialog, "lineBox"), QStringList{lineShown});
        QCOMPARE(boldOptions(dialog, "capBox"), QStringList{capShown});
        QCOMPARE(boldOptions(dialog, "joinBox"), QStringList{joinShown});
    });
}

void TestBorderDialog::runReturnsPen_data()
{
    // Declares the columns, so it has to run before the rows below. Each row gives whether the
    // caller sets a pen, the steps, the result of the run and the expected pen.
    Scenarios::runReturnsPen_data();
    const QPen before = Scenarios::callersPen();
    QTest::newRow("untouched colour is the caller's")
        << true << QList<BorderStep>{BorderStep::ClickRoundCap, BorderStep::Ok} << 1
        << QPen(QBrush(Qt::red), 3, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin);
    QTest::newRow("cancelled colour dialog keeps the colour")
        << true << QList<BorderStep>{BorderStep::ColourCancelled, BorderStep::Ok} << 1 << before;
    // Without a pen from the caller the dialog offers its defaults and no colour.
    QTest::newRow("nothing set, accepted")
        << false << QList<BorderStep>{BorderStep::Ok} << 1
        << QPen(QBrush(QColor()), 0, Qt::NoPen, Qt::FlatCap, Qt::MiterJoin);
    // Result 0 makes takesPen() false, so the pen from before the run is expected although every
    // setting was changed in the dialog.
    QTest::newRow("Escape after every change")
        << true << Scenarios::everyChange() + QList<BorderStep>{BorderStep::Escape} << 0 << before;
    QTest::newRow("window closed after every change")
        << true << Scenarios::everyChange() + QList<BorderStep>{BorderStep::CloseWindow} << 0 << before;
}

void TestBorderDialog::runReturnsPen()
{
    // A new rig for each row, so no choice made in one run reaches the next.
    BorderDialogRig rig;
    Scenarios::runReturnsPen(rig);
}

QUORVEL_TEST_MAIN(TestBorderDialog)
#include "tst_BorderDialog.moc"
