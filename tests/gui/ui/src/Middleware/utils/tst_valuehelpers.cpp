/*
 * Checks rounding, number formatting, the sorting of sizes and two global switches, each by
 * comparing results with fixed expected values. The first three are driven by tables and keep
 * nothing between rows. The switches hold state that outlives a call, so their checks depend on
 * the order of the calls and finish by setting both back to true.
 */
#include "gui/ui/src/Middleware/utils/GlobalSwitches.h"
#include "gui/ui/src/Middleware/utils/NumberFormat.h"
#include "gui/ui/src/Middleware/utils/SortedSizeVector.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace tovren::Quorvel;

// Lets the list type serve as a column in addColumn and QFETCH; the macro has to stand outside any
// namespace and before that use.
Q_DECLARE_METATYPE(QList<QSize>)

class TestValueHelpers : public QObject
{
    Q_OBJECT

private slots:
    void roundHalfAwayFromZero_data();
    void roundHalfAwayFromZero();
    void roundHalfAwayFromZeroKeepsNaN();
    void formatNumber_data();
    void formatNumber();
    void sortedSizeVector_data();
    void sortedSizeVector();
    void switchesReturnThePreviousValue();
};

void TestValueHelpers::roundHalfAwayFromZero_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("half up") << 2.5 << 3.0;
    QTest::newRow("half down, negative") << -2.5 << -3.0;
    QTest::newRow("below half") << 2.49 << 2.0;
    // 0.0 and -0.0 compare equal, so this row leaves the sign of zero open; formatNumber settles
    // it for the text with "no negative zero".
    QTest::newRow("negative below half") << -0.4 << 0.0;
    QTest::newRow("whole") << 7.0 << 7.0;
}

void TestValueHelpers::roundHalfAwayFromZero()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    QCOMPARE(tovren::Quorvel::roundHalfAwayFromZero(value), expected);
}

void TestValueHelpers::roundHalfAwayFromZeroKeepsNaN()
{
    // NaN is not equal to itself, so it is tested with std::isnan instead of being a row with an
    // expected value.
    QVERIFY(std::isnan(tovren::Quorvel::roundHalfAwayFromZero(std::numeric_limits<double>::quiet_NaN())));
}

void TestValueHelpers::formatNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QChar>("decimalPoint");
    QTest::addColumn<QString>("expected");

    const QChar dot = QLatin1Char('.');
    const QChar comma = QLatin1Char(',');
    // Rounding ties to the even neighbour would give "2" here; the expected "3" follows the same
    // rule as roundHalfAwayFromZero.
    QTest::newRow("half away from zero") << 2.5 << 0 << dot << "3";
    QTest::newRow("negative half") << -2.5 << 0 << dot << "-3";
    QTest::newRow("no negative zero") << -0.4 << 0 << dot << "0";
    QTest::newRow("two places, comma") << 3.14159 << 2 << comma << "3,14";
    QTest::newRow("one place") << 150.0 << 1 << dot << "150.0";
    // Any padding zeros count as places: 1.5 becomes 1,500000 with six digits after the comma.
    QTest::newRow("negative decimals take six") << 1.5 << -1 << comma << "1,500000";
    QTest::newRow("above 2^31") << 3000000000.0 << 0 << dot << "3000000000";
    // Rounding and range together: the fraction .6 moves the number away from zero to -3000000001,
    // which a 32-bit int cannot hold.
    QTest::newRow("below -2^31") << -3000000000.6 << 0 << dot << "-3000000001";
    // Too large for a 64-bit integer as well, so the digits cannot come from a conversion to one.
    // 1e20 is exact as a double, which makes the full digit string predictable.
    QTest::newRow("above 2^63") << 1e20 << 0 << dot << "100000000000000000000";
}

void TestValueHelpers::formatNumber()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QChar, decimalPoint);
    QFETCH(QString, expected);
    QCOMPARE(tovren::Quorvel::formatNumber(value, decimals, decimalPoint), expected);
}

void TestValueHelpers::sortedSizeVector_data()
{
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<QSize>>("expected");

    // 16x32 and 16x16 tie on width, 32x16 and 16x16 tie on height, so the second key decides one
    // pair whichever side is compared first.
    const QList<QSize> icons{{16, 32}, {32, 16}, {16, 16}};
    QTest::newRow("0 width, height ascending") << icons << 0 << QList<QSize>{{16, 16}, {16, 32}, {32, 16}};
    QTest::newRow("1 height, width ascending") << icons << 1 << QList<QSize>{{16, 16}, {32, 16}, {16, 32}};
    QTest::newRow("2 width, height descending") << icons << 2 << QList<QSize>{{32, 16}, {16, 32}, {16, 16}};
    QTest::newRow("3 height, width descending") << icons << 3 << QList<QSize>{{16, 32}, {32, 16}, {16, 16}};
    QTest::newRow("4 width ascending, height descending") << icons << 4 << QList<QSize>{{16, 32}, {16, 16}, {32, 16}};
    QTest::newRow("5 height ascending, width descending") << icons << 5 << QList<QSize>{{32, 16}, {16, 16}, {16, 32}};
    // The same list as for order 5, reached differently: here width 32 comes first and height
    // orders the two sizes of width 16, while order 5 takes the two of height 16 first, the wider
    // one leading.
    QTest::newRow("6 width descending, height ascending") << icons << 6 << QList<QSize>{{32, 16}, {16, 16}, {16, 32}};
    QTest::newRow("7 height descending, width ascending") << icons << 7 << QList<QSize>{{16, 32}, {16, 16}, {32, 16}};
    // 8 is one past the last valid order; the list comes back in its input order instead of being
    // emptied.
    QTest::newRow("invalid order keeps the list") << icons << 8 << icons;
    QTest::newRow("one entry") << QList<QSize>{{5, 5}} << 1 << QList<QSize>{{5, 5}};
}

void TestValueHelpers::sortedSizeVector()
{
    QFETCH(QList<QSize>, sizes);
    QFETCH(int, order);
    QFETCH(QList<QSize>, expected);
    QCOMPARE(SortedSizeVector(sizes, order).toList(), expected);
}

void TestValueHelpers::switchesReturnThePreviousValue()
{
    // Relies on the switch still being true from the start. Each call returns the value it
    // replaces, so the result shows the state before the call, not the one just set.
    QCOMPARE(visualKeyToButtonDisplay(false), true);
    QCOMPARE(visualKeyToButtonDisplay(false), false);
    QCOMPARE(isVisualKeyToButtonDisplay(), false);
    QCOMPARE(visualKeyToButtonDisplay(true), false);
    QCOMPARE(isVisualKeyToButtonDisplay(), true);

    // The same pattern for the second switch: the first call returns the initial true, the next
    // returns the false just set and restores true.
    QCOMPARE(useKTRXOverlayDialogs(false), true);
    QCOMPARE(useKTRXOverlayDialogs(true), false);
    QCOMPARE(isUsingKTRXOverlayDialogs(), true);
    QCOMPARE(dialogFontPointSize, 9);
}

QUORVEL_TEST_MAIN(TestValueHelpers)
#include "tst_valuehelpers.moc"
