/*
 * Checks the icon selection dialog alone and while it runs in a page, including the file dialog it
 * asks its host for. Tests of single properties use a dialog on the stack; runs use the rig, whose
 * hooks record what happens while the file dialog is open and check it afterwards. The picture
 * files are written once into a temporary folder that all tests share. The remembered name filter
 * outlives a single dialog, so the order of the tests matters.
 */
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedIconSelectDialog.h"
#include "tests/support/CapitalsTranslator.h"
#include "tests/support/IconSelectDialogScenarios.h"
#include "tests/support/OverlayedDialogRig.h"
#include "tests/support/TestEnvironment.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using tovren::Quorvel::OverlayDialog::OverlayedIconSelectDialog;
using tovren::test::CapitalsTranslator;
using tovren::test::child;
using tovren::test::filledPixmap;
using tovren::test::IconStep;

namespace {

// What the selection in the page names and checks its own way: its file dialog is asked of the
// host.
struct OverlayedIconSelectDialogRig : tovren::test::OverlayedDialogRig<OverlayedIconSelectDialog>
{
    OverlayedIconSelectDialogRig()
        : OverlayedDialogRig(QSize(900, 600))
    {
    }

    // A dialog without a picture answers with a pointer to a null pixmap and not with a null
    // pointer, as newDialog() checks.
    static const QPixmap* picture(const Dialog& dialog) { return dialog.icon(); }
    static bool isScaled(const Dialog& dialog) { return dialog.isIconScalable(); }
    static void setScaled(Dialog& dialog, bool scaled) { dialog.setIconScalable(scaled); }

    void whileFileDialogRuns(Dialog* running)
    {
        // During a run the dialog's parent is its host, and the host's parent is the frame, hence
        // two steps up. If either is missing the flag becomes false and checkAfterRun() reports
        // it.
        QWidget* runningFrame = running->parentWidget() ? running->parentWidget()->parentWidget() : nullptr;
        frameDisabledMeanwhile = runningFrame && !runningFrame->isEnabled();
    }
    // The spy has to listen before the request is emitted. A new one for each run starts the count
    // at 0, and checkAfterRun() relies on it being there.
    void beforeRun() { requests = std::make_unique<QSignalSpy>(dialog.data(), &Dialog::needFile); }
    void checkAfterRun() const
    {
        // The file request went through the host under its id, with the frame held still
        // meanwhile, and the dialog is back with its caller.
        QCOMPARE(requests->count(), 1);
        // The second argument of the request is its id.
        QCOMPARE(requests->at(0).at(1).toInt(), 815);
        QVERIFY(frameDisabledMeanwhile);
        QCOMPARE(dialog->parentWidget(), page());
    }

    // What the steps saw while the file dialog ran above the icon selection.
    bool frameDisabledMeanwhile = false;
    // Filled in the order in which the file dialogs open. A new rig starts with empty lists, so a
    // test finds just the entries of its own runs.
    QStringList preselectedFilters;
    QStringList fileDialogCaptions;
    std::unique_ptr<QSignalSpy> requests;
};

using Scenarios = tovren::test::IconSelectDialogScenarios<OverlayedIconSelectDialogRig>;

// Picked in a cancelled file dialog by nameFilterRemembered(), so it must not turn up among the
// preselected filters.
const QString bmpFilter = QStringLiteral("Windows Bitmap File (*.bmp *.dib *.ico)");

} // namespace

class TestOverlayedIconSelectDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the first test and its data rows, which name paths in this folder.
    void initTestCase() { Scenarios::writeFiles(m_folder); }
    void init();
    void cleanup() { m_rig.reset(); }

    void newDialog();
    void setIconShowsSize_data();
    void setIconShowsSize();
    void scaleCheckSetsScaling();
    void resizeMovesControls() { Scenarios::resizeMovesControls(); }
    void existingFileShownOnFirstShow_data();
    void existingFileShownOnFirstShow();
    void runReturnsChoice_data() { Scenarios::runReturnsChoice_data(m_folder); }
    void runReturnsChoice() { Scenarios::runReturnsChoice(*m_rig); }
    void languageChangeKeepsCallersTitle();
    // Last: it changes the filter that every later file dialog of the program preselects.
    void nameFilterRemembered();

