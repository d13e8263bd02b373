#include "manual_balancing/DefaultScrewMasses.h"
#include "manual_balancing/TestUnbalanceDeltaList.h"
#include "manual_balancing/storage/ScrewList.h"
#include "manual_balancing/storage/StorageListMetaData.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace manual_balancing;
using namespace manual_balancing::storage;

using Masses = std::vector<double>;
Q_DECLARE_METATYPE(Masses)

namespace {

QString screwsText(const ScrewList& list)
{
    QStringList parts;
    for (unsigned i = 0; i < list.size(); ++i)
        parts << QString("%1%2").arg(list.at(i).getMass()).arg(QString::fromStdString(list.at(i).name().str()));
    return parts.join(' ');
}

} // namespace

class TestStorageLists : public QObject
{
    Q_OBJECT

private slots:
    void screwsOrderedByMass_data();
    void screwsOrderedByMass();
    void screwsRefuseMassesNotAboveZero_data();
    void screwsRefuseMassesNotAboveZero();
    void screwsAtMostMaxScrews();
    void defaultScrewList();
    void deltaRules();
    void delta_data();
    void delta();
    void deltaAnglesStayBelow360_data();
    void deltaAnglesStayBelow360();
    void defaultDeltaList();
    void metaData();
};

void TestStorageLists::screwsOrderedByMass_data()
{
    QTest::addColumn<QStringList>("operations"); // "s<mass>:<name>" setScrew, "a<mass>" addScrew
    QTest::addColumn<QString>("expected");
    QTest::newRow("inserted between") << QStringList{"a0.34", "a1", "s0.5:A"} << "0.34 0.5A 1";
    QTest::newRow("same mass replaces the name") << QStringList{"a0.34", "a1", "s0.5:A", "s0.5:B"} << "0.34 0.5B 1";
    QTest::newRow("addScrew keeps the name") << QStringList{"s0.5:A", "a0.5"} << "0.5A";
    QTest::newRow("descending input") << QStringList{"a3", "a2", "a1"} << "1 2 3";
    QTest::newRow("replacing keeps the place") << QStringList{"s2:X", "s1:Y", "s2:A"} << "1Y 2A";
}

void TestStorageLists::screwsOrderedByMass()
{
    QFETCH(QStringList, operations);
    QFETCH(QString, expected);
    ScrewList list;
    for (const QString& operation : operations) {
        if (operation.startsWith('a')) {
            QVERIFY(list.addScrew(operation.mid(1).toDouble()));
        } else {
            const QStringList parts = operation.mid(1).split(':');
            QVERIFY(list.setScrew(Screw(parts[0].toDouble(), BoundedName(parts[1].toStdString(), 20))));
        }
    }
    QCOMPARE(screwsText(list), expected);
    Masses masses = list.getMasses();
    QVERIFY(std::is_sorted(masses.begin(), masses.end()));
    QCOMPARE(static_cast<unsigned>(masses.size()), list.size());
}

void TestStorageLists::screwsRefuseMassesNotAboveZero_data()
{
    QTest::addColumn<double>("mass");
    QTest::newRow("0") << 0.0;
    QTest::newRow("-1") << -1.0;
    QTest::newRow("not a number") << std::nan("");
    // Finite only: an infinite screw would give the plane an infinite capacity.
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
    QTest::newRow("minus infinite") << -std::numeric_limits<double>::infinity();
}

void TestStorageLists::screwsRefuseMassesNotAboveZero()
{
    QFETCH(double, mass);
    ScrewList list;
    list.addScrew(0.5);
    const ScrewList before = list;
    QVERIFY(!list.addScrew(mass));
    QVERIFY(!list.setScrew(Screw(mass)));
    QVERIFY(!list.setScrew(Screw(mass, BoundedName("x", 20))));
    QVERIFY(list == before);
}

// The most masses a plane's screw search takes in an operator command's time.
void TestStorageLists::screwsAtMostMaxScrews()
{
    ScrewList list;
    for (unsigned i = 1; i <= ScrewList::maxScrews; ++i)
        QVERIFY(list.addScrew(0.01 * i));
    const ScrewList full = list;
    QVERIFY(!list.addScrew(5.0));
    QVERIFY(!list.setScrew(Screw(5.0, BoundedName("x", 20))));
    QVERIFY(list == full);
    // A mass the list holds is still renamed, and found by addScrew.
    QVERIFY(list.setScrew(Screw(0.01, BoundedName("first", 20))));
    QVERIFY(list.addScrew(0.01));
    QCOMPARE(list.size(), ScrewList::maxScrews);
    QCOMPARE(QString(list.at(0).name().c_str()), QString("first"));
}

void TestStorageLists::defaultScrewList()
{
    const ScrewList& list = ScrewList::defaultScrewList();
    QCOMPARE(list.getId().value(), 1);
    QCOMPARE(QString(list.name().c_str()), QString("default"));
    QCOMPARE(list.getMasses(), defaultScrewMasses());
    QCOMPARE(list.size(), 14u);
    QVERIFY(list.isDefault());

    ScrewList copy = list;
    copy.setName(BoundedName("default", 7)); // only the maximum length differs
    QVERIFY(copy.isDefault());
    copy.setName(BoundedName("Default", 20));
    QVERIFY(!copy.isDefault());
    QVERIFY(ScrewList().getId().value() == 0 && ScrewList().size() == 0);
}

