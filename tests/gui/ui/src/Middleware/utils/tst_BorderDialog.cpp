#include "gui/ui/src/Middleware/utils/BorderDialog.h"
#include "tests/support/ModalRunSteps.h"
#include "tests/support/TestEnvironment.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPen>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

using tovren::Quorvel::utils::BorderDialog;
using tovren::test::whenModalOnTop;
using tovren::test::whenNestedOnTop;

namespace {

// What the operator does while the dialog runs, one step after the other.
enum class Step {
    ClickDashDot,
    ClickRoundCap,
    ClickBevel,
    Width7,
    ColourAccepted,  // opens the colour dialog, picks colourChoice and confirms it
    ColourCancelled, // opens the colour dialog, picks colourChoice and cancels it
    Ok,
    Cancel,
    Escape,
    CloseWindow,
};

const QColor colourChoice(10, 20, 30, 40);

// The pen as the widget base takes it from a finished dialog: all five values after an accepted
// run, nothing otherwise.
QPen takenPen(const BorderDialog& dialog, int result, const QPen& before)
{
    if (result != 1)
        return before;
    return QPen(QBrush(dialog.color()), dialog.width(), Qt::PenStyle(dialog.lineStyle()),
                Qt::PenCapStyle(dialog.capStyle()), Qt::PenJoinStyle(dialog.joinStyle()));
}

void fillFrom(BorderDialog& dialog, const QPen& pen)
{
    dialog.setLineStyle(pen.style());
    dialog.setCapStyle(pen.capStyle());
    dialog.setJoinStyle(pen.joinStyle());
    dialog.setWidth(pen.width());
    dialog.setColor(pen.color());
}

QString describe(const QPen& pen)
{
    return QStringLiteral("style %1 cap %2 join %3 width %4 colour %5")
        .arg(int(pen.style()))
        .arg(int(pen.capStyle()))
        .arg(int(pen.joinStyle()))
        .arg(pen.width())
        .arg(pen.color().isValid() ? pen.color().name(QColor::HexArgb) : QStringLiteral("invalid"));
}

QString describeDialog(const BorderDialog& dialog)
{
    return QStringLiteral("style %1 cap %2 join %3 width %4 colour %5")
        .arg(dialog.lineStyle())
        .arg(dialog.capStyle())
        .arg(dialog.joinStyle())
        .arg(dialog.width())
        .arg(dialog.color().isValid() ? dialog.color().name(QColor::HexArgb)
                                      : QStringLiteral("invalid"));
}

// The texts of the bold options of one group, which should be exactly its checked one.
QStringList boldOptions(const BorderDialog& dialog, const char* group)
{
    QStringList texts;
    const auto* box = dialog.findChild<QGroupBox*>(QLatin1String(group));
    for (const QRadioButton* radio : box->findChildren<QRadioButton*>()) {
        if (radio->font().weight() == QFont::Bold)
            texts << radio->text();
        else if (radio->font().weight() != QFont::Normal)
            texts << QStringLiteral("weight %1").arg(radio->font().weight());
    }
    return texts;
}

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

} // namespace

Q_DECLARE_METATYPE(Step)

class TestBorderDialog : public QObject
{
    Q_OBJECT

private slots:
    void newDialog();
    void setStyles_data();
    void setStyles();
    void setWidthAndColour_data();
    void setWidthAndColour();
    void runReturnsPen_data();
    void runReturnsPen();

private:
    void perform(BorderDialog* dialog, QList<Step> steps);

    bool m_gaveUp = false;
};

