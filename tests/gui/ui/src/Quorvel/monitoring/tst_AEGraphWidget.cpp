/*
 * Drives an AE graph view on a simulated device page and checks its life cycle: binding to a
 * monitoring module, status handling, playing, stopping, looping, export, stored options and
 * translated texts. Each test builds its own AEGraphPage, feeds it statuses, sets and a clock that
 * is advanced by hand, then reads the view's state through the helpers in the unnamed namespace.
 * Slots of the view are called by name through invokeMethod, so renaming one shows at run time and
 * not when compiling. Recorded data arrives some time after the clock has moved, which is why the
 * tests poll with the QTRY macros instead of comparing at once.
 */
#include "gui/ui/src/Middleware/controls/HorizontalScrollBox.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphPaintProcessor.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphValueProcessor.h"
#include "gui/ui/src/Middleware/utils/GlobalSwitches.h"
#include "gui/ui/src/Quorvel/monitoring/AEGraphWidget.h"
#include "gui/ui/src/Quorvel/monitoring/MeasurementBlocksCollectorThread.h"
#include "gui/ui/src/Quorvel/monitoring/MeasurementValuesUsage.h"
#include "platform/application/DataMonitoringModule.h"
#include "platform/log/Log4CxxPrintWrapper.h"
#include "platform/common_messages/monitoring/CLimitConfiguration.h"
#include "platform/common_messages/monitoring/CSingleLimitConfiguration.h"
#include "platform/sim/SimDataMonitoringModule.h"
#include "tests/support/AEGraphPage.h"
#include "tests/support/CapitalsTranslator.h"
#include "tests/support/EventTypeCounter.h"
#include "tests/support/TimerProbe.h"
#include "tests/support/LogCapture.h"

#include "tests/support/OverlayRunSteps.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QMutex>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace tovren::test;
using common_messages::monitoring::CMonitoringStatus;
using tovren::Application::Enums;
using tovren::Application::RightsManager;
using tovren::Quorvel::monitoring::AEDataDisplayGraphWidget;
using tovren::Quorvel::monitoring::AEGraphWidget;
using Graph = tovren::Quorvel::data::DataDisplayGraphWidget;
using Level = RightsManager::AccessLevel;

namespace {

// The mode belongs to the graph inside the view and is a state apart from the view's isPlaying():
// after leaving the page the view no longer plays, yet the graph stays in RECORDING.
Graph::RecordingMode modeOf(const AEGraphPage& page)
{
    return page.view->graphWidget()->recordingMode();
}


// firstTime() and lastTime() bound the whole recording, while firstBlock() names the first block
// on display and so moves when the user scrolls.
tovren::Quorvel::data::StandardDataDisplayGraphValueProcessor* valuesOf(const AEGraphPage& page)
{
    return page.view->graphWidget()->paintProcessor()->valueProcessor();
}

tovren::Quorvel::controls::HorizontalScrollBox* scrollBoxOf(const AEGraphPage& page)
{
    // Looked up by object name among all descendants of the view; if the child had another name,
    // the result would be null.
    return page.view->findChild<tovren::Quorvel::controls::HorizontalScrollBox*>(
        QStringLiteral("horizontalScrollBox"));
}

// Compares with the text shown at the moment, so after a language switch the translated text has
// to be passed. The result is null when no action matches, which lets a plain QVERIFY on it check
// that the action exists.
QAction* actionNamed(const AEGraphPage& page, const QString& text)
{
    for (QAction* action : page.view->findChildren<QAction*>()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Records some seconds and stops: a recording to scroll in.
void recordAndStop(AEGraphPage& page, qint64 ms)
{
    // A QVERIFY that fails inside a helper returns from the helper alone. The calling test goes on
    // unless it asks QTest::currentTestFailed().
    QVERIFY(page.playUntilRecording());
    // The goal is fixed before the clock moves. With the clock at 1000 and ms at 2000 the target
    // is 3000, and the wait below ends once a time of 2700 or later is recorded.
    const qint64 target = page.clockMs + ms;
    page.advance(ms);
    QTRY_VERIFY_WITH_TIMEOUT(page.lastRecordedTime() >= double(target - 300), 30000);
    // The view lives in the test's thread, so the call runs directly and the recording has stopped
    // when the helper returns.
    QMetaObject::invokeMethod(page.view, "stopPlay");
}

// Records twenty seconds, more than the view shows, and goes on recording.
void recordTwentySeconds(AEGraphPage& page)
{
    // Supervision has to be possible before play is asked for; a status without it puts the graph
    // into INACTIVE.
    page.holdStatus(true);
    page.view->resize(420, 300);
    QVERIFY(page.playUntilRecording());
    page.advance(20000);
    // One second less than the 20000 ms the clock advanced is enough, so the test does not depend
    // on the very last packets having been converted.
    QTRY_VERIFY_WITH_TIMEOUT(page.lastRecordedTime() >= 19000.0, 30000);
    // Delivers what the recorded data has queued for the view, so that positions and scroll range
    // are up to date when the caller reads them.
    QCoreApplication::processEvents();
}

// The graph's network-monitoring lines without the blanks it pads them with.
QStringList formatLines(const AEGraphPage& page)
{
    // The format keeps its placeholders, so a line reads "Packets lost: %3"; the numbers that
    // replace them come separately from serviceOutValues().
    QStringList lines = page.view->graphWidget()->serviceOutFormat().split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = line.trimmed();
    return lines;
}

// How the test answers the file dialog of the export. SaveIntoMissingFolder chooses a path in a
// folder that does not exist, so that writing fails and an error box follows.
enum class ExportAnswer { Save, SaveIntoMissingFolder, Cancel };

} // namespace

// QTest columns and QFETCH store values by meta type, so the enum has to be declared as one. The
// macro specialises a Qt template and therefore stands at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(ExportAnswer)

class TestAEGraphWidget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
    // _data is no test of its own; it fills the table for the test it is named after, which then
    // runs once per row.
    void binding_data();
    void binding();
    void rebinding_data();
    void rebinding();
    void statusHandling_data();
    void statusHandling();
    void viewTimeSpanFallsBack_data();
    void viewTimeSpanFallsBack();
    void firstPacketSetsTheGraphUp();
    void setupRefusedStandsBy();
    void playingLoopsAtTheMaximumRecordingSize();
    void stopKeepsTheRecordingForScrolling();
    void recordingBarMovesWithoutTheBox();
    void leavingThePageFreezes();
    void collectorOptions_data();
    void collectorOptions();
    void busyMutexQueuesTheRepaint();
    void zoomSteps_data();
    void zoomSteps();
    void receptionStatisticsWhileRecording();
    void timeDifferenceEmptyBeforeAnyState();
    void exportData_data();
    void exportData();
    void commandsCheckAtTheMomentOfUse_data();
    void commandsCheckAtTheMomentOfUse();
    void optionsRestored_data();
    void optionsRestored();
    void optionsStoredWithThePage();
    void textsFollowTheLanguage();
    void reassigningTheModule_data();
    void reassigningTheModule();
};

// The module counts from zero, with -1 for none. Application and usage are independent: a KTR520
// without a module has the application but no usage, a KTR410 on module 0 has usage but no
// application. STAND_BY needs both.
void TestAEGraphWidget::binding_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("module");
    QTest::addColumn<bool>("application");
    QTest::addColumn<bool>("usage");
    QTest::addColumn<int>("mode");
    QTest::newRow("KTR520, module 1") << "KTR520" << 0 << true << true << int(Graph::STAND_BY);
    QTest::newRow("KTR520, module 2") << "KTR520" << 1 << true << true << int(Graph::STAND_BY);
    QTest::newRow("KTR520, no module") << "KTR520" << -1 << true << false << int(Graph::INACTIVE);
    QTest::newRow("no data-monitoring block") << "KTR410" << 0 << false << true << int(Graph::INACTIVE);
}

