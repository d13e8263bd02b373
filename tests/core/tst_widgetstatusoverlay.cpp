#include "core/BaseWidget.h"
#include "core/BaseWidgetDeviceConnectionFilter.h"
#include "core/DeviceConnectionManager.h"
#include "core/WidgetStatusOverlay.h"
#include "platform/devicefinder/DeviceInfo.h"
#include "platform/sim/SimDeviceManager.h"
#include "tests/support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QFontMetrics>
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

// Generous: the grace periods are 2 s at most, a loaded machine may be slow.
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

    QTRY_VERIFY_WITH_TIMEOUT(isShown(overlay), waitMs);
    QCOMPARE(overlay->state(), WidgetStatusOverlay::STATE_SHOWN);
    QCOMPARE(overlay->message(), QStringLiteral("no device assigned"));
    QCOMPARE(overlay->size(), view.size());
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

    QElapsedTimer clock;
    clock.start();
    BoundView view(m_pDevices.get());
    view.setTovrenCommunication(deviceId);
    WidgetStatusOverlay* overlay = view.statusOverlay();

    QTRY_COMPARE_WITH_TIMEOUT(overlay->state(), WidgetStatusOverlay::STATE_WAITING, waitMs);
    QVERIFY(!isShown(overlay));
    QTRY_VERIFY_WITH_TIMEOUT(isShown(overlay), waitMs);
    // 100 ms start plus 2000 ms grace; coarse timers may fire a little early.
    QVERIFY2(clock.elapsed() >= 1900, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(overlay->message(), message);
}

void TestWidgetStatusOverlay::repeatedUpdatesDoNotRestartGrace()
{
    BoundView view(m_pDevices.get());
    view.setTovrenCommunication(deviceId);
    WidgetStatusOverlay* overlay = view.statusOverlay();

    // Updates keep coming all through the start delay and the grace period; were the timer
    // restarted by them, the overlay would never appear.
    QTimer updates;
    connect(&updates, &QTimer::timeout, overlay, &WidgetStatusOverlay::updateOverlay);
    updates.start(20);
    QTRY_VERIFY_WITH_TIMEOUT(isShown(overlay), waitMs);
    QCOMPARE(overlay->message(), QStringLiteral("assigned device (42) not present"));
}

void TestWidgetStatusOverlay::connectedDeviceHidesOverlay()
{
    const SimDevicePtr device = m_pDevices->addDevice(deviceId, QStringLiteral("KTR410"), DeviceInfo::PROTOCOL_GENERAL);
    BoundView view(m_pDevices.get());
    view.setTovrenCommunication(deviceId);
    WidgetStatusOverlay* overlay = view.statusOverlay();
    QTRY_COMPARE_WITH_TIMEOUT(overlay->state(), WidgetStatusOverlay::STATE_WAITING, waitMs);

    device->moveToConnectState(Device::CONNECT_STATE_CONNECTING);
    QCOMPARE(overlay->state(), WidgetStatusOverlay::STATE_WAITING);
    device->moveToConnectState(Device::CONNECT_STATE_CONNECTED);
    QCOMPARE(view.connects, 1);
    // The grace timer still runs: the overlay stays hidden and settles once it has run out.
    QTRY_COMPARE_WITH_TIMEOUT(overlay->state(), WidgetStatusOverlay::STATE_HIDDEN, waitMs);
    QVERIFY(!isShown(overlay));
}

void TestWidgetStatusOverlay::dropAndReturnWithinGrace()
{
    const SimDevicePtr device = addConnectedDevice();
    BoundView view(m_pDevices.get());
    view.setTovrenCommunication(deviceId);
    WidgetStatusOverlay* overlay = view.statusOverlay();
    QTRY_COMPARE_WITH_TIMEOUT(overlay->state(), WidgetStatusOverlay::STATE_HIDDEN, waitMs);

    // Drop and return without the event loop running in between: well inside the 750 ms.
    device->dropConnection();
    QCOMPARE(overlay->state(), WidgetStatusOverlay::STATE_WAITING);
    QVERIFY(!isShown(overlay));
    device->moveToConnectState(Device::CONNECT_STATE_CONNECTED);
    QVERIFY(!isShown(overlay));

    QTRY_COMPARE_WITH_TIMEOUT(overlay->state(), WidgetStatusOverlay::STATE_HIDDEN, waitMs);
    QTest::qWait(2 * WidgetStatusOverlay::reconnectGraceMs);
    QVERIFY(!isShown(overlay));
    QCOMPARE(overlay->state(), WidgetStatusOverlay::STATE_HIDDEN);
}

void TestWidgetStatusOverlay::dropWithoutReturnShows()
{
    const SimDevicePtr device = addConnectedDevice();
    BoundView view(m_pDevices.get());
    view.setTovrenCommunication(deviceId);
    WidgetStatusOverlay* overlay = view.statusOverlay();
    QTRY_COMPARE_WITH_TIMEOUT(overlay->state(), WidgetStatusOverlay::STATE_HIDDEN, waitMs);

    QElapsedTimer clock;
    clock.start();
    device->dropConnection();
    QTimer updates;
    connect(&updates, &QTimer::timeout, overlay, &WidgetStatusOverlay::updateOverlay);
    updates.start(20);
    QTRY_VERIFY_WITH_TIMEOUT(isShown(overlay), waitMs);
    QVERIFY2(clock.elapsed() >= 700, qPrintable(QString::number(clock.elapsed())));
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
    QTRY_COMPARE_WITH_TIMEOUT(overlay->state(), WidgetStatusOverlay::STATE_HIDDEN, waitMs);

    view.setTovrenCommunication(0);
    QCOMPARE(overlay->state(), WidgetStatusOverlay::STATE_STARTING);
    QTRY_VERIFY_WITH_TIMEOUT(isShown(overlay), waitMs);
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
    QTRY_VERIFY_WITH_TIMEOUT(isShown(overlay), waitMs);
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
    QTRY_COMPARE_WITH_TIMEOUT(overlay->state(), WidgetStatusOverlay::STATE_HIDDEN, waitMs);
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
    QTRY_VERIFY_WITH_TIMEOUT(isShown(overlay), waitMs);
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
    QTest::qWait(3 * WidgetStatusOverlay::startDelayMs);
    overlay.updateOverlay();
    QVERIFY(!isShown(&overlay));
    QCOMPARE(overlay.state(), WidgetStatusOverlay::STATE_STARTING);
}

QUORVEL_TEST_MAIN(TestWidgetStatusOverlay)
#include "tst_widgetstatusoverlay.moc"
