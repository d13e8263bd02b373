/*
 * Puts questions about type, class and property names to the reflectable name functions and
 * compares each answer with a table. Small adapters give the functions one common signature, so a
 * table row can carry the question as a function pointer and a single test function can run them
 * all. The answer is unsigned because one of the questions returns a flag bit where the others
 * return 0 or 1.
 */
#include "gui/ui/src/Middleware/reflectable/ReflectableTypeNames.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

using namespace tovren::Quorvel::reflectable;

namespace {

// Each question as one shape, so a row names the question it asks.
using Question = unsigned (*)(const char*, const char*);

// The second argument is there only to fit the common signature and is ignored; a yes arrives as
// 1.
unsigned nestedRecord(const char* typeName, const char*)
{
    return isNestedRecordTypeName(typeName);
}

// Asks about the form of the name and not about a known record: the table expects 1 even for a
// lone star, and 0 for a record type held by value.
unsigned recordPointer(const char* typeName, const char*)
{
    return isRecordPointerTypeName(typeName);
}

// Passes on a flag and not a yes or no. A match gives 0x10000, the same bit that turns a group row
// into a channel group in the node handler's tests.
unsigned channelSettings(const char* typeName, const char*)
{
    return channelSettingsFlag(typeName);
}

// Uses both arguments, since the answer depends on the pair: the right property on another class
// gives 0.
unsigned strategySelector(const char* className, const char* propertyName)
{
    return isStrategySelectorProperty(className, propertyName);
}

unsigned setNumber(const char* className, const char* propertyName)
{
    return isSetNumberProperty(className, propertyName);
}

// A separate flag is needed because constData() on a null QByteArray returns a pointer to an empty
// string, never a null pointer. The returned pointer belongs to text and is valid only while text
// lives unchanged.
const char* orNull(const QByteArray& text, bool isNull)
{
    return isNull ? nullptr : text.constData();
}

} // namespace

// Makes the function pointer usable as a table column and in QFETCH.
Q_DECLARE_METATYPE(Question)

class TestReflectableTypeNames : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
};

