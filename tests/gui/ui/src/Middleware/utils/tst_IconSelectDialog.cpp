#include "gui/ui/src/Middleware/utils/IconSelectDialog.h"
#include "gui/ui/src/Middleware/utils/IconSelectionRules.h"
#include "gui/ui/src/Middleware/utils/IconSublabel.h"
#include "tests/support/CapitalsTranslator.h"
#include "tests/support/ModalRunSteps.h"
#include "tests/support/TestEnvironment.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using tovren::Quorvel::utils::IconSelectDialog;
using tovren::Quorvel::utils::IconSublabel;
using tovren::test::CapitalsTranslator;
using tovren::test::whenModalOnTop;
using tovren::test::whenNestedOnTop;

namespace {

// What the operator does while the dialog runs, one step after the other.
enum class Step {
    LoadChosenFile, // opens the file dialog and accepts the test's file in it
    LoadCancelled,  // opens the file dialog and cancels it
    UncheckScale,
    Ok,
    Cancel,
    Escape,
    CloseWindow,
};

const QString pngFilter = QStringLiteral("Portable Network Graphics File (*.png)");
const QString jpegFilter = QStringLiteral("Joint Photographic Experts Group File (*.jpeg *.jpg)");

QPixmap filledPixmap(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::darkGreen);
    return pixmap;
}

// What the widget base takes from a finished dialog: the picture, its name and the scaling, only
// after an accepted run with a picture.
struct Choice
{
    QSize size;
    QString name;
    bool scalable = true;
};

Choice takenChoice(const IconSelectDialog& dialog, int result, const Choice& before)
{
    if (result != 1 || dialog.pixmap()->isNull())
        return before;
    return Choice{dialog.pixmap()->size(), dialog.iconName(), dialog.isScaled()};
}

template <typename Widget>
Widget* child(const QWidget* dialog, const char* name)
{
    return dialog->findChild<Widget*>(QLatin1String(name));
}

} // namespace

Q_DECLARE_METATYPE(Step)

class TestIconSelectDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void newDialog();
    void scaling_data();
    void scaling();
    void resizeMovesControls();
    void nameShownWhenRun_data();
    void nameShownWhenRun();
    void runReturnsChoice_data();
    void runReturnsChoice();
    void loadNeedsAFileName_data();
    void loadNeedsAFileName();
    void geometryRemembered();
    void languageChange();

private:
    // Performs the steps, each once the icon selection is on top again.
    void perform(IconSelectDialog* dialog, QList<Step> steps, const QString& file,
                 const QString& filter = QString());
    QString filePath(const char* name) const { return m_folder.filePath(QLatin1String(name)); }

    QTemporaryDir m_folder;
    bool m_gaveUp = false;
    // What the steps saw of each file dialog.
    QStringList m_preselectedFilters;
    QStringList m_fileDialogCaptions;
};

void TestIconSelectDialog::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QVERIFY(filledPixmap(30, 20).save(filePath("picture.png")));
    QVERIFY(filledPixmap(40, 10).save(filePath("photo.jpg")));
    QFile text(filePath("notes.png"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("no picture");
}

void TestIconSelectDialog::perform(IconSelectDialog* dialog, QList<Step> steps,
                                   const QString& file, const QString& filter)
{
    if (steps.isEmpty())
        return;
    const Step step = steps.takeFirst();
    whenModalOnTop(dialog, [=]() {
        auto* buttons = child<QDialogButtonBox>(dialog, "buttonBox");
        switch (step) {
        case Step::LoadChosenFile:
        case Step::LoadCancelled: {
            const bool open = step == Step::LoadChosenFile;
            whenNestedOnTop<QFileDialog>(dialog, [=](QFileDialog* fileDialog) {
                m_preselectedFilters << fileDialog->selectedNameFilter();
                m_fileDialogCaptions << fileDialog->windowTitle();
                if (!filter.isEmpty())
                    fileDialog->selectNameFilter(filter);
                if (open) {
                    // Typed into the file name field, which holds the focus: the dialog's own
                    // selection does not replace a focused field's text.
                    fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
                    QMetaObject::invokeMethod(fileDialog, "accept");
                } else {
                    fileDialog->findChild<QDialogButtonBox*>()
                        ->button(QDialogButtonBox::Cancel)
                        ->click();
                }
            }, &m_gaveUp);
            child<QPushButton>(dialog, "loadButton")->click();
            break;
        }
        case Step::UncheckScale:
            child<QCheckBox>(dialog, "scaleCheck")->click();
            break;
        case Step::Ok:
            buttons->button(QDialogButtonBox::Ok)->click();
            break;
        case Step::Cancel:
            buttons->button(QDialogButtonBox::Cancel)->click();
            break;
        case Step::Escape:
            QTest::keyClick(child<QPushButton>(dialog, "loadButton"), Qt::Key_Escape);
            break;
        case Step::CloseWindow:
            dialog->close();
            break;
        }
        perform(dialog, steps, file, filter);
    }, &m_gaveUp);
}

void TestIconSelectDialog::newDialog()
{
    IconSelectDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("IconSelectDialog"));
    QCOMPARE(dialog.size(), QSize(550, 170));
    QCOMPARE(child<QLabel>(&dialog, "sizeLabel")->text(), QString());
    QVERIFY(child<QLineEdit>(&dialog, "nameEdit")->isReadOnly());
    QVERIFY(dialog.isScaled());
    QVERIFY(dialog.pixmap()->isNull());
    // A picture handed in shows its size, between the pattern's brackets.
    dialog.setIcon(filledPixmap(48, 16), QStringLiteral("label icon"));
    QCOMPARE(child<QLabel>(&dialog, "sizeLabel")->text(), QStringLiteral("( 48 x 16 )"));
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
    QCOMPARE(preview->pixmap(Qt::ReturnByValue).size(), preview->size());
    if (byClick)
        check->click();
    else
        dialog.setScaled(false);
    QVERIFY(!check->isChecked());
    QVERIFY(!dialog.isScaled());
    QCOMPARE(preview->pixmap(Qt::ReturnByValue).size(), QSize(30, 20));
}

