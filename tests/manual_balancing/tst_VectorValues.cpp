/*
 * Exercises the vector and polar value types and the free angle helpers with small literal inputs.
 * Slots ending in _data fill a table; Qt Test then runs the slot of the same name once per row,
 * and QFETCH reads the columns by name and type, so both must match. The slots share no state and
 * can run in any order. QCOMPARE on doubles allows a relative difference of about 1e-12, which
 * shrinks to nothing when one side is 0.0, so results that pass through sine and cosine are
 * checked against absolute limits instead.
 */
#include "manual_balancing/AngleHelpers.h"
#include "manual_balancing/PolarVector.h"
#include "manual_balancing/Unbalance.h"
#include "manual_balancing/Vector2D.h"
#include "manual_balancing/Vector2DPair.h"
#include "manual_balancing/XYValues.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace manual_balancing;

namespace {
constexpr double kPi = 3.14159265358979323846;
// Does not wrap its result, so a negative or oversized difference in
// angleDifferenceTakesTheShortWay shows up as such instead of being folded into 0 to 360.
double degrees(double radians)
{
    return radians * 180.0 / kPi;
}
} // namespace

class TestVectorValues : public QObject
{
    Q_OBJECT

private slots:
    void roundToDecimals_data();
    void roundToDecimals();
    void roundToDecimalsKeepsValuesBeyondTheIntegerRange();
    void normalizeAngle360_data();
    void normalizeAngle360();
    void polarAngleIsNormalised_data();
    void polarAngleIsNormalised();
    void polarAndCartesianConvert_data();
    void polarAndCartesianConvert();
    void equalityTolerances();
    void roundedPolarAngleWrapsToZero();
    void radianDegreeConversions();
    void angleDifferenceTakesTheShortWay_data();
    void angleDifferenceTakesTheShortWay();
    void relativeChange();
    void angleBetweenPositions_data();
    void angleBetweenPositions();
    void twoPlaneValues();
};

// Halves go away from zero on both sides, and a negative number of decimals rounds to the left of
// the point: 1250 with -2 is 12.5 hundreds, so 13 hundreds, so 1300.
void TestVectorValues::roundToDecimals_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("expected");
    QTest::newRow("half up") << 2.5 << 0 << 3.0;
    QTest::newRow("half away from zero, negative") << -2.5 << 0 << -3.0;
    QTest::newRow("below half") << 2.49 << 0 << 2.0;
    // 0.125 has an exact binary form, so this is a true half: 12.5 hundredths become 13. A value
    // such as 0.135 is stored slightly off and would not test the half.
    QTest::newRow("two places") << 0.125 << 2 << 0.13;
    QTest::newRow("one place, negative") << -1.25 << 1 << -1.3;
    QTest::newRow("hundreds") << 1234.0 << -2 << 1200.0;
    QTest::newRow("hundreds, half") << 1250.0 << -2 << 1300.0;
    QTest::newRow("zero") << 0.0 << 3 << 0.0;
    QTest::newRow("many places") << 3.14159265 << 5 << 3.14159;
}

void TestVectorValues::roundToDecimals()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, expected);
    // The namespace has to be written out: inside the class the plain name finds the slot of the
    // same name and hides the function.
    QCOMPARE(manual_balancing::roundToDecimals(value, decimals), expected);
}

void TestVectorValues::roundToDecimalsKeepsValuesBeyondTheIntegerRange()
{
    // The truncation goes through a 64-bit integer, which these values do not fit.
    QCOMPARE(manual_balancing::roundToDecimals(1e300, 2), 1e300);
    // Just outside the range rather than far beyond it: a signed 64-bit integer ends near
    // -9.22e18. Converting a larger double to it is undefined in C++, so such values have to come
    // back untouched.
    QCOMPARE(manual_balancing::roundToDecimals(-1e19, 1), -1e19);
    // NaN is unequal even to itself, hence the check by class of number instead of by value.
    QVERIFY(std::isnan(manual_balancing::roundToDecimals(std::nan(""), 1)));
    QVERIFY(std::isinf(manual_balancing::roundToDecimals(std::numeric_limits<double>::infinity(), 1)));
}

