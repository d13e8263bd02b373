#include "core/DeviceConnectionManager.h"
#include "platform/application/DeviceFilter.h"
#include "platform/devicefinder/DeviceInfo.h"
#include "platform/sim/SimDeviceManager.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

using tovren::Application::Device;
using tovren::Application::DevicePtr;
using tovren::Application::sim::SimDeviceManager;
using tovren::Application::sim::SimDevicePtr;
using tovren::Quorvel::DeviceConnectionManager;

namespace {

constexpr quint32 IdD = 1;
constexpr quint32 IdE = 2;

// Accepts every device but E, and the absent device.
class RefuseE : public tovren::Application::DeviceFilter
{
public:
    bool accept(Device* device) override { return !device || device->deviceId() != IdE; }
};

// Writes down every signal of a manager as "name(D)", with D, E or null for the devices. It keeps
// no device alive.
class SignalLog : public QObject
{
public:
    explicit SignalLog(DeviceConnectionManager* manager)
    {
        using M = DeviceConnectionManager;
        connect(manager, &M::deviceIdChanged, this, [this](quint64 id) { add("deviceIdChanged", QString::number(id)); });
        connect(manager, &M::realDeviceAssigned, this, [this](DevicePtr d) { add("realDeviceAssigned", label(d)); });
        connect(manager, &M::realDeviceUnassigned, this, [this](DevicePtr d) { add("realDeviceUnassigned", label(d)); });
        connect(manager, &M::devicePresenceChanged, this, [this](DevicePtr d, DevicePtr old) {
            add("devicePresenceChanged", label(d) + QLatin1Char(',') + label(old));
        });
        connect(manager, &M::deviceConnected, this, [this](DevicePtr d) { add("deviceConnected", label(d)); });
        connect(manager, &M::deviceDisconnected, this, [this](DevicePtr d) { add("deviceDisconnected", label(d)); });
        connect(manager, &M::deviceConnectionStateChanged, this,
                [this](DevicePtr d) { add("deviceConnectionStateChanged", label(d)); });
        connect(manager, &M::deviceAliveStateChanged, this, [this](DevicePtr d) { add("deviceAliveStateChanged", label(d)); });
    }

    QStringList entries;

private:
    static QString label(const DevicePtr& device)
    {
        if (!device)
            return QStringLiteral("null");
        return device->deviceId() == IdD ? QStringLiteral("D") : QStringLiteral("E");
    }
    void add(const char* name, const QString& argument)
    {
        entries.append(QString::fromLatin1(name) + QLatin1Char('(') + argument + QLatin1Char(')'));
    }
};

} // namespace

class TestDeviceConnectionManager : public QObject
{
    Q_OBJECT

private slots:
    void signalOrder_data();
    void signalOrder();
    void destroyedDeviceLeavesNoDanglingReference();
    void withoutDeviceManager();
};

void TestDeviceConnectionManager::signalOrder_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("bind a connected device")
        << "bind" << QStringList{"deviceIdChanged(1)", "deviceConnectionStateChanged(D)", "deviceConnected(D)",
                                 "realDeviceAssigned(D)", "devicePresenceChanged(D,null)"};
    QTest::newRow("connection drops from 4 to 2")
        << "drop" << QStringList{"deviceConnectionStateChanged(D)", "deviceDisconnected(D)"};
    QTest::newRow("rebind from D to E")
        << "rebind" << QStringList{"deviceIdChanged(2)", "deviceConnectionStateChanged(E)", "deviceDisconnected(E)",
                                   "realDeviceUnassigned(D)", "deviceDisconnected(D)",
                                   "deviceConnectionStateChanged(E)", "deviceConnected(E)", "realDeviceAssigned(E)",
                                   "devicePresenceChanged(E,D)"};
    QTest::newRow("unbind a connected device")
        << "unbind" << QStringList{"deviceIdChanged(0)", "deviceConnectionStateChanged(null)",
                                   "deviceDisconnected(null)", "realDeviceUnassigned(D)", "deviceDisconnected(D)",
                                   "devicePresenceChanged(null,D)"};
    QTest::newRow("unbind a disconnected device")
        << "unbind disconnected" << QStringList{"deviceIdChanged(0)", "realDeviceUnassigned(D)",
                                                "deviceDisconnected(D)", "devicePresenceChanged(null,D)"};
    QTest::newRow("state 3 then 4")
        << "connecting" << QStringList{"deviceConnectionStateChanged(D)", "|", "deviceConnectionStateChanged(D)",
                                       "deviceConnected(D)"};
    QTest::newRow("filter refuses the device")
        << "refused" << QStringList{"deviceIdChanged(2)"};
    QTest::newRow("same id again") << "same id" << QStringList{};
    QTest::newRow("state change of another device") << "other device" << QStringList{};
    QTest::newRow("devicesChanged with the same device") << "devices changed" << QStringList{};
    QTest::newRow("assign the assigned device") << "assign same" << QStringList{};
    QTest::newRow("alive state") << "alive" << QStringList{"deviceAliveStateChanged(D)"};
    QTest::newRow("device leaves the network while held elsewhere")
        << "removed" << QStringList{"deviceConnectionStateChanged(null)", "deviceDisconnected(null)",
                                    "realDeviceUnassigned(D)", "deviceDisconnected(D)",
                                    "devicePresenceChanged(null,D)"};
}

