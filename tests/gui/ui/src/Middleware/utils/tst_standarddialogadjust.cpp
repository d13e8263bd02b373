/*
 * Checks a wrapper that prepares Qt's standard dialogs and runs them modally. Building the wrapper
 * adds style sheet rules and changes the dialog's options; exec() then sets the fonts to 9 points
 * and returns the dialog's result. Since exec() blocks, a test first queues a check with
 * duringRun, which the modal loop picks up: it inspects the running dialog and then ends it. The
 * file dialog is also tested through the static getOpenFileName, and null or destroyed dialogs
 * must not run at all.
 */
#include "gui/ui/src/Middleware/utils/StandardDialogAdjust.h"
#include "gui/ui/src/Middleware/utils/StandardDialogPreparation.h"
#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"
#include "platform/log/Log4CxxPrintWrapper.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using tovren::Quorvel::FontAdjustFunction;
using tovren::Quorvel::StandardDialogAdjust;
using tovren::test::LogCapture;
namespace OverlayDialog = tovren::Quorvel::OverlayDialog;

namespace {

// Compared character by character with the sheet the wrapper writes, so spacing counts. The width
// of 94 is also measured on real buttons in the tests that run a dialog.
const QString pushButtonRule = QStringLiteral("QPushButton { min-width: 94px; height: 17px; }");
const QString fileDialogRules = QStringLiteral("QComboBox { min-height: 19px; }\n"
                                               "QLineEdit { min-height: 20px; }\n"
                                               "QToolButton { min-height: 18px; min-width: 18px; }\n"
                                               "QPushButton { min-width:84px; min-height: 18px; }\n"
                                               "QDialogButtonBox { min-height: 56px; }");
// Far from the library's 9 points, so that a run visibly changes it.
constexpr int callerPointSize = 14;

// Lets a data row choose the dialog class. The numbers the wrapper reports for its own kind are
// listed separately in the rows.
enum class Kind { MessageBox, FileDialog, FontDialog, ColorDialog };

// A dialog of the kind with its wrapper, as a caller builds them on its stack.
struct Wrapped
{
    // Declared before the wrapper so that it is destroyed after it; members go in reverse order.
    std::unique_ptr<QDialog> dialog;
    std::unique_ptr<StandardDialogAdjust> adjust;
};

// Builds the wrapper from the concrete dialog pointer, before the dialog is stored as a plain
// QDialog. The style sheet has to be set first, because the wrapper adds its rules to what it
// finds.
template <typename Dialog>
Wrapped wrap(const QString& styleSheet)
{
    auto dialog = std::make_unique<Dialog>();
    dialog->setStyleSheet(styleSheet);
    auto adjust = std::make_unique<StandardDialogAdjust>(dialog.get());
    return Wrapped{std::move(dialog), std::move(adjust)};
}

Wrapped wrap(Kind kind, const QString& styleSheet)
{
    switch (kind) {
    case Kind::MessageBox:
        return wrap<QMessageBox>(styleSheet);
    case Kind::FileDialog:
        return wrap<QFileDialog>(styleSheet);
    case Kind::FontDialog:
        return wrap<QFontDialog>(styleSheet);
    case Kind::ColorDialog:
        return wrap<QColorDialog>(styleSheet);
    }
    // Reached only with a value outside the enumeration; both pointers are then null.
    return {};
}

// Changes a copy of the present font, so the family and the other attributes stay.
void setPointSize(QWidget* widget, int pointSize)
{
    QFont font = widget->font();
    font.setPointSize(pointSize);
    widget->setFont(font);
}

// Once the modal loop runs: checks the dialog being run, then ends it with finish, which runs also
// when a check failed, so that a failure never leaves the loop running.
void duringRun(std::function<void(QDialog*)> check, std::function<void(QDialog*)> finish)
{
    // Queued, so the call waits until exec() processes events. The two functions are captured by
    // value because duringRun returns long before that. What they refer to in the test stays
    // alive, since the test is blocked in exec().
    QMetaObject::invokeMethod(
        qApp,
        [check, finish] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // With no modal dialog there is nothing to end, so the failure returns at once.
            if (!dialog) {
                QFAIL("no dialog runs");
            }
            // A failed comparison inside check returns from that function alone, so the next line
            // still ends the dialog.
            check(dialog);
            finish(dialog);
        },
        Qt::QueuedConnection);
}

// The code given to done() is what the dialog's exec() returns.
std::function<void(QDialog*)> endWith(int code)
{
    return [code](QDialog* dialog) { dialog->done(code); };
}

