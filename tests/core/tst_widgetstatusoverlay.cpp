#include "core/BaseWidget.h"
#include "core/BaseWidgetDeviceConnectionFilter.h"
#include "core/DeviceConnectionManager.h"
#include "core/WidgetStatusOverlay.h"
#include "platform/devicefinder/DeviceInfo.h"
#include "platform/sim/SimDeviceManager.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include <memory>

using tovren::Application::Device;
using tovren::Application::DevicePtr;
using tovren::Application::sim::SimDeviceManager;
using tovren::Application::sim::SimDevicePtr;
using tovren::DeviceFinder::DeviceInfo;
using tovren::Quorvel::BaseWidget;
using tovren::Quorvel::BaseWidgetDeviceConnectionFilter;
using tovren::Quorvel::DeviceConnectionManager;
using tovren::Quorvel::WidgetStatusOverlay;
using tovren::test::TimerProbe;

namespace {

// A device-bound view built the way every such view builds its trio: filter, manager, overlay.
class BoundView : public BaseWidget
{
    Q_OBJECT

public:
    BoundView(tovren::Application::DeviceManager* devices, int protocol = DeviceInfo::PROTOCOL_GENERAL)
        : BaseWidget(nullptr, nullptr)
        , m_protocol(protocol)
    {
        resize(300, 200);
        m_pFilter = new BaseWidgetDeviceConnectionFilter(this);
        auto* manager = new DeviceConnectionManager(this, devices, m_pFilter);
        setConnectionManager(manager);
        connect(manager, &DeviceConnectionManager::deviceConnected, this, &BoundView::connectDevice);
        connect(manager, &DeviceConnectionManager::deviceDisconnected, this, &BoundView::disconnectDevice);
        setStatusOverlay(new WidgetStatusOverlay(this, manager));
    }

    int getTovrenViewType() const override { return 7; }
    int getTovrenViewProtocol() const override { return m_protocol; }
    quint64 getTovrenCommunication() const override { return connectionManager()->deviceId(); }
    void setTovrenCommunication(quint64 id) override { connectionManager()->setDeviceId(id); }

    BaseWidgetDeviceConnectionFilter* filter() const { return m_pFilter; }

    // What a view shows: it reads the device afresh each time it paints.
    QString shownName;
    int connects = 0;
    int disconnects = 0;

public slots:
    void connectDevice(tovren::Application::DevicePtr) { ++connects; }
    void disconnectDevice(tovren::Application::DevicePtr) { ++disconnects; }

protected:
    void mousePressEvent(QMouseEvent* event) override { BaseWidget::mousePressEvent(event); }
    void paintEvent(QPaintEvent* event) override
    {
        const DevicePtr device = connectionManager()->device();
        shownName = device ? device->deviceName() : QString();
        BaseWidget::paintEvent(event);
    }

private:
    BaseWidgetDeviceConnectionFilter* m_pFilter = nullptr;
    int m_protocol = 0;
};

bool isShown(const WidgetStatusOverlay* overlay)
{
    return !overlay->isHidden();
}

const QLabel* messageLabel(const WidgetStatusOverlay* overlay)
{
    return overlay->findChild<QLabel*>();
}

// The timer behind the start delay and the grace periods. The tests end its intervals through the
// probe and compare its schedule with the operator's intervals written out (100 ms start, 2000 ms
// connect grace, 750 ms reconnect grace), so a changed interval fails here.
QTimer* graceTimer(const WidgetStatusOverlay* overlay)
{
    return overlay->findChild<QTimer*>(QStringLiteral("statusOverlayTimer"), Qt::FindDirectChildrenOnly);
}

QString schedule(const WidgetStatusOverlay* overlay)
{
    return TimerProbe::schedule(graceTimer(overlay));
}

bool endInterval(const WidgetStatusOverlay* overlay)
{
    return TimerProbe::fire(graceTimer(overlay));
}

// Sends a burst of updates, as the manager does while a device comes and goes, and says what the
// overlay does then: "hidden, STATE_WAITING, single shot 2000 ms".
QString afterUpdates(WidgetStatusOverlay* overlay)
{
    for (int i = 0; i < 10; ++i)
        overlay->updateOverlay();
    const char* state = QMetaEnum::fromType<WidgetStatusOverlay::State>().valueToKey(overlay->state());
    return QStringLiteral("%1, %2, %3")
        .arg(isShown(overlay) ? QStringLiteral("shown") : QStringLiteral("hidden"), QLatin1String(state),
             schedule(overlay));
}

// Generous, for the one test that runs on the real clock: a loaded machine may be slow.
constexpr int waitMs = 10000;
constexpr quint32 deviceId = 42;

} // namespace