// The module number is passed as a stored option, so the view is bound to it while the page is
// built; the status is the one thing sent afterwards.
void TestAEGraphWidget::binding()
{
    QFETCH(QString, family);
    QFETCH(int, module);
    QFETCH(bool, application);
    QFETCH(bool, usage);
    QFETCH(int, mode);
    AEGraphPage page(Level::OPERATOR, {{QStringLiteral("tovrenPropertyMonitoringModule"), module}}, family);
    QVERIFY(page.view);
    // The KTR410 row has no data monitoring, hence nothing that could hold a status.
    if (page.monitoring())
        page.holdStatus(true);
    QCOMPARE(page.view->hasApplication(), application);
    QCOMPARE(int(page.view->getAssignedMonitoringModule()), module);
    QCOMPARE(page.view->valuesUsage() != nullptr, usage);
    QCOMPARE(int(modeOf(page)), mode);

    // Unbinding leaves the view inactive with cleared keys, whatever it was.
    QSignalSpy disconnected(page.view, &AEGraphWidget::monitoringDisconnected);
    // The bar is attached before the device goes, so that the disconnection has keys to clear.
    page.view->setButtonBarMenu(&page.f.bar);
    page.device->disconnectDevice(false);
    QCoreApplication::processEvents();
    QVERIFY(!page.view->hasApplication());
    QCOMPARE(int(modeOf(page)), int(Graph::INACTIVE));
    // A device without the monitoring protocol is never bound, so it is never unbound either.
    QCOMPARE(disconnected.count(), application ? 1 : 0);
    // The bar still reports its six keys, but each without a command.
    QCOMPARE(page.f.bar.commandKeys(), (QStringList{QString(), QString(), QString(), QString(), QString(), QString()}));
}

// The mode column tells whether the status was evaluated. The graph is put into INACTIVE first,
// and evaluating a status that allows supervision would bring it back to STAND_BY.
void TestAEGraphWidget::rebinding_data()
{
    QTest::addColumn<bool>("sameDevice");
    QTest::addColumn<int>("setChanges");
    QTest::addColumn<int>("mode");
    // The same application only re-reads the set: the status is not evaluated again.
    QTest::newRow("same application") << true << 1 << int(Graph::INACTIVE);
    QTest::newRow("another application") << false << 0 << int(Graph::STAND_BY);
}

// Connects the view a second time, either to the device it already has or to a new one, and tells
// the two paths apart by the signal count and the graph's mode.
void TestAEGraphWidget::rebinding()
{
    QFETCH(bool, sameDevice);
    QFETCH(int, setChanges);
    QFETCH(int, mode);
    AEGraphPage page;
    page.holdStatus(true);
    tovren::Application::DevicePtr device = page.device;
    if (!sameDevice) {
        // An id of its own keeps the second device apart from the one the page was built with.
        auto other = page.f.fake.addDevice(AEGraphPage::DeviceId + 1, QStringLiteral("KTR520"));
        other->connectDevice();
        common_messages::monitoring::CMonitoringStatus status;
        status.setSupervisionPossible(true);
        // Held before the view is connected, so the view finds the status on the new application
        // during the connect call itself.
        other->simDataMonitoring()->holdStatus(status);
        device = other;
    }
    // Made inactive behind the view's back, so that a status evaluation shows.
    page.view->graphWidget()->goInactive();
    QSignalSpy setChanged(page.view, &AEGraphWidget::monitoringSetChanged);
    // The direct connection runs the slot inside this call. The checks below follow without any
    // event processing, so what they see was done by connecting and not by a later message.
    QVERIFY(QMetaObject::invokeMethod(page.view, "connectDevice", Qt::DirectConnection,
                                      Q_ARG(tovren::Application::DevicePtr, device)));
    QCOMPARE(setChanged.count(), setChanges);
    QCOMPARE(int(modeOf(page)), mode);
    QCOMPARE(page.view->monitoringApplication(), device->dataMonitoring());
}

