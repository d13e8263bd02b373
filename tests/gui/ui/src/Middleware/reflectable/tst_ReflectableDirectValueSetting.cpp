/*
 * Checks the functions that step a single field up or down and the one that fills a ValueSpinRange
 * from it, each called directly on an item. Every test builds its own AeFields, takes an item from
 * loaded() with the start value and the attributes of its row, calls one entry and then reads the
 * result back from the record, not from the item. Besides their return value the step entries
 * report through references: changed for both kinds, and wrap, which is input and output at once,
 * for the numeric ones. The table slots ending in _data run before the slot of the same name and
 * supply its rows.
 */
#include "core/ValueSpinRange.h"
#include "gui/ui/src/Middleware/reflectable/CAEParametersReflectableDataTreePopulator.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableDirectValueSetting.h"
#include "platform/common_messages/monitoring/ae/CAEParameters.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordTree.h"

#include <QtTest>

#include <limits>
#include <memory>

using common_messages::monitoring::ae::CAEParameters;
using tovren::Application::RightsManager;
using tovren::Quorvel::core::ValueSpinRange;
using tovren::Quorvel::general::GeneralDataClass;
using tovren::Quorvel::reflectable::CAEParametersReflectableDataTreePopulator;
using tovren::test::LogCapture;
using tovren::test::RecordTree;
namespace reflectable = tovren::Quorvel::reflectable;

namespace {

// Ends of the int range: what a field without limits can reach, and where a scaled double that
// does not fit must saturate. highestInt also serves as the largest step a caller can pass.
constexpr int lowestInt = std::numeric_limits<int>::min();
constexpr int highestInt = std::numeric_limits<int>::max();

using NumericStep = bool (*)(GeneralDataClass*, int, bool&, bool&);
using BoolStep = bool (*)(GeneralDataClass*, bool&);

// The tree of an AE parameter record as its populator builds it, so every field's item carries the
// attributes the record's getters give it; a row then narrows them as it needs.
struct AeFields
{
    // Sets the field as if the device had sent it: the value is the original one too.
    GeneralDataClass* loaded(const char* name, const QVariant& value, const QVariantMap& attributes)
    {
        // A name without an item gives null before the record is touched, so each caller checks
        // the pointer first.
        GeneralDataClass* found = tree.item(name);
        if (!found)
            return nullptr;
        // The value goes through the record's property and the original is read back from there.
        // Both then have the property's own type, and the field starts out as not modified even if
        // the setter converted the argument.
        record.setProperty(name, value);
        found->setFixedAttribute(QStringLiteral("originalValue"), record.property(name));
        // Only the keys given here are replaced. The rest stay as the getters set them: a row that
        // passes just decimals and singleStep for gain still expects the record's own limits, 0 to
        // 60.
        for (auto it = attributes.cbegin(); it != attributes.cend(); ++it)
            found->setAttribute(it.key(), it.value());
        // The item belongs to the tree, so the pointer is good only as long as this AeFields
        // lives.
        return found;
    }

    // Record and populator stand before the tree because members are built in this order and the
    // tree's initializer takes the address of both.
    CAEParameters record;
    // The populator is the nodes' QObject parent: the tree goes first and takes them out of its hands.
    CAEParametersReflectableDataTreePopulator populator;
    RecordTree tree{&populator, &record, RightsManager::EXPERT};
};

// Both keys are set each time, so passing absent on one side takes that limit away instead of
// leaving the record's own.
QVariantMap limits(const QVariant& minimum, const QVariant& maximum)
{
    return {{QStringLiteral("minimum"), minimum}, {QStringLiteral("maximum"), maximum}};
}

// An invalid value removes the attribute, so the entry's own default applies.
const QVariant absent;

} // namespace

// The function pointers travel through the test table as column values, which Qt allows only for
// types known to its meta-type system. The macro specialises a Qt template and therefore stands
// outside the unnamed namespace.
Q_DECLARE_METATYPE(NumericStep)
Q_DECLARE_METATYPE(BoolStep)

// The entries the direct value setter steps single fields with, outside any tree.
class TestReflectableDirectValueSetting : public QObject
{
    Q_OBJECT

private slots:
    void numericSteps_data();
    void numericSteps();
    void doubleStepsDownToTheMinimumThenWraps();
    void boolSteps_data();
    void boolSteps();
    void loadStepRange_data();
    void loadStepRange();
    void itemWithoutRecord();
};