class TestWidgetStatusOverlay : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void filterAccepts_data();
    void filterAccepts();
    void noIdShowsAfterStartDelay();
    void missingDeviceWaitsGracePeriod_data();
    void missingDeviceWaitsGracePeriod();
    void repeatedUpdatesDoNotRestartGrace();
    void updatesNeverPostponeTheOverlayInRealTime();
    void connectedDeviceHidesOverlay();
    void dropAndReturnWithinGrace();
    void dropWithoutReturnShows();
    void removingIdShowsNoDevice();
    void resizeFollowsViewAndRefitsMessage();
    void deviceVanishesWhileBound_data();
    void deviceVanishesWhileBound();
    void withoutManagerStaysHidden();

private:
    SimDevicePtr addConnectedDevice();

    std::unique_ptr<SimDeviceManager> m_pDevices;
};

void TestWidgetStatusOverlay::init()
{
    m_pDevices = std::make_unique<SimDeviceManager>();
}

void TestWidgetStatusOverlay::cleanup()
{
    m_pDevices.reset();
}

SimDevicePtr TestWidgetStatusOverlay::addConnectedDevice()
{
    const SimDevicePtr device =
        m_pDevices->addDevice(deviceId, QStringLiteral("KTR410"), DeviceInfo::PROTOCOL_GENERAL);
    device->moveToConnectState(Device::CONNECT_STATE_CONNECTED);
    return device;
}

void TestWidgetStatusOverlay::filterAccepts_data()
{
    QTest::addColumn<int>("viewProtocol");
    QTest::addColumn<unsigned>("deviceProtocols");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("balancing view, balancing device")
        << int(DeviceInfo::PROTOCOL_BALANCING) << unsigned(DeviceInfo::PROTOCOL_GENERAL | DeviceInfo::PROTOCOL_BALANCING)
        << true;
    QTest::newRow("monitoring view, balancing device")
        << int(DeviceInfo::PROTOCOL_MONITORING) << unsigned(DeviceInfo::PROTOCOL_GENERAL | DeviceInfo::PROTOCOL_BALANCING)
        << false;
    QTest::newRow("view needing no protocol") << 0 << 0u << true;
}

void TestWidgetStatusOverlay::filterAccepts()
{
    QFETCH(int, viewProtocol);
    QFETCH(unsigned, deviceProtocols);
    QFETCH(bool, accepted);

    const SimDevicePtr device = m_pDevices->addDevice(deviceId, QStringLiteral("KTR410"), deviceProtocols);
    BoundView view(m_pDevices.get(), viewProtocol);
    QCOMPARE(view.filter()->accept(device.data()), accepted);
    QVERIFY2(view.filter()->accept(nullptr), "an absent device is always accepted");
    QCOMPARE(device->matches(view.filter()), accepted);

    // The manager takes only a device the filter accepts.
    view.setTovrenCommunication(deviceId);
    QCOMPARE(view.connectionManager()->hasDevice(), accepted);

    BaseWidgetDeviceConnectionFilter ownerless(nullptr);
    QVERIFY(ownerless.accept(device.data()));
}

void TestWidgetStatusOverlay::noIdShowsAfterStartDelay()
{
    BoundView view(m_pDevices.get());
    WidgetStatusOverlay* overlay = view.statusOverlay();
    QVERIFY(!isShown(overlay));
    QCOMPARE(overlay->state(), WidgetStatusOverlay::STATE_STARTING);
    QCOMPARE(schedule(overlay), QStringLiteral("single shot 100 ms"));

    QVERIFY(endInterval(overlay));
    QVERIFY(isShown(overlay));
    QCOMPARE(overlay->state(), WidgetStatusOverlay::STATE_SHOWN);
    QCOMPARE(overlay->message(), QStringLiteral("no device assigned"));
    QCOMPARE(overlay->size(), view.size());
    QCOMPARE(schedule(overlay), QStringLiteral("stopped"));
}

