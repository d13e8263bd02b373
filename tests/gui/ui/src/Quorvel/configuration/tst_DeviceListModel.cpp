/*
 * Puts simulated devices on a network object, wraps that network's finder in a DeviceListModel and
 * compares what the model answers with expected text. addFound feeds the network and rowOf turns a
 * model row into strings, so most checks come down to comparing string lists. The first tests look
 * at a model that stays as built; the later ones change the network or the finder underneath a
 * living model and watch its signals. Network and model are local to each test, and the network is
 * declared first because the model refers to its finder.
 */
#include "gui/ui/src/Quorvel/configuration/DeviceListModel.h"

#include "platform/sim/SimDeviceFinder.h"
#include "platform/sim/SimDeviceManager.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QtTest>

using tovren::Application::sim::SimDevice;
using tovren::Application::sim::SimDeviceFinder;
using tovren::Application::sim::SimDeviceManager;
using tovren::Application::sim::SimDevicePtr;
using tovren::DeviceFinder::DeviceInfoPtr;
using tovren::Quorvel::configuration::DeviceListModel;
using tovren::test::TimerProbe;

namespace {

// A device of the network whose search record says exactly this.
void addFound(SimDeviceManager& network, quint32 id, const QString& name, quint16 address, const QString& ip, int family)
{
    // The record takes its values in the order id, name, IP, family, address, which differs from
    // the parameter order of this helper; family and address are both integers, so the compiler
    // would accept a swap. By default a failing QVERIFY returns from this helper only: the test is
    // marked failed, but the calling test function runs on.
    QVERIFY(network.addDevice(SimDevicePtr(new SimDevice(DeviceInfoPtr::create(id, name, QHostAddress(ip), family, address)))));
}

// Invalid variants become "-", so a cell without data can be told from a cell holding an empty
// string. A row without data therefore reads "-", "-", "-", "-". A device whose real text is "-"
// would look the same, so test data should not use it.
QStringList rowOf(const QAbstractItemModel& model, int row, int role = Qt::DisplayRole)
{
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column) {
        const QVariant cell = model.data(model.index(row, column), role);
        cells.append(cell.isValid() ? cell.toString() : QStringLiteral("-"));
    }
    return cells;
}

} // namespace

// The device list: the finder's rows as cells, and every change of the finder as a model reset.
class TestDeviceListModel : public QObject
{
    Q_OBJECT

private slots:
    void cells_data()
    {
        // Address and family are plain int columns, which lets the table hold -1 as a family;
        // cells() narrows the address to 16 bits when it builds the device.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("address");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<int>("family");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("KTR410") << "Line 1" << 7 << "192.168.3.4" << 0
                                << QStringList{"Line 1", "7", "192.168.3.4", "KTR410"};
        // 65535 is the largest value a quint16 address can hold, so this row catches a cell that
        // goes through a signed or narrower type.
        QTest::newRow("KTR520") << "AE left" << 65535 << "10.0.0.1" << 1
                                << QStringList{"AE left", "65535", "10.0.0.1", "KTR520"};
        // Families other than 0 and 1 are shown like family 1: both 2 and -1 must read "KTR520".
        // Only 0 gives "KTR410".
        QTest::newRow("unknown family 2") << "x" << 0 << "10.0.0.2" << 2 << QStringList{"x", "0", "10.0.0.2", "KTR520"};
        QTest::newRow("unknown family -1") << "y" << 1 << "10.0.0.3" << -1 << QStringList{"y", "1", "10.0.0.3", "KTR520"};
    }

