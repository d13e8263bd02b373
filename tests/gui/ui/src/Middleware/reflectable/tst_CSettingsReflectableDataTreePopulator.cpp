/*
 * Builds one settings record, lets the populator turn it into a tree of items for a given access
 * level, and checks the flags and attributes the rules left on the items. Most cases are rows of
 * one table that name an item by its property path. Separate tests cover the whole tree at once,
 * repeated updates of the same tree, and an item whose record is gone.
 */
#include "core/LibraryMetaTypes.h"
#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/reflectable/CSettingsReflectableDataTreePopulator.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "manual_balancing/Settings.h"
#include "platform/common_messages/manual_balancing/CSettings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordTree.h"
#include "tests/support/RecordingTreeModel.h"

#include <QtTest>

using manual_balancing::CSettings;
using tovren::Application::RightsManager;
using tovren::Quorvel::general::GeneralDataClass;
using tovren::Quorvel::reflectable::CSettingsReflectableDataTreePopulator;
using tovren::Quorvel::reflectable::ReflectableData;
using tovren::test::RecordTree;
using Level = RightsManager::AccessLevel;

namespace {

// Both are bit masks for an item's flags and are tested independently, since an item can be hidden
// and read-only together.
constexpr unsigned kGrayed = GeneralDataClass::READ_ONLY;
constexpr unsigned kHidden = GeneralDataClass::HIDDEN_BY_RULE;

// Two planes, two stored screw lists and no delta list.
void fill(CSettings& record)
{
    manual_balancing::Settings settings = manual_balancing::makeSettings(1);
    record.setScrewCompensationSettingsIdsArray({{4, "steel"}, {9, "brass"}});
    record.setImpl(&settings);
}

// Both ends are included: keysFrom(3, 10) gives the eight keys eList3 to eList10. If first is
// greater than last, the list is empty.
QStringList keysFrom(int first, int last)
{
    QStringList keys;
    for (int n = first; n <= last; ++n)
        keys << QStringLiteral("eList%1").arg(n);
    return keys;
}

} // namespace

// Lets the access level be a column of the test table.
Q_DECLARE_METATYPE(Level)

// The rules of the pre-balancing settings tree: what each access level sees and may edit, which keys
// cannot be chosen, the stored lists by name, the set number's mark.
class TestCSettingsReflectableDataTreePopulator : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the first data table is filled.
    void initTestCase() { tovren::Quorvel::registerLibraryMetaTypes(); }
    void rules_data();
    void rules();
    void onlyTheSetNumberSwitchesTheSet();
    void repeatedUpdatesAddNoKeyTwice();
    void listNamesWithoutRecordWarnAndKeepTheAttributes();
};

// A path holds property names from the root down, joined by slashes. hidden and grayed state the
// flags exactly, so a false is checked as strictly as a true.
void TestCSettingsReflectableDataTreePopulator::rules_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<Level>("level");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("grayed");
    QTest::addColumn<QStringList>("invalidKeys");
    QTest::addColumn<QVariant>("names");

    // An invalid QVariant means that the item has no indexedNames attribute. That differs from an
    // empty list, which means that the attribute is there without names.
    const QVariant none;
    const QStringList noKeys;
    // The set number is hidden at all three levels tested, and for the Observer it is read-only as
    // well.
    QTest::newRow("set number, Observer") << QByteArray("id") << Level::OBSERVER << true << true << noKeys << none;
    QTest::newRow("set number, Operator") << QByteArray("id") << Level::OPERATOR << true << false << noKeys << none;
    QTest::newRow("set number, Service") << QByteArray("id") << Level::SERVICE << true << false << noKeys << none;
    QTest::newRow("name, Operator") << QByteArray("name") << Level::OPERATOR << false << true << noKeys << none;
    QTest::newRow("name, Expert") << QByteArray("name") << Level::EXPERT << false << false << noKeys << none;
    // Hidden even at the Developer level, though not read-only.
    QTest::newRow("method, Developer") << QByteArray("balancingMethod") << Level::DEVELOPER << true << false << noKeys
                                       << none;
    // The header stays free of the read-only flag at the level where the name above has it.
    QTest::newRow("plane header, Operator") << QByteArray("plane2") << Level::OPERATOR << false << false << noKeys
                                            << none;
    QTest::newRow("target, Observer") << QByteArray("plane2/targetUnbalance") << Level::OBSERVER << false << true
                                      << noKeys << none;
    // One method cannot be chosen; the item itself stays visible and editable.
    QTest::newRow("plane method, Expert") << QByteArray("plane1/compensationMethod") << Level::EXPERT << false << false
                                          << QStringList{"eDrillCompensation"} << none;
    // The raw id is hidden, and the user picks the list through screwListIdIndex instead.
    QTest::newRow("screw list id") << QByteArray("plane1/screwCompensation/screwListId") << Level::SERVICE << true
                                   << false << noKeys << none;
    QTest::newRow("screw method") << QByteArray("plane1/screwCompensation/compensationMethod") << Level::SERVICE
                                  << true << false << noKeys << none;
    QTest::newRow("screw positions, Expert") << QByteArray("plane2/screwCompensation/screwPositions") << Level::EXPERT
                                             << false << false << noKeys << none;
    // The keys count positions, not ids: the lists with the ids 4 and 9 take eList1 and eList2, so
    // eList3 to eList10 have nothing behind them and are blocked.
    QTest::newRow("screw list by name") << QByteArray("plane1/screwCompensation/screwListIdIndex") << Level::EXPERT
                                        << false << false << keysFrom(3, 10)
                                        << QVariant(QStringList{"steel", "brass"});
    QTest::newRow("delta list id") << QByteArray("plane1/weightCompensation/testUnbalanceDeltaListId")
                                   << Level::SERVICE << true << false << noKeys << none;
    QTest::newRow("weight method") << QByteArray("plane2/weightCompensation/compensationMethod") << Level::SERVICE
                                   << true << false << noKeys << none;
    // With no list stored, all ten keys are blocked and the names are an empty list rather than
    // missing.
    QTest::newRow("no delta list stored")
        << QByteArray("plane2/weightCompensation/testUnbalanceDeltaListIdIndex") << Level::OPERATOR << false << true
        << keysFrom(1, 10) << QVariant(QStringList());
}

