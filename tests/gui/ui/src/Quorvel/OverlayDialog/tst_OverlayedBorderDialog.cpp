#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainerFrame.h"
#include "gui/ui/src/Quorvel/OverlayDialog/DefaultDialogOverlay.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayDialogWidget.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedBorderDialog.h"
#include "platform/log/Log4CxxPrintWrapper.h"
#include "tests/support/CapitalsTranslator.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OverlayHost.h"
#include "tests/support/OverlayRunSteps.h"
#include "tests/support/TestEnvironment.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPen>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include <memory>

using tovren::Quorvel::OXMAWidgetContainerFrame;
using tovren::Quorvel::OverlayDialog::DefaultDialogOverlay;
using tovren::Quorvel::OverlayDialog::OverlayDialogWidget;
using tovren::Quorvel::OverlayDialog::OverlayedBorderDialog;
using tovren::Quorvel::OverlayDialog::OverlayedDialog;
using tovren::test::CapitalsTranslator;
using tovren::test::LogCapture;
using tovren::test::OverlayHost;
using tovren::test::usableWidget;
using tovren::test::whenReady;

namespace {

// What the operator does while the dialog runs, one step after the other.
enum class Step {
    ClickDashDot,
    ClickRound,
    ClickBevel,
    Width7,
    ReturnInWidth12,
    ColourAccepted,  // opens the colour dialog, picks colourChoice and confirms it
    ColourCancelled, // opens the colour dialog, picks colourChoice and cancels it
    Ok,
    Cancel,
    Escape,
};

const QColor colourChoice(10, 20, 30, 40);

// The pen as the widget base takes it from a finished dialog: only an accepted run with a colour
// replaces the view's pen.
QPen takenPen(const OverlayedBorderDialog& dialog, int result, const QPen& before)
{
    if (result != 1 || !dialog.color().isValid())
        return before;
    return QPen(QBrush(dialog.color()), dialog.width(), Qt::PenStyle(dialog.penStyle()),
                Qt::PenCapStyle(dialog.capStyle()), Qt::PenJoinStyle(dialog.joinStyle()));
}

void fillFrom(OverlayedBorderDialog& dialog, const QPen& pen)
{
    dialog.setPenStyle(pen.style());
    dialog.setCapStyle(pen.capStyle());
    dialog.setJoinStyle(pen.joinStyle());
    dialog.setWidth(pen.width());
    dialog.setColor(pen.color());
}

// Every attribute the dialog edits, readable in a failure message.
QString describe(const QPen& pen)
{
    return QStringLiteral("style %1 cap %2 join %3 width %4 colour %5")
        .arg(int(pen.style()))
        .arg(int(pen.capStyle()))
        .arg(int(pen.joinStyle()))
        .arg(pen.width())
        .arg(pen.color().name(QColor::HexArgb));
}

QString describeDialog(const OverlayedBorderDialog& dialog)
{
    return QStringLiteral("style %1 cap %2 join %3 width %4 colour %5")
        .arg(dialog.penStyle())
        .arg(dialog.capStyle())
        .arg(dialog.joinStyle())
        .arg(dialog.width())
        .arg(dialog.color().isValid() ? dialog.color().name(QColor::HexArgb)
                                      : QStringLiteral("invalid"));
}

} // namespace

Q_DECLARE_METATYPE(Step)

class TestOverlayedBorderDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newDialog();
    void clickedOptionReadsBack_data();
    void clickedOptionReadsBack();
    void setters_data();
    void setters();
    void setWidthAndColour_data();
    void setWidthAndColour();
    void runReadsBackPen_data();
    void runReadsBackPen();
    void colourRequestThroughHost();
    void unmatchedHostReports_data();
    void unmatchedHostReports();
    void languageChangeKeepsCallersTitle();