// Values are matched to columns by position and fetched by name, so a new column needs a value at
// the same place in every row.
void TestReflectableDirectValueSetting::numericSteps_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QVariant>("start");
    QTest::addColumn<QVariantMap>("attributes");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<NumericStep>("stepping");
    QTest::addColumn<int>("step");
    // On entry, true allows a jump from one limit to the other. After a handled step on a writable
    // field it is still true only if that jump took place.
    QTest::addColumn<bool>("wrapBefore");
    // The return value of the entry. It tells whether the field is of a kind the entry deals with,
    // not whether it moved: a field resting at its limit or a read-only one is handled and yet
    // unchanged.
    QTest::addColumn<bool>("handled");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("wrapAfter");
    QTest::addColumn<bool>("modified");

    const NumericStep down = &reflectable::numericStepDown;
    const NumericStep up = &reflectable::numericStepUp;
    const QVariantMap zeroToTen = limits(0, 10);
    const QByteArray intField = "thresholdOffset";
    const QByteArray doubleField = "gain";

    // 0 is already the minimum and wrap is false, so nothing moves. The next row differs only in
    // wrap and jumps to 10.
    QTest::newRow("int at minimum stays") << intField << QVariant(0) << zeroToTen << false << down << 1 << false
                                          << true << QVariant(0) << false << false << false;
    QTest::newRow("int at minimum wraps to maximum") << intField << QVariant(0) << zeroToTen << false << down << 1
                                                     << true << true << QVariant(10) << true << true << true;
    // 3 - 5 would be -2, so the value stops at 0. Wrapping needs a start exactly at the limit; a
    // step that merely reaches it clears the flag, so one call never both clamps and wraps.
    QTest::newRow("int down clamps at minimum, wrap cleared") << intField << QVariant(3) << zeroToTen << false << down
                                                              << 5 << true << true << QVariant(0) << true << false
                                                              << true;
    QTest::newRow("int down by the step") << intField << QVariant(8) << zeroToTen << false << down << 5 << false
                                          << true << QVariant(3) << true << false << true;
    // The mirror case: 8 + 5 = 13 is cut to 10 and the permitted wrap is not used.
    QTest::newRow("int up clamps at maximum, wrap cleared") << intField << QVariant(8) << zeroToTen << false << up
                                                            << 5 << true << true << QVariant(10) << true << false
                                                            << true;
    QTest::newRow("int at maximum wraps to minimum") << intField << QVariant(10) << zeroToTen << false << up << 1
                                                     << true << true << QVariant(0) << true << true << true;
    // Five below lowestInt + 3 does not fit an int. With both limits absent the int range itself
    // is the limit, and the value stops at its end.
    QTest::newRow("int without limits reaches the lowest int") << intField << QVariant(lowestInt + 3)
                                                               << limits(absent, absent) << false << down << 5
                                                               << false << true << QVariant(lowestInt) << true
                                                               << false << true;
    // Mended: min + step and max - step overflowed and let the value jump past the limit.
    QTest::newRow("huge step down stays at minimum") << intField << QVariant(150) << limits(100, 200) << false << down
                                                     << highestInt << false << true << QVariant(100) << true << false
                                                     << true;
    // Here max - step is the sum that leaves the int range: -100 - 2147483647 lies 99 below the
    // lowest int. In the row above it is min + step, 100 + 2147483647.
    QTest::newRow("huge step up stays at maximum") << intField << QVariant(-150) << limits(-200, -100) << false << up
                                                   << highestInt << false << true << QVariant(-100) << true << false
                                                   << true;
    // Mended: a negative step became a huge unsigned one.
    QTest::newRow("negative int step refused") << intField << QVariant(5) << zeroToTen << false << up << -1 << true
                                               << false << QVariant(5) << false << true << false;
    // A refused step leaves everything as it was: value, changed and even the wrap permission.
    QTest::newRow("negative double step refused") << doubleField << QVariant(5.0) << limits(0.0, 60.0) << false
                                                  << down << -3 << true << false << QVariant(5.0) << false << true
                                                  << false;
    // For a double the step counts units of the last decimal place, not whole numbers: three steps
    // of 0.1 take 2.0 to 2.3.
    QTest::newRow("double by tenths") << doubleField << QVariant(2.0) << limits(0.0, 60.0) << false << up << 3
                                      << false << true << QVariant(2.3) << true << false << true;
    QTest::newRow("double without decimals moves by tenths")
        << doubleField << QVariant(1.0) << QVariantMap{{QStringLiteral("decimals"), absent}} << false << up << 5
        << false << true << QVariant(1.5) << true << false << true;
    // With two decimals the unit is 0.01, so five steps down take 1.0 to 0.95.
    QTest::newRow("double with two decimals") << doubleField << QVariant(1.0)
                                              << QVariantMap{{QStringLiteral("decimals"), 2}} << false << down << 5
                                              << false << true << QVariant(0.95) << true << false << true;
    QTest::newRow("double at maximum wraps to minimum") << doubleField << QVariant(60.0) << limits(0.0, 60.0)
                                                        << false << up << 1 << true << true << QVariant(0.0) << true
                                                        << true << true;
    // Read-only counts as handled, unlike a refused type, and keeps the wrap flag although no jump
    // took place.
    QTest::newRow("read-only int untouched, wrap kept") << intField << QVariant(4) << zeroToTen << true << up << 1
                                                        << true << true << QVariant(4) << false << true << false;
    // Other numbers are not stepped here: down forgets the wrap, up the change.
    QTest::newRow("unsigned down refused") << QByteArray("sensorCount") << QVariant(2u) << QVariantMap() << false
                                           << down << 1 << true << false << QVariant(2u) << false << false << false;
    // fromValue<quint16> keeps the 16-bit type in the variant; a plain 100 would be stored as an
    // int, which is one of the stepped types.
    QTest::newRow("WORD up refused") << QByteArray("measurementInterval") << QVariant::fromValue<quint16>(100)
                                     << QVariantMap() << false << up << 10 << true << false
                                     << QVariant::fromValue<quint16>(100) << false << true << false;
}