// Names the widgets with another point size, the top one included. Comparing with an empty list
// makes a failure print the offenders and not just a count.
QStringList widgetsNotAt(const QWidget* top, int pointSize)
{
    QStringList offenders;
    if (top->font().pointSize() != pointSize)
        offenders << top->metaObject()->className();
    const QList<QWidget*> widgets = top->findChildren<QWidget*>();
    for (const QWidget* widget : widgets) {
        if (widget->font().pointSize() != pointSize)
            offenders << QStringLiteral("%1 %2").arg(widget->metaObject()->className(), widget->objectName());
    }
    return offenders;
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestStandardDialogAdjust : public QObject
{
    Q_OBJECT

private slots:
    void preparation_data();
    void preparation();
    void fileDialogOptionsAreAdded();
    void fontAndColourDialogsGetTheirOwnButtons();
    void colourDialogRun_data();
    void colourDialogRun();
    void fontDialogKeepsItsSelection();
    void adjustFontDialogFontIgnoresSmallAndEqualSizes_data();
    void adjustFontDialogFontIgnoresSmallAndEqualSizes();
    void messageBoxAnswersItsStandardButton();
    void getOpenFileName_data();
    void getOpenFileName();
    void withoutDialogNothingRuns();
};

void TestStandardDialogAdjust::preparation_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<int>("expectedKind");
    QTest::addColumn<bool>("expectedKeepsFontSelection");
    QTest::addColumn<QString>("expectedStyleSheet");

    // A sheet of the caller's own, to show that the rules are appended after a line break and do
    // not replace it. With an empty sheet there must be no leading line break.
    const QString own = QStringLiteral("QLabel { color: red; }");
    QTest::newRow("message box") << Kind::MessageBox << QString() << 0 << false << pushButtonRule;
    QTest::newRow("message box with a sheet: rule on a new line")
        << Kind::MessageBox << own << 0 << false << own + '\n' + pushButtonRule;
    QTest::newRow("file dialog") << Kind::FileDialog << QString() << 1 << false << fileDialogRules;
    QTest::newRow("file dialog with a sheet") << Kind::FileDialog << own << 1 << false << own + '\n' + fileDialogRules;
    QTest::newRow("font dialog") << Kind::FontDialog << QString() << 2 << true << pushButtonRule;
    QTest::newRow("colour dialog with a sheet")
        << Kind::ColorDialog << own << 3 << false << own + '\n' + pushButtonRule;
}

void TestStandardDialogAdjust::preparation()
{
    QFETCH(Kind, kind);
    QFETCH(QString, styleSheet);
    QFETCH(int, expectedKind);
    QFETCH(bool, expectedKeepsFontSelection);
    QFETCH(QString, expectedStyleSheet);

    const Wrapped wrapped = wrap(kind, styleSheet);
    QCOMPARE(wrapped.dialog->styleSheet(), expectedStyleSheet);
    QCOMPARE(int(wrapped.adjust->kind()), expectedKind);
    QCOMPARE(wrapped.adjust->fontPointSize(), 9);
    // Font dialogs get a function of their own, because the size of the dialog's font must change
    // without changing the font selected in it. The other kinds share the general one.
    const FontAdjustFunction expectedAdjust = expectedKeepsFontSelection
                                                  ? &OverlayDialog::adjustFontDialogFont
                                                  : &tovren::Quorvel::setWidgetFontPointSize;
    QVERIFY(wrapped.adjust->fontAdjustFunction() == expectedAdjust);
    // The wrapper does not make itself a child of the dialog, so whoever created it stays its only
    // owner and it is not deleted twice.
    QCOMPARE(wrapped.adjust->parent(), nullptr);
}

void TestStandardDialogAdjust::fileDialogOptionsAreAdded()
{
    QFileDialog dialog;
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    StandardDialogAdjust adjust(&dialog);
    // Both flags of the caller are still set; the wrapper adds the last two.
    QCOMPARE(dialog.options(), QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks
                                   | QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly);
}

void TestStandardDialogAdjust::fontAndColourDialogsGetTheirOwnButtons()
{
    QFontDialog fontDialog;
    fontDialog.setOptions(QFontDialog::NoButtons | QFontDialog::MonospacedFonts);
    fontDialog.setSizeGripEnabled(true);
    StandardDialogAdjust fontAdjust(&fontDialog);
    // NoButtons is taken out, since the dialog needs its own OK and Cancel to be ended by the
    // user. The caller's other flag stays.
    QCOMPARE(fontDialog.options(), QFontDialog::MonospacedFonts | QFontDialog::DontUseNativeDialog);
    QVERIFY(!fontDialog.isSizeGripEnabled());

    QColorDialog colourDialog;
    colourDialog.setOptions(QColorDialog::NoButtons | QColorDialog::ShowAlphaChannel);
    StandardDialogAdjust colourAdjust(&colourDialog);
    QCOMPARE(colourDialog.options(), QColorDialog::ShowAlphaChannel | QColorDialog::DontUseNativeDialog);
}