void TestWidgetStatusOverlay::missingDeviceWaitsGracePeriod_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("message");
    QTest::newRow("not present") << false << "assigned device (42) not present";
    QTest::newRow("present, not connected") << true << "assigned device (42) not connected";
}

void TestWidgetStatusOverlay::missingDeviceWaitsGracePeriod()
{
    QFETCH(bool, present);
    QFETCH(QString, message);
    if (present)
        QVERIFY(m_pDevices->addDevice(deviceId, QStringLiteral("KTR410"), DeviceInfo::PROTOCOL_GENERAL));

    BoundView view(m_pDevices.get());
    view.setTovrenCommunication(deviceId);
    WidgetStatusOverlay* overlay = view.statusOverlay();
    QCOMPARE(schedule(overlay), QStringLiteral("single shot 100 ms"));

    // 100 ms start, then the 2000 ms grace.
    QVERIFY(endInterval(overlay));
    QCOMPARE(overlay->state(), WidgetStatusOverlay::STATE_WAITING);
    QCOMPARE(schedule(overlay), QStringLiteral("single shot 2000 ms"));
    QVERIFY(!isShown(overlay));

    QVERIFY(endInterval(overlay));
    QVERIFY(isShown(overlay));
    QCOMPARE(overlay->state(), WidgetStatusOverlay::STATE_SHOWN);
    QCOMPARE(overlay->message(), message);
    QCOMPARE(schedule(overlay), QStringLiteral("stopped"));
}

void TestWidgetStatusOverlay::repeatedUpdatesDoNotRestartGrace()
{
    BoundView view(m_pDevices.get());
    view.setTovrenCommunication(deviceId);
    WidgetStatusOverlay* overlay = view.statusOverlay();

    // Updates keep coming all through the start delay and the grace period: they keep the overlay
    // hidden and leave each interval as it was.
    QCOMPARE(afterUpdates(overlay), QStringLiteral("hidden, STATE_STARTING, single shot 100 ms"));
    QVERIFY(endInterval(overlay));
    QCOMPARE(afterUpdates(overlay), QStringLiteral("hidden, STATE_WAITING, single shot 2000 ms"));

    QVERIFY(endInterval(overlay));
    QVERIFY(isShown(overlay));
    QCOMPARE(overlay->message(), QStringLiteral("assigned device (42) not present"));
}

