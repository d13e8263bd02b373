#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainerFrame.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedIconSelectDialog.h"
#include "tests/support/CapitalsTranslator.h"
#include "tests/support/OverlayHost.h"
#include "tests/support/OverlayRunSteps.h"
#include "tests/support/TestEnvironment.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using tovren::Quorvel::OXMAWidgetContainerFrame;
using tovren::Quorvel::OverlayDialog::OverlayedDialog;
using tovren::Quorvel::OverlayDialog::OverlayedIconSelectDialog;
using tovren::test::CapitalsTranslator;
using tovren::test::OverlayHost;
using tovren::test::usableWidget;
using tovren::test::whenReady;

namespace {

// What the operator does while the dialog runs, one step after the other.
enum class Step {
    LoadChosenFile, // opens the file dialog, selects the row's file and opens it
    LoadCancelled,  // opens the file dialog and cancels it
    UncheckScale,
    Ok,
    Cancel,
};

const QString bmpFilter = QStringLiteral("Windows Bitmap File (*.bmp *.dib *.ico)");
const QString jpegFilter = QStringLiteral("Joint Photographic Experts Group File (*.jpeg *.jpg)");
const QString pngFilter = QStringLiteral("Portable Network Graphics File (*.png)");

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

Choice takenChoice(const OverlayedIconSelectDialog& dialog, int result, const Choice& before)
{
    const QPixmap* pixmap = dialog.icon();
    if (result != 1 || !pixmap || pixmap->isNull())
        return before;
    return Choice{pixmap->size(), dialog.iconName(), dialog.isIconScalable()};
}

template <typename Widget>
Widget* child(const QWidget* dialog, const char* name)
{
    return dialog->findChild<Widget*>(QLatin1String(name));
}

} // namespace

Q_DECLARE_METATYPE(Step)

class TestOverlayedIconSelectDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newDialog();
    void setIconShowsSize_data();
    void setIconShowsSize();
    void scaleCheckSetsScaling();
    void resizeMovesControls();
    void existingFileShownOnFirstShow_data();
    void existingFileShownOnFirstShow();
    void runReturnsChoice_data();
    void runReturnsChoice();
    void languageChangeKeepsCallersTitle();
    // Last: it changes the filter that every later file dialog of the program preselects.
    void nameFilterRemembered();

private:
    // Performs the steps, each once the icon selection can be used again.
    void perform(OverlayedIconSelectDialog* dialog, QList<Step> steps, const QString& file,
                 const QString& filter = QString());
    void giveUp();
    QString filePath(const char* name) const { return m_folder.filePath(QLatin1String(name)); }

    QTemporaryDir m_folder;
    std::unique_ptr<OXMAWidgetContainerFrame> m_pFrame;
    QPointer<OverlayedIconSelectDialog> m_pDialog;
    bool m_gaveUp = false;
    // What the steps saw while the file dialog ran above the icon selection.
    bool m_frameDisabledMeanwhile = false;
    QStringList m_preselectedFilters;
    QStringList m_fileDialogCaptions;
};

