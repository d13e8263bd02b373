/*
 * Checks the border settings dialog both as a bare widget and while it runs inside a page's frame.
 * The tests of defaults, radio buttons and setters build a dialog on the stack and read its values
 * back; those that need a host use the one in the rig that init() builds afresh. Because exec()
 * blocks, a run gets its user steps queued beforehand, and they act from within its event loop.
 * The colour choice takes the longest path: the dialog emits a request, its host pauses it, an
 * overlay with the colour dialog runs, and the host reports the request's id back.
 */
#include "gui/ui/src/Quorvel/OXMAWidgetContainerFrame.h"
#include "gui/ui/src/Quorvel/OverlayDialog/DefaultDialogOverlay.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayDialogWidget.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedBorderDialog.h"
#include "platform/log/Log4CxxPrintWrapper.h"
#include "tests/support/BorderDialogScenarios.h"
#include "tests/support/CapitalsTranslator.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OverlayedDialogRig.h"
#include "tests/support/TestEnvironment.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPen>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using tovren::Quorvel::OverlayDialog::DefaultDialogOverlay;
using tovren::Quorvel::OverlayDialog::OverlayDialogWidget;
using tovren::Quorvel::OverlayDialog::OverlayedBorderDialog;
using tovren::Quorvel::OverlayDialog::OverlayedDialog;
using tovren::test::BorderStep;
using tovren::test::CapitalsTranslator;
using tovren::test::LogCapture;
using tovren::test::usableWidget;
using tovren::test::whenReady;

namespace {

// What the dialog in the page names and checks its own way.
struct OverlayedBorderDialogRig : tovren::test::OverlayedDialogRig<OverlayedBorderDialog>
{
    // The shared scenarios take this struct as their template argument and reach the dialog's own
    // names through its static members. The style travels as a plain int, so a value such as -1,
    // which Qt::PenStyle does not have, can be passed too.
    static int lineStyle(const Dialog& dialog) { return dialog.penStyle(); }
    static void setLineStyle(Dialog& dialog, int style) { dialog.setPenStyle(style); }
    // The same width that newDialog() expects of an untouched dialog, 537 x 416, so the two must
    // change together.
    static constexpr int formWidth = 537;
    // Only an accepted run with a colour replaces the view's pen.
    static bool takesPen(const Dialog& dialog, int result) { return result == 1 && dialog.color().isValid(); }
    void checkAfterRun() const
    {
        // The run started on the line style the view has.
        QCOMPARE(focusAtStart(), QStringLiteral("dashRadio"));
        // The dialog is back with its caller.
        QCOMPARE(dialog->parentWidget(), page());
    }
};

using Scenarios = tovren::test::BorderDialogScenarios<OverlayedBorderDialogRig>;

} // namespace

// Qt Test finds the tests by their slot names: a slot ending in _data fills the rows for the slot
// it is named after, and init() and cleanup() run around every row. A renamed test must therefore
// take its _data slot along.
class TestOverlayedBorderDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_rig.reset(); }

    void newDialog();
    void clickedOptionReadsBack_data();
    void clickedOptionReadsBack();
    void setters_data();
    void setters();
    void setWidthAndColour_data() { Scenarios::setWidthAndColour_data(); }
    void setWidthAndColour() { Scenarios::setWidthAndColour(); }
    void runReadsBackPen_data();
    void runReadsBackPen() { Scenarios::runReturnsPen(*m_rig); }
    void colourRequestThroughHost();
    void unmatchedHostReports_data();
    void unmatchedHostReports();
    void languageChangeKeepsCallersTitle();

private:
    QPushButton* dialogButton(QDialogButtonBox::StandardButton which) const;

    // Lives for one data row. cleanup() destroys it, so no dialog, page or spy state of one row
    // reaches the next.
    std::unique_ptr<OverlayedBorderDialogRig> m_rig;
};

void TestOverlayedBorderDialog::init()
{
    m_rig = std::make_unique<OverlayedBorderDialogRig>();
    // A failed check in init() makes Qt Test skip the test function, so the tests can use the
    // rig's dialog without testing it again.
    QVERIFY(m_rig->start());
}

