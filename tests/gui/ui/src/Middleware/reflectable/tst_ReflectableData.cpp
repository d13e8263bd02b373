/*
 * Tests the items behind tree rows: what the base, root and data kinds answer, how flag bits and
 * the two attribute maps change, how a property's type is classified, and how a path leads into
 * nested records. Items refer to a record they do not own, so further tests destroy, release or
 * replace the record and check what the item still hands out. TestRecord supplies a property for
 * each type case and a chain of two nested records. The items do not connect themselves to
 * destroyed(), so tests that need the notification connect it by hand. Expected warnings are
 * counted by a capture on the assertion logger.
 */
#include "core/LibraryMetaTypes.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableHeaderData.h"
#include "platform/devicefinder/DeviceIdentification.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <QMetaProperty>
#include <QPointF>
#include <QtTest>

#include <functional>
#include <memory>

using WORD = quint16;

namespace {

// A type nobody registers with the meta-type system.
struct Unregistered
{
};

// Has a depth property just as NestedRecord does. A path that stops one level too early thus still
// finds the name, and only the object in the resulting location gives the mistake away.
class InnerRecord : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int depth READ depth)

public:
    int depth() const { return 2; }
};

// The middle link of the chain. The inner record is a member, so the pointer handed out stays
// valid as long as this record lives.
class NestedRecord : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int depth READ depth)
    Q_PROPERTY(InnerRecord* inner READ inner)

public:
    int depth() const { return 1; }
    InnerRecord* inner() { return &m_inner; }

private:
    InnerRecord m_inner;
};

// Properties are looked up by name through recordIndex, so their order here does not matter to the
// tests. The pointer and by-value properties also serve as starting points that path resolution
// has to tell apart.
class TestRecord : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count)
    Q_PROPERTY(unsigned int total READ total)
    Q_PROPERTY(double ratio READ ratio)
    Q_PROPERTY(WORD word READ word)
    Q_PROPERTY(bool enabled READ enabled)
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(Mode mode READ mode)
    Q_PROPERTY(NestedRecord* nested READ nested)
    Q_PROPERTY(NestedRecord* missing READ missing)
    Q_PROPERTY(int* counter READ counter)
    Q_PROPERTY(tovren::DeviceFinder::DeviceIdentification identification READ identification)
    Q_PROPERTY(Unregistered opaque READ opaque)

public:
    enum Mode { Off, On };
    // Makes the enumeration known to the meta-object, without which the mode property would not be
    // reported as an enumeration.
    Q_ENUM(Mode)

    int count() const { return 3; }
    unsigned int total() const { return 4; }
    double ratio() const { return 0.5; }
    WORD word() const { return 6; }
    bool enabled() const { return true; }
    QString name() const { return QStringLiteral("n"); }
    Mode mode() const { return On; }
    NestedRecord* nested() { return &m_nested; }
    // The type is that of a record, but there is no object behind it, so a path through it has to
    // end here.
    NestedRecord* missing() { return nullptr; }
    // A pointer to something that is no QObject: being a pointer must not be enough for a path to
    // follow it.
    int* counter() { return &m_counter; }
    // An unsigned number that the old code read as an address.
    tovren::DeviceFinder::DeviceIdentification identification() const { return 0x1234; }
    // Its type is unknown to the meta-type system, so each of the three type questions is expected
    // to answer false with a warning.
    Unregistered opaque() const { return {}; }

private:
    NestedRecord m_nested;
    int m_counter = 0;
};

int indexOf(const QMetaObject& metaObject, const char* name)
{
    // Gives -1 for an unknown name, so a misspelt one shows up as an item without a property and
    // not as an error here.
    return metaObject.indexOfProperty(name);
}

int recordIndex(const char* name)
{
    return indexOf(TestRecord::staticMetaObject, name);
}

} // namespace

using tovren::Quorvel::general::GeneralDataClass;
using tovren::Quorvel::general::GeneralDataLocation;
using tovren::Quorvel::reflectable::ReflectableData;
using tovren::Quorvel::reflectable::ReflectableHeaderData;