void TestReflectableDirectValueSetting::numericSteps()
{
    QFETCH(QByteArray, field);
    QFETCH(QVariant, start);
    QFETCH(QVariantMap, attributes);
    QFETCH(bool, readOnly);
    QFETCH(NumericStep, stepping);
    QFETCH(int, step);
    QFETCH(bool, wrapBefore);
    AeFields fields;
    GeneralDataClass* item = fields.loaded(field.constData(), start, attributes);
    QVERIFY(item);
    // Set for false as well as true, so a row does not depend on the flag the populator gave the
    // item.
    item->setFlag(GeneralDataClass::READ_ONLY, readOnly);
    // Starts false, so a row that expects true shows that the entry set it.
    bool changed = false;
    bool wrap = wrapBefore;
    // Opened only after the field is loaded, so the messages compared below come from the step
    // alone.
    LogCapture log(QStringLiteral("tovren.QtAssert"));

    // QTEST compares with the current row's column of that name. The call has to come before the
    // other checks, as it fills changed and wrap.
    QTEST(stepping(item, step, changed, wrap), "handled");
    // A negative step is the caller's fault and is reported; every other answer is silent.
    QCOMPARE(log.texts(), step < 0 ? QStringList{QStringLiteral("check failed: negative step")} : QStringList());
    // Doubles are compared with a tolerance because sums of tenths are not exact in binary.
    // Against 0.0 qFuzzyCompare accepts nothing but zero itself, which the wrapping row meets
    // because it lands on the limit directly.
    QFETCH(QVariant, expected);
    const QVariant value = fields.record.property(field.constData());
    if (expected.userType() == QMetaType::Double)
        QVERIFY2(qFuzzyCompare(value.toDouble(), expected.toDouble()), qPrintable(value.toString()));
    else
        QCOMPARE(value, expected);
    QTEST(changed, "changed");
    QTEST(wrap, "wrapAfter");
    // Equals changed in every row, since each one starts from the original value that loaded()
    // stored.
    QTEST(item->isModified(), "modified");
}

