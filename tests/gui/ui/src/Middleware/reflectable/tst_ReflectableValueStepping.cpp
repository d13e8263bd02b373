/*
 * Checks how rows of a property tree step their values up and down, and how value lists set marks
 * on a row. The data functions fill tables whose Setup entries run only after the tree is built,
 * so a row keeps the record's defaults as its originals while the record moves to the case's
 * starting point. The handler then steps the row, and the tests compare its answer, its out
 * parameters, the record's value and the modified state. enumWalk runs on hand-made sequences, and
 * the direct enum steps are called with their circulate argument, which the handler calls here do
 * not take.
 */
#include "core/LibraryMetaTypes.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableEnumWalk.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeNodeHandler.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableValueStepping.h"
#include "platform/common_messages/ReflectableEnumSequence.h"
#include "tests/support/SteppingRecordTree.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/ValueKindsRecord.h"

#include <QtTest>

#include <climits>
#include <functional>

using tovren::Quorvel::reflectable::enumDecrement;
using tovren::Quorvel::reflectable::enumIncrement;
using tovren::Quorvel::reflectable::enumWalk;
using tovren::Quorvel::reflectable::ReflectableData;
using tovren::Quorvel::reflectable::ReflectableTreeNodeHandler;
using tovren::test::SteppingRecord;
using tovren::test::SteppingRecordTree;

namespace {

// Bits of a row's flag word, given as plain numbers so that cases can combine them: kHeader |
// kExpanded is 0x110, an expanded group.
constexpr unsigned kReadOnly = 0x1;
constexpr unsigned kHeader = 0x10;
constexpr unsigned kExpanded = 0x100;
constexpr unsigned kModified = 0x1000;
constexpr unsigned kExposed = 0x2000;
constexpr unsigned kMarked = 0x4000;

// Puts record and row where a case starts; the tree has just been built from the record's defaults.
using Setup = std::function<void(SteppingRecord&, ReflectableData*)>;

// Travels through the test tables as a column value, so one test function can serve both
// directions.
enum class Step { Increment, Decrement };

// A Setup must be callable in every row, because the test functions run it without checking for an
// empty function.
Setup none()
{
    return [](SteppingRecord&, ReflectableData*) {};
}

// Leaves the record alone and sets bits on the row. The word is captured by value because the
// function runs later, when the data function has long returned.
Setup flags(unsigned word)
{
    return [word](SteppingRecord&, ReflectableData* item) { item->setFlag(word, true); };
}

// The value the record holds for the row's property, an enum as its int.
QVariant heldValue(SteppingRecord& record, const QByteArray& property)
{
    const QVariant value = record.property(property.constData());
    // An enum property is read as a variant of the enum's own type, while the tables write plain
    // ints such as QVariant(2); converting here lets both sides compare equal. Other kinds keep
    // their type.
    return record.metaObject()->property(record.metaObject()->indexOfProperty(property)).isEnumType()
        ? QVariant(value.toInt())
        : value;
}

} // namespace

// QTest passes column values through QVariant, so both types need a metatype. The macro
// specialises a Qt template and therefore has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Step)

class TestReflectableValueStepping : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this once before the first case, so the metatypes are registered before any tree
    // is built.
    void initTestCase() { tovren::Quorvel::registerLibraryMetaTypes(); }
    void stepByKind_data();
    void stepByKind();
    void boolStepWriteBack_data();
    void boolStepWriteBack();
    void stepState_data();
    void stepState();
    void enumWalks_data();
    void enumWalks();
    void directEnumStepsCirculate();
    void valueMarks_data();
    void valueMarks();
};

