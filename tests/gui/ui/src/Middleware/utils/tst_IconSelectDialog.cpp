/*
 * Tests the icon selection dialog: what it shows for a picture and a name, how a file is loaded
 * into the preview, what a modal run returns and what is carried over to the next dialog. The
 * picture files are written once into a temporary folder that all tests share. Modal runs are
 * driven by a callback registered before exec(), which acts inside the dialog's loop and has to
 * end it. Longer runs, with file dialogs in between, are scripted as steps through the rig and the
 * shared scenarios.
 */
#include "gui/ui/src/Middleware/utils/IconSelectDialog.h"
#include "gui/ui/src/Middleware/utils/IconSelectionRules.h"
#include "gui/ui/src/Middleware/utils/IconSublabel.h"
#include "tests/support/CapitalsTranslator.h"
#include "tests/support/IconSelectDialogScenarios.h"
#include "tests/support/ModalDialogRig.h"
#include "tests/support/TestEnvironment.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using tovren::Quorvel::utils::IconSelectDialog;
using tovren::Quorvel::utils::IconSublabel;
using tovren::test::CapitalsTranslator;
using tovren::test::child;
using tovren::test::filledPixmap;
using tovren::test::IconStep;
using tovren::test::whenModalOnTop;

namespace {

// What the modal selection names its own way.
struct IconSelectDialogRig : tovren::test::ModalDialogRig<IconSelectDialog>
{
    static const QPixmap* picture(const Dialog& dialog) { return dialog.pixmap(); }
    static bool isScaled(const Dialog& dialog) { return dialog.isScaled(); }
    static void setScaled(Dialog& dialog, bool scaled) { dialog.setScaled(scaled); }
    void whileFileDialogRuns(Dialog*) {}
    void beforeRun() {}
    void checkAfterRun() const {}

    // What the steps saw of each file dialog.
    QStringList preselectedFilters;
    QStringList fileDialogCaptions;
};

using Scenarios = tovren::test::IconSelectDialogScenarios<IconSelectDialogRig>;

} // namespace

class TestIconSelectDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots and their data functions, so the rows can rely on the files
    // being there.
    void initTestCase() { Scenarios::writeFiles(m_folder); }

    void newDialog();
    void scaling_data();
    void scaling();
    void resizeMovesControls() { Scenarios::resizeMovesControls(); }
    void nameShownWhenRun_data();
    void nameShownWhenRun();
    void runReturnsChoice_data();
    void runReturnsChoice();
    void loadNeedsAFileName_data();
    void loadNeedsAFileName();
    void geometryRemembered();
    void languageChange();

private:
    QString filePath(const char* name) const { return m_folder.filePath(QLatin1String(name)); }

    // Removes the folder and its files when the test object is destroyed.
    QTemporaryDir m_folder;
    // Tells that a callback had to give up on its dialog. Tests that use it set it to false before
    // their first run and check it after the last.
    bool m_gaveUp = false;
};

void TestIconSelectDialog::newDialog()
{
    IconSelectDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("IconSelectDialog"));
    QCOMPARE(dialog.size(), QSize(550, 170));
    QCOMPARE(child<QLabel>(&dialog, "sizeLabel")->text(), QString());
    QVERIFY(child<QLineEdit>(&dialog, "nameEdit")->isReadOnly());
    QVERIFY(dialog.isScaled());
    // pixmap() is dereferenced unchecked, so it has to point to an object even while no picture is
    // set.
    QVERIFY(dialog.pixmap()->isNull());
    // A picture handed in shows its size, between the pattern's brackets.
    dialog.setIcon(filledPixmap(48, 16), QStringLiteral("label icon"));
    QCOMPARE(child<QLabel>(&dialog, "sizeLabel")->text(), QStringLiteral("( 48 x 16 )"));
    // The size text follows the picture and not the name: a null pixmap empties it although the
    // name stays the same.
    dialog.setIcon(QPixmap(), QStringLiteral("label icon"));
    QCOMPARE(child<QLabel>(&dialog, "sizeLabel")->text(), QString());
}

void TestIconSelectDialog::scaling_data()
{
    QTest::addColumn<bool>("byClick");
    QTest::newRow("check box clicked") << true;
    QTest::newRow("setScaled(false)") << false;
}