// The outcome depends on the second status alone: the view waits when supervision is possible and
// the module is started now. In "stopped now" (true, false, true) the earlier start no longer
// counts, so the graph stands by without waiting.
void TestAEGraphWidget::statusHandling_data()
{
    QTest::addColumn<bool>("possible");
    QTest::addColumn<bool>("startedNow");
    QTest::addColumn<bool>("startedBefore");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("waiting");
    QTest::newRow("not possible") << false << false << false << int(Graph::INACTIVE) << false;
    QTest::newRow("not possible, started") << false << true << true << int(Graph::INACTIVE) << false;
    QTest::newRow("possible, idle") << true << false << false << int(Graph::STAND_BY) << false;
    QTest::newRow("started now") << true << true << false << int(Graph::STAND_BY) << true;
    QTest::newRow("started before, still") << true << true << true << int(Graph::STAND_BY) << true;
    QTest::newRow("stopped now") << true << false << true << int(Graph::STAND_BY) << false;
}

// Sends two statuses in turn. The first one allows supervision in every row, so at that point
// waiting has to equal startedBefore.
void TestAEGraphWidget::statusHandling()
{
    QFETCH(bool, possible);
    QFETCH(bool, startedNow);
    QFETCH(bool, startedBefore);
    QFETCH(int, mode);
    QFETCH(bool, waiting);
    AEGraphPage page;
    page.holdStatus(true, startedBefore);
    QCOMPARE(page.view->isWaitingForFirstPacket(), startedBefore);
    page.holdStatus(possible, startedNow);
    QCOMPARE(int(modeOf(page)), mode);
    QCOMPARE(page.view->isWaitingForFirstPacket(), waiting);
    // A started status is not yet playing; without a packet the view can at most wait for one.
    QVERIFY(!page.view->isPlaying());
}

// Spans from 1.0 to 120.0 seconds are taken, both ends included. Any other row shows the default
// of 10.0 and not the nearest end, so 121.0 gives 10.0 and not 120.0.
void TestAEGraphWidget::viewTimeSpanFallsBack_data()
{
    QTest::addColumn<double>("span");
    QTest::addColumn<double>("shown");
    QTest::newRow("inside") << 30.0 << 30.0;
    QTest::newRow("smallest") << 1.0 << 1.0;
    QTest::newRow("largest") << 120.0 << 120.0;
    QTest::newRow("below") << 0.5 << 10.0;
    QTest::newRow("above") << 121.0 << 10.0;
}

void TestAEGraphWidget::viewTimeSpanFallsBack()
{
    QFETCH(double, span);
    QFETCH(double, shown);
    AEGraphPage page;
    page.holdStatus(true);
    // Starts from the set that is already active and changes the span alone, so that nothing else
    // in the set can account for a different display.
    common_messages::monitoring::CMonitoringSet set = page.monitoring()->simModule(Enums::MonitoringModule1)
                                                          ->getCachedActiveSet();
    set.setViewTimeSpanInSeconds(span);
    page.monitoring()->simModule(Enums::MonitoringModule1)->holdSet(set, true);
    // Gives the view the chance to take over the new set before its span is read.
    QCoreApplication::processEvents();
    QCOMPARE(page.view->graphWidget()->viewTimeSpan(), shown);
}

// Checks in one go what must be in place once the first packet has arrived: timer, collector, used
// values, scaling, limits and the status sent to the device. The set with the limits is held
// before playing starts, because the graph takes its limits from it.
void TestAEGraphWidget::firstPacketSetsTheGraphUp()
{
    AEGraphPage page;
    // A warning limit on Voltage1 and crash thresholds on both AE inputs.
    common_messages::monitoring::CMonitoringSet set;
    set.setSetNumber(1);
    set.setAssignedAEChannelCount(2);
    set.setAssignedVoltageChannelCount(2);
    set.setVoltageChannelPresent(true);
    // The threshold is given in hundredths of the graph's unit: 150000 here has to appear as the
    // crash limit 1500.0 below.
    set.aeChannel1()->setCrashLimitThreshold(150000);
    set.aeChannel2()->setCrashLimitThreshold(160000);
    auto* limits = set.internalGetLimits();
    // The limit names graph channel 4, but the display keeps it under column 2, because a column
    // is given to the used values alone.
    limits->warningLimit()->setGraphChannel(4);
    limits->warningLimit()->setIndex(1);
    limits->warningLimit()->setLimitValue(1400.0);
    page.monitoring()->simModule(Enums::MonitoringModule1)->holdSet(set, true);
    page.holdStatus(true);
    QVERIFY(page.playUntilRecording());
    AEGraphWidget* view = page.view;
    QCOMPARE(int(modeOf(page)), int(Graph::RECORDING));
    QVERIFY(view->refreshTimer()->isActive());
    QCOMPARE(view->refreshTimer()->interval(), 25);
    QVERIFY(view->collector()->isAttached());
    QVERIFY(!view->isWaitingForFirstPacket());
    // By default AE 1 and the first two voltages belong to module 1: AE1, Crash1, Voltage1, Voltage2.
    QCOMPARE(view->usedValueCount(), 4);
    QCOMPARE(view->graphWidget()->maxRecordingSize(), AEGraphWidget::m_maxRecordingSize);
    // The Y axis takes its upper end from the usage, so the two have to agree.
    QCOMPARE(view->graphWidget()->maxYValue(), view->valuesUsage()->maxValue());
    // Columns AE1, Crash1, Voltage1, Voltage2: the warning on Voltage1's, the crash limit on Crash1's.
    const QVector<QHash<int, double>>& single = view->graphWidget()->singleLimits();
    QCOMPARE(view->graphWidget()->singleLimitCount(), 1);
    QCOMPARE(single.value(2).value(1), 1400.0);
    // The set has thresholds for both AE inputs, but the second input is not among module 1's
    // values, so its 160000 gives no limit and the count is 1.
    QCOMPARE(view->graphWidget()->crashLimitCount(), 1);
    QCOMPARE(view->graphWidget()->crashLimits().value(1).value(1), 1500.0);
    // value(0) returns a default status when nothing was sent, so in that case the check below
    // fails instead of reading outside the list.
    const CMonitoringStatus sent = page.monitoring()->sentStatuses().value(0);
    QVERIFY(sent.isStarted(Enums::MonitoringModule1));
}

