/*
 * Runs the device selection against a fake application with simulated devices and in-process
 * settings. A test stores the ids of the devices to connect, builds a GuiController and calls
 * init(), which reads those ids; storing has to come first. Devices then appear, connect or leave,
 * and the tests follow the connection requests, the watchers under the manager, the list of
 * managed devices and the ids written back.
 */
#include "core/DeviceConnectionManager.h"
#include "core/GuiController.h"
#include "gui/ui/src/Middleware/management/DeviceSelectionManager.h"
#include "platform/devicefinder/DeviceInfo.h"
#include "platform/sim/SimDevice.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/TestEnvironment.h"

#include <QSignalSpy>
#include <QtTest>

using tovren::Application::Device;
using tovren::Application::sim::SimDevice;
using tovren::Application::sim::SimDevicePtr;
using tovren::DeviceFinder::DeviceInfo;
using tovren::Quorvel::DeviceConnectionManager;
using tovren::Quorvel::GuiController;
using tovren::Quorvel::management::DeviceSelectionManager;

namespace {

const QString ConnectedDevices = QStringLiteral("connected_devices");

// Each entry keeps the type uint inside its QVariant; storedIds() converts back with toUInt().
QVariantList idList(std::initializer_list<uint> ids)
{
    QVariantList list;
    for (uint id : ids)
        list.append(QVariant::fromValue(id));
    return list;
}

// The stored ids, as numbers.
QList<uint> storedIds(tovren::test::FakeApplication& fake)
{
    // A stored value that is no list gives an empty result here, so a missing setting shows up as
    // a failed comparison.
    QList<uint> ids;
    const QVariantList list = fake.settings()->value(QString(), ConnectedDevices).toList();
    for (const QVariant& entry : list)
        ids.append(entry.toUInt());
    return ids;
}

// Relies on the watchers being QObject children of the manager. The count falls when a watcher is
// destroyed, not when it merely stops working.
int watcherCount(DeviceSelectionManager* manager)
{
    return manager->findChildren<DeviceConnectionManager*>().size();
}

// A device whose connection finishes only when the test says so.
SimDevicePtr scriptedDevice(quint32 id)
{
    // The id doubles as the IPv4 address, so devices with different ids also differ in address.
    auto info = QSharedPointer<DeviceInfo>::create(id, QStringLiteral("KTR410 %1").arg(id), QHostAddress(id),
                                                   DeviceInfo::FAMILY_KTR410);
    SimDevicePtr device(new SimDevice(info));
    device->setConnectDelay(SimDevice::ConnectByScript);
    return device;
}

} // namespace

class TestDeviceSelectionManager : public QObject
{
    Q_OBJECT

private slots:
    void presentDeviceConnectsDuringInit();
    void absentDeviceConnectsWhenItAppears();
    void connectedDeviceAtLoadKeepsItsWatcher();
    void managedDevicesFollowTheNetwork();
    void manualConnectionsAreStoredAscending();
    void doneForgetsAndInitReadsAgain();
    void initWithoutController();
};

// The device is on the network before init(), so one request is enough and no watcher is left
// behind.
void TestDeviceSelectionManager::presentDeviceConnectsDuringInit()
{
    tovren::test::FakeApplication fake;
    const SimDevicePtr device = fake.addDevice(5);
    fake.settings()->setValue(QString(), ConnectedDevices, idList({5}));
    GuiController controller(fake.application());

    QVERIFY(controller.init(false));
    QVERIFY(device->isConnected());
    QCOMPARE(device->connectRequestCount(), 1);
    QCOMPARE(watcherCount(controller.deviceSelectionManager()), 0);
    // init starts a device search.
    QCOMPARE(fake.deviceManager()->searchCount(), 1);
}