void TestStandardDialogAdjust::colourDialogRun_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("expectedResult");

    QTest::newRow("accepted") << int(QDialog::Accepted) << 1;
    QTest::newRow("rejected") << int(QDialog::Rejected) << 0;
}

void TestStandardDialogAdjust::colourDialogRun()
{
    QFETCH(int, code);
    QFETCH(int, expectedResult);

    QColorDialog dialog;
    dialog.setOptions(QColorDialog::NoButtons);
    setPointSize(&dialog, callerPointSize);
    StandardDialogAdjust adjust(&dialog);

    // Set at the end of the check function. It stays false if the function never ran or left early
    // on a failure, so the test cannot pass without the checks.
    bool checked = false;
    duringRun(
        [&dialog, &checked](QDialog* running) {
            QCOMPARE(running, &dialog);
            QVERIFY(dialog.isVisible());
            // The toolkit's own widget: its button box with OK and Cancel.
            auto* buttons = dialog.findChild<QDialogButtonBox*>();
            QVERIFY(buttons);
            QVERIFY(buttons->isVisible());
            QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
            QCOMPARE(widgetsNotAt(&dialog, 9), QStringList());
            const QList<QPushButton*> pushButtons = dialog.findChildren<QPushButton*>();
            QVERIFY(!pushButtons.isEmpty());
            for (const QPushButton* button : pushButtons) {
                // Hidden buttons are left out, because they need not have been laid out yet and
                // their width says nothing.
                if (button->isVisible())
                    QVERIFY2(button->width() >= 94, qPrintable(button->text()));
            }
            checked = true;
        },
        endWith(code));

    // Returns only after the queued function has ended the dialog with the code of this row.
    QCOMPARE(adjust.exec(), expectedResult);
    QVERIFY(checked);
}

void TestStandardDialogAdjust::fontDialogKeepsItsSelection()
{
    QFontDialog dialog;
    setPointSize(&dialog, callerPointSize);
    // Another family than the dialog's own, larger and bold, so that no part of it comes from there.
    const QStringList families = QFontDatabase().families();
    // A second family is needed so that one other than the dialog's own can be chosen.
    QVERIFY(families.size() > 1);
    const QString family = families.first() != tovren::test::TestEnvironment::sansFamily() ? families.first()
                                                                                            : families.at(1);
    dialog.setCurrentFont(QFont(family, 20, QFont::Bold));
    // Read back and not taken from the font passed in, because the dialog may settle on a slightly
    // different one from its lists.
    const QFont selected = dialog.currentFont();
    StandardDialogAdjust adjust(&dialog);

    bool checked = false;
    duringRun(
        [&dialog, &selected, &checked](QDialog* running) {
            QCOMPARE(running, &dialog);
            // Only the dialog's own font goes from 14 to 9 points; the current selection below
            // must still have its size of 20 and its bold weight.
            QCOMPARE(dialog.font().pointSize(), 9);
            QCOMPARE(dialog.currentFont().family(), selected.family());
            QCOMPARE(dialog.currentFont().pointSize(), selected.pointSize());
            QCOMPARE(dialog.currentFont().weight(), selected.weight());
            checked = true;
        },
        endWith(QDialog::Accepted));

    QCOMPARE(adjust.exec(), 1);
    QVERIFY(checked);
    // selectedFont() is filled in when the dialog is accepted, so it can be compared only after
    // the run.
    QCOMPARE(dialog.selectedFont().family(), selected.family());
    QCOMPARE(dialog.selectedFont().pointSize(), selected.pointSize());
}

void TestStandardDialogAdjust::adjustFontDialogFontIgnoresSmallAndEqualSizes_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("expectedPointSize");

    QTest::newRow("9 is applied") << 9 << 9;
    QTest::newRow("6 is applied") << 6 << 6;
    // Below 6 the call does nothing, so the 14 points set beforehand remain.
    QTest::newRow("5 is ignored") << 5 << callerPointSize;
}

void TestStandardDialogAdjust::adjustFontDialogFontIgnoresSmallAndEqualSizes()
{
    QFETCH(int, pointSize);
    QFETCH(int, expectedPointSize);

    QFontDialog dialog;
    setPointSize(&dialog, callerPointSize);
    auto* child = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(child);
    // Called directly, without a wrapper or a run. The child is compared as well, to show that the
    // size reaches the widgets inside the dialog.
    OverlayDialog::adjustFontDialogFont(&dialog, pointSize);
    QCOMPARE(dialog.font().pointSize(), expectedPointSize);
    QCOMPARE(child->font().pointSize(), expectedPointSize);
}