private:
    // Builds the path without looking for the file, so it also serves for one that does not exist,
    // such as gone.png.
    QString filePath(const char* name) const { return m_folder.filePath(QLatin1String(name)); }

    QTemporaryDir m_folder;
    std::unique_ptr<OverlayedIconSelectDialogRig> m_rig;
};

void TestOverlayedIconSelectDialog::init()
{
    m_rig = std::make_unique<OverlayedIconSelectDialogRig>();
    QVERIFY(m_rig->start());
}

void TestOverlayedIconSelectDialog::newDialog()
{
    OverlayedIconSelectDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("OverlayedIconSelectDialog"));
    QCOMPARE(dialog.size(), QSize(550, 170));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("icon selection"));
    QCOMPARE(child<QLabel>(&dialog, "sizeLabel")->text(), QString());
    QVERIFY(child<QLineEdit>(&dialog, "nameEdit")->isReadOnly());
    QVERIFY(dialog.isIconScalable());
    // The order matters: the pointer is tested first and the pixmap behind it second.
    QVERIFY(dialog.icon() && dialog.icon()->isNull());
    QCOMPARE(dialog.result(), 0);
}

void TestOverlayedIconSelectDialog::setIconShowsSize_data()
{
    QTest::addColumn<QPixmap>("pixmap");
    QTest::addColumn<QString>("sizeText");
    QTest::newRow("48 x 16") << filledPixmap(48, 16) << "( 48 x 16 )";
    // A null picture has no size to show, so the label has to become empty instead of reading 0 x
    // 0.
    QTest::newRow("null") << QPixmap() << "";
}

void TestOverlayedIconSelectDialog::setIconShowsSize()
{
    QFETCH(QPixmap, pixmap);
    QFETCH(QString, sizeText);
    OverlayedIconSelectDialog dialog;
    // Sets another picture first, so the "null" row shows that the old size text is really removed
    // and not just never written.
    dialog.setIcon(filledPixmap(5, 5), QStringLiteral("first"));
    dialog.setIcon(pixmap, QStringLiteral("label icon"));
    QCOMPARE(child<QLabel>(&dialog, "sizeLabel")->text(), sizeText);
    QCOMPARE(dialog.icon()->size(), pixmap.size());
    QCOMPARE(dialog.iconName(), QStringLiteral("label icon"));
}

void TestOverlayedIconSelectDialog::scaleCheckSetsScaling()
{
    OverlayedIconSelectDialog dialog;
    dialog.setIcon(filledPixmap(30, 20), QString());
    auto* check = child<QCheckBox>(&dialog, "scaleCheck");
    auto* preview = child<QLabel>(&dialog, "iconLabel");
    // Scaling is on in a new dialog, so this one click turns it off.
    check->click();
    QVERIFY(!dialog.isIconScalable());
    // Without scaling the preview holds the picture in its own size, 30 x 20. Qt::ReturnByValue
    // selects the overload that returns a pixmap and not a pointer.
    QCOMPARE(preview->pixmap(Qt::ReturnByValue).size(), QSize(30, 20));
    // Now the other direction: the setter has to tick the box and stretch the preview to the size
    // of its label.
    dialog.setIconScalable(true);
    QVERIFY(check->isChecked());
    QVERIFY(dialog.isIconScalable());
    QCOMPARE(preview->pixmap(Qt::ReturnByValue).size(), preview->size());
}

void TestOverlayedIconSelectDialog::existingFileShownOnFirstShow_data()
{
    // A file name is shown only if there is a picture and its name leads to an existing file. Each
    // of the last two rows breaks one of these conditions.
    QTest::addColumn<QPixmap>("pixmap");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    // The field shows picture.png alone, without the folder.
    QTest::newRow("existing file") << filledPixmap(4, 4) << filePath("picture.png") << "picture.png";
    QTest::newRow("missing file") << filledPixmap(4, 4) << filePath("gone.png") << "";
    QTest::newRow("no picture") << QPixmap() << filePath("picture.png") << "";
}

