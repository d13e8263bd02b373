#pragma once

#include "tests/support/DialogEnding.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QPen>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include <functional>

namespace tovren::test {

// What the operator does while a border dialog runs, one step after the other; the endings are
// those of DialogEnding.
enum class BorderStep {
    Ok = int(DialogEnding::Ok),
    Cancel = int(DialogEnding::Cancel),
    Escape = int(DialogEnding::Escape),
    CloseWindow = int(DialogEnding::CloseWindow),
    ClickDashDot,
    ClickRoundCap,
    ClickBevel,
    Width7,
    ReturnInWidth12,
    ColourAccepted,  // opens the colour dialog, picks colourChoice and confirms it
    ColourCancelled, // opens the colour dialog, picks colourChoice and cancels it
};

} // namespace tovren::test

Q_DECLARE_METATYPE(tovren::test::BorderStep)

namespace tovren::test {

// The scenarios of the two border dialogs, the modal one and the one run inside the page, each
// typed on the rig of one. The rig runs the dialog (whenUsable, openNested and gaveUp, as
// ModalDialogRun and OverlayDialogRun do) and says what differs: the dialog it holds (dialog),
// the name of its line style (lineStyle, setLineStyle), its form's width (formWidth), whether
// the widget base takes the pen from a finished run (takesPen) and what only that dialog checks
// after a run (checkAfterRun).
template <class Rig>
class BorderDialogScenarios
{
public:
    using Dialog = typename Rig::Dialog;

    BorderDialogScenarios() = delete;

    static QColor colourChoice() { return QColor(10, 20, 30, 40); }
    // The pen of the view whose border the dialog edits.
    static QPen callersPen() { return QPen(QBrush(Qt::red), 3, Qt::DashLine, Qt::SquareCap, Qt::RoundJoin); }
    static QList<BorderStep> everyChange()
    {
        return {BorderStep::ClickDashDot, BorderStep::ClickRoundCap, BorderStep::ClickBevel,
                BorderStep::Width7, BorderStep::ColourAccepted};
    }

    // Every attribute the dialog edits, readable in a failure message.
    static QString describe(const QPen& pen)
    {
        return describeValues(pen.style(), pen.capStyle(), pen.joinStyle(), pen.width(), pen.color());
    }
    static QString describeDialog(const Dialog& dialog)
    {
        return describeValues(Rig::lineStyle(dialog), dialog.capStyle(), dialog.joinStyle(), dialog.width(),
                              dialog.color());
    }
    // The pen as the widget base takes it from a finished dialog: all five values, or nothing.
    static QPen takenPen(const Dialog& dialog, int result, const QPen& before)
    {
        if (!Rig::takesPen(dialog, result))
            return before;
        return QPen(QBrush(dialog.color()), dialog.width(), Qt::PenStyle(Rig::lineStyle(dialog)),
                    Qt::PenCapStyle(dialog.capStyle()), Qt::PenJoinStyle(dialog.joinStyle()));
    }
    static void fillFrom(Dialog& dialog, const QPen& pen)
    {
        applyStyles(dialog, pen.style(), pen.capStyle(), pen.joinStyle());
        dialog.setWidth(pen.width());
        dialog.setColor(pen.color());
    }
    static void applyStyles(Dialog& dialog, int line, int cap, int join)
    {
        Rig::setLineStyle(dialog, line);
        dialog.setCapStyle(cap);
        dialog.setJoinStyle(join);
    }

    // The columns of a side's setStyles rows: the codes set, what the dialog reads back.
    static void setStylesColumns()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("cap");
        QTest::addColumn<int>("join");
        QTest::addColumn<QString>("expected");
    }

    // Sets the row's codes on a dialog brought away from its defaults by start, so that a setter
    // that does nothing is seen, compares what it reads back, then runs the side's own checks.
    static void setStyles(const std::function<void(Dialog&)>& start,
                          const std::function<void(const Dialog&)>& sideChecks)
    {
        QFETCH(int, line);
        QFETCH(int, cap);
        QFETCH(int, join);
        QFETCH(QString, expected);
        Dialog dialog;
        start(dialog);
        applyStyles(dialog, line, cap, join);
        QCOMPARE(describeDialog(dialog), expected);
        sideChecks(dialog);
    }

    static void setWidthAndColour_data()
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