QPushButton* TestOverlayedBorderDialog::dialogButton(QDialogButtonBox::StandardButton which) const
{
    // The box is looked up by its object name, so renaming it in the form yields null here, and
    // the caller that clicks the button does not test for that.
    auto* box = m_rig->dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    return box ? box->button(which) : nullptr;
}

void TestOverlayedBorderDialog::newDialog()
{
    OverlayedBorderDialog dialog;
    // The numbers are Qt's enum values: NoPen, FlatCap and MiterJoin are all 0. The colour is
    // invalid rather than black, which is how a caller can tell that none was chosen.
    QCOMPARE(Scenarios::describeDialog(dialog), QStringLiteral("style 0 cap 0 join 0 width 0 colour invalid"));
    QCOMPARE(dialog.objectName(), QStringLiteral("OverlayedBorderDialog"));
    QCOMPARE(dialog.size(), QSize(537, 416));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("border settings"));
    QCOMPARE(dialog.result(), 0);
    // A caller that takes a new dialog's values unchanged takes nothing: they hold no colour.
    const QPen before(Qt::red);
    // The accepting result 1 is passed in although result() is still 0, so takesPen() refuses here
    // because of the missing colour alone.
    QCOMPARE(Scenarios::describe(Scenarios::takenPen(dialog, 1, before)),
             Scenarios::describe(before));
}

void TestOverlayedBorderDialog::clickedOptionReadsBack_data()
{
    QTest::addColumn<QString>("radio");
    // The option that is checked in the same group before the click. Where it equals the clicked
    // one, as for "flat", nothing changes and the test skips the font check.
    QTest::addColumn<QString>("groupDefault");
    QTest::addColumn<int>("penStyle");
    QTest::addColumn<int>("capStyle");
    QTest::addColumn<int>("joinStyle");
    // Qt Test compares the type of each streamed value with its column's type, so the enum values
    // have to go in as int.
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
    // Stops on a misspelt or renamed radio button before either pointer is used.
    QVERIFY(clicked && former);
    clicked->click();
    // All three values are compared, so a click that disturbed another group would show:
    // squareRadio has to give style 0, cap 16 and join 0.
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
    Scenarios::setStylesColumns();
    // The expected text holds the Qt values 5, 32 and 128. Width 0 and the invalid colour show
    // that the style setters leave the rest alone.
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
    // Cap and join start on round, 32 and 128, so a fallback to 0 can be told from a setter that
    // did nothing. The line style is moved to dot and back to none, so a refused value has to
    // leave it at 0.
    const auto awayFromDefaults = [](OverlayedBorderDialog& dialog) {
        Scenarios::applyStyles(dialog, Qt::DotLine, Qt::RoundCap, Qt::RoundJoin);
        dialog.setPenStyle(Qt::NoPen);
    };
    // A failing QCOMPARE in here returns from the lambda alone. The row still counts as failed,
    // but the code that called the check goes on.
    Scenarios::setStyles(awayFromDefaults, [](const OverlayedBorderDialog& dialog) {
        // The bold marking follows a choice made by the caller too.
        for (QRadioButton* radio : dialog.findChildren<QRadioButton*>())
            QCOMPARE(radio->font().weight(), int(radio->isChecked() ? QFont::Bold : QFont::Normal));
    });
}

void TestOverlayedBorderDialog::runReadsBackPen_data()
{
    // Has to come first, because it defines the columns that the rows below are streamed into.
    Scenarios::runReturnsPen_data();
    const QPen before = Scenarios::callersPen();
    // Only the width differs from the caller's pen: 12 instead of 3. Colour, line style, cap and
    // join have to pass through the dialog unchanged.
    QTest::newRow("Return in the width field accepts")
        << true << QList<BorderStep>{BorderStep::ReturnInWidth12} << 1
        << QPen(QBrush(Qt::red), 12, Qt::DashLine, Qt::SquareCap, Qt::RoundJoin);
    // The round cap chosen before the cancelled colour has to survive, so cancelling the inner
    // dialog must not undo or end the outer one.
    QTest::newRow("cancelled colour keeps the colour")
        << true << QList<BorderStep>{BorderStep::ClickRoundCap, BorderStep::ColourCancelled, BorderStep::Ok}
        << 1 << QPen(QBrush(Qt::red), 3, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin);
    // Result 0 makes takesPen() refuse the pen although a valid colour was chosen, so the caller
    // keeps the one it had.
    QTest::newRow("Escape after a colour")
        << true << QList<BorderStep>{BorderStep::ColourAccepted, BorderStep::Escape} << 0 << before;
}

