/*
 * Checks how an acceleration table of hits, interval and step is built for a number range and then
 * looked up by hit count. stepsForRange gives the table for a distance, createSteps fits it to a
 * minimum, maximum and step, and stepIndexForHits picks a row by the running sum of the hits. Each
 * _data function fills the rows that the test of the same name fetches, so column names and types
 * must agree in both.
 */
#include "core/ValueSpinRange.h"
#include "core/ValueSpinTypeAcceleration.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

#include <climits>

using namespace tovren::Quorvel::core;
using Step = ValueSpinTypeAcceleration::Step;
using Steps = QVector<Step>;

// Test data columns carry their values through Qt's meta-type system, so both types must be
// declared before addColumn and QFETCH use them.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Steps)

namespace QTest {
// QCOMPARE prints both tables through this when they differ; a row reads "{4,150,1} ".
template <>
char* toString(const Steps& steps)
{
    QByteArray text;
    for (const Step& step : steps)
        text += QByteArray("{") + QByteArray::number(step.hits) + "," + QByteArray::number(step.interval) + ","
            + QByteArray::number(step.step) + "} ";
    // QtTest releases the string with delete[], so it gets a copy of its own; text dies at the end
    // of this function.
    return qstrdup(text.constData());
}
} // namespace QTest

class TestValueSpinTypeAcceleration : public QObject
{
    Q_OBJECT

private slots:
    void stepsForRange_data();
    void stepsForRange();
    void createSteps_data();
    void createSteps();
    void stepIndexForHits_data();
    void stepIndexForHits();
    void outsideTheTableIsZero();
};

void TestValueSpinTypeAcceleration::stepsForRange_data()
{
    QTest::addColumn<quint32>("range");
    QTest::addColumn<int>("expectedRows");
    QTest::addColumn<Step>("expectedLast");

    QTest::newRow("0") << 0u << 2 << Step{4, 150, 1};
    QTest::newRow("49") << 49u << 2 << Step{4, 150, 1};
    // 49 and 50 lie on either side of a limit: from 50 on the table has two more rows and ends in
    // steps of 5.
    QTest::newRow("50") << 50u << 4 << Step{5, 150, 5};
    QTest::newRow("100") << 100u << 6 << Step{5, 150, 10};
    QTest::newRow("9999999") << 9999999u << 24 << Step{5, 150, 500000};
    QTest::newRow("10000000") << 10000000u << 26 << Step{5, 150, 1000000};
    QTest::newRow("largest unsigned") << 0xFFFFFFFFu << 26 << Step{5, 150, 1000000};
}

void TestValueSpinTypeAcceleration::stepsForRange()
{
    QFETCH(quint32, range);
    QFETCH(int, expectedRows);
    QFETCH(Step, expectedLast);

    const Steps steps = ValueSpinTypeAcceleration::stepsForRange(range);
    QCOMPARE(steps.size(), expectedRows);
    // The extra parentheses keep the commas of the braces from being read as further macro
    // arguments.
    QCOMPARE(steps.first(), (Step{1, 350, 1}));
    QCOMPARE(steps.last(), expectedLast);
}

void TestValueSpinTypeAcceleration::createSteps_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("step");
    QTest::addColumn<Steps>("expected");

    const Steps range100{{1, 350, 1}, {4, 150, 1}, {5, 150, 1}, {5, 150, 5}, {5, 150, 5}, {5, 150, 10}};
    // Fitted to step 5, the first two rows of range100 are raised to 5, the next three (1, 5, 5)
    // are not above the step and go, and the row with 10 stays.
    const Steps range100By5{{1, 350, 5}, {4, 150, 5}, {5, 150, 10}};
    QTest::newRow("step 1 unchanged") << 0 << 100 << 1 << range100;
    QTest::newRow("step 5") << 0 << 100 << 5 << range100By5;
    QTest::newRow("negative step counts by magnitude") << 0 << 100 << -5 << range100By5;
    QTest::newRow("maximum below minimum") << 100 << 0 << 5 << range100By5;
    QTest::newRow("range 1000, step 10")
        << 0 << 1000 << 10 << Steps{{1, 350, 10}, {4, 150, 10}, {5, 150, 50}, {5, 150, 50}, {5, 150, 100}};

    Steps fullRange = ValueSpinTypeAcceleration::stepsForRange(0xFFFFFFFFu);
    // The distance is 4294967295, which fits quint32 but not int, so a signed subtraction would
    // overflow.
    QTest::newRow("whole int range does not wrap") << INT_MIN << INT_MAX << 1 << fullRange;
    // The magnitude of INT_MIN is 2147483648, one more than int can hold, so INT_MAX is expected.
    // No later row has a larger step, which leaves the first two.
    QTest::newRow("whole int range, largest step")
        << INT_MIN << INT_MAX << INT_MIN << Steps{{1, 350, INT_MAX}, {4, 150, INT_MAX}};
}

void TestValueSpinTypeAcceleration::createSteps()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, step);
    QFETCH(Steps, expected);

    ValueSpinRange range;
    range.minimum = minimum;
    range.maximum = maximum;
    range.step = step;
    QCOMPARE(ValueSpinTypeAcceleration::createSteps(range), expected);
}

void TestValueSpinTypeAcceleration::stepIndexForHits_data()
{
    QTest::addColumn<Steps>("table");
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("expectedIndex");

    const Steps table = ValueSpinTypeAcceleration::stepsForRange(100); // running sums 1, 5, 10, 15, 20, 25
    QTest::newRow("first advance") << table << 0 << 0;
    // A row applies while the hits are below its running sum: 1 is not below 1 but is below 5,
    // which gives index 1.
    QTest::newRow("second row starts") << table << 1 << 1;
    QTest::newRow("second row ends") << table << 4 << 1;
    QTest::newRow("third row") << table << 5 << 2;
    QTest::newRow("last row") << table << 24 << 5;
    QTest::newRow("beyond the table") << table << 1000 << 5;
    // As unsigned, -1 becomes 4294967295, far past the sum of 25, so the last row applies.
    QTest::newRow("negative counts as unsigned") << table << -1 << 5;
    QTest::newRow("empty table") << Steps{} << 0 << -1;
}

void TestValueSpinTypeAcceleration::stepIndexForHits()
{
    QFETCH(Steps, table);
    QFETCH(int, hits);
    QFETCH(int, expectedIndex);
    QCOMPARE(ValueSpinTypeAcceleration(table).stepIndexForHits(hits), expectedIndex);
}

void TestValueSpinTypeAcceleration::outsideTheTableIsZero()
{
    // Range 60 gives four rows, so index 3 is the last valid one, and 4 and -1 lie just outside on
    // either side.
    const ValueSpinTypeAcceleration acceleration(ValueSpinTypeAcceleration::stepsForRange(60));
    QCOMPARE(acceleration.intervalAt(0), 350);
    QCOMPARE(acceleration.stepAt(3), 5);
    QCOMPARE(acceleration.intervalAt(4), 0);
    QCOMPARE(acceleration.stepAt(-1), 0);
}

QUORVEL_TEST_MAIN(TestValueSpinTypeAcceleration)
#include "tst_valuespintypeacceleration.moc"
