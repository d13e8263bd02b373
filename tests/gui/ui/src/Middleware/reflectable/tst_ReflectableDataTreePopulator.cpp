/*
 * Checks how a ReflectableDataTreePopulator turns the Qt properties of records into a tree of
 * rows, and how it later updates that tree. Small record classes supply limits, odd fields,
 * nesting and width; PlainPopulator adds the least possible rules on top of the class under test.
 * A test builds with populateTree or updates with updateTree, then reads the rows back by property
 * name through itemOf and nodeOf. During updates a RecordingReceiver turns the row signals into
 * text, so their order can be compared, and LogCapture counts the warnings for whatever was
 * refused.
 */
#include "gui/ui/src/Middleware/general/GeneralDataClassTreeCursor.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableDataTreePopulator.h"
#include "platform/common_messages/Reflectable.h"
#include "platform/common_messages/ReflectableEnumSequence.h"
#include "platform/common_messages/Word.h"
#include "platform/common_messages/balancing/CUnbalanceSensor.h"
#include "platform/log/Log4CxxPrintWrapper.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TreeLookupCheck.h"

#include <QPointer>
#include <QtTest>

#include <memory>

using tovren::Quorvel::TreeItemId;
using tovren::Quorvel::general::GeneralDataClassTreeCursor;
using tovren::Quorvel::reflectable::ReflectableData;
using tovren::Quorvel::reflectable::ReflectableDataTreePopulator;
using Level = tovren::Application::RightsManager::AccessLevel;
using CUnbalanceSensor = common_messages::balancing::CUnbalanceSensor;

using common_messages::WORD;

namespace {

// Flag bits as the tests expect them in ReflectableData::flags(). They combine with OR, so a
// header without a record, read-only and expanded, reads 0x10 | 0x8 | 0x1 | 0x100 = 0x119.
constexpr unsigned kReadOnly = 0x1;
constexpr unsigned kUnavailable = 0x4;
constexpr unsigned kMissing = 0x8;
constexpr unsigned kHeader = 0x10;
constexpr unsigned kExpanded = 0x100;
constexpr unsigned kModified = 0x1000;

} // namespace

// A leaf record offering every kind of limit getter, and availability for one field.
class LimitedRecord : public common_messages::Reflectable
{
    Q_OBJECT
    Q_PROPERTY(int count MEMBER m_count)
    Q_PROPERTY(uint unsignedCount MEMBER m_unsignedCount)
    Q_PROPERTY(WORD word MEMBER m_word)
    Q_PROPERTY(double factor MEMBER m_factor)
    Q_PROPERTY(QString label MEMBER m_label)
    Q_PROPERTY(bool enabled MEMBER m_enabled)
    Q_PROPERTY(int hidden MEMBER m_hidden)

public:
    int m_count = 3;
    uint m_unsignedCount = 4;
    WORD m_word = 5;
    double m_factor = 1.5;
    QString m_label = QStringLiteral("x");
    bool m_enabled = true;
    int m_hidden = 0;

    // Limit getters are found by name: a prefix plus the property name with a capital first
    // letter, so renaming a property without its getters silently brings back the defaults.
    Q_INVOKABLE int getMinValueCount() const { return -5; }
    Q_INVOKABLE int getMaxValueCount() const { return 50; }
    Q_INVOKABLE int getMinStepSizeCount() const { return 5; }
    // A negative minimum for an unsigned field; the attribute is expected to be raised to 0.
    Q_INVOKABLE int getMinValueUnsignedCount() const { return -5; }
    // The largest int; the expected attribute is one less, 2147483646.
    Q_INVOKABLE int getMaxValueUnsignedCount() const { return 2147483647; }
    Q_INVOKABLE int getMinStepSizeUnsignedCount() const { return 2; }
    Q_INVOKABLE int getMinValueWord() const { return 7; }
    // Above what a WORD field may offer: the expected maximum is 65534. There is no step getter
    // for this field, so no singleStep is expected either.
    Q_INVOKABLE int getMaxValueWord() const { return 70000; }
    Q_INVOKABLE double getMinValueFactor() const { return 0.5; }
    Q_INVOKABLE double getMaxValueFactor() const { return 9.5; }
    Q_INVOKABLE double getMinStepSizeFactor() const { return 0.25; }
    Q_INVOKABLE int getDecimalsFactor() const { return 2; }
    Q_INVOKABLE int getMaxLengthInBytesLabel() const { return 16; }
    Q_INVOKABLE int getMinLengthInBytesLabel() const { return 1; }
    // Makes the hidden field's row carry the unavailable flag. The other fields have no such
    // getter and keep flags of 0.
    Q_INVOKABLE bool isAvailableHidden() const { return false; }
};

// The same kinds of fields without getters: the defaults apply.
class PlainRecord : public common_messages::Reflectable
{
    Q_OBJECT
    Q_PROPERTY(int count MEMBER m_count)
    Q_PROPERTY(uint unsignedCount MEMBER m_unsignedCount)
    Q_PROPERTY(WORD word MEMBER m_word)
    Q_PROPERTY(double factor MEMBER m_factor)
    Q_PROPERTY(QString label MEMBER m_label)
    Q_PROPERTY(bool enabled MEMBER m_enabled)
    Q_PROPERTY(Keys keys MEMBER m_keys)

public:
    // Keys as the devices spell them: an alias, invalid keys by suffix and by prefix, and two that
    // only look invalid.
    enum Keys { A = 0, B = 0, C_INVALID = 1, eUnknownX = 2, xInvalid = 3, EINVALIDX = 4, eInvalidY = 5 };
    Q_ENUM(Keys)

