#include "gui/ui/src/Middleware/general/GeneralDataClassTreeCursor.h"
#include "gui/ui/src/Middleware/reflectable/CAEParametersReflectableDataTreePopulator.h"
#include "gui/ui/src/Middleware/reflectable/CIdentificationReflectableDataTreePopulator.h"
#include "gui/ui/src/Middleware/reflectable/CModuleParametersReflectableDataTreePopulator.h"
#include "gui/ui/src/Middleware/reflectable/CMonitoringSetReflectableDataTreePopulator.h"
#include "gui/ui/src/Middleware/reflectable/CSetReflectableDataTreePopulator.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "platform/common_messages/balancing/CModuleParameters.h"
#include "platform/common_messages/balancing/CSet.h"
#include "platform/common_messages/general/CIdentification.h"
#include "platform/common_messages/monitoring/CMonitoringSet.h"
#include "platform/common_messages/monitoring/ae/CAEParameters.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

#include <memory>

using tovren::Quorvel::TreeItemId;
using tovren::Quorvel::general::GeneralDataClassTreeCursor;
using tovren::Quorvel::reflectable::ReflectableData;
using tovren::Quorvel::reflectable::ReflectableDataTreePopulator;
using Level = tovren::Application::RightsManager::AccessLevel;

namespace {

enum class Kind { Set, Module, MonitoringSet, Identification, AEParameters };

struct Tree
{
    std::unique_ptr<QObject> record;
    std::unique_ptr<ReflectableDataTreePopulator> populator;
    GeneralDataClassTreeCursor root{nullptr};
};

void build(Tree& tree, Kind kind, int level)
{
    using namespace tovren::Quorvel::reflectable;
    switch (kind) {
    case Kind::Set:
        tree.record = std::make_unique<common_messages::balancing::CSet>();
        tree.populator = std::make_unique<CSetReflectableDataTreePopulator>();
        break;
    case Kind::Module:
        tree.record = std::make_unique<common_messages::balancing::CModuleParameters>();
        tree.populator = std::make_unique<CModuleParametersReflectableDataTreePopulator>();
        break;
    case Kind::MonitoringSet:
        tree.record = std::make_unique<common_messages::monitoring::CMonitoringSet>();
        tree.populator = std::make_unique<CMonitoringSetReflectableDataTreePopulator>();
        break;
    case Kind::Identification:
        tree.record = std::make_unique<common_messages::general::CIdentification>();
        tree.populator = std::make_unique<CIdentificationReflectableDataTreePopulator>();
        break;
    case Kind::AEParameters:
        tree.record = std::make_unique<common_messages::monitoring::ae::CAEParameters>();
        tree.populator = std::make_unique<CAEParametersReflectableDataTreePopulator>();
        break;
    }
    tree.populator->populateTree(static_cast<Level>(level), &tree.root, tree.record.get());
}

// The first row, depth first, of the field in a record of the short class name.
ReflectableData* find(GeneralDataClassTreeCursor* node, const QByteArray& record, const QByteArray& field)
{
    for (GeneralDataClassTreeCursor* child : node->childNodes()) {
        auto* item = qobject_cast<ReflectableData*>(child->item());
        if (item && item->dataObject()) {
            const QMetaObject* meta = item->dataObject()->metaObject();
            const QByteArray className(meta->className());
            if (className.mid(className.lastIndexOf(':') + 1) == record
                && field == meta->property(item->dataIndex()).name())
                return item;
        }
        if (ReflectableData* found = find(child, record, field))
            return found;
    }
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestPerRecordPopulatorRules : public QObject
{
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
};

void TestPerRecordPopulatorRules::rules_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QVariantList>("restricted");

    const QVariantList none;
    QTest::newRow("module fan threshold, level 5") << Kind::Module << QByteArray("CModuleParameters")
        << QByteArray("fanComCardTemperatureThreshold") << 5 << false << false << none;
    QTest::newRow("module fan threshold, level 4") << Kind::Module << QByteArray("CModuleParameters")
        << QByteArray("fanComCardTemperatureThreshold") << 4 << true << true << none;
    QTest::newRow("module sensitiveness, level 4") << Kind::Module << QByteArray("ModuleSensorParameters")
        << QByteArray("unbalanceSensorSensitiveness") << 4 << false << false << none;
    QTest::newRow("module sensitiveness, level 3") << Kind::Module << QByteArray("ModuleSensorParameters")
        << QByteArray("unbalanceSensorSensitiveness") << 3 << true << true << none;
    QTest::newRow("module sensor type, level 3") << Kind::Module << QByteArray("ModuleSensorParameters")
        << QByteArray("unbalanceSensorType") << 3 << false << false << QVariantList{3, 6};
    QTest::newRow("module sensor type, level 1") << Kind::Module << QByteArray("ModuleSensorParameters")
        << QByteArray("unbalanceSensorType") << 1 << false << true << QVariantList{3, 6};
    QTest::newRow("bal temperature, level 3") << Kind::Identification << QByteArray("CBalIdentification")
        << QByteArray("temperature") << 3 << true << false << none;
    QTest::newRow("bal temperature, level 4") << Kind::Identification << QByteArray("CBalIdentification")
        << QByteArray("temperature") << 4 << false << false << none;
    QTest::newRow("AE serial number, level 0") << Kind::Identification << QByteArray("CAEIdentification")
        << QByteArray("serialNumber") << 0 << true << false << none;
    QTest::newRow("set number, level 0") << Kind::Set << QByteArray("CSet") << QByteArray("setNumber") << 0 << true << true
        << none;
    QTest::newRow("set number, level 1") << Kind::Set << QByteArray("CSet") << QByteArray("setNumber") << 1 << true << false
        << none;
    QTest::newRow("monitoring set number, level 0") << Kind::MonitoringSet << QByteArray("CMonitoringSet")
        << QByteArray("setNumber") << 0 << true << true << none;
    QTest::newRow("monitoring set number, level 1") << Kind::MonitoringSet << QByteArray("CMonitoringSet")
        << QByteArray("setNumber") << 1 << true << false << none;
    QTest::newRow("planes mode") << Kind::Set << QByteArray("CSet") << QByteArray("independentPlanesMode") << 2 << false
        << false << QVariantList{2};
    QTest::newRow("debug parameter, level 5") << Kind::Set << QByteArray("CTwoPlaneDeterministic")
        << QByteArray("debugParameter") << 5 << false << false << none;
    QTest::newRow("debug parameter, level 4") << Kind::Set << QByteArray("CTwoPlaneDeterministic")
        << QByteArray("debugParameter") << 4 << true << false << none;
    QTest::newRow("sensor range, level 3") << Kind::Set << QByteArray("CUnbalanceSensor") << QByteArray("sensorRange") << 3
        << false << false << QVariantList{6, 7};
    QTest::newRow("limit name") << Kind::MonitoringSet << QByteArray("CSingleLimitConfiguration") << QByteArray("name") << 5
        << false << true << none;
    QTest::newRow("AE parameters, level 1") << Kind::AEParameters << QByteArray("CAEParameters") << QByteArray("") << 1
        << false << true << none;
}

void TestPerRecordPopulatorRules::rules()
{
    QFETCH(Kind, kind);
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, field);
    QFETCH(int, level);
    QFETCH(bool, hidden);
    QFETCH(bool, readOnly);
    QFETCH(QVariantList, restricted);

    Tree tree;
    build(tree, kind, level);
    if (field.isEmpty()) {
        // Every value row of the record.
        for (GeneralDataClassTreeCursor* child : tree.root.childNodes()) {
            if (!child->item()->isRecordHeader())
                QCOMPARE(bool(child->item()->flags() & 0x1), readOnly);
        }
        return;
    }
    ReflectableData* item = find(&tree.root, record, field);
    QVERIFY2(item, record + "." + field);
    QCOMPARE(bool(item->flags() & 0x2), hidden);
    QCOMPARE(bool(item->flags() & 0x1), readOnly);
    QCOMPARE(item->attribute("restrictedList").toList(), restricted);
}

QUORVEL_TEST_MAIN(TestPerRecordPopulatorRules)

#include "tst_PerRecordPopulatorRules.moc"
