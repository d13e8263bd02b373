/*
 * Drives the application object as a caller would and checks the values it returns and the signals
 * it sends. FakeApplication supplies the device manager, rights manager and settings, and a test
 * builds its own, so no state passes from one to the next; the last test uses the simulated
 * application instead. Property changes are expected to signal at once, while connection changes
 * and the live device search arrive through the event loop and are waited for.
 */
#include "platform/application/Application.h"
#include "platform/application/RightsManager.h"
#include "platform/sim/SimApplication.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/TestEnvironment.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using tovren::Application::DeviceList;
using tovren::Application::DevicePtr;
using tovren::Application::DeviceInterfaceObject;
using tovren::Application::RightsManager;
using tovren::Application::sim::SimApplication;
using tovren::Application::sim::SimDeviceManager;
using tovren::test::FakeApplication;

// The application object as the widget library meets it: its two interfaces and its signals.
class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void signalsFollowTheChange_data()
    {
        QTest::addColumn<bool>("rootDir");
        QTest::newRow("application root folder") << true;
        QTest::newRow("translation id") << false;
    }

    void signalsFollowTheChange()
    {
        QFETCH(bool, rootDir);
        FakeApplication fake;
        auto* app = fake.application();
        const auto getter = [&] { return rootDir ? app->applicationRootDir() : app->translationId(); };
        const auto setter = [&](const QString& value) {
            rootDir ? app->setApplicationRootDir(value) : app->setTranslationId(value);
        };
        QStringList seen;
        // Reads the property inside the handler, so a signal sent before the new value is stored
        // would record the old one.
        const auto record = [&] { seen.append(getter()); };
        if (rootDir)
            connect(app, &tovren::Application::Application::applicationRootDirChanged, this, record);
        else
            connect(app, &tovren::Application::Application::translationIdChanged, this, record);

        // The second identical call must stay silent: three calls leave two entries.
        setter(QStringLiteral("first"));
        setter(QStringLiteral("first"));
        setter(QStringLiteral("second"));
        QCOMPARE(seen, QStringList({"first", "second"}));
    }

    void accessLevelChangeIsRelayed()
    {
        FakeApplication fake;
        QSignalSpy relayed(fake.application(), &tovren::Application::Application::accessLevelChanged);
        // The level is set on the fake, not on the application, so the count shows the relay;
        // repeating the level must not signal again.
        fake.setAccessLevel(RightsManager::EXPERT);
        fake.setAccessLevel(RightsManager::EXPERT);
        QCOMPARE(relayed.count(), 1);
        QCOMPARE(fake.application()->rightsManager()->accessLevel(), RightsManager::EXPERT);
    }

    void partsAreHandedOut()
    {
        FakeApplication fake;
        auto* app = fake.application();
        QCOMPARE(app->deviceManager(), fake.deviceManager());
        QCOMPARE(app->rightsManager(), fake.rightsManager());
        QCOMPARE(app->settings(), fake.settings());
        QCOMPARE(app->applicationRootDir(), fake.rootDir());
        QVERIFY(app->deviceInterfaceObject());
        QVERIFY(app->translationId().isEmpty());
    }

    void devicesByIndexAndId()
    {
        FakeApplication fake;
        auto* app = fake.application();
        const auto first = fake.addDevice(11);
        const auto second = fake.addDevice(22, QStringLiteral("KTR520"));
        QCOMPARE(app->deviceCount(), 2);
        QCOMPARE(app->deviceAt(0), DevicePtr(first));
        QCOMPARE(app->deviceAt(1), DevicePtr(second));
        // An index past the end or below zero gives a null pointer, as does an unknown id below.
        QVERIFY(!app->deviceAt(2));
        QVERIFY(!app->deviceAt(-1));
        QCOMPARE(app->deviceById(22), DevicePtr(second));
        QVERIFY(!app->deviceById(33));
    }

    void devicesForProtocols_data()
    {
        QTest::addColumn<unsigned>("flags");
        QTest::addColumn<QList<quint32>>("expected");
        // Zero asks for no protocol and so excludes nobody, not even device 3, which supports
        // none. Other values are bits that must all be present: 0x110 combines 0x10 and 0x100, and
        // device 1 lacks the second, so only device 2 remains.
        QTest::newRow("no protocol") << 0u << QList<quint32>{1, 2, 3};
        QTest::newRow("general") << 0x1u << QList<quint32>{1, 2};
        QTest::newRow("balancing") << 0x10u << QList<quint32>{1, 2};
        QTest::newRow("monitoring") << 0x100u << QList<quint32>{2};
        QTest::newRow("balancing and monitoring") << 0x110u << QList<quint32>{2};
        QTest::newRow("unknown protocol") << 0x1000u << QList<quint32>{};
    }

    void devicesForProtocols()
    {
        QFETCH(unsigned, flags);
        QFETCH(QList<quint32>, expected);
        FakeApplication fake;
        fake.addDevice(1, QStringLiteral("KTR410"));
        fake.addDevice(2, QStringLiteral("KTR520"));
        // With 0 as its protocols this device turns up only in the row that asks for none.
        fake.addDevice(3, QStringLiteral("other"), 0);
        QList<quint32> ids;
        for (const DevicePtr& device : fake.application()->devicesForProtocols(flags))
            ids.append(device->deviceId());
        QCOMPARE(ids, expected);
    }

    void deviceSearchReachesTheManager()
    {
        FakeApplication fake;
        DeviceInterfaceObject* object = fake.application()->deviceInterfaceObject();
        QSignalSpy started(object, &DeviceInterfaceObject::deviceSearchStarted);
        object->startDeviceSearch(2000);
        // Checked without waiting: the search has to reach the manager before startDeviceSearch
        // returns.
        QCOMPARE(fake.deviceManager()->searchCount(), 1);
        QCOMPARE(started.count(), 1);
        QCOMPARE(started.first().at(0).toInt(), 2000);
    }

    void changeLanguageGoesRoundTheList()
    {
        FakeApplication fake;
        auto* app = fake.application();
        QSignalSpy changed(app, &tovren::Application::Application::translationIdChanged);
        // With no ids to choose from, the call changes nothing and sends no signal.
        app->changeLanguage();
        QCOMPARE(changed.count(), 0);

        app->setAvailableTranslationIds({"de", "en"});
        QStringList ids;
        // Three steps over two ids show the wrap: the empty starting id leads to de, then en, then
        // de again.
        for (int i = 0; i < 3; ++i) {
            app->changeLanguage();
            ids.append(app->translationId());
        }
        QCOMPARE(ids, QStringList({"de", "en", "de"}));
        QCOMPARE(changed.count(), 3);
    }

    void connectionChangesTravelQueued()
    {
        FakeApplication fake;
        const auto device = fake.addDevice(5);
        QList<int> states;
        QList<quint32> ids;
        // The queued connection holds the calls back until the event loop runs, which needs both
        // argument types known to Qt's meta-type system.
        connect(fake.deviceManager(), &SimDeviceManager::deviceConnectionStateChanged, this,
                [&](tovren::Application::Device::CONNECT_STATE state,
                    tovren::DeviceFinder::DeviceIdentification id) {
                    states.append(state);
                    ids.append(id);
                },
                Qt::QueuedConnection);
        device->connectDevice();
        QVERIFY(states.isEmpty());
        // QTRY_COMPARE runs the event loop until both changes are in, and the order, 3 before 4,
        // counts.
        QTRY_COMPARE(states, QList<int>({3, 4}));
        QCOMPARE(ids, QList<quint32>({5, 5}));
    }

    void simApplicationGoesLive()
    {
        QTemporaryDir dir;
        // dir is declared first so that it outlives sim; its destructor deletes the folder and
        // what is in it.
        SimApplication sim(dir.filePath(QStringLiteral("oxma.ini")));
        QCOMPARE(sim.application()->deviceManager(), sim.deviceManager());
        QCOMPARE(sim.application()->settings(), sim.settings());
        QCOMPARE(sim.application()->rightsManager(), sim.rightsManager());
        // Both delays are set before startLive, so that the search and the connection already use
        // them and fit into the 5000 ms waits.
        sim.deviceManager()->setSearchDelay(20);
        sim.deviceManager()->setLiveConnectDelay(20);

        sim.startLive();
        // startLive returns before a device is found; the two arrive while the next line runs the
        // event loop.
        QCOMPARE(sim.application()->deviceCount(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(sim.application()->deviceCount(), 2, 5000);
        const DevicePtr ktr410 = sim.application()->deviceById(SimDeviceManager::LiveKtr410Id);
        QVERIFY(ktr410);
        // A true result does not yet count as connected; the state is polled until it changes or
        // the wait runs out.
        QVERIFY(ktr410->connectDevice());
        QTRY_VERIFY_WITH_TIMEOUT(ktr410->isConnected(), 5000);
    }
};

QUORVEL_TEST_MAIN(TestApplication)
#include "tst_Application.moc"