// The page refuses the setup page (its bar is not in widget mode): the view says so and stands by.
void TestAEGraphWidget::setupRefusedStandsBy()
{
    AEGraphPage page;
    page.holdStatus(true);
    page.f.bar.widgetMode = false;
    // The capture has to exist before the command runs, because it is the command that logs.
    LogCapture log(QStringLiteral("tovren.Quorvel.monitoring.AEGraphWidget"));
    QMetaObject::invokeMethod(page.view, "switchToSetup");
    QVERIFY(log.texts(QStringLiteral("WARN")).contains(QStringLiteral("failed to create ae setup widget")));
    QCOMPARE(int(modeOf(page)), int(Graph::STAND_BY));
}

// The clock is moved ten seconds past the maximum recording size, so the recording must wrap
// round. A full recording may neither stop the playing nor change the mode.
void TestAEGraphWidget::playingLoopsAtTheMaximumRecordingSize()
{
    AEGraphPage page;
    page.holdStatus(true);
    QVERIFY(page.playUntilRecording());
    QSignalSpy looping(page.view, &AEGraphWidget::loopingDisplayChanged);
    // The device's buffer catches up at once: a quarter of an hour of packets fills the recording.
    page.advance(qint64(AEGraphWidget::m_maxRecordingSize) + 10000);
    // The limit of two minutes is real time: a complete recording has to pass through the
    // collector before looping begins.
    QTRY_VERIFY_WITH_TIMEOUT(page.view->graphWidget()->isLooping(), 120000);
    QVERIFY(page.view->isPlaying());
    QCOMPARE(int(modeOf(page)), int(Graph::RECORDING));
    // The test fixes that the signal came, not how often.
    QVERIFY(looping.count() >= 1);
    // Looping keeps the scroll box on the newest data.
    QTRY_COMPARE(scrollBoxOf(page)->value(), scrollBoxOf(page)->maximum());
}

// Compares scrolling in both states: during recording a scroll request is ignored, after the stop
// the display follows the bar.
void TestAEGraphWidget::stopKeepsTheRecordingForScrolling()
{
    AEGraphPage page;
    recordTwentySeconds(page);
    if (QTest::currentTestFailed())
        return;
    // While recording the bar follows the newest data and a scroll changes nothing.
    const qint32 before = valuesOf(page)->firstBlock();
    // The bar is disabled at this point and could not send a request, so the slot is called
    // directly to show that it refuses by itself.
    QMetaObject::invokeMethod(page.view, "scrollHorizontal", Q_ARG(int, 0));
    QCOMPARE(valuesOf(page)->firstBlock(), before);
    QVERIFY(!scrollBoxOf(page)->isEnabled());

    QMetaObject::invokeMethod(page.view, "stopPlay");
    QCOMPARE(int(modeOf(page)), int(Graph::STOPPED));
    QVERIFY(!page.view->isPlaying());
    QVERIFY(scrollBoxOf(page)->isEnabled());
    // Stopping drops nothing: at least 19 of the 20 recorded seconds are still there.
    QVERIFY(valuesOf(page)->lastTime() - valuesOf(page)->firstTime() >= 19000.0);
    // The stop reaches the device as well; the last status sent no longer has module 1 started.
    QVERIFY(!page.monitoring()->sentStatuses().last().isStarted(Enums::MonitoringModule1));
    // A maximum above zero means that more was recorded than is visible. Without that the jump
    // below would have nowhere to go.
    QVERIFY(scrollBoxOf(page)->maximum() > 0);

    // Stopped, the display jumps to the time the bar names.
    const int target = 5000;
    // The bar counts milliseconds from the start of the recording, so 5000 asks for the block five
    // seconds after firstTime().
    scrollBoxOf(page)->setValue(target);
    QCOMPARE(valuesOf(page)->firstBlock(), valuesOf(page)->findBlock(valuesOf(page)->firstTime() + target));
    // Rules out that display and findBlock() agree merely because both gave block 0.
    QVERIFY(valuesOf(page)->firstBlock() > 0);
}

// While recording the bar follows each packet; the box around it is not repainted for that, and
// the bar only where its slider moved, so that after each of the graph's frames the screen still
// shows what a repaint shows.
void TestAEGraphWidget::recordingBarMovesWithoutTheBox()
{
    AEGraphPage page;
    recordTwentySeconds(page);
    if (QTest::currentTestFailed())
        return;
    tovren::Quorvel::controls::HorizontalScrollBox* box = scrollBoxOf(page);
    QWidget* window = box->window();
    window->show();
    // Paint events and the grab from the screen both need a window that is really exposed.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Gets the paints of the first showing out of the way, so that they are not counted below.
    QCoreApplication::processEvents();
    // The filter sits on the box alone, so paints of the bar inside it are not counted.
    tovren::test::EventTypeCounter paints(box, QEvent::Paint);
    constexpr int kPackets = 30;
    for (int packet = 0; packet < kPackets; ++packet) {
        // Each round remembers the last recorded time and waits until it has grown, so that at
        // least one new packet has moved the bar before the frame is fired.
        const double last = page.lastRecordedTime();
        page.advance(32);
        QTRY_VERIFY_WITH_TIMEOUT(page.lastRecordedTime() > last, 30000);
        QCoreApplication::processEvents();
        // The graph's next frame; the bar, disabled while recording, shows its move along with it.
        QVERIFY(tovren::test::TimerProbe::fire(page.view->refreshTimer()));
        // The second pass delivers what the handlers of the first one posted, such as repaints.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(box->value(), box->maximum());
    }
    // With 30 packets at most 14 paints pass. A box repainted for each packet would reach 30.
    QVERIFY2(paints.count < kPackets / 2, qPrintable(QStringLiteral("%1 paints").arg(paints.count)));
    // grabWindow() below takes its offset relative to the window, so the box's corner is mapped
    // there first.
    const QPoint at = box->mapTo(window, QPoint(0, 0));
    // This reads the pixels that are on the screen now, while box->grab() below paints the box
    // afresh. If the partial updates had left something outdated, the two would differ. Both are
    // brought to one format so that the comparison is about the pixels alone.
    const QImage shown = window->screen()
                             ->grabWindow(window->winId(), at.x(), at.y(), box->width(), box->height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    // The grab below makes the box paint once more, which is no longer to be counted.
    box->removeEventFilter(&paints);
    const QImage whole = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(shown == whole);
}

// Leaving the page takes the view off the data: the collector is detached and the refresh timer
// stops, but the graph's mode is left alone.
void TestAEGraphWidget::leavingThePageFreezes()
{
    AEGraphPage page;
    page.holdStatus(true);
    QVERIFY(page.playUntilRecording());
    // Emitted by hand in place of a real change of page.
    emit page.f.page->leavingPage();
    QVERIFY(!page.view->isPlaying());
    QVERIFY(!page.view->collector()->isAttached());
    QVERIFY(!page.view->refreshTimer()->isActive());
    // The graph still shows the recording as it was.
    QCOMPARE(int(modeOf(page)), int(Graph::RECORDING));
    // The bar is attached after leaving, so its keys are built from the frozen state.
    page.view->setButtonBarMenu(&page.f.bar);
    // A key can be unavailable in two ways, by itself or through its action. The order matters:
    // the action is looked at only when the key is not disabled.
    QVERIFY(page.f.bar.button(0).disabled || !page.f.bar.button(0).clickedAction->isEnabled());
}

// The new collector goes with the started column in each row: a view that is not playing keeps its
// collector when an option changes, a playing one is restarted with another.
void TestAEGraphWidget::collectorOptions_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("queued");
    QTest::addColumn<bool>("newCollector");
    QTest::newRow("collector thread, not started") << false << false << false;
    QTest::newRow("queued data, not started") << false << true << false;
    QTest::newRow("collector thread, started") << true << false << true;
    QTest::newRow("queued data, started") << true << true << true;
}