// "handled" is the handler's return value and "changed" its out parameter. They differ on purpose:
// a number at its limit or a read-only row is handled without a change, while a kind or enum
// position that offers no step is not handled.
void TestReflectableValueStepping::stepByKind_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<Step>("step");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("modified");
    // Wraps a change that needs the record but not the row. The inner function is copied into the
    // Setup, since it must outlive this data function.
    const auto set = [](std::function<void(SteppingRecord&)> change) {
        return Setup([change](SteppingRecord& record, ReflectableData*) { change(record); });
    };
    const Step up = Step::Increment;
    const Step down = Step::Decrement;
    // "count" -20 .. 100000, "ratio" -5.0 .. 50.0 by getters; "total" 0 .. INT_MAX - 1 and "word"
    // 0 .. 65534 by the populator's defaults.
    QTest::newRow("int up") << QByteArray("count") << none() << up << true << true << QVariant(1) << true;
    // Nothing changes, yet the row must come out as modified: -20 differs from the original 0, and
    // the setup did not set the mark itself. So a numeric step refreshes the modified state even
    // at the limit.
    QTest::newRow("int at minimum") << QByteArray("count") << set([](SteppingRecord& r) { r.m_count = -20; }) << down
                                    << true << false << QVariant(-20) << true;
    // The mark is set by hand first, so the case proves that it is cleared: 1 - 1 = 0 is the
    // original value again.
    QTest::newRow("int back to original") << QByteArray("count")
                                          << Setup([](SteppingRecord& r, ReflectableData* item) {
                                                 r.m_count = 1;
                                                 item->setFlag(kModified, true);
                                             })
                                          << down << true << true << QVariant(0) << false;
    // A step larger than the room left stops at the minimum instead of wrapping round as unsigned
    // arithmetic would: 3 - 10 gives 0. That still counts as a change, and as 0 is the original,
    // the row ends unmodified.
    QTest::newRow("uint down by 10 from 3") << QByteArray("total")
                                            << Setup([](SteppingRecord& r, ReflectableData* item) {
                                                   r.m_total = 3;
                                                   item->setAttribute(QStringLiteral("singleStep"), 10);
                                               })
                                            << down << true << true << QVariant(0u) << false;
    // The upper limit is INT_MAX - 1, not INT_MAX, so the step up must leave the value as it is.
    QTest::newRow("uint at maximum") << QByteArray("total") << set([](SteppingRecord& r) { r.m_total = INT_MAX - 1; })
                                     << up << true << false << QVariant(uint(INT_MAX - 1)) << true;
    QTest::newRow("word up") << QByteArray("word") << none() << up << true << true
                             << QVariant::fromValue<quint16>(1) << true;
    // 65534 is the limit although a quint16 could hold 65535, so the step must stop by the row's
    // maximum and not by the type's.
    QTest::newRow("word at maximum") << QByteArray("word") << set([](SteppingRecord& r) { r.m_word = 65534; }) << up
                                     << true << false << QVariant::fromValue<quint16>(65534) << true;
    // With no singleStep set on the row, a double moves by 1: 0.0 becomes 1.0.
    QTest::newRow("double by default step") << QByteArray("ratio") << none() << up << true << true << QVariant(1.0)
                                            << true;
    // 49.5 + 1 would be 50.5, which is cut to the maximum 50.0. The value still moved, so this is
    // a change, unlike a step that starts at the limit.
    QTest::newRow("double at maximum") << QByteArray("ratio") << set([](SteppingRecord& r) { r.m_ratio = 49.5; }) << up
                                       << true << true << QVariant(50.0) << true;
    QTest::newRow("bool up") << QByteArray("enabled") << none() << up << true << true << QVariant(true) << true;
    // Up means true and down means false, not a toggle. Unlike a number at its limit, a bool
    // already at its target keeps its modified state: true differs from the original false, but
    // the row stays unmarked.
    QTest::newRow("bool already up") << QByteArray("enabled") << set([](SteppingRecord& r) { r.m_enabled = true; })
                                     << up << true << false << QVariant(true) << false;
    // The original is false, so stepping down from true restores it and leaves no modified mark.
    QTest::newRow("bool down") << QByteArray("enabled") << set([](SteppingRecord& r) { r.m_enabled = true; }) << down
                               << true << true << QVariant(false) << false;
    // The modes run Low 1, Mid 2, High 3, and the record starts at Low.
    QTest::newRow("enum up") << QByteArray("mode") << none() << up << true << true << QVariant(2) << true;
    // Below Low there is only the invalid key.
    QTest::newRow("enum down to invalid") << QByteArray("mode") << none() << down << false << false << QVariant(1)
                                          << false;
    // Through the handler an enum does not wrap from High to Low. The step is reported as not
    // handled, where a number at its maximum would be handled.
    QTest::newRow("enum at end") << QByteArray("mode") << set([](SteppingRecord& r) { r.m_mode = SteppingRecord::High; })
                                 << up << false << false << QVariant(3) << false;
    // Read-only counts as handled, so the caller learns that the row took the step but nothing
    // moved.
    QTest::newRow("read-only") << QByteArray("count") << flags(kReadOnly) << up << true << false << QVariant(0)
                               << false;
    QTest::newRow("read-only bool") << QByteArray("enabled") << flags(kReadOnly) << up << true << false
                                    << QVariant(false) << false;
    // A property without a setter is not handled at all, in contrast to a row flagged read-only;
    // its value 7 stays.
    QTest::newRow("no setter") << QByteArray("fixed") << none() << up << false << false << QVariant(7) << false;
    QTest::newRow("text") << QByteArray("label") << none() << up << false << false << QVariant(QStringLiteral("name"))
                          << false;
    QTest::newRow("list") << QByteArray("names") << none() << down << false << false
                          << QVariant(QStringList{QStringLiteral("a")}) << false;
}