void TestBorderDialog::perform(BorderDialog* dialog, QList<Step> steps)
{
    if (steps.isEmpty())
        return;
    const Step step = steps.takeFirst();
    whenModalOnTop(dialog, [=]() {
        const auto radio = [dialog](const char* name) {
            return dialog->findChild<QRadioButton*>(QLatin1String(name));
        };
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        auto* widthSpin = dialog->findChild<QSpinBox*>(QStringLiteral("widthSpin"));
        switch (step) {
        case Step::ClickDashDot:
            radio("dashdotRadio")->click();
            break;
        case Step::ClickRoundCap:
            radio("roundRadio")->click();
            break;
        case Step::ClickBevel:
            radio("bevelRadio")->click();
            break;
        case Step::Width7:
            widthSpin->setValue(7);
            break;
        case Step::ColourAccepted:
        case Step::ColourCancelled: {
            const auto button = step == Step::ColourAccepted ? QDialogButtonBox::Ok
                                                             : QDialogButtonBox::Cancel;
            whenNestedOnTop<QColorDialog>(dialog, [button](QColorDialog* colourDialog) {
                colourDialog->setCurrentColor(colourChoice);
                colourDialog->findChild<QDialogButtonBox*>()->button(button)->click();
            }, &m_gaveUp);
            dialog->findChild<QPushButton*>(QStringLiteral("colorButton"))->click();
            break;
        }
        case Step::Ok:
            buttons->button(QDialogButtonBox::Ok)->click();
            break;
        case Step::Cancel:
            buttons->button(QDialogButtonBox::Cancel)->click();
            break;
        case Step::Escape:
            QTest::keyClick(widthSpin, Qt::Key_Escape);
            break;
        case Step::CloseWindow:
            dialog->close();
            break;
        }
        perform(dialog, steps);
    }, &m_gaveUp);
}

void TestBorderDialog::newDialog()
{
    BorderDialog dialog;
    QCOMPARE(describeDialog(dialog), QStringLiteral("style 0 cap 0 join 0 width 0 colour invalid"));
    QCOMPARE(dialog.objectName(), QStringLiteral("BorderDialog"));
    QCOMPARE(dialog.QWidget::width(), 540);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("border settings"));
    QCOMPARE(boldOptions(dialog, "lineBox"), QStringList{QStringLiteral(" no line")});
    QCOMPARE(boldOptions(dialog, "capBox"), QStringList{QStringLiteral(" flat cap")});
    QCOMPARE(boldOptions(dialog, "joinBox"), QStringList{QStringLiteral(" miter join")});
}

void TestBorderDialog::setStyles_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("cap");
    QTest::addColumn<int>("join");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("lineShown");
    QTest::addColumn<QString>("capShown");
    QTest::addColumn<QString>("joinShown");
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
    QTest::newRow("negative codes") << -1 << -16 << -64
                                    << "style 2 cap 0 join 0 width 0 colour invalid" << " dash line"
                                    << " flat cap" << " miter join";
}

void TestBorderDialog::setStyles()
{
    QFETCH(int, line);
    QFETCH(int, cap);
    QFETCH(int, join);
    QFETCH(QString, expected);
    QFETCH(QString, lineShown);
    QFETCH(QString, capShown);
    QFETCH(QString, joinShown);
    BorderDialog dialog;
    // Start away from the defaults, so that a setter that does nothing is seen.
    dialog.setLineStyle(Qt::DashLine);
    dialog.setCapStyle(Qt::RoundCap);
    dialog.setJoinStyle(Qt::RoundJoin);
    dialog.setLineStyle(line);
    dialog.setCapStyle(cap);
    dialog.setJoinStyle(join);
    QCOMPARE(describeDialog(dialog), expected);
    // The choice is checked, and only it is bold in its group.
    QCOMPARE(checkedOptions(dialog, "lineBox"), QStringList{lineShown});
    QCOMPARE(boldOptions(dialog, "lineBox"), QStringList{lineShown});
    QCOMPARE(boldOptions(dialog, "capBox"), QStringList{capShown});
    QCOMPARE(boldOptions(dialog, "joinBox"), QStringList{joinShown});
}

