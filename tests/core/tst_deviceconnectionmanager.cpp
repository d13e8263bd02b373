/*
 * Drives a DeviceConnectionManager over a simulated device network and compares the exact order of
 * its signals with a written list. The rows of signalOrder_data give a start, a filter flag, an
 * action and the expected outcome. signalOrder builds the scene, brings the manager to the start,
 * attaches a SignalLog and only then runs the action, so the log holds the signals of the action
 * alone. Two more tests cover a device that dies while it is bound and a manager that has no
 * device manager. Who holds a device matters throughout: whether the log reads D or null depends
 * on whether someone still keeps D alive.
 */
#include "core/DeviceConnectionManager.h"
#include "platform/application/DeviceFilter.h"
#include "platform/devicefinder/DeviceInfo.h"
#include "platform/sim/SimDeviceManager.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

#include <functional>

using tovren::Application::Device;
using tovren::Application::DevicePtr;
using tovren::Application::sim::SimDeviceManager;
using tovren::Application::sim::SimDevicePtr;
using tovren::Quorvel::DeviceConnectionManager;

namespace {

// Neither id may be 0, because setDeviceId(0) is how the rows unbind.
constexpr quint32 IdD = 1;
constexpr quint32 IdE = 2;

// Accepts the absent device and every device but E and those that offer monitoring.
class RefuseE : public tovren::Application::DeviceFilter
{
public:
    // D starts with protocols 0 and passes. Once a row gives it PROTOCOL_MONITORING it is refused
    // although its id still differs from IdE.
    bool accept(Device* device) override
    {
        // The null test has to come first, since the rest dereferences the device.
        return !device
            || (device->deviceId() != IdE
                && !device->areProtocolsSupported(tovren::DeviceFinder::DeviceInfo::PROTOCOL_MONITORING));
    }
};

// Writes down every signal of a manager as "name(D)", with D, E or null for the devices. It keeps
// no device alive.
class SignalLog : public QObject
{
public:
    // The log is the context object of the connections, so they end with it. The tests declare it
    // after the manager, so it goes first and records nothing while the manager is destroyed.
    explicit SignalLog(DeviceConnectionManager* manager)
    {
        using M = DeviceConnectionManager;
        // The id is logged as a plain number, so unbinding shows up as "deviceIdChanged(0)".
        connect(manager, &M::deviceIdChanged, this, [this](quint64 id) { add("deviceIdChanged", QString::number(id)); });
        connect(manager, &M::realDeviceAssigned, this, [this](DevicePtr d) { add("realDeviceAssigned", label(d)); });
        connect(manager, &M::realDeviceUnassigned, this, [this](DevicePtr d) { add("realDeviceUnassigned", label(d)); });
        // The new device comes first and the former one second: going from D to E gives
        // "devicePresenceChanged(E,D)".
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
        // Whatever is not D is written as E, which holds as long as a scene has these two devices
        // and no third.
        return device->deviceId() == IdD ? QStringLiteral("D") : QStringLiteral("E");
    }
    void add(const char* name, const QString& argument)
    {
        entries.append(QString::fromLatin1(name) + QLatin1Char('(') + argument + QLatin1Char(')'));
    }
};

// Where a row starts: unbound, or bound to D while D is connected or after D has disconnected.
enum class Start { Unbound, BoundToD, BoundToDisconnectedD };

// What a row acts on: D and E on the network (both connected at first), the manager and the log of
// its signals, which is empty when the action begins.
struct Scene
{
    // The references point to locals of signalOrder, so an action must not keep the scene beyond
    // its call. The pointers d and e hold shared ownership and keep both devices alive even after
    // the network has dropped them.
    SimDeviceManager& devices;
    SimDevicePtr d;
    SimDevicePtr e;
    DeviceConnectionManager& manager;
    SignalLog& log;
};

// What the manager holds in one line, the device told apart by identity: "D, id 1, connected".
QString holdingOf(const DeviceConnectionManager& manager, const DevicePtr& d, const DevicePtr& e)
{
    const DevicePtr device = manager.device();
    QString held = QStringLiteral("nothing");
    // Devices are compared by pointer, not by id, so a different object under the same id would
    // read "another device".
    if (manager.hasDevice())
        held = device == d ? QStringLiteral("D") : device == e ? QStringLiteral("E") : QStringLiteral("another device");
    return QStringLiteral("%1, id %2, %3")
        .arg(held)
        .arg(manager.deviceId())
        .arg(manager.isDeviceConnected() ? QStringLiteral("connected") : QStringLiteral("not connected"));
}

} // namespace

