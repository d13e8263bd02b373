/*
 * Drives a whole AESetupWidget against a simulated device. AESetupRig opens the page through its
 * owning graph view, and the tests then play the operator (menu actions, soft keys, mouse), the
 * device (statuses, packets, locks, removal) or the host window. Calls to answerAll() and
 * processEvents() let the device's answers and queued calls arrive before the page is examined.
 * Results are read from the soft key bar, the graph views, the rulers, the settings store and the
 * list of statuses sent to the device. Steps stored in the data rows let one test body cover
 * several ways of getting into a situation.
 */
#include "core/GuiController.h"
#include "gui/ui/src/Middleware/controls/HorizontalScrollBox.h"
#include "gui/ui/src/Middleware/controls/MultiPartFooter.h"
#include "gui/ui/src/Middleware/controls/SimpleRuler.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphAbstractGridPainter.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphPaintProcessor.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphValueProcessor.h"
#include "gui/ui/src/Quorvel/monitoring/AEBandpassWidget.h"
#include "gui/ui/src/Quorvel/monitoring/AEBandpassWidgetGroup.h"
#include "gui/ui/src/Quorvel/monitoring/AEGraphWidget.h"
#include "gui/ui/src/Quorvel/monitoring/AESetupMenu.h"
#include "gui/ui/src/Quorvel/monitoring/AESetupRulerPaintDelegate.h"
#include "gui/ui/src/Quorvel/monitoring/AESetupWidget.h"
#include "gui/ui/src/Quorvel/monitoring/DirectMonitoringSetValueSetter.h"
#include "gui/ui/src/Quorvel/monitoring/SetupBlocksCollectorThread.h"
#include "gui/ui/src/Quorvel/monitoring/SetupDataDisplayGraphBackgroundPainter.h"
#include "gui/ui/src/Quorvel/monitoring/SetupDataDisplayGraphWidget.h"
#include "gui/ui/src/Quorvel/monitoring/SetupValuesUsage.h"
#include "platform/common_messages/monitoring/ae/CAEChannelSettings.h"
#include "platform/sim/SimDataMonitoringApplication.h"
#include "platform/sim/SimDataMonitoringModule.h"
#include "platform/sim/SimMonitoringStream.h"
#include "tests/support/AESetupRig.h"
#include "tests/support/CapitalsTranslator.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SetupPacketBytes.h"
#include "tests/support/TextRecorder.h"
#include "tests/support/TimerProbe.h"

#include <QAction>
#include <QMutexLocker>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <thread>

using namespace tovren::test;
using common_messages::monitoring::CErrorStatus;
using common_messages::monitoring::CMonitoringSet;
using common_messages::monitoring::CMonitoringStatus;
using common_messages::monitoring::ae::CAEChannelSettings;
using tovren::Application::Enums;
using tovren::Application::RightsManager;
using tovren::Quorvel::data::DataDisplayGraphWidget;
using tovren::Quorvel::menu::IButtonBar;
using tovren::Quorvel::monitoring::AEBandpassWidget;
using tovren::Quorvel::monitoring::AESetupWidget;
using tovren::Quorvel::monitoring::SetupDataDisplayGraphWidget;
using MenuAction = tovren::Quorvel::menu::CMenuActions::MenuAction;

namespace {

using Step = std::function<void(AESetupRig&)>;

// One soft key as the operator meets it: an action key as "[text]" (with " off" when it cannot be
// used), a key of its own as its action number, " off" when disabled; "" for a cleared key.
QString key(const RecordingButtonBar& bar, int index)
{
    // Turns a button into one short string, so that a whole bar can be compared as a list and a
    // failure prints readably.
    const RecordingButtonBar::Button& button = bar.button(index);
    if (button.clickedAction) {
        // Two switches can turn an action key off, the action's own state and the button's. Either
        // one is enough for " off".
        const bool usable = button.clickedAction->isEnabled() && !button.disabled;
        const QString text = button.clickedAction->text().isEmpty() ? QStringLiteral("icon") : button.clickedAction->text();
        return QStringLiteral("[%1]%2").arg(text, usable ? "" : " off");
    }
    // A button with no action, text or icon is a cleared key. When disabled it reads "- off",
    // which keeps a locked empty key apart from an unlocked one.
    if (button.action == MenuAction::eNoAction && button.text.isEmpty() && button.icon.isNull())
        return button.disabled ? QStringLiteral("- off") : QString();
    return QStringLiteral("%1%2").arg(int(button.action)).arg(button.disabled ? " off" : "");
}

// Shows the six keys from index 0 to 5. In the main menu index 0 holds play or stop, index 4 the
// channel key and index 5 the exit key, and tests use these positions directly.
QStringList keys(const RecordingButtonBar& bar)
{
    QStringList shown;
    for (int index = 0; index < 6; ++index)
        shown << key(bar, index);
    return shown;
}

// A graph without a grid painter counts as drawing no grid.
bool gridDrawn(const DataDisplayGraphWidget* graph)
{
    return graph->gridPainter() && graph->gridPainter()->isDrawEnabled();
}

CMonitoringSet setWithChannels(int setNumber, uint channels)
{
    CMonitoringSet set;
    set.setSetNumber(setNumber);
    set.setAssignedAEChannelCount(channels);
    return set;
}

// State 1 is the setup state and 0 the normal one, as the rows of setupStateAtBinding name them.
// The started flag is set for module 1 alone.
CMonitoringStatus status(int state, bool module1Started)
{
    CMonitoringStatus result;
    result.setSupervisionPossible(true);
    result.setState(state);
    result.setStarted(Enums::MonitoringModule1, module1Started);
    return result;
}

} // namespace

// Makes Step usable as a test column, which stores its values in QVariants. It follows the unnamed
// namespace because the macro has to stand at global scope.
Q_DECLARE_METATYPE(Step)

class TestAESetupWidget : public QObject
{
    Q_OBJECT

private slots:
    void ownersAreRefused_data();
    void ownersAreRefused();
    void bindingChoosesTheChannel_data();
    void bindingChoosesTheChannel();
    void setupStateAtBinding_data();
    void setupStateAtBinding();
    void leavingSavesAndEndsTheSetupState_data();
    void leavingSavesAndEndsTheSetupState();
    void leavingTakesBackEveryConnection();
    void vanishingDeviceIsToldNothing_data();
    void vanishingDeviceIsToldNothing();
    void deviceStatusDrivesThePage_data();
    void deviceStatusDrivesThePage();
    void firstPacketSetsUpTheViews_data();
    void firstPacketSetsUpTheViews();
    void channelKey_data();
    void channelKey();
    void busyMutexPostsTheRepaint();
    void menus_data();
    void menus();
    void unexpectedMenuStateChangeIsMadeWithWarning();
    void keysAreCheckedAgainAtUse_data();
    void keysAreCheckedAgainAtUse();
    void layoutAndZoom_data();
    void layoutAndZoom();
    void recordingModeLooks_data();
    void recordingModeLooks();
    void scrolling();
    void loopingAtTheMaximumRecordingSize();
    void bandLimitsAndTimeSpanReachTheViews();
    void directSettingsPaintStyles_data();
    void directSettingsPaintStyles();
    void serviceOutputInDeveloperModeOnly_data();
    void serviceOutputInDeveloperModeOnly();
    void receptionStateReachesTheGuiThread();
    void textsAfterLanguageChange();
    void storedOptionsCarryToTheNextPage();
    void withoutStoreThePageKeepsItsDefaults();
    void maximisedWindowRecomputesZoomOnce();
    void rulers();
    void rulerDelegateWithoutPageOrRuler_data();
    void rulerDelegateWithoutPageOrRuler();
    void pressAsksThePageForSelection_data();
    void pressAsksThePageForSelection();
};

// Owners

void TestAESetupWidget::ownersAreRefused_data()
{
    QTest::addColumn<Step>("chooseOwner");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("no owner") << Step([](AESetupRig& rig) { rig.openWithOwner(nullptr); }) << false;
    QTest::newRow("another view") << Step([](AESetupRig& rig) { rig.openWithOwner(rig.otherView()); }) << false;
    QTest::newRow("AE graph view") << Step([](AESetupRig& rig) { rig.openWithOwner(rig.graph()); }) << true;
}