private:
    // Performs the steps from the given one on, each once its dialog can be used.
    void perform(QList<Step> steps);
    void giveUp();
    QPushButton* dialogButton(QDialogButtonBox::StandardButton which) const;

    std::unique_ptr<OXMAWidgetContainerFrame> m_pFrame;
    QPointer<OverlayedBorderDialog> m_pDialog;
    bool m_gaveUp = false;
    // The widget that held the focus in the page's window when the first step ran.
    QString m_focusAtStart;
};

void TestOverlayedBorderDialog::init()
{
    m_pFrame = std::make_unique<OXMAWidgetContainerFrame>();
    QVERIFY(OverlayHost::prepareFrame(m_pFrame.get()));
    // The caller builds the dialog with a parent inside the page.
    m_pDialog = new OverlayedBorderDialog(m_pFrame->getOXMAWidget());
    m_pDialog->hide();
    m_gaveUp = false;
    m_focusAtStart.clear();
}

void TestOverlayedBorderDialog::cleanup()
{
    m_pFrame.reset();
}

void TestOverlayedBorderDialog::giveUp()
{
    m_gaveUp = true;
    m_pFrame->closeRequest();
}

QPushButton* TestOverlayedBorderDialog::dialogButton(QDialogButtonBox::StandardButton which) const
{
    auto* box = m_pDialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    return box ? box->button(which) : nullptr;
}

void TestOverlayedBorderDialog::perform(QList<Step> steps)
{
    if (steps.isEmpty())
        return;
    OverlayedBorderDialog* dialog = m_pDialog;
    const auto dialogUsable = [dialog]() { return dialog->isVisible() && dialog->isEnabled(); };
    const auto giveUp = [this]() { this->giveUp(); };
    const Step step = steps.takeFirst();
    whenReady(dialog, dialogUsable, [=]() {
        if (m_focusAtStart.isEmpty() && m_pFrame->focusWidget())
            m_focusAtStart = m_pFrame->focusWidget()->objectName();
        const auto radio = [dialog](const char* name) {
            return dialog->findChild<QRadioButton*>(QLatin1String(name));
        };
        auto* widthSpin = dialog->findChild<QSpinBox*>(QStringLiteral("widthSpin"));
        switch (step) {
        case Step::ClickDashDot:
            radio("dashdotRadio")->click();
            break;
        case Step::ClickRound:
            radio("roundRadio")->click();
            break;
        case Step::ClickBevel:
            radio("bevelRadio")->click();
            break;
        case Step::Width7:
            widthSpin->setValue(7);
            break;
        case Step::ReturnInWidth12:
            widthSpin->setValue(12);
            QTest::keyClick(widthSpin, Qt::Key_Return);
            break;
        case Step::ColourAccepted:
        case Step::ColourCancelled: {
            const bool accept = step == Step::ColourAccepted;
            dialog->findChild<QPushButton*>(QStringLiteral("colorButton"))->click();
            QWidget* frame = m_pFrame.get();
            whenReady(
                dialog, [frame]() { return usableWidget<QColorDialog>(frame) != nullptr; },
                [=]() {
                    auto* colourDialog = usableWidget<QColorDialog>(frame);
                    colourDialog->setCurrentColor(colourChoice);
                    auto* buttons = colourDialog->findChild<QDialogButtonBox*>();
                    buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
                },
                giveUp);
            break;
        }
        case Step::Ok:
            dialogButton(QDialogButtonBox::Ok)->click();
            break;
        case Step::Cancel:
            dialogButton(QDialogButtonBox::Cancel)->click();
            break;
        case Step::Escape:
            QTest::keyClick(widthSpin, Qt::Key_Escape);
            break;
        }
        perform(steps);
    }, giveUp);
}

void TestOverlayedBorderDialog::newDialog()
{
    OverlayedBorderDialog dialog;
    QCOMPARE(describeDialog(dialog), QStringLiteral("style 0 cap 0 join 0 width 0 colour invalid"));
    QCOMPARE(dialog.objectName(), QStringLiteral("OverlayedBorderDialog"));
    QCOMPARE(dialog.size(), QSize(537, 416));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("border settings"));
    QCOMPARE(dialog.result(), 0);
    // A caller that takes a new dialog's values unchanged takes nothing: they hold no colour.
    const QPen before(Qt::red);
    QCOMPARE(describe(takenPen(dialog, 1, before)), describe(before));
}