void TestDeviceSelectionManager::absentDeviceConnectsWhenItAppears()
{
    tovren::test::FakeApplication fake;
    fake.settings()->setValue(QString(), ConnectedDevices, idList({7}));
    GuiController controller(fake.application());
    QVERIFY(controller.init(false));
    DeviceSelectionManager* manager = controller.deviceSelectionManager();
    // The stored device is not there yet, so a watcher waits for it.
    QCOMPARE(watcherCount(manager), 1);

    // With a scripted connection the state between request and success lasts until
    // finishConnecting(), so it can be checked.
    const SimDevicePtr device = scriptedDevice(7);
    QVERIFY(fake.deviceManager()->addDevice(device));
    QCOMPARE(device->connectRequestCount(), 1);
    QVERIFY(device->isConnecting());
    // Queued events are run and the watcher still stands: a connection under way does not end it.
    QCoreApplication::processEvents();
    QCOMPARE(watcherCount(manager), 1);

    // Once the device reports connected, the watcher goes away.
    device->finishConnecting();
    // The macro keeps handling events for up to 5000 ms, so a removal by deferred deletion is seen
    // as well.
    QTRY_COMPARE_WITH_TIMEOUT(watcherCount(manager), 0, 5000);
    QVERIFY(device->isConnected());
}

void TestDeviceSelectionManager::connectedDeviceAtLoadKeepsItsWatcher()
{
    tovren::test::FakeApplication fake;
    const SimDevicePtr device = fake.addDevice(9);
    // Connected before init() reads the ids, so no request is sent, but the watcher is made all
    // the same.
    device->moveToConnectState(Device::CONNECT_STATE_CONNECTED);
    fake.settings()->setValue(QString(), ConnectedDevices, idList({9}));
    GuiController controller(fake.application());
    QVERIFY(controller.init(false));
    DeviceSelectionManager* manager = controller.deviceSelectionManager();
    QCOMPARE(device->connectRequestCount(), 0);
    QCOMPARE(watcherCount(manager), 1);

    // It goes with the next connection of its device.
    device->dropConnection();
    // Losing the connection does not remove the watcher; the reconnection below does.
    QCoreApplication::processEvents();
    QCOMPARE(watcherCount(manager), 1);
    device->moveToConnectState(Device::CONNECT_STATE_CONNECTED);
    QTRY_COMPARE_WITH_TIMEOUT(watcherCount(manager), 0, 5000);
}

void TestDeviceSelectionManager::managedDevicesFollowTheNetwork()
{
    tovren::test::FakeApplication fake;
    fake.addDevice(3);
    fake.settings()->setValue(QString(), ConnectedDevices, idList({4}));
    GuiController controller(fake.application());
    QVERIFY(controller.init(false));
    DeviceSelectionManager* manager = controller.deviceSelectionManager();
    QSignalSpy updated(manager, &DeviceSelectionManager::devicesUpdated);

    // Nothing is managed until the device manager first reports a change.
    QVERIFY(manager->managedDevices().isEmpty());
    QVERIFY(!manager->isDeviceManaged(3));

    // The arrival of 4 is the first reported change, and it brings in 3 as well, which was there
    // before init(). The list is ascending.
    fake.addDevice(4);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(manager->managedDevices(), (QList<unsigned>{3, 4}));
    // Both devices are managed, but the mark comes from the stored ids, which hold 4 and not 3.
    QVERIFY(!manager->isManualConnected(3));
    QVERIFY(manager->isManualConnected(4));
    QVERIFY(manager->deviceInfo(4));
    QCOMPARE((*manager->deviceInfo(4))->uniqueId(), 4u);
    // An unknown id gives a result that tests false, so callers must check it before they
    // dereference.
    QVERIFY(!manager->deviceInfo(8));

    // Every change is announced, also one that changes nothing here.
    emit fake.deviceManager()->devicesChanged();
    QCOMPARE(updated.count(), 2);

    fake.deviceManager()->removeDevice(3);
    QCOMPARE(manager->managedDevices(), QList<unsigned>{4});
    QVERIFY(!manager->isManualConnected(3));
}

