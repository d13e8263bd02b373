#include "gui/ui/src/Middleware/controls/HorizontalScrollBox.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphPaintProcessor.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphValueProcessor.h"
#include "gui/ui/src/Quorvel/monitoring/AEGraphWidget.h"
#include "gui/ui/src/Quorvel/monitoring/MeasurementBlocksCollectorThread.h"
#include "gui/ui/src/Quorvel/monitoring/MeasurementValuesUsage.h"
#include "platform/application/DataMonitoringModule.h"
#include "platform/log/Log4CxxPrintWrapper.h"
#include "platform/sim/SimDataMonitoringModule.h"
#include "tests/support/AEGraphPage.h"
#include "tests/support/LogCapture.h"

#include <QAction>
#include <QSignalSpy>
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

Graph::RecordingMode modeOf(const AEGraphPage& page)
{
    return page.view->graphWidget()->recordingMode();
}

// Plays until the first packet has set the graph up: the device answers the start, and the
// stream's first packets reach the view.
void playUntilRecording(AEGraphPage& page)
{
    QMetaObject::invokeMethod(page.view, "startPlay");
    page.answerAll();
    page.advance(200);
    QTRY_VERIFY_WITH_TIMEOUT(page.view->isPlaying(), 30000);
}

} // namespace

class TestAEGraphWidget : public QObject
{
    Q_OBJECT

private slots:
    void binding_data();
    void binding();
    void rebinding_data();
    void rebinding();
    void statusHandling_data();
    void statusHandling();
    void viewTimeSpanFallsBack_data();
    void viewTimeSpanFallsBack();
    void firstPacketSetsTheGraphUp();
    void setupWithoutCreatorStandsBy();
};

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

void TestAEGraphWidget::binding()
{
    QFETCH(QString, family);
    QFETCH(int, module);
    QFETCH(bool, application);
    QFETCH(bool, usage);
    QFETCH(int, mode);
    AEGraphPage page(Level::OPERATOR, {{QStringLiteral("tovrenPropertyMonitoringModule"), module}}, family);
    QVERIFY(page.view);
    if (page.monitoring())
        page.holdStatus(true);
    QCOMPARE(page.view->hasApplication(), application);
    QCOMPARE(int(page.view->getAssignedMonitoringModule()), module);
    QCOMPARE(page.view->valuesUsage() != nullptr, usage);
    QCOMPARE(int(modeOf(page)), mode);

    // Unbinding leaves the view inactive with cleared keys, whatever it was.
    QSignalSpy disconnected(page.view, &AEGraphWidget::monitoringDisconnected);
    page.view->setButtonBarMenu(&page.f.bar);
    page.device->disconnectDevice(false);
    QCoreApplication::processEvents();
    QVERIFY(!page.view->hasApplication());
    QCOMPARE(int(modeOf(page)), int(Graph::INACTIVE));
    // A device without the monitoring protocol is never bound, so it is never unbound either.
    QCOMPARE(disconnected.count(), application ? 1 : 0);
    QCOMPARE(page.f.bar.commandKeys(), (QStringList{QString(), QString(), QString(), QString(), QString(), QString()}));
}

void TestAEGraphWidget::rebinding_data()
{
    QTest::addColumn<bool>("sameDevice");
    QTest::addColumn<int>("setChanges");
    QTest::addColumn<int>("mode");
    // The same application only re-reads the set: the status is not evaluated again.
    QTest::newRow("same application") << true << 1 << int(Graph::INACTIVE);
    QTest::newRow("another application") << false << 0 << int(Graph::STAND_BY);
}

void TestAEGraphWidget::rebinding()
{
    QFETCH(bool, sameDevice);
    QFETCH(int, setChanges);
    QFETCH(int, mode);
    AEGraphPage page;
    page.holdStatus(true);
    tovren::Application::DevicePtr device = page.device;
    if (!sameDevice) {
        auto other = page.f.fake.addDevice(AEGraphPage::DeviceId + 1, QStringLiteral("KTR520"));
        other->connectDevice();
        common_messages::monitoring::CMonitoringStatus status;
        status.setSupervisionPossible(true);
        other->simDataMonitoring()->holdStatus(status);
        device = other;
    }
    // Made inactive behind the view's back, so that a status evaluation shows.
    page.view->graphWidget()->goInactive();
    QSignalSpy setChanged(page.view, &AEGraphWidget::monitoringSetChanged);
    QVERIFY(QMetaObject::invokeMethod(page.view, "connectDevice", Qt::DirectConnection,
                                      Q_ARG(tovren::Application::DevicePtr, device)));
    QCOMPARE(setChanged.count(), setChanges);
    QCOMPARE(int(modeOf(page)), mode);
    QCOMPARE(page.view->monitoringApplication(), device->dataMonitoring());
}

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
    QVERIFY(!page.view->isPlaying());
}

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
    common_messages::monitoring::CMonitoringSet set = page.monitoring()->simModule(Enums::MonitoringModule1)
                                                          ->getCachedActiveSet();
    set.setViewTimeSpanInSeconds(span);
    page.monitoring()->simModule(Enums::MonitoringModule1)->holdSet(set, true);
    QCoreApplication::processEvents();
    QCOMPARE(page.view->graphWidget()->viewTimeSpan(), shown);
}

void TestAEGraphWidget::firstPacketSetsTheGraphUp()
{
    AEGraphPage page;
    page.holdStatus(true);
    playUntilRecording(page);
    AEGraphWidget* view = page.view;
    QCOMPARE(int(modeOf(page)), int(Graph::RECORDING));
    QVERIFY(view->refreshTimer()->isActive());
    QCOMPARE(view->refreshTimer()->interval(), 25);
    QVERIFY(view->collector()->isAttached());
    QVERIFY(!view->isWaitingForFirstPacket());
    // By default AE 1 and the first two voltages belong to module 1: AE1, Crash1, Voltage1, Voltage2.
    QCOMPARE(view->usedValueCount(), 4);
    QCOMPARE(view->graphWidget()->maxRecordingSize(), AEGraphWidget::m_maxRecordingSize);
    QCOMPARE(view->graphWidget()->maxYValue(), view->valuesUsage()->maxValue());
    const CMonitoringStatus sent = page.monitoring()->sentStatuses().value(0);
    QVERIFY(sent.isStarted(Enums::MonitoringModule1));
}

void TestAEGraphWidget::setupWithoutCreatorStandsBy()
{
    AEGraphPage page;
    page.holdStatus(true);
    LogCapture log(QStringLiteral("tovren.Quorvel.monitoring.AEGraphWidget"));
    QMetaObject::invokeMethod(page.view, "switchToSetup");
    QVERIFY(log.texts(QStringLiteral("WARN")).contains(QStringLiteral("failed to create ae setup widget")));
    QCOMPARE(int(modeOf(page)), int(Graph::STAND_BY));
}

QTEST_MAIN(TestAEGraphWidget)
#include "tst_AEGraphWidget.moc"