namespace QTest {
// QCOMPARE calls this to print both locations when they differ. QTest releases the text with
// delete[], which is why it is copied with qstrdup and not returned from the temporary byte array.
template <>
char* toString(const GeneralDataLocation& location)
{
    return qstrdup(QByteArray("(" + QByteArray::number(quintptr(location.object), 16) + ", "
                              + QByteArray::number(location.propertyIndex) + ")")
                       .constData());
}
} // namespace QTest

// Base, Header and Data choose the class that kindAnswers creates: the general item, the root or a
// data row.
enum class Kind { Base, Header, Data };
enum class Map { Editing, Fixed };
// The enumerators index the objects array in resolveDataLocation, so a new target has to take the
// same position in both places.
enum class Target { Null, Record, Nested, Inner };

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Map)
Q_DECLARE_METATYPE(Target)

class TestReflectableData : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, because the type tests depend on which types the meta-type
    // system knows.
    void initTestCase() { tovren::Quorvel::registerLibraryMetaTypes(); }

    void kindAnswers_data();
    void kindAnswers();
    void flags_data();
    void flags();
    void attributes_data();
    void attributes();
    void typeTests_data();
    void typeTests();
    void outlivesRecord_data();
    void outlivesRecord();
    void headerOutlivesRecord();
    void otherObjectDestroyedChangesNothing();
    void releaseAndRebind();
    void resolveDataLocation_data();
    void resolveDataLocation();

private:
    static const QString assertLogger;
};

const QString TestReflectableData::assertLogger = QStringLiteral("tovren.QtAssert");

// The root holds a record without locating one: dataObject() returns the record, while its
// location stays empty. Only the data row has a location and keeps attributes.
void TestReflectableData::kindAnswers_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("holdsRecord");
    QTest::addColumn<int>("dataIndex");
    QTest::addColumn<bool>("locatesRecord");
    QTest::addColumn<bool>("keepsAttributes");
    QTest::addColumn<bool>("headerWithBit");

    // Bit 0x10 means "header row" on a data row but "waiting for a save" on the root.
    QTest::newRow("base") << Kind::Base << false << 0 << false << false << false;
    QTest::newRow("root") << Kind::Header << true << 0 << false << false << false;
    QTest::newRow("data") << Kind::Data << true << recordIndex("count") << true << true << true;
}

void TestReflectableData::kindAnswers()
{
    QFETCH(Kind, kind);
    QFETCH(bool, holdsRecord);
    QFETCH(int, dataIndex);
    QFETCH(bool, locatesRecord);
    QFETCH(bool, keepsAttributes);
    QFETCH(bool, headerWithBit);

    TestRecord record;
    std::unique_ptr<GeneralDataClass> item;
    if (kind == Kind::Base)
        item = std::make_unique<GeneralDataClass>();
    else if (kind == Kind::Header)
        item = std::make_unique<ReflectableHeaderData>(&record);
    else
        item = std::make_unique<ReflectableData>(&record, recordIndex("count"), 0u);

    QVERIFY(!item->parent());
    QCOMPARE(item->flags(), 0u);
    QVERIFY(!item->dispatchReceiver());
    QCOMPARE(item->dataObject(), holdsRecord ? &record : nullptr);
    QCOMPARE(item->dataIndex(), dataIndex);
    // Base and root report index 0 although they locate nothing, so an index of 0 does not by
    // itself point at a first property. Only the location tells the cases apart.
    const GeneralDataLocation own = locatesRecord ? GeneralDataLocation{&record, dataIndex} : GeneralDataLocation{};
    QCOMPARE(item->dataLocation(), own);
    // An empty path leads to the item's own location, or to the empty one if it has none.
    QCOMPARE(item->resolveDataLocation({}), own);

    // All kinds accept these writes, but the base and the root drop them, and reading back then
    // gives null or an invalid value.
    item->setEditorMetaObject(&QObject::staticMetaObject);
    item->setAttribute(QStringLiteral("minimum"), 1);
    item->setFixedAttribute(QStringLiteral("originalValue"), 3);
    QCOMPARE(item->editorMetaObject(), keepsAttributes ? &QObject::staticMetaObject : nullptr);
    QCOMPARE(item->hasAttribute(QStringLiteral("minimum")), keepsAttributes);
    QCOMPARE(item->attribute(QStringLiteral("minimum")), keepsAttributes ? QVariant(1) : QVariant());
    QCOMPARE(item->hasFixedAttribute(QStringLiteral("originalValue")), keepsAttributes);
    QCOMPARE(item->fixedAttribute(QStringLiteral("originalValue")), keepsAttributes ? QVariant(3) : QVariant());

    QVERIFY(!item->isRecordHeader());
    item->setFlag(GeneralDataClass::RECORD_HEADER, true);
    QCOMPARE(item->isRecordHeader(), headerWithBit);
    QCOMPARE(item->dataIndex(), dataIndex);
}