void TestCSettingsReflectableDataTreePopulator::rules()
{
    QFETCH(QByteArray, path);
    QFETCH(Level, level);
    QFETCH(bool, hidden);
    QFETCH(bool, grayed);
    QFETCH(QStringList, invalidKeys);
    QFETCH(QVariant, names);

    CSettings record;
    fill(record);
    CSettingsReflectableDataTreePopulator populator;
    // The tree works on the populator and the record by pointer, so both are declared before it
    // and outlive it.
    RecordTree tree(&populator, &record, level);
    ReflectableData* item = tree.item(path);
    // A path that matches no item ends the row here, before the pointer is used.
    QVERIFY(item);
    QCOMPARE(bool(item->flags() & kHidden), hidden);
    QCOMPARE(bool(item->flags() & kGrayed), grayed);
    // A missing attribute converts to an empty list, so a row with noKeys accepts both. The names
    // below are compared as QVariant and keep the two apart.
    QCOMPARE(item->attribute("invalidList").toStringList(), invalidKeys);
    QCOMPARE(item->attribute("indexedNames"), names);
}

void TestCSettingsReflectableDataTreePopulator::onlyTheSetNumberSwitchesTheSet()
{
    CSettings record;
    fill(record);
    CSettingsReflectableDataTreePopulator populator;
    RecordTree tree(&populator, &record, Level::SERVICE);
    QStringList marked;
    // A std::function, because the lambda has to call itself by name for the children.
    std::function<void(const tovren::Quorvel::general::GeneralDataClassTreeCursor*, const QString&)> walk =
        [&](const tovren::Quorvel::general::GeneralDataClassTreeCursor* node, const QString& prefix) {
            for (const auto* child : node->childNodes()) {
                const GeneralDataClass* item = child->item();
                // The name is read from the data object's property at the item's index, which
                // gives the same kind of path as the rows in rules_data().
                const QString name = prefix
                    + QString::fromLatin1(item->dataObject()->metaObject()->property(item->dataIndex()).name());
                // An item without the attribute gives an invalid QVariant, which counts as false.
                if (item->fixedAttribute("isSetChanging").toBool())
                    marked << name;
                walk(child, name + '/');
            }
        };
    // The walk looks at the children of each node, so the root itself is not tested.
    walk(tree.root(), QString());
    QCOMPARE(marked, QStringList{"id"});
}

void TestCSettingsReflectableDataTreePopulator::repeatedUpdatesAddNoKeyTwice()
{
    CSettings record;
    fill(record);
    CSettingsReflectableDataTreePopulator populator;
    RecordTree tree(&populator, &record, Level::EXPERT);
    tovren::test::RecordingTreeModel model;
    // Building the tree has already applied the rules once. If they appended blindly,
    // eDrillCompensation would now be in the list three times.
    for (int i = 0; i < 2; ++i)
        populator.updateTree(Level::EXPERT, 0, &model, tree.root(), &record, false);
    QCOMPARE(tree.item("plane1/compensationMethod")->attribute("invalidList").toStringList(),
             QStringList{"eDrillCompensation"});
    QCOMPARE(tree.item("plane1/screwCompensation/screwListIdIndex")->attribute("invalidList").toStringList(),
             keysFrom(3, 10));
}

void TestCSettingsReflectableDataTreePopulator::listNamesWithoutRecordWarnAndKeepTheAttributes()
{
    manual_balancing::CScrewCompensationSettings screws;
    // The property is looked up by name, so the test does not depend on the order of the
    // properties.
    const QMetaProperty property = screws.metaObject()->property(screws.metaObject()->indexOfProperty("screwListIdIndex"));
    // The item of a record that went: the names cannot be read, what the item holds stays.
    ReflectableData item(nullptr, property.propertyIndex(), 0);
    // A value no rule would produce, so that any overwriting shows.
    item.setAttribute("invalidList", QStringList{"kept"});
    CSettingsReflectableDataTreePopulator populator;
    // Has to exist before the call below, or the warning would not be captured.
    tovren::test::LogCapture log(QStringLiteral("tovren.QtAssert"));
    populator.applyItemRules(Level::EXPERT, "manual_balancing::CScrewCompensationSettings", &item, property, nullptr);
    QVERIFY(!log.messages("WARN").isEmpty());
    QCOMPARE(item.attribute("invalidList").toStringList(), QStringList{"kept"});
    // The attribute must be absent, not present and empty, which would claim that no lists are
    // stored.
    QVERIFY(!item.hasAttribute("indexedNames"));
}

QTEST_MAIN(TestCSettingsReflectableDataTreePopulator)
#include "tst_CSettingsReflectableDataTreePopulator.moc"