    int m_count = 1;
    uint m_unsignedCount = 2;
    WORD m_word = 3;
    double m_factor = 0.5;
    QString m_label;
    bool m_enabled = false;
    Keys m_keys = C_INVALID;
};

// Properties only in the base: the record itself declares none.
class NoOwnPropertiesRecord : public PlainRecord
{
    Q_OBJECT
};

// Fields that cannot become rows next to fields that can.
struct Unregistered
{
    // Has no Q_DECLARE_METATYPE, unlike int* further down, and that difference decides which of
    // the two becomes a row.
    int value = 0;
};

// An object, but no record, behind a type name the walk takes for a nested record.
class NotARecord : public QObject
{
    Q_OBJECT
};
using CPlaneSettings = NotARecord;

// The two ordinary fields enclose the odd ones, so a walk that stopped at the first odd field
// would lose the row "after" and fail the test.
class OddRecord : public common_messages::Reflectable
{
    Q_OBJECT
    Q_PROPERTY(int before MEMBER m_before)
    Q_PROPERTY(Unregistered unregistered READ unregistered)
    Q_PROPERTY(CPlaneSettings* notARecord READ notARecord)
    Q_PROPERTY(int* nullPointer READ nullPointer)
    Q_PROPERTY(int after MEMBER m_after)

public:
    Unregistered unregistered() const { return {}; }
    // moc keeps a property's type as it is spelled, so the alias puts the name CPlaneSettings
    // before the walk while the object behind it is a NotARecord. The pointer leads into this
    // record and is valid only as long as the record lives.
    CPlaneSettings* notARecord() const { return const_cast<CPlaneSettings*>(&m_plane); }
    int* nullPointer() const { return nullptr; }

    int m_before = 1;
    int m_after = 2;
    CPlaneSettings m_plane;
};

// A chain of nested records; the type name is one the walk knows as a nested record.
class ChainRecord : public CUnbalanceSensor
{
    Q_OBJECT
    Q_PROPERTY(int value MEMBER m_value)
    Q_PROPERTY(CUnbalanceSensor* next READ next)
    Q_PROPERTY(int tail MEMBER m_tail)

public:
    // Declared with the base type, but the objects linked here are ChainRecords, so their own
    // meta-object supplies value, next and tail at each level.
    CUnbalanceSensor* next() const { return m_pNext; }

    int m_value = 0;
    int m_tail = 0;
    // Not owned. Null ends the chain, yet the property still gives a header row, so the last
    // record of a chain also counts three rows.
    CUnbalanceSensor* m_pNext = nullptr;
};