void TestOverlayedBorderDialog::colourRequestThroughHost()
{
    OverlayedBorderDialog* dialog = m_rig->dialog;
    dialog->setColor(Qt::red);
    QSignalSpy requests(dialog, &OverlayedBorderDialog::needColor);
    QList<QPair<int, bool>> pauses;
    // Created during the run, because the host it listens to can be asked for only then. The
    // recorded signals stay readable after that host is gone.
    std::unique_ptr<QSignalSpy> results;
    // Guarded pointers turn null when their widget is deleted, which is what the checks after the
    // run rely on.
    QPointer<OverlayDialogWidget> borderHost;
    QPointer<QColorDialog> colourDialog;
    // These start on values that fail the checks below, so a step that never ran cannot pass
    // unnoticed: resultWhilePaused is -1 where 0 is expected.
    bool colourHostDiffers = false;
    bool requestedOverlayRuns = false;
    bool borderHidden = false;
    int resultWhilePaused = -1;
    // Given to each wait as its way out, so that a state that never comes ends the run instead of
    // blocking exec() for good.
    const auto giveUp = [this]() { m_rig->giveUp(); };
    QWidget* frame = m_rig->frame();

    // Queued now and carried out inside exec(). The steps store what they see and the comparisons
    // follow after the run, since a QCOMPARE failing in here would leave just the lambda, with the
    // dialog still open.
    whenReady(dialog, [dialog]() { return dialog->isVisible() && dialog->isEnabled(); }, [&]() {
        borderHost = dialog->hostOverlay();
        // Seen after the dialog's own answer, which the host connected first.
        connect(borderHost, &OverlayDialogWidget::requestPause, dialog,
                [&pauses](int id, bool& pause) { pauses.append({id, pause}); });
        results = std::make_unique<QSignalSpy>(borderHost.data(), &OverlayDialogWidget::resultDialog);
        dialog->findChild<QPushButton*>(QStringLiteral("colorButton"))->click();
        whenReady(dialog, [frame]() { return usableWidget<QColorDialog>(frame) != nullptr; }, [&]() {
            colourDialog = usableWidget<QColorDialog>(frame);
            // The colour dialog sits inside an overlay that is itself an overlayed dialog with a
            // host of its own. With any other parent the cast gives null and colourHostDiffers
            // stays false.
            auto* colourOverlay = qobject_cast<DefaultDialogOverlay*>(colourDialog->parentWidget());
            colourHostDiffers = colourOverlay && colourOverlay->hostOverlay()
                                && colourOverlay->hostOverlay() != borderHost;
            // The first argument of needColor is the overlay to run and the second is the
            // request's id. This compares the overlay that was asked for with the one now on
            // screen.
            requestedOverlayRuns = requests.count() == 1
                                   && requests.at(0).at(0).value<OverlayedDialog*>() == colourOverlay;
            borderHidden = !dialog->isVisible() && !borderHost->isEnabled();
            // Read while the colour dialog is still open, because the final Ok sets the result to
            // 1 and would hide an early change.
            resultWhilePaused = dialog->result();
            colourDialog->setCurrentColor(Scenarios::colourChoice());
            colourDialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            // The border dialog is hidden and its host disabled until the colour is taken, so Ok
            // may be pressed only once it is visible and enabled again.
            whenReady(dialog, [dialog]() { return dialog->isVisible() && dialog->isEnabled(); },
                      [this]() { dialogButton(QDialogButtonBox::Ok)->click(); }, giveUp);
        }, giveUp);
    }, giveUp);

    QCOMPARE(dialog->exec(), 1);
    QVERIFY(!m_rig->gaveUp());
    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests.at(0).at(1).toInt(), 4711);
    QVERIFY(requestedOverlayRuns);
    // One pause, already answered with true when the second receiver saw it. The outer parentheses
    // keep the macro from splitting the braced list at its commas.
    QCOMPARE(pauses, (QList<QPair<int, bool>>{{4711, true}}));
    QVERIFY(results);
    QCOMPARE(results->count(), 1);
    // The id comes back as it was sent: 4711 in the request, in the pause and in the result.
    QCOMPARE(results->at(0).at(0).toInt(), 4711);
    // The colour dialog ran in an overlay of its own above the hidden border dialog, which did
    // not count as accepted meanwhile, and was deleted once its choice was taken.
    QVERIFY(colourHostDiffers);
    QVERIFY(borderHidden);
    QCOMPARE(resultWhilePaused, 0);
    QVERIFY(!colourDialog);
    QCOMPARE(dialog->color(), Scenarios::colourChoice());
    QVERIFY(!borderHost);
}