void TestStorageLists::deltaRules()
{
    TestUnbalanceDeltaList list;
    QCOMPARE(list.getRules(), (std::vector<TestUnbalanceDeltaList::Rule>{{0, 30}}));
    list.addRule({1000, 45});
    QCOMPARE(list.getRules(), (std::vector<TestUnbalanceDeltaList::Rule>{{0, 30}, {1000, 45}}));
    list.addRule({0, 20});
    list.addRule({500, 10});
    QCOMPARE(list.getRules(), (std::vector<TestUnbalanceDeltaList::Rule>{{0, 20}, {500, 10}, {1000, 45}}));
    list.addRule({500, 10});
    QCOMPARE(list.getRuleCount(), 3u);
}

void TestStorageLists::delta_data()
{
    QTest::addColumn<QList<int>>("rules"); // threshold, delta, threshold, delta, ...
    QTest::addColumn<uint>("rpm");
    QTest::addColumn<uint>("expected");
    const QList<int> three = {1000, 45, 2000, 60};
    QTest::newRow("below the second threshold") << three << 999u << 30u;
    QTest::newRow("at the second threshold") << three << 1000u << 45u;
    QTest::newRow("between") << three << 1999u << 45u;
    QTest::newRow("at the last threshold") << three << 2000u << 60u;
    QTest::newRow("far above") << three << 5000u << 60u;
    QTest::newRow("standstill") << three << 0u << 30u;
    QTest::newRow("largest speed") << three << 4294967295u << 60u;
}

void TestStorageLists::delta()
{
    QFETCH(QList<int>, rules);
    QFETCH(uint, rpm);
    QFETCH(uint, expected);
    TestUnbalanceDeltaList list;
    for (int i = 0; i + 1 < rules.size(); i += 2)
        list.addRule({static_cast<uint32_t>(rules[i]), static_cast<uint32_t>(rules[i + 1])});
    QCOMPARE(list.getDelta(rpm), expected);
}

void TestStorageLists::deltaAnglesStayBelow360_data()
{
    QTest::addColumn<uint>("delta");
    QTest::addColumn<uint>("stored");
    QTest::newRow("359") << 359u << 359u;
    QTest::newRow("360") << 360u << 0u;
    QTest::newRow("390") << 390u << 30u;
    QTest::newRow("largest") << 4294967295u << 255u;
}

void TestStorageLists::deltaAnglesStayBelow360()
{
    QFETCH(uint, delta);
    QFETCH(uint, stored);
    TestUnbalanceDeltaList list;
    list.addRule({100, delta});
    list.addRule({0, delta});
    QCOMPARE(list.getDelta(100), stored);
    QCOMPARE(list.getDelta(0), stored);
}

void TestStorageLists::defaultDeltaList()
{
    const TestUnbalanceDeltaList& list = TestUnbalanceDeltaList::defaultList();
    QCOMPARE(list.getId().value(), 1);
    QCOMPARE(QString(list.name().c_str()), QString("default"));
    QCOMPARE(list.getDelta(12345), 30u);
    TestUnbalanceDeltaList copy = list;
    QVERIFY(copy.isDefault());
    copy.setName(BoundedName("Default", 20));
    QVERIFY(!copy.isDefault());

    TestUnbalanceDeltaList late;
    late.addRule({500, 10});
    late.addRule({0, 30});
    QCOMPARE(late.getDelta(100), 30u);
    QVERIFY(!TestUnbalanceDeltaList().isDefault()); // identifier 0, no name
}

void TestStorageLists::metaData()
{
    StorageListMetaData metaData;
    QVERIFY(metaData.add(StorageListMetaDataEntry(StorageListId(3), BoundedName("three", 20))));
    QVERIFY(metaData.add(StorageListMetaDataEntry(StorageListId(1), BoundedName("one", 20))));
    QVERIFY(!metaData.add(StorageListMetaDataEntry(StorageListId(3), BoundedName("again", 20))));
    QCOMPARE(metaData.size(), 2u);
    QCOMPARE(QString(metaData.at(0).name().c_str()), QString("three"));
    QCOMPARE(metaData.first().getId().value(), 3);
    QCOMPARE(metaData.indexOf(StorageListId(1)), 1);
    QCOMPARE(metaData.indexOf(BoundedName("one", 3)), 1);
    QCOMPARE(metaData.indexOf(BoundedName("One", 20)), -1);
    QVERIFY(!metaData.contains(StorageListId(2)));
    QVERIFY(metaData.contains(BoundedName("three", 20)));
    QCOMPARE(metaData.at(5).getId().value(), 0);

    ScrewList list;
    list.setId(9);
    list.setName(BoundedName("nine", 20));
    QCOMPARE(list.getMetaData().getId().value(), 9);
    QCOMPARE(QString(list.getMetaData().name().c_str()), QString("nine"));
}

QTEST_APPLESS_MAIN(TestStorageLists)

#include "tst_StorageLists.moc"