void TestVectorValues::normalizeAngle360_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("expected");
    QTest::newRow("inside") << 45.5 << 45.5;
    QTest::newRow("360") << 360.0 << 0.0;
    QTest::newRow("above") << 725.0 << 5.0;
    QTest::newRow("negative") << -90.0 << 270.0;
    // -725 is three turns below 355, so adding 360 once is not enough.
    QTest::newRow("far negative") << -725.0 << 355.0;
    // Adding 360 to -1e-20 gives exactly 360.0, because doubles near 360 are about 6e-14 apart.
    // The result must still stay below 360, so 0 is expected.
    QTest::newRow("tiny negative") << -1e-20 << 0.0;
}

void TestVectorValues::normalizeAngle360()
{
    QFETCH(double, angle);
    QFETCH(double, expected);
    const double result = manual_balancing::normalizeAngle360(angle);
    QCOMPARE(result, expected);
    // The range is half open. QCOMPARE alone would accept a result a hair below 0, or at 360 for
    // an expected value just under it.
    QVERIFY(result >= 0.0 && result < 360.0);
}

void TestVectorValues::polarAngleIsNormalised_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("expected");
    QTest::newRow("-90") << -90.0 << 270.0;
    QTest::newRow("720") << 720.0 << 0.0;
    QTest::newRow("359.5") << 359.5 << 359.5;
    QTest::newRow("-360") << -360.0 << 0.0;
    QTest::newRow("tiny negative") << -1e-20 << 0.0;
    // 1e10 full turns, more than a 32-bit integer can count.
    QTest::newRow("huge") << 3.6e12 << 0.0;
}

void TestVectorValues::polarAngleIsNormalised()
{
    QFETCH(double, angle);
    QFETCH(double, expected);
    const PolarVector vector(2.0, angle);
    QCOMPARE(vector.angle(), expected);
    QCOMPARE(vector.magnitude(), 2.0);
    // The setter has to normalise exactly as the constructor does, otherwise the same angle would
    // be held in two forms.
    PolarVector set;
    set.setAngle(angle);
    QCOMPARE(set.angle(), expected);
}

void TestVectorValues::polarAndCartesianConvert_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("magnitude");
    QTest::addColumn<double>("angle");
    QTest::newRow("east") << 2.0 << 0.0 << 2.0 << 0.0;
    QTest::newRow("north") << 0.0 << 3.0 << 3.0 << 90.0;
    QTest::newRow("west") << -1.0 << 0.0 << 1.0 << 180.0;
    // The arc tangent gives -45 here; the polar form stores it as 315.
    QTest::newRow("south-east") << 1.0 << -1.0 << std::sqrt(2.0) << 315.0;
    // A zero vector has no direction; its angle is fixed at 0.
    QTest::newRow("zero") << 0.0 << 0.0 << 0.0 << 0.0;
}

void TestVectorValues::polarAndCartesianConvert()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, magnitude);
    QFETCH(double, angle);
    const PolarVector polar{Vector2D(x, y)};
    QVERIFY(std::fabs(polar.magnitude() - magnitude) < 1e-12);
    QVERIFY(std::fabs(polar.angle() - angle) < 1e-12);
    const Vector2D back(PolarVector(magnitude, angle));
    // For the north row x is 3 * cos(90°), which can come out near 1.8e-16 instead of 0. QCOMPARE
    // would refuse that against 0.0, an absolute limit does not.
    QVERIFY(std::fabs(back.x() - x) < 1e-12);
    QVERIFY(std::fabs(back.y() - y) < 1e-12);
    QVERIFY(std::fabs(Vector2D(x, y).magnitude() - magnitude) < 1e-12);
    PolarVector assigned;
    // Assigning a cartesian vector converts it too and must agree with the converting constructor.
    assigned = Vector2D(x, y);
    QVERIFY(assigned.isEqual(polar));
}