// The page exists only when its owner is an AE graph view. With no owner or another kind of view
// the rig is left without a page, so setup() is null.
void TestAESetupWidget::ownersAreRefused()
{
    QFETCH(Step, chooseOwner);
    QFETCH(bool, accepted);
    AESetupRig rig;
    chooseOwner(rig);
    QCOMPARE(rig.setup() != nullptr, accepted);
}

// Binding

void TestAESetupWidget::bindingChoosesTheChannel_data()
{
    QTest::addColumn<uint>("module1Channels");
    QTest::addColumn<uint>("module2Channels");
    QTest::addColumn<int>("storedChannel");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("module");

    // Channels and modules count from 0 here, so channel 0 with module 0 is what the page shows as
    // "Channel 1 of Module 1".
    QTest::newRow("channel 1 on module 1") << 2u << 2u << 0 << true << 0 << 0;
    QTest::newRow("channel 2 kept") << 2u << 0u << 1 << true << 1 << 0;
    QTest::newRow("only module 2 has one") << 0u << 1u << 0 << true << 0 << 1;
    // The stored choice 1 needs a second channel, but each module has one. The page falls back to
    // channel 0 on module 1 and stays open.
    QTest::newRow("stored channel missing: switched") << 1u << 1u << 1 << true << 0 << 0;
    // The two -1 values are never compared, because the test returns early for a page that does
    // not open.
    QTest::newRow("no channel at all: closed") << 0u << 0u << 0 << false << -1 << -1;
}

void TestAESetupWidget::bindingChoosesTheChannel()
{
    QFETCH(uint, module1Channels);
    QFETCH(uint, module2Channels);
    QFETCH(int, storedChannel);
    QFETCH(bool, open);
    QFETCH(int, channel);
    QFETCH(int, module);

    AESetupRig rig;
    // The sets and the stored channel have to be in place before open(), since the page makes its
    // choice while it binds.
    rig.holdSets(module1Channels, module2Channels);
    rig.store()->setValue(QStringLiteral("Monitoring/Setup"), QStringLiteral("channelSelection"), storedChannel);
    const int sentBefore = rig.monitoring()->sentStatuses().size();
    rig.open();

    QCOMPARE(rig.isOpen(), open);
    if (!open) {
        // A page that closes for lack of a channel must not have put the device into the setup
        // state on the way.
        QCOMPARE(rig.monitoring()->sentStatuses().size(), sentBefore);
        return;
    }
    QCOMPARE(rig.setup()->channel(), channel);
    QCOMPARE(int(rig.setup()->module()), module);
    // The selection of used values must follow the channel, including when the page has switched
    // away from the stored one.
    QCOMPARE(rig.setup()->valuesUsage()->channel(), channel);
    rig.answerAll();
    QCoreApplication::processEvents();
    QCOMPARE(rig.setup()->menuState(), int(AESetupWidget::MainMenu));
}

void TestAESetupWidget::setupStateAtBinding_data()
{
    QTest::addColumn<int>("deviceState");
    QTest::addColumn<bool>("moduleRunning");
    QTest::addColumn<int>("statusesSent");
    QTest::addColumn<bool>("waitsForData");

    // The page sends state 1 only when the device is not in that state yet. A module that already
    // runs makes the page wait for data without a press on play.
    QTest::newRow("normal state: setup state sent") << 0 << false << 1 << false;
    QTest::newRow("setup state, idle: nothing sent") << 1 << false << 0 << false;
    QTest::newRow("setup state, running: nothing sent, plays") << 1 << true << 0 << true;
}

void TestAESetupWidget::setupStateAtBinding()
{
    QFETCH(int, deviceState);
    QFETCH(bool, moduleRunning);
    QFETCH(int, statusesSent);
    QFETCH(bool, waitsForData);

    AESetupRig rig;
    // Held before open(), because the page decides from this status whether to send anything.
    rig.monitoring()->holdStatus(status(deviceState, moduleRunning));
    rig.open();
    QCOMPARE(rig.monitoring()->sentStatuses().size(), statusesSent);
    if (statusesSent)
        QCOMPARE(rig.monitoring()->sentStatuses().last().getState(), 1);
    rig.answerAll();
    QCoreApplication::processEvents();
    QCOMPARE(rig.setup()->isWaitingForFirstPacket(), waitsForData);
    // Whether the state was sent or found, the device ends up in the setup state.
    QCOMPARE(rig.monitoring()->getCachedStatus().getState(), 1);
}

void TestAESetupWidget::leavingSavesAndEndsTheSetupState_data()
{
    QTest::addColumn<Step>("prepare");
    QTest::addColumn<Step>("leave");
    QTest::addColumn<int>("deviceStateAfter");
    QTest::addColumn<bool>("stateZeroSent");

    const Step nothing = [](AESetupRig&) {};
    const Step exitKey = [](AESetupRig& rig) { rig.setup()->menu()->exitAction()->trigger(); };
    QTest::newRow("exit key") << nothing << exitKey << 0 << true;
    QTest::newRow("page left") << nothing << Step([](AESetupRig& rig) { rig.leavePage(); }) << 0 << true;
    // Invoking the signal by name runs what is connected to it without ending the application.
    QTest::newRow("application quits") << nothing << Step([](AESetupRig&) { QMetaObject::invokeMethod(qApp, "aboutToQuit"); }) << 0 << true;
    QTest::newRow("graph unbound") << nothing << Step([](AESetupRig& rig) { rig.setup()->disconnectMonitoring(); })
                                   << 0 << true;
    // With a module running the page closes but sends no state 0, so the device stays in state 1.
    QTest::newRow("exit while a module runs") << Step([](AESetupRig& rig) { rig.play(); }) << exitKey << 1 << false;
    // The device started a supervision by itself: the page leaves and must not stop it.
    QTest::newRow("device left the setup state")
        << nothing << Step([](AESetupRig& rig) { rig.monitoring()->holdStatus(status(0, true)); }) << 0 << false;
}

void TestAESetupWidget::leavingSavesAndEndsTheSetupState()
{
    QFETCH(Step, prepare);
    QFETCH(Step, leave);
    QFETCH(int, deviceStateAfter);
    QFETCH(bool, stateZeroSent);

    AESetupRig rig;
    rig.open();
    rig.answerAll();
    QCoreApplication::processEvents();
    prepare(rig);
    // Counted after the preparation, so that statuses sent by play() are not taken for part of the
    // leaving.
    const int sentBefore = rig.monitoring()->sentStatuses().size();
    // A value the page would not write itself. Finding true in its place at the end proves that
    // the options were saved on the way out.
    rig.store()->setValue(QStringLiteral("Monitoring/Setup"), QStringLiteral("grid"), QStringLiteral("marker"));
    QSignalSpy left(rig.setup(), &AESetupWidget::setupLeft);

    leave(rig);
    // The page is deleted only after this event; another departure meanwhile saves nothing more.
    rig.store()->setValue(QStringLiteral("Monitoring/Setup"), QStringLiteral("layoutOrientation"), 7);
    // The second departure. If it saved again, the 7 just stored would be overwritten.
    QMetaObject::invokeMethod(qApp, "aboutToQuit");
    QCOMPARE(rig.store()->value(QStringLiteral("Monitoring/Setup"), QStringLiteral("layoutOrientation"), QVariant()),
             QVariant(7));
    QCoreApplication::processEvents();
    // Lets the device answer a state 0 that was sent, so that the cached status below shows the
    // final state.
    rig.answerAll();

    // Exactly one signal, although two departures took place.
    QCOMPARE(left.count(), 1);
    QVERIFY(!rig.isOpen());
    const QList<CMonitoringStatus> sent = rig.monitoring()->sentStatuses().mid(sentBefore);
    QCOMPARE(sent.size(), stateZeroSent ? 1 : 0);
    if (stateZeroSent)
        QCOMPARE(sent.first().getState(), 0);
    QCOMPARE(rig.monitoring()->getCachedStatus().getState(), deviceStateAfter);
    // Saved on the way out, whatever the way.
    QCOMPARE(rig.store()->value(QStringLiteral("Monitoring/Setup"), QStringLiteral("grid"), QVariant()), QVariant(true));
}