void TestOverlayedIconSelectDialog::existingFileShownOnFirstShow()
{
    QFETCH(QPixmap, pixmap);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    OverlayedIconSelectDialog dialog;
    dialog.setIcon(pixmap, name);
    // The name is looked up at the first show and not in setIcon(), so the field is read only
    // after the window has appeared.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(child<QLineEdit>(&dialog, "nameEdit")->text(), shown);
}

void TestOverlayedIconSelectDialog::languageChangeKeepsCallersTitle()
{
    CapitalsTranslator translator("OverlayedIconSelectDialog");
    m_rig->dialog->setDialogTitle(QStringLiteral("Picture of the line label"));
    // Gives the size label a text, so that the language change has something it could wrongly
    // alter or clear.
    m_rig->dialog->setIcon(filledPixmap(48, 16), QString());
    auto* untitled = new OverlayedIconSelectDialog(m_rig->page());
    untitled->hide();

    translator.switchTo(true);
    QCOMPARE(m_rig->dialog->windowTitle(), QStringLiteral("Picture of the line label"));
    QCOMPARE(untitled->windowTitle(), QStringLiteral("ICON SELECTION"));
    QCOMPARE(child<QPushButton>(m_rig->dialog, "loadButton")->text(), QStringLiteral("LOAD"));
    QCOMPARE(child<QLineEdit>(m_rig->dialog, "nameEdit")->placeholderText(),
             QStringLiteral("CLICK BUTTON -->"));
    // The size is no text of the form's language.
    QCOMPARE(child<QLabel>(m_rig->dialog, "sizeLabel")->text(), QStringLiteral("( 48 x 16 )"));

    // The file dialog keeps the caption the dialog had when it was built.
    Scenarios::perform(*m_rig, untitled, {IconStep::LoadCancelled, IconStep::Ok}, QString());
    // Cancelling the file dialog does not end the icon selection, so the Ok that follows still
    // gives 1.
    QCOMPARE(untitled->exec(), 1);
    QVERIFY(!m_rig->gaveUp());
    QCOMPARE(m_rig->fileDialogCaptions, QStringList{QStringLiteral("icon selection")});
}

void TestOverlayedIconSelectDialog::nameFilterRemembered()
{
    // Each run builds a new dialog and deletes it afterwards, so a filter that carries over cannot
    // have been kept in the dialog itself. exec() returns after the steps are done, which makes
    // the delete possible here.
    const auto run = [this](const QList<IconStep>& steps, const QString& file, const QString& filter) {
        auto* dialog = new OverlayedIconSelectDialog(m_rig->page());
        Scenarios::perform(*m_rig, dialog, steps, file, filter);
        const int answer = dialog->exec();
        delete dialog;
        return answer;
    };
    // The three runs in turn: the first is offered PNG and accepts a JPEG file, the second is
    // offered JPEG and cancels with the bitmap filter, and the third is offered JPEG again.
    QCOMPARE(run({IconStep::LoadChosenFile, IconStep::Ok}, filePath("photo.jpg"), Scenarios::jpegFilter()), 1);
    QCOMPARE(run({IconStep::LoadCancelled, IconStep::Ok}, QString(), bmpFilter), 1);
    QCOMPARE(run({IconStep::LoadCancelled, IconStep::Ok}, QString(), QString()), 1);
    // Checked before the filters, since a run that was given up may have opened fewer file dialogs
    // than the list below expects.
    QVERIFY(!m_rig->gaveUp());
    // The first file dialog of the program offers PNG files; an accepted choice of another kind
    // is offered by every later one, a cancelled one changes nothing.
    QCOMPARE(m_rig->preselectedFilters,
             (QStringList{Scenarios::pngFilter(), Scenarios::jpegFilter(), Scenarios::jpegFilter()}));
}

QUORVEL_TEST_MAIN(TestOverlayedIconSelectDialog)
#include "tst_OverlayedIconSelectDialog.moc"