// The modified column follows bit 0x1000 of the result: 0x1001 has it, while 0x10001 does not.
void TestReflectableData::flags_data()
{
    QTest::addColumn<unsigned>("initial");
    QTest::addColumn<unsigned>("mask");
    QTest::addColumn<bool>("on");
    QTest::addColumn<unsigned>("expected");
    QTest::addColumn<bool>("modified");

    QTest::newRow("set one bit") << 0x100u << 0x1u << true << 0x101u << false;
    // Setting a bit that is already set has to leave it set; toggling would turn 0x1 into 0.
    QTest::newRow("set a set bit") << 0x1u << 0x1u << true << 0x1u << false;
    QTest::newRow("clear one bit") << 0x1101u << 0x100u << false << 0x1001u << true;
    // The mask also names 0x1000, which is not set. Clearing has to leave it at zero: 0x10011
    // becomes 0x10001, where toggling would give 0x11001.
    QTest::newRow("clear the wait") << 0x10011u << 0x1010u << false << 0x10001u << false;
    QTest::newRow("mark modified") << 0x10u << 0x1000u << true << 0x1010u << true;
    QTest::newRow("editor mask") << 0x2u << 0x3000000u << true << 0x3000002u << false;
}

void TestReflectableData::flags()
{
    QFETCH(unsigned, initial);
    QFETCH(unsigned, mask);
    QFETCH(bool, on);
    QFETCH(unsigned, expected);
    QFETCH(bool, modified);

    TestRecord record;
    ReflectableData item(&record, recordIndex("count"), initial);
    QCOMPARE(item.flags(), initial);
    item.setFlag(mask, on);
    QCOMPARE(item.flags(), expected);
    QCOMPARE(item.isModified(), modified);
}

void TestReflectableData::attributes_data()
{
    QTest::addColumn<Map>("map");
    QTest::addColumn<QVariantList>("writes");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QVariant>("expected");

    // Both maps follow the same writing rules, so each case is entered once for each map.
    for (const Map map : {Map::Editing, Map::Fixed}) {
        const char* prefix = map == Map::Editing ? "editing: " : "fixed: ";
        QTest::addRow("%sinserted", prefix) << map << QVariantList{5} << true << QVariant(5);
        QTest::addRow("%sreplaced", prefix) << map << QVariantList{5, 7.5} << true << QVariant(7.5);
        // Writing an invalid variant removes the key: after 5 and then an invalid value, the
        // lookup finds nothing.
        QTest::addRow("%sinvalid removes", prefix) << map << QVariantList{5, QVariant()} << false << QVariant();
        QTest::addRow("%sinvalid on absent", prefix) << map << QVariantList{QVariant()} << false << QVariant();
        // A variant with a null string is null but still valid. Validity alone decides on removal,
        // so the key stays.
        QTest::addRow("%snull string is a value", prefix)
            << map << QVariantList{QString()} << true << QVariant(QString());
    }
}

void TestReflectableData::attributes()
{
    QFETCH(Map, map);
    QFETCH(QVariantList, writes);
    QFETCH(bool, present);
    QFETCH(QVariant, expected);

    TestRecord record;
    ReflectableData item(&record, recordIndex("count"), 0u);
    const QString name = QStringLiteral("minimum");
    for (const QVariant& value : writes) {
        if (map == Map::Editing)
            item.setAttribute(name, value);
        else
            item.setFixedAttribute(name, value);
    }

    const bool editing = map == Map::Editing;
    // The writes go to one map, but both are read, so a value that ended up in the wrong map fails
    // here.
    QCOMPARE(item.hasAttribute(name), editing && present);
    QCOMPARE(item.attribute(name), editing ? expected : QVariant());
    QCOMPARE(item.hasFixedAttribute(name), !editing && present);
    QCOMPARE(item.fixedAttribute(name), editing ? QVariant() : expected);

    // Clearing empties the editing map only.
    item.clearAttributes();
    QVERIFY(!item.hasAttribute(name));
    QCOMPARE(item.hasFixedAttribute(name), !editing && present);
}