// Opens and leaves the page three times on one device. In every round the device's lock must reach
// the open page, and after the exit no connection from that signal may be left.
void TestAESetupWidget::leavingTakesBackEveryConnection()
{
    AESetupRig rig;
    for (int round = 1; round <= 3; ++round) {
        rig.open();
        rig.answerAll();
        QCoreApplication::processEvents();
        // A QPointer turns null when the page is deleted, so the checks after the exit can tell a
        // page that still exists from one that is gone.
        QPointer<AESetupWidget> setup = rig.setup();
        QVERIFY2(setup, qPrintable(QStringLiteral("opening %1").arg(round)));
        // While open, the device's lock reaches the page.
        rig.device()->lockHMI(true);
        QCoreApplication::processEvents();
        QCOMPARE(keys(rig.bar()).last(), QStringLiteral("[Exit Setup] off"));
        rig.device()->lockHMI(false);
        QCoreApplication::processEvents();
        QCOMPARE(keys(rig.bar()).last(), QStringLiteral("[Exit Setup]"));

        // Starts right before the exit, so that it records what the page's own log category
        // reports while leaving. The joined text below puts any such warning into the failure
        // message.
        LogCapture capture(QStringLiteral("tovren.Quorvel.monitoring.AESetupWidget"));
        setup->menu()->exitAction()->trigger();
        QCOMPARE(capture.texts(QStringLiteral("WARN")).join(QLatin1Char('|')), QString());
        // The page is deleted once this event is done; the device must not reach it meanwhile. Any
        // connection left, of whichever form, would be found (and taken) here.
        QVERIFY(setup);
        // With a null method the string form matches every slot of the page connected to this
        // signal. It returns false when there was nothing to disconnect, which is the result
        // wanted here.
        QVERIFY(!QObject::disconnect(rig.device(), SIGNAL(lockHMIStateChanged()), setup, nullptr));
        QVERIFY(!rig.isOpen());
        rig.answerAll();
        QCoreApplication::processEvents();
    }
}

void TestAESetupWidget::vanishingDeviceIsToldNothing_data()
{
    QTest::addColumn<Step>("before");
    QTest::addColumn<int>("lastStateSentBefore");

    const Step nothing = [](AESetupRig&) {};
    // The graph view's filter refuses a KTR410; the page must not stay on the KTR520 behind it.
    const Step rebind = [](AESetupRig& rig) {
        rig.fake().addDevice(0x410, QStringLiteral("KTR410"))->connectDevice();
        rig.graph()->setTovrenCommunication(0x410);
        rig.answerAll();
        QCoreApplication::processEvents();
    };
    // In the plain case the last status sent is the 1 from opening the page, and none may follow
    // while the device goes away.
    QTest::newRow("device removed") << nothing << 1;
    // Left at the rebinding, when the device could still be told to leave the setup state.
    QTest::newRow("graph view rebound to a KTR410 first") << rebind << 0;
}

// Removes the device under an open page, or after the graph view was rebound, and counts the
// statuses sent during the destruction.
void TestAESetupWidget::vanishingDeviceIsToldNothing()
{
    QFETCH(Step, before);
    QFETCH(int, lastStateSentBefore);

    AESetupRig rig;
    rig.open();
    rig.answerAll();
    QCoreApplication::processEvents();
    before(rig);

    // The pointer is read inside the handler below, while the object still exists. After
    // removeDevice() it is not used again, and sentBefore is a copy.
    tovren::Application::sim::SimDataMonitoringApplication* monitoring = rig.monitoring();
    const QList<CMonitoringStatus> sentBefore = monitoring->sentStatuses();
    // The -1 remains if the handler never runs. The later comparison with 0 therefore proves both
    // that the destruction was observed and that nothing was sent during it.
    int sentWhileVanishing = -1;
    // Connected after the graph view's connection manager: runs once the views have heard of the
    // loss, while the device's function blocks, its children, still exist.
    QObject::connect(rig.device(), &QObject::destroyed,
                     [&] { sentWhileVanishing = monitoring->sentStatuses().size() - sentBefore.size(); });
    rig.removeDevice();
    QCoreApplication::processEvents();

    QCOMPARE(sentWhileVanishing, 0);
    QVERIFY(!rig.isOpen());
    QVERIFY(!qobject_cast<tovren::Quorvel::monitoring::AEGraphWidget*>(rig.graph())->hasApplication());
    // Needed before last(), which must not be called on an empty list.
    QVERIFY(!sentBefore.isEmpty());
    QCOMPARE(sentBefore.last().getState(), lastStateSentBefore);
}

// Status

void TestAESetupWidget::deviceStatusDrivesThePage_data()
{
    QTest::addColumn<Step>("prepare");
    QTest::addColumn<CMonitoringStatus>("reported");
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("waiting");
    QTest::addColumn<int>("previewMode");

    const Step idle = [](AESetupRig&) {};
    const Step recording = [](AESetupRig& rig) { rig.play(); };
    // Play is pressed and answered, but no packet has come. The preview is thus still in stand-by.
    const Step waiting = [](AESetupRig& rig) {
        rig.setup()->menu()->playAction()->trigger();
        rig.answerAll();
    };
    QTest::newRow("module started: waits for data") << idle << status(1, true) << true << true << 1;
    // The preview modes are 1 for stand-by, 2 for recording and 3 for stopped. Stopping a
    // recording gives 3, while stopping during the wait falls back to 1, since nothing was
    // recorded.
    QTest::newRow("module stopped while recording") << recording << status(1, false) << true << false << 3;
    QTest::newRow("module stopped while waiting") << waiting << status(1, false) << true << false << 1;
    // The -1 is not compared, because the test ends once the page is found closed.
    QTest::newRow("another state closes") << idle << status(2, false) << false << false << -1;
}

void TestAESetupWidget::deviceStatusDrivesThePage()
{
    QFETCH(Step, prepare);
    QFETCH(CMonitoringStatus, reported);
    QFETCH(bool, open);
    QFETCH(bool, waiting);
    QFETCH(int, previewMode);

    AESetupRig rig;
    rig.open();
    rig.answerAll();
    QCoreApplication::processEvents();
    prepare(rig);
    // The status comes from the device and not from a key, so the page has to follow changes it
    // did not ask for.
    rig.monitoring()->holdStatus(reported);
    QCoreApplication::processEvents();

    QCOMPARE(rig.isOpen(), open);
    if (!open)
        return;
    QCOMPARE(rig.setup()->isWaitingForFirstPacket(), waiting);
    QCOMPARE(int(rig.setup()->previewGraph()->recordingMode()), previewMode);
}

// Data

void TestAESetupWidget::firstPacketSetsUpTheViews_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("legacyCount");
    QTest::addColumn<int>("blockSize");
    // The block size comes from the packet's count, here 8 although the legacy count says 6. A
    // count of 0 gives way to the legacy count, and if both are 0 the size is 10.
    QTest::newRow("count") << 8 << 6 << 8;
    QTest::newRow("legacy count") << 0 << 6 << 6;
    QTest::newRow("neither") << 0 << 0 << 10;
}