void TestIconSelectDialog::scaling()
{
    QFETCH(bool, byClick);
    IconSelectDialog dialog;
    dialog.setIcon(filledPixmap(30, 20), QString());
    auto* check = child<QCheckBox>(&dialog, "scaleCheck");
    auto* preview = child<IconSublabel>(&dialog, "iconLabel");
    // A new dialog scales, so the 30 x 20 picture is stretched to exactly the size of the preview
    // label, without keeping its proportions.
    QCOMPARE(preview->pixmap(Qt::ReturnByValue).size(), preview->size());
    if (byClick)
        check->click();
    else
        dialog.setScaled(false);
    // Both ways have to leave the check box, isScaled() and the preview in step; a click is enough
    // because the box starts checked.
    QVERIFY(!check->isChecked());
    QVERIFY(!dialog.isScaled());
    QCOMPARE(preview->pixmap(Qt::ReturnByValue).size(), QSize(30, 20));
}

void TestIconSelectDialog::nameShownWhenRun_data()
{
    QTest::addColumn<QPixmap>("pixmap");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("nameShown");
    QTest::addColumn<QString>("sizeShown");
    // The size comes from the pixmap handed in and not from the file: picture.png itself is 30 x
    // 20, but 4 x 3 is shown.
    QTest::newRow("existing file") << filledPixmap(4, 3) << filePath("picture.png") << "picture.png"
                                   << "( 4 x 3 )";
    QTest::newRow("missing file") << filledPixmap(4, 3) << filePath("gone.png") << "" << "( 4 x 3 )";
    QTest::newRow("no picture") << QPixmap() << filePath("picture.png") << "" << "";
}

void TestIconSelectDialog::nameShownWhenRun()
{
    QFETCH(QPixmap, pixmap);
    QFETCH(QString, name);
    QFETCH(QString, nameShown);
    QFETCH(QString, sizeShown);
    IconSelectDialog dialog;
    dialog.setIcon(pixmap, name);
    m_gaveUp = false;
    // A marker that matches no row: if the callback never ran, the comparison would fail instead
    // of passing where an empty name is expected.
    QString shownWhileRunning = QStringLiteral("not read");
    // The name is read while the dialog runs, and reject() then lets exec() return.
    whenModalOnTop(&dialog, [&]() {
        shownWhileRunning = child<QLineEdit>(&dialog, "nameEdit")->text();
        dialog.reject();
    }, &m_gaveUp);
    dialog.exec();
    QVERIFY(!m_gaveUp);
    QCOMPARE(shownWhileRunning, nameShown);
    QCOMPARE(child<QLabel>(&dialog, "sizeLabel")->text(), sizeShown);
}

void TestIconSelectDialog::runReturnsChoice_data()
{
    // Declares the columns, so it has to come before the rows added by the loop.
    Scenarios::runReturnsChoice_data(m_folder);
    for (const auto& [name, ending] :
         {std::pair{"Escape", IconStep::Escape}, std::pair{"window closed", IconStep::CloseWindow}})
        Scenarios::addEndedAfterAChoice(name, ending, filePath("picture.png"));
}

void TestIconSelectDialog::runReturnsChoice()
{
    IconSelectDialogRig rig;
    Scenarios::runReturnsChoice(rig);
}

void TestIconSelectDialog::loadNeedsAFileName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QSize>("size");
    QTest::newRow("full path") << filePath("picture.png") << "picture.png" << QSize(30, 20);
    // The folder holds picture.png, so only the missing slash stops the load.
    QTest::newRow("no slash") << "picture.png" << "" << QSize(12, 12);
    // A path ending with a slash has no file name part, so nothing is loaded and the 12 x 12
    // preview stays.
    QTest::newRow("ends with a slash") << m_folder.path() + QLatin1Char('/') << "" << QSize(12, 12);
    QTest::newRow("no picture") << filePath("notes.png") << "" << QSize(12, 12);
}

void TestIconSelectDialog::loadNeedsAFileName()
{
    QFETCH(QString, path);
    QFETCH(QString, shown);
    QFETCH(QSize, size);
    // The current folder belongs to the whole process. It is put back right after the load and
    // before the first QCOMPARE, because a failed comparison returns at once and would leave later
    // tests in the wrong folder.
    const QString previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_folder.path()));
    QWidget dialog;
    IconSublabel preview(&dialog);
    preview.setPixmap(filledPixmap(12, 12));
    preview.setIconName(QStringLiteral(":/before"));
    const QString loaded = tovren::Quorvel::utils::loadIconFile(&preview, &dialog, path);
    QDir::setCurrent(previousFolder);
    QCOMPARE(loaded, shown);
    QCOMPARE(preview.pixmapPointer()->size(), size);
    // A failed load leaves the name as it was, just like the picture. A successful one stores the
    // full path in the label but returns only the file name.
    QCOMPARE(preview.iconName(), shown.isEmpty() ? QStringLiteral(":/before") : path);
    // The wait cursor is gone again.
    QCOMPARE(dialog.cursor().shape(), Qt::ArrowCursor);
}