void TestReflectableValueStepping::stepByKind()
{
    QFETCH(QByteArray, property);
    QFETCH(Setup, setup);
    QFETCH(Step, step);
    QFETCH(bool, handled);
    QFETCH(bool, changed);
    QFETCH(QVariant, value);
    QFETCH(bool, modified);
    SteppingRecordTree tree;
    ReflectableData* item = tree.row(property);
    QVERIFY(item);
    // Must follow the building of the tree: a value changed before that would become the row's
    // original and spoil the modified results.
    setup(tree.record, item);
    ReflectableTreeNodeHandler handler;

    // Starts as the opposite of the expected value, so a handler that forgets to write its out
    // parameter fails the case.
    bool didChange = !changed;
    const bool answer = step == Step::Increment ? handler.increment(item, didChange) : handler.decrement(item, didChange);
    QCOMPARE(answer, handled);
    QCOMPARE(didChange, changed);
    // Reads the record itself rather than the row, which proves that the step was written through.
    QCOMPARE(heldValue(tree.record, property), value);
    QCOMPARE(handler.isModified(item), modified);
}

// Covers a record that may refuse a write. The step has to report what the record holds
// afterwards, not what was sent to it.
void TestReflectableValueStepping::boolStepWriteBack_data()
{
    QTest::addColumn<bool>("refusing");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("held");
    QTest::addColumn<bool>("modified");

    // The record starts at true, its original value; the step goes down.
    QTest::newRow("taken") << false << true << false << true;
    // The step down offers false, the record stays at true, and so neither a change nor a modified
    // mark may be reported.
    QTest::newRow("kept by the record") << true << false << true << false;
}

void TestReflectableValueStepping::boolStepWriteBack()
{
    QFETCH(bool, refusing);
    QFETCH(bool, changed);
    QFETCH(bool, held);
    QFETCH(bool, modified);
    tovren::test::ValueKindsTree tree;
    ReflectableData* item = tree.row("enabled");
    QVERIFY(item);
    // Set after the tree is built, so that refusal affects just the step under test.
    tree.record.refusing = refusing;
    ReflectableTreeNodeHandler handler;

    bool didChange = !changed;
    // Handled in both cases: a refused write is still a step the handler took on.
    QVERIFY(handler.decrement(item, didChange));
    QCOMPARE(didChange, changed);
    QCOMPARE(tree.record.enabled(), held);
    QCOMPARE(handler.isModified(item), modified);
}

