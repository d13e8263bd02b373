/*
 * Drives the simulated devices and their manager through the public calls and watches the signals
 * that come back. Before each test one device is added to a manager shared by the whole run, and
 * afterwards the manager is emptied again. Most tests attach signal spies first, then move the
 * device by script or by request, and compare the recorded states as plain numbers. The tests with
 * delays or a live search let the event loop run until the expected state is reached. Device
 * lifetime is shared between the manager and whoever else holds a pointer, which the removal tests
 * rely on.
 */
#include "platform/application/DeviceFilter.h"
#include "platform/sim/SimBalancingApplication.h"
#include "platform/sim/SimDeviceManager.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using tovren::Application::Device;
using tovren::Application::DeviceFilter;
using tovren::Application::DevicePtr;
using tovren::Application::sim::SimDevice;
using tovren::Application::sim::SimDeviceManager;
using tovren::Application::sim::SimDevicePtr;
using tovren::DeviceFinder::DeviceIdentification;
using tovren::DeviceFinder::DeviceInfo;
using tovren::test::TimerProbe;

namespace {

// Remembers what it was asked and answers as told.
class RecordingFilter : public DeviceFilter
{
public:
    explicit RecordingFilter(bool answer) : m_answer(answer) {}
    bool accept(Device* device) override
    {
        // Noted before answering and without touching the object, so a null device is recorded
        // like any other.
        m_asked.append(device);
        return m_answer;
    }
    QList<Device*> m_asked;

private:
    bool m_answer;
};

// Reads the first argument of each recorded emission. It serves the device's and the manager's
// signal alike, because both carry the state first.
QList<int> statesOf(const QSignalSpy& spy)
{
    QList<int> states;
    for (const QList<QVariant>& arguments : spy)
        states.append(arguments.at(0).value<Device::CONNECT_STATE>());
    return states;
}

} // namespace

// The simulated device network: scripted state moves with the signals a real network gives.
class TestSimulation : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, not just for one test. Settings and counters therefore
    // carry over unless cleanup() resets them.
    SimDeviceManager m_manager;
    SimDevicePtr m_device;
    static constexpr quint32 kId = 1001;

