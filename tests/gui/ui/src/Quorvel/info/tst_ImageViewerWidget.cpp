/*
 * Checks the image view restored from a stored page, painted inside a frame, driven through its
 * context menu and pressed with the mouse. Nothing waits for a user: the function given to
 * MenuRunner::setRun() and the runner given to ViewDialogRunner::install() answer the menu and the
 * file dialog from within the test. writeHalves() supplies pictures of two known colours, so that
 * rendered pixels can be counted exactly. Both replacements are static state shared by the tests,
 * which is why cleanup() and ScopedFileRunner undo them.
 */
#include "core/ViewDialogRunner.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayViewDialogRunner.h"
#include "gui/ui/src/Quorvel/info/ImageViewerWidget.h"
#include "gui/ui/src/Quorvel/menu/MenuRunner.h"
#include "tests/support/ContextMenuSteps.h"
#include "tests/support/ImageProbe.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

using tovren::Application::RightsManager;
using tovren::Quorvel::BaseWidget;
using tovren::Quorvel::ViewDialogRunner;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::info::ImageViewerWidget;
using tovren::Quorvel::menu::MenuRunner;
using tovren::test::chooseFromContextMenu;
using tovren::test::entryWithData;
using tovren::test::ImageProbe;
using tovren::test::openContextMenu;
using tovren::test::PageFixture;
using tovren::test::describeEntries;

namespace {

// The grey of the stripes in an inactive view. The test pictures contain red and blue only, so a
// pixel of this colour cannot come from them.
const QColor stripeGrey(230, 230, 230);

// Plays the operator in the image file dialog: notes how it opened, then picks the answer, or
// cancels when there is none.
class FileAnswerRunner : public tovren::Quorvel::OverlayDialog::OverlayViewDialogRunner
{
public:
    // Answers without showing the dialog. The title and the preselected file are noted first,
    // because selectFile() below changes the selection.
    int runFileDialog(QFileDialog* dialog) override
    {
        ++runs;
        title = dialog->windowTitle();
        // value(0) gives an empty string when nothing is selected, where an index access would
        // assert.
        openedOn = dialog->selectedFiles().value(0);
        if (answer.isEmpty()) {
            dialog->reject();
        } else {
            dialog->selectFile(answer);
            // QFileDialog redeclares accept() as protected, while QDialog has it public. The cast
            // makes the call compile, and being virtual it still runs the file dialog's own
            // version.
            static_cast<QDialog*>(dialog)->accept();
        }
        return dialog->result();
    }

    QString answer;
    int runs = 0;
    QString title;
    QString openedOn;
};

// The answering runner for the time of one test; the library's own comes back afterwards.
class ScopedFileRunner
{
public:
    // install() hands back the runner that was in place; it is owned here until the destructor
    // returns it.
    ScopedFileRunner()
        : m_previous(ViewDialogRunner::install(std::make_unique<FileAnswerRunner>()))
    {
    }
    // The answering runner comes back from this call as a temporary and is destroyed at once, so
    // nothing may keep a pointer to it beyond the scope.
    ~ScopedFileRunner() { ViewDialogRunner::install(std::move(m_previous)); }