void TestReflectableData::typeTests_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<bool>("enumeration");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<bool>("boolean");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<bool>("registerEnum");

    QTest::newRow("int") << QByteArray("count") << false << true << false << 0 << false;
    QTest::newRow("unsigned") << QByteArray("total") << false << true << false << 0 << false;
    QTest::newRow("double") << QByteArray("ratio") << false << true << false << 0 << false;
    QTest::newRow("WORD") << QByteArray("word") << false << true << false << 0 << false;
    QTest::newRow("bool") << QByteArray("enabled") << false << false << true << 0 << false;
    QTest::newRow("text") << QByteArray("name") << false << false << false << 0 << false;
    // Once registered, an enum reports its own type instead of int; the answers must not change.
    QTest::newRow("enum") << QByteArray("mode") << true << true << false << 0 << false;
    // This row has to follow the plain enum row. Registration lasts for the rest of the process,
    // so in the opposite order the plain row would also run with the enumeration registered.
    QTest::newRow("registered enum") << QByteArray("mode") << true << true << false << 0 << true;
    QTest::newRow("record pointer") << QByteArray("nested") << false << false << false << 0 << false;
    // The three warnings are one for each type question, since none of them can be answered for
    // this property.
    QTest::newRow("unregistered") << QByteArray("opaque") << false << false << false << 3 << false;
    QTest::newRow("released") << QByteArray() << false << false << false << 3 << false;
}

void TestReflectableData::typeTests()
{
    QFETCH(QByteArray, property);
    QFETCH(bool, enumeration);
    QFETCH(bool, numeric);
    QFETCH(bool, boolean);
    QFETCH(int, warnings);
    QFETCH(bool, registerEnum);

    // Types registered by a program get ids from User upwards, so this confirms that the
    // enumeration now has a type of its own.
    if (registerEnum)
        QVERIFY(qRegisterMetaType<TestRecord::Mode>() >= QMetaType::User);
    TestRecord record;
    // An empty name stands for the released row and gives index -1, which refers to no property
    // although the record itself is alive.
    ReflectableData item(&record, property.isEmpty() ? -1 : recordIndex(property.constData()), 0u);
    // Made after the item, so only warnings caused by the type questions are counted.
    tovren::test::LogCapture log(assertLogger);
    QCOMPARE(item.isEnumeration(), enumeration);
    QCOMPARE(item.isNumeric(), numeric);
    QCOMPARE(item.isBoolean(), boolean);
    QCOMPARE(log.texts(QStringLiteral("WARN")).size(), warnings);
}

void TestReflectableData::outlivesRecord_data()
{
    QTest::addColumn<bool>("connected");

    QTest::newRow("told by destroyed()") << true;
    // The row must not hand out a dead record even when nobody connected it.
    QTest::newRow("not told") << false;
}