void TestAEGraphWidget::collectorOptions()
{
    QFETCH(bool, started);
    QFETCH(bool, queued);
    QFETCH(bool, newCollector);
    AEGraphPage page;
    page.holdStatus(true);
    if (started)
        QVERIFY(page.playUntilRecording());
    // A QPointer turns null when its object is deleted, so the old collector can be compared now
    // and its deletion awaited later.
    const QPointer<QObject> collector = page.view->collector();
    const char* property = queued ? "tovrenProperty_useQueuedData" : "tovrenProperty_useCollectorThread";
    // One flag serves as choice and as value: the row either switches useQueuedData on or switches
    // useCollectorThread off.
    const bool value = queued;
    // setProperty() returns true only for a declared property. A misspelt name would create a
    // dynamic property and return false.
    QVERIFY(page.view->setProperty(property, value));
    QCOMPARE(page.view->property(property).toBool(), value);
    QCOMPARE(page.view->collector() != collector.data(), newCollector);
    QVERIFY(page.view->collector());
    if (newCollector) {
        // A restart leaves the graph standing by with a fresh collector.
        QVERIFY(!page.view->isPlaying());
        QCOMPARE(int(modeOf(page)), int(Graph::STAND_BY));
        // The old collector may still exist when the new one is in place, so its end is polled
        // for.
        QTRY_VERIFY(collector.isNull());
    }
}

void TestAEGraphWidget::busyMutexQueuesTheRepaint()
{
    AEGraphPage page;
    page.holdStatus(true);
    QSignalSpy posted(page.view, &AEGraphWidget::graphPostUpdated);
    // With the mutex free the graph is updated within the call, and nothing is posted.
    QMetaObject::invokeMethod(page.view, "updateGraph");
    QCOMPARE(posted.count(), 0);
    {
        // The test holds the mutex in the view's own thread. If updateGraph waited for it here,
        // the call would never return, so it has to post the repaint instead. The block ends
        // before events are processed, because the queued repaint needs the mutex itself.
        QMutexLocker busy(page.view->updateMutex());
        QMetaObject::invokeMethod(page.view, "updateGraph");
        QCOMPARE(posted.count(), 1);
    }
    // The queued repaint waits for the mutex and takes it; nothing is left holding it.
    QCoreApplication::processEvents();
    // tryLock() succeeds only if nobody holds the mutex; the lock it takes has to be given back
    // before the page is destroyed.
    QVERIFY(page.view->updateMutex()->tryLock());
    page.view->updateMutex()->unlock();
}

// One step moves one place along the scale, from 1:1 to 2:1 or to 1:2. At either end a further
// step in the same direction changes nothing.
void TestAEGraphWidget::zoomSteps_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("expected");
    QTest::newRow("1:1 up") << int(AEDataDisplayGraphWidget::EQUAL_1_TO_1) << true
                            << int(AEDataDisplayGraphWidget::ENLARGE_2_TO_1);
    QTest::newRow("1:1 down") << int(AEDataDisplayGraphWidget::EQUAL_1_TO_1) << false
                              << int(AEDataDisplayGraphWidget::REDUCE_1_TO_2);
    QTest::newRow("largest stays") << int(AEDataDisplayGraphWidget::ENLARGE_32_TO_1) << true
                                   << int(AEDataDisplayGraphWidget::ENLARGE_32_TO_1);
    QTest::newRow("smallest stays") << int(AEDataDisplayGraphWidget::REDUCE_1_TO_32) << false
                                    << int(AEDataDisplayGraphWidget::REDUCE_1_TO_32);
}

void TestAEGraphWidget::zoomSteps()
{
    QFETCH(int, start);
    QFETCH(bool, up);
    QFETCH(int, expected);
    AEGraphPage page;
    page.holdStatus(true);
    page.view->setEnlargementInX(AEDataDisplayGraphWidget::Enlargement32(start));
    QMetaObject::invokeMethod(page.view, up ? "stretchUp" : "stretchDown");
    QCOMPARE(int(page.view->graphWidget()->enlargementInX()), expected);
    // The action for the direction just used is disabled once its end is reached. For "largest
    // stays" Zoom In has to be off, while after a step from 1:1 to 2:1 it stays on.
    const bool atEnd = expected == int(up ? AEDataDisplayGraphWidget::ENLARGE_32_TO_1
                                          : AEDataDisplayGraphWidget::REDUCE_1_TO_32);
    QCOMPARE(actionNamed(page, up ? QStringLiteral("Zoom In") : QStringLiteral("Zoom Out"))->isEnabled(), !atEnd);
}

