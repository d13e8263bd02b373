/*
 * Feeds rows with known flag words and record fields to the tree node handler and to the free
 * functions itemNodeKind and itemValue, then compares the answers with fixed expectations. Qt Test
 * runs each slot once per row of the table filled by the slot of the same name ending in _data, so
 * column names and types must agree between the two. Rows come from a SteppingRecordTree whose
 * flag word is then overwritten, or are built directly from a record, a property index and a word.
 * Where faults matter, a log capture counts warnings, so silence is tested as well as noise.
 */
#include "core/LibraryMetaTypes.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableItemValue.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeNodeHandler.h"
#include "platform/common_messages/balancing/CSet.h"
#include "platform/common_messages/monitoring/CMonitoringSet.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SteppingRecordTree.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

#include <functional>
#include <memory>

using tovren::Quorvel::general::GeneralDataClass;
using tovren::Quorvel::reflectable::itemNodeKind;
using tovren::Quorvel::reflectable::itemValue;
using tovren::Quorvel::reflectable::ReflectableData;
using tovren::Quorvel::reflectable::ReflectableTreeNodeHandler;
using tovren::test::LogCapture;
using tovren::test::SteppingRecord;
using tovren::test::SteppingRecordTree;

namespace {

// The tests that expect no messages under this name also expect a nonzero count from the same
// capture, which shows that the capture does listen to the right logger.
const QString assertLogger = QStringLiteral("tovren.QtAssert");

using RecordChange = std::function<void(SteppingRecord&)>;

// Replaces the whole flag word instead of adding to it. Bits the row got while the tree was built
// would otherwise mix with the word under test and change the expected state.
void setWord(GeneralDataClass* item, unsigned word)
{
    item->setFlag(~0u, false);
    item->setFlag(word, true);
}

// A type nobody registers with the meta-type system.
struct Unregistered
{
};

} // namespace

// A record with a field of a type the tree cannot read.
class OpaqueRecord : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Unregistered opaque READ opaque)

public:
    // The property is declared with a getter and found by name, so a failed read in the tests
    // comes down to its type and not to a missing property.
    Unregistered opaque() const { return {}; }
};

// Lets a std::function be a table column and be fetched again by QFETCH. The macro specialises a
// Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(RecordChange)

class TestReflectableTreeNodeHandler : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once before the other slots and their tables, so the types are
    // registered by the time a row is built or read.
    void initTestCase() { tovren::Quorvel::registerLibraryMetaTypes(); }
    void nodeStateByFlagWord_data();
    void nodeStateByFlagWord();
    void nullItem();
    void expansionTouchesOnlyItsBit();
    void strategySelector_data();
    void strategySelector();
    void itemValueByType_data();
    void itemValueByType();
    void modifiedFollowsOriginalValue_data();
    void modifiedFollowsOriginalValue();
    void rowsWithoutReadableProperty();
};

// Kind is 3 for a value, 1 once bit 0x10 is set, and 2 when 0x10 is joined by a channel bit. For
// example, 0x10010 is 0x10000 plus 0x10 and gives 2, while 0x10 alone gives 1. Each of 0x2, 0x4
// and 0x8 hides a value without altering its kind. A value is grayed by bit 0x1 or by lacking a
// setter.
void TestReflectableTreeNodeHandler::nodeStateByFlagWord_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<unsigned>("word");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("grayed");
    QTest::addColumn<bool>("expandable");
    QTest::addColumn<bool>("channelGroup");
    // "fixed" has no setter, "count" has one.
    QTest::newRow("plain value") << QByteArray("count") << 0u << 3 << true << false << false << false;
    QTest::newRow("read-only value") << QByteArray("count") << 0x1u << 3 << true << true << false << false;
    // The modified bit must leave kind, visibility and graying as they are; the test function
    // checks the bit itself through isModified.
    QTest::newRow("modified value") << QByteArray("count") << 0x1000u << 3 << true << false << false << false;
    QTest::newRow("value without setter") << QByteArray("fixed") << 0u << 3 << true << true << false << false;
    QTest::newRow("hidden by rule") << QByteArray("count") << 0x2u << 3 << false << false << false << false;
    QTest::newRow("hidden unavailable") << QByteArray("count") << 0x4u << 3 << false << false << false << false;
    QTest::newRow("hidden without record") << QByteArray("count") << 0x8u << 3 << false << false << false << false;
    QTest::newRow("group") << QByteArray("count") << 0x10u << 1 << true << false << true << false;
    // A group follows its read-only bit alone, setter or not.
    QTest::newRow("group without setter") << QByteArray("fixed") << 0x10u << 1 << true << false << true << false;
    QTest::newRow("read-only group") << QByteArray("fixed") << 0x11u << 1 << true << true << true << false;
    QTest::newRow("channel group") << QByteArray("count") << 0x10010u << 2 << true << false << true << true;
    QTest::newRow("other channel bit") << QByteArray("count") << 0x80010u << 2 << true << false << true << true;
    // A channel bit counts only together with 0x10. Alone it leaves a plain value that can't be
    // expanded and isn't reported as a channel group.
    QTest::newRow("channel bit without header") << QByteArray("count") << 0x10000u << 3 << true << false << false
                                                << false;
}

