/*
 * Runs the two dialogs that ask for a page number through one wrapper, so that the same data rows
 * can check both. createDialog hides the different classes, child names and getters behind
 * PageDialog; the tests then read or fill the field, press OK or Cancel and compare the outcome. A
 * test that runs a dialog queues its steps with whenReady before it calls runDialog, because the
 * result comes back only when the dialog has ended. Those tests also switch the overlay setting
 * for the run and put the previous value back before they compare the outcome.
 */
#include "gui/ui/src/Middleware/utils/GlobalSwitches.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainerFrame.h"
#include "gui/ui/src/Quorvel/OverlayDialog/RunDialog.h"
#include "gui/ui/src/Quorvel/PageCopyToDialog.h"
#include "gui/ui/src/Quorvel/PageSelectDialog.h"
#include "tests/support/OverlayHost.h"
#include "tests/support/OverlayRunSteps.h"
#include "tests/support/TestEnvironment.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <memory>

using tovren::Quorvel::OXMAWidgetContainerFrame;
using tovren::Quorvel::OXMAWidgetDialog;
using tovren::Quorvel::PageCopyToDialog;
using tovren::Quorvel::PageSelectDialog;
using tovren::test::OverlayHost;
using tovren::test::usableWidget;
using tovren::test::whenReady;

namespace {

// The two dialogs that ask for a page number.
enum class Kind { Select, CopyTo };

// One of them with what a test reads of it.
struct PageDialog
{
    // Owns the dialog. The pointers below and the object captured by page belong to it, so none of
    // them may be used after it is gone.
    std::unique_ptr<OXMAWidgetDialog> dialog;
    QLineEdit* edit = nullptr;
    QLabel* range = nullptr;
    // The accepted page: the selected one, or the copy's target.
    std::function<int()> page;
};

// For Select the preset is narrowed to quint16, so rows must stay within 0 to 65535. The caller
// receives ownership through the returned struct, even when a parent is given.
PageDialog createDialog(Kind kind, QWidget* parent, int preset, int maxPage)
{
    PageDialog made;
    if (kind == Kind::Select) {
        auto* select = new PageSelectDialog(parent, static_cast<quint16>(preset), maxPage);
        made.dialog.reset(select);
        // The lookup goes by object name and gives null when no child has it, so renaming the
        // field or label in a dialog means changing the name here too.
        made.edit = select->findChild<QLineEdit*>(QStringLiteral("editPage"));
        made.range = select->findChild<QLabel*>(QStringLiteral("labelPagesRange"));
        // Captures the dialog pointer by value and not the local struct, so the function stays
        // valid after the struct is returned.
        made.page = [select]() { return int(select->selectedPage()); };
    } else {
        auto* copy = new PageCopyToDialog(parent, preset, maxPage);
        made.dialog.reset(copy);
        made.edit = copy->findChild<QLineEdit*>(QStringLiteral("pageEdit"));
        made.range = copy->findChild<QLabel*>(QStringLiteral("pageRangeLabel"));
        made.page = [copy]() { return int(copy->targetPage()); };
    }
    return made;
}

// Neither lookup is checked for null: the dialog must have a button box that contains an OK
// button.
QPushButton* okButton(const QWidget& dialog)
{
    return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

// What the operator saw of a warning box.
struct Warning
{
    // The values are copied out while the box is open, since its click closes it. The defaults
    // match no expected value, so a box that never appeared fails the comparisons.
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool dialogOpen = false;
};

} // namespace

// Makes Kind usable as a test data column. It has to stand at global scope and ahead of the first
// addColumn<Kind>.
Q_DECLARE_METATYPE(Kind)

class TestPageNumberDialogs : public QObject
{
    Q_OBJECT

private slots:
    void opensWithThePreset_data();
    void opensWithThePreset();
    void selectFieldTakesTwoCharacters();
    void refusedUntilAPageIsEntered_data();
    void refusedUntilAPageIsEntered();
    void copyOptionsShowAfterTheFontAdjustment_data();
    void copyOptionsShowAfterTheFontAdjustment();
};

void TestPageNumberDialogs::opensWithThePreset_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("maxPage");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("range");
    // Until a number is accepted the selection is the preset; the copy target is what the field reads.
    QTest::addColumn<int>("page");
    QTest::newRow("select, page 3") << Kind::Select << 3 << 20 << "3" << "(1 - 20)" << 3;
    QTest::newRow("select, highest page") << Kind::Select << 20 << 20 << "20" << "(1 - 20)" << 20;
    QTest::newRow("select, no page") << Kind::Select << 0 << 20 << "" << "(1 - 20)" << 0;
    // 7 is above the maximum of 5, so the field opens empty, yet selectedPage still gives 7. The
    // copy row with 21 of 20 also opens empty, but there the empty field reads as page 0.
    QTest::newRow("select, beyond the highest") << Kind::Select << 7 << 5 << "" << "(1 - 5)" << 7;
    QTest::newRow("copy, page 3") << Kind::CopyTo << 3 << 20 << "3" << "(1 - 20)" << 3;
    QTest::newRow("copy, no page") << Kind::CopyTo << 0 << 20 << "" << "(1 - 20)" << 0;
    QTest::newRow("copy, beyond the highest") << Kind::CopyTo << 21 << 20 << "" << "(1 - 20)" << 0;
}