void TestAEGraphWidget::receptionStatisticsWhileRecording()
{
    AEGraphPage page(Level::DEVELOPER);
    page.holdStatus(true);
    page.view->setProperty("tovrenProperty_serviceOutput", true);
    QVERIFY(page.view->graphWidget()->isServiceOutShown());
    // Set before playing starts, so that packets are lost during the recording; the wait below
    // needs just one of them.
    page.monitoring()->stream()->setLossRate(0.2, 7);
    QVERIFY(page.playUntilRecording());
    page.advance(3200);
    // The states come from the collector's converting thread; the view sees them in its own.
    QTRY_VERIFY_WITH_TIMEOUT(page.view->receptionStatistics().packetsLost() > 0, 30000);
    // The values follow the placeholders of the format: index 0 fills %1, the time difference, and
    // index 2 fills %3, the packets lost.
    const QStringList values = page.view->graphWidget()->serviceOutValues();
    QCOMPARE(values.value(2), QString::number(page.view->receptionStatistics().packetsLost()));
    QVERIFY(!values.value(0).isEmpty());

    // Stopped, the statistics stand still and are shown again.
    QMetaObject::invokeMethod(page.view, "stopPlay");
    const qint32 lost = page.view->receptionStatistics().packetsLost();
    // Hands the view a late state with 50 more lost packets, the third number being the lost
    // count. Since the recording has stopped, the view must ignore it and keep the old count.
    QMetaObject::invokeMethod(page.view, "onThreadReceptionState", Q_ARG(qint32, 0), Q_ARG(qint32, 0),
                              Q_ARG(qint32, lost + 50), Q_ARG(qint32, 0), Q_ARG(qint32, 0));
    QCOMPARE(page.view->receptionStatistics().packetsLost(), lost);
    QCOMPARE(page.view->graphWidget()->serviceOutValues(), page.view->receptionStatistics().serviceOutputValues());
}

void TestAEGraphWidget::timeDifferenceEmptyBeforeAnyState()
{
    AEGraphPage page(Level::DEVELOPER);
    page.holdStatus(true);
    page.view->setProperty("tovrenProperty_serviceOutput", true);
    // At construction no state has arrived: no time difference computed from the start values.
    QCOMPARE(page.view->graphWidget()->serviceOutValues().value(0), QString());
    // A start and a stop without any packet leave it empty too; the counts show none counted, as
    // after a stop, not the bare labels of the wait.
    QMetaObject::invokeMethod(page.view, "startPlay");
    // The start is answered, but the clock is not advanced and no packet follows, so the view
    // stays waiting.
    page.answerAll();
    QVERIFY(page.view->isWaitingForFirstPacket());
    // The wait is ended by the device's status and not by stopPlay.
    page.holdStatus(true, false);
    QVERIFY(!page.view->isWaitingForFirstPacket());
    // In the order of the placeholders: no time difference, then under runs, lost and duplicated
    // packets, each counted as 0.
    const QStringList none{QString(), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    QCOMPARE(page.view->graphWidget()->serviceOutValues(), none);
}

// The written column tells whether the file exists afterwards; box holds the message text, which
// just the failed row brings up.
void TestAEGraphWidget::exportData_data()
{
    QTest::addColumn<ExportAnswer>("answer");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("box");
    QTest::newRow("saved") << ExportAnswer::Save << true << "";
    QTest::newRow("failed") << ExportAnswer::SaveIntoMissingFolder << false
                            << "Could not export AE data.\nPlease look at the log file for further information.";
    QTest::newRow("cancelled") << ExportAnswer::Cancel << false << "";
}

// Runs the real export with its real dialogs. The answers are scheduled beforehand and carried out
// while the export waits for the user.
void TestAEGraphWidget::exportData()
{
    QFETCH(ExportAnswer, answer);
    QFETCH(bool, written);
    QFETCH(QString, box);
    QTemporaryDir folder;
    // filePath() joins the names without creating anything, so the folder "missing" does not exist
    // and the file cannot be written there.
    const QString target = answer == ExportAnswer::SaveIntoMissingFolder ? folder.filePath("missing/ae.csv")
                                                                         : folder.filePath("ae.csv");
    AEGraphPage page;
    page.holdStatus(true);
    recordAndStop(page, 2000);
    QVERIFY(actionNamed(page, QStringLiteral("Export Data")));

    // Modal dialogs, so that the test finds them as the active modal widget.
    const bool overlays = tovren::Quorvel::useKTRXOverlayDialogs(false);
    QString fileDialogTitle;
    QString boxText;
    // If an expected dialog does not come, closing all windows ends a modal loop that is still
    // running, so the test fails in its checks instead of hanging.
    auto giveUp = [] { QApplication::closeAllWindows(); };
    auto fileDialog = [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); };
    auto messageBox = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); };
    // This has to be armed before exportData is called, because that call blocks in the dialog's
    // event loop and the answer must come from inside it. It returns after the dialogs are closed,
    // so the locals captured by reference are still alive when the steps run.
    whenReady(
        page.view, fileDialog,
        [&] {
            QFileDialog* files = fileDialog();
            fileDialogTitle = files->windowTitle();
            if (answer == ExportAnswer::Cancel) {
                files->reject();
                return;
            }
            // The message box appears as a result of accepting the file dialog, so the step that
            // answers it is armed before accept() is called.
            if (answer == ExportAnswer::SaveIntoMissingFolder)
                whenReady(
                    page.view, messageBox,
                    [&] {
                        boxText = messageBox()->text();
                        messageBox()->accept();
                    },
                    giveUp);
            files->selectFile(target);
            // accept() is protected in QFileDialog but public in QDialog. The cast makes it
            // callable, and as it is virtual, the file dialog's own version still runs.
            static_cast<QDialog*>(files)->accept();
        },
        giveUp);
    QMetaObject::invokeMethod(page.view, "exportData");
    // The switch holds for the whole process. It is put back before the checks, because a failing
    // QCOMPARE leaves the test at once.
    tovren::Quorvel::useKTRXOverlayDialogs(overlays);
    QCOMPARE(fileDialogTitle, QStringLiteral("Save File"));
    QCOMPARE(QFile::exists(target), written);
    QCOMPARE(boxText, box);
}