// "crementable" says whether the row has step controls at all, atMin and atMax whether a direction
// is blocked. Both ends set together means that the controls exist but neither direction works.
void TestReflectableValueStepping::stepState_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<bool>("crementable");
    QTest::addColumn<bool>("atMin");
    QTest::addColumn<bool>("atMax");
    const auto set = [](std::function<void(SteppingRecord&)> change) {
        return Setup([change](SteppingRecord& record, ReflectableData*) { change(record); });
    };
    QTest::newRow("int inside") << QByteArray("count") << none() << true << false << false;
    QTest::newRow("int at minimum") << QByteArray("count") << set([](SteppingRecord& r) { r.m_count = -20; }) << true
                                    << true << false;
    QTest::newRow("int at maximum") << QByteArray("count") << set([](SteppingRecord& r) { r.m_count = 100000; }) << true
                                    << false << true;
    // 200000 lies above the maximum 100000 but is not equal to it, and neither end is reported.
    // The ends are expected on an exact match, not for everything outside the range.
    QTest::newRow("int beyond maximum") << QByteArray("count") << set([](SteppingRecord& r) { r.m_count = 200000; })
                                        << true << false << false;
    // The default value 0 is also the default minimum, so an untouched row already stands at its
    // lower end.
    QTest::newRow("uint at default minimum") << QByteArray("total") << none() << true << true << false;
    QTest::newRow("word at maximum") << QByteArray("word") << set([](SteppingRecord& r) { r.m_word = 65534; }) << true
                                     << false << true;
    QTest::newRow("double at minimum") << QByteArray("ratio") << set([](SteppingRecord& r) { r.m_ratio = -5.0; })
                                       << true << true << false;
    QTest::newRow("double at 0") << QByteArray("ratio") << none() << true << false << false;
    // The value 0 is well inside -20 .. 100000; the flag alone blocks both directions.
    QTest::newRow("read-only int") << QByteArray("count") << flags(kReadOnly) << true << true << true;
    QTest::newRow("int without setter") << QByteArray("fixed") << none() << true << true << true;
    QTest::newRow("bool false") << QByteArray("enabled") << none() << true << true << false;
    QTest::newRow("bool true") << QByteArray("enabled") << set([](SteppingRecord& r) { r.m_enabled = true; }) << true
                               << false << true;
    // The walk down from Low meets nothing but the invalid key, so Low counts as the minimum
    // although it is not the first entry of the enum.
    QTest::newRow("enum after invalid key") << QByteArray("mode") << none() << true << true << false;
    QTest::newRow("enum inside") << QByteArray("mode") << set([](SteppingRecord& r) { r.m_mode = SteppingRecord::Mid; })
                                 << true << false << false;
    QTest::newRow("enum at end") << QByteArray("mode") << set([](SteppingRecord& r) { r.m_mode = SteppingRecord::High; })
                                 << true << false << true;
    QTest::newRow("read-only enum") << QByteArray("mode") << flags(kReadOnly) << true << true << true;
    // Text reports both ends as reached, whereas a list is not crementable and reports neither.
    QTest::newRow("text") << QByteArray("label") << none() << true << true << true;
    QTest::newRow("list") << QByteArray("names") << none() << false << false << false;
    // A row that can be expanded steps between collapsed and expanded.
    QTest::newRow("collapsed group") << QByteArray("names") << flags(kHeader) << true << true << false;
    QTest::newRow("expanded group") << QByteArray("names") << flags(kHeader | kExpanded) << true << false << true;
}

void TestReflectableValueStepping::stepState()
{
    QFETCH(QByteArray, property);
    QFETCH(Setup, setup);
    QFETCH(bool, crementable);
    QFETCH(bool, atMin);
    QFETCH(bool, atMax);
    SteppingRecordTree tree;
    ReflectableData* item = tree.row(property);
    QVERIFY(item);
    setup(tree.record, item);
    ReflectableTreeNodeHandler handler;
    // Inverted start values again, so that both out parameters must really be written, even for a
    // row that is not crementable.
    bool min = !atMin;
    bool max = !atMax;
    QCOMPARE(handler.crementableData(item, min, max), crementable);
    QCOMPARE(min, atMin);
    QCOMPARE(max, atMax);
}