void TestOverlayedBorderDialog::clickedOptionReadsBack_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("groupDefault");
    QTest::addColumn<int>("penStyle");
    QTest::addColumn<int>("capStyle");
    QTest::addColumn<int>("joinStyle");
    const int flat = Qt::FlatCap;
    const int miter = Qt::MiterJoin;
    const int none = Qt::NoPen;
    QTest::newRow("no line") << "noneRadio" << "noneRadio" << none << flat << miter;
    QTest::newRow("solid") << "solidRadio" << "noneRadio" << int(Qt::SolidLine) << flat << miter;
    QTest::newRow("dash") << "dashRadio" << "noneRadio" << int(Qt::DashLine) << flat << miter;
    QTest::newRow("dot") << "dotRadio" << "noneRadio" << int(Qt::DotLine) << flat << miter;
    QTest::newRow("dash dot") << "dashdotRadio" << "noneRadio" << int(Qt::DashDotLine) << flat
                              << miter;
    QTest::newRow("dash dot dot") << "dashdotdotRadio" << "noneRadio" << int(Qt::DashDotDotLine)
                                  << flat << miter;
    QTest::newRow("flat") << "flatRadio" << "flatRadio" << none << flat << miter;
    QTest::newRow("square") << "squareRadio" << "flatRadio" << none << int(Qt::SquareCap) << miter;
    QTest::newRow("round cap") << "roundRadio" << "flatRadio" << none << int(Qt::RoundCap) << miter;
    QTest::newRow("miter") << "miterRadio" << "miterRadio" << none << flat << miter;
    QTest::newRow("bevel") << "bevelRadio" << "miterRadio" << none << flat << int(Qt::BevelJoin);
    QTest::newRow("bent") << "bentRadio" << "miterRadio" << none << flat << int(Qt::RoundJoin);
}

void TestOverlayedBorderDialog::clickedOptionReadsBack()
{
    QFETCH(QString, radio);
    QFETCH(QString, groupDefault);
    QFETCH(int, penStyle);
    QFETCH(int, capStyle);
    QFETCH(int, joinStyle);
    OverlayedBorderDialog dialog;
    auto* clicked = dialog.findChild<QRadioButton*>(radio);
    auto* former = dialog.findChild<QRadioButton*>(groupDefault);
    QVERIFY(clicked && former);
    clicked->click();
    QCOMPARE(dialog.penStyle(), penStyle);
    QCOMPARE(dialog.capStyle(), capStyle);
    QCOMPARE(dialog.joinStyle(), joinStyle);
    // The group marks a changed choice: the clicked option bold, the one it replaced normal.
    if (former != clicked) {
        QCOMPARE(clicked->font().weight(), int(QFont::Bold));
        QCOMPARE(former->font().weight(), int(QFont::Normal));
    }
}

void TestOverlayedBorderDialog::setters_data()
{
    QTest::addColumn<int>("penStyle");
    QTest::addColumn<int>("capStyle");
    QTest::addColumn<int>("joinStyle");
    QTest::addColumn<QString>("expected");
    QTest::newRow("each last option") << int(Qt::DashDotDotLine) << int(Qt::RoundCap)
                                      << int(Qt::RoundJoin)
                                      << "style 5 cap 32 join 128 width 0 colour invalid";
    QTest::newRow("middle options") << int(Qt::DashLine) << int(Qt::SquareCap) << int(Qt::BevelJoin)
                                    << "style 2 cap 16 join 64 width 0 colour invalid";
    // A cap or join the dialog does not offer falls back to the first; an unknown line style
    // leaves the line style as it was (here the default).
    QTest::newRow("unknown values") << 6 << 48 << 192
                                    << "style 0 cap 0 join 0 width 0 colour invalid";
    QTest::newRow("negative values") << -1 << -16 << -64
                                     << "style 0 cap 0 join 0 width 0 colour invalid";
}