// Once the record is gone the item has to return null and index -1, with or without the signal.
// Flags and fixed attributes stay in both cases; they describe the row and do not need the record.
void TestReflectableData::outlivesRecord()
{
    QFETCH(bool, connected);

    auto record = std::make_unique<TestRecord>();
    ReflectableData item(record.get(), recordIndex("count"), GeneralDataClass::READ_ONLY);
    if (connected)
        connect(record.get(), &QObject::destroyed, &item, &ReflectableData::objectDestroyed);
    item.setAttribute(QStringLiteral("minimum"), 0);
    item.setFixedAttribute(QStringLiteral("originalValue"), 3);
    item.setEditorMetaObject(&QObject::staticMetaObject);

    record.reset();

    QCOMPARE(item.dataObject(), nullptr);
    QCOMPARE(item.dataIndex(), -1);
    QCOMPARE(item.dataLocation(), GeneralDataLocation{});
    QCOMPARE(item.resolveDataLocation({QStringLiteral("depth")}), GeneralDataLocation{});
    QCOMPARE(item.fixedAttribute(QStringLiteral("originalValue")), QVariant(3));
    QCOMPARE(item.flags(), unsigned(GeneralDataClass::READ_ONLY));
    // Here the two cases part: objectDestroyed() clears the editing attributes and the editor
    // meta-object, so without the connection both are still there.
    QCOMPARE(item.hasAttribute(QStringLiteral("minimum")), !connected);
    QCOMPARE(item.editorMetaObject(), connected ? nullptr : &QObject::staticMetaObject);
    // Capturing starts only now, so the single expected warning belongs to isNumeric() on the dead
    // record.
    tovren::test::LogCapture log(assertLogger);
    QVERIFY(!item.isNumeric());
    QCOMPARE(log.texts(QStringLiteral("WARN")).size(), 1);
}

// Does for the root what outlivesRecord does for a data row: the record pointer turns null whether
// or not the signal is connected, and the waiting flag is kept.
void TestReflectableData::headerOutlivesRecord()
{
    for (const bool connected : {true, false}) {
        auto record = std::make_unique<TestRecord>();
        ReflectableHeaderData root(record.get());
        if (connected)
            connect(record.get(), &QObject::destroyed, &root, &ReflectableHeaderData::objectDestroyed);
        root.setFlag(GeneralDataClass::ROOT_WAIT_MASK, true);
        record.reset();
        QCOMPARE(root.dataObject(), nullptr);
        QCOMPARE(root.flags(), unsigned(GeneralDataClass::ROOT_WAIT_MASK));
    }
}

// objectDestroyed() has to compare the object it is given with its own record. Otherwise the end
// of any connected object would strip the row of its record and attributes.
void TestReflectableData::otherObjectDestroyedChangesNothing()
{
    TestRecord record;
    ReflectableData item(&record, recordIndex("count"), 0u);
    ReflectableHeaderData root(&record);
    item.setAttribute(QStringLiteral("minimum"), 0);
    item.setEditorMetaObject(&QObject::staticMetaObject);
    {
        // Destroyed at the end of this block, which emits destroyed() and runs both slots before
        // the checks below.
        QObject other;
        connect(&other, &QObject::destroyed, &item, &ReflectableData::objectDestroyed);
        connect(&other, &QObject::destroyed, &root, &ReflectableHeaderData::objectDestroyed);
    }
    // A null argument has to be ignored as well, as it is not the record the item holds.
    item.objectDestroyed(nullptr);
    QCOMPARE(item.dataLocation(), (GeneralDataLocation{&record, recordIndex("count")}));
    QVERIFY(item.hasAttribute(QStringLiteral("minimum")));
    QCOMPARE(item.editorMetaObject(), &QObject::staticMetaObject);
    QCOMPARE(root.dataObject(), &record);
}

// An item can be released and then given another record and property. After that, news about the
// old record must no longer affect it.
void TestReflectableData::releaseAndRebind()
{
    TestRecord record;
    TestRecord other;
    ReflectableData item(&record, recordIndex("count"), 0u);
    item.setAttribute(QStringLiteral("minimum"), 0);
    item.setEditorMetaObject(&QObject::staticMetaObject);

    item.releaseData();
    QCOMPARE(item.dataLocation(), GeneralDataLocation{});
    QCOMPARE(item.editorMetaObject(), nullptr);
    // Releasing drops the location and the editor meta-object but keeps the editing attributes,
    // unlike the record's destruction, which clears them too.
    QVERIFY(item.hasAttribute(QStringLiteral("minimum")));

    item.setDataObject(&other, recordIndex("ratio"));
    QCOMPARE(item.dataLocation(), (GeneralDataLocation{&other, recordIndex("ratio")}));
    QVERIFY(item.isNumeric());
    // The row now follows the new record's death, not the old one's.
    connect(&other, &QObject::destroyed, &item, &ReflectableData::objectDestroyed);
    // Called by hand with the old record, which is still alive, to show that the item compares
    // with the record it holds now.
    item.objectDestroyed(&record);
    QCOMPARE(item.dataObject(), &other);
}