void TestWidgetStatusOverlay::updatesNeverPostponeTheOverlayInRealTime()
{
    // The one test on the real clock: the timer really runs out, and a steady stream of updates
    // neither holds back the start nor the reconnect grace. Were the timer restarted by them, the
    // overlay would never settle or never appear.
    const SimDevicePtr device = addConnectedDevice();
    QElapsedTimer clock;
    clock.start();
    BoundView view(m_pDevices.get());
    view.setTovrenCommunication(deviceId);
    WidgetStatusOverlay* overlay = view.statusOverlay();
    QTimer updates;
    connect(&updates, &QTimer::timeout, overlay, &WidgetStatusOverlay::updateOverlay);
    updates.start(20);

    QTRY_COMPARE_WITH_TIMEOUT(overlay->state(), WidgetStatusOverlay::STATE_HIDDEN, waitMs);
    // Coarse timers may fire a few percent early.
    QVERIFY2(clock.elapsed() >= 90, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!isShown(overlay));

    clock.restart();
    device->dropConnection();
    QTRY_VERIFY_WITH_TIMEOUT(isShown(overlay), waitMs);
    QVERIFY2(clock.elapsed() >= 700, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(overlay->message(), QStringLiteral("assigned device (42) not connected"));
}

void TestWidgetStatusOverlay::connectedDeviceHidesOverlay()
{
    const SimDevicePtr device = m_pDevices->addDevice(deviceId, QStringLiteral("KTR410"), DeviceInfo::PROTOCOL_GENERAL);
    BoundView view(m_pDevices.get());
    view.setTovrenCommunication(deviceId);
    WidgetStatusOverlay* overlay = view.statusOverlay();
    QVERIFY(endInterval(overlay));
    QCOMPARE(overlay->state(), WidgetStatusOverlay::STATE_WAITING);

    device->moveToConnectState(Device::CONNECT_STATE_CONNECTING);
    QCOMPARE(overlay->state(), WidgetStatusOverlay::STATE_WAITING);
    device->moveToConnectState(Device::CONNECT_STATE_CONNECTED);
    QCOMPARE(view.connects, 1);
    // The grace timer still runs: the overlay stays hidden and settles once it has run out.
    QVERIFY(!isShown(overlay));
    QCOMPARE(schedule(overlay), QStringLiteral("single shot 2000 ms"));
    QVERIFY(endInterval(overlay));
    QCOMPARE(overlay->state(), WidgetStatusOverlay::STATE_HIDDEN);
    QVERIFY(!isShown(overlay));
    QCOMPARE(schedule(overlay), QStringLiteral("stopped"));
}

void TestWidgetStatusOverlay::dropAndReturnWithinGrace()
{
    const SimDevicePtr device = addConnectedDevice();
    BoundView view(m_pDevices.get());
    view.setTovrenCommunication(deviceId);
    WidgetStatusOverlay* overlay = view.statusOverlay();
    // A connected device needs no grace: the overlay settles when the start delay ends.
    QVERIFY(endInterval(overlay));
    QCOMPARE(overlay->state(), WidgetStatusOverlay::STATE_HIDDEN);
    QCOMPARE(schedule(overlay), QStringLiteral("stopped"));

    // Drop, and return before the 750 ms have run out.
    device->dropConnection();
    QCOMPARE(overlay->state(), WidgetStatusOverlay::STATE_WAITING);
    QCOMPARE(schedule(overlay), QStringLiteral("single shot 750 ms"));
    QVERIFY(!isShown(overlay));
    device->moveToConnectState(Device::CONNECT_STATE_CONNECTED);
    QVERIFY(!isShown(overlay));

    QVERIFY(endInterval(overlay));
    QCOMPARE(overlay->state(), WidgetStatusOverlay::STATE_HIDDEN);
    QVERIFY(!isShown(overlay));
    // Nothing is left to fire later.
    QCOMPARE(schedule(overlay), QStringLiteral("stopped"));
}

void TestWidgetStatusOverlay::dropWithoutReturnShows()
{
    const SimDevicePtr device = addConnectedDevice();
    BoundView view(m_pDevices.get());
    view.setTovrenCommunication(deviceId);
    WidgetStatusOverlay* overlay = view.statusOverlay();
    QVERIFY(endInterval(overlay));
    QCOMPARE(overlay->state(), WidgetStatusOverlay::STATE_HIDDEN);

    device->dropConnection();
    QCOMPARE(afterUpdates(overlay), QStringLiteral("hidden, STATE_WAITING, single shot 750 ms"));
    QVERIFY(endInterval(overlay));
    QVERIFY(isShown(overlay));
    QCOMPARE(overlay->message(), QStringLiteral("assigned device (42) not connected"));

    device->moveToConnectState(Device::CONNECT_STATE_CONNECTED);
    QVERIFY2(!isShown(overlay), "hidden at the manager's next signal");
    QCOMPARE(overlay->state(), WidgetStatusOverlay::STATE_HIDDEN);
}

void TestWidgetStatusOverlay::removingIdShowsNoDevice()
{
    const SimDevicePtr device = addConnectedDevice();
    BoundView view(m_pDevices.get());
    view.setTovrenCommunication(deviceId);
    WidgetStatusOverlay* overlay = view.statusOverlay();
    QVERIFY(endInterval(overlay));
    QCOMPARE(overlay->state(), WidgetStatusOverlay::STATE_HIDDEN);

    view.setTovrenCommunication(0);
    QCOMPARE(overlay->state(), WidgetStatusOverlay::STATE_STARTING);
    QCOMPARE(schedule(overlay), QStringLiteral("single shot 100 ms"));
    QVERIFY(!isShown(overlay));
    QVERIFY(endInterval(overlay));
    QVERIFY(isShown(overlay));
    QCOMPARE(overlay->message(), QStringLiteral("no device assigned"));
}

void TestWidgetStatusOverlay::resizeFollowsViewAndRefitsMessage()
{
    // On a shown page, as views are: a resize reaches the overlay at once.
    QWidget page;
    page.resize(500, 400);
    BoundView view(m_pDevices.get());
    view.setParent(&page);
    page.show();
    view.show();
    WidgetStatusOverlay* overlay = view.statusOverlay();
    QVERIFY(endInterval(overlay));
    QVERIFY(isShown(overlay));
    const QLabel* label = messageLabel(overlay);
    QVERIFY(label);
    QCOMPARE(label->font().pointSize(), WidgetStatusOverlay::maximumPointSize);

    // Too small for the text even at the smallest size: shown at that size, centred, overflowing.
    view.resize(20, 10);
    QCOMPARE(overlay->size(), QSize(20, 10));
    QCOMPARE(label->font().pointSize(), WidgetStatusOverlay::minimumPointSize);
    QCOMPARE(label->pos(), QPoint((20 - label->width()) / 2, (10 - label->height()) / 2));
    QVERIFY(label->width() >= 20 || label->height() >= 10);

    // It grows back when there is room again.
    view.resize(400, 300);
    QCOMPARE(overlay->size(), QSize(400, 300));
    QCOMPARE(label->font().pointSize(), WidgetStatusOverlay::maximumPointSize);
    QCOMPARE(label->pos(), QPoint((400 - label->width()) / 2, (300 - label->height()) / 2));
}

void TestWidgetStatusOverlay::deviceVanishesWhileBound_data()
{
    QTest::addColumn<bool>("networkHoldsLast");
    QTest::newRow("dies while still assigned") << true;
    QTest::newRow("outlives its removal") << false;
}

void TestWidgetStatusOverlay::deviceVanishesWhileBound()
{
    QFETCH(bool, networkHoldsLast);
    SimDevicePtr device = addConnectedDevice();
    BoundView view(m_pDevices.get());
    view.setTovrenCommunication(deviceId);
    WidgetStatusOverlay* overlay = view.statusOverlay();
    QVERIFY(endInterval(overlay));
    QCOMPARE(overlay->state(), WidgetStatusOverlay::STATE_HIDDEN);
    view.grab();
    QCOMPARE(view.shownName, device->deviceName());

    // The network loses the device; when it held the last reference the object dies while the view
    // is still bound to it, before the network announces the change.
    QPointer<Device> watched(device.data());
    if (networkHoldsLast)
        device.reset();
    m_pDevices->removeDevice(deviceId);
    device.reset();
    QVERIFY(watched.isNull());

    QVERIFY(!view.connectionManager()->device());
    QVERIFY(view.disconnects >= 1);
    view.grab(); // paints with what the manager has now: no device, nothing dangling
    QVERIFY(view.shownName.isEmpty());
    QVERIFY(!isShown(overlay));
    QCOMPARE(schedule(overlay), QStringLiteral("single shot 750 ms"));
    QVERIFY(endInterval(overlay));
    QVERIFY(isShown(overlay));
    QCOMPARE(overlay->message(), QStringLiteral("assigned device (42) not present"));

    // It comes back: the view takes it again and the overlay goes.
    device = addConnectedDevice();
    QCOMPARE(view.connectionManager()->device(), DevicePtr(device));
    QVERIFY(!isShown(overlay));
    QCOMPARE(view.connects, 2);
    view.grab();
    QCOMPARE(view.shownName, device->deviceName());
}

void TestWidgetStatusOverlay::withoutManagerStaysHidden()
{
    QWidget host;
    host.resize(100, 100);
    class Plain : public BaseWidget
    {
    public:
        Plain() : BaseWidget(nullptr, nullptr) {}
        int getTovrenViewType() const override { return 6; }
        int getTovrenViewProtocol() const override { return 0; }
        void setTovrenCommunication(quint64) override {}

    protected:
        void mousePressEvent(QMouseEvent* event) override { BaseWidget::mousePressEvent(event); }
    } view;
    WidgetStatusOverlay overlay(&view, nullptr);
    QVERIFY(endInterval(&overlay));
    overlay.updateOverlay();
    QVERIFY(!isShown(&overlay));
    QCOMPARE(overlay.state(), WidgetStatusOverlay::STATE_STARTING);
}

QUORVEL_TEST_MAIN(TestWidgetStatusOverlay)
#include "tst_widgetstatusoverlay.moc"