void TestReflectableTreeNodeHandler::nodeStateByFlagWord()
{
    QFETCH(QByteArray, property);
    QFETCH(unsigned, word);
    QFETCH(int, kind);
    QFETCH(bool, visible);
    QFETCH(bool, grayed);
    QFETCH(bool, expandable);
    QFETCH(bool, channelGroup);
    SteppingRecordTree tree;
    ReflectableData* item = tree.row(property);
    // QVERIFY returns from the function on failure, so a missing row never reaches setWord, which
    // dereferences it.
    QVERIFY(item);
    setWord(item, word);
    ReflectableTreeNodeHandler handler;

    QCOMPARE(handler.nodeKind(item), kind);
    QCOMPARE(itemNodeKind(item), kind);
    QCOMPARE(handler.isVisible(item), visible);
    QCOMPARE(handler.isGrayed(item), grayed);
    // Starts as the opposite of the expected result, so a handler that forgets to write the out
    // parameter fails in every row, including those that expect false.
    bool channel = !channelGroup;
    QCOMPARE(handler.isExpandable(item, &channel), expandable);
    QCOMPARE(channel, channelGroup);
    // Needs no column of its own, because the expectation follows from bit 0x1000 of the word.
    QCOMPARE(handler.isModified(item), (word & 0x1000) != 0);
}

void TestReflectableTreeNodeHandler::nullItem()
{
    ReflectableTreeNodeHandler handler;
    LogCapture log(assertLogger);
    // The four out parameters start as true, so finding them false later proves that the handler
    // wrote them even without a row.
    bool channel = true;
    bool changed = true;
    bool atMin = true;
    bool atMax = true;
    QCOMPARE(handler.nodeKind(nullptr), 1);
    QVERIFY(!handler.isVisible(nullptr));
    QVERIFY(!handler.isExpanded(nullptr));
    // Calls without a result are covered by returning normally and by the empty log checked
    // further down.
    handler.setExpanded(nullptr, true);
    QVERIFY(!handler.isStrategySelector(nullptr));
    QVERIFY(!handler.isExpandable(nullptr, &channel));
    QVERIFY(!channel);
    QVERIFY(!handler.increment(nullptr, changed));
    QVERIFY(!changed);
    QVERIFY(!handler.crementableData(nullptr, atMin, atMax));
    QVERIFY(!atMin && !atMax);
    QVERIFY(!handler.isModified(nullptr));
    QVERIFY(!handler.isGrayed(nullptr));
    handler.updateModified(nullptr);
    handler.updateExposed(nullptr);
    handler.updateMarked(nullptr);
    // The interface treats a null row as nothing to do; only the free function calls it a fault.
    QCOMPARE(log.messages().size(), 0);
    // Must follow the check for an empty log, since this call adds a warning. It answers 0,
    // whereas the handler's nodeKind answers 1 for the same null row.
    QCOMPARE(itemNodeKind(nullptr), 0);
    QCOMPARE(log.messages("WARN").size(), 1);
}

