/*
 * Builds the tree of one record at a given access level and checks the flags and attributes that
 * the populator's rules leave on a single row. A table entry goes through addRow into the test
 * columns, rules fetches it, build creates the record and its populator, and find picks the row by
 * class and property name. The entry's setup changes the record before the tree is filled, because
 * several rules look at the values the record holds at that moment. Most expectations are compared
 * exactly, while the two attribute maps are checked only for the keys an entry names.
 */
#include "gui/ui/src/Middleware/general/GeneralDataClassTreeCursor.h"
#include "gui/ui/src/Middleware/reflectable/CAEParametersReflectableDataTreePopulator.h"
#include "gui/ui/src/Middleware/reflectable/CIdentificationReflectableDataTreePopulator.h"
#include "gui/ui/src/Middleware/reflectable/CModuleParametersReflectableDataTreePopulator.h"
#include "gui/ui/src/Middleware/reflectable/CMonitoringSetReflectableDataTreePopulator.h"
#include "gui/ui/src/Middleware/reflectable/CSetReflectableDataTreePopulator.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "platform/common_messages/Reflectable.h"
#include "platform/common_messages/ReflectableEnumSequence.h"
#include "platform/common_messages/balancing/CModuleParameters.h"
#include "platform/common_messages/balancing/CSet.h"
#include "platform/common_messages/general/CIdentification.h"
#include "platform/common_messages/monitoring/AssignedCSingleLimitConfiguration.h"
#include "platform/common_messages/monitoring/CLimitConfiguration.h"
#include "platform/common_messages/monitoring/CMonitoringSet.h"
#include "platform/common_messages/monitoring/CSingleLimitConfiguration.h"
#include "platform/common_messages/monitoring/MappedCLimitConfiguration.h"
#include "platform/common_messages/monitoring/ae/CAEParameters.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

#include <memory>

using tovren::Quorvel::TreeItemId;
using tovren::Quorvel::general::GeneralDataClassTreeCursor;
using tovren::Quorvel::reflectable::ReflectableData;
using tovren::Quorvel::reflectable::ReflectableDataTreePopulator;
using Level = tovren::Application::RightsManager::AccessLevel;

namespace probe {

// A limit whose record leaves the choices of its signal source to the enumeration's keys.
class CSingleLimitConfiguration : public common_messages::Reflectable
{
    Q_OBJECT
    Q_PROPERTY(ESource signalSource MEMBER m_signalSource)

public:
    // SOURCE_VOLTAGE has the value 10, the number in the expected mark list, and is also the
    // member's default, so a new record already holds a marked value. The class shares its short
    // name with the real limit record, and find compares short names.
    enum ESource { SOURCE_INVALID = 0, SOURCE_RMS = 1, SOURCE_VOLTAGE = 10 };
    Q_ENUM(ESource)

    ESource m_signalSource = SOURCE_VOLTAGE;
};

} // namespace probe

namespace {

// Selects the record and populator that build pairs up. UnfilledLimit joins the probe record to
// the monitoring set's populator, so that its signal source rule meets a record that supplies no
// choices.
enum class Kind { Set, Module, MonitoringSet, Identification, AEParameters, UnfilledLimit };

// Members are destroyed in reverse order: first the root cursor, then the populator, last the
// record. The record therefore outlasts the tree built over it, and reordering the members would
// change that.
struct Tree
{
    std::unique_ptr<QObject> record;
    std::unique_ptr<ReflectableDataTreePopulator> populator;
    GeneralDataClassTreeCursor root{nullptr};
};

void build(Tree& tree, Kind kind, int level, void (*setup)(QObject*))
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
    case Kind::UnfilledLimit:
        tree.record = std::make_unique<probe::CSingleLimitConfiguration>();
        tree.populator = std::make_unique<CMonitoringSetReflectableDataTreePopulator>();
        break;
    }
    // This has to precede populateTree. A test unbalance of 6, for example, hides its row at level
    // 3 only if the value is in the record when the rules run.
    setup(tree.record.get());
    tree.populator->populateTree(static_cast<Level>(level), &tree.root, tree.record.get());
}