// An invalid QVariant as the expected value means that the walk finds no target. "restrictedWalk"
// decides whether the restricted list is handed over at all, which is not the same as handing over
// an empty one.
void TestReflectableValueStepping::enumWalks_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("invalidKeys");
    QTest::addColumn<QVariantList>("restricted");
    QTest::addColumn<bool>("restrictedWalk");
    QTest::addColumn<int>("current");
    QTest::addColumn<Step>("step");
    QTest::addColumn<bool>("circulate");
    QTest::addColumn<QVariant>("expected");
    // Keys get the values 0, 1, 2, ... in the order given.
    const QStringList four = {"eInvalidA", "B", "C", "D"};
    const QStringList firstInvalid = {"eInvalidA"};
    const QVariantList noValues;
    const Step up = Step::Increment;
    const Step down = Step::Decrement;
    QTest::newRow("next") << four << firstInvalid << noValues << false << 1 << up << false << QVariant(2);
    QTest::newRow("previous") << four << firstInvalid << noValues << false << 2 << down << false << QVariant(1);
    // Below 1 lies only value 0, whose key is listed as invalid, so the walk runs out without a
    // result.
    QTest::newRow("invalid key skipped") << four << firstInvalid << noValues << false << 1 << down << false << QVariant();
    QTest::newRow("end") << four << firstInvalid << noValues << false << 3 << up << false << QVariant();
    // The walk goes 3, then round to 0, skips it because its key is invalid, and ends at 1.
    QTest::newRow("end circulates") << four << firstInvalid << noValues << false << 3 << up << true << QVariant(1);
    // Backwards only the very first entry wraps.
    QTest::newRow("no wrap before 1") << four << firstInvalid << noValues << false << 1 << down << true << QVariant();
    // The current value may itself carry an invalid key: from 0 the walk wraps to the last entry,
    // 3.
    QTest::newRow("first wraps back") << four << firstInvalid << noValues << false << 0 << down << true << QVariant(3);
    // An entry without a key is passed over like an invalid one, here value 1, even though no
    // invalid keys are given.
    QTest::newRow("empty key skipped") << QStringList{"A", "", "C", "D"} << QStringList() << noValues << false << 0 << up
                                       << false << QVariant(2);
    // "einvalida" does not match "eInvalidA", so value 0 stays a valid target.
    QTest::newRow("case-sensitive invalid") << four << QStringList{"einvalida"} << noValues << false << 1 << down
                                            << false << QVariant(0);
    // 7 has no place in the sequence to walk from, and circulating does not help.
    QTest::newRow("not in sequence") << four << firstInvalid << noValues << false << 7 << up << true << QVariant();
    QTest::newRow("restricted skipped up") << four << firstInvalid << QVariantList{2} << true << 1 << up << false
                                           << QVariant(3);
    QTest::newRow("restricted skipped down") << four << firstInvalid << QVariantList{2} << true << 3 << down << false
                                             << QVariant(1);
    QTest::newRow("restriction ignored in plain walk") << four << firstInvalid << QVariantList{2} << false << 1 << up
                                                       << false << QVariant(2);
    // From a forbidden value the walk starts at the far end, that entry included.
    QTest::newRow("from restricted down") << four << firstInvalid << QVariantList{2} << true << 2 << down << false
                                          << QVariant(3);
    // Going up, the far end is the first entry: 0 is skipped for its invalid key, which leaves 1.
    QTest::newRow("from restricted up") << four << firstInvalid << QVariantList{2} << true << 2 << up << false
                                        << QVariant(1);
    // An empty list forbids nothing, so the step from 3 goes to its plain neighbour 2.
    QTest::newRow("empty restriction list") << four << firstInvalid << noValues << true << 3 << down << false
                                            << QVariant(2);
}

void TestReflectableValueStepping::enumWalks()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, invalidKeys);
    QFETCH(QVariantList, restricted);
    QFETCH(bool, restrictedWalk);
    QFETCH(int, current);
    QFETCH(Step, step);
    QFETCH(bool, circulate);
    QFETCH(QVariant, expected);
    common_messages::ReflectableEnumSequence sequence;
    // The position doubles as the value, so the numbers in the table can be read straight off the
    // key list.
    for (int k = 0; k < keys.size(); ++k)
        QVERIFY(sequence.insert(keys.at(k), k));
    // A null pointer selects the plain walk, even where the row has filled the restricted list.
    const QVariant result =
        enumWalk(sequence, current, step == Step::Increment, circulate, invalidKeys, restrictedWalk ? &restricted : nullptr);
    QCOMPARE(result, expected);
}