void TestOverlayedBorderDialog::setters()
{
    QFETCH(int, penStyle);
    QFETCH(int, capStyle);
    QFETCH(int, joinStyle);
    QFETCH(QString, expected);
    OverlayedBorderDialog dialog;
    // Start away from the defaults, so that a setter that does nothing is seen.
    dialog.setPenStyle(Qt::DotLine);
    dialog.setCapStyle(Qt::RoundCap);
    dialog.setJoinStyle(Qt::RoundJoin);
    dialog.setPenStyle(Qt::NoPen);
    dialog.setPenStyle(penStyle);
    dialog.setCapStyle(capStyle);
    dialog.setJoinStyle(joinStyle);
    QCOMPARE(describeDialog(dialog), expected);
    // The bold marking follows a choice made by the caller too.
    for (QRadioButton* radio : dialog.findChildren<QRadioButton*>())
        QCOMPARE(radio->font().weight(), int(radio->isChecked() ? QFont::Bold : QFont::Normal));
}

void TestOverlayedBorderDialog::setWidthAndColour_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("widthTaken");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("colourTaken");
    QTest::newRow("smallest") << 0 << true << QColor(Qt::blue) << true;
    QTest::newRow("largest, with alpha") << 25 << true << QColor(1, 2, 3, 4) << true;
    QTest::newRow("too wide, invalid colour") << 26 << false << QColor() << false;
    QTest::newRow("negative") << -1 << false << QColor(Qt::transparent) << true;
}

void TestOverlayedBorderDialog::setWidthAndColour()
{
    QFETCH(int, width);
    QFETCH(bool, widthTaken);
    QFETCH(QColor, colour);
    QFETCH(bool, colourTaken);
    OverlayedBorderDialog dialog;
    QVERIFY(dialog.setWidth(3));
    QVERIFY(dialog.setColor(Qt::green));
    QCOMPARE(dialog.setWidth(width), widthTaken);
    QCOMPARE(dialog.width(), widthTaken ? width : 3);
    QCOMPARE(dialog.setColor(colour), colourTaken);
    QCOMPARE(dialog.color(), colourTaken ? colour : QColor(Qt::green));
    // The pen width is not the widget's width.
    QCOMPARE(dialog.QWidget::width(), 537);
}

void TestOverlayedBorderDialog::runReadsBackPen_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<int>("result");
    QTest::addColumn<QPen>("taken");
    const QPen before(QBrush(Qt::red), 3, Qt::DashLine, Qt::SquareCap, Qt::RoundJoin);
    QTest::newRow("every attribute changed")
        << QList<Step>{Step::ClickDashDot, Step::ClickRound, Step::ClickBevel, Step::Width7,
                       Step::ColourAccepted, Step::Ok}
        << 1 << QPen(QBrush(colourChoice), 7, Qt::DashDotLine, Qt::RoundCap, Qt::BevelJoin);
    QTest::newRow("Return in the width field accepts")
        << QList<Step>{Step::ReturnInWidth12} << 1
        << QPen(QBrush(Qt::red), 12, Qt::DashLine, Qt::SquareCap, Qt::RoundJoin);
    QTest::newRow("cancelled colour keeps the colour")
        << QList<Step>{Step::ClickRound, Step::ColourCancelled, Step::Ok} << 1
        << QPen(QBrush(Qt::red), 3, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin);
    QTest::newRow("cancelled after every change")
        << QList<Step>{Step::ClickDashDot, Step::ClickRound, Step::ClickBevel, Step::Width7,
                       Step::ColourAccepted, Step::Cancel}
        << 0 << before;
    QTest::newRow("Escape after a colour") << QList<Step>{Step::ColourAccepted, Step::Escape} << 0
                                           << before;
}