using Action = std::function<void(Scene&)>;
// QTest keeps row values as QVariant, so the types used in addColumn and QFETCH must be declared
// as metatypes first.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Start)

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
    // Each row must stream its values in the order of these columns and with exactly these types,
    // or QTest stops at run time.
    QTest::addColumn<Start>("start");
    QTest::addColumn<bool>("refuseE");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("holding");

    QTest::newRow("bind a connected device")
        << Start::Unbound << false << Action([](Scene& s) { s.manager.setDeviceId(IdD); })
        << QStringList{"deviceIdChanged(1)", "deviceConnectionStateChanged(D)", "deviceConnected(D)",
                       "realDeviceAssigned(D)", "devicePresenceChanged(D,null)"}
        << "D, id 1, connected";
    // The binding survives a lost connection: D stays the held device, hence no
    // realDeviceUnassigned and no devicePresenceChanged.
    QTest::newRow("connection drops from 4 to 2")
        << Start::BoundToD << false
        << Action([](Scene& s) { s.d->moveToConnectState(Device::CONNECT_STATE_CONNECTION_LOST); })
        << QStringList{"deviceConnectionStateChanged(D)", "deviceDisconnected(D)"} << "D, id 1, not connected";
    // Two disconnects are expected. The first carries E, the device about to be taken, and the
    // second D, the device given up. E reports connected only after D has been released, and
    // devicePresenceChanged closes the sequence with both devices.
    QTest::newRow("rebind from D to E")
        << Start::BoundToD << false << Action([](Scene& s) { s.manager.setDeviceId(IdE); })
        << QStringList{"deviceIdChanged(2)", "deviceConnectionStateChanged(E)", "deviceDisconnected(E)",
                       "realDeviceUnassigned(D)", "deviceDisconnected(D)", "deviceConnectionStateChanged(E)",
                       "deviceConnected(E)", "realDeviceAssigned(E)", "devicePresenceChanged(E,D)"}
        << "E, id 2, connected";
    // The same order as a rebind, with null in place of the new device. It ends after the release
    // of D because nothing is taken in its place.
    QTest::newRow("unbind a connected device")
        << Start::BoundToD << false << Action([](Scene& s) { s.manager.setDeviceId(0); })
        << QStringList{"deviceIdChanged(0)", "deviceConnectionStateChanged(null)", "deviceDisconnected(null)",
                       "realDeviceUnassigned(D)", "deviceDisconnected(D)", "devicePresenceChanged(null,D)"}
        << "nothing, id 0, not connected";
    // The manager already counted as not connected, so the pair with null is absent here. The
    // release of D still brings its own deviceDisconnected(D).
    QTest::newRow("unbind a disconnected device")
        << Start::BoundToDisconnectedD << false << Action([](Scene& s) { s.manager.setDeviceId(0); })
        << QStringList{"deviceIdChanged(0)", "realDeviceUnassigned(D)", "deviceDisconnected(D)",
                       "devicePresenceChanged(null,D)"}
        << "nothing, id 0, not connected";
    // The bar splits the log between the two steps: state 3 yields a state change alone, and
    // deviceConnected appears only with state 4.
    QTest::newRow("state 3 then 4")
        << Start::BoundToDisconnectedD << false << Action([](Scene& s) {
               s.d->moveToConnectState(Device::CONNECT_STATE_CONNECTING);
               // A failing QVERIFY returns from this lambda only, which is why signalOrder asks
               // for currentTestFailed() after the action.
               QVERIFY(!s.manager.isDeviceConnected());
               s.log.entries.append(QStringLiteral("|"));
               s.d->moveToConnectState(Device::CONNECT_STATE_CONNECTED);
           })
        << QStringList{"deviceConnectionStateChanged(D)", "|", "deviceConnectionStateChanged(D)",
                       "deviceConnected(D)"}
        << "D, id 1, connected";
    // D belongs to no binding of the view any more: kept, it would be followed only by its death.
    QTest::newRow("rebind to a device the filter refuses")
        << Start::BoundToD << true << Action([](Scene& s) { s.manager.setDeviceId(IdE); })
        << QStringList{"deviceIdChanged(2)", "deviceConnectionStateChanged(null)", "deviceDisconnected(null)",
                       "realDeviceUnassigned(D)", "deviceDisconnected(D)", "devicePresenceChanged(null,D)"}
        << "nothing, id 2, not connected";
    // Still the device under the bound id: it stays, as it may fit again.
    QTest::newRow("the held device stops fitting")
        << Start::BoundToD << true << Action([](Scene& s) {
               s.d->setProtocols(tovren::DeviceFinder::DeviceInfo::PROTOCOL_MONITORING);
               // The signal makes the manager look at its devices again, now that the filter
               // refuses D.
               emit s.devices.devicesChanged();
           })
        << QStringList{} << "D, id 1, connected";
    // Setting the bound id again is no change, so not even deviceIdChanged is expected.
    QTest::newRow("same id again")
        << Start::BoundToD << false << Action([](Scene& s) { s.manager.setDeviceId(IdD); }) << QStringList{}
        << "D, id 1, connected";
    QTest::newRow("state change of another device")
        << Start::BoundToD << false
        << Action([](Scene& s) { s.e->moveToConnectState(Device::CONNECT_STATE_CONNECTION_LOST); }) << QStringList{}
        << "D, id 1, connected";
    QTest::newRow("devicesChanged with the same device")
        << Start::BoundToD << false << Action([](Scene& s) { emit s.devices.devicesChanged(); }) << QStringList{}
        << "D, id 1, connected";
    QTest::newRow("assign the assigned device")
        << Start::BoundToD << false << Action([](Scene& s) { s.manager.assignDevice(s.d); }) << QStringList{}
        << "D, id 1, connected";
    QTest::newRow("alive state")
        << Start::BoundToD << false << Action([](Scene& s) { s.d->setAlive(true); })
        << QStringList{"deviceAliveStateChanged(D)"} << "D, id 1, connected";
    // Here the scene still holds D, so the release can name it. The bound id stays 1, unlike in
    // the unbind rows, and so there is no deviceIdChanged.
    QTest::newRow("device leaves the network while held elsewhere")
        << Start::BoundToD << false << Action([](Scene& s) { s.devices.removeDevice(IdD); })
        << QStringList{"deviceConnectionStateChanged(null)", "deviceDisconnected(null)", "realDeviceUnassigned(D)",
                       "deviceDisconnected(D)", "devicePresenceChanged(null,D)"}
        << "nothing, id 1, not connected";
}