    // The cast holds only while the runner installed by the constructor is the current one;
    // installing another inside the scope would make it wrong.
    FileAnswerRunner* operator->() const { return static_cast<FileAnswerRunner*>(&ViewDialogRunner::current()); }

private:
    std::unique_ptr<ViewDialogRunner> m_previous;
};

// A picture whose left half is red and right half blue, so that a stretch shows in both directions.
QString writeHalves(const QString& folder, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // Columns below width / 2 become red: 0 to 49 of a picture 100 wide, which leaves 50 to 99
    // blue.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width() / 2; ++x)
            image.setPixel(x, y, QColor(Qt::red).rgb());
    // The name is fixed, so a second call for the same folder overwrites the first picture. PNG is
    // lossless, which keeps both colours exact.
    const QString file = folder + QStringLiteral("/halves.png");
    // A failed save gives an empty path, which the tests check before going on.
    return image.save(file) ? file : QString();
}

QImage rendered(QWidget& view)
{
    // grab() also paints a widget that was never shown. RGB32 drops the alpha channel, so pixels
    // compare directly with opaque colours.
    return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor at(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

// What a row does to the view before it is painted; the folder holds the red-and-blue picture.
using Prepare = std::function<void(ImageViewerWidget&, const QString& picture)>;

} // namespace

// QTest::addColumn() and QFETCH need both types known to the meta-type system. The macro must
// stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(Prepare)
Q_DECLARE_METATYPE(RightsManager::AccessLevel)

// The image view as the page makes and restores it, its painting and its context menu.
class TestImageViewerWidget : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void restoredFromTheSavedPage();
    void painting_data();
    void painting();
    void menuEntries_data();
    void menuEntries();
    void menuEffects_data();
    void menuEffects();
    void leftPressSelects();
};

// Qt Test calls this after each data row, also when a check has failed and left the test early.
// The function set in menuEntries() captures that test's locals by reference and must not outlive
// them.
void TestImageViewerWidget::cleanup()
{
    MenuRunner::setRun({});
}

// The chosen file is the page's: saved with the view and loaded again through its property.
void TestImageViewerWidget::restoredFromTheSavedPage()
{
    PageFixture f;
    const QString picture = writeHalves(f.fake.rootDir(), QSize(100, 50));
    QVERIFY(!picture.isEmpty());
    // The view is stored before start(), so that the page finds it when it loads. Page 1 and view
    // 0 make up the key Page1/View0 read back below.
    f.storeView(1, 0, int(ViewHelpers::VIEW_IMAGE_VIEWER), QRect(10, 10, 200, 200),
                {{QStringLiteral("tovrenPropertyImageViewerFile"), picture}});
    f.start();
    auto* view = qobject_cast<ImageViewerWidget*>(f.page->pageWidgets().value(0));
    QVERIFY(view);
    QCOMPARE(view->getFile(), picture);
    QVERIFY(view->hasImage());
    QCOMPARE(view->sizeHint(), QSize(200, 200));
    QCOMPARE(view->getTovrenViewType(), 6);
    QCOMPARE(view->getTovrenViewProtocol(), 0);
    // This view talks to no device: the id is dropped, the getter stays at 0 and no connection
    // manager appears.
    view->setTovrenCommunication(42);
    QCOMPARE(view->getTovrenCommunication(), quint64(0));
    QVERIFY(!view->connectionManager());

    view->setFile(QString());          // an empty path keeps the picture
    QVERIFY(view->hasImage());
    view->setFile(picture);
    f.page->saveActualPage(true);
    QCOMPARE(f.store()->value(QStringLiteral("Page1/View0"), QStringLiteral("tovrenPropertyImageViewerFile")),
             QVariant(picture));
    // Clearing and loading again proves that the path came from the store and not from the old
    // widget. The view pointer is therefore fetched anew.
    f.page->clearActualPage();
    f.page->loadPage(1);
    view = qobject_cast<ImageViewerWidget*>(f.page->pageWidgets().value(0));
    QVERIFY(view);
    QCOMPARE(view->getFile(), picture);
    QVERIFY(view->hasImage());
}

void TestImageViewerWidget::painting_data()
{
    QTest::addColumn<Prepare>("prepare");
    QTest::addColumn<bool>("pictureShown");

    QTest::newRow("new view: inactive") << Prepare([](ImageViewerWidget&, const QString&) {}) << false;
    QTest::newRow("picture stretched") << Prepare([](ImageViewerWidget& v, const QString& p) { v.setFile(p); })
                                       << true;
    QTest::newRow("file that does not load")
        << Prepare([](ImageViewerWidget& v, const QString& p) {
               // A picture is loaded first, so that the row shows a failed load dropping it. An
               // empty path, in the next row, leaves it alone.
               v.setFile(p);
               v.setFile(p + QStringLiteral(".missing"));
           })
        << false;
    QTest::newRow("empty path keeps the picture") << Prepare([](ImageViewerWidget& v, const QString& p) {
        v.setFile(p);
        v.setFile(QString());
    }) << true;
}

// Inside a 2-pixel frame a 100 x 50 picture fills (2, 2)..(197, 197), its aspect given up; without a
// picture the inactive stripes show.
void TestImageViewerWidget::painting()
{
    QFETCH(Prepare, prepare);
    QFETCH(bool, pictureShown);

    QTemporaryDir folder;
    const QString picture = writeHalves(folder.path(), QSize(100, 50));
    QVERIFY(!picture.isEmpty());
    ImageViewerWidget view(nullptr, nullptr);
    view.resize(200, 200);
    // Square caps and mitred joins fill the frame's corners, which the corner samples below rely
    // on.
    view.adjustFrame(2, Qt::green, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    prepare(view, picture);
    QCOMPARE(view.hasImage(), pictureShown);

    const QImage image = rendered(view);
    for (const QPoint& corner : {QPoint(0, 0), QPoint(1, 1), QPoint(198, 198), QPoint(199, 0)})
        QCOMPARE(at(image, corner.x(), corner.y()), QColor(Qt::green));
    if (pictureShown) {
        // A QRect made from two points includes both, so 2 to 197 is 196 pixels each way.
        const QRect inside(QPoint(2, 2), QPoint(197, 197));
        QCOMPARE(ImageProbe::count(image, Qt::red, inside) + ImageProbe::count(image, Qt::blue, inside),
                 inside.width() * inside.height());
        // Red covers columns 2 to 99 and blue 100 to 197, 98 each over 196 rows. The exact counts
        // leave no room for blended pixels at the seam or for bars from a kept aspect.
        QCOMPARE(ImageProbe::count(image, Qt::red, QRect(QPoint(2, 2), QPoint(99, 197))), 98 * 196);
        QCOMPARE(ImageProbe::count(image, Qt::blue, QRect(QPoint(100, 2), QPoint(197, 197))), 98 * 196);
    } else {
        QCOMPARE(ImageProbe::count(image, Qt::red) + ImageProbe::count(image, Qt::blue), 0);
        // Stripes 5 pixels wide along x + y = 20 k, white between them.
        QCOMPARE(at(image, 10, 10), stripeGrey);
        QCOMPARE(at(image, 50, 50), stripeGrey);
        // 5 + 5 = 10 lies midway between the stripes at 0 and 20, and 45 + 45 = 90 midway between
        // those at 80 and 100. The grey samples above sum to 20 and 100, right on a stripe.
        QCOMPARE(at(image, 5, 5), QColor(Qt::white));
        QCOMPARE(at(image, 45, 45), QColor(Qt::white));
    }
}

// Each entry is written as text, on or off, and the action's data number; a separator is a single
// dash. An observer or a missing controller disables the entries but leaves them listed, while a
// view that does not fill its background loses entry 7 altogether.
void TestImageViewerWidget::menuEntries_data()
{
    QTest::addColumn<RightsManager::AccessLevel>("level");
    QTest::addColumn<bool>("withController");
    QTest::addColumn<bool>("fillsBackground");
    QTest::addColumn<QStringList>("entries");

    const QString sep = QStringLiteral("-");
    QTest::newRow("operator")
        << RightsManager::OPERATOR << true << true
        << QStringList{"background image ...|on|1000", "clear background|on|1001", sep, "border ...|on|6",
                       "background ...|on|7"};
    QTest::newRow("observer")
        << RightsManager::OBSERVER << true << true
        << QStringList{"background image ...|off|1000", "clear background|off|1001", sep, "border ...|off|6",
                       "background ...|off|7"};
    QTest::newRow("no controller")
        << RightsManager::OPERATOR << false << true
        << QStringList{"background image ...|off|1000", "clear background|off|1001", sep, "border ...|off|6",
                       "background ...|off|7"};
    QTest::newRow("transparent view: no background entry")
        << RightsManager::OPERATOR << true << false
        << QStringList{"background image ...|on|1000", "clear background|on|1001", sep, "border ...|on|6"};
}

void TestImageViewerWidget::menuEntries()
{
    QFETCH(RightsManager::AccessLevel, level);
    QFETCH(bool, withController);
    QFETCH(bool, fillsBackground);
    QFETCH(QStringList, entries);

    PageFixture f(level);
    ImageViewerWidget view(withController ? &f.controller : nullptr, nullptr);
    // Checked before the row overrides it: a new view fills its background.
    QVERIFY(view.autoFillBackground());
    view.setAutoFillBackground(fillsBackground);
    QStringList seen;
    bool iconsLoaded = false;
    // Stands in for the menu's own run: it inspects the menu while it exists and returns nullptr,
    // so no entry is chosen.
    MenuRunner::setRun([&](QMenu* menu, const QPoint&) {
        seen = describeEntries(*menu);
        // An icon whose image did not load yields a null pixmap.
        iconsLoaded = !entryWithData(*menu, 1000)->icon().pixmap(16).isNull()
                      && !entryWithData(*menu, 1001)->icon().pixmap(16).isNull();
        return nullptr;
    });
    openContextMenu(&view);
    QCOMPARE(seen, entries);
    QVERIFY(iconsLoaded);
}

void TestImageViewerWidget::menuEffects_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<int>("dialogRuns");
    QTest::addColumn<bool>("pictureAfter");
    QTest::addColumn<bool>("newFileAfter");

    QTest::newRow("choose, a file picked") << 1000 << true << 1 << true << true;
    QTest::newRow("choose, cancelled") << 1000 << false << 1 << true << false;
    // The runner has an answer ready here too, but clearing must not open a dialog, so the run
    // count stays 0.
    QTest::newRow("clear") << 1001 << true << 0 << false << false;
}

// Choosing opens the file dialog on the current file and takes the picked one; clearing leaves the
// inactive view and nothing to save.
void TestImageViewerWidget::menuEffects()
{
    QFETCH(int, entry);
    QFETCH(bool, answered);
    QFETCH(int, dialogRuns);
    QFETCH(bool, pictureAfter);
    QFETCH(bool, newFileAfter);

    PageFixture f(RightsManager::OPERATOR);
    // writeHalves() uses one file name, so the second picture needs a folder of its own.
    QTemporaryDir other;
    const QString first = writeHalves(f.fake.rootDir(), QSize(100, 50));
    const QString second = writeHalves(other.path(), QSize(20, 20));
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    ScopedFileRunner runner;
    // An empty answer makes the runner cancel.
    runner->answer = answered ? second : QString();
    ImageViewerWidget view(&f.controller, nullptr);
    view.resize(200, 200);
    view.setFile(first);
    chooseFromContextMenu(&view, entry);

    QCOMPARE(runner->runs, dialogRuns);
    if (dialogRuns > 0) {
        QCOMPARE(runner->title, QStringLiteral("choose background image"));
        QCOMPARE(runner->openedOn, first);
    }
    QCOMPARE(view.hasImage(), pictureAfter);
    // Picked gives the second file, cancelled keeps the first, cleared leaves an empty path.
    const QString expectedFile = newFileAfter ? second : pictureAfter ? first : QString();
    QCOMPARE(view.getFile(), expectedFile);
    // The property is what the page saves, so it has to agree with the getter.
    QCOMPARE(view.property("tovrenPropertyImageViewerFile").toString(), expectedFile);
    const QImage image = rendered(view);
    QCOMPARE(ImageProbe::count(image, stripeGrey) > 0, !pictureAfter);
}

void TestImageViewerWidget::leftPressSelects()
{
    ImageViewerWidget view(nullptr, nullptr);
    QSignalSpy selected(&view, &BaseWidget::selectRequired);
    // The right press comes first, so that the single signal counted at the end can only stem from
    // the left one.
    QTest::mousePress(&view, Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(selected.count(), 0);
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.first().first().value<BaseWidget*>(), static_cast<BaseWidget*>(&view));
}

QUORVEL_TEST_MAIN(TestImageViewerWidget)

#include "tst_ImageViewerWidget.moc"