void TestIconSelectDialog::geometryRemembered()
{
    // Runs a dialog on the pixmap, resizes it when a size is given and ends it with Ok or Cancel;
    // answers the geometry it opened with.
    const auto run = [this](const QPixmap& pixmap, bool accept, const QSize& resized) {
        // Owns the dialog created next and deletes it when the run ends. Each run thus has a new
        // dialog, and a remembered geometry cannot come from the old object.
        QWidget view;
        auto* dialog = new IconSelectDialog(&view);
        dialog->setIcon(pixmap, QString());
        QRect opened;
        whenModalOnTop(dialog, [&]() {
            opened = dialog->geometry();
            // A default QSize is invalid and means that the dialog keeps the size it opened with.
            if (resized.isValid())
                dialog->resize(resized);
            // The cast reaches accept() through QDialog, where it is public; as it is virtual, an
            // override in the dialog still runs.
            if (accept)
                static_cast<QDialog*>(dialog)->accept();
            else
                dialog->reject();
        }, &m_gaveUp);
        dialog->exec();
        return opened;
    };
    m_gaveUp = false;
    const QPixmap picture = filledPixmap(8, 8);
    // Expects the default size, so no earlier test may leave another one remembered.
    QCOMPARE(run(picture, true, QSize(650, 210)).size(), QSize(550, 170));
    // Accepted with a picture at 650 x 210: the next one on a picture opens there, a cancelled one
    // changes nothing.
    QCOMPARE(run(picture, false, QSize(700, 300)).size(), QSize(650, 210));
    // Opens at 650 x 210 again, which shows that the 700 x 300 of the cancelled run was not
    // stored.
    QCOMPARE(run(picture, true, QSize()).size(), QSize(650, 210));
    // One opened without picture forgets it, even when accepted larger.
    QCOMPARE(run(QPixmap(), true, QSize(700, 300)).size(), QSize(550, 170));
    // Back at the default, so neither 650 x 210 nor the 700 x 300 accepted without a picture is
    // left.
    QCOMPARE(run(picture, true, QSize()).size(), QSize(550, 170));
    QVERIFY(!m_gaveUp);
}

void TestIconSelectDialog::languageChange()
{
    CapitalsTranslator translator("IconSelectDialog");
    IconSelectDialog dialog;
    dialog.setIcon(filledPixmap(48, 16), QString());
    // Switched after the dialog was built, so the capitals appear only if the dialog renews its
    // texts on a language change.
    translator.switchTo(true);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("ICON SELECTION"));
    QCOMPARE(child<QPushButton>(&dialog, "loadButton")->text(), QStringLiteral("LOAD"));
    QCOMPARE(child<QLineEdit>(&dialog, "nameEdit")->placeholderText(),
             QStringLiteral("CLICK BUTTON -->"));
    QCOMPARE(child<QLabel>(&dialog, "sizeLabel")->text(), QStringLiteral("( 48 x 16 )"));

    // The file dialogs keep the caption of the built dialog, and each preselects PNG files, also
    // after the operator loaded a JPEG file.
    IconSelectDialogRig rig;
    // Sets up the steps before exec(); they act once its modal loop runs, and the last one, Ok,
    // ends it with 1.
    Scenarios::perform(rig, &dialog, {IconStep::LoadChosenFile, IconStep::LoadCancelled, IconStep::Ok},
                       filePath("photo.jpg"), Scenarios::jpegFilter());
    QCOMPARE(dialog.exec(), 1);
    QVERIFY(!rig.gaveUp());
    QCOMPARE(rig.fileDialogCaptions,
             (QStringList{QStringLiteral("icon selection"), QStringLiteral("icon selection")}));
    QCOMPARE(rig.preselectedFilters, (QStringList{Scenarios::pngFilter(), Scenarios::pngFilter()}));
    // 40 x 10 is the picture loaded by the first file dialog; cancelling the second one leaves it
    // in place.
    QCOMPARE(dialog.pixmap()->size(), QSize(40, 10));
}

QUORVEL_TEST_MAIN(TestIconSelectDialog)
#include "tst_IconSelectDialog.moc"