// Sends one packet to a waiting page and checks everything that starts with it: the collector, the
// refresh timer, the mode of every view and the stop key.
void TestAESetupWidget::firstPacketSetsUpTheViews()
{
    QFETCH(int, count);
    QFETCH(int, legacyCount);
    QFETCH(int, blockSize);

    AESetupRig rig;
    rig.open();
    rig.answerAll();
    rig.setup()->menu()->playAction()->trigger();
    rig.answerAll();
    rig.sendPackets({SetupPacketBytes().sequence(1).count(quint16(count)).legacyCount(quint16(legacyCount)).periodMs(5)});

    AESetupWidget* setup = rig.setup();
    QVERIFY(setup->isPlaying());
    QCOMPARE(setup->usedValueCount(), 6);
    QVERIFY(setup->collector()->isAttached());
    QVERIFY(setup->refreshTimer()->isActive());
    // Scrolling is held back while a recording runs and becomes possible once it is stopped, as
    // the scrolling test shows.
    QVERIFY(!setup->scrollBox()->isEnabled());
    // The bands of channel 1 in the table's colours, the preview in white.
    const QList<QColor> colours{Qt::yellow, Qt::green, Qt::magenta, Qt::cyan, Qt::red, Qt::white};
    // The band number is also the index into the colour list, so the list has to follow the order
    // of the enumerators, with bpsInvalid, the preview, at the end.
    for (int band = AEBandpassWidget::bpsLow; band <= AEBandpassWidget::bpsInvalid; ++band) {
        const SetupDataDisplayGraphWidget* graph =
            setup->bandpassGroup()->view(AEBandpassWidget::TAEBandPassSelection(band))->graphWidget();
        QCOMPARE(int(graph->recordingMode()), int(DataDisplayGraphWidget::RECORDING));
        // The preview has a value range of its own: 1999 against 65535 for the band views.
        QCOMPARE(graph->maxYValue(), band == AEBandpassWidget::bpsInvalid ? 1999 : 65535);
        QCOMPARE(int(graph->paintProcessor()->valueProcessor()->blockSize()), blockSize);
        QCOMPARE(graph->paintProcessor()->colours().first().color(), colours.at(band));
        QCOMPARE(graph->maxRecordingSize(), 899990u);
    }
    QCOMPARE(keys(rig.bar()).first(), QStringLiteral("[icon]"));
    // Play and stop both read "[icon]" in the key text, so the action itself has to be compared.
    QVERIFY(rig.bar().button(0).clickedAction == setup->menu()->stopAction());
}

void TestAESetupWidget::channelKey_data()
{
    QTest::addColumn<Step>("prepare");
    QTest::addColumn<bool>("recording");
    const Step stopped = [](AESetupRig& rig) {
        rig.play();
        rig.setup()->menu()->stopAction()->trigger();
        rig.answerAll();
        QCoreApplication::processEvents();
    };
    const Step recording = [](AESetupRig& rig) {
        rig.play();
        // The grid is switched off first, so that the restart below can be seen to keep that
        // choice instead of drawing the grid again.
        rig.setup()->bandpassGroup()->setDrawGrid(false, true);
    };
    QTest::newRow("stopped") << stopped << false;
    QTest::newRow("recording") << recording << true;
}

// Changes the channel once after a recording and once during one. Both lead to stand-by, but only
// a running recording is restarted and waits for a new first packet.
void TestAESetupWidget::channelKey()
{
    QFETCH(Step, prepare);
    QFETCH(bool, recording);
    AESetupRig rig;
    rig.open();
    rig.answerAll();
    QCoreApplication::processEvents();
    prepare(rig);
    // The key names the channel it switches to, not the current one: with channel 1 active it
    // reads "Channel 2".
    QCOMPARE(key(rig.bar(), 4), QStringLiteral("[Channel 2]"));

    rig.setup()->menu()->channelAction()->trigger();
    QCoreApplication::processEvents();

    AESetupWidget* setup = rig.setup();
    // Counted from 0, so 1 is the second channel.
    QCOMPARE(setup->channel(), 1);
    QCOMPARE(setup->valuesUsage()->channel(), 1);
    // The second channel uses values such as 5 and 11. Value 0 must no longer be in use after the
    // change.
    QVERIFY(setup->valuesUsage()->isUsed(5) && setup->valuesUsage()->isUsed(11) && !setup->valuesUsage()->isUsed(0));
    QCOMPARE(key(rig.bar(), 4), QStringLiteral("[Channel 1]"));
    QCOMPARE(setup->isWaitingForFirstPacket(), recording);
    QCOMPARE(int(setup->previewGraph()->recordingMode()), int(DataDisplayGraphWidget::STAND_BY));
    // The grid as it was before the restart (switched off in the recording row only), and only a
    // restarted recording takes a new first packet.
    QCOMPARE(gridDrawn(setup->previewGraph()), !recording);
    // One packet for both rows. The restarted page takes it and records, the stopped one ignores
    // it and stays in stand-by.
    rig.sendPackets({SetupPacketBytes().sequence(40).count(10).periodMs(5)});
    QCOMPARE(setup->isPlaying(), recording);
    QCOMPARE(int(setup->previewGraph()->recordingMode()),
             int(recording ? DataDisplayGraphWidget::RECORDING : DataDisplayGraphWidget::STAND_BY));
}

// The refresh timer must not wait for the update mutex. If the mutex is taken, the repaint is
// posted through graphPostUpdated, and if it is free no signal is sent.
void TestAESetupWidget::busyMutexPostsTheRepaint()
{
    AESetupRig rig;
    rig.open();
    rig.answerAll();
    QCoreApplication::processEvents();
    rig.play();
    AESetupWidget* setup = rig.setup();
    QSignalSpy posted(setup, &AESetupWidget::graphPostUpdated);
    {
        // The lock is held by the same thread that runs the timer's handler, so a handler that
        // waited for it would never return. The block has to end before processEvents(), because
        // the posted repaint does wait for the mutex.
        QMutexLocker busy(setup->updateMutex());
        QVERIFY(TimerProbe::fire(setup->refreshTimer()));
        QCOMPARE(posted.count(), 1);
    }
    // The queued repaint waits for the mutex; it is free again, so it returns.
    QCoreApplication::processEvents();
    QVERIFY(TimerProbe::fire(setup->refreshTimer()));
    // Still one: with the mutex free the second timer event posts nothing.
    QCOMPARE(posted.count(), 1);
}

// Menus

void TestAESetupWidget::menus_data()
{
    QTest::addColumn<Step>("prepare");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QStringList>("expected");

    const Step main = [](AESetupRig&) {};
    const Step view = [](AESetupRig& rig) { rig.setup()->menu()->viewAction()->trigger(); };
    const Step direct = [](AESetupRig& rig) { rig.setup()->menu()->directSettingsAction()->trigger(); };
    const Step recording = [](AESetupRig& rig) { rig.play(); };
    const int observer = RightsManager::OBSERVER;
    const int operatorLevel = RightsManager::OPERATOR;
    const int expert = RightsManager::EXPERT;

    QTest::newRow("main, operator") << main << operatorLevel << false
                                    << QStringList{"[icon]", "[View]", "[Direct Settings]", "", "[Channel 2]", "[Exit Setup]"};
    // An observer keeps the view menu and the exit, while the keys that act on the device or the
    // channel are off.
    QTest::newRow("main, observer") << main << observer << false
                                    << QStringList{"[icon] off", "[View]", "[Direct Settings] off", "",
                                                   "[Channel 2] off", "[Exit Setup]"};
    QTest::newRow("main, recording") << recording << operatorLevel << false
                                     << QStringList{"[icon]", "[View]", "[Direct Settings]", "", "[Channel 2]",
                                                    "[Exit Setup]"};
    // The lock turns off every key, even the exit and the empty one, which then reads "- off".
    QTest::newRow("main, locked") << main << operatorLevel << true
                                  << QStringList{"[icon] off", "[View] off", "[Direct Settings] off", "- off",
                                                 "[Channel 2] off", "[Exit Setup] off"};
    // Stand-by: nothing recorded, so nothing to scroll; zoom out is offered at 1:1.
    QTest::newRow("view") << view << operatorLevel << false
                          << QStringList{"[Zoom In]", "[Zoom Out]", "25 off", "26 off", "[Grid OFF]", "[Back]"};
    // Keys without an action show their action number. An operator gets the keys 9 and 8 switched
    // off and an expert can use them, while 7 and 6 are open to both.
    QTest::newRow("direct, operator") << direct << operatorLevel << false
                                      << QStringList{"7", "6", "9 off", "8 off", "", "[Back]"};
    QTest::newRow("direct, expert") << direct << expert << false << QStringList{"7", "6", "9", "8", "", "[Back]"};
}