void TestDeviceConnectionManager::signalOrder()
{
    QFETCH(Start, start);
    QFETCH(bool, refuseE);
    QFETCH(Action, action);
    QFETCH(QStringList, expected);
    QFETCH(QString, holding);

    // The network and the filter are declared before the manager, which holds pointers to them, so
    // that they outlive it.
    SimDeviceManager devices;
    const SimDevicePtr d = devices.addDevice(IdD, QStringLiteral("KTR410"), 0);
    const SimDevicePtr e = devices.addDevice(IdE, QStringLiteral("KTR410"), 0);
    d->moveToConnectState(Device::CONNECT_STATE_CONNECTED);
    e->moveToConnectState(Device::CONNECT_STATE_CONNECTED);
    RefuseE refusingFilter;
    // With refuseE false the manager gets a null filter, not one that accepts everything.
    DeviceConnectionManager manager(nullptr, &devices, refuseE ? &refusingFilter : nullptr);

    if (start != Start::Unbound)
        manager.setDeviceId(IdD);
    // D has to be bound while connected and lose its connection afterwards, so the manager itself
    // goes through the drop before the action starts.
    if (start == Start::BoundToDisconnectedD)
        d->moveToConnectState(Device::CONNECT_STATE_DISCONNECTED);
    // Makes sure the start was reached; otherwise a wrong signal list could stem from the setup
    // instead of the action.
    QCOMPARE(manager.device(), start == Start::Unbound ? DevicePtr() : DevicePtr(d));

    SignalLog log(&manager);
    Scene scene{devices, d, e, manager, log};
    action(scene);
    if (QTest::currentTestFailed())
        return;
    // Whole lists are compared, so a missing, additional or misplaced signal fails the row.
    QCOMPARE(log.entries, expected);

    // What the manager holds afterwards agrees with the last signal.
    QCOMPARE(holdingOf(manager, d, e), holding);
}