void TestIconSelectDialog::resizeMovesControls()
{
    IconSelectDialog dialog;
    const QStringList names{QStringLiteral("iconLabel"),  QStringLiteral("sizeLabel"),
                            QStringLiteral("nameLabel"),  QStringLiteral("nameEdit"),
                            QStringLiteral("loadButton"), QStringLiteral("scaleCheck"),
                            QStringLiteral("buttonBox")};
    QHash<QString, QRect> before;
    for (const QString& name : names)
        before[name] = dialog.findChild<QWidget*>(name)->geometry();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.resize(dialog.size() + QSize(100, 40));

    const auto moved = [&](const char* name) {
        return dialog.findChild<QWidget*>(QLatin1String(name))->geometry();
    };
    QCOMPARE(moved("iconLabel"), before[QStringLiteral("iconLabel")].adjusted(0, 0, 100, 40));
    QCOMPARE(moved("sizeLabel"), before[QStringLiteral("sizeLabel")].translated(0, 40));
    for (const char* name : {"nameLabel", "nameEdit", "loadButton", "scaleCheck"})
        QCOMPARE(moved(name), before[QLatin1String(name)].translated(100, 0));
    QCOMPARE(moved("buttonBox"), before[QStringLiteral("buttonBox")].adjusted(0, 40, 100, 40));
}

void TestIconSelectDialog::nameShownWhenRun_data()
{
    QTest::addColumn<QPixmap>("pixmap");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("nameShown");
    QTest::addColumn<QString>("sizeShown");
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
    QString shownWhileRunning = QStringLiteral("not read");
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
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("result");
    QTest::addColumn<QSize>("takenSize");
    QTest::addColumn<QString>("takenName");
    QTest::addColumn<bool>("takenScalable");
    QTest::addColumn<QString>("nameShown");
    QTest::addColumn<QString>("sizeShown");
    const QString picture = filePath("picture.png");
    const QString before = QStringLiteral(":/before");
    QTest::newRow("picture chosen, scaling off")
        << QList<Step>{Step::LoadChosenFile, Step::UncheckScale, Step::Ok} << picture << 1
        << QSize(30, 20) << picture << false << "picture.png" << "( 30 x 20 )";
    QTest::newRow("file that is no picture")
        << QList<Step>{Step::LoadChosenFile, Step::Ok} << filePath("notes.png") << 1 << QSize(12, 12)
        << before << true << "" << "( 12 x 12 )";
    QTest::newRow("file dialog cancelled") << QList<Step>{Step::LoadCancelled, Step::Ok} << picture
                                           << 1 << QSize(12, 12) << before << true << ""
                                           << "( 12 x 12 )";
    const QList<Step> choice{Step::LoadChosenFile, Step::UncheckScale};
    for (const auto& [name, ending] : {std::pair{"Cancel", Step::Cancel},
                                       std::pair{"Escape", Step::Escape},
                                       std::pair{"window closed", Step::CloseWindow}}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 after a choice").arg(QLatin1String(name))))
            << choice + QList<Step>{ending} << picture << 0 << QSize(12, 12) << before << true
            << "picture.png" << "( 30 x 20 )";
    }
}