// Opens the row's menu first and changes the level and the lock afterwards. The bar therefore has
// to update itself in place and not only when a menu is entered.
void TestAESetupWidget::menus()
{
    QFETCH(Step, prepare);
    QFETCH(int, level);
    QFETCH(bool, locked);
    QFETCH(QStringList, expected);

    AESetupRig rig;
    rig.open();
    rig.answerAll();
    QCoreApplication::processEvents();
    prepare(rig);
    QCoreApplication::processEvents();
    rig.setAccessLevel(RightsManager::AccessLevel(level));
    rig.device()->lockHMI(locked);
    QCoreApplication::processEvents();
    QCOMPARE(keys(rig.bar()), expected);
}

// Leaving the direct settings from the view menu is not an expected transition. It logs one
// warning but still ends in the main menu, so the operator is not left in a menu without a way
// back.
void TestAESetupWidget::unexpectedMenuStateChangeIsMadeWithWarning()
{
    AESetupRig rig;
    rig.open();
    rig.answerAll();
    QCoreApplication::processEvents();
    rig.setup()->menu()->viewAction()->trigger();
    QCoreApplication::processEvents();
    LogCapture capture(QStringLiteral("tovren.QtAssert"));
    // "Back" of the direct settings from the view menu.
    rig.setup()->menu()->directBackAction()->trigger();
    QCOMPARE(capture.texts(QStringLiteral("WARN")).size(), 1);
    QCOMPARE(rig.setup()->menuState(), int(AESetupWidget::MainMenu));
}

void TestAESetupWidget::keysAreCheckedAgainAtUse_data()
{
    QTest::addColumn<Step>("prepare");
    QTest::addColumn<Step>("changeRights");
    QTest::addColumn<Step>("use");
    QTest::addColumn<int>("statusesSent");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("setsSent");

    const Step none = [](AESetupRig&) {};
    // Sets the level on the fake application directly, and not through the rig as the menus test
    // does, so that the bar can still show the old rights.
    const Step toObserver = [](AESetupRig& rig) { rig.fake().setAccessLevel(RightsManager::OBSERVER); };
    const Step lock = [](AESetupRig& rig) { rig.device()->lockHMI(true); };
    // As a press arrives: the key's own action, whatever the bar shows by now.
    const Step play = [](AESetupRig& rig) { rig.setup()->onButtonMenuPressed(0, MenuAction::eMenuStart); };
    // Calls the slot by name and so goes past the key and its action. What remains is the check in
    // the slot itself.
    const Step channel = [](AESetupRig& rig) { QMetaObject::invokeMethod(rig.setup(), "toggleChannelSelection"); };
    // The expert level has to be set before the menu is opened, because the plus key, number 8, is
    // off for an operator.
    const Step direct = [](AESetupRig& rig) {
        rig.setAccessLevel(RightsManager::EXPERT);
        rig.setup()->menu()->directSettingsAction()->trigger();
        QCoreApplication::processEvents();
    };
    // A press and its release, as for a real key. In the allowed row they lead to one set being
    // sent.
    const Step plus = [](AESetupRig& rig) {
        rig.setup()->onButtonMenuPressed(3, MenuAction::eMenuInc);
        rig.setup()->onButtonMenuReleased(3, MenuAction::eMenuInc);
    };

    QTest::newRow("play, allowed") << none << none << play << 1 << 0 << 0;
    QTest::newRow("play after the level fell") << none << toObserver << play << 0 << 0 << 0;
    QTest::newRow("play after the lock") << none << lock << play << 0 << 0 << 0;
    QTest::newRow("channel after the level fell") << none << toObserver << channel << 0 << 0 << 0;
    QTest::newRow("channel after the lock") << none << lock << channel << 0 << 0 << 0;
    QTest::newRow("plus, allowed") << direct << none << plus << 0 << 0 << 1;
    QTest::newRow("plus after the lock") << direct << lock << plus << 0 << 0 << 0;
}

void TestAESetupWidget::keysAreCheckedAgainAtUse()
{
    QFETCH(Step, prepare);
    QFETCH(Step, changeRights);
    QFETCH(Step, use);
    QFETCH(int, statusesSent);
    QFETCH(int, channel);
    QFETCH(int, setsSent);

    AESetupRig rig;
    rig.open();
    rig.answerAll();
    QCoreApplication::processEvents();
    prepare(rig);
    // Taken after the preparation, so that just the statuses caused by the use are counted.
    const int statusesBefore = rig.monitoring()->sentStatuses().size();
    // Changed behind the bar's back: the keys still look as they were built.
    changeRights(rig);
    // No events are processed between the change of rights and the use. Otherwise a queued update
    // could switch the keys off, and the check at the moment of use would not be tested.
    use(rig);
    QCoreApplication::processEvents();
    QCOMPARE(rig.monitoring()->sentStatuses().size() - statusesBefore, statusesSent);
    QCOMPARE(rig.setup()->channel(), channel);
    QCOMPARE(rig.sentSets(), setsSent);
}

// Display

void TestAESetupWidget::layoutAndZoom_data()
{
    QTest::addColumn<Step>("act");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("enlargement");
    QTest::addColumn<bool>("zoomIn");
    QTest::addColumn<bool>("zoomOut");

    const Step nothing = [](AESetupRig&) {};
    const Step slash = [](AESetupRig& rig) { rig.setup()->menu()->layoutShortcut()->trigger(); };
    const Step zoomIn = [](AESetupRig& rig) { rig.setup()->menu()->zoomInAction()->trigger(); };
    const Step zoomOut = [](AESetupRig& rig) { rig.setup()->menu()->zoomOutAction()->trigger(); };
    // Tries the action, then the shortcut, then the action again after the events. The enlargement
    // has to stop at 1 whichever way is taken.
    const Step zoomInTwice = [](AESetupRig& rig) {
        rig.setup()->menu()->zoomInAction()->trigger();
        rig.setup()->menu()->zoomInShortcut()->trigger();
        QCoreApplication::processEvents();
        rig.setup()->menu()->zoomInAction()->trigger();
    };
    // With an empty store the orientation is 2 and the enlargement 0. The slash shortcut then
    // leads to orientation 1.
    QTest::newRow("as stored") << nothing << 2 << 0 << true << true;
    QTest::newRow("slash") << slash << 1 << 0 << true << true;
    // The enlargement has the three steps -1, 0 and 1. Zooming is switched off in the direction
    // whose end is reached and stays on in the other.
    QTest::newRow("zoom in: at the largest") << zoomIn << 2 << 1 << false << true;
    QTest::newRow("zoom in beyond the largest") << zoomInTwice << 2 << 1 << false << true;
    QTest::newRow("zoom out: at the smallest") << zoomOut << 2 << -1 << true << false;
}

void TestAESetupWidget::layoutAndZoom()
{
    QFETCH(Step, act);
    QFETCH(int, orientation);
    QFETCH(int, enlargement);
    QFETCH(bool, zoomIn);
    QFETCH(bool, zoomOut);

    AESetupRig rig;
    rig.open();
    act(rig);
    QCoreApplication::processEvents();
    AESetupWidget* setup = rig.setup();
    QCOMPARE(setup->bandpassGroup()->layoutOrientation(), orientation);
    // All views have to share one enlargement, the bands and the preview alike.
    for (int band = AEBandpassWidget::bpsLow; band <= AEBandpassWidget::bpsInvalid; ++band)
        QCOMPARE(int(setup->bandpassGroup()->view(AEBandpassWidget::TAEBandPassSelection(band))->graphWidget()->enlargementInX()),
                 enlargement);
    QCOMPARE(setup->menu()->zoomInAction()->isEnabled(), zoomIn);
    // Each shortcut has to be switched together with its menu action, so that the keyboard offers
    // no more than the menu does.
    QCOMPARE(setup->menu()->zoomInShortcut()->isEnabled(), zoomIn);
    QCOMPARE(setup->menu()->zoomOutAction()->isEnabled(), zoomOut);
    QCOMPARE(setup->menu()->zoomOutShortcut()->isEnabled(), zoomOut);
    // The Y zoom follows the graphs' heights after the layout: each view's maximum fills its plot.
    const SetupDataDisplayGraphWidget* preview = setup->previewGraph();
    const QRect area = preview->geometry();
    // The scale is the number of value units per pixel. With a maximum of 1999, a height of 211
    // and a bottom margin of 5 it would be 1999 / (211 - 1 - 10) = 9.995.
    QVERIFY(qAbs(preview->yScale() - double(preview->maxYValue()) / (area.height() - 1 - 2 * preview->bottomMargin()))
            < 1e-9);
}

