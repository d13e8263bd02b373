/*
 * Checks which rows the simulated device search lists, which infos its change signal reports as
 * added and removed, and when a requery reports. Scripted steps change the network or the finder,
 * and small helpers turn rows and recorded signals into strings, so that a data row reads as
 * steps, final rows and reports. The search timer is fired by hand, so no test waits for real
 * time.
 */
#include "platform/sim/SimDeviceFinder.h"
#include "platform/sim/SimDeviceManager.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

using tovren::Application::sim::SimDeviceFinder;
using tovren::Application::sim::SimDeviceManager;
using tovren::DeviceFinder::DeviceInfoPtr;
using tovren::DeviceFinder::DeviceInfoPtrList;
using tovren::test::TimerProbe;

namespace {

using Script = std::function<void(SimDeviceManager&)>;

// An info by its id, "?" for one that is not valid.
QString named(const DeviceInfoPtr& info)
{
    // The pointer is tested first, so a null info also gives "?" and valid() is never called on
    // it.
    return info && info->valid() ? QString::number(info->uniqueId()) : QStringLiteral("?");
}

// An empty list gives an empty string, which is why a report without changes reads "/".
QString named(const DeviceInfoPtrList& infos)
{
    QStringList names;
    for (const DeviceInfoPtr& info : infos)
        names.append(named(info));
    return names.join(QLatin1Char(','));
}

// Walks the rows by index, so their order is compared as well: device 5 found before device 2
// gives "5 2", and no rows give "".
QString rowsOf(const SimDeviceFinder& finder)
{
    QStringList rows;
    for (int row = 0; row < finder.foundDeviceCount(); ++row)
        rows.append(named(finder.foundDevice(row)));
    return rows.join(QLatin1Char(' '));
}

// Each report as "added/removed".
QStringList reportsOf(const QSignalSpy& spy)
{
    // The strings are built after the whole script has run. An earlier report that still reads
    // "5/" after device 5 was made invalid therefore shows that the finder puts a new info in
    // place and leaves the reported one as it was.
    QStringList reports;
    for (const QList<QVariant>& arguments : spy)
        reports.append(named(arguments.at(0).value<DeviceInfoPtrList>()) + QLatin1Char('/')
                       + named(arguments.at(1).value<DeviceInfoPtrList>()));
    return reports;
}

// Name and third argument are the same for each device, so the id alone tells them apart.
Script add(quint32 id)
{
    return [id](SimDeviceManager& network) { network.addDevice(id, QStringLiteral("KTR410"), 0x1); };
}

Script remove(quint32 id)
{
    return [id](SimDeviceManager& network) { network.removeDevice(id); };
}

// Acts on the finder and not on the network: the device stays present and only its info changes.
Script valid(quint32 id, bool isValid)
{
    return [id, isValid](SimDeviceManager& network) { network.deviceFinder()->setInfoValid(id, isValid); };
}

// A failing QVERIFY returns from the lambda alone. The failure is recorded, but the remaining
// steps of the script still run.
Script requeryAndFire()
{
    return [](SimDeviceManager& network) {
        network.deviceFinder()->requery(2000);
        QVERIFY(TimerProbe::fire(network.deviceFinder()->searchTimer()));
    };
}

} // namespace

// Placed after the unnamed namespace closes, because the macro has to be used at global scope.
Q_DECLARE_METATYPE(Script)

// The simulated device search: rows follow the network, reports say what changed.
class TestSimDeviceFinder : public QObject
{
    Q_OBJECT

private slots:
    void followsTheScript_data()
    {
        QTest::addColumn<QList<Script>>("script");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QStringList>("reports");
        // Rows keep the order of arrival and are not sorted by id.
        QTest::newRow("devices appear in the network's order")
            << QList<Script>{add(5), add(2)} << "5 2" << QStringList{"5/", "2/"};
        QTest::newRow("a device that leaves takes its row")
            << QList<Script>{add(5), add(2), remove(5)} << "2" << QStringList{"5/", "2/", "/5"};
        // A change of validity is reported as an exchange: the new invalid info as added, the old
        // one as removed, while the row keeps its place.
        QTest::newRow("an invalid info keeps its row")
            << QList<Script>{add(5), add(2), valid(5, false)} << "? 2" << QStringList{"5/", "2/", "?/5"};
        QTest::newRow("made valid again")
            << QList<Script>{add(5), valid(5, false), valid(5, true)} << "5" << QStringList{"5/", "?/5", "5/?"};
        // Marking an id that is not yet on the network reports nothing, but it is remembered:
        // device 5 is invalid from its first report on.
        QTest::newRow("invalid before it is found")
            << QList<Script>{valid(5, false), add(5), add(6)} << "? 6" << QStringList{"?/", "6/"};
        QTest::newRow("an invalid device leaves")
            << QList<Script>{add(5), valid(5, false), remove(5)} << "" << QStringList{"5/", "?/5", "/?"};
        QTest::newRow("a requery reports, changed or not")
            << QList<Script>{add(5), requeryAndFire()} << "5" << QStringList{"5/", "/"};
    }

    void followsTheScript()
    {
        QFETCH(QList<Script>, script);
        QFETCH(QString, rows);
        QFETCH(QStringList, reports);
        SimDeviceManager network;
        // Has to exist before the first step, or the report of the first added device would be
        // missed.
        QSignalSpy spy(network.deviceFinder(), &SimDeviceFinder::foundDevicesChanged);
        for (const Script& step : script)
            step(network);
        QCOMPARE(rowsOf(*network.deviceFinder()), rows);
        QCOMPARE(reportsOf(spy), reports);
        // A row just below or just above the valid range gives a null info, so callers may ask
        // without checking the range first.
        QVERIFY(!network.deviceFinder()->foundDevice(-1));
        QVERIFY(!network.deviceFinder()->foundDevice(network.deviceFinder()->foundDeviceCount()));
    }

    void requerySearchesTheNetworkAndReportsAfterTheSearchDelay()
    {
        SimDeviceManager network;
        network.setSearchDelay(700);
        SimDeviceFinder* finder = network.deviceFinder();
        QSignalSpy spy(finder, &SimDeviceFinder::foundDevicesChanged);
        finder->requery(2000);
        QCOMPARE(network.searchCount(), 1);
        // The timer runs for the 700 ms set on the network, not for the 2000 passed to requery().
        QCOMPARE(TimerProbe::schedule(finder->searchTimer()), QStringLiteral("single shot 700 ms"));
        // A second requery while searching searches the network again but adds no second report.
        finder->requery(2000);
        QCOMPARE(network.searchCount(), 2);
        QVERIFY(TimerProbe::fire(finder->searchTimer()));
        // One firing ends the search. The timer does not restart, although requery() was called
        // twice.
        QCOMPARE(TimerProbe::schedule(finder->searchTimer()), QStringLiteral("stopped"));
        QCOMPARE(reportsOf(spy), QStringList{"/"});
    }
};

QUORVEL_TEST_MAIN(TestSimDeviceFinder)
#include "tst_SimDeviceFinder.moc"