// Steps one item several times, so rounding errors add up as they cannot in the single-step rows.
void TestReflectableDirectValueSetting::doubleStepsDownToTheMinimumThenWraps()
{
    AeFields fields;
    GeneralDataClass* item = fields.loaded("gain", 0.3, limits(0.0, 60.0));
    QVERIFY(item);
    // 0.3 - 0.1 - 0.1 leaves a little less than 0.1, which is no longer above the minimum plus a step.
    // Each move clears the wrap; the caller sets it again to leave the minimum for the maximum.
    const QList<QPair<bool, double>> steps = {{false, 0.2}, {false, 0.1}, {false, 0.0}, {true, 60.0}};
    // Kept outside the loop: the check after it reads what the last move left behind.
    bool wrap = false;
    for (const auto& [wrapBefore, next] : steps) {
        bool changed = false;
        wrap = wrapBefore;
        QVERIFY(reflectable::numericStepDown(item, 1, changed, wrap));
        QVERIFY(changed);
        // qFuzzyCompare is relative and of little use near zero, so both sides are shifted by 1.0.
        QVERIFY2(qFuzzyCompare(1.0 + fields.record.gain(), 1.0 + next), qPrintable(QString::number(fields.record.gain())));
    }
    // The last move began at the minimum with the permission given, so it jumped to 60.0 and left
    // the flag set.
    QVERIFY(wrap);

    // Stepped away from its original value and back, the field is no longer marked as modified.
    QVERIFY(item->isModified());
    // Written straight to the record, so the original value is still 0.3. The first step up gives
    // 0.2, which counts as modified; the second gives 0.3, which does not, although the plain
    // binary sum of 0.2 and 0.1 lies slightly above 0.3.
    fields.record.setGain(0.1);
    for (const bool modified : {true, false}) {
        bool changed = false;
        QVERIFY(reflectable::numericStepUp(item, 1, changed, wrap));
        QCOMPARE(item->isModified(), modified);
    }
}

// The bool entries know neither step nor wrap: they move to their one end and stay there.
void TestReflectableDirectValueSetting::boolSteps_data()
{
    QTest::addColumn<BoolStep>("stepping");
    QTest::addColumn<bool>("start");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<bool>("changed");

    const BoolStep down = &reflectable::boolDecrement;
    const BoolStep up = &reflectable::boolIncrement;
    QTest::newRow("decrement of true") << down << true << false << false << true;
    QTest::newRow("decrement of false stays") << down << false << false << false << false;
    QTest::newRow("increment of false") << up << false << false << true << true;
    QTest::newRow("increment of true stays") << up << true << false << true << false;
    QTest::newRow("read-only increment untouched") << up << false << true << false << false;
}

void TestReflectableDirectValueSetting::boolSteps()
{
    QFETCH(BoolStep, stepping);
    QFETCH(bool, start);
    QFETCH(bool, readOnly);
    AeFields fields;
    GeneralDataClass* item = fields.loaded("preamplifierEnabled", start, {});
    QVERIFY(item);
    item->setFlag(GeneralDataClass::READ_ONLY, readOnly);
    // Starts true, the opposite of numericSteps(), so the rows that expect false show that the
    // entry clears it.
    bool changed = true;

    // True in every row, also when the value is already at its end or the field is read-only.
    QVERIFY(stepping(item, changed));
    QTEST(fields.record.preamplifierEnabled(), "expected");
    QTEST(changed, "changed");
}