// Follows one row through a chain of steps in which each call starts from the value the previous
// one left, so the order of the calls matters.
void TestReflectableValueStepping::directEnumStepsCirculate()
{
    SteppingRecordTree tree;
    SteppingRecord& record = tree.record;
    record.m_mode = SteppingRecord::High;
    ReflectableData* item = tree.row("mode");
    QVERIFY(item);
    // Makes High the original value. Otherwise Low, the record's default, would be the original,
    // and the wrapped step below could not show a modified row.
    item->setFixedAttribute(QStringLiteral("originalValue"), int(SteppingRecord::High));
    // Starts as true so that the refused step has to set it to false.
    bool changed = true;
    QVERIFY(!enumIncrement(item, changed, false));
    QVERIFY(!changed);
    QVERIFY(enumIncrement(item, changed, true));
    QVERIFY(changed);
    QCOMPARE(record.m_mode, SteppingRecord::Low);
    QVERIFY(item->isModified());
    // Circulating does not carry Low back to High: the invalid entry before it is the first one,
    // and a backward walk wraps just from there.
    QVERIFY(!enumDecrement(item, changed, true));
    QCOMPARE(record.m_mode, SteppingRecord::Low);
    // Two steps up go from Low by way of Mid to High; the step down then ends at Mid.
    QVERIFY(enumIncrement(item, changed, true));
    QVERIFY(enumIncrement(item, changed, true));
    QVERIFY(enumDecrement(item, changed, false));
    QCOMPARE(record.m_mode, SteppingRecord::Mid);
}

// "word" holds the flags a row starts with and "marks" the two mark bits expected afterwards. The
// record keeps its defaults, so count is looked up as 0 and mode as 1.
void TestReflectableValueStepping::valueMarks_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<unsigned>("word");
    QTest::addColumn<QVariantList>("exposeList");
    QTest::addColumn<QVariantList>("markList");
    QTest::addColumn<unsigned>("marks");
    QTest::newRow("both listed") << QByteArray("count") << 0u << QVariantList{5, 0} << QVariantList{0} << (kExposed | kMarked);
    // The row starts out marked, and {5} does not contain 0, so a list that misses the value must
    // also clear an old mark.
    QTest::newRow("exposed only") << QByteArray("count") << kMarked << QVariantList{0} << QVariantList{5} << kExposed;
    QTest::newRow("empty lists keep") << QByteArray("count") << (kExposed | kMarked) << QVariantList() << QVariantList()
                                      << (kExposed | kMarked);
    // An enum is looked for as its int.
    QTest::newRow("enum value") << QByteArray("mode") << 0u << QVariantList{1} << QVariantList{2} << kExposed;
    // Both lists contain the value 0, but a header row is not given marks.
    QTest::newRow("group untouched") << QByteArray("count") << kHeader << QVariantList{0} << QVariantList{0} << 0u;
}

void TestReflectableValueStepping::valueMarks()
{
    QFETCH(QByteArray, property);
    QFETCH(unsigned, word);
    QFETCH(QVariantList, exposeList);
    QFETCH(QVariantList, markList);
    QFETCH(unsigned, marks);
    SteppingRecord record;
    // Built directly instead of through a tree, so that the starting flags are exactly the given
    // word. The record is declared first and is therefore destroyed after the row that points to
    // it.
    ReflectableData item(&record, record.metaObject()->indexOfProperty(property), word);
    item.setAttribute(QStringLiteral("exposeList"), exposeList);
    item.setAttribute(QStringLiteral("markList"), markList);
    ReflectableTreeNodeHandler handler;
    handler.updateExposed(&item);
    handler.updateMarked(&item);
    // Masks out the other bits, since a row may keep flags such as kHeader.
    QCOMPARE(item.flags() & (kExposed | kMarked), marks);
}

// The test class has Q_OBJECT inside a .cpp file, so moc's output has to be included at the end,
// after the class is complete.
QUORVEL_TEST_MAIN(TestReflectableValueStepping)

#include "tst_ReflectableValueStepping.moc"