// The order has to match commandSlots in the test, which is indexed with these values: Play is 0
// and gives startPlay.
enum class Command { Play, Stop, Setup, Export };

// A command needs operator access, an unlocked device and a fitting recording state. Each refusing
// row breaks exactly one of the three, so a failure names the check that is missing. Setup and
// export have refusing rows only.
void TestAEGraphWidget::commandsCheckAtTheMomentOfUse_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<bool>("runs");
    QTest::newRow("play") << int(Command::Play) << int(Level::OPERATOR) << false << false << true;
    QTest::newRow("play, observer") << int(Command::Play) << int(Level::OBSERVER) << false << false << false;
    QTest::newRow("play, locked") << int(Command::Play) << int(Level::OPERATOR) << true << false << false;
    QTest::newRow("play while recording") << int(Command::Play) << int(Level::OPERATOR) << false << true << false;
    QTest::newRow("stop") << int(Command::Stop) << int(Level::OPERATOR) << false << true << true;
    QTest::newRow("stop, observer") << int(Command::Stop) << int(Level::OBSERVER) << false << true << false;
    QTest::newRow("stop, locked") << int(Command::Stop) << int(Level::OPERATOR) << true << true << false;
    QTest::newRow("stop, not recording") << int(Command::Stop) << int(Level::OPERATOR) << false << false << false;
    QTest::newRow("setup, observer") << int(Command::Setup) << int(Level::OBSERVER) << false << false << false;
    QTest::newRow("setup, locked") << int(Command::Setup) << int(Level::OPERATOR) << true << false << false;
    QTest::newRow("setup while recording") << int(Command::Setup) << int(Level::OPERATOR) << false << true << false;
    QTest::newRow("export, observer") << int(Command::Export) << int(Level::OBSERVER) << false << false << false;
    QTest::newRow("export while recording") << int(Command::Export) << int(Level::OPERATOR) << false << true << false;
}

void TestAEGraphWidget::commandsCheckAtTheMomentOfUse()
{
    QFETCH(int, command);
    QFETCH(int, level);
    QFETCH(bool, locked);
    QFETCH(bool, recording);
    QFETCH(bool, runs);
    AEGraphPage page;
    page.holdStatus(true);
    page.view->setButtonBarMenu(&page.f.bar);
    if (recording)
        QVERIFY(page.playUntilRecording());
    // The keys were built before access and lock changed; the command decides when it runs.
    page.f.fake.setAccessLevel(Level(level));
    page.device->lockHMI(locked);
    // Taken after the optional recording, because starting that sends a status of its own.
    const int sentBefore = page.monitoring()->sentStatuses().size();
    const Graph::RecordingMode modeBefore = modeOf(page);
    bool dialogShown = false;
    // A refused export must not open a dialog. Should one open, it is noted and closed, since its
    // modal loop would otherwise hold up the test. Giving up does nothing here, as no dialog is
    // the expected case.
    whenReady(
        page.view, [] { return QApplication::activeModalWidget() != nullptr; },
        [&] {
            dialogShown = true;
            QApplication::activeModalWidget()->close();
        },
        [] {}, 50);
    LogCapture log(QStringLiteral("tovren.Quorvel.monitoring.AEGraphWidget"));
    const char* commandSlots[] = {"startPlay", "stopPlay", "switchToSetup", "exportData"};
    QMetaObject::invokeMethod(page.view, commandSlots[command]);
    // Starting and stopping show themselves as a status sent to the device, so the number of
    // statuses tells whether the command ran.
    const bool sent = page.monitoring()->sentStatuses().size() > sentBefore;
    switch (Command(command)) {
    case Command::Play:
    case Command::Stop:
        QCOMPARE(sent, runs);
        break;
    case Command::Setup:
        // A setup that was tried on a page refusing it would log this warning. Neither the warning
        // nor a changed mode may appear, so the command has to stop before it tries.
        QVERIFY(!log.texts(QStringLiteral("WARN")).contains(QStringLiteral("failed to create ae setup widget")));
        QCOMPARE(modeOf(page), modeBefore);
        break;
    case Command::Export:
        QVERIFY(!dialogShown);
        break;
    }
    // A refusal is not silent: it leaves exactly one warning in the view's log.
    if (!runs)
        QCOMPARE(log.texts(QStringLiteral("WARN")).size(), 1);
}

// Numbers out of range are replaced by the default 1 and not by the nearest valid one: a paint
// mode of -4 gives 1 and not 0, a value display of 3 gives 1 and not 2.
void TestAEGraphWidget::optionsRestored_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("restored");
    QTest::newRow("grid") << "tovrenProperty_grid" << QVariant(false) << QVariant(false);
    QTest::newRow("left time") << "tovrenProperty_leftTimeOutput" << QVariant(false) << QVariant(false);
    QTest::newRow("right time") << "tovrenProperty_rightTimeOutput" << QVariant(false) << QVariant(false);
    QTest::newRow("quick info") << "tovrenProperty_quickInfoOutput" << QVariant(false) << QVariant(false);
    QTest::newRow("header") << "tovrenProperty_infoHeader" << QVariant(false) << QVariant(false);
    QTest::newRow("footer") << "tovrenProperty_infoFooter" << QVariant(false) << QVariant(false);
    QTest::newRow("progressive") << "tovrenProperty_paintMode" << QVariant(0) << QVariant(0);
    QTest::newRow("paint mode out of range") << "tovrenProperty_paintMode" << QVariant(2) << QVariant(1);
    QTest::newRow("negative paint mode") << "tovrenProperty_paintMode" << QVariant(-4) << QVariant(1);
    QTest::newRow("min-max") << "tovrenProperty_valueDisplay" << QVariant(2) << QVariant(2);
    QTest::newRow("value display out of range") << "tovrenProperty_valueDisplay" << QVariant(3) << QVariant(1);
    QTest::newRow("negative value display") << "tovrenProperty_valueDisplay" << QVariant(-1) << QVariant(1);
    QTest::newRow("service output") << "tovrenProperty_serviceOutput" << QVariant(true) << QVariant(true);
    QTest::newRow("no collector thread") << "tovrenProperty_useCollectorThread" << QVariant(false) << QVariant(false);
    QTest::newRow("queued data") << "tovrenProperty_useQueuedData" << QVariant(true) << QVariant(true);
    QTest::newRow("module 2") << "tovrenPropertyMonitoringModule" << QVariant(1) << QVariant(1);
}