void TestOverlayedIconSelectDialog::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QVERIFY(filledPixmap(30, 20).save(filePath("picture.png")));
    QVERIFY(filledPixmap(40, 10).save(filePath("photo.jpg")));
    QFile text(filePath("notes.png"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("no picture");
}

void TestOverlayedIconSelectDialog::init()
{
    m_pFrame = std::make_unique<OXMAWidgetContainerFrame>();
    m_pFrame->resize(900, 600);
    QVERIFY(OverlayHost::prepareFrame(m_pFrame.get()));
    m_pDialog = new OverlayedIconSelectDialog(m_pFrame->getOXMAWidget());
    m_pDialog->hide();
    m_gaveUp = false;
    m_frameDisabledMeanwhile = false;
    m_preselectedFilters.clear();
    m_fileDialogCaptions.clear();
}

void TestOverlayedIconSelectDialog::cleanup()
{
    m_pFrame.reset();
}

void TestOverlayedIconSelectDialog::giveUp()
{
    m_gaveUp = true;
    m_pFrame->closeRequest();
}

void TestOverlayedIconSelectDialog::perform(OverlayedIconSelectDialog* dialog, QList<Step> steps,
                                            const QString& file, const QString& filter)
{
    if (steps.isEmpty())
        return;
    const auto dialogUsable = [dialog]() { return dialog->isVisible() && dialog->isEnabled(); };
    const auto giveUp = [this]() { this->giveUp(); };
    const Step step = steps.takeFirst();
    QWidget* frame = m_pFrame.get();
    whenReady(dialog, dialogUsable, [=]() {
        auto* buttons = child<QDialogButtonBox>(dialog, "buttonBox");
        switch (step) {
        case Step::LoadChosenFile:
        case Step::LoadCancelled: {
            const bool open = step == Step::LoadChosenFile;
            child<QPushButton>(dialog, "loadButton")->click();
            whenReady(
                dialog, [frame]() { return usableWidget<QFileDialog>(frame) != nullptr; },
                [=]() {
                    auto* fileDialog = usableWidget<QFileDialog>(frame);
                    m_preselectedFilters << fileDialog->selectedNameFilter();
                    m_fileDialogCaptions << fileDialog->windowTitle();
                    QWidget* runningFrame = dialog->parentWidget()
                                                ? dialog->parentWidget()->parentWidget()
                                                : nullptr;
                    m_frameDisabledMeanwhile = runningFrame && !runningFrame->isEnabled();
                    if (!filter.isEmpty())
                        fileDialog->selectNameFilter(filter);
                    if (open) {
                        // Typed into the file name field, which holds the focus: the
                        // dialog's own selection does not replace a focused field's text.
                        fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                            ->setText(file);
                        // What the Open button does, without waiting for it to be enabled.
                        QMetaObject::invokeMethod(fileDialog, "accept");
                    } else {
                        fileDialog->findChild<QDialogButtonBox*>()
                            ->button(QDialogButtonBox::Cancel)
                            ->click();
                    }
                },
                giveUp);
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
        }
        perform(dialog, steps, file, filter);
    }, giveUp);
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
    QVERIFY(dialog.icon() && dialog.icon()->isNull());
    QCOMPARE(dialog.result(), 0);
}

void TestOverlayedIconSelectDialog::setIconShowsSize_data()
{
    QTest::addColumn<QPixmap>("pixmap");
    QTest::addColumn<QString>("sizeText");
    QTest::newRow("48 x 16") << filledPixmap(48, 16) << "( 48 x 16 )";
    QTest::newRow("null") << QPixmap() << "";
}

void TestOverlayedIconSelectDialog::setIconShowsSize()
{
    QFETCH(QPixmap, pixmap);
    QFETCH(QString, sizeText);
    OverlayedIconSelectDialog dialog;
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
    check->click();
    QVERIFY(!dialog.isIconScalable());
    QCOMPARE(preview->pixmap(Qt::ReturnByValue).size(), QSize(30, 20));
    dialog.setIconScalable(true);
    QVERIFY(check->isChecked());
    QVERIFY(dialog.isIconScalable());
    QCOMPARE(preview->pixmap(Qt::ReturnByValue).size(), preview->size());
}

void TestOverlayedIconSelectDialog::resizeMovesControls()
{
    OverlayedIconSelectDialog dialog;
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

    const auto geometry = [&dialog](const QString& name) {
        return dialog.findChild<QWidget*>(name)->geometry();
    };
    QCOMPARE(geometry(QStringLiteral("iconLabel")),
             before[QStringLiteral("iconLabel")].adjusted(0, 0, 100, 40));
    QCOMPARE(geometry(QStringLiteral("sizeLabel")),
             before[QStringLiteral("sizeLabel")].translated(0, 40));
    for (const char* name : {"nameLabel", "nameEdit", "loadButton", "scaleCheck"}) {
        QCOMPARE(geometry(QLatin1String(name)), before[QLatin1String(name)].translated(100, 0));
    }
    QCOMPARE(geometry(QStringLiteral("buttonBox")),
             before[QStringLiteral("buttonBox")].adjusted(0, 40, 100, 40));
}

void TestOverlayedIconSelectDialog::existingFileShownOnFirstShow_data()
{
    QTest::addColumn<QPixmap>("pixmap");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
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
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(child<QLineEdit>(&dialog, "nameEdit")->text(), shown);
}

void TestOverlayedIconSelectDialog::runReturnsChoice_data()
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
    QTest::newRow("cancelled after a choice")
        << QList<Step>{Step::LoadChosenFile, Step::UncheckScale, Step::Cancel} << picture << 0
        << QSize(12, 12) << before << true << "picture.png" << "( 30 x 20 )";
}

void TestOverlayedIconSelectDialog::runReturnsChoice()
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
    m_pDialog->setIconScalable(before.scalable);
    m_pDialog->setIcon(filledPixmap(12, 12), before.name);
    QSignalSpy requests(m_pDialog.data(), &OverlayedIconSelectDialog::needFile);

    perform(m_pDialog, steps, file);
    const int answer = m_pDialog->exec();

    QVERIFY2(!m_gaveUp, "a step found no dialog to act on");
    QCOMPARE(answer, result);
    const Choice taken = takenChoice(*m_pDialog, answer, before);
    QCOMPARE(taken.size, takenSize);
    QCOMPARE(taken.name, takenName);
    QCOMPARE(taken.scalable, takenScalable);
    QCOMPARE(child<QLineEdit>(m_pDialog, "nameEdit")->text(), nameShown);
    QCOMPARE(child<QLabel>(m_pDialog, "sizeLabel")->text(), sizeShown);
    // The file request went through the host under its id, with the frame held still meanwhile,
    // and the file dialog is gone afterwards.
    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests.at(0).at(1).toInt(), 815);
    QVERIFY(m_frameDisabledMeanwhile);
    QVERIFY(m_pDialog->findChildren<QFileDialog*>().isEmpty());
    QCOMPARE(m_pDialog->parentWidget(), m_pFrame->getOXMAWidget());
}