// Compares the whole word and not just isExpanded, so a change to a neighbouring bit shows up. The
// start value 0x11011 has bit 0x100 clear; expanding gives 0x11111 and collapsing must bring back
// exactly 0x11011.
void TestReflectableTreeNodeHandler::expansionTouchesOnlyItsBit()
{
    SteppingRecord record;
    ReflectableData item(&record, record.metaObject()->indexOfProperty("count"), 0x11011);
    ReflectableTreeNodeHandler handler;
    handler.setExpanded(&item, true);
    QVERIFY(handler.isExpanded(&item));
    QCOMPARE(item.flags(), 0x11111u);
    handler.setExpanded(&item, false);
    QVERIFY(!handler.isExpanded(&item));
    QCOMPARE(item.flags(), 0x11011u);
}

void TestReflectableTreeNodeHandler::strategySelector_data()
{
    QTest::addColumn<QObject*>("record");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<bool>("selector");
    // The records are kept by the test object and live as long as it does.
    static common_messages::balancing::CSet set;
    // Static storage matters here: the table holds bare pointers, which the test function uses
    // after this function has returned.
    static common_messages::monitoring::CMonitoringSet monitoringSet;
    // The cast is needed because the column was declared as QObject*, and Qt Test checks that the
    // streamed type is exactly the column's type.
    QTest::newRow("set's strategy") << static_cast<QObject*>(&set) << QByteArray("balancingStrategy") << true;
    QTest::newRow("set's other enum") << static_cast<QObject*>(&set) << QByteArray("independentPlanesMode") << false;
    QTest::newRow("set's number") << static_cast<QObject*>(&set) << QByteArray("setNumber") << false;
    QTest::newRow("other record") << static_cast<QObject*>(&monitoringSet) << QByteArray("setNumber") << false;
}

void TestReflectableTreeNodeHandler::strategySelector()
{
    QFETCH(QObject*, record);
    QFETCH(QByteArray, property);
    QFETCH(bool, selector);
    ReflectableTreeNodeHandler handler;
    // The flag word is zero, so the answer can't come from a flag and has to come from the record
    // and its property.
    ReflectableData item(record, record->metaObject()->indexOfProperty(property), 0);
    QCOMPARE(handler.isStrategySelector(&item), selector);
}

// The numbers, the bool and the enum repeat what the test function writes into its record. The
// label and names rows rely on what a new SteppingRecord holds, because the test doesn't set those
// fields.
void TestReflectableTreeNodeHandler::itemValueByType_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("int") << QByteArray("count") << QVariant(-3);
    QTest::newRow("uint") << QByteArray("total") << QVariant(4u);
    // The explicit type keeps the variant from holding an int, which a bare 5 would give and which
    // would send the row through the looser int comparison.
    QTest::newRow("word") << QByteArray("word") << QVariant::fromValue<common_messages::WORD>(5);
    QTest::newRow("double") << QByteArray("ratio") << QVariant(0.25);
    QTest::newRow("bool") << QByteArray("enabled") << QVariant(true);
    QTest::newRow("text") << QByteArray("label") << QVariant(QStringLiteral("name"));
    QTest::newRow("enum as its int") << QByteArray("mode") << QVariant(2);
    QTest::newRow("list") << QByteArray("names") << QVariant(QStringLiteral("- - -"));
}

void TestReflectableTreeNodeHandler::itemValueByType()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    SteppingRecord record;
    record.m_count = -3;
    record.m_total = 4;
    record.m_word = 5;
    record.m_ratio = 0.25;
    record.m_enabled = true;
    record.m_mode = SteppingRecord::Mid;
    ReflectableData item(&record, record.metaObject()->indexOfProperty(property), 0);
    const QVariant read = itemValue(&item);
    // Rows expecting an int compare just the number, so the mode row accepts 2 whichever type the
    // variant carries. An invalid variant would convert to 0 and still fail, as these rows expect
    // -3 and 2.
    if (value.userType() == QMetaType::Int)
        QCOMPARE(read.toInt(), value.toInt());
    else
        QCOMPARE(read, value);
}