void TestPageNumberDialogs::opensWithThePreset()
{
    QFETCH(Kind, kind);
    QFETCH(int, preset);
    QFETCH(int, maxPage);
    QFETCH(QString, field);
    QFETCH(QString, range);
    QFETCH(int, page);
    // The dialog is neither shown nor run, so the comparisons see just what its constructor set
    // up.
    const PageDialog made = createDialog(kind, nullptr, preset, maxPage);
    QCOMPARE(made.edit->text(), field);
    QCOMPARE(made.range->text(), range);
    QCOMPARE(made.page(), page);
}

void TestPageNumberDialogs::selectFieldTakesTwoCharacters()
{
    PageSelectDialog dialog(nullptr, 3, 20);
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("editPage"));
    // The preset 3 is removed first; otherwise it would use up one of the two places.
    edit->clear();
    // Key events reach the field one by one as in real typing: "1" and "2" fill it and "3" is
    // dropped.
    QTest::keyClicks(edit, QStringLiteral("123"));
    QCOMPARE(edit->text(), QStringLiteral("12"));
}

void TestPageNumberDialogs::refusedUntilAPageIsEntered_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("insidePage");
    QTest::addColumn<QString>("refused");
    // With pages 1 to 20, 0 and 21 are the nearest values outside the range. The empty text and
    // "ab" stand for input that is no number at all.
    QTest::newRow("select, 0") << Kind::Select << true << "0";
    QTest::newRow("select, 21") << Kind::Select << true << "21";
    QTest::newRow("select, empty") << Kind::Select << true << "";
    QTest::newRow("select, letters") << Kind::Select << true << "ab";
    QTest::newRow("select, 21, modal") << Kind::Select << false << "21";
    QTest::newRow("copy, 0") << Kind::CopyTo << true << "0";
    QTest::newRow("copy, 21") << Kind::CopyTo << true << "21";
    QTest::newRow("copy, empty") << Kind::CopyTo << true << "";
    QTest::newRow("copy, letters") << Kind::CopyTo << true << "ab";
    QTest::newRow("copy, 0, modal") << Kind::CopyTo << false << "0";
}