void TestStandardDialogAdjust::messageBoxAnswersItsStandardButton()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Delete"), QStringLiteral("Delete the view?"),
                    QMessageBox::Yes | QMessageBox::No);
    setPointSize(&box, callerPointSize);
    StandardDialogAdjust adjust(&box);

    bool checked = false;
    duringRun(
        [&box, &checked](QDialog* running) {
            QCOMPARE(running, &box);
            QCOMPARE(widgetsNotAt(&box, 9), QStringList());
            QVERIFY(box.button(QMessageBox::No)->width() >= 94);
            checked = true;
        },
        [&box](QDialog*) { box.button(QMessageBox::No)->click(); });

    // For a message box the result is the standard button clicked, not 0 or 1 as for the other
    // dialogs. That is why the run is ended by a click and not by done().
    QCOMPARE(adjust.exec(), int(QMessageBox::No));
    QVERIFY(checked);
}

void TestStandardDialogAdjust::getOpenFileName_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("expectedPath");

    QTest::newRow("accepted: the selected file") << true << true;
    QTest::newRow("cancelled: empty") << false << false;
}

void TestStandardDialogAdjust::getOpenFileName()
{
    QFETCH(bool, accept);
    QFETCH(bool, expectedPath);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("background.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    QWidget parent;
    QPixmap iconPixmap(16, 16);
    iconPixmap.fill(Qt::red);
    const QIcon icon(iconPixmap);
    const QString filter = QStringLiteral("Images (*.png);;All files (*)");
    // The second filter of the list, so that finding it selected in the dialog shows that the
    // passed value was used and not the first entry.
    QString selectedFilter = QStringLiteral("All files (*)");

    bool checked = false;
    duringRun(
        [&](QDialog* running) {
            auto* dialog = qobject_cast<QFileDialog*>(running);
            QVERIFY(dialog);
            QCOMPARE(dialog->parentWidget(), &parent);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Background picture"));
            QVERIFY(!dialog->windowIcon().isNull());
            QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("All files (*)"));
            QCOMPARE(dialog->fileMode(), QFileDialog::AnyFile);
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
            // The first flag comes from the caller, the other two from the wrapper.
            QCOMPARE(dialog->options(),
                     QFileDialog::DontResolveSymlinks | QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly);
            QCOMPARE(widgetsNotAt(dialog, 9), QStringList());
            checked = true;
        },
        [&](QDialog* running) {
            auto* dialog = qobject_cast<QFileDialog*>(running);
            // If the cast fails or the row cancels, the dialog is rejected, so the loop ends in
            // each case.
            if (dialog && accept) {
                // Picks another filter than the one passed in, for the last check of the test.
                dialog->selectNameFilter(QStringLiteral("Images (*.png)"));
                dialog->selectFile(path);
                running->accept(); // the file dialog's own accept, reached through the public slot
            } else {
                running->reject();
            }
        });

    const QString chosen = StandardDialogAdjust::getOpenFileName(&parent, QStringLiteral("Background picture"), icon,
                                                                 folder.path(), filter, &selectedFilter,
                                                                 QFileDialog::DontResolveSymlinks);
    QVERIFY(checked);
    QCOMPARE(chosen, expectedPath ? path : QString());
    // The caller's filter is read but not written back: it is unchanged although the accepted row
    // switched the dialog to the image filter.
    QCOMPARE(selectedFilter, QStringLiteral("All files (*)"));
}

void TestStandardDialogAdjust::withoutDialogNothingRuns()
{
    LogCapture assertions(QString::fromStdString(log4cxx::getQtAssertLogger()->getName()));
    // The cast gives the null pointer a dialog type, as the wrapper is built from a concrete
    // dialog class. Building it logs one warning.
    StandardDialogAdjust nothing(static_cast<QMessageBox*>(nullptr));
    QCOMPARE(assertions.messages(QStringLiteral("WARN")).size(), 1);
    // Without a dialog the result is 0, the same value as a rejected dialog, so callers treat it
    // as cancelled.
    QCOMPARE(nothing.exec(), 0);

    // A dialog its owner destroyed before the run is not touched.
    auto* box = new QMessageBox;
    // Takes no ownership of the box, so it has to notice the deletion below by itself before
    // exec() uses the pointer.
    StandardDialogAdjust late(box);
    delete box;
    QCOMPARE(late.exec(), 0);
}

QUORVEL_TEST_MAIN(TestStandardDialogAdjust)
#include "tst_standarddialogadjust.moc"