void TestDeviceConnectionManager::destroyedDeviceLeavesNoDanglingReference()
{
    SimDeviceManager devices;
    // The returned pointer is deliberately not kept, since a second owner would prevent the death
    // this test needs.
    devices.addDevice(IdD, QStringLiteral("KTR410"), 0)->moveToConnectState(Device::CONNECT_STATE_CONNECTED);
    // A QPointer turns null when its object is destroyed and does not keep it alive.
    QPointer<Device> watched = devices.device(IdD).data();

    DeviceConnectionManager manager(nullptr, &devices, nullptr);
    manager.setDeviceId(IdD);
    QVERIFY(manager.isDeviceConnected());

    // The network drops the device and nobody else holds it: it dies while the manager has it.
    SignalLog log(&manager);
    devices.removeDevice(IdD);
    QVERIFY(watched.isNull());
    // The same five signals as in the row where D leaves while held elsewhere, but with null
    // wherever D stood, as the object is gone. The outer parentheses keep the commas of the list
    // from splitting the macro arguments.
    QCOMPARE(log.entries, (QStringList{"deviceConnectionStateChanged(null)", "deviceDisconnected(null)",
                                       "realDeviceUnassigned(null)", "deviceDisconnected(null)",
                                       "devicePresenceChanged(null,null)"}));
    QVERIFY(!manager.hasDevice());
    QVERIFY(manager.device().isNull());
    QVERIFY(!manager.isDeviceConnected());
    // The id outlives the device, and this is what lets the manager pick up a successor below.
    QCOMPARE(manager.deviceId(), quint64(IdD));

    // A device that comes back under the id is taken again.
    log.entries.clear();
    devices.addDevice(IdD, QStringLiteral("KTR410"), 0)->moveToConnectState(Device::CONNECT_STATE_CONNECTED);
    QVERIFY(manager.isDeviceConnected());
    // In the first row of signalOrder_data deviceConnected is followed by the assignment signals.
    // Here it comes last, because the device was taken when it was added and connected only
    // afterwards.
    QCOMPARE(log.entries.last(), QStringLiteral("deviceConnected(D)"));
}

void TestDeviceConnectionManager::withoutDeviceManager()
{
    DeviceConnectionManager manager(nullptr, nullptr, nullptr);
    SignalLog log(&manager);
    manager.setDeviceId(IdD);
    // The id is stored and announced, but with nowhere to look up a device no further signal
    // follows.
    QCOMPARE(log.entries, QStringList{"deviceIdChanged(1)"});
    QVERIFY(manager.hasDeviceId());
    QVERIFY(!manager.hasDevice());
}

QUORVEL_TEST_MAIN(TestDeviceConnectionManager)
#include "tst_deviceconnectionmanager.moc"