void TestIconSelectDialog::runReturnsChoice()
{
    QFETCH(QList<Step>, steps);
    QFETCH(QString, file);
    QFETCH(int, result);
    QFETCH(QSize, takenSize);
    QFETCH(QString, takenName);
    QFETCH(bool, takenScalable);
    QFETCH(QString, nameShown);
    QFETCH(QString, sizeShown);
    const Choice before{QSize(12, 12), QStringLiteral(":/before"), true};
    QWidget view;
    auto* dialog = new IconSelectDialog(&view);
    dialog->setScaled(before.scalable);
    dialog->setIcon(filledPixmap(12, 12), before.name);
    m_gaveUp = false;

    perform(dialog, steps, file);
    const int answer = dialog->exec();

    QVERIFY2(!m_gaveUp, "a step found no dialog to act on");
    QCOMPARE(answer, result);
    const Choice taken = takenChoice(*dialog, answer, before);
    QCOMPARE(taken.size, takenSize);
    QCOMPARE(taken.name, takenName);
    QCOMPARE(taken.scalable, takenScalable);
    QCOMPARE(child<QLineEdit>(dialog, "nameEdit")->text(), nameShown);
    QCOMPARE(child<QLabel>(dialog, "sizeLabel")->text(), sizeShown);
    QVERIFY(dialog->findChildren<QFileDialog*>().isEmpty());
}

void TestIconSelectDialog::loadNeedsAFileName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QSize>("size");
    QTest::newRow("full path") << filePath("picture.png") << "picture.png" << QSize(30, 20);
    // The folder holds picture.png, so only the missing slash stops the load.
    QTest::newRow("no slash") << "picture.png" << "" << QSize(12, 12);
    QTest::newRow("ends with a slash") << m_folder.path() + QLatin1Char('/') << "" << QSize(12, 12);
    QTest::newRow("no picture") << filePath("notes.png") << "" << QSize(12, 12);
}

void TestIconSelectDialog::loadNeedsAFileName()
{
    QFETCH(QString, path);
    QFETCH(QString, shown);
    QFETCH(QSize, size);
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
    QCOMPARE(preview.iconName(), shown.isEmpty() ? QStringLiteral(":/before") : path);
    // The wait cursor is gone again.
    QCOMPARE(dialog.cursor().shape(), Qt::ArrowCursor);
}

void TestIconSelectDialog::geometryRemembered()
{
    // Runs a dialog on the pixmap, resizes it when a size is given and ends it with Ok or Cancel;
    // answers the geometry it opened with.
    const auto run = [this](const QPixmap& pixmap, bool accept, const QSize& resized) {
        QWidget view;
        auto* dialog = new IconSelectDialog(&view);
        dialog->setIcon(pixmap, QString());
        QRect opened;
        whenModalOnTop(dialog, [&]() {
            opened = dialog->geometry();
            if (resized.isValid())
                dialog->resize(resized);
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
    QCOMPARE(run(picture, true, QSize(650, 210)).size(), QSize(550, 170));
    // Accepted with a picture at 650 x 210: the next one on a picture opens there, a cancelled one
    // changes nothing.
    QCOMPARE(run(picture, false, QSize(700, 300)).size(), QSize(650, 210));
    QCOMPARE(run(picture, true, QSize()).size(), QSize(650, 210));
    // One opened without picture forgets it, even when accepted larger.
    QCOMPARE(run(QPixmap(), true, QSize(700, 300)).size(), QSize(550, 170));
    QCOMPARE(run(picture, true, QSize()).size(), QSize(550, 170));
    QVERIFY(!m_gaveUp);
}

void TestIconSelectDialog::languageChange()
{
    CapitalsTranslator translator("IconSelectDialog");
    IconSelectDialog dialog;
    dialog.setIcon(filledPixmap(48, 16), QString());
    translator.switchTo(true);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("ICON SELECTION"));
    QCOMPARE(child<QPushButton>(&dialog, "loadButton")->text(), QStringLiteral("LOAD"));
    QCOMPARE(child<QLineEdit>(&dialog, "nameEdit")->placeholderText(),
             QStringLiteral("CLICK BUTTON -->"));
    QCOMPARE(child<QLabel>(&dialog, "sizeLabel")->text(), QStringLiteral("( 48 x 16 )"));

    // The file dialogs keep the caption of the built dialog, and each preselects PNG files, also
    // after the operator loaded a JPEG file.
    m_gaveUp = false;
    m_fileDialogCaptions.clear();
    m_preselectedFilters.clear();
    perform(&dialog, {Step::LoadChosenFile, Step::LoadCancelled, Step::Ok}, filePath("photo.jpg"),
            jpegFilter);
    QCOMPARE(dialog.exec(), 1);
    QVERIFY(!m_gaveUp);
    QCOMPARE(m_fileDialogCaptions,
             (QStringList{QStringLiteral("icon selection"), QStringLiteral("icon selection")}));
    QCOMPARE(m_preselectedFilters, (QStringList{pngFilter, pngFilter}));
    QCOMPARE(dialog.pixmap()->size(), QSize(40, 10));
}

QUORVEL_TEST_MAIN(TestIconSelectDialog)
#include "tst_IconSelectDialog.moc"