void TestOverlayedBorderDialog::runReadsBackPen()
{
    QFETCH(QList<Step>, steps);
    QFETCH(int, result);
    QFETCH(QPen, taken);
    const QPen before(QBrush(Qt::red), 3, Qt::DashLine, Qt::SquareCap, Qt::RoundJoin);
    fillFrom(*m_pDialog, before);
    QCOMPARE(describeDialog(*m_pDialog), describe(before));

    perform(steps);
    const int answer = m_pDialog->exec();

    QVERIFY2(!m_gaveUp, "a step found no dialog to act on");
    QCOMPARE(answer, result);
    QCOMPARE(describe(takenPen(*m_pDialog, answer, before)), describe(taken));
    // The run started on the line style the view has.
    QCOMPARE(m_focusAtStart, QStringLiteral("dashRadio"));
    // The dialog is back with its caller, and no colour dialog is left behind.
    QCOMPARE(m_pDialog->parentWidget(), m_pFrame->getOXMAWidget());
    QVERIFY(m_pDialog->findChildren<QColorDialog*>().isEmpty());
}

void TestOverlayedBorderDialog::colourRequestThroughHost()
{
    OverlayedBorderDialog* dialog = m_pDialog;
    dialog->setColor(Qt::red);
    QSignalSpy requests(dialog, &OverlayedBorderDialog::needColor);
    QList<QPair<int, bool>> pauses;
    std::unique_ptr<QSignalSpy> results;
    QPointer<OverlayDialogWidget> borderHost;
    QPointer<QColorDialog> colourDialog;
    bool colourHostDiffers = false;
    bool requestedOverlayRuns = false;
    bool borderHidden = false;
    int resultWhilePaused = -1;
    const auto giveUp = [this]() { this->giveUp(); };
    QWidget* frame = m_pFrame.get();

    whenReady(dialog, [dialog]() { return dialog->isVisible() && dialog->isEnabled(); }, [&]() {
        borderHost = dialog->hostOverlay();
        // Seen after the dialog's own answer, which the host connected first.
        connect(borderHost, &OverlayDialogWidget::requestPause, dialog,
                [&pauses](int id, bool& pause) { pauses.append({id, pause}); });
        results = std::make_unique<QSignalSpy>(borderHost.data(), &OverlayDialogWidget::resultDialog);
        dialog->findChild<QPushButton*>(QStringLiteral("colorButton"))->click();
        whenReady(dialog, [frame]() { return usableWidget<QColorDialog>(frame) != nullptr; }, [&]() {
            colourDialog = usableWidget<QColorDialog>(frame);
            auto* colourOverlay = qobject_cast<DefaultDialogOverlay*>(colourDialog->parentWidget());
            colourHostDiffers = colourOverlay && colourOverlay->hostOverlay()
                                && colourOverlay->hostOverlay() != borderHost;
            requestedOverlayRuns = requests.count() == 1
                                   && requests.at(0).at(0).value<OverlayedDialog*>() == colourOverlay;
            borderHidden = !dialog->isVisible() && !borderHost->isEnabled();
            resultWhilePaused = dialog->result();
            colourDialog->setCurrentColor(colourChoice);
            colourDialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            whenReady(dialog, [dialog]() { return dialog->isVisible() && dialog->isEnabled(); },
                      [this]() { dialogButton(QDialogButtonBox::Ok)->click(); }, giveUp);
        }, giveUp);
    }, giveUp);

    QCOMPARE(dialog->exec(), 1);
    QVERIFY(!m_gaveUp);
    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests.at(0).at(1).toInt(), 4711);
    QVERIFY(requestedOverlayRuns);
    QCOMPARE(pauses, (QList<QPair<int, bool>>{{4711, true}}));
    QVERIFY(results);
    QCOMPARE(results->count(), 1);
    QCOMPARE(results->at(0).at(0).toInt(), 4711);
    // The colour dialog ran in an overlay of its own above the hidden border dialog, which did
    // not count as accepted meanwhile, and was deleted once its choice was taken.
    QVERIFY(colourHostDiffers);
    QVERIFY(borderHidden);
    QCOMPARE(resultWhilePaused, 0);
    QVERIFY(!colourDialog);
    QCOMPARE(dialog->color(), colourChoice);
    QVERIFY(!borderHost);
}