void TestPageNumberDialogs::refusedUntilAPageIsEntered()
{
    QFETCH(Kind, kind);
    QFETCH(bool, insidePage);
    QFETCH(QString, refused);
    // The call returns the setting that was in force, which is kept so that it can be restored
    // after the run.
    const bool previous = tovren::Quorvel::useKTRXOverlayDialogs(insidePage);
    OXMAWidgetContainerFrame frame;
    QVERIFY(OverlayHost::prepareFrame(&frame));
    // Declared after the frame and therefore destroyed before it. In the other order the frame
    // would delete the dialog as its child and the unique_ptr would delete it again.
    const PageDialog made = createDialog(kind, frame.getOXMAWidget(), 3, 20);
    OXMAWidgetDialog* dialog = made.dialog.get();

    bool gaveUp = false;
    // Runs when an awaited state does not come. Closing the request and rejecting the dialog lets
    // runDialog return, so the test fails on gaveUp and does not hang.
    const auto giveUp = [&]() {
        gaveUp = true;
        frame.closeRequest();
        dialog->reject();
    };
    Warning warning;
    bool openAfterWarning = false;
    QString fieldAfterWarning;
    whenReady(
        &frame, [&]() { return made.edit->isVisible() && made.edit->isEnabled(); },
        [&]() {
            // setText does not consult a validator, so letters get into the field as well as
            // numbers out of range.
            made.edit->setText(refused);
            // Inside the page the box runs as an overlay of the page frame; modally it is a
            // window of its own above the dialog.
            whenReady(
                &frame, [&]() { return usableWidget<QMessageBox>(&frame) != nullptr; },
                [&]() {
                    QMessageBox* box = usableWidget<QMessageBox>(&frame);
                    warning = {box->text(), box->windowTitle(), box->icon(), dialog->isVisible()};
                    box->button(QMessageBox::Ok)->click();
                },
                giveUp);
            // This click returns only after the warning has been answered, so the step that
            // answers it has to be queued beforehand. The two reads that follow therefore see the
            // dialog as the warning left it.
            okButton(*dialog)->click();
            openAfterWarning = dialog->isVisible();
            fieldAfterWarning = made.edit->text();
            // 12 lies within 1 to 20, so the second OK is accepted and ends the run.
            made.edit->setText(QStringLiteral("12"));
            okButton(*dialog)->click();
        },
        giveUp);
    // The steps queued above run inside this call.
    const int result = tovren::Quorvel::OverlayDialog::runDialog(dialog);
    // Restored ahead of the checks below, because a failing check returns from the function at
    // once and would leave the setting changed for later rows.
    tovren::Quorvel::useKTRXOverlayDialogs(previous);

    QVERIFY(!gaveUp);
    QCOMPARE(warning.text, QStringLiteral("please enter a value between 1 and 20!"));
    QCOMPARE(warning.title, dialog->windowTitle());
    QCOMPARE(warning.icon, QMessageBox::Warning);
    QVERIFY(warning.dialogOpen);
    QVERIFY(openAfterWarning);
    // The refused entry stays in the field for the operator to correct.
    QCOMPARE(fieldAfterWarning, refused);
    // 1 is QDialog::Accepted; the Cancel in the next test gives 0, QDialog::Rejected.
    QCOMPARE(result, 1);
    QCOMPARE(made.page(), 12);
}

void TestPageNumberDialogs::copyOptionsShowAfterTheFontAdjustment_data()
{
    QTest::addColumn<bool>("insidePage");
    QTest::newRow("modal") << false;
    QTest::newRow("inside the page") << true;
}

void TestPageNumberDialogs::copyOptionsShowAfterTheFontAdjustment()
{
    QFETCH(bool, insidePage);
    const bool previous = tovren::Quorvel::useKTRXOverlayDialogs(insidePage);
    OXMAWidgetContainerFrame frame;
    QVERIFY(OverlayHost::prepareFrame(&frame));
    PageCopyToDialog dialog(frame.getOXMAWidget(), 3, 20);
    // A size unlike the dialog font size, so that the adjustment replaces every font.
    QFont large = dialog.font();
    large.setPointSize(14);
    dialog.setFont(large);
    auto* warningLabel = dialog.findChild<QLabel*>(QStringLiteral("warningLabel"));
    auto* pageLabel = dialog.findChild<QLabel*>(QStringLiteral("pageLabel"));
    // Checked before the run, so that the bold weight found afterwards is known to have survived
    // the adjustment.
    QVERIFY(warningLabel->font().bold());

    bool gaveUp = false;
    QFont warningFont;
    QFont pageFont;
    whenReady(
        &frame, [&]() { return usableWidget<QLineEdit>(&dialog) != nullptr; },
        [&]() {
            // Both fonts are read while the dialog is on screen, when the adjustment has already
            // been applied.
            warningFont = warningLabel->font();
            pageFont = pageLabel->font();
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        },
        [&]() {
            gaveUp = true;
            dialog.reject();
        });
    const int result = tovren::Quorvel::OverlayDialog::runDialog(&dialog);
    tovren::Quorvel::useKTRXOverlayDialogs(previous);

    QVERIFY(!gaveUp);
    QCOMPARE(result, 0);
    QCOMPARE(pageFont.pointSize(), tovren::Quorvel::dialogFontPointSize);
    QVERIFY(!pageFont.bold());
    QCOMPARE(warningFont.pointSize(), tovren::Quorvel::dialogFontPointSize);
    QCOMPARE(warningFont.weight(), int(QFont::Bold));
    // Cancelling leaves the options as they opened: switching to the target is on and the target
    // is still the preset 3.
    QVERIFY(dialog.switchToTargetPage());
    QCOMPARE(dialog.targetPage(), quint16(3));
}

QUORVEL_TEST_MAIN(TestPageNumberDialogs)
#include "tst_PageNumberDialogs.moc"