void TestOverlayedIconSelectDialog::languageChangeKeepsCallersTitle()
{
    CapitalsTranslator translator("OverlayedIconSelectDialog");
    m_pDialog->setDialogTitle(QStringLiteral("Picture of the line label"));
    m_pDialog->setIcon(filledPixmap(48, 16), QString());
    auto* untitled = new OverlayedIconSelectDialog(m_pFrame->getOXMAWidget());
    untitled->hide();

    translator.switchTo(true);
    QCOMPARE(m_pDialog->windowTitle(), QStringLiteral("Picture of the line label"));
    QCOMPARE(untitled->windowTitle(), QStringLiteral("ICON SELECTION"));
    QCOMPARE(child<QPushButton>(m_pDialog, "loadButton")->text(), QStringLiteral("LOAD"));
    QCOMPARE(child<QLineEdit>(m_pDialog, "nameEdit")->placeholderText(),
             QStringLiteral("CLICK BUTTON -->"));
    // The size is no text of the form's language.
    QCOMPARE(child<QLabel>(m_pDialog, "sizeLabel")->text(), QStringLiteral("( 48 x 16 )"));

    // The file dialog keeps the caption the dialog had when it was built.
    perform(untitled, {Step::LoadCancelled, Step::Ok}, QString());
    QCOMPARE(untitled->exec(), 1);
    QVERIFY(!m_gaveUp);
    QCOMPARE(m_fileDialogCaptions, QStringList{QStringLiteral("icon selection")});
}

void TestOverlayedIconSelectDialog::nameFilterRemembered()
{
    const auto run = [this](const QList<Step>& steps, const QString& file, const QString& filter) {
        auto* dialog = new OverlayedIconSelectDialog(m_pFrame->getOXMAWidget());
        perform(dialog, steps, file, filter);
        const int answer = dialog->exec();
        delete dialog;
        return answer;
    };
    QCOMPARE(run({Step::LoadChosenFile, Step::Ok}, filePath("photo.jpg"), jpegFilter), 1);
    QCOMPARE(run({Step::LoadCancelled, Step::Ok}, QString(), bmpFilter), 1);
    QCOMPARE(run({Step::LoadCancelled, Step::Ok}, QString(), QString()), 1);
    QVERIFY(!m_gaveUp);
    // The first file dialog of the program offers PNG files; an accepted choice of another kind
    // is offered by every later one, a cancelled one changes nothing.
    QCOMPARE(m_preselectedFilters, (QStringList{pngFilter, jpegFilter, jpegFilter}));
}

QUORVEL_TEST_MAIN(TestOverlayedIconSelectDialog)
#include "tst_OverlayedIconSelectDialog.moc"