    void cells()
    {
        QFETCH(QString, name);
        QFETCH(int, address);
        QFETCH(QString, ip);
        QFETCH(int, family);
        QFETCH(QStringList, cells);
        SimDeviceManager network;
        // The cast loses nothing for the table's addresses 7, 65535, 0 and 1; a larger value in a
        // new row would wrap and no longer match its expected cell.
        addFound(network, 9, name, static_cast<quint16>(address), ip, family);
        // The device is added before the model exists, so the model has to show it straight after
        // construction, without a further signal from the network.
        const DeviceListModel model(*network.deviceFinder());
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.columnCount(), 4);
        QCOMPARE(rowOf(model, 0), cells);
        // rowOf converts to text and would accept the address as a string as well. This check pins
        // the variant's own type to an unsigned 16-bit number.
        QCOMPARE(model.data(model.index(0, 1)).userType(), int(QMetaType::UShort));
        // Roles other than display must yield invalid variants, even the edit role, which many Qt
        // item models answer like the display role. The extra parentheses around the list keep its
        // commas from splitting the macro's arguments.
        for (const int role : {int(Qt::EditRole), int(Qt::ToolTipRole), int(Qt::DecorationRole), int(Qt::UserRole)})
            QCOMPARE(rowOf(model, 0, role), (QStringList{"-", "-", "-", "-"}));
        // Nothing below a row: a table.
        QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    }

    void headers_data()
    {
        // Orientation and role travel as int, and headers() casts the orientation back to its enum
        // before the call.
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("header");
        const int H = Qt::Horizontal;
        const int V = Qt::Vertical;
        const int D = Qt::DisplayRole;
        QTest::newRow("0") << H << 0 << D << QVariant("Name");
        QTest::newRow("1") << H << 1 << D << QVariant("Address");
        QTest::newRow("2") << H << 2 << D << QVariant("IP");
        QTest::newRow("3") << H << 3 << D << QVariant("Family");
        // The base model's answers: the 1-based number for display, nothing for other roles.
        QTest::newRow("4 is the base's") << H << 4 << D << QVariant(5);
        QTest::newRow("tool tip is the base's") << H << 0 << int(Qt::ToolTipRole) << QVariant();
        QTest::newRow("vertical is the base's") << V << 0 << D << QVariant(1);
        QTest::newRow("vertical 2") << V << 2 << D << QVariant(3);
    }

    void headers()
    {
        QFETCH(int, orientation);
        QFETCH(int, section);
        QFETCH(int, role);
        QFETCH(QVariant, header);
        SimDeviceManager network;
        // The network has no devices here, so the headers must not depend on there being a row.
        const DeviceListModel model(*network.deviceFinder());
        QCOMPARE(model.headerData(section, static_cast<Qt::Orientation>(orientation), role), header);
    }

    void invalidInfoKeepsItsRowWithEmptyCells()
    {
        SimDeviceManager network;
        addFound(network, 1, "first", 1, "10.0.0.1", 0);
        addFound(network, 2, "second", 2, "10.0.0.2", 1);
        const DeviceListModel model(*network.deviceFinder());
        // The first argument is the device id, not a row: id 1 sits in row 0. The record turns
        // invalid after the model was built, so the cells must be read from the finder's present
        // state. The row stays, which keeps "second" in row 1.
        network.deviceFinder()->setInfoValid(1, false);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(rowOf(model, 0), (QStringList{"-", "-", "-", "-"}));
        QCOMPARE(rowOf(model, 1), (QStringList{"second", "2", "10.0.0.2", "KTR520"}));
    }

    void constructionSearchesAgain()
    {
        SimDeviceManager network;
        const DeviceListModel model(*network.deviceFinder());
        // Nothing else in this test asks for a search, so both counts come from the constructor
        // alone: one requery, which leads to one search on the network.
        QCOMPARE(network.deviceFinder()->requeryCount(), 1);
        QCOMPARE(network.searchCount(), 1);
    }

    void everyChangeIsAReset()
    {
        SimDeviceManager network;
        addFound(network, 1, "first", 1, "10.0.0.1", 0);
        DeviceListModel model(*network.deviceFinder());
        // The testers check the model's consistency whenever it signals a change, and in this mode
        // a violation counts as a test failure. A second one watches the proxy, which would go
        // wrong if the source announced its changes incorrectly.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&model);
        // Sorting by name makes the proxy order differ from the order of adding. After the two
        // additions below it is "b", "c", "first", so index 1 is "c"; once device 1 is removed,
        // "b" and "c" remain.
        proxy.sort(0);
        QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The spies are attached after construction, so resets during the setup are not counted.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);

        addFound(network, 3, "c", 3, "10.0.0.3", 1);
        addFound(network, 2, "b", 2, "10.0.0.2", 1);
        QCOMPARE(proxy.rowCount(), 3);
        QCOMPARE(proxy.index(1, 0).data().toString(), QStringLiteral("c"));
        network.removeDevice(1);
        QCOMPARE(proxy.rowCount(), 2);
        QCOMPARE(proxy.index(0, 0).data().toString(), QStringLiteral("b"));
        // Device 2 loses its valid record but not its row, so the proxy still counts two rows.
        network.deviceFinder()->setInfoValid(2, false);
        QCOMPARE(proxy.rowCount(), 2);
        network.deviceFinder()->requery(1000);
        // Firing the search timer through the probe completes the requery without waiting for it
        // in real time.
        QVERIFY(TimerProbe::fire(network.deviceFinder()->searchTimer()));
        // Two additions, one removal, one invalidated record and the repeated search add up to
        // five resets. A change announced twice, or not at all, would break the sum.
        QCOMPARE(resets.count(), 5);
        QCOMPARE(layouts.count(), 0);
    }

    void rowsTheFinderNoLongerHasStayInvalidUntilTheReset()
    {
        SimDeviceManager network;
        addFound(network, 1, "first", 1, "10.0.0.1", 0);
        addFound(network, 2, "second", 2, "10.0.0.2", 0);
        // Heard before the model hears it: the finder has already let the row go.
        int rowsSeen = -1;
        QStringList lastRowSeen;
        // The lambda dereferences this pointer, so the finder must not emit foundDevicesChanged
        // before it is set below, not even while the model is being constructed.
        const DeviceListModel* watched = nullptr;
        // Qt calls slots in the order they were connected. Connecting before the model is built
        // makes this lambda run first, at the moment when the finder has changed and the model has
        // not yet reacted.
        connect(network.deviceFinder(), &SimDeviceFinder::foundDevicesChanged, this, [&] {
            rowsSeen = watched->rowCount();
            lastRowSeen = rowOf(*watched, rowsSeen - 1);
        });
        const DeviceListModel model(*network.deviceFinder());
        watched = &model;
        network.removeDevice(2);
        // With two devices and one removed, the model still reports 2 rows inside the signal, and
        // row 1, which the finder no longer has, reads as four invalid cells instead of reaching
        // past the finder's end. After the model's own reset the count is 1.
        QCOMPARE(rowsSeen, 2);
        QCOMPARE(lastRowSeen, (QStringList{"-", "-", "-", "-"}));
        QCOMPARE(model.rowCount(), 1);
    }
};

QUORVEL_TEST_MAIN(TestDeviceListModel)
#include "tst_DeviceListModel.moc"