void TestOverlayedBorderDialog::unmatchedHostReports_data()
{
    QTest::addColumn<bool>("pending");
    QTest::addColumn<bool>("askPause");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("colourDialogLeft");
    QTest::newRow("pause without request") << false << true << 4711 << false;
    QTest::newRow("pause for another id drops the request") << true << true << 815 << false;
    QTest::newRow("result without request") << false << false << 4711 << false;
    QTest::newRow("result for another id drops the overlay only") << true << false << 1 << true;
}

void TestOverlayedBorderDialog::unmatchedHostReports()
{
    QFETCH(bool, pending);
    QFETCH(bool, askPause);
    QFETCH(int, id);
    QFETCH(bool, colourDialogLeft);
    OverlayedBorderDialog dialog;
    dialog.setColor(Qt::red);
    QSignalSpy requests(&dialog, &OverlayedBorderDialog::needColor);
    if (pending) {
        // Without a host nobody takes the request, so it stays pending.
        dialog.findChild<QPushButton*>(QStringLiteral("colorButton"))->click();
        QCOMPARE(requests.count(), 1);
        QCOMPARE(dialog.findChildren<QColorDialog*>().count(), 1);
    }
    const QString assertLogger = QString::fromStdString(log4cxx::getQtAssertLogger()->getName());
    LogCapture capture(assertLogger);

    bool paused = true;
    if (askPause)
        dialog.pauseForRequest(id, paused);
    else
        dialog.dialogResult(id);

    if (askPause)
        QVERIFY(!paused);
    QCOMPARE(capture.messages(QStringLiteral("WARN")).count(), 1);
    QCOMPARE(dialog.findChildren<QColorDialog*>().count(), colourDialogLeft ? 1 : 0);
    QCOMPARE(dialog.color(), QColor(Qt::red));
    // The request has ended: the right id now finds nothing to pause for.
    capture.clear();
    paused = true;
    dialog.pauseForRequest(OverlayedBorderDialog::colorRequestId, paused);
    QVERIFY(!paused);
    QCOMPARE(capture.messages(QStringLiteral("WARN")).count(), 1);
}

void TestOverlayedBorderDialog::languageChangeKeepsCallersTitle()
{
    CapitalsTranslator translator("OverlayedBorderDialog");
    OverlayedBorderDialog* titled = m_pDialog;
    titled->setDialogTitle(QStringLiteral("Border of the speed view"));
    auto* untitled = new OverlayedBorderDialog(m_pFrame->getOXMAWidget());
    untitled->hide();

    translator.switchTo(true);
    QCOMPARE(titled->windowTitle(), QStringLiteral("Border of the speed view"));
    QCOMPARE(untitled->windowTitle(), QStringLiteral("BORDER SETTINGS"));
    QCOMPARE(titled->findChild<QGroupBox*>(QStringLiteral("lineBox"))->title(),
             QStringLiteral(" LINE STYLE:"));
    QCOMPARE(titled->findChild<QRadioButton*>(QStringLiteral("bentRadio"))->text(),
             QStringLiteral(" BENT JOIN"));
    QCOMPARE(titled->findChild<QPushButton*>(QStringLiteral("colorButton"))->toolTip(),
             QStringLiteral("SELECT COLOR ..."));

    translator.switchTo(false);
    QCOMPARE(titled->windowTitle(), QStringLiteral("Border of the speed view"));
    QCOMPARE(untitled->windowTitle(), QStringLiteral("border settings"));
    QCOMPARE(titled->findChild<QGroupBox*>(QStringLiteral("lineBox"))->title(),
             QStringLiteral(" line style:"));
}

QUORVEL_TEST_MAIN(TestOverlayedBorderDialog)
#include "tst_OverlayedBorderDialog.moc"
