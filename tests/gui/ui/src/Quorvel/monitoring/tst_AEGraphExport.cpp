#include "gui/ui/src/Middleware/utils/GlobalSwitches.h"
#include "platform/application/DataMonitoringModule.h"
#include "tests/support/AEGraphPage.h"
#include "tests/support/ModalRunSteps.h"
#include "tests/support/TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace tovren::test;
using tovren::Application::Enums;

namespace {

const QString kFailure =
    QStringLiteral("Could not export AE data.\nPlease look at the log file for further information.");

// What the operator's surroundings do while the file question is open.
using Meanwhile = std::function<void(AEGraphPage&)>;

void nothing(AEGraphPage&)
{
}

// The device leaves the network and, held by no one else, dies with its monitoring block.
void deviceLeaves(AEGraphPage& page)
{
    page.monitoring()->stream()->stop();
    page.f.fake.deviceManager()->removeDevice(AEGraphPage::DeviceId);
    page.device.reset();
}

// The operator's page switch deletes the views of the page, the AE graph view among them.
void pageSwitched(AEGraphPage& page)
{
    page.f.page->switchPage(2);
}

} // namespace

Q_DECLARE_METATYPE(Meanwhile)

// The operator exports from the view's context menu; the entry acts inside the menu's loop, and the
// file question runs a loop of its own inside it. What the export was asked for may be gone when
// the operator answers.
class TestAEGraphExport : public QObject
{
    Q_OBJECT

private slots:
    void goneWhileTheFileIsChosen_data();
    void goneWhileTheFileIsChosen();
};

void TestAEGraphExport::goneWhileTheFileIsChosen_data()
{
    QTest::addColumn<Meanwhile>("meanwhile");
    QTest::addColumn<bool>("moduleGone");
    QTest::addColumn<bool>("viewGone");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("written");
    QTest::newRow("nothing goes") << Meanwhile(nothing) << false << false << QString() << true;
    // The view stays and tells the operator that nothing was exported.
    QTest::newRow("device leaves") << Meanwhile(deviceLeaves) << true << false << kFailure << false;
    // The dialog goes with the view; the device stays, but no one is left to export for.
    QTest::newRow("view deleted") << Meanwhile(pageSwitched) << false << true << QString() << false;
}

void TestAEGraphExport::goneWhileTheFileIsChosen()
{
    QFETCH(Meanwhile, meanwhile);
    QFETCH(bool, moduleGone);
    QFETCH(bool, viewGone);
    QFETCH(QString, box);
    QFETCH(bool, written);
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("ae.csv"));
    AEGraphPage page;
    page.holdStatus(true);
    QVERIFY(page.view);
    // A stopped recording, which the module can export.
    QVERIFY(page.playUntilRecording());
    QMetaObject::invokeMethod(page.view, "stopPlay");
    const QPointer<tovren::Application::DataMonitoringModule> module =
        page.monitoring()->moduleById(Enums::MonitoringModule(0));
    QVERIFY(module);
    const QPointer<QWidget> view = page.view;

    // Modal dialogs, so that the steps find them as the active modal widget.
    const bool overlays = tovren::Quorvel::useKTRXOverlayDialogs(false);
    bool gaveUp = false;
    QString boxText;
    auto fileDialog = [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); };
    auto messageBox = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); };
    // The page, not the view, carries the steps: the view may go.
    QObject* steps = page.f.page;
    auto contextMenu = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
    whenReady(
        steps, contextMenu,
        [&] {
            QMenu* menu = contextMenu();
            for (QAction* action : menu->actions()) {
                if (action->text() == QLatin1String("Export Data") && action->isEnabled())
                    menu->setActiveAction(action);
            }
            QTest::keyClick(menu, Qt::Key_Return);
        },
        [&] {
            gaveUp = true;
            if (QMenu* menu = contextMenu())
                menu->close();
        });
    whenReady(
        steps, fileDialog,
        [&] {
            const QPointer<QFileDialog> files = fileDialog();
            files->selectFile(target);
            meanwhile(page);
            whenReady(
                steps, messageBox,
                [&] {
                    boxText = messageBox()->text();
                    messageBox()->accept();
                },
                [] {});
            // The operator answers on the next pass, when the page has deleted what it deletes; a
            // question that went with its view ends its loop by itself.
            whenReady(
                steps, [] { return true; },
                [files] {
                    if (files)
                        static_cast<QDialog*>(files.data())->accept();
                },
                [] {});
        },
        [&] {
            gaveUp = true;
            rejectModalDialogs();
        });
    const QPoint at(20, 20);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, page.view->mapToGlobal(at));
    emit page.view->graphWidget()->contextMenuEventReceived(&event);
    tovren::Quorvel::useKTRXOverlayDialogs(overlays);
    rejectModalDialogs();

    QVERIFY(!gaveUp);
    // Gone while the question was open, not afterwards.
    QCOMPARE(module.isNull(), moduleGone);
    QCOMPARE(view.isNull(), viewGone);
    QCOMPARE(boxText, box);
    QCOMPARE(QFile::exists(target), written);
}

QUORVEL_TEST_MAIN(TestAEGraphExport)
#include "tst_AEGraphExport.moc"