void TestVectorValues::equalityTolerances()
{
    // Strict: a difference of exactly the tolerance is unequal.
    QVERIFY(!Vector2D(1.0, 2.0).isEqual(Vector2D(1.0 + 1e-11, 2.0)));
    QVERIFY(Vector2D(1.0, 2.0).isEqual(Vector2D(1.0 + 5e-12, 2.0 - 5e-12)));
    // Polar values are held much tighter than cartesian ones: an angle off by 2e-13 is already
    // unequal, while a magnitude off by 1e-14 still passes.
    QVERIFY(!PolarVector(1.0, 10.0).isEqual(PolarVector(1.0, 10.0 + 2e-13)));
    QVERIFY(PolarVector(1.0, 10.0).isEqual(PolarVector(1.0 + 1e-14, 10.0)));
    QVERIFY(XYValues(1, 2, 3, 4) != XYValues(1, 2, 3, 4.1));
    QVERIFY(!(XYValues(1, 2, 3, 4) != XYValues(1, 2, 3, 4 + 1e-12)));
    // The same 1e-12 that XYValues ignores in the line above makes two Unbalance values differ, so
    // the outcome of a comparison depends on the form in which it is made.
    QVERIFY(Unbalance(1, 2, 3, 4) != Unbalance(1, 2, 3, 4 + 1e-12));
}

void TestVectorValues::roundedPolarAngleWrapsToZero()
{
    // 359.999 rounds to 360.00, so the angle has to be normalised again after rounding; otherwise
    // a rounded vector could carry the angle 360.
    const PolarVector rounded = PolarVector(1.23456, 359.999).rounded(2);
    QCOMPARE(rounded.magnitude(), 1.23);
    QCOMPARE(rounded.angle(), 0.0);
    const Vector2D roundedVector = Vector2D(1.25, -1.25).rounded(1);
    QCOMPARE(roundedVector.x(), 1.3);
    QCOMPARE(roundedVector.y(), -1.3);
}

void TestVectorValues::radianDegreeConversions()
{
    QCOMPARE(radiansToDegreesNormalized(-kPi / 2.0), 270.0);
    // 5 pi is 900 degrees; two turns less leave 180.
    QCOMPARE(radiansToDegreesNormalized(5.0 * kPi), 180.0);
    // Doubles near 4.71 are about 9e-16 apart, so this limit allows one step of rounding error and
    // no more.
    QVERIFY(std::fabs(degreesToRadiansNormalized(-90.0) - 1.5 * kPi) < 1e-15);
    QCOMPARE(degreesToRadiansNormalized(360.0), 0.0);
    // Vector2D reports a signed angle, unlike PolarVector, which would give 270 for the same
    // direction. Code that mixes both has to normalise first.
    QCOMPARE(Vector2D(0.0, -1.0).angleDegrees(), -90.0);
    QVERIFY(std::fabs(PolarVector(1.0, 180.0).angleRadians() - kPi) < 1e-15);
}

void TestVectorValues::angleDifferenceTakesTheShortWay_data()
{
    QTest::addColumn<double>("angleA");
    QTest::addColumn<double>("angleB");
    QTest::addColumn<double>("expected");
    // The plain difference is 359.8; the short way round is 360 - 359.8 = 0.2.
    QTest::newRow("across the -180/180 seam") << 179.9 << -179.9 << 0.2;
    QTest::newRow("179 and -179") << 179.0 << -179.0 << 2.0;
    QTest::newRow("plain") << 10.0 << 40.0 << 30.0;
    QTest::newRow("reversed") << 40.0 << 10.0 << 30.0;
    QTest::newRow("opposite") << 0.0 << 180.0 << 180.0;
    // 190 degrees one way, so 170 the other way.
    QTest::newRow("just past half a turn") << -90.0 << 100.0 << 170.0;
    QTest::newRow("same") << 33.0 << 33.0 << 0.0;
}