private slots:
    void init()
    {
        // Runs before each test function and each data row. If a check fails here, QTest skips the
        // test function itself, so the tests can use m_device without looking for null.
        m_device = m_manager.addDevice(kId, QStringLiteral("KTR410"), SimDeviceManager::protocolsOfFamily("KTR410"));
        QVERIFY(m_device);
    }

    void cleanup()
    {
        // The test's own pointer goes first, so that emptying the manager can end the device. Live
        // mode is switched off so that a later scripted search does not bring in the live devices.
        m_device.reset();
        m_manager.removeAllDevices();
        m_manager.setLiveMode(false);
    }

    void identityFromTheFoundDevice()
    {
        QCOMPARE(m_device->deviceId(), unsigned(kId));
        QCOMPARE(m_device->property("deviceId"), QVariant(uint(kId)));
        QVERIFY(m_device->deviceInfo());
        QCOMPARE(m_device->deviceInfo()->uniqueId(), kId);
        QCOMPARE(m_device->deviceInfo()->getDeviceFamily(), int(DeviceInfo::FAMILY_KTR410));
        QCOMPARE(m_device->deviceName(), m_device->deviceInfo()->getDeviceName());
        QVERIFY(!m_device->deviceInfo()->getIdentifierString().isEmpty());
        QVERIFY(!m_device->deviceInfo()->getDeviceIP().isNull());
        QVERIFY(m_device->deviceInfo()->valid());
        QCOMPARE(m_manager.device(kId), DevicePtr(m_device));
        // An unknown id gives a null pointer, not a new device.
        QVERIFY(!m_manager.device(kId + 1));
    }

    void stepsThroughEveryConnectState()
    {
        // Both spies watch the same moves: the manager has to pass on each state change of a
        // device it holds.
        QSignalSpy deviceSpy(m_device.data(), &Device::connectStateChanged);
        QSignalSpy managerSpy(&m_manager, &SimDeviceManager::deviceConnectionStateChanged);
        // The loop needs no body: the call itself makes one step and returns false when no step is
        // left. Upwards that is after state 4, downwards after state 0.
        while (m_device->advanceConnectState()) {
        }
        QCOMPARE(statesOf(deviceSpy), QList<int>({1, 2, 3, 4}));
        QCOMPARE(statesOf(managerSpy), QList<int>({1, 2, 3, 4}));
        // The manager's signal names the device in its second argument, since a listener there
        // hears all of them.
        for (const QList<QVariant>& arguments : managerSpy)
            QCOMPARE(arguments.at(1).value<DeviceIdentification>(), kId);
        while (m_device->retreatConnectState()) {
        }
        QCOMPARE(statesOf(deviceSpy), QList<int>({1, 2, 3, 4, 3, 2, 1, 0}));
    }

    void stateQueries_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("connecting");
        QTest::addColumn<bool>("disconnected");
        // In each row exactly one of the three answers is true. States 0 to 2 all count as
        // disconnected, 3 alone is connecting and 4 alone is connected.
        QTest::newRow("0") << 0 << false << false << true;
        QTest::newRow("1") << 1 << false << false << true;
        QTest::newRow("2") << 2 << false << false << true;
        QTest::newRow("3") << 3 << false << true << false;
        QTest::newRow("4") << 4 << true << false << false;
    }

    void stateQueries()
    {
        QFETCH(int, state);
        QFETCH(bool, connected);
        QFETCH(bool, connecting);
        QFETCH(bool, disconnected);
        m_device->moveToConnectState(static_cast<Device::CONNECT_STATE>(state));
        QCOMPARE(int(m_device->getConnectState()), state);
        QCOMPARE(m_device->isConnected(), connected);
        QCOMPARE(m_device->isConnecting(), connecting);
        QCOMPARE(m_device->isDisconnected(), disconnected);
    }

    void connectOnRequest_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<QList<int>>("statesAtOnce");
        // The delay column mixes two named modes with a plain delay of 20. The second column lists
        // only the states signalled before connectDevice() returns.
        QTest::newRow("at once") << int(SimDevice::ConnectAtOnce) << QList<int>{3, 4};
        QTest::newRow("by script") << int(SimDevice::ConnectByScript) << QList<int>{3};
        QTest::newRow("after a delay") << 20 << QList<int>{3};
    }

    void connectOnRequest()
    {
        QFETCH(int, delay);
        QFETCH(QList<int>, statesAtOnce);
        m_device->setConnectDelay(delay);
        // The spies must exist before the request, because state 3, and in the first row state 4
        // too, is signalled inside the call.
        QSignalSpy states(m_device.data(), &Device::connectStateChanged);
        QSignalSpy alive(m_device.data(), &Device::aliveConnectionStateChanged);

        QVERIFY(m_device->connectDevice());
        QCOMPARE(statesOf(states), statesAtOnce);
        QCOMPARE(m_device->connectRequestCount(), 1);
        // In the scripted row nothing else completes the connection, and the wait below would run
        // into its timeout.
        if (delay == SimDevice::ConnectByScript)
            m_device->finishConnecting();
        QTRY_VERIFY_WITH_TIMEOUT(m_device->isConnected(), 5000);
        // However the connection was completed, the total is the same. A request goes straight to
        // 3 and does not pass through 1 and 2 as the stepwise moves do.
        QCOMPARE(statesOf(states), QList<int>({3, 4}));
        QVERIFY(m_device->isConnectionAlive());
        QCOMPARE(alive.count(), 1);

        // Asking again changes nothing.
        QVERIFY(m_device->connectDevice());
        QCOMPARE(states.count(), 2);
    }

    void dropAndDisconnect()
    {
        // Connected before the spies are attached, so that the lists below start with the drop.
        m_device->connectDevice();
        QSignalSpy states(m_device.data(), &Device::connectStateChanged);
        QSignalSpy alive(m_device.data(), &Device::aliveConnectionStateChanged);
        // A lost connection ends in state 2, while a requested disconnect further down ends in 0.
        // Both count as disconnected, so only the state number tells them apart.
        m_device->dropConnection();
        QCOMPARE(statesOf(states), QList<int>{2});
        QVERIFY(!m_device->isConnectionAlive());
        QCOMPARE(alive.count(), 1);

        m_device->connectDevice();
        QVERIFY(m_device->disconnectDevice(false));
        // One list covers the drop (2), the new connection (3, 4) and the disconnect (0).
        QCOMPARE(statesOf(states), QList<int>({2, 3, 4, 0}));
        // Counts requests only: the earlier drop also ended the connection but is not included.
        QCOMPARE(m_device->disconnectRequestCount(), 1);
    }

    void hmiLockSignalsOnChangeOnly()
    {
        QSignalSpy lock(m_device.data(), &Device::lockHMIStateChanged);
        m_device->lockHMI(true);
        m_device->lockHMI(true);
        QVERIFY(m_device->isHMILocked());
        m_device->lockHMI(false);
        QVERIFY(!m_device->isHMILocked());
        // Three calls give two signals, because locking a device that is already locked changes
        // nothing.
        QCOMPARE(lock.count(), 2);
    }

    void protocols_data()
    {
        QTest::addColumn<unsigned>("supported");
        QTest::addColumn<unsigned>("asked");
        QTest::addColumn<bool>("expected");
        // Asking for no protocol holds for any device, as there is no bit that could be missing.
        QTest::newRow("none asked") << 0u << 0u << true;
        QTest::newRow("balancing device, balancing") << 0x11u << 0x10u << true;
        QTest::newRow("balancing device, monitoring") << 0x11u << 0x100u << false;
        // Every asked bit has to be there: 0x11 and 0x110 share only 0x10, so 0x100 is missing and
        // the answer is no.
        QTest::newRow("needs all asked") << 0x11u << 0x110u << false;
        QTest::newRow("all of them") << 0x111u << 0x111u << true;
    }

    void protocols()
    {
        QFETCH(unsigned, supported);
        QFETCH(unsigned, asked);
        QFETCH(bool, expected);
        m_device->setProtocols(supported);
        QCOMPARE(m_device->areProtocolsSupported(asked), expected);
    }

    void familiesSpeakTheirProtocols()
    {
        // The masks are tested bit by bit, which leaves a family free to speak further protocols.
        QVERIFY(SimDeviceManager::protocolsOfFamily("KTR410") & DeviceInfo::PROTOCOL_BALANCING);
        QVERIFY(SimDeviceManager::protocolsOfFamily("KTR520") & DeviceInfo::PROTOCOL_MONITORING);
    }

    void setChangesAreAnnounced()
    {
        QSignalSpy changed(&m_manager, &SimDeviceManager::devicesChanged);
        QVERIFY(m_manager.addDevice(2002, QStringLiteral("KTR520"), 0x101));
        QCOMPARE(changed.count(), 1);
        // Neither a duplicate id nor id 0 is accepted. Both give a null pointer, and the count of
        // signals stays at 1 because the set did not change.
        QVERIFY(!m_manager.addDevice(2002, QStringLiteral("KTR520"), 0x101));
        QVERIFY(!m_manager.addDevice(0, QStringLiteral("KTR520"), 0x101));
        QCOMPARE(changed.count(), 1);
        // The device from init() is the other one in the list.
        QCOMPARE(m_manager.deviceList().size(), 2);
        QVERIFY(m_manager.removeDevice(2002));
        QVERIFY(!m_manager.removeDevice(2002));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(m_manager.deviceList().size(), 1);
    }

    void removedDeviceDiesWithItsLastHolder_data()
    {
        QTest::addColumn<bool>("otherHolder");
        QTest::newRow("manager was the last holder") << false;
        QTest::newRow("another holder keeps it") << true;
    }

    void removedDeviceDiesWithItsLastHolder()
    {
        QFETCH(bool, otherHolder);
        DevicePtr holder = otherHolder ? DevicePtr(m_device) : DevicePtr();
        // A QPointer does not keep the device alive and turns null when the object dies, so it can
        // watch the lifetime without changing it.
        QPointer<Device> object = m_device.data();
        QSignalSpy destroyed(m_device.data(), &QObject::destroyed);
        bool goneWhenAnnounced = false;
        // Records whether the device is already gone at the moment of the signal. The manager has
        // to let go of its own pointer before it announces the change, or the first row would find
        // the object still alive.
        connect(&m_manager, &SimDeviceManager::devicesChanged, this,
                [&] { goneWhenAnnounced = object.isNull(); });
        // Gives up the test's own share. From here on only the manager and, in the second row, the
        // extra holder keep the device alive.
        m_device.reset();

        QVERIFY(m_manager.removeDevice(kId));
        QVERIFY(!m_manager.device(kId));
        QCOMPARE(goneWhenAnnounced, !otherHolder);
        QCOMPARE(destroyed.count(), otherHolder ? 0 : 1);
        // In the first row the holder is already null and this does nothing. In the second it
        // releases the last share, so both rows end with exactly one destruction.
        holder.reset();
        QCOMPARE(destroyed.count(), 1);
        QVERIFY(object.isNull());
        // The lambda refers to local variables, and the manager outlives this function. Left
        // connected, the next devicesChanged would write to variables that no longer exist.
        disconnect(&m_manager, &SimDeviceManager::devicesChanged, this, nullptr);
    }

    void removedDeviceNoLongerReports()
    {
        // Keeps the object alive past its removal, so that it can still change state. The silence
        // then shows that the manager has cut its link, not that the device is gone.
        SimDevicePtr kept = m_device;
        QSignalSpy managerSpy(&m_manager, &SimDeviceManager::deviceConnectionStateChanged);
        m_manager.removeDevice(kId);
        kept->advanceConnectState();
        QCOMPARE(managerSpy.count(), 0);
    }

    void matchesAsksTheFilter_data()
    {
        QTest::addColumn<bool>("withDevice");
        QTest::addColumn<bool>("answer");
        QTest::newRow("device, accepted") << true << true;
        QTest::newRow("device, refused") << true << false;
        QTest::newRow("null device, accepted") << false << true;
        QTest::newRow("null device, refused") << false << false;
    }

    void matchesAsksTheFilter()
    {
        QFETCH(bool, withDevice);
        QFETCH(bool, answer);
        RecordingFilter filter(answer);
        Device* device = withDevice ? m_device.data() : nullptr;
        // A null device has no object to call the member on, so that case goes through the static
        // form, which takes the device as an argument.
        const bool result = withDevice ? m_device->matches(&filter) : Device::matches(nullptr, &filter);
        QCOMPARE(result, answer);
        // Comparing the whole list shows that the filter was asked exactly once, and was asked for
        // a null device too.
        QCOMPARE(filter.m_asked, QList<Device*>{device});
    }

    void nullFilterAcceptsEverything()
    {
        // Without a filter there is nothing to refuse, and this holds even when there is no device
        // either.
        QVERIFY(Device::matches(nullptr, nullptr));
        QVERIFY(m_device->matches(nullptr));
    }

    void liveDevicesAppearAfterASearch()
    {
        // Mode and delays are set before the search so that it already runs with them. Both delays
        // are short but not zero, which keeps the states in between observable.
        m_manager.setLiveMode(true);
        m_manager.setSearchDelay(20);
        m_manager.setLiveConnectDelay(20);
        QSignalSpy started(&m_manager, &SimDeviceManager::deviceSearchStarted);
        m_manager.startDeviceSearch(2000);
        QCOMPARE(started.count(), 1);
        QCOMPARE(started.first().at(0).toInt(), 2000);
        // The start is signalled at once, but the devices are not there yet: only the one from
        // init() is listed until the event loop runs.
        QCOMPARE(m_manager.deviceList().size(), 1);

        QTRY_COMPARE_WITH_TIMEOUT(m_manager.deviceList().size(), 3, 5000);
        const SimDevicePtr ktr410 = m_manager.simDevice(SimDeviceManager::LiveKtr410Id);
        const SimDevicePtr ktr520 = m_manager.simDevice(SimDeviceManager::LiveKtr520Id);
        QVERIFY(ktr410 && ktr520);
        QCOMPARE(ktr410->deviceInfo()->getDeviceFamily(), int(DeviceInfo::FAMILY_KTR410));
        QCOMPARE(ktr520->deviceInfo()->getDeviceFamily(), int(DeviceInfo::FAMILY_KTR520));
        QVERIFY(ktr410->isDisconnected());
        // The demo's KTR410 runs its rotor on its own clock, with unbalance on both planes.
        QCOMPARE(TimerProbe::schedule(ktr410->simBalancing()->reportTimer()), QStringLiteral("repeating 100 ms"));
        QVERIFY(ktr410->simBalancing()->rotor()->unbalanceMagnitude(tovren::Application::Plane::Plane1) > 0.0);
        QVERIFY(ktr410->simBalancing()->rotor()->unbalanceMagnitude(tovren::Application::Plane::Plane2) > 0.0);
        QVERIFY(ktr410->simBalancing()->rotor()->targetRotationSpeed() > 0);

        QVERIFY(ktr520->connectDevice());
        // Still connecting right after the request, because the delay can only end once the event
        // loop runs in the wait below.
        QVERIFY(ktr520->isConnecting());
        QTRY_VERIFY_WITH_TIMEOUT(ktr520->isConnected(), 5000);

        // A second search finds the same devices again and adds none.
        QSignalSpy changed(&m_manager, &SimDeviceManager::devicesChanged);
        m_manager.startDeviceSearch(2000);
        QVERIFY(m_manager.isSearching());
        // Waits for the search to end before counting. Checking earlier would prove nothing, since
        // the search might still have added devices.
        QTRY_VERIFY_WITH_TIMEOUT(!m_manager.isSearching(), 5000);
        QCOMPARE(changed.count(), 0);
    }

    void scriptedSearchAddsNothing()
    {
        QSignalSpy changed(&m_manager, &SimDeviceManager::devicesChanged);
        // The counter runs on through the tests that share the manager, so only the difference can
        // be compared.
        const int searches = m_manager.searchCount();
        m_manager.startDeviceSearch(2000);
        QCOMPARE(m_manager.searchCount(), searches + 1);
        // Outside live mode a search is over as soon as the call returns, so no wait is needed
        // before the last check.
        QVERIFY(!m_manager.isSearching());
        QCOMPARE(changed.count(), 0);
    }
};

QUORVEL_TEST_MAIN(TestSimulation)
#include "tst_Simulation.moc"