// More fields than one byte of a node id can number: f000 .. f259, all read by one getter.
#define WIDE_FIELD(n) Q_PROPERTY(int f##n READ value)
// The digits are pasted as tokens, not computed, which keeps leading zeros: WIDE_FIELDS_10(20)
// gives WIDE_FIELD(200) to WIDE_FIELD(209), thus f200 to f209.
#define WIDE_FIELDS_10(t) WIDE_FIELD(t##0) WIDE_FIELD(t##1) WIDE_FIELD(t##2) WIDE_FIELD(t##3) WIDE_FIELD(t##4) \
    WIDE_FIELD(t##5) WIDE_FIELD(t##6) WIDE_FIELD(t##7) WIDE_FIELD(t##8) WIDE_FIELD(t##9)
// Adds the middle digit: WIDE_FIELDS_100(1) goes through WIDE_FIELDS_10(10) to WIDE_FIELDS_10(19)
// and ends at f199.
#define WIDE_FIELDS_100(h) WIDE_FIELDS_10(h##0) WIDE_FIELDS_10(h##1) WIDE_FIELDS_10(h##2) WIDE_FIELDS_10(h##3) \
    WIDE_FIELDS_10(h##4) WIDE_FIELDS_10(h##5) WIDE_FIELDS_10(h##6) WIDE_FIELDS_10(h##7) WIDE_FIELDS_10(h##8) \
    WIDE_FIELDS_10(h##9)

// Two hundreds and six tens give 260 own properties. Inherited ones come before them in the index,
// so even more than four of them land at 256 or above.
class WideRecord : public common_messages::Reflectable
{
    Q_OBJECT
    WIDE_FIELDS_100(0)
    WIDE_FIELDS_100(1)
    WIDE_FIELDS_10(20)
    WIDE_FIELDS_10(21)
    WIDE_FIELDS_10(22)
    WIDE_FIELDS_10(23)
    WIDE_FIELDS_10(24)
    WIDE_FIELDS_10(25)

public:
    int value() const { return 1; }
};

// Lets a QVariant carry an int*, so the null pointer in OddRecord can be read and gets a row
// marked as missing instead of being skipped.
Q_DECLARE_METATYPE(int*)

// Rules that only set the attributes, and a log of the one-time set-up calls.
class PlainPopulator : public ReflectableDataTreePopulator
{
    Q_OBJECT

public:
    using ReflectableDataTreePopulator::ReflectableDataTreePopulator;

    // Leaves the header untouched, so the header flags and attributes that the tests read come
    // from the base class alone.
    bool applyHeaderRules(AccessLevel, const char*, ReflectableData* item, const QMetaProperty&, QObject*) override
    {
        // The pointer converts to bool: true for any item that is not null.
        return item;
    }
    bool applyItemRules(AccessLevel, const char*, ReflectableData* item, const QMetaProperty& property,
                        QObject*) override
    {
        // The call the attribute tests depend on: without it the rows would lack the limits these
        // tests compare.
        applyPropertyAttributes(item, property);
        return item;
    }
    void initializeItem(const char*, ReflectableData*, const QMetaProperty& property, QObject*) override
    {
        // Logs the property name only, so the same name appears once per nested record. Headers
        // are not expected here, as the update of an empty tree shows.
        initialized.append(QByteArray(property.name()));
    }

    QList<QByteArray> initialized;
};

// The model's side of an update: the row calls as text, and a row it refuses to insert.
class RecordingReceiver : public QObject
{
    Q_OBJECT

public:
    QStringList calls;
    int refuseInsertion = -1; // the number of the insertion to refuse, counted from 0

public slots:
    // The answer goes back through the bool reference, so the slot must run before the emitting
    // call returns. The populator connects by slot name; renaming a slot here or changing its
    // parameters would break updates with this receiver.
    void beforeChildRowsInsert(int row, int count, TreeItemId parent, bool& ok)
    {
        // The count rises whether or not the row is accepted. With refuseInsertion at 3 the fourth
        // insertion is refused and the fifth passes again; the default of -1 never matches.
        ok = m_insertions++ != refuseInsertion;
        calls.append(QStringLiteral("insert %1 %2 %3%4").arg(row).arg(count).arg(parent).arg(ok ? "" : " refused"));
    }
    void afterChildRowsInsert() { calls.append(QStringLiteral("inserted")); }
    // Logs no arguments. No test expects a removal, so one would show up as a surplus entry in the
    // compared lists.
    void beforeChildRowsRemove(int, int, TreeItemId, bool&) { calls.append(QStringLiteral("remove")); }
    void afterChildRowsRemove() { calls.append(QStringLiteral("removed")); }
    void childRowChange(int row, TreeItemId parent) { calls.append(QStringLiteral("changed %1 %2").arg(row).arg(parent)); }

private:
    int m_insertions = 0;
};

// Qt Test runs each private slot as a test, and calls the slot of the same name ending in _data
// first to supply its rows. Both names must stay in step.
class TestReflectableDataTreePopulator : public QObject
{
    Q_OBJECT

private slots:
    void attributes_data();
    void attributes();
    void enumerationKeys();
    void availability();
    void noOwnProperties();
    void oddFieldsSkippedWithWarning();
    void nullNestedRecordBuildsHiddenHeader();
    void idsStableAcrossBuildAndUpdate();
    void updateOfEmptyTreeSignalsEveryRow();
    void lookupsFollowTheTree_data();
    void lookupsFollowTheTree();
    void refusedInsertionEndsWalkOfRecord_data();
    void refusedInsertionEndsWalkOfRecord();
    void nestedRecordTurningNull();
    void modifiedAndOriginalValues_data();
    void modifiedAndOriginalValues();
    void tooDeepOrTooWideRefused();
    void tooManyPropertiesRefused_data();
    void tooManyPropertiesRefused();
    void guardedCalls();
};

namespace {

// The children of a node by property name, for the rows a test looks at.
ReflectableData* itemOf(GeneralDataClassTreeCursor* node, const char* name)
{
    // Looks at direct children only and gives null if no row has that name, so callers check the
    // result wherever a row may be absent.
    for (const TreeItemId id : node->childIds()) {
        auto* item = qobject_cast<ReflectableData*>(node->findNode(id)->item());
        // A row knows its record and the index of its property there. For a header that record is
        // the one holding the pointer, not the one pointed to, so a header can be found even when
        // its nested record is null.
        if (item && item->dataObject() && qstrcmp(item->dataObject()->metaObject()->property(item->dataIndex()).name(), name) == 0)
            return item;
    }
    return nullptr;
}

GeneralDataClassTreeCursor* nodeOf(GeneralDataClassTreeCursor* node, const char* name)
{
    // Gives null for an absent row. When calls are nested, the inner one must find its row,
    // because itemOf uses the node without a check.
    ReflectableData* item = itemOf(node, name);
    return item ? node->findNodeByItem(item) : nullptr;
}

// Lists names in row order, so comparing the list checks order as well as presence. Each child
// must hold a ReflectableData with a data object.
QStringList childNames(GeneralDataClassTreeCursor* node)
{
    QStringList names;
    for (const TreeItemId id : node->childIds()) {
        auto* item = qobject_cast<ReflectableData*>(node->findNode(id)->item());
        names.append(QString::fromLatin1(item->dataObject()->metaObject()->property(item->dataIndex()).name()));
    }
    return names;
}

QString assertLoggerName()
{
    return QString::fromStdString(log4cxx::getQtAssertLogger()->getName());
}

// The attributes that the comparison covers. A new attribute must be added here, or the rows below
// will not notice whether it is present or absent.
const QStringList kAttributeKeys = {"minimum", "maximum", "singleStep", "decimals", "maxLength", "minLength",
                                    "shotDelay", "frame"};

} // namespace

void TestReflectableDataTreePopulator::attributes_data()
{
    QTest::addColumn<bool>("withGetters");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QVariantMap>("expected");

    QTest::newRow("int, getters") << true << QByteArray("count")
        << QVariantMap{{"minimum", -5}, {"maximum", 50}, {"singleStep", 5}, {"shotDelay", 4500}, {"frame", false}};
    // Without getters only the maximum gets a default; minimum and singleStep must be absent, not
    // 0.
    QTest::newRow("int, defaults") << false << QByteArray("count")
        << QVariantMap{{"maximum", 255}, {"shotDelay", 4500}, {"frame", false}};
    // Both limits are moved into range: -5 becomes 0 and 2147483647 becomes 2147483646, while the
    // step of 2 passes unchanged.
    QTest::newRow("uint, negative minimum and top maximum")
        << true << QByteArray("unsignedCount")
        << QVariantMap{{"minimum", 0}, {"maximum", 2147483646}, {"singleStep", 2}, {"shotDelay", 4500}, {"frame", false}};
    QTest::newRow("uint, defaults") << false << QByteArray("unsignedCount")
        << QVariantMap{{"maximum", 2147483646}, {"shotDelay", 4500}, {"frame", false}};
    QTest::newRow("WORD, maximum above range") << true << QByteArray("word")
        << QVariantMap{{"minimum", 7}, {"maximum", 65534}, {"shotDelay", 4500}, {"frame", false}};
    QTest::newRow("WORD, defaults") << false << QByteArray("word")
        << QVariantMap{{"maximum", 65534}, {"shotDelay", 4500}, {"frame", false}};
    QTest::newRow("double, getters") << true << QByteArray("factor")
        << QVariantMap{{"minimum", 0.5}, {"maximum", 9.5}, {"singleStep", 0.25}, {"decimals", 2}, {"shotDelay", 4500},
                       {"frame", false}};
    QTest::newRow("double, defaults") << false << QByteArray("factor")
        << QVariantMap{{"maximum", 255}, {"shotDelay", 4500}, {"frame", false}};
    QTest::newRow("text, getters") << true << QByteArray("label")
        << QVariantMap{{"maxLength", 16}, {"minLength", 1}, {"shotDelay", 4500}, {"frame", false}};
    // Text has no default length limits, so both length attributes stay away.
    QTest::newRow("text, defaults") << false << QByteArray("label")
        << QVariantMap{{"shotDelay", 4500}, {"frame", false}};
    // A bool is the one kind in this table without a shotDelay.
    QTest::newRow("bool") << true << QByteArray("enabled") << QVariantMap{{"frame", false}};
}

void TestReflectableDataTreePopulator::attributes()
{
    QFETCH(bool, withGetters);
    QFETCH(QByteArray, field);
    QFETCH(QVariantMap, expected);

    LimitedRecord limited;
    PlainRecord plain;
    // The cast gives both branches a common type; pointers to two sibling classes have none of
    // their own.
    QObject* record = withGetters ? static_cast<QObject*>(&limited) : &plain;
    PlainPopulator populator;
    GeneralDataClassTreeCursor root(nullptr);
    populator.populateTree(Level::OBSERVER, &root, record);

    ReflectableData* item = itemOf(&root, field.constData());
    QVERIFY(item);
    QVariantMap actual;
    for (const QString& key : kAttributeKeys) {
        // Only attributes that are present are copied, so the comparison fails on a surplus one as
        // well as on a missing or wrong one.
        if (item->hasAttribute(key))
            actual.insert(key, item->attribute(key));
    }
    QCOMPARE(actual, expected);
    // Integer getters answer ints whatever the field's own type.
    for (const QString& key : {QStringLiteral("minimum"), QStringLiteral("maximum")}) {
        // Comparing QVariants can treat an int and a uint of the same value as equal, so the type
        // is checked separately. Double limits, and limits the row does not expect, skip this.
        if (expected.value(key).userType() == QMetaType::Int)
            QCOMPARE(actual.value(key).userType(), int(QMetaType::Int));
    }
    QCOMPARE(item->fixedAttribute("translationContext").toByteArray(), QByteArray(record->metaObject()->className()));
    // At build time the original value is simply what the record holds then.
    QCOMPARE(item->fixedAttribute("originalValue"), record->property(field.constData()));
    QCOMPARE(item->flags(), 0u);
}

void TestReflectableDataTreePopulator::enumerationKeys()
{
    PlainRecord record;
    PlainPopulator populator;
    GeneralDataClassTreeCursor root(nullptr);
    populator.populateTree(Level::OBSERVER, &root, &record);

    ReflectableData* item = itemOf(&root, "keys");
    QVERIFY(item);
    const auto sequence = item->attribute("enumSequence").value<common_messages::ReflectableEnumSequence>();
    QList<QPair<QString, int>> entries(sequence.begin(), sequence.end());
    // B is absent because it shares the value 0 with A; the first key declared for a value stands
    // for it.
    const QList<QPair<QString, int>> expected = {{"A", 0}, {"C_INVALID", 1}, {"eUnknownX", 2}, {"xInvalid", 3},
                                                 {"EINVALIDX", 4}, {"eInvalidY", 5}};
    QCOMPARE(entries, expected);
    // EINVALIDX is the one key containing the word that stays out of the list: C_INVALID counts by
    // its ending, eInvalidY by its beginning.
    QCOMPARE(item->attribute("invalidList").toStringList(), (QStringList{"C_INVALID", "eUnknownX", "xInvalid", "eInvalidY"}));
    QCOMPARE(item->fixedAttribute("selector").toByteArray(), QByteArray("keys"));
    QCOMPARE(item->attribute("shotDelay").toInt(), 4500);
    // The default maximum of 255 belongs to numbers; an enumeration must not get it.
    QVERIFY(!item->hasAttribute("maximum"));
}

void TestReflectableDataTreePopulator::availability()
{
    LimitedRecord record;
    PlainPopulator populator;
    GeneralDataClassTreeCursor root(nullptr);
    populator.populateTree(Level::OBSERVER, &root, &record);
    QCOMPARE(itemOf(&root, "hidden")->flags(), kUnavailable);
    QCOMPARE(itemOf(&root, "count")->flags(), 0u);
}

void TestReflectableDataTreePopulator::noOwnProperties()
{
    NoOwnPropertiesRecord record;
    PlainPopulator populator;
    GeneralDataClassTreeCursor root(nullptr);
    populator.populateTree(Level::OBSERVER, &root, &record);
    // The walk starts at the class's own properties, so the seven inherited from PlainRecord give
    // no rows.
    QVERIFY(root.childIds().isEmpty());
}

void TestReflectableDataTreePopulator::oddFieldsSkippedWithWarning()
{
    OddRecord record;
    PlainPopulator populator;
    GeneralDataClassTreeCursor root(nullptr);
    // Must exist before the walk, since it has to catch the warnings the walk writes.
    tovren::test::LogCapture log(assertLoggerName());
    populator.populateTree(Level::OBSERVER, &root, &record);

    // The unregistered type and the pointer to something that is no record are left out; the null
    // int pointer is a row without value.
    QCOMPARE(childNames(&root), (QStringList{"before", "nullPointer", "after"}));
    // One warning for the unregistered type and one for the false record; the null int pointer
    // gives none.
    QCOMPARE(log.messages("WARN").size(), 2);
    ReflectableData* pointer = itemOf(&root, "nullPointer");
    QCOMPARE(pointer->flags(), kMissing);
    QCOMPARE(pointer->attribute("frame"), QVariant(false));
}

void TestReflectableDataTreePopulator::nullNestedRecordBuildsHiddenHeader()
{
    ChainRecord record;
    PlainPopulator populator;
    GeneralDataClassTreeCursor root(nullptr);
    populator.populateTree(Level::OBSERVER, &root, &record);

    ReflectableData* header = itemOf(&root, "next");
    QVERIFY(header);
    // A header from a build starts expanded even with nothing below it. The same header created by
    // an update lacks the expanded flag.
    QCOMPARE(header->flags(), kHeader | kMissing | kReadOnly | kExpanded);
    QVERIFY(nodeOf(&root, "next")->childIds().isEmpty());
    // The name comes from the record that declares the pointer; the nested record is null and
    // could not supply one.
    QCOMPARE(header->fixedAttribute("fullClassName").toByteArray(), QByteArray("ChainRecord"));
}

namespace {

// Records a → b → ... linked by "next", owned by the caller's list.
QList<QSharedPointer<ChainRecord>> chain(int length)
{
    QList<QSharedPointer<ChainRecord>> records;
    for (int i = 0; i < length; ++i) {
        records.append(QSharedPointer<ChainRecord>::create());
        // Each record is linked from the one before it, so the last keeps a null next. The links
        // are raw pointers and hold only while the returned list lives.
        if (i > 0)
            records[i - 1]->m_pNext = records[i].data();
    }
    return records;
}

int indexOf(const char* name)
{
    // The index counts inherited properties first, and QObject already has one, so the result for
    // an own property is above 0. Node ids build on this number.
    return ChainRecord::staticMetaObject.indexOfProperty(name);
}

void collectIds(GeneralDataClassTreeCursor* node, QMap<TreeItemId, tovren::Quorvel::general::GeneralDataClass*>& ids)
{
    for (const TreeItemId id : node->childIds()) {
        GeneralDataClassTreeCursor* child = node->findNode(id);
        // Two nodes with the same id would overwrite each other here, so the tests that check the
        // size of the map also check that ids are unique.
        ids.insert(id, child->item());
        collectIds(child, ids);
    }
}

} // namespace

void TestReflectableDataTreePopulator::idsStableAcrossBuildAndUpdate()
{
    const auto records = chain(3);
    PlainPopulator populator;
    GeneralDataClassTreeCursor root(nullptr);
    populator.populateTree(Level::OBSERVER, &root, records[0].data());
    QMap<TreeItemId, tovren::Quorvel::general::GeneralDataClass*> built;
    collectIds(&root, built);
    // Three records with three rows each, the last record's empty header included.
    QCOMPARE(built.size(), 9);

    // One byte per level: the property index, shifted to the child's level, over the parent's id.
    const TreeItemId next = indexOf("next");
    QCOMPARE(nodeOf(&root, "next")->id(), next);
    // If next had index 2 and tail index 3, this id would be (3 << 8) | 2 = 770.
    QCOMPARE(nodeOf(nodeOf(&root, "next"), "tail")->id(), (indexOf("tail") << 8) | next);

    RecordingReceiver receiver;
    // The build may have logged names already; only those from the update count below.
    populator.initialized.clear();
    populator.updateTree(Level::OBSERVER, 0, &receiver, &root, records[0].data(), false);
    QMap<TreeItemId, tovren::Quorvel::general::GeneralDataClass*> updated;
    collectIds(&root, updated);
    // The map holds item pointers too, so this shows that the update kept the same items and did
    // not replace them with equal ones.
    QCOMPARE(updated, built);
    QVERIFY(populator.initialized.isEmpty());
    QVERIFY(receiver.calls.filter("insert").isEmpty());
    // With no insertions among them, the nine calls match one change per existing row.
    QCOMPARE(receiver.calls.size(), 9);
}

void TestReflectableDataTreePopulator::updateOfEmptyTreeSignalsEveryRow()
{
    const auto records = chain(2);
    PlainPopulator populator;
    GeneralDataClassTreeCursor root(nullptr);
    RecordingReceiver receiver;
    populator.updateTree(Level::OBSERVER, 0, &receiver, &root, records[0].data(), false);

    const int next = indexOf("next");
    // A header row is inserted before its children, because their calls name it as parent, but its
    // own change is reported only after the whole subtree. Hence "changed 1 0" stands behind the
    // rows of the nested record.
    const QStringList expected = {
        "insert 0 1 0", "inserted", "changed 0 0",
        "insert 1 1 0", "inserted",
        QStringLiteral("insert 0 1 %1").arg(next), "inserted", QStringLiteral("changed 0 %1").arg(next),
        QStringLiteral("insert 1 1 %1").arg(next), "inserted", QStringLiteral("changed 1 %1").arg(next),
        QStringLiteral("insert 2 1 %1").arg(next), "inserted", QStringLiteral("changed 2 %1").arg(next),
        "changed 1 0",
        "insert 2 1 0", "inserted", "changed 2 0",
    };
    QCOMPARE(receiver.calls, expected);
    // Headers the update creates start collapsed.
    QCOMPARE(itemOf(&root, "next")->flags(), kHeader);
    // The second record ends the chain, so its header is also missing and read-only, but still not
    // expanded.
    QCOMPARE(itemOf(nodeOf(&root, "next"), "next")->flags(), kHeader | kMissing | kReadOnly);
    // Set-up runs once per new leaf in walk order; the two headers named next do not appear.
    QCOMPARE(populator.initialized, (QList<QByteArray>{"value", "value", "tail", "tail"}));

    // The receiver hears the populator only during an update.
    receiver.calls.clear();
    // Emitted by hand after the update: a connection left in place would add an entry to the
    // cleared list.
    emit populator.childRowChanged(0, 0);
    QVERIFY(receiver.calls.isEmpty());
}

enum class TreeChange { Built, ClearedAndBuiltAgain, UpdatedFromEmpty, UpdatedAfterSubtreeCleared, PopulatorDeleted };
// Needed so that the enum can travel through the test table as a QVariant.
Q_DECLARE_METATYPE(TreeChange)

void TestReflectableDataTreePopulator::lookupsFollowTheTree_data()
{
    QTest::addColumn<TreeChange>("change");
    QTest::addColumn<bool>("allGone");

    QTest::newRow("built") << TreeChange::Built << false;
    QTest::newRow("cleared and built again, same ids") << TreeChange::ClearedAndBuiltAgain << false;
    QTest::newRow("update inserting every row") << TreeChange::UpdatedFromEmpty << false;
    QTest::newRow("update inserting a cleared subtree again") << TreeChange::UpdatedAfterSubtreeCleared << false;
    QTest::newRow("populator deleted with its nodes") << TreeChange::PopulatorDeleted << true;
}

void TestReflectableDataTreePopulator::lookupsFollowTheTree()
{
    QFETCH(TreeChange, change);
    QFETCH(bool, allGone);

    const auto records = chain(3);
    auto populator = std::make_unique<PlainPopulator>();
    GeneralDataClassTreeCursor root(nullptr);
    RecordingReceiver receiver;
    QMap<TreeItemId, tovren::Quorvel::general::GeneralDataClass*> built;
    // The update from empty must start without a build, so its map of built ids stays empty.
    if (change != TreeChange::UpdatedFromEmpty) {
        populator->populateTree(Level::OBSERVER, &root, records[0].data());
        collectIds(&root, built);
    }
    switch (change) {
    case TreeChange::Built:
        break;
    case TreeChange::ClearedAndBuiltAgain:
        // The second build gives the same ids again, so a lookup that still remembered the cleared
        // nodes would answer with them instead of the new ones.
        root.clearChildren();
        populator->populateTree(Level::OBSERVER, &root, records[0].data());
        break;
    case TreeChange::UpdatedFromEmpty:
        populator->updateTree(Level::OBSERVER, 0, &receiver, &root, records[0].data(), false);
        break;
    case TreeChange::UpdatedAfterSubtreeCleared:
        // Removes the rows below the header but keeps the header, so the update has to insert two
        // records of three rows: the six counted below.
        nodeOf(&root, "next")->clearChildren();
        populator->updateTree(Level::OBSERVER, 0, &receiver, &root, records[0].data(), false);
        QCOMPARE(receiver.calls.filter("inserted").size(), 6);
        break;
    case TreeChange::PopulatorDeleted:
        // The root outlives the populator here, and must be left without children.
        populator.reset();
        QCOMPARE(root.childCount(), 0);
        break;
    }
    QMap<TreeItemId, tovren::Quorvel::general::GeneralDataClass*> now;
    collectIds(&root, now);
    QCOMPARE(now.size(), allGone ? 0 : 9);
    // Only the keys of the built map are used, so its item pointers need not outlive the nodes
    // they came from.
    tovren::test::TreeLookupCheck::verify(&root, allGone ? built.keys().toVector() : QVector<TreeItemId>{99});
}

void TestReflectableDataTreePopulator::refusedInsertionEndsWalkOfRecord_data()
{
    QTest::addColumn<int>("refused");
    QTest::addColumn<QStringList>("rootRows");
    QTest::addColumn<QStringList>("nestedRows");

    // Insertions in walk order: value, next, next.value, next.next, next.tail, tail.
    QTest::newRow("first row") << 0 << QStringList{} << QStringList{};
    // The refused header ends the walk of the root record, so tail, which would follow it, is not
    // tried.
    QTest::newRow("header") << 1 << QStringList{"value"} << QStringList{};
    // Refusing next.next ends only the nested record: its tail is dropped, while the root record
    // goes on and inserts its own tail.
    QTest::newRow("inside the nested record") << 3 << QStringList{"value", "next", "tail"} << QStringList{"value"};
    QTest::newRow("last row") << 5 << QStringList{"value", "next"} << QStringList{"value", "next", "tail"};
}

void TestReflectableDataTreePopulator::refusedInsertionEndsWalkOfRecord()
{
    QFETCH(int, refused);
    QFETCH(QStringList, rootRows);
    QFETCH(QStringList, nestedRows);

    const auto records = chain(2);
    PlainPopulator populator;
    GeneralDataClassTreeCursor root(nullptr);
    RecordingReceiver receiver;
    receiver.refuseInsertion = refused;
    tovren::test::LogCapture log(assertLoggerName());
    populator.updateTree(Level::OBSERVER, 0, &receiver, &root, records[0].data(), false);

    QCOMPARE(childNames(&root), rootRows);
    GeneralDataClassTreeCursor* nested = nodeOf(&root, "next");
    // When the header itself was refused there is no nested node, which counts as an empty list.
    QCOMPARE(nested ? childNames(nested) : QStringList{}, nestedRows);
    QCOMPARE(receiver.calls.filter("refused").size(), 1);
    QCOMPARE(log.messages("WARN").size(), 1);
}

void TestReflectableDataTreePopulator::nestedRecordTurningNull()
{
    const auto records = chain(3);
    PlainPopulator populator;
    GeneralDataClassTreeCursor root(nullptr);
    populator.populateTree(Level::OBSERVER, &root, records[0].data());
    GeneralDataClassTreeCursor* nested = nodeOf(&root, "next");
    ReflectableData* deeperHeader = itemOf(nested, "next");
    ReflectableData* nestedValue = itemOf(nested, "value");
    // Set by hand, so that the check below can tell whether the update touched the row's
    // attributes.
    nestedValue->setAttribute("minimum", 1);

    // The detached records stay alive in the list, so the rows built from them still have valid
    // data objects.
    records[0]->m_pNext = nullptr;
    RecordingReceiver receiver;
    populator.updateTree(Level::OBSERVER, 0, &receiver, &root, records[0].data(), false);

    // An existing header gains the missing flag and stays expanded; it does not become read-only
    // as a newly built one without a record does.
    QCOMPARE(itemOf(&root, "next")->flags(), kHeader | kExpanded | kMissing);
    // The flag also reaches headers further down, while leaf rows keep their flags and attributes.
    QCOMPARE(deeperHeader->flags(), kHeader | kExpanded | kMissing);
    QCOMPARE(nestedValue->flags(), 0u);
    QCOMPARE(nestedValue->attribute("minimum"), QVariant(1));
    // Only the three rows of the root record are reported. The nested rows stay in the tree but
    // send no change and no removal.
    QCOMPARE(receiver.calls, (QStringList{"changed 0 0", "changed 1 0", "changed 2 0"}));
}

void TestReflectableDataTreePopulator::modifiedAndOriginalValues_data()
{
    QTest::addColumn<bool>("resetModified");
    QTest::addColumn<bool>("keepOriginal");
    QTest::addColumn<bool>("modifiedAfter");
    QTest::addColumn<int>("originalAfter");

    QTest::newRow("access level changed") << false << false << true << 7;
    // With the original value kept, the 3 from the build survives although the record now holds 7.
    QTest::newRow("sensors changed") << false << true << true << 3;
    // Only this row clears the modified flag, on the leaf and on the header alike.
    QTest::newRow("fresh record from the device") << true << false << false << 7;
}

void TestReflectableDataTreePopulator::modifiedAndOriginalValues()
{
    QFETCH(bool, resetModified);
    QFETCH(bool, keepOriginal);
    QFETCH(bool, modifiedAfter);
    QFETCH(int, originalAfter);

    const auto records = chain(2);
    records[0]->m_value = 3;
    PlainPopulator populator;
    GeneralDataClassTreeCursor root(nullptr);
    populator.populateTree(Level::OBSERVER, &root, records[0].data());
    ReflectableData* value = itemOf(&root, "value");
    ReflectableData* header = itemOf(&root, "next");
    value->setFlag(kModified, true);
    header->setFlag(kModified, true);
    // Changed after the build, so that 3 and 7 tell the old original value from a new one.
    records[0]->m_value = 7;

    RecordingReceiver receiver;
    const bool previous = ReflectableDataTreePopulator::keepOriginalValues;
    // The setting is static and shared by all populators. It is restored before the first
    // comparison, because a failing QCOMPARE leaves the function at once and would hand the
    // changed setting to later tests.
    ReflectableDataTreePopulator::keepOriginalValues = keepOriginal;
    populator.updateTree(Level::OBSERVER, 0, &receiver, &root, records[0].data(), resetModified);
    ReflectableDataTreePopulator::keepOriginalValues = previous;

    QCOMPARE(value->isModified(), modifiedAfter);
    QCOMPARE(header->isModified(), modifiedAfter);
    QCOMPARE(value->fixedAttribute("originalValue").toInt(), originalAfter);
}

void TestReflectableDataTreePopulator::tooDeepOrTooWideRefused()
{
    // Five records deep: the fifth record's fields would lie five levels below the root.
    const auto records = chain(5);
    PlainPopulator populator;
    GeneralDataClassTreeCursor root(nullptr);
    tovren::test::LogCapture log(assertLoggerName());
    populator.populateTree(Level::OBSERVER, &root, records[0].data());

    GeneralDataClassTreeCursor* node = &root;
    // Four steps lead to the header in the fourth record. Depth counts from 0 for the rows
    // directly below the root, hence 3 in the check.
    for (int depth = 0; depth < 4; ++depth)
        node = nodeOf(node, "next");
    QCOMPARE(node->depth(), 3);
    QVERIFY(node->childIds().isEmpty());
    // The fifth record exists, so the header is not missing; it is read-only because its rows are
    // refused.
    QCOMPARE(node->item()->flags() & (kReadOnly | kMissing), kReadOnly);
    // One warning for each of the fifth record's three fields.
    QCOMPARE(log.messages("WARN").size(), 3);

    QMap<TreeItemId, tovren::Quorvel::general::GeneralDataClass*> ids;
    collectIds(&root, ids);
    // Four records with three rows each; the fifth adds nothing.
    QCOMPARE(ids.size(), 4 * 3);
    // The receiver's calls name the root as parent 0, so no row may have that id.
    QVERIFY(!ids.contains(0));
    QVERIFY(!ids.contains(-2));
}

void TestReflectableDataTreePopulator::tooManyPropertiesRefused_data()
{
    QTest::addColumn<bool>("update");
    QTest::newRow("build") << false;
    QTest::newRow("update") << true;
}

void TestReflectableDataTreePopulator::tooManyPropertiesRefused()
{
    QFETCH(bool, update);

    WideRecord record;
    const QMetaObject& meta = WideRecord::staticMetaObject;
    QCOMPARE(meta.propertyCount() - meta.propertyOffset(), 260);
    // Indexes 0 to 255 fit into one byte. With a single inherited property the count would be 261
    // and five fields would be refused; computing it keeps the test valid if the base class gains
    // properties.
    const int refused = meta.propertyCount() - 256;
    // Guards the test itself: without a refused field it would prove nothing.
    QVERIFY(refused > 0);
    QStringList addressable;
    // Starts at the offset because inherited properties use up indexes but give no rows.
    for (int i = meta.propertyOffset(); i < 256; ++i)
        addressable.append(QString::fromLatin1(meta.property(i).name()));

    PlainPopulator populator;
    GeneralDataClassTreeCursor root(nullptr);
    RecordingReceiver receiver;
    tovren::test::LogCapture log(assertLoggerName());
    if (update)
        populator.updateTree(Level::OBSERVER, 0, &receiver, &root, &record, false);
    else
        populator.populateTree(Level::OBSERVER, &root, &record);

    // Index 256 would share its id with a grandchild; the fields from there on are left out.
    QCOMPARE(childNames(&root), addressable);
    QCOMPARE(log.messages("WARN").size(), refused);
    // A build does not use the receiver, so no insertion may be recorded there; an update
    // announces each row it keeps and none it refuses.
    QCOMPARE(receiver.calls.filter("inserted").size(), update ? addressable.size() : 0);
    QMap<TreeItemId, tovren::Quorvel::general::GeneralDataClass*> ids;
    collectIds(&root, ids);
    QCOMPARE(ids.size(), addressable.size());
    QVERIFY(!ids.contains(0));
    QVERIFY(!ids.contains(-2));
}

void TestReflectableDataTreePopulator::guardedCalls()
{
    PlainRecord record;
    QObject notARecord;
    PlainPopulator populator;
    GeneralDataClassTreeCursor root(nullptr);
    RecordingReceiver receiver;
    // A plain QObject has none of the slots an update connects to, so the update must give up
    // before it creates rows.
    QObject deaf;
    tovren::test::LogCapture log(assertLoggerName());

    populator.populateTree(Level::OBSERVER, nullptr, &record);
    populator.populateTree(Level::OBSERVER, &root, nullptr);
    populator.populateTree(Level::OBSERVER, &root, &notARecord);
    populator.updateTree(Level::OBSERVER, 0, &receiver, &root, &notARecord, false);
    {
        // Qt prints its own warning when a connection by name fails. The expectation has to be set
        // before the call, and the test fails if no such message comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No such slot"));
        populator.updateTree(Level::OBSERVER, 0, &deaf, &root, &record, false);
    }
    QVERIFY(root.childIds().isEmpty());
    QVERIFY(receiver.calls.isEmpty());
    // One warning for each of the five refused calls: null root, null record, twice an object that
    // is no record, and the receiver without slots.
    QCOMPARE(log.messages("WARN").size(), 5);
}

QUORVEL_TEST_MAIN(TestReflectableDataTreePopulator)

#include "tst_ReflectableDataTreePopulator.moc"