// A range holds ints only, so a double is multiplied by ten to the power of its decimals: with two
// decimals a maximum of 5.0 becomes 500 and a step of 0.01 becomes 1.
void TestReflectableDirectValueSetting::loadStepRange_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariantMap>("attributes");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QVector<int>>("expected"); // minimum, maximum, step, value, decimals

    const QString decimals = QStringLiteral("decimals");
    const QString step = QStringLiteral("singleStep");
    const QVariantMap hundredths = {{decimals, 2}, {QStringLiteral("minimum"), 0.0}, {QStringLiteral("maximum"), 5.0},
                                    {step, 0.01}};
    // Refused rows expect exactly what a new range holds, read from one here so that its defaults
    // need not be repeated.
    const ValueSpinRange untouched;
    const QVector<int> untouchedFields = {untouched.minimum, untouched.maximum, untouched.step, untouched.value,
                                          untouched.decimals};

    // 7.5 is first cut to the maximum 5.0 and then scaled to 500.
    QTest::newRow("double scaled, clamped before scaling") << QByteArray("gain") << QVariant(7.5) << hundredths
                                                           << true << QVector<int>{0, 500, 1, 500, 2};
    // 4.35 * 100 is a little less than 435 in binary, and the conversion cuts off the fraction
    // instead of rounding, hence 434.
    QTest::newRow("double scaled value truncated") << QByteArray("gain") << QVariant(4.35) << hundredths << true
                                                   << QVector<int>{0, 500, 1, 434, 2};
    // Without limits the bounds of a double lie far outside int and end at its two extremes. The
    // value is cut towards zero: -3.25 * 10 = -32.5 becomes -32, not -33.
    QTest::newRow("double beyond the int range saturates")
        << QByteArray("gain") << QVariant(-3.25) << QVariantMap{{decimals, 1}, {QStringLiteral("minimum"), absent},
                                                               {QStringLiteral("maximum"), absent}, {step, 0.5}}
        << true << QVector<int>{lowestInt, highestInt, 5, -32, 1};
    // 0.01 * 10 = 0.1 would be cut to 0, and a range with step 0 could not move, so 1 is the
    // least.
    QTest::newRow("double step below one unit becomes 1")
        << QByteArray("gain") << QVariant(2.0) << QVariantMap{{decimals, 1}, {step, 0.01}} << true
        << QVector<int>{0, 600, 1, 20, 1};
    // Missing decimals mean no scaling here, so 12.25 becomes 12. The step entries differ: they
    // move such a field by tenths.
    QTest::newRow("double without decimals as ints") << QByteArray("gain") << QVariant(12.25)
                                                     << QVariantMap{{decimals, absent}, {step, 2.0}} << true
                                                     << QVector<int>{0, 60, 2, 12, 0};
    QTest::newRow("int without limits") << QByteArray("thresholdOffset") << QVariant(42)
                                        << QVariantMap{{QStringLiteral("minimum"), absent},
                                                       {QStringLiteral("maximum"), absent}, {step, absent}}
                                        << true << QVector<int>{lowestInt, highestInt, 1, 42, 0};
    // The limits -100 and 100 come from the record, as this row replaces only the step.
    QTest::newRow("int clamped, step 0 becomes 1") << QByteArray("thresholdOffset") << QVariant(150)
                                                   << QVariantMap{{step, 0}} << true
                                                   << QVector<int>{-100, 100, 1, 100, 0};
    QTest::newRow("WORD refused") << QByteArray("measurementInterval") << QVariant::fromValue<quint16>(100)
                                  << QVariantMap() << false << untouchedFields;
    QTest::newRow("unsigned refused") << QByteArray("sensorCount") << QVariant(2u) << QVariantMap() << false
                                      << untouchedFields;
}

void TestReflectableDirectValueSetting::loadStepRange()
{
    QFETCH(QByteArray, field);
    QFETCH(QVariant, value);
    QFETCH(QVariantMap, attributes);
    AeFields fields;
    GeneralDataClass* item = fields.loaded(field.constData(), value, attributes);
    QVERIFY(item);
    ValueSpinRange range;
    // Set beforehand because it is not the loader's to change, whether it fills the range or
    // refuses.
    range.flag = true;

    QTEST(reflectable::loadStepRange(item, range), "loaded");
    // The same order as in untouchedFields and in the expected column.
    const QVector<int> filled = {range.minimum, range.maximum, range.step, range.value, range.decimals};
    QTEST(filled, "expected");
    QVERIFY(range.flag);
}

void TestReflectableDirectValueSetting::itemWithoutRecord()
{
    AeFields fields;
    GeneralDataClass* item = fields.loaded("thresholdOffset", 5, {});
    QVERIFY(item);
    // The item stays but no longer has the record behind it, while the record lives on in fields
    // and can still be read at the end.
    item->releaseData();
    // Starts true so that the check after both step calls shows it cleared.
    bool changed = true;
    bool wrap = false;
    ValueSpinRange range;
    LogCapture log(QStringLiteral("tovren.QtAssert"));

    QVERIFY(!reflectable::numericStepUp(item, 1, changed, wrap));
    QVERIFY(!reflectable::boolIncrement(item, changed));
    QVERIFY(!changed);
    QVERIFY(!reflectable::loadStepRange(item, range));
    QVERIFY(!reflectable::valueUnitText(item).isValid());
    QCOMPARE(fields.record.thresholdOffset(), 5);
}

// The class with Q_OBJECT is defined in this source file, so what moc generates for it has to be
// included below; it would not link otherwise.
QTEST_MAIN(TestReflectableDirectValueSetting)
#include "tst_ReflectableDirectValueSetting.moc"
