/*
 * Builds the real main window on a temporary settings file and checks what the views and helpers
 * inside it get from it. One test covers the page's search for its top-level widget, one the
 * source of the feature settings, and one the path of a window state change from the window's
 * signal to the AE setup page. The window is created first in each test, since page, setup widget
 * and updater depend on it.
 */
#include "host/MainWindow.h"

#include "core/BaseWidget.h"
#include "core/ViewHelpers.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/monitoring/AESetupWidget.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWeightsUpdater.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingWeightsTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QFile>
#include <QResizeEvent>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using tovren::Oxma::MainWindow;
using tovren::Quorvel::BaseWidget;
using tovren::Quorvel::OXMAWidget;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::monitoring::AESetupWidget;
using tovren::Quorvel::prebalancing::PreBalancingWeightsUpdater;
using tovren::test::TimerProbe;

// The operator program's window as the page's full-page views meet it: the page finds it as its
// top-level widget, and the AE setup page follows its state changes and resizes.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void thePageFindsTheWindow()
    {
        QTemporaryDir dir;
        // The ini file is not created here, so the window has to get ready without one. dir is
        // declared first and thus outlives the window.
        MainWindow window(dir.filePath(QStringLiteral("oxma.ini")));
        QVERIFY(window.isReady());
        QCOMPARE(window.page()->getTopLevelWidget(), &window);
    }

    // The library's feature switches come from the settings file the program was started with, not
    // from the user's own QSettings store.
    void featureSettingsComeFromTheSettingsFile()
    {
        QTemporaryDir dir;
        tovren::test::redirectSettingsStore(dir.filePath(QStringLiteral("user")));
        {
            // The inner block ends the life of this object, which writes the 800 to the store
            // before the window is created.
            QSettings user(QStringLiteral("Tovrenmark"), QStringLiteral("OXMA"));
            user.setValue(QStringLiteral("features/PreBalancingWeightsUpdater/idleTime"), 800);
        }
        const QString fileName = dir.filePath(QStringLiteral("oxma.ini"));
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[features/PreBalancingWeightsUpdater]\nidleTime=1200\n");
        // Closing flushes the text to disk, so the window can read it.
        file.close();

        MainWindow window(fileName);
        QVERIFY(window.isReady());
        PreBalancingWeightsUpdater updater;
        updater.update();
        // The user's store says 800 and the file 1200, so the interval tells which of them was
        // used. update() has to run first to start the timer.
        QCOMPARE(TimerProbe::schedule(updater.findChild<QTimer*>(QStringLiteral("weightsUpdateIdleTimer"))),
                 QStringLiteral("single shot 1200 ms"));
    }

    void setupPageFollowsTheWindowState_data()
    {
        QTest::addColumn<Qt::WindowStates>("state");
        // The expected number of topLevelWidgetMaximized signals, not a flag: full screen counts
        // like maximised.
        QTest::addColumn<int>("maximised");
        QTest::newRow("maximised") << Qt::WindowStates(Qt::WindowMaximized) << 1;
        QTest::newRow("full screen") << Qt::WindowStates(Qt::WindowFullScreen) << 1;
        QTest::newRow("minimised: nothing to follow") << Qt::WindowStates(Qt::WindowMinimized) << 0;
    }

    void setupPageFollowsTheWindowState()
    {
        QFETCH(Qt::WindowStates, state);
        QFETCH(int, maximised);
        QTemporaryDir dir;
        MainWindow window(dir.filePath(QStringLiteral("oxma.ini")));
        QVERIFY(window.isReady());
        OXMAWidget* page = window.page();
        BaseWidget* graph = page->addBaseWidget(ViewHelpers::VIEW_AE_GRAPH);
        QVERIFY(graph);
        // The cast gives null both when no widget was added and when it has another type.
        auto* setup = qobject_cast<AESetupWidget*>(page->addTemporaryPageWidget(ViewHelpers::VIEW_AE_SETUP, graph));
        QVERIFY(setup);
        // Both spies are connected before the state changes, so a signal sent during
        // setWindowState() itself would be counted too.
        QSignalSpy changes(&window, &MainWindow::windowStateChanged);
        QSignalSpy followed(setup, &AESetupWidget::topLevelWidgetMaximized);

        window.setWindowState(state);
        // The window's size follows its new state; the resize it then reports completes the change.
        QResizeEvent resize(window.size() + QSize(200, 100), window.size());
        QCoreApplication::sendEvent(&window, &resize);

        // State change and resize together must be reported once, with the old state, the new
        // state and the window as arguments.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.first().at(0).value<Qt::WindowStates>(), Qt::WindowStates(Qt::WindowNoState));
        QCOMPARE(changes.first().at(1).value<Qt::WindowStates>(), state);
        QCOMPARE(changes.first().at(2).value<QWidget*>(), &window);
        QCOMPARE(followed.count(), maximised);
    }
};

QUORVEL_TEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"