void TestAEGraphWidget::optionsRestored()
{
    QFETCH(QString, property);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, restored);
    // The options are handed over before the view exists, as if read from a saved page. In the
    // "module 2" row the pair repeats the first key, and its value 1 has to win over the 0.
    AEGraphPage page(Level::OPERATOR, {{QStringLiteral("tovrenPropertyMonitoringModule"), 0}, {property, stored}});
    const QVariant value = page.view->property(property.toLatin1().constData());
    // Comparing as int lets switches and numbers share one check; true counts as 1 and false as 0.
    QCOMPARE(value.toInt(), restored.toInt());
}

void TestAEGraphWidget::optionsStoredWithThePage()
{
    AEGraphPage page;
    page.view->setProperty("tovrenProperty_grid", false);
    page.view->setProperty("tovrenProperty_paintMode", 0);
    page.view->setProperty("tovrenProperty_infoFooter", false);
    page.view->setProperty("tovrenProperty_useQueuedData", true);
    // isVisibleTo() asks whether the ruler would show if the view did, so the check works without
    // opening the window.
    QVERIFY(!page.view->findChild<QWidget*>(QStringLiteral("bottomRuler"))->isVisibleTo(page.view));
    // Destroying the page is what writes the options, so the store is read only after this call.
    page.f.destroyPage();
    const QString group = QStringLiteral("Page1/View0");
    QCOMPARE(page.f.store()->value(group, QStringLiteral("tovrenProperty_grid")).toBool(), false);
    QCOMPARE(page.f.store()->value(group, QStringLiteral("tovrenProperty_paintMode")).toInt(), 0);
    QCOMPARE(page.f.store()->value(group, QStringLiteral("tovrenProperty_infoFooter")).toBool(), false);
    QCOMPARE(page.f.store()->value(group, QStringLiteral("tovrenProperty_useQueuedData")).toBool(), true);
    // This option was not touched; its default is stored along with the changed ones.
    QCOMPARE(page.f.store()->value(group, QStringLiteral("tovrenProperty_valueDisplay")).toInt(), 1);
}

void TestAEGraphWidget::textsFollowTheLanguage()
{
    AEGraphPage page(Level::DEVELOPER);
    page.holdStatus(true);
    page.view->setProperty("tovrenProperty_serviceOutput", true);
    // The translator is set up for the view's own translation context, given here by the full
    // class name, and turns those texts into capitals.
    CapitalsTranslator capitals("tovren::Quorvel::monitoring::AEGraphWidget");
    QSignalSpy menuUpdated(page.view, &AEGraphWidget::menuBarUpdated);
    capitals.switchTo(true);
    QVERIFY(menuUpdated.count() >= 1);
    QVERIFY(actionNamed(page, QStringLiteral("AE SETUP")));
    QVERIFY(actionNamed(page, QStringLiteral("EXPORT DATA")));
    // The escape is the subscript zero. It has no capital form, so it stays as it is in the
    // translated text.
    QVERIFY(actionNamed(page, QStringLiteral("TIME T\u2080")));
    QCOMPARE(formatLines(page), (QStringList{"TIME DIFFERENCE: %1", "UNDER RUNS: %2", "PACKETS LOST: %3",
                                             "PACKETS DUPLICATED: %4"}));
    // Switching back must bring the original texts again, so the view has to start from the source
    // texts and not from those on display.
    capitals.switchTo(false);
    QVERIFY(actionNamed(page, QStringLiteral("AE Setup")));
    QCOMPARE(formatLines(page), (QStringList{"Time difference: %1", "Under runs: %2", "Packets lost: %3",
                                             "Packets duplicated: %4"}));
}

// The view is recording on module 0 when the property is set. Assigning 0 again must neither
// signal nor disturb the recording; -1 takes the usage away and leaves the graph INACTIVE.
void TestAEGraphWidget::reassigningTheModule_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("changes");
    QTest::addColumn<bool>("usage");
    QTest::addColumn<int>("mode");
    QTest::newRow("the same") << 0 << 0 << true << int(Graph::RECORDING);
    QTest::newRow("the other") << 1 << 1 << true << int(Graph::STAND_BY);
    QTest::newRow("none") << -1 << 1 << false << int(Graph::INACTIVE);
}

void TestAEGraphWidget::reassigningTheModule()
{
    QFETCH(int, module);
    QFETCH(int, changes);
    QFETCH(bool, usage);
    QFETCH(int, mode);
    AEGraphPage page;
    page.holdStatus(true);
    QVERIFY(page.playUntilRecording());
    // Created after the page is built and recording, so that the first assignment is not counted.
    QSignalSpy assigned(page.view, &AEGraphWidget::assignedMonitoringModuleChanged);
    QVERIFY(page.view->setProperty("tovrenPropertyMonitoringModule", module));
    QCOMPARE(assigned.count(), changes);
    QCOMPARE(int(page.view->getAssignedMonitoringModule()), module);
    QCOMPARE(page.view->valuesUsage() != nullptr, usage);
    QCOMPARE(int(modeOf(page)), mode);
    // Another module stops the recording of the first; its usage starts empty.
    if (changes && usage) {
        QVERIFY(!page.view->isPlaying());
        QCOMPARE(page.view->valuesUsage()->usedCount(), 0);
    }
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here as well; without it the meta-object would be missing when linking.
QTEST_MAIN(TestAEGraphWidget)
#include "tst_AEGraphWidget.moc"