void TestAESetupWidget::recordingModeLooks_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("gridKey");
    QTest::addColumn<bool>("barShown");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("asteriskToggles");
    // The grid can be switched in stand-by and when stopped, but neither in the inactive mode nor
    // during a recording. The scroll bar is hidden in the inactive mode alone.
    QTest::newRow("inactive") << 0 << false << false << QColor(134, 134, 134) << false;
    QTest::newRow("stand-by") << 1 << true << true << QColor(Qt::black) << true;
    QTest::newRow("recording") << 2 << false << true << QColor(Qt::black) << false;
    QTest::newRow("stopped") << 3 << true << true << QColor(Qt::black) << true;
}

void TestAESetupWidget::recordingModeLooks()
{
    QFETCH(int, mode);
    QFETCH(bool, gridKey);
    QFETCH(bool, barShown);
    QFETCH(QColor, background);
    QFETCH(bool, asteriskToggles);

    AESetupRig rig;
    rig.open();
    AESetupWidget* setup = rig.setup();
    // Setting the mode on the preview is enough, since the page takes the state of its menu and
    // scroll box from that view.
    setup->bandpassGroup()->view(AEBandpassWidget::bpsInvalid)->graphWidget()->setRecordingMode(
        DataDisplayGraphWidget::RecordingMode(mode));
    QCOMPARE(setup->menu()->gridAction()->isEnabled(), gridKey);
    // isVisibleTo() tells whether the bar would show if its box did, so the result does not depend
    // on the host window being on screen.
    QCOMPARE(setup->scrollBox()->findChild<QScrollBar*>()->isVisibleTo(setup->scrollBox()), barShown);
    QCOMPARE(setup->scrollBox()->backgroundBrush().color(), background);
    const bool before = gridDrawn(setup->previewGraph());
    // The shortcut is triggered in every mode, and the state noted before tells whether it had an
    // effect.
    setup->menu()->gridShortcut()->trigger();
    QCOMPARE(gridDrawn(setup->previewGraph()), asteriskToggles ? !before : before);
}

// Records more than fits on the screen, tries to scroll during the recording, then stops and
// scrolls one step back with the soft key.
void TestAESetupWidget::scrolling()
{
    AESetupRig rig;
    rig.open();
    rig.answerAll();
    QCoreApplication::processEvents();
    rig.play();
    // Far more than one screen: 10 samples of 5 ms per packet.
    QVector<SetupPacketBytes> packets;
    // Sequences 2 to 400 are 399 packets. At 10 samples of 5 ms each they hold 19.95 seconds.
    for (quint32 sequence = 2; sequence <= 400; ++sequence)
        packets.append(SetupPacketBytes().sequence(sequence).count(10).periodMs(5));
    rig.sendPackets(packets);
    AESetupWidget* setup = rig.setup();
    // Scrolling while recording does nothing.
    const int rowWhileRecording = setup->previewGraph()->paintProcessor()->valueProcessor()->firstBlock();
    setup->scrollBox()->setValue(0);
    QCOMPARE(setup->previewGraph()->paintProcessor()->valueProcessor()->firstBlock(), rowWhileRecording);

    setup->menu()->stopAction()->trigger();
    rig.answerAll();
    QCoreApplication::processEvents();
    QCOMPARE(int(setup->previewGraph()->recordingMode()), int(DataDisplayGraphWidget::STOPPED));
    const auto* box = setup->scrollBox();
    QVERIFY(box->isEnabled());
    QVERIFY(box->maximum() > 0);
    QCOMPARE(box->singleStep(), 50);
    setup->menu()->viewAction()->trigger();
    QCoreApplication::processEvents();
    // Keys 2 and 3 scroll left and right. After the stop the view stands at the newest data, so
    // only the way back is open.
    QCOMPARE(keys(rig.bar()).mid(2, 2), (QStringList{"25", "26 off"}));
    // One single step back with the ◄ key moves the shown blocks.
    setup->onButtonMenuPressed(2, MenuAction::eMenuScrollLeft);
    setup->onPressButtonMenuReleased(2, MenuAction::eMenuScrollLeft);
    QCOMPARE(box->value(), box->maximum() - 50);
    // One step away from the end there is room on both sides, so both keys are usable.
    QCOMPARE(keys(rig.bar()).mid(2, 2), (QStringList{"25", "26"}));
    // The bar's value is an offset from the first recorded time. The first block shown has to be
    // the one found at that time plus the offset.
    const double firstTime = setup->previewGraph()->paintProcessor()->valueProcessor()->firstTime();
    QCOMPARE(setup->previewGraph()->paintProcessor()->valueProcessor()->firstBlock(),
             setup->previewGraph()->paintProcessor()->valueProcessor()->findBlock(firstTime + box->value()));
}

void TestAESetupWidget::loopingAtTheMaximumRecordingSize()
{
    AESetupRig rig;
    rig.open();
    rig.answerAll();
    QCoreApplication::processEvents();
    rig.play();
    AESetupWidget* setup = rig.setup();
    QSignalSpy looping(setup, &AESetupWidget::loopingDisplayChanged);
    // The signal stands for a full recording, so that the test need not send that much data. It
    // comes from the preview alone, yet every view has to start looping.
    emit setup->previewGraph()->maxRecordingSizeReached();
    for (int band = AEBandpassWidget::bpsLow; band <= AEBandpassWidget::bpsInvalid; ++band)
        QVERIFY(setup->bandpassGroup()->view(AEBandpassWidget::TAEBandPassSelection(band))->graphWidget()->isLooping());
    // One announcement for the whole page, not one per view.
    QCOMPARE(looping.count(), 1);
    // The looping display shows the newest blocks: the scroll bar stands at its end.
    QCoreApplication::processEvents();
    QCOMPARE(setup->scrollBox()->value(), setup->scrollBox()->maximum());
}

void TestAESetupWidget::bandLimitsAndTimeSpanReachTheViews()
{
    AESetupRig rig;
    CMonitoringSet set = setWithChannels(3, 2);
    // 500 seconds is above the set's maximum of 120, so the views have to get the fallback value.
    set.setViewTimeSpanInSeconds(500.0);
    set.aeChannel1()->setAeOffsetRange(CAEChannelSettings::EAeOffsetRange(6));
    set.aeChannel1()->setAEOffset(0);
    // The set has to be held before open(), as the page takes the limits over while it binds.
    rig.monitoring()->simModule(Enums::MonitoringModule1)->holdSet(set, true);
    rig.open();
    AESetupWidget* setup = rig.setup();
    // QCOMPARE compares doubles relative to their size, so against 0.0 it accepts nothing but an
    // exact zero. The computed upper limit gets an absolute tolerance instead.
    QCOMPARE(setup->lowerBandLimit(), 0.0);
    QVERIFY(qAbs(setup->upperBandLimit() - 100.0 * 1999 / 9999) < 1e-9);
    for (int band = AEBandpassWidget::bpsLow; band <= AEBandpassWidget::bpsInvalid; ++band) {
        const SetupDataDisplayGraphWidget* graph =
            setup->bandpassGroup()->view(AEBandpassWidget::TAEBandPassSelection(band))->graphWidget();
        // Outside its own limits the set's time span gives way to 10 seconds.
        QCOMPARE(graph->viewTimeSpan(), 10.0);
        auto* background =
            qobject_cast<tovren::Quorvel::monitoring::SetupDataDisplayGraphBackgroundPainter*>(graph->paintProcessor()->backgroundPainter());
        // The band views have a background that marks the limits, and the preview has none of this
        // type.
        QCOMPARE(background != nullptr, band != AEBandpassWidget::bpsInvalid);
        if (background) {
            // The first level is one minus the upper limit as a fraction. Here that is 1 -
            // 0.19992, about 0.80008. The lower limit of 0 gives a second level of 0.
            QVERIFY(qAbs(background->firstLevel() - (1.0 - 1999.0 / 9999)) < 1e-9);
            QCOMPARE(background->secondLevel(), 0.0);
        }
    }
}