    static void setWidthAndColour()
    {
        QFETCH(int, width);
        QFETCH(bool, widthTaken);
        QFETCH(QColor, colour);
        QFETCH(bool, colourTaken);
        Dialog dialog;
        QVERIFY(dialog.setWidth(3));
        QVERIFY(dialog.setColor(Qt::green));
        QCOMPARE(dialog.setWidth(width), widthTaken);
        QCOMPARE(dialog.width(), widthTaken ? width : 3);
        QCOMPARE(dialog.setColor(colour), colourTaken);
        QCOMPARE(dialog.color(), colourTaken ? colour : QColor(Qt::green));
        // The pen width is not the widget's width.
        QCOMPARE(dialog.QWidget::width(), Rig::formWidth);
    }

    // The columns and the rows both dialogs run; each side adds its own rows.
    static void runReturnsPen_data()
    {
        QTest::addColumn<bool>("callerSetsPen");
        QTest::addColumn<QList<BorderStep>>("steps");
        QTest::addColumn<int>("result");
        QTest::addColumn<QPen>("taken");
        QTest::newRow("every value changed")
            << true << everyChange() + QList<BorderStep>{BorderStep::Ok} << 1
            << QPen(QBrush(colourChoice()), 7, Qt::DashDotLine, Qt::RoundCap, Qt::BevelJoin);
        QTest::newRow("Cancel after every change")
            << true << everyChange() + QList<BorderStep>{BorderStep::Cancel} << 0 << callersPen();
    }

    // Runs the rig's dialog through the row's steps, filled from the caller's pen when the row
    // says so, and compares what the widget base takes from it.
    static void runReturnsPen(Rig& rig)
    {
        QFETCH(bool, callerSetsPen);
        QFETCH(QList<BorderStep>, steps);
        QFETCH(int, result);
        QFETCH(QPen, taken);
        const QPen before = callersPen();
        Dialog* dialog = rig.dialog;
        if (callerSetsPen) {
            fillFrom(*dialog, before);
            QCOMPARE(describeDialog(*dialog), describe(before));
        }

        perform(rig, steps);
        const int answer = dialog->exec();

        QVERIFY2(!rig.gaveUp(), "a step found no dialog to act on");
        QCOMPARE(answer, result);
        QCOMPARE(describe(takenPen(*dialog, answer, before)), describe(taken));
        // No colour dialog is left behind.
        QVERIFY(dialog->template findChildren<QColorDialog*>().isEmpty());
        rig.checkAfterRun();
    }

    // Performs the steps on the rig's dialog, each once the dialog can be used.
    static void perform(Rig& rig, QList<BorderStep> steps)
    {
        if (steps.isEmpty())
            return;
        Dialog* dialog = rig.dialog;
        const BorderStep step = steps.takeFirst();
        rig.whenUsable(dialog, [&rig, dialog, step, steps]() {
            const auto radio = [dialog](const char* name) {
                return dialog->template findChild<QRadioButton*>(QLatin1String(name));
            };
            auto* widthSpin = dialog->template findChild<QSpinBox*>(QStringLiteral("widthSpin"));
            switch (step) {
            case BorderStep::ClickDashDot:
                radio("dashdotRadio")->click();
                break;
            case BorderStep::ClickRoundCap:
                radio("roundRadio")->click();
                break;
            case BorderStep::ClickBevel:
                radio("bevelRadio")->click();
                break;
            case BorderStep::Width7:
                widthSpin->setValue(7);
                break;
            case BorderStep::ReturnInWidth12:
                widthSpin->setValue(12);
                QTest::keyClick(widthSpin, Qt::Key_Return);
                break;
            case BorderStep::ColourAccepted:
            case BorderStep::ColourCancelled: {
                const auto button = step == BorderStep::ColourAccepted ? QDialogButtonBox::Ok
                                                                       : QDialogButtonBox::Cancel;
                rig.template openNested<QColorDialog>(
                    dialog, dialog->template findChild<QPushButton*>(QStringLiteral("colorButton")),
                    [button](QColorDialog* colourDialog) {
                        colourDialog->setCurrentColor(colourChoice());
                        colourDialog->findChild<QDialogButtonBox*>()->button(button)->click();
                    });
                break;
            }
            default:
                endDialog(dialog, DialogEnding(int(step)), widthSpin);
                break;
            }
            perform(rig, steps);
        });
    }

private:
    static QString describeValues(int line, int cap, int join, int width, const QColor& colour)
    {
        return QStringLiteral("style %1 cap %2 join %3 width %4 colour %5")
            .arg(line)
            .arg(cap)
            .arg(join)
            .arg(width)
            .arg(colour.isValid() ? colour.name(QColor::HexArgb) : QStringLiteral("invalid"));
    }
};

} // namespace tovren::test