void TestDeviceSelectionManager::manualConnectionsAreStoredAscending()
{
    tovren::test::FakeApplication fake;
    // 99 is saved but stays off the network.
    fake.settings()->setValue(QString(), ConnectedDevices, idList({30, 99}));
    GuiController controller(fake.application());
    QVERIFY(controller.init(false));
    DeviceSelectionManager* manager = controller.deviceSelectionManager();
    // The devices arrive in descending order, so the ascending store cannot simply mirror their
    // arrival.
    for (quint32 id : {30u, 20u, 10u})
        fake.addDevice(id);
    QSignalSpy updated(manager, &DeviceSelectionManager::devicesUpdated);

    manager->connectDeviceManually(10, true);
    QCOMPARE(updated.count(), 1);
    // The list is written anew from the marks: 10 joins 30, and 99 stays although it was never on
    // the network.
    QCOMPARE(storedIds(fake), (QList<uint>{10, 30, 99}));
    manager->connectDeviceManually(30, false);
    QCOMPARE(storedIds(fake), (QList<uint>{10, 99}));
    // Only the low 32 bits name the device.
    manager->connectDeviceManually((quint64(1) << 32) | 20, true);
    QCOMPARE(storedIds(fake), (QList<uint>{10, 20, 99}));
    QVERIFY(manager->isManualConnected(20));

    // A device without a mark is ignored.
    updated.clear();
    // 55 was neither stored nor seen on the network, so there is no mark to change, no signal and
    // no write.
    manager->connectDeviceManually(55, true);
    QCOMPARE(updated.count(), 0);
    QCOMPARE(storedIds(fake), (QList<uint>{10, 20, 99}));

    // A marked device that is briefly off the network is neither forgotten nor dropped from the store.
    fake.deviceManager()->removeDevice(10);
    QVERIFY(!manager->isDeviceManaged(10));
    // Changing 20 rewrites the store while 10 is away, which shows that the list is built from the
    // marks and not from the managed devices.
    manager->connectDeviceManually(20, false);
    QCOMPARE(storedIds(fake), (QList<uint>{10, 99}));
    fake.addDevice(10);
    QVERIFY(manager->isManualConnected(10));
}

void TestDeviceSelectionManager::doneForgetsAndInitReadsAgain()
{
    tovren::test::FakeApplication fake;
    fake.settings()->setValue(QString(), ConnectedDevices, idList({12}));
    GuiController controller(fake.application());
    QVERIFY(controller.init(false));
    DeviceSelectionManager* manager = controller.deviceSelectionManager();
    fake.addDevice(12);
    QVERIFY(manager->isManualConnected(12));

    QVERIFY(controller.done());
    QVERIFY(!manager->isInitialized());
    QVERIFY(manager->managedDevices().isEmpty());
    // done() writes nothing, and a manual change without marks is ignored.
    manager->connectDeviceManually(12, false);
    QCOMPARE(storedIds(fake), QList<uint>{12});
    // After done() the manager no longer follows the network, so the new device is not picked up.
    fake.addDevice(13);
    QVERIFY(manager->managedDevices().isEmpty());

    QVERIFY(controller.init(false));
    // Both devices are already present, so no arrival would trigger the update. The signal is sent
    // by hand because init() alone leaves the list empty.
    emit fake.deviceManager()->devicesChanged();
    QCOMPARE(manager->managedDevices(), (QList<unsigned>{12, 13}));
    QVERIFY(manager->isManualConnected(12));
    QVERIFY(!manager->isManualConnected(13));
}

void TestDeviceSelectionManager::initWithoutController()
{
    QObject notAController;
    // The parent is a plain QObject, so init() finds no controller and must fail. Declared after
    // its parent, the manager is destroyed first and is not deleted a second time.
    DeviceSelectionManager manager(&notAController);
    QVERIFY(!manager.init());
    QVERIFY(!manager.isInitialized());
    // Has no result to check; the call must simply return on a manager that was never initialized.
    manager.findDevices();
}

QUORVEL_TEST_MAIN(TestDeviceSelectionManager)
#include "tst_deviceselectionmanager.moc"