// The first row, depth first, of the field in a record of the short class name.
ReflectableData* find(GeneralDataClassTreeCursor* node, const QByteArray& record, const QByteArray& field)
{
    // A row is tested before its children, and a row with another kind of item or without a record
    // is passed over while its children are still searched. Where several records of one class
    // exist, such as the limits, the first match wins, so a setup has to change that one.
    for (GeneralDataClassTreeCursor* child : node->childNodes()) {
        auto* item = qobject_cast<ReflectableData*>(child->item());
        if (item && item->dataObject()) {
            const QMetaObject* meta = item->dataObject()->metaObject();
            const QByteArray className(meta->className());
            // Only the part after the last colon counts, so "common_messages::balancing::CSet"
            // matches "CSet". For a name without a colon lastIndexOf gives -1, and adding 1 keeps
            // the whole name.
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

// Test columns carry their values in variants, so the type has to be declared to the meta-type
// system. The macro belongs at global scope, hence its place between two anonymous namespaces.
Q_DECLARE_METATYPE(Kind)

class TestPerRecordPopulatorRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rules_data();
    void rules();
};

namespace {

using common_messages::ReflectableEnumSequence;
using common_messages::balancing::CSet;
using common_messages::monitoring::AssignedCSingleLimitConfiguration;
using common_messages::monitoring::CMonitoringSet;
using common_messages::monitoring::CSingleLimitConfiguration;

// Changes the record before the tree is built.
using Setup = void (*)(QObject* record);

// As the default setup it lets build call the pointer without testing for null.
void noSetup(QObject*) {}

// The value is a template argument so that each instance is a plain function fitting the Setup
// pointer; a lambda that captured the value would not convert to one. The record is cast
// unchecked, so the row's kind has to be Set.
template<int Value>
void twoPlaneTestUnbalance(QObject* record)
{
    static_cast<CSet*>(record)->twoPlaneDeterministic()->setTestUnbalance(Value);
}

// Changes the single-plane record only, so it belongs to rows that look up
// CSinglePlaneDeterministic. With a two-plane row the value under test would remain the default.
template<int Value>
void singlePlaneTestUnbalance(QObject* record)
{
    static_cast<CSet*>(record)->singlePlaneDeterministic()->setTestUnbalance(Value);
}

// Moves the limit off the marked source 10 to the peak source, 11 in the expected choices. The row
// using it looks for the first CSingleLimitConfiguration in the tree, which therefore has to be
// this warning limit.
void voltageWarningLimitSource(QObject* record)
{
    static_cast<CMonitoringSet*>(record)->voltageChannel()->limitConfiguration()->warningLimit()->setSignalSource(
        CSingleLimitConfiguration::SIGNAL_SOURCE_VOLTAGE_PEAK);
}

// A limit an AE channel uses, holding the value a voltage limit would mark (devices may report any
// int); a fast limit makes the record restrict a choice of its own.
void aeFastLimitWithMarkedValue(QObject* record)
{
    auto* limit = static_cast<CMonitoringSet*>(record)->aeChannel1()->mappedLimits()->limit1();
    // The cast lets 10 in although the choices expected for an AE limit end at 4.
    limit->setSignalSource(AssignedCSingleLimitConfiguration::ESignalSource(10));
    limit->setFastLimit(true);
}

ReflectableEnumSequence sequenceOf(const QList<QPair<QString, int>>& entries)
{
    ReflectableEnumSequence sequence;
    for (const auto& entry : entries)
        sequence.insert(entry.first, entry.second);
    return sequence;
}

// The expected sequence is wrapped because rules compares variant with variant. This relies on the
// comparator that initTestCase registers.
QVariant sequenceVariant(const QList<QPair<QString, int>>& entries)
{
    return QVariant::fromValue(sequenceOf(entries));
}

// One row: where the field is, what the rules must leave on it. The attribute maps name only the keys
// the row checks; an invalid value means the key must be absent.
struct Row
{
    // The table fills these fields by position, so their order is part of every entry, and fields
    // with defaults have to stay behind those without.
    Kind kind;
    // Short class name without its namespace, in the form find compares.
    const char* record;
    // Property name. An empty one asks for all value rows directly below the root and checks
    // nothing but their read-only flag.
    const char* field;
    int level;
    bool hidden;
    bool readOnly;
    // Compared as a whole, unlike the maps below: the empty default demands that no value is
    // restricted.
    QVariantList restricted = {};
    Setup setup = noSetup;
    unsigned marks = 0; // of the marked and channel-settings bits
    QVariantMap editing = {};
    QVariantMap fixed = {};
};

// The values are streamed in the order in which rules_data declares its columns, and each has to
// have its column's exact type, hence the QByteArray around the plain strings. The neighbouring
// hidden and readOnly are both bool, so swapping them would go unnoticed by QTest.
void addRow(const char* name, const Row& row)
{
    QTest::newRow(name) << row.kind << row.setup << QByteArray(row.record) << QByteArray(row.field) << row.level
                        << row.hidden << row.readOnly << row.restricted << row.marks << row.editing << row.fixed;
}

constexpr unsigned kMarked = 0x4000;
constexpr unsigned kChannelSettings = 0x10000;
// Masks the item's flags down to these two bits, so other bits cannot upset the comparison of
// marks.
constexpr unsigned kMarks = kMarked | kChannelSettings;

} // namespace

Q_DECLARE_METATYPE(Setup)

void TestPerRecordPopulatorRules::initTestCase()
{
    // Without a comparator, variants holding this type would not be compared by content, and equal
    // sequences in separate variants would count as different.
    QMetaType::registerEqualsComparator<ReflectableEnumSequence>();
}

void TestPerRecordPopulatorRules::rules_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QVariantList>("restricted");
    QTest::addColumn<unsigned>("marks");
    QTest::addColumn<QVariantMap>("editing");
    QTest::addColumn<QVariantMap>("fixed");

    // An invalid variant equals what a lookup returns for a missing key, so an entry naming it
    // requires the key to be absent.
    const QVariant absent;
    // Level rules are tried on both sides of their limit. The fan threshold is visible and
    // writable at 5 but hidden and read-only at 4, so a limit shifted by one level makes one of
    // the two rows fail.
    addRow("module fan threshold, level 5",
           {Kind::Module, "CModuleParameters", "fanComCardTemperatureThreshold", 5, false, false});
    addRow("module fan threshold, level 4",
           {Kind::Module, "CModuleParameters", "fanComCardTemperatureThreshold", 4, true, true});
    addRow("module sensitiveness, level 4",
           {Kind::Module, "ModuleSensorParameters", "unbalanceSensorSensitiveness", 4, false, false});
    addRow("module sensitiveness, level 3",
           {Kind::Module, "ModuleSensorParameters", "unbalanceSensorSensitiveness", 3, true, true});
    // The restricted values 3 and 6 are expected at both levels; only the read-only flag depends
    // on the level here.
    addRow("module sensor type, level 3",
           {Kind::Module, "ModuleSensorParameters", "unbalanceSensorType", 3, false, false, {3, 6}});
    addRow("module sensor type, level 1",
           {Kind::Module, "ModuleSensorParameters", "unbalanceSensorType", 1, false, true, {3, 6}});
    // Hidden and read-only are separate flags: at level 3 this row is hidden and yet not
    // read-only.
    addRow("bal temperature, level 3", {Kind::Identification, "CBalIdentification", "temperature", 3, true, false});
    addRow("bal temperature, level 4", {Kind::Identification, "CBalIdentification", "temperature", 4, false, false});
    addRow("AE serial number, level 0", {Kind::Identification, "CAEIdentification", "serialNumber", 0, true, false});
    // The number is hidden at both levels. Level 1 makes it writable and requires isSetChanging;
    // the level 0 entry names no attribute and so says nothing about that key.
    addRow("set number, level 0", {Kind::Set, "CSet", "setNumber", 0, true, true});
    addRow("set number, level 1", {Kind::Set, "CSet", "setNumber", 1, true, false, {}, noSetup, 0, {},
                                   {{"isSetChanging", true}}});
    addRow("monitoring set number, level 0", {Kind::MonitoringSet, "CMonitoringSet", "setNumber", 0, true, true});
    addRow("monitoring set number, level 1", {Kind::MonitoringSet, "CMonitoringSet", "setNumber", 1, true, false, {},
                                              noSetup, 0, {}, {{"isSetChanging", true}}});
    addRow("set name is no set change", {Kind::Set, "CSet", "name", 2, false, false, {}, noSetup, 0, {},
                                         {{"isSetChanging", absent}}});
    addRow("planes mode", {Kind::Set, "CSet", "independentPlanesMode", 2, false, false, {2}});
    addRow("debug parameter, level 5", {Kind::Set, "CTwoPlaneDeterministic", "debugParameter", 5, false, false});
    addRow("debug parameter, level 4", {Kind::Set, "CTwoPlaneDeterministic", "debugParameter", 4, true, false});
    addRow("sensor range, level 3", {Kind::Set, "CUnbalanceSensor", "sensorRange", 3, false, false, {6, 7}});
    addRow("limit name", {Kind::MonitoringSet, "CSingleLimitConfiguration", "name", 5, false, true});
    addRow("AE parameters, level 1", {Kind::AEParameters, "CAEParameters", "", 1, false, true});

    // Test unbalance: hidden below Service while its original value is one of 2, 6, 12.
    addRow("test unbalance 6, level 3",
           {Kind::Set, "CTwoPlaneDeterministic", "testUnbalance", 3, true, true, {}, twoPlaneTestUnbalance<6>});
    addRow("test unbalance 6, level 4",
           {Kind::Set, "CTwoPlaneDeterministic", "testUnbalance", 4, false, false, {}, twoPlaneTestUnbalance<6>});
    // 5 is not among the hiding values, so the row is visible at level 3, yet it is still
    // read-only. The value decides on hiding, the level alone on writing.
    addRow("test unbalance 5, level 3",
           {Kind::Set, "CTwoPlaneDeterministic", "testUnbalance", 3, false, true, {}, twoPlaneTestUnbalance<5>});
    addRow("single-plane test unbalance 2, level 2",
           {Kind::Set, "CSinglePlaneDeterministic", "testUnbalance", 2, true, true, {}, singlePlaneTestUnbalance<2>});
    addRow("single-plane test unbalance 12, level 3",
           {Kind::Set, "CSinglePlaneDeterministic", "testUnbalance", 3, true, true, {}, singlePlaneTestUnbalance<12>});
    // The key is expected to hold an empty list, so no choice is left out as invalid, while the
    // value 3 is restricted.
    addRow("test unbalance selection offers its invalid key",
           {Kind::Set, "CSinglePlaneDeterministic", "testUnbalanceSelection", 2, false, false, {3}, noSetup, 0,
            {{"invalidList", QStringList()}}});

    // The single-plane auto-balancing parameters are for Service only; other set headers stay as built.
    addRow("auto-balancing header, level 3",
           {Kind::Set, "CSet", "singlePlaneAutoBalancingParameters", 3, true, true});
    addRow("auto-balancing header, level 4",
           {Kind::Set, "CSet", "singlePlaneAutoBalancingParameters", 4, false, false});
    addRow("other set header, level 0", {Kind::Set, "CSet", "twoPlaneDeterministic", 0, false, false});

    // The restriction itself depends on the level: 5 and 6 are restricted at level 3, and at level
    // 4 the empty default demands that nothing is.
    addRow("AE offset range, level 3", {Kind::MonitoringSet, "CAEChannelSettings", "aeOffsetRange", 3, false, false,
                                        {5, 6}});
    addRow("AE offset range, level 4", {Kind::MonitoringSet, "CAEChannelSettings", "aeOffsetRange", 4, false, false});

    // A channel's settings header is picked in place like a value.
    const QVariantMap channelEditing = {{"shotDelay", 4500}, {"frame", false}};
    // The selector is the header's property name, and the translation context is the full class
    // name of the record that has this property, not that of the channel.
    addRow("AE channel header", {Kind::MonitoringSet, "CMonitoringSet", "aeChannel1", 2, false, false, {}, noSetup,
                                 kChannelSettings, channelEditing,
                                 {{"translationContext", QByteArray("common_messages::monitoring::CMonitoringSet")},
                                  {"selector", QByteArray("aeChannel1")}}});
    addRow("voltage channel header", {Kind::MonitoringSet, "CMonitoringSet", "voltageChannel", 1, false, true, {},
                                      noSetup, kChannelSettings, channelEditing,
                                      {{"selector", QByteArray("voltageChannel")}}});
    // This header lies inside a channel whose own header gets all four keys. It must have none of
    // them, so the rule may not spread to nested headers.
    addRow("other monitoring header", {Kind::MonitoringSet, "CAEChannelSettings", "mappedLimits", 2, false, false, {},
                                       noSetup, 0, {{"shotDelay", absent}, {"frame", absent}},
                                       {{"translationContext", absent}, {"selector", absent}}});

    // Signal sources: the record fills the choices; a voltage limit marks the voltage source.
    const QVariant voltageChoices = sequenceVariant(
        {{"SIGNAL_SOURCE_INVALID", 0}, {"SIGNAL_SOURCE_VOLTAGE", 10}, {"SIGNAL_SOURCE_VOLTAGE_PEAK", 11}});
    // The default source 10 is in the mark list, so the marked bit is set. The next entry sets 11
    // instead: the mark list stays, but the bit is gone.
    addRow("voltage limit source, marked value",
           {Kind::MonitoringSet, "CSingleLimitConfiguration", "signalSource", 5, false, false, {}, noSetup, kMarked,
            {{"markList", QVariantList{10}}, {"enumSequence", voltageChoices},
             {"invalidList", QStringList{"SIGNAL_SOURCE_INVALID"}}}});
    addRow("voltage limit source, other value",
           {Kind::MonitoringSet, "CSingleLimitConfiguration", "signalSource", 5, false, false, {},
            voltageWarningLimitSource, 0, {{"markList", QVariantList{10}}}});
    // This limit holds 10 too, yet gets neither mark list nor marked bit, so the rule goes by the
    // kind of limit and not by the number. The fast limit restricts 4, the crest factor.
    addRow("AE limit source, record restricts",
           {Kind::MonitoringSet, "AssignedCSingleLimitConfiguration", "signalSource", 5, false, false, {4},
            aeFastLimitWithMarkedValue, 0,
            {{"markList", absent},
             {"enumSequence", sequenceVariant({{"SIGNAL_SOURCE_INVALID", 0}, {"SIGNAL_SOURCE_RMS", 1},
                                               {"SIGNAL_SOURCE_PEAK", 2}, {"SIGNAL_SOURCE_AVERAGE", 3},
                                               {"SIGNAL_SOURCE_CREST_FACTOR", 4}})},
             {"invalidList", QStringList{"SIGNAL_SOURCE_INVALID"}}}});
    // The choices here are the enumeration's own keys. The invalid key stays among them, and the
    // invalid list is accordingly empty.
    addRow("limit source the record does not fill",
           {Kind::UnfilledLimit, "CSingleLimitConfiguration", "signalSource", 5, false, false, {}, noSetup, kMarked,
            {{"markList", QVariantList{10}}, {"invalidList", QStringList()},
             {"enumSequence", sequenceVariant({{"SOURCE_INVALID", 0}, {"SOURCE_RMS", 1}, {"SOURCE_VOLTAGE", 10}})}}});
}

void TestPerRecordPopulatorRules::rules()
{
    QFETCH(Kind, kind);
    QFETCH(Setup, setup);
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, field);
    QFETCH(int, level);
    QFETCH(bool, hidden);
    QFETCH(bool, readOnly);
    QFETCH(QVariantList, restricted);
    QFETCH(unsigned, marks);
    QFETCH(QVariantMap, editing);
    QFETCH(QVariantMap, fixed);

    Tree tree;
    build(tree, kind, level, setup);
    if (field.isEmpty()) {
        // Every value row of the record.
        for (GeneralDataClassTreeCursor* child : tree.root.childNodes()) {
            // Header rows are skipped because the expectation concerns values only. The read-only
            // bit is turned into a bool so that it compares with the column's type.
            if (!child->item()->isRecordHeader())
                QCOMPARE(bool(child->item()->flags() & 0x1), readOnly);
        }
        return;
    }
    ReflectableData* item = find(&tree.root, record, field);
    QVERIFY2(item, record + "." + field);
    // Bit 0x2 means hidden and bit 0x1 read-only. Both are tested in every row, so a rule that
    // sets the wrong one of the two is noticed.
    QCOMPARE(bool(item->flags() & 0x2), hidden);
    QCOMPARE(bool(item->flags() & 0x1), readOnly);
    // toList() gives an empty list for a missing attribute, so an entry without restricted values
    // accepts an absent key as well as an empty list.
    QCOMPARE(item->attribute("restrictedList").toList(), restricted);
    QCOMPARE(item->flags() & kMarks, marks);
    // The failure message names the key, as the loop's line alone would not tell which attribute
    // differed.
    for (auto it = editing.cbegin(); it != editing.cend(); ++it)
        QVERIFY2(item->attribute(it.key()) == it.value(), qPrintable(it.key()));
    for (auto it = fixed.cbegin(); it != fixed.cend(); ++it)
        QVERIFY2(item->fixedAttribute(it.key()) == it.value(), qPrintable(it.key()));
}

QUORVEL_TEST_MAIN(TestPerRecordPopulatorRules)

#include "tst_PerRecordPopulatorRules.moc"
