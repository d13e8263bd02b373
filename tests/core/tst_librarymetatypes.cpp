#include "core/LibraryMetaTypes.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

#include <thread>
#include <vector>

using tovren::Quorvel::registerLibraryMetaTypes;

// The library's meta-type names: there without any page, registered once however many ask.
class TestLibraryMetaTypes : public QObject
{
    Q_OBJECT

private slots:
    void registeredOnceFromManyThreads();
};

void TestLibraryMetaTypes::registeredOnceFromManyThreads()
{
    QCOMPARE(QMetaType::type("CSet*"), int(QMetaType::UnknownType));
    QCOMPARE(QMetaType::type("manual_balancing::Settings"), int(QMetaType::UnknownType));

    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([] { registerLibraryMetaTypes(); });
    for (std::thread& thread : threads)
        thread.join();

    const int set = QMetaType::type("CSet*");
    const int sensors = QMetaType::type("ModuleSensorParameters*");
    QVERIFY(set != QMetaType::UnknownType && sensors != QMetaType::UnknownType && set != sensors);
    QCOMPARE(QMetaType::type("CPlaneSettings*"), QMetaType::type("manual_balancing::CPlaneSettings*"));
    QCOMPARE(QMetaType::type("WORD"), int(QMetaType::UShort));
    // Queued tree signals connected by name carry node ids as "TreeItemId".
    QCOMPARE(QMetaType::type("TreeItemId"), int(QMetaType::Int));
    // The pre-balancing backends' value types, under the names their signals spell.
    for (const char* name : {"manual_balancing::Settings", "manual_balancing::SettingsId",
                             "manual_balancing::storage::ScrewList", "manual_balancing::ManualBalancingState"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);

    registerLibraryMetaTypes();
    QCOMPARE(QMetaType::type("CSet*"), set);
    QCOMPARE(QMetaType::type("ModuleSensorParameters*"), sensors);
}

QUORVEL_TEST_MAIN(TestLibraryMetaTypes)
#include "tst_librarymetatypes.moc"