void TestReflectableData::resolveDataLocation_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QVariantList>("path");
    QTest::addColumn<Target>("target");
    QTest::addColumn<QByteArray>("targetProperty");
    QTest::addColumn<bool>("warns");

    // An index in a path counts within the record reached so far, so it is taken from NestedRecord
    // and not from TestRecord.
    const int nestedDepth = indexOf(NestedRecord::staticMetaObject, "depth");
    const QByteArray none;
    QTest::newRow("empty path") << QByteArray("count") << QVariantList() << Target::Record << QByteArray("count")
                                << false;
    QTest::newRow("by name") << QByteArray("nested") << QVariantList{"depth"} << Target::Nested
                             << QByteArray("depth") << false;
    QTest::newRow("by byte name") << QByteArray("nested") << QVariantList{QByteArray("depth")} << Target::Nested
                                  << QByteArray("depth") << false;
    QTest::newRow("by index") << QByteArray("nested") << QVariantList{nestedDepth} << Target::Nested
                              << QByteArray("depth") << false;
    // "inner" leads from the nested record to the next one and "depth" names the property there,
    // so the result is the inner object together with its own index.
    QTest::newRow("two levels") << QByteArray("nested") << QVariantList{"inner", "depth"} << Target::Inner
                                << QByteArray("depth") << false;
    // A name that does not exist is no failure: the object reached so far is returned with index
    // -1, and nothing is logged.
    QTest::newRow("absent name") << QByteArray("nested") << QVariantList{"absent"} << Target::Nested << none
                                 << false;
    // The walk ends at the first absent name. The "depth" after it exists in the nested record but
    // must not be looked up.
    QTest::newRow("stops after an absent name")
        << QByteArray("nested") << QVariantList{"absent", "depth"} << Target::Nested << none << false;
    // An element that is neither a name nor an index is treated like an absent name.
    QTest::newRow("element of another kind")
        << QByteArray("nested") << QVariantList{QPointF(1, 2)} << Target::Nested << none << false;
    // Walking on from a property that yields no record gives a null location and a warning, in
    // contrast to the silent -1 for an absent name.
    QTest::newRow("through a number") << QByteArray("count") << QVariantList{"depth"} << Target::Null << none
                                      << true;
    QTest::newRow("through an int pointer") << QByteArray("counter") << QVariantList{"depth"} << Target::Null
                                            << none << true;
    // Held by value: the number must never be taken for a record's address.
    QTest::newRow("through the by-value identification")
        << QByteArray("identification") << QVariantList{"depth"} << Target::Null << none << true;
    QTest::newRow("through a null record") << QByteArray("missing") << QVariantList{"depth"} << Target::Null
                                           << none << true;
}

void TestReflectableData::resolveDataLocation()
{
    QFETCH(QByteArray, start);
    QFETCH(QVariantList, path);
    QFETCH(Target, target);
    QFETCH(QByteArray, targetProperty);
    QFETCH(bool, warns);

    TestRecord record;
    // Ordered as in Target, since the enumerator's number serves as the index.
    QObject* const objects[] = {nullptr, &record, record.nested(), record.nested()->inner()};
    QObject* expectedObject = objects[int(target)];
    // The index is looked up in the expected object's own class. It is -1 if there is no object or
    // no property is named, which matches the empty location or a walk that ended early.
    const int expectedIndex = expectedObject && !targetProperty.isEmpty()
                                  ? expectedObject->metaObject()->indexOfProperty(targetProperty.constData())
                                  : -1;

    ReflectableData item(&record, recordIndex(start.constData()), 0u);
    tovren::test::LogCapture log(assertLogger);
    QCOMPARE(item.resolveDataLocation(path), (GeneralDataLocation{expectedObject, expectedIndex}));
    // A refused walk has to warn exactly once, and the other paths must log nothing.
    QCOMPARE(log.texts(QStringLiteral("WARN")).size(), warns ? 1 : 0);
}

QUORVEL_TEST_MAIN(TestReflectableData)
#include "tst_ReflectableData.moc"