void TestAESetupWidget::directSettingsPaintStyles_data()
{
    QTest::addColumn<bool>("send");
    QTest::addColumn<int>("styleInside");
    QTest::addColumn<int>("styleAfter");
    // Entering the direct settings changes the style from 0 to 1. Without a change sent, leaving
    // brings back 0. Sending a new band pass gives 2, and that style stays after leaving.
    QTest::newRow("looked at only") << false << 1 << 0;
    QTest::newRow("sent") << true << 2 << 2;
}

void TestAESetupWidget::directSettingsPaintStyles()
{
    QFETCH(bool, send);
    QFETCH(int, styleInside);
    QFETCH(int, styleAfter);

    AESetupRig rig;
    // The plus key used below is open to an expert but not to an operator.
    rig.setAccessLevel(RightsManager::EXPERT);
    rig.open();
    rig.answerAll();
    QCoreApplication::processEvents();
    // Play and stop leave a recording on the screen, which is what the paint styles apply to in
    // this test.
    rig.play();
    AESetupWidget* setup = rig.setup();
    setup->menu()->stopAction()->trigger();
    rig.answerAll();
    QCoreApplication::processEvents();
    QCOMPARE(setup->previewGraph()->paintProcessor()->paintStyle(), 0);

    setup->menu()->directSettingsAction()->trigger();
    QCoreApplication::processEvents();
    // The value setter takes the place of the footer while the direct settings are open, and the
    // footer returns afterwards.
    QVERIFY(setup->directValueSetter()->isVisibleTo(setup));
    QVERIFY(!setup->footer()->isVisibleTo(setup));
    if (send) {
        // Past the view time span, which goes to the device unannounced, to the band pass.
        setup->onButtonMenuPressed(1, MenuAction::eMenuUp);
        setup->onButtonMenuReleased(1, MenuAction::eMenuUp);
        setup->onButtonMenuPressed(3, MenuAction::eMenuInc);
        setup->onButtonMenuReleased(3, MenuAction::eMenuInc);
        QCoreApplication::processEvents();
    }
    QCOMPARE(setup->previewGraph()->paintProcessor()->paintStyle(), styleInside);
    setup->menu()->directBackAction()->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(setup->previewGraph()->paintProcessor()->paintStyle(), styleAfter);
    QVERIFY(!setup->directValueSetter()->isVisibleTo(setup));
    QVERIFY(setup->footer()->isVisibleTo(setup));
}

void TestAESetupWidget::serviceOutputInDeveloperModeOnly_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("shown");
    QTest::newRow("stored, developer") << true << int(RightsManager::DEVELOPER) << true;
    // The stored option is not enough by itself: at service level the output stays hidden.
    QTest::newRow("stored, service") << true << int(RightsManager::SERVICE) << false;
    QTest::newRow("not stored, developer") << false << int(RightsManager::DEVELOPER) << false;
}

void TestAESetupWidget::serviceOutputInDeveloperModeOnly()
{
    QFETCH(bool, stored);
    QFETCH(int, level);
    QFETCH(bool, shown);

    AESetupRig rig;
    rig.store()->setValue(QStringLiteral("Monitoring/Setup"), QStringLiteral("serviceOutput"), stored);
    rig.open();
    // The output is hidden before the level is raised, even if the option is stored. The change of
    // level has to show it on the open page.
    QVERIFY(!rig.setup()->previewGraph()->isServiceOutShown());
    rig.setAccessLevel(RightsManager::AccessLevel(level));
    QCOMPARE(rig.setup()->previewGraph()->isServiceOutShown(), shown);
    // The stored option is kept, not the effective one.
    rig.setup()->menu()->exitAction()->trigger();
    // In the service row the output was hidden, yet true has to be saved. Saving what was shown
    // would lose the developer's choice.
    QCOMPARE(rig.store()->value(QStringLiteral("Monitoring/Setup"), QStringLiteral("serviceOutput"), QVariant()),
             QVariant(stored));
}

void TestAESetupWidget::receptionStateReachesTheGuiThread()
{
    AESetupRig rig;
    rig.store()->setValue(QStringLiteral("Monitoring/Setup"), QStringLiteral("serviceOutput"), true);
    // The service output needs both the stored option and the developer level, so the two are set
    // before the page opens.
    rig.setAccessLevel(RightsManager::DEVELOPER);
    rig.open();
    rig.answerAll();
    QCoreApplication::processEvents();
    rig.play();
    AESetupWidget* setup = rig.setup();
    // Before any state the time difference stays empty: the start values are no time.
    QCOMPARE(setup->previewGraph()->serviceOutValues().value(0), QString());

    // Called from a second thread, as a collector would do. The two times are 1040 and 40, and
    // their difference of 1000 ms shows as 0:00:01.000.
    std::thread collector([setup] { AESetupWidget::sendReceptionStateDispatch(setup, 40, 1, 2, 3, 1040); });
    // Joining first means that the call has returned. The still empty value below then shows that
    // the result was queued for the GUI thread and not just late.
    collector.join();
    // Not written from the collector's thread.
    QCOMPARE(setup->previewGraph()->serviceOutValues().value(1), QString());
    QCoreApplication::processEvents();
    QCOMPARE(setup->previewGraph()->serviceOutValues(), (QStringList{" 0:00:01.000 ", "1", "2", "3"}));
}

void TestAESetupWidget::textsAfterLanguageChange()
{
    AESetupRig rig;
    rig.open();
    rig.answerAll();
    QCoreApplication::processEvents();
    CapitalsTranslator page("tovren::Quorvel::monitoring::AESetupWidget");
    // The texts come from two translation contexts, one with the namespaces and one without, so
    // both have to be switched.
    CapitalsTranslator channels("AESetupWidget");
    page.switchTo(true);
    channels.switchTo(true);
    QCoreApplication::processEvents();
    QCOMPARE(keys(rig.bar()), (QStringList{"[icon]", "[VIEW]", "[DIRECT SETTINGS]", "", "[CHANNEL 2]", "[EXIT SETUP]"}));
    // The error is reported after the change of language, so its text has to be made in the new
    // one.
    CErrorStatus error;
    error.setChannelSensorShorted(0, true);
    rig.monitoring()->holdErrorStatus(error);
    QCOMPARE(rig.setup()->channelErrorString(), QStringLiteral("SHORT CIRCUIT IN ACTIVE SENSOR"));
    QVERIFY(rig.setup()->previewGraph()->serviceOutFormat().startsWith(QStringLiteral("TIME DIFFERENCE: %1")));
    // Switched back because other tests compare with the untranslated texts.
    page.switchTo(false);
    channels.switchTo(false);
}

// Changes the grid, the layout and the channel on one page, leaves it, and expects a new page on
// the same store to start with all three.
void TestAESetupWidget::storedOptionsCarryToTheNextPage()
{
    AESetupRig rig;
    rig.open();
    rig.answerAll();
    QCoreApplication::processEvents();
    AESetupWidget* setup = rig.setup();
    setup->menu()->viewAction()->trigger();
    setup->menu()->gridAction()->trigger();
    setup->menu()->layoutShortcut()->trigger();
    setup->menu()->channelAction()->trigger();
    QCoreApplication::processEvents();
    setup->menu()->exitAction()->trigger();
    // Lets the old page be deleted and the device answer before the next page is opened.
    QCoreApplication::processEvents();
    rig.answerAll();

    rig.open();
    QVERIFY(!gridDrawn(rig.setup()->previewGraph()));
    QCOMPARE(rig.setup()->bandpassGroup()->layoutOrientation(), 1);
    QCOMPARE(rig.setup()->channel(), 1);
}