// The word column sets the modified bit before the update. In the four judged rows the expected
// result is the opposite of that start, so an update that does nothing fails them; the last two
// rows expect the bit to stay.
void TestReflectableTreeNodeHandler::modifiedFollowsOriginalValue_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<unsigned>("word");
    QTest::addColumn<RecordChange>("change");
    QTest::addColumn<bool>("modified");
    const auto changeCount = [](SteppingRecord& record) { record.m_count = 9; };
    // Only the final value counts: the field passes through High and ends on Low before the
    // handler looks. The row expects the modified bit to be cleared, so Low has to be the value
    // the record started with.
    const auto changeBack = [](SteppingRecord& record) {
        record.m_mode = SteppingRecord::High;
        record.m_mode = SteppingRecord::Low;
    };
    const auto changeMode = [](SteppingRecord& record) { record.m_mode = SteppingRecord::High; };
    const auto nothing = [](SteppingRecord&) {};
    // Each lambda has a type of its own, so it is wrapped to match the column's std::function
    // type.
    QTest::newRow("changed value") << QByteArray("count") << 0u << RecordChange(changeCount)
                                   << true;
    QTest::newRow("changed enum") << QByteArray("mode") << 0u << RecordChange(changeMode)
                                  << true;
    QTest::newRow("changed back") << QByteArray("mode") << 0x1000u << RecordChange(changeBack)
                                  << false;
    QTest::newRow("unchanged clears") << QByteArray("count") << 0x1000u << RecordChange(nothing)
                                      << false;
    // Neither a group nor a field without setter is judged.
    QTest::newRow("group keeps") << QByteArray("count") << 0x1010u << RecordChange(nothing)
                                 << true;
    QTest::newRow("no setter keeps") << QByteArray("fixed") << 0x1000u << RecordChange(nothing)
                                     << true;
}

void TestReflectableTreeNodeHandler::modifiedFollowsOriginalValue()
{
    QFETCH(QByteArray, property);
    QFETCH(unsigned, word);
    QFETCH(RecordChange, change);
    QFETCH(bool, modified);
    SteppingRecordTree tree;
    ReflectableData* item = tree.row(property);
    QVERIFY(item);
    setWord(item, word);
    // The change comes after the tree was built on the record and before updateModified, so the
    // handler has a difference to find.
    change(tree.record);
    ReflectableTreeNodeHandler handler;
    handler.updateModified(item);
    QCOMPARE(handler.isModified(item), modified);
}

void TestReflectableTreeNodeHandler::rowsWithoutReadableProperty()
{
    // Allocated on the heap so that it can be deleted while the row pointing to it lives on. The
    // property index has to be taken before the delete.
    auto* record = new SteppingRecord;
    ReflectableData orphan(record, record->metaObject()->indexOfProperty("count"), 0);
    delete record;
    OpaqueRecord opaqueRecord;
    ReflectableData opaque(&opaqueRecord, opaqueRecord.metaObject()->indexOfProperty("opaque"), 0);
    ReflectableTreeNodeHandler handler;
    LogCapture log(assertLogger);
    bool changed = true;

    QVERIFY(!itemValue(&orphan).isValid());
    QVERIFY(!itemValue(&opaque).isValid());
    QCOMPARE(log.messages("WARN").size(), 2);
    // Clearing between the steps makes each count cover only the calls since the last clear.
    log.clear();
    // A row whose record is gone is no strategy selector, and that is no fault.
    QVERIFY(!handler.isStrategySelector(&orphan));
    QCOMPARE(log.messages("WARN").size(), 0);
    // Here the record still exists but its property can't be read, so the answer is again false,
    // this time with one warning.
    QVERIFY(!handler.isStrategySelector(&opaque));
    QCOMPARE(log.messages("WARN").size(), 1);
    log.clear();
    QVERIFY(!handler.isGrayed(&orphan));
    QVERIFY(!handler.increment(&orphan, changed));
    QVERIFY(!changed);
    // Graying and incrementing do report a lost record, with two warnings between them, yet both
    // still answer false and changed is reset.
    QCOMPARE(log.messages("WARN").size(), 2);
}

QUORVEL_TEST_MAIN(TestReflectableTreeNodeHandler)

#include "tst_ReflectableTreeNodeHandler.moc"