void TestVectorValues::angleDifferenceTakesTheShortWay()
{
    QFETCH(double, angleA);
    QFETCH(double, angleB);
    QFETCH(double, expected);
    // The lengths differ on purpose of the check: the angle between two vectors must not depend on
    // their magnitudes.
    const Vector2D a(PolarVector(2.0, angleA));
    const Vector2D b(PolarVector(5.0, angleB));
    const double difference = manual_balancing::angleDifference(a, b);
    // The function returns radians. The limit is wide because the angles go through cartesian
    // components and back; the message shows the value obtained when a row fails.
    QVERIFY2(std::fabs(degrees(difference) - expected) < 1e-9, qPrintable(QString::number(degrees(difference))));
    // A test unbalance counts as changed beyond 5 degrees; a vector jittering across the seam must not.
    QCOMPARE(difference > degreesToRadiansNormalized(5.0), expected > 5.0);
}

void TestVectorValues::relativeChange()
{
    // The change is measured against the first vector: the difference (0, 0.5) has length 0.5, the
    // reference (3, 4) has length 5, which gives 0.1.
    QCOMPARE(manual_balancing::relativeChange(Vector2D(3.0, 4.0), Vector2D(3.0, 4.5)), 0.1);
    // Squaring 1e300 overflows a double, so the lengths cannot be formed by a plain root of
    // squares. The difference is 1e300 long, the reference sqrt(2) times that.
    QCOMPARE(manual_balancing::relativeChange(Vector2D(1e300, 1e300), Vector2D(2e300, 1e300)), 1.0 / std::sqrt(2.0));
    // A change from a zero vector is infinite, so it exceeds whatever finite limit it is compared
    // with.
    QVERIFY(std::isinf(manual_balancing::relativeChange(Vector2D(), Vector2D(1.0, 0.0))));
}

// The rows agree with angle + offset1 - offset2, negated when the two directions differ and then
// wrapped into 0 to 360.
void TestVectorValues::angleBetweenPositions_data()
{
    QTest::addColumn<int>("direction1");
    QTest::addColumn<double>("offset1");
    QTest::addColumn<int>("direction2");
    QTest::addColumn<double>("offset2");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("expected");
    QTest::newRow("same frame") << 1 << 0.0 << 1 << 0.0 << 370.0 << 10.0;
    QTest::newRow("both mirrored") << 0 << 0.0 << 0 << 0.0 << -20.0 << 340.0;
    QTest::newRow("offsets") << 1 << 30.0 << 1 << 10.0 << 100.0 << 120.0;
    QTest::newRow("plane 1 mirrored") << 0 << 0.0 << 1 << 0.0 << 90.0 << 270.0;
    // 100 + 30 - 10 is 120; the differing directions turn it into -120, which is 240.
    QTest::newRow("plane 2 mirrored with offsets") << 1 << 30.0 << 0 << 10.0 << 100.0 << 240.0;
}

void TestVectorValues::angleBetweenPositions()
{
    QFETCH(int, direction1);
    QFETCH(double, offset1);
    QFETCH(int, direction2);
    QFETCH(double, offset2);
    QFETCH(double, angle);
    QFETCH(double, expected);
    Vector2DPair pair;
    pair.set(Direction::fromValue(direction1), offset1, Direction::fromValue(direction2), offset2);
    QCOMPARE(pair.angleBetweenPositions(angle), expected);
}

void TestVectorValues::twoPlaneValues()
{
    const XYValues xy(0.0, 2.0, -3.0, 0.0);
    const Unbalance unbalance(xy);
    QVERIFY(unbalance.plane1().isEqual(PolarVector(2.0, 90.0)));
    QVERIFY(unbalance.plane2().isEqual(PolarVector(3.0, 180.0)));
    // Goes through !=, which has a tolerance, because the way to polar form and back need not
    // restore the zeros exactly.
    QVERIFY(!(XYValues(unbalance) != xy));
    const XYValues single = xy.duplicatePlane1();
    QVERIFY(single.plane2().isEqual(Vector2D(0.0, 2.0)));
    QVERIFY(unbalance.duplicatePlane1().plane2().isEqual(PolarVector(2.0, 90.0)));
    QCOMPARE(XYValues(1.26, 0, 0, -1.24).rounded(1).plane1().x(), 1.3);
}

// The test needs no application object. The moc output is included below because the Q_OBJECT
// class is declared in this source file.
QTEST_APPLESS_MAIN(TestVectorValues)

#include "tst_VectorValues.moc"