void TestAESetupWidget::withoutStoreThePageKeepsItsDefaults()
{
    FakeApplication fake;
    // A controller without an application core has no store to offer, so the page can neither read
    // nor save its options.
    tovren::Quorvel::GuiController bare(nullptr);
    LogCapture capture(QStringLiteral("tovren.QtAssert"));
    QWidget host;
    auto* setup = new AESetupWidget(&bare, &host);
    // One warning for the failed read in the constructor. The second follows at leaving, when the
    // save fails too.
    QCOMPARE(capture.texts(QStringLiteral("WARN")).size(), 1);
    QCOMPARE(setup->bandpassGroup()->layoutOrientation(), 2);
    QVERIFY(gridDrawn(setup->previewGraph()));
    QVERIFY(setup->useCollectorThread());
    QVERIFY(!setup->useQueuedData());
    QMetaObject::invokeMethod(setup, "leaveSetup");
    QCOMPARE(capture.texts(QStringLiteral("WARN")).size(), 2);
    // Deleting the child first is allowed although it has a parent: a QObject takes itself off its
    // parent's list, so the host does not delete it again.
    delete setup;
}

void TestAESetupWidget::maximisedWindowRecomputesZoomOnce()
{
    AESetupRig rig;
    rig.open();
    AESetupWidget* setup = rig.setup();
    QSignalSpy maximised(setup, &AESetupWidget::topLevelWidgetMaximized);
    HostWindowSignals& window = rig.hostWindow();
    // The arguments are the old and the new window state. The two resizes that follow must lead to
    // one recomputation, not two.
    window.reportState(Qt::WindowNoState, Qt::WindowMaximized);
    window.reportResize();
    window.reportResize();
    QCOMPARE(maximised.count(), 1);
    // Already maximised: no new recomputation until the window comes from a normal state again.
    window.reportState(Qt::WindowMaximized, Qt::WindowFullScreen);
    window.reportResize();
    QCOMPARE(maximised.count(), 1);
    // Going from normal to full screen counts like maximising, so the next resize gives the second
    // signal.
    window.reportState(Qt::WindowNoState, Qt::WindowFullScreen);
    window.reportResize();
    QCOMPARE(maximised.count(), 2);
}

void TestAESetupWidget::rulers()
{
    AESetupRig rig;
    CMonitoringSet set = setWithChannels(3, 2);
    set.setName(QStringLiteral("Grinding"));
    set.setViewTimeSpanInSeconds(10.0);
    // Band pass 2 belongs to bpsMid, whose legend therefore carries "(selected)".
    set.aeChannel1()->setAEBandPass(2);
    rig.monitoring()->simModule(Enums::MonitoringModule1)->holdSet(set, true);
    rig.open();
    AESetupWidget* setup = rig.setup();
    // Not yet in the setup state: the zoom shows, the set's texts wait for it.
    QCOMPARE(TextRecorder::textsOf(setup->footer()->leftRuler), QStringList{"View: 100.0 %"});
    QCOMPARE(TextRecorder::textsOf(setup->footer()->rightRuler), QStringList());
    rig.answerAll();
    QCoreApplication::processEvents();
    QCOMPARE(TextRecorder::textsOf(setup->header()), (QStringList{"Set 3: Grinding", "Channel 1 of Module 1"}));
    QCOMPARE(TextRecorder::textsOf(setup->footer()->rightRuler), QStringList{"T = 10 s"});
    setup->menu()->zoomInAction()->trigger();
    QCOMPARE(TextRecorder::textsOf(setup->footer()->leftRuler), QStringList{"View: 200.0 %"});
    // Twice the enlargement halves the time shown: 10 seconds at 100 percent become 5 at 200
    // percent.
    QCOMPARE(TextRecorder::textsOf(setup->footer()->rightRuler), QStringList{"T = 5.000 s"});
    // Reads the ruler afresh at each call, so the texts are those of the moment and not of an
    // earlier state.
    const auto legend = [setup](AEBandpassWidget::TAEBandPassSelection band) {
        return TextRecorder::textsOf(setup->bandpassGroup()->view(band)->headerRuler());
    };
    QCOMPARE(legend(AEBandpassWidget::bpsMid), QStringList{"Medium (selected)"});
    QCOMPARE(legend(AEBandpassWidget::bpsLow), QStringList{"Low"});
    QCOMPARE(legend(AEBandpassWidget::bpsInvalid), QStringList{"Preview"});
    CErrorStatus error;
    error.setChannelSensorError(0, true);
    rig.monitoring()->holdErrorStatus(error);
    QCOMPARE(setup->bandpassGroup()->view(AEBandpassWidget::bpsLow)->headerRuler()->toolTip(), QStringLiteral("no sensor"));
    // The sensor error belongs to the bands, so the preview's ruler keeps an empty tool tip.
    QCOMPARE(setup->bandpassGroup()->view(AEBandpassWidget::bpsInvalid)->headerRuler()->toolTip(), QString());
}

void TestAESetupWidget::rulerDelegateWithoutPageOrRuler_data()
{
    QTest::addColumn<bool>("withPage");
    QTest::addColumn<bool>("withRuler");
    QTest::newRow("no page") << false << true;
    QTest::newRow("no ruler") << true << false;
}

void TestAESetupWidget::rulerDelegateWithoutPageOrRuler()
{
    QFETCH(bool, withPage);
    QFETCH(bool, withRuler);
    AESetupRig rig;
    rig.open();
    tovren::Quorvel::controls::SimpleRuler ruler;
    // The left side of the footer normally shows the zoom, even before the setup state is reached.
    // An empty result there means that the delegate really paints nothing.
    ruler.setSide(tovren::Quorvel::controls::SimpleRuler::AT_FOOTER_LEFT_SIDE);
    ruler.resize(200, 22);
    LogCapture capture(QStringLiteral("tovren.QtAssert"));
    auto* delegate = new tovren::Quorvel::monitoring::AESetupRulerPaintDelegate(withPage ? rig.setup() : nullptr,
                                                                                withRuler ? &ruler : nullptr);
    // One warning at construction. The delegate is still created and has to cope with the missing
    // partner when it is asked to paint or for a tool tip.
    QCOMPARE(capture.texts(QStringLiteral("WARN")).size(), 1);
    ruler.setPaintDelegate(delegate);
    // Nothing painted, not even the zoom that a complete delegate shows in every state.
    QCOMPARE(TextRecorder::textsOf(&ruler), QStringList());
    QCOMPARE(delegate->toolTipText(), QString());
    // The ruler outlives the delegate, so it has to let go of it before the delegate is deleted.
    ruler.setPaintDelegate(nullptr);
    delete delegate;
}

// Mouse

void TestAESetupWidget::pressAsksThePageForSelection_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("selectRequests");
    QTest::newRow("left button") << int(Qt::LeftButton) << 1;
    QTest::newRow("right button") << int(Qt::RightButton) << 0;
}

// Only the left button makes the page ask to be selected, and the request carries the page itself
// as its argument.
void TestAESetupWidget::pressAsksThePageForSelection()
{
    QFETCH(int, button);
    QFETCH(int, selectRequests);
    AESetupRig rig;
    rig.open();
    AESetupWidget* setup = rig.setup();
    QSignalSpy select(setup, &tovren::Quorvel::BaseWidget::selectRequired);
    QSignalSpy connectRequests(setup, &tovren::Quorvel::BaseWidget::connectRequired);
    QTest::mousePress(setup, Qt::MouseButton(button), Qt::NoModifier, QPoint(6, 6));
    QCOMPARE(select.count(), selectRequests);
    // Without a request the spy is empty, and first() must not be called on it.
    if (selectRequests)
        QCOMPARE(select.first().first().value<tovren::Quorvel::BaseWidget*>(), setup);
    // Bound through its owner, the page never asks for a device of its own.
    QCOMPARE(connectRequests.count(), 0);
}

QTEST_MAIN(TestAESetupWidget)
#include "tst_AESetupWidget.moc"