void TestBorderDialog::setWidthAndColour_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("widthTaken");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("colourTaken");
    QTest::newRow("smallest") << 0 << true << QColor(Qt::blue) << true;
    QTest::newRow("largest, with alpha") << 25 << true << QColor(1, 2, 3, 4) << true;
    QTest::newRow("too wide, invalid colour") << 26 << false << QColor() << false;
    QTest::newRow("negative, transparent") << -1 << false << QColor(Qt::transparent) << true;
}

void TestBorderDialog::setWidthAndColour()
{
    QFETCH(int, width);
    QFETCH(bool, widthTaken);
    QFETCH(QColor, colour);
    QFETCH(bool, colourTaken);
    BorderDialog dialog;
    QVERIFY(dialog.setWidth(3));
    QVERIFY(dialog.setColor(Qt::green));
    QCOMPARE(dialog.setWidth(width), widthTaken);
    QCOMPARE(dialog.width(), widthTaken ? width : 3);
    QCOMPARE(dialog.setColor(colour), colourTaken);
    QCOMPARE(dialog.color(), colourTaken ? colour : QColor(Qt::green));
}

void TestBorderDialog::runReturnsPen_data()
{
    QTest::addColumn<bool>("callerSetsPen");
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<int>("result");
    QTest::addColumn<QPen>("taken");
    const QPen before(QBrush(Qt::red), 3, Qt::DashLine, Qt::SquareCap, Qt::RoundJoin);
    const QList<Step> everyChange{Step::ClickDashDot, Step::ClickRoundCap, Step::ClickBevel,
                                  Step::Width7, Step::ColourAccepted};
    QTest::newRow("every value changed")
        << true << everyChange + QList<Step>{Step::Ok} << 1
        << QPen(QBrush(colourChoice), 7, Qt::DashDotLine, Qt::RoundCap, Qt::BevelJoin);
    QTest::newRow("untouched colour is the caller's")
        << true << QList<Step>{Step::ClickRoundCap, Step::Ok} << 1
        << QPen(QBrush(Qt::red), 3, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin);
    QTest::newRow("cancelled colour dialog keeps the colour")
        << true << QList<Step>{Step::ColourCancelled, Step::Ok} << 1 << before;
    // Without a pen from the caller the dialog offers its defaults and no colour.
    QTest::newRow("nothing set, accepted")
        << false << QList<Step>{Step::Ok} << 1
        << QPen(QBrush(QColor()), 0, Qt::NoPen, Qt::FlatCap, Qt::MiterJoin);
    QTest::newRow("Cancel after every change")
        << true << everyChange + QList<Step>{Step::Cancel} << 0 << before;
    QTest::newRow("Escape after every change")
        << true << everyChange + QList<Step>{Step::Escape} << 0 << before;
    QTest::newRow("window closed after every change")
        << true << everyChange + QList<Step>{Step::CloseWindow} << 0 << before;
}

void TestBorderDialog::runReturnsPen()
{
    QFETCH(bool, callerSetsPen);
    QFETCH(QList<Step>, steps);
    QFETCH(int, result);
    QFETCH(QPen, taken);
    const QPen before(QBrush(Qt::red), 3, Qt::DashLine, Qt::SquareCap, Qt::RoundJoin);
    QWidget view;
    auto* dialog = new BorderDialog(&view);
    if (callerSetsPen)
        fillFrom(*dialog, before);
    m_gaveUp = false;

    perform(dialog, steps);
    const int answer = dialog->exec();

    QVERIFY2(!m_gaveUp, "a step found no dialog to act on");
    QCOMPARE(answer, result);
    QCOMPARE(describe(takenPen(*dialog, answer, before)), describe(taken));
    // The run keeps the form's fonts: the checked options stay bold, the others normal.
    QCOMPARE(boldOptions(*dialog, "lineBox"), checkedOptions(*dialog, "lineBox"));
    QCOMPARE(boldOptions(*dialog, "joinBox"), checkedOptions(*dialog, "joinBox"));
    QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(dialog->findChildren<QColorDialog*>().isEmpty());
}

QUORVEL_TEST_MAIN(TestBorderDialog)
#include "tst_BorderDialog.moc"