void TestReflectableTypeNames::answers_data()
{
    QTest::addColumn<Question>("question");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<bool>("firstNull");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<unsigned>("expected");

    // Fills the second column where the question ignores it, and the first column in null rows,
    // where firstNull makes the test pass a null pointer instead.
    const QByteArray none;
    // This row and the next take both ends of the table, where a search with a wrong bound would
    // miss an entry.
    QTest::newRow("nested: first of the table") << Question(nestedRecord) << QByteArray("CTwoPlaneDeterministic*")
                                                << false << none << 1u;
    QTest::newRow("nested: last of the table") << Question(nestedRecord) << QByteArray("CScrewCompensationSettings*")
                                               << false << none << 1u;
    QTest::newRow("nested: set") << Question(nestedRecord) << QByteArray("CSet*") << false << none << 1u;
    // The match is exact: dropping the star, changing the case or adding a space, as in this row
    // and the next two, each turns the 1 for "CSet*" into 0.
    QTest::newRow("nested: set without star") << Question(nestedRecord) << QByteArray("CSet") << false << none << 0u;
    QTest::newRow("nested: other case") << Question(nestedRecord) << QByteArray("cset*") << false << none << 0u;
    QTest::newRow("nested: trailing space") << Question(nestedRecord) << QByteArray("CSet* ") << false << none << 0u;
    // The reverse of the CSet rows: this type counts as nested when held by value, and its pointer
    // form does not.
    QTest::newRow("nested: identification by value")
        << Question(nestedRecord) << QByteArray("tovren::DeviceFinder::DeviceIdentification") << false << none << 1u;
    QTest::newRow("nested: identification pointer")
        << Question(nestedRecord) << QByteArray("tovren::DeviceFinder::DeviceIdentification*") << false << none << 0u;
    QTest::newRow("nested: qualified name") << Question(nestedRecord)
                                            << QByteArray("common_messages::monitoring::MappedCLimitConfiguration*")
                                            << false << none << 1u;
    // The namespace is part of the name, so the short form fails although the qualified one just
    // above succeeds.
    QTest::newRow("nested: unqualified name") << Question(nestedRecord) << QByteArray("MappedCLimitConfiguration*")
                                              << false << none << 0u;
    QTest::newRow("nested: int pointer") << Question(nestedRecord) << QByteArray("int*") << false << none << 0u;
    // Empty and null are separate cases: this row passes a pointer to an empty string, the next
    // one a null pointer, and both must give 0.
    QTest::newRow("nested: empty") << Question(nestedRecord) << QByteArray("") << false << none << 0u;
    QTest::newRow("nested: null") << Question(nestedRecord) << none << true << none << 0u;

    QTest::newRow("pointer: record") << Question(recordPointer) << QByteArray("CSet*") << false << none << 1u;
    QTest::newRow("pointer: by value")
        << Question(recordPointer) << QByteArray("tovren::DeviceFinder::DeviceIdentification") << false << none << 0u;
    QTest::newRow("pointer: lone star") << Question(recordPointer) << QByteArray("*") << false << none << 1u;
    QTest::newRow("pointer: empty") << Question(recordPointer) << QByteArray("") << false << none << 0u;
    QTest::newRow("pointer: null") << Question(recordPointer) << none << true << none << 0u;

    QTest::newRow("channel: AE") << Question(channelSettings)
                                 << QByteArray("common_messages::monitoring::ae::CAEChannelSettings*") << false << none
                                 << 0x10000u;
    QTest::newRow("channel: voltage") << Question(channelSettings)
                                      << QByteArray("common_messages::monitoring::voltage::CVoltageSettings*") << false
                                      << none << 0x10000u;
    // Without the star the same class gives no flag, so the type name has to be the pointer form.
    QTest::newRow("channel: AE by value") << Question(channelSettings)
                                          << QByteArray("common_messages::monitoring::ae::CAEChannelSettings")
                                          << false << none << 0u;
    QTest::newRow("channel: other record") << Question(channelSettings) << QByteArray("CSet*") << false << none << 0u;
    QTest::newRow("channel: null") << Question(channelSettings) << none << true << none << 0u;

    const QByteArray set("common_messages::balancing::CSet");
    const QByteArray monitoringSet("common_messages::monitoring::CMonitoringSet");
    const QByteArray settings("manual_balancing::CSettings");
    QTest::newRow("strategy: set") << Question(strategySelector) << set << false << QByteArray("balancingStrategy")
                                   << 1u;
    QTest::newRow("strategy: other property")
        << Question(strategySelector) << set << false << QByteArray("setNumber") << 0u;
    QTest::newRow("strategy: monitoring set")
        << Question(strategySelector) << monitoringSet << false << QByteArray("balancingStrategy") << 0u;
    // The class must be given with its namespaces; the short name gives 0 even with the right
    // property.
    QTest::newRow("strategy: unqualified class")
        << Question(strategySelector) << QByteArray("CSet") << false << QByteArray("balancingStrategy") << 0u;
    // A null class is paired with a property that would otherwise match, so the 0 is due to the
    // class alone.
    QTest::newRow("strategy: null class")
        << Question(strategySelector) << none << true << QByteArray("balancingStrategy") << 0u;

    QTest::newRow("set number: set") << Question(setNumber) << set << false << QByteArray("setNumber") << 1u;
    QTest::newRow("set number: monitoring set")
        << Question(setNumber) << monitoringSet << false << QByteArray("setNumber") << 1u;
    // This class keeps its number under id, while the two set classes use setNumber. The next two
    // rows swap the names and expect 0, so a function that accepted either property for any of the
    // classes would fail.
    QTest::newRow("set number: settings id") << Question(setNumber) << settings << false << QByteArray("id") << 1u;
    QTest::newRow("set number: settings setNumber")
        << Question(setNumber) << settings << false << QByteArray("setNumber") << 0u;
    QTest::newRow("set number: set id") << Question(setNumber) << set << false << QByteArray("id") << 0u;
    QTest::newRow("set number: other class")
        << Question(setNumber) << QByteArray("common_messages::balancing::CModuleParameters") << false
        << QByteArray("setNumber") << 0u;
    QTest::newRow("set number: null class") << Question(setNumber) << none << true << QByteArray("setNumber") << 0u;
}

void TestReflectableTypeNames::answers()
{
    QFETCH(Question, question);
    QFETCH(QByteArray, first);
    QFETCH(bool, firstNull);
    QFETCH(QByteArray, second);
    QFETCH(unsigned, expected);

    // The second argument is never null, as an unset QByteArray still yields an empty string; null
    // is tried only on the first. Comparing the full unsigned value means a channel row has to
    // return exactly 0x10000 and not just something nonzero.
    QCOMPARE(question(orNull(first, firstNull), second.constData()), expected);
}

QUORVEL_TEST_MAIN(TestReflectableTypeNames)
#include "tst_ReflectableTypeNames.moc"