void TestDeviceConnectionManager::signalOrder()
{
    QFETCH(QString, scenario);
    QFETCH(QStringList, expected);

    SimDeviceManager devices;
    const SimDevicePtr d = devices.addDevice(IdD, QStringLiteral("KTR410"), 0);
    const SimDevicePtr e = devices.addDevice(IdE, QStringLiteral("KTR410"), 0);
    d->moveToConnectState(Device::CONNECT_STATE_CONNECTED);
    e->moveToConnectState(Device::CONNECT_STATE_CONNECTED);
    RefuseE refuseE;
    const bool filtered = scenario == QLatin1String("refused");
    DeviceConnectionManager manager(nullptr, &devices, filtered ? &refuseE : nullptr);

    if (scenario != QLatin1String("bind"))
        manager.setDeviceId(IdD);
    if (scenario == QLatin1String("unbind disconnected") || scenario == QLatin1String("connecting"))
        d->moveToConnectState(Device::CONNECT_STATE_DISCONNECTED);
    QCOMPARE(manager.device(), scenario == QLatin1String("bind") ? DevicePtr() : DevicePtr(d));

    SignalLog log(&manager);
    if (scenario == QLatin1String("bind")) {
        manager.setDeviceId(IdD);
    } else if (scenario == QLatin1String("drop")) {
        d->moveToConnectState(Device::CONNECT_STATE_CONNECTION_LOST);
    } else if (scenario == QLatin1String("rebind") || scenario == QLatin1String("refused")) {
        manager.setDeviceId(IdE);
    } else if (scenario.startsWith(QLatin1String("unbind"))) {
        manager.setDeviceId(0);
    } else if (scenario == QLatin1String("connecting")) {
        d->moveToConnectState(Device::CONNECT_STATE_CONNECTING);
        QVERIFY(!manager.isDeviceConnected());
        log.entries.append(QStringLiteral("|"));
        d->moveToConnectState(Device::CONNECT_STATE_CONNECTED);
    } else if (scenario == QLatin1String("same id")) {
        manager.setDeviceId(IdD);
    } else if (scenario == QLatin1String("other device")) {
        e->moveToConnectState(Device::CONNECT_STATE_CONNECTION_LOST);
    } else if (scenario == QLatin1String("devices changed")) {
        emit devices.devicesChanged();
    } else if (scenario == QLatin1String("assign same")) {
        manager.assignDevice(d);
    } else if (scenario == QLatin1String("alive")) {
        d->setAlive(true);
    } else if (scenario == QLatin1String("removed")) {
        devices.removeDevice(IdD);
    }
    QCOMPARE(log.entries, expected);

    // What the manager holds afterwards agrees with the last signal.
    if (scenario == QLatin1String("rebind")) {
        QCOMPARE(manager.device(), DevicePtr(e));
        QCOMPARE(manager.deviceId(), quint64(IdE));
    } else if (scenario == QLatin1String("refused")) {
        QCOMPARE(manager.device(), DevicePtr(d));
        QCOMPARE(manager.deviceId(), quint64(IdE));
    } else if (scenario.startsWith(QLatin1String("unbind")) || scenario == QLatin1String("removed")) {
        QVERIFY(!manager.hasDevice());
        QVERIFY(!manager.isDeviceConnected());
    } else if (scenario != QLatin1String("drop")) {
        QVERIFY(manager.isDeviceConnected());
    }
}

void TestDeviceConnectionManager::destroyedDeviceLeavesNoDanglingReference()
{
    SimDeviceManager devices;
    devices.addDevice(IdD, QStringLiteral("KTR410"), 0)->moveToConnectState(Device::CONNECT_STATE_CONNECTED);
    QPointer<Device> watched = devices.device(IdD).data();

    DeviceConnectionManager manager(nullptr, &devices, nullptr);
    manager.setDeviceId(IdD);
    QVERIFY(manager.isDeviceConnected());

    // The network drops the device and nobody else holds it: it dies while the manager has it.
    SignalLog log(&manager);
    devices.removeDevice(IdD);
    QVERIFY(watched.isNull());
    QCOMPARE(log.entries, (QStringList{"deviceConnectionStateChanged(null)", "deviceDisconnected(null)",
                                       "realDeviceUnassigned(null)", "deviceDisconnected(null)",
                                       "devicePresenceChanged(null,null)"}));
    QVERIFY(!manager.hasDevice());
    QVERIFY(manager.device().isNull());
    QVERIFY(!manager.isDeviceConnected());
    QCOMPARE(manager.deviceId(), quint64(IdD));

    // A device that comes back under the id is taken again.
    log.entries.clear();
    devices.addDevice(IdD, QStringLiteral("KTR410"), 0)->moveToConnectState(Device::CONNECT_STATE_CONNECTED);
    QVERIFY(manager.isDeviceConnected());
    QCOMPARE(log.entries.last(), QStringLiteral("deviceConnected(D)"));
}

void TestDeviceConnectionManager::withoutDeviceManager()
{
    DeviceConnectionManager manager(nullptr, nullptr, nullptr);
    SignalLog log(&manager);
    manager.setDeviceId(IdD);
    QCOMPARE(log.entries, QStringList{"deviceIdChanged(1)"});
    QVERIFY(manager.hasDeviceId());
    QVERIFY(!manager.hasDevice());
}

QUORVEL_TEST_MAIN(TestDeviceConnectionManager)
#include "tst_deviceconnectionmanager.moc"