void TestOverlayedBorderDialog::unmatchedHostReports_data()
{
    // With pending set, the colour button is clicked first. askPause then chooses between
    // pauseForRequest() and dialogResult(), and id is what the host reports.
    QTest::addColumn<bool>("pending");
    QTest::addColumn<bool>("askPause");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("colourDialogLeft");
    QTest::newRow("pause without request") << false << true << 4711 << false;
    // The button's request runs under 4711, so 815 does not match: the pause is refused and the
    // colour dialog is deleted with the request.
    QTest::newRow("pause for another id drops the request") << true << true << 815 << false;
    QTest::newRow("result without request") << false << false << 4711 << false;
    // A result for a foreign id ends the request as well but leaves the colour dialog in place, so
    // one is still found afterwards.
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
        // The colour dialog is not a direct child, but findChildren() searches all levels, so it
        // is found inside its overlay.
        QCOMPARE(dialog.findChildren<QColorDialog*>().count(), 1);
    }
    // The name is asked of the logger itself, so the capture keeps listening in the right place if
    // that name changes.
    const QString assertLogger = QString::fromStdString(log4cxx::getQtAssertLogger()->getName());
    LogCapture capture(assertLogger);

    // Starts as true, so that a false afterwards proves that the dialog wrote its refusal into the
    // reference.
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
    // Set back to true for the same reason: the first call may have left false here, and an
    // untouched value would then look like a refusal.
    paused = true;
    dialog.pauseForRequest(OverlayedBorderDialog::colorRequestId, paused);
    QVERIFY(!paused);
    QCOMPARE(capture.messages(QStringLiteral("WARN")).count(), 1);
}

void TestOverlayedBorderDialog::languageChangeKeepsCallersTitle()
{
    // Bound to the translation context of this class. Its capitals make a retranslated text differ
    // from the source text without a real translation file.
    CapitalsTranslator translator("OverlayedBorderDialog");
    OverlayedBorderDialog* titled = m_rig->dialog;
    titled->setDialogTitle(QStringLiteral("Border of the speed view"));
    // Serves as the counterpart without a caller's title. It belongs to the page, which deletes
    // it, so the test does not.
    auto* untitled = new OverlayedBorderDialog(m_rig->page());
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

    // Switching back shows that the texts are fetched anew on each change and that the caller's
    // title survives a second one.
    translator.switchTo(false);
    QCOMPARE(titled->windowTitle(), QStringLiteral("Border of the speed view"));
    QCOMPARE(untitled->windowTitle(), QStringLiteral("border settings"));
    QCOMPARE(titled->findChild<QGroupBox*>(QStringLiteral("lineBox"))->title(),
             QStringLiteral(" line style:"));
}

QUORVEL_TEST_MAIN(TestOverlayedBorderDialog)
#include "tst_OverlayedBorderDialog.moc"
