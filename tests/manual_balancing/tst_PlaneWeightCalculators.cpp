/*
 * Checks the calculators that place balancing weights in a plane: screws in fixed holes, two equal
 * weights at free angles, and the one that places nothing. The screw results are compared with a
 * plain search written out here, either fixed or random inputs feeding both sides, and the pruned
 * search is also compared directly with the exhaustive one. The angular results are compared with
 * a scan over whole-degree pairs and with angles worked out by hand. Qt Test runs each private
 * slot on its own, and a slot with a matching "_data" function once per row, so the tests share no
 * state beyond the engine logger.
 */
#include "manual_balancing/AngularPlaneWeightInfoCalculator.h"
#include "manual_balancing/DefaultScrewMasses.h"
#include "manual_balancing/DummyPlaneWeightInfoCalculator.h"
#include "manual_balancing/ExhaustiveScrewSearch.h"
#include "manual_balancing/FixedPositionPlaneWeightInfoCalculator.h"
#include "manual_balancing/ScrewSearch.h"
#include "manual_balancing/ScrewSearchTable.h"
#include "manual_balancing/Vector2D.h"

#include "EngineTestSupport.h"
#include "tests/support/LogCapture.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

using namespace manual_balancing;
using manual_balancing::test::engineLoggerName;
using tovren::test::LogCapture;

using Masses = std::vector<double>;
// Qt Test keeps row values as meta types, so a mass list can be a column only after this
// declaration. It has to stand at global scope, ahead of the first addColumn or QFETCH that uses
// the type.
Q_DECLARE_METATYPE(Masses)

namespace {

constexpr double kPi = 3.14159265358979323846;

// One placed screw of the plain search. Holes are numbered from 1, as in the calculators'
// positions, so both can be compared without conversion.
struct Screw
{
    uint32_t hole;
    double mass;
};

// The winning combination and the vector sum of its screws. It keeps an empty list and a sum of
// (0, 0) when no candidate was accepted, for example with three screws and two holes.
struct SearchResult
{
    std::vector<Screw> screws;
    double x = 0.0;
    double y = 0.0;
};

// The screw search written out plainly, candidate by candidate in the prescribed order:
// holes a < b (< c), then the mass of each hole; a candidate replaces the best only when it is
// better by more than 2.220446049250313e-13.
SearchResult bruteForceScrewSearch(const Masses& masses, uint32_t screws, uint32_t holes, const PolarVector& compensation)
{
    const Vector2D target(compensation);
    const double step = 2.0 * kPi / holes;
    // The search starts from an error of 100000 on both axes, a distance of about 141421. A target
    // farther than that from each candidate, such as one of magnitude 1e6 with masses around 1,
    // leaves the result empty.
    double bestDx = 100000.0;
    double bestDy = 100000.0;
    SearchResult best;
    // Takes one candidate's vector sum and its screws, and keeps them if they beat the best so
    // far. The calls must come in the prescribed order, because among nearly equal candidates the
    // earlier one stays.
    auto consider = [&](double x, double y, std::vector<Screw> chosen) {
        const double dx = x - target.x();
        const double dy = y - target.y();
        // The threshold applies to squared distances, not to distances. The comparison is also
        // false when a term is not a number, so such a candidate is never chosen.
        if ((bestDx * bestDx + bestDy * bestDy) - (dx * dx + dy * dy) > 2.220446049250313e-13) {
            bestDx = dx;
            bestDy = dy;
            best.screws = chosen;
            best.x = x;
            best.y = y;
        }
    };
    // The counts are narrowed to 16 bits, so callers must stay below 65536 holes and masses. The
    // largest input used here has 36 holes.
    const uint16_t n = static_cast<uint16_t>(holes);
    const uint16_t m = static_cast<uint16_t>(masses.size());
    for (uint16_t a = 0; a < n; ++a) {
        for (uint16_t b = a + 1; b < n; ++b) {
            // Every screw count other than 3 places two screws. The row with a screw count of 1
            // depends on this.
            if (screws != 3) {
                // The mass of the first hole changes slowest. With masses 0.5 and 1.0 the order is
                // (0.5, 0.5), (0.5, 1.0), (1.0, 0.5), (1.0, 1.0), and swapping the loops would
                // change which of several equal pairs wins.
                for (uint16_t ma = 0; ma < m; ++ma) {
                    for (uint16_t mb = 0; mb < m; ++mb) {
                        // The "1u" keeps the hole number unsigned. A plain 1 would make it an int,
                        // which braces refuse to narrow to uint32_t.
                        consider(masses[ma] * std::cos(a * step) + masses[mb] * std::cos(b * step),
                                 masses[ma] * std::sin(a * step) + masses[mb] * std::sin(b * step),
                                 {{a + 1u, masses[ma]}, {b + 1u, masses[mb]}});
                    }
                }
                continue;
            }
            for (uint16_t c = b + 1; c < n; ++c) {
                for (uint16_t ma = 0; ma < m; ++ma) {
                    for (uint16_t mb = 0; mb < m; ++mb) {
                        for (uint16_t mc = 0; mc < m; ++mc) {
                            // The three terms are added from left to right, a, b, then c. Another
                            // grouping can round differently in the last bits, which is enough to
                            // turn a choice that hinges on the threshold.
                            consider(masses[ma] * std::cos(a * step) + masses[mb] * std::cos(b * step)
                                         + masses[mc] * std::cos(c * step),
                                     masses[ma] * std::sin(a * step) + masses[mb] * std::sin(b * step)
                                         + masses[mc] * std::sin(c * step),
                                     {{a + 1u, masses[ma]}, {b + 1u, masses[mb]}, {c + 1u, masses[mc]}});
                        }
                    }
                }
            }
        }
    }
    return best;
}

// Length of the difference of two vectors, taken through their x and y. Comparing magnitude and
// angle separately would see 359.9 and 0.1 degrees as far apart, and would give meaning to the
// angle of a zero vector.
double distance(const PolarVector& a, const PolarVector& b)
{
    const Vector2D va(a);
    const Vector2D vb(b);
    return std::hypot(va.x() - vb.x(), va.y() - vb.y());
}

// The difference of two angles in degrees, the short way round.
double angularDistance(double a, double b)
{
    // fmod keeps the sign of its first argument, hence the fabs. For 350 and 10 this gives 340,
    // which the next line turns into 20; the result lies between 0 and 180.
    const double d = std::fabs(std::fmod(a - b, 360.0));
    return d > 180.0 ? 360.0 - d : d;
}

// Both searches' answers, or what differs between them.
QString differenceOf(const ScrewCombination& fast, const ScrewCombination& exhaustive)
{
    // Sums are printed with 17 significant digits, enough to tell any two different doubles apart,
    // so a difference in the last bit is visible in the failure text.
    auto text = [](const ScrewCombination& found) {
        QStringList screws;
        for (unsigned i = 0; i < found.screws; ++i)
            screws << QString("hole %1 mass %2").arg(found.holes[i]).arg(found.masses[i]);
        return QString("[%1] (%2, %3)").arg(screws.join(", ")).arg(found.x, 0, 'g', 17).arg(found.y, 0, 'g', 17);
    };
    // The sums are compared exactly, without tolerance. A sum that is not a number never equals
    // itself, so it would be reported as a difference even if both searches returned it.
    bool same = fast.screws == exhaustive.screws && fast.x == exhaustive.x && fast.y == exhaustive.y;
    // Only the first "screws" entries count, and differing screw counts end the comparison before
    // any entry is read.
    for (unsigned i = 0; same && i < fast.screws; ++i)
        same = fast.holes[i] == exhaustive.holes[i] && fast.masses[i] == exhaustive.masses[i];
    // An empty string means that the two answers agree; the callers test for just that.
    return same ? QString() : QString("fast %1, exhaustive %2").arg(text(fast), text(exhaustive));
}

// The shape of the random inputs a search is checked on.
struct RandomScrewInputs
{
    // The limits are inclusive. The tests fill this struct by position, as in {24, 11, 7, 7, 6,
    // false, false}, so a field inserted or moved here silently changes the meaning of those
    // lists.
    int mostHolesForTwo;
    int mostHolesForThree;
    int mostMassesForTwo;
    int mostMassesForThree;
    // The smallest step between masses that lie close together is 10^-closestStep of a mass.
    int closestStep;
    // Masses in hundredths, so that many combinations lie equally far from a target.
    bool roundedMasses;
    // A quarter of the targets is exactly one screw.
    bool screwTargets;
};

// One random input: even inputs place two screws, odd ones three. A third of them have masses that
// differ by almost nothing, which makes rows of candidates short and their bounds tight; a quarter
// of the targets lie halfway between two screw pairs of the first holes, which makes the choice
// hinge on the improvement threshold.
struct RandomScrewInput
{
    uint32_t screws = 2;
    uint32_t holes = 2;
    Masses masses;
    Vector2D target;

    // Remainders of the input number choose the case: by 2 the screw count, by 3 the kind of
    // masses, by 4 the kind of target. Input 9, for example, has three screws, closely spaced
    // masses and a halfway target. The other values are drawn from the shared generator, so an
    // additional draw shifts everything after it, including later inputs.
    RandomScrewInput(std::mt19937& random, int input, const RandomScrewInputs& shape)
    {
        auto uniform = [&random](double low, double high) {
            return std::uniform_real_distribution<double>(low, high)(random);
        };
        // Both ends are included, so pick(0, 3) == 0 holds in one case of four on average.
        auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        screws = input % 2 == 0 ? 2u : 3u;
        // The lower limit equals the number of screws, so each input allows at least one
        // combination.
        holes = static_cast<uint32_t>(screws == 2 ? pick(2, shape.mostHolesForTwo) : pick(3, shape.mostHolesForThree));
        const int count = pick(1, screws == 2 ? shape.mostMassesForTwo : shape.mostMassesForThree);
        const double scale = pick(0, 3) == 0 ? 20.0 : 1.0; // grams as well as weight units
        if (input % 3 == 0) {
            const double base = uniform(0.3, 1.0) * scale;
            // The exponent is drawn from closestStep to 13. With closestStep 6 the masses are
            // between 1e-6 and 1e-13 apart, times the scale; closestStep must not exceed 13, or
            // the range of pick would be empty.
            const double step = std::pow(10.0, -pick(shape.closestStep, 13)) * scale;
            for (int i = 0; i < count; ++i)
                masses.push_back(base + i * step);
        } else {
            for (int i = 0; i < count; ++i) {
                const double mass = uniform(0.05, 1.0);
                // Rounding comes before scaling, so 0.374 becomes 0.37 and, in grams, 7.4. Rounded
                // masses can repeat within a list.
                masses.push_back((shape.roundedMasses ? std::round(mass * 100.0) / 100.0 : mass) * scale);
            }
            // The targets below take front() as the lightest and back() as the heaviest mass. The
            // closely spaced masses above already ascend.
            std::sort(masses.begin(), masses.end());
        }

        if (input % 4 == 1) {
            const double step = 360.0 / holes;
            // The two pairs hold the lightest and heaviest mass in holes 1 and 2, once each way
            // round. With masses 0.4 and 0.6 and four holes they sum to (0.4, 0.6) and (0.6, 0.4),
            // and the target (0.5, 0.5) is equally far from both. With a single mass both pairs
            // are the same and the target is their sum.
            const Vector2D first =
                Vector2D(PolarVector(masses.front(), 0.0)) + Vector2D(PolarVector(masses.back(), step));
            const Vector2D second =
                Vector2D(PolarVector(masses.back(), 0.0)) + Vector2D(PolarVector(masses.front(), step));
            target = Vector2D((first.x() + second.x()) / 2.0, (first.y() + second.y()) / 2.0);
        } else if (input % 4 == 3 && shape.screwTargets) {
            // The target is what one screw in holes 1 to 4 would produce alone. With three holes a
            // factor of 3 gives 360 degrees, which is hole 1 again.
            target = Vector2D(PolarVector(masses[size_t(pick(0, count - 1))], 360.0 / holes * pick(0, 3)));
        } else {
            // The magnitude reaches 1.3 times the heaviest mass times the number of screws, so
            // some targets lie beyond anything the screws can produce.
            target = Vector2D(PolarVector(uniform(0.0, 1.3) * masses.back() * screws, uniform(0.0, 360.0)));
        }
    }

    // Describes an input for a failure message. It shows only the first mass and the count; the
    // remaining masses follow from the seed and the input number.
    QString text(int input) const
    {
        return QString("input %1: %2 screws in %3 holes, %4 masses from %5, target (%6, %7)")
            .arg(input)
            .arg(screws)
            .arg(holes)
            .arg(masses.size())
            .arg(masses.front(), 0, 'g', 17)
            .arg(target.x(), 0, 'g', 17)
            .arg(target.y(), 0, 'g', 17);
    }
};

} // namespace

// Qt Test pairs functions by name: "x_data" fills the table for "x". Renaming one of a pair
// without the other leaves the test without its rows.
class TestPlaneWeightCalculators : public QObject
{
    Q_OBJECT

private slots:
    void screwSearchMatchesBruteForce_data();
    void screwSearchMatchesBruteForce();
    void screwSearchMatchesBruteForceOnRandomInputs();
    void fastScrewSearchMatchesExhaustive_data();
    void fastScrewSearchMatchesExhaustive();
    void fastScrewSearchMatchesExhaustiveOnRandomInputs();
    void screwSearchKeepsTheFirstOfNearlyEqualCandidates_data();
    void screwSearchKeepsTheFirstOfNearlyEqualCandidates();
    void screwSearchRefusesImpossibleConfigurations_data();
    void screwSearchRefusesImpossibleConfigurations();
    void screwCapacityAndVectors();
    void screwTestPositions();
    void angularPlacementMatchesBruteForce_data();
    void angularPlacementMatchesBruteForce();
    void angularBeyondCapacity();
    void angularOppositeWeightsForNoCorrection();
    void angularSweepOfHalfATurnOrMore_data();
    void angularSweepOfHalfATurnOrMore();
    void angularNotANumber();
    void angularTestPositions_data();
    void angularTestPositions();
    void dummy();
};

void TestPlaneWeightCalculators::screwSearchMatchesBruteForce_data()
{
    QTest::addColumn<Masses>("masses");
    // Column types must match the values streamed into the rows and the types in QFETCH, which is
    // why the counts are written 2u and 12u rather than as plain ints.
    QTest::addColumn<uint>("screws");
    QTest::addColumn<uint>("holes");
    QTest::addColumn<double>("magnitude");
    QTest::addColumn<double>("angle");
    const Masses defaults = defaultScrewMasses();
    const Masses two = {0.5, 1.0};
    QTest::newRow("defaults, 2 of 12") << defaults << 2u << 12u << 1.37 << 101.3;
    QTest::newRow("defaults, 2 of 12, small") << defaults << 2u << 12u << 0.2 << 271.0;
    QTest::newRow("defaults, 2 of 36") << defaults << 2u << 36u << 0.9 << 7.0;
    // The capacity here is 2 cos(15 degrees), about 1.93, so 5.0 cannot be reached and the nearest
    // combination is expected.
    QTest::newRow("defaults, 2 of 12, beyond capacity") << defaults << 2u << 12u << 5.0 << 200.0;
    QTest::newRow("defaults, 3 of 12") << defaults << 3u << 12u << 1.37 << 101.3;
    QTest::newRow("defaults, 3 of 12, zero") << defaults << 3u << 12u << 0.0 << 0.0;
    QTest::newRow("defaults, 3 of 20") << defaults << 3u << 20u << 2.2 << 333.3;
    QTest::newRow("two masses, 2 of 12") << two << 2u << 12u << 1.0 << 0.0;
    QTest::newRow("two masses, 3 of 7") << two << 3u << 7u << 0.8 << 45.0;
    QTest::newRow("grams, 3 of 9") << Masses{2.5, 5.0, 10.0, 20.0} << 3u << 9u << 17.0 << 120.0;
    QTest::newRow("unsorted masses, 2 of 8") << Masses{1.0, 0.3, 0.6} << 2u << 8u << 0.7 << 80.0;
    QTest::newRow("screw count 1 places two") << two << 1u << 6u << 1.2 << 30.0;
    // Three screws do not fit in two holes, so the expected list is empty. The capacity is 2
    // cos(180 degrees) + 1 = -1, which takes the infinite branch of the relative magnitude check.
    QTest::newRow("too few holes") << two << 3u << 2u << 1.0 << 0.0;
}

void TestPlaneWeightCalculators::screwSearchMatchesBruteForce()
{
    QFETCH(Masses, masses);
    QFETCH(uint, screws);
    QFETCH(uint, holes);
    QFETCH(double, magnitude);
    QFETCH(double, angle);
    const PolarVector compensation(magnitude, angle);
    const FixedPositionPlaneWeightInfoCalculator calculator(masses, screws, holes);
    const WeightInfo info = calculator.calculateWeightInfo(compensation);
    const SearchResult expected = bruteForceScrewSearch(masses, screws, holes, compensation);

    const PlaneWeightPositions& positions = info.weightPositions();
    QCOMPARE(positions.kind(), CompensationMethod::FixedPosition);
    // This has to come before the loop: a failed QCOMPARE leaves the function, so the loop never
    // reads past the end of the expected screws.
    QCOMPARE(positions.size(), static_cast<unsigned>(expected.screws.size()));
    for (unsigned i = 0; i < positions.size(); ++i) {
        QCOMPARE(positions.at(i)->position(), expected.screws[i].hole);
        QCOMPARE(positions.at(i)->value(), expected.screws[i].mass);
    }
    QVERIFY(info.getResultingVector().isEqual(PolarVector(Vector2D(expected.x, expected.y))));
    QVERIFY(info.getCompensationVector().isEqual(compensation));
    // The relative magnitude is the requested magnitude divided by the capacity. Without a
    // positive capacity that quotient says nothing useful, and infinity is expected instead.
    if (calculator.getCapacity() > 0.0)
        QCOMPARE(info.getRelativeMagnitude(), magnitude / calculator.getCapacity());
    else
        QVERIFY(std::isinf(info.getRelativeMagnitude()));
    // The chosen screws produce the resulting vector.
    QVERIFY(distance(calculator.resultingVector(positions), info.getResultingVector()) < 1e-12);
}

// The pruned search must pick exactly what the plain search picks. Masses that differ by almost
// nothing make the skipped rows short and their bounds tight, and targets halfway between two
// candidates make the choice hinge on the improvement threshold, so a pruning margin that lets a
// row holding a better candidate be skipped shows here.
void TestPlaneWeightCalculators::screwSearchMatchesBruteForceOnRandomInputs()
{
    // The fixed seed makes a failure repeatable with the same build. The standard leaves the
    // distributions' algorithms and the order in which arguments are evaluated open, so another
    // compiler or library may produce other inputs.
    std::mt19937 random(20240611u);
    for (int input = 0; input < 400; ++input) {
        // The limits are small because the plain search tries everything: three screws in 11 holes
        // with 7 masses are 165 * 343 = 56595 candidates, two screws in 24 holes 276 * 49 = 13524.
        const RandomScrewInput in(random, input, {24, 11, 7, 7, 6, false, false});
        // The target passes through polar form, which can shift it in the last bits. Calculator
        // and plain search both start from this same polar value, so the shift affects them alike.
        const PolarVector compensation(in.target);
        const FixedPositionPlaneWeightInfoCalculator calculator(in.masses, in.screws, in.holes);
        const PlaneWeightPositions found = calculator.calculateWeightInfo(compensation).weightPositions();
        const SearchResult expected = bruteForceScrewSearch(in.masses, in.screws, in.holes, compensation);
        bool same = found.size() == expected.screws.size();
        for (unsigned i = 0; same && i < found.size(); ++i) {
            // Masses are compared with == on purpose. They can differ by as little as about 1e-13,
            // and QCOMPARE treats doubles within about 1e-12 of each other, relatively, as equal,
            // which would hide a wrong choice.
            same = found.at(i)->position() == expected.screws[i].hole
                && found.at(i)->value() == expected.screws[i].mass;
        }
        QVERIFY2(same, qPrintable(in.text(input) + ": " + QString::fromStdString(found.toString())));
    }
}

void TestPlaneWeightCalculators::fastScrewSearchMatchesExhaustive_data()
{
    QTest::addColumn<Masses>("masses");
    QTest::addColumn<uint>("screws");
    QTest::addColumn<uint>("holes");
    QTest::addColumn<double>("magnitude");
    QTest::addColumn<double>("angle");
    const Masses defaults = defaultScrewMasses();
    const double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("no masses") << Masses() << 2u << 12u << 1.0 << 0.0;
    QTest::newRow("one mass, 2 of 12") << Masses{0.7} << 2u << 12u << 1.0 << 20.0;
    QTest::newRow("one mass, 3 of 60") << Masses{0.7} << 3u << 60u << 1.3 << 200.0;
    // Repeated masses make several index combinations produce the same sum, so the searches must
    // also agree on which of them comes first.
    QTest::newRow("masses repeating, 2 of 12") << Masses{0.5, 0.5, 1.0, 1.0} << 2u << 12u << 1.2 << 15.0;
    QTest::newRow("masses repeating, 3 of 12") << Masses{0.5, 1.0, 0.5, 1.0} << 3u << 12u << 1.7 << 300.0;
    // Opposite screws of equal mass cancel to rounding noise: many combinations tie.
    QTest::newRow("target 0, 2 of 60") << defaults << 2u << 60u << 0.0 << 0.0;
    QTest::newRow("target 0, 3 of 60") << defaults << 3u << 60u << 0.0 << 0.0;
    QTest::newRow("target 0, 3 of 12, one mass") << Masses{1.0} << 3u << 12u << 0.0 << 0.0;
    QTest::newRow("defaults, 3 of 60") << defaults << 3u << 60u << 1.37 << 101.3;
    QTest::newRow("far beyond capacity, 3 of 60") << defaults << 3u << 60u << 40.0 << 77.0;
    QTest::newRow("beyond the start distance") << defaults << 2u << 12u << 1e6 << 0.0;
    QTest::newRow("unsorted, 3 of 9") << Masses{1.0, 0.3, 0.6, 0.3} << 3u << 9u << 0.9 << 170.0;
    QTest::newRow("too few holes") << defaults << 3u << 2u << 1.0 << 0.0;
    QTest::newRow("target not a number") << defaults << 2u << 12u << std::nan("") << 0.0;
    QTest::newRow("target infinite") << defaults << 3u << 12u << infinity << 0.0;
    // An engine list never holds them, but the search must still answer as the exhaustive one.
    QTest::newRow("an infinite mass") << Masses{0.5, infinity} << 2u << 12u << 0.8 << 40.0;
    QTest::newRow("only masses not finite") << Masses{std::nan(""), infinity} << 3u << 12u << 0.8 << 40.0;
}

void TestPlaneWeightCalculators::fastScrewSearchMatchesExhaustive()
{
    QFETCH(Masses, masses);
    QFETCH(uint, screws);
    QFETCH(uint, holes);
    QFETCH(double, magnitude);
    QFETCH(double, angle);
    const Vector2D target(PolarVector(magnitude, angle));
    // Both searches read the same table, so a difference can only come from the searching and not
    // from differently rounded sines or cosines.
    const ScrewSearchTable table(masses, holes);
    const ScrewCombination fast = ScrewSearch::find(table, screws, target.x(), target.y());
    const ScrewCombination exhaustive = ExhaustiveScrewSearch::find(table, screws, target.x(), target.y());
    QVERIFY2(differenceOf(fast, exhaustive).isEmpty(), qPrintable(differenceOf(fast, exhaustive)));
}

// Up to the positions and masses the pages accept, with masses close together and targets between
// combinations, so that the choice among nearly equal combinations is put to the test.
void TestPlaneWeightCalculators::fastScrewSearchMatchesExhaustiveOnRandomInputs()
{
    std::mt19937 random(20261230u);
    for (int input = 0; input < 300; ++input) {
        // At most 60 holes and 40 masses for two screws, or 1770 * 1600 = 2832000 combinations,
        // and 16 holes and 12 masses for three, or 560 * 1728 = 967680. Masses can be rounded here
        // and targets can be single screws, which brings more exact ties than in the plain search
        // test.
        const RandomScrewInput in(random, input, {60, 16, 40, 12, 4, true, true});
        const ScrewSearchTable table(in.masses, in.holes);
        const QString difference =
            differenceOf(ScrewSearch::find(table, in.screws, in.target.x(), in.target.y()),
                         ExhaustiveScrewSearch::find(table, in.screws, in.target.x(), in.target.y()));
        QVERIFY2(difference.isEmpty(), qPrintable(in.text(input) + ": " + difference));
    }
}

void TestPlaneWeightCalculators::screwSearchKeepsTheFirstOfNearlyEqualCandidates_data()
{
    // Two opposite holes, masses 1 and 1 + delta: the first candidate (both 1) lands at x = 0, the
    // third (1 + delta, 1) at x = delta. The target lies between them.
    QTest::addColumn<double>("targetX");
    QTest::addColumn<double>("firstMass");
    const double delta = 1e-6;
    // For a target t the squared distance improves by delta * (2t - delta). With t = delta / 2 +
    // 5e-14 that is 1e-6 * 1e-13 = 1e-19, far below the threshold of about 2.2e-13, so the first
    // candidate stays.
    QTest::newRow("later one better by less than the threshold") << delta / 2 + 5e-14 << 1.0;
    // With the target at delta the first candidate's squared distance is 1e-12 and the third's is
    // about 0. The gain exceeds the threshold, so the heavier first screw wins.
    QTest::newRow("later one clearly better") << delta << 1.0 + delta;
}

void TestPlaneWeightCalculators::screwSearchKeepsTheFirstOfNearlyEqualCandidates()
{
    QFETCH(double, targetX);
    QFETCH(double, firstMass);
    // The 1e-6 must stay equal to delta in the data function, since the targets are computed from
    // it. It is also far above the tolerance of QCOMPARE, so the two masses are told apart.
    const Masses masses = {1.0, 1.0 + 1e-6};
    const PolarVector compensation(targetX, 0.0);
    const FixedPositionPlaneWeightInfoCalculator calculator(masses, 2, 2);
    const PlaneWeightPositions positions = calculator.calculateWeightInfo(compensation).weightPositions();
    QCOMPARE(positions.size(), 2u);
    QCOMPARE(positions.at(0)->position(), 1u);
    QCOMPARE(positions.at(0)->value(), firstMass);
    // Holds in both rows, because the two candidates in question, (1, 1) and (1 + delta, 1), share
    // the mass in the second hole.
    QCOMPARE(positions.at(1)->value(), 1.0);
    QCOMPARE(bruteForceScrewSearch(masses, 2, 2, compensation).screws[0].mass, firstMass);

    // Equally good screw pairs: the first found wins.
    const FixedPositionPlaneWeightInfoCalculator square({1.0}, 2, 4);
    const PlaneWeightPositions opposite = square.calculateWeightInfo(PolarVector()).weightPositions();
    QCOMPARE(opposite.at(0)->position(), 1u);
    QCOMPARE(opposite.at(1)->position(), 3u);
}

void TestPlaneWeightCalculators::screwSearchRefusesImpossibleConfigurations_data()
{
    QTest::addColumn<Masses>("masses");
    QTest::addColumn<uint>("screws");
    QTest::addColumn<uint>("holes");
    QTest::addColumn<double>("capacity");
    QTest::addColumn<QString>("error");
    // The expected text names screws, holes and the number of masses. The 14 in the rows is the
    // size of the default mass list, so a change to that list must be carried over here.
    const QString text =
        "fixed position compensation impossible: %1 screw(s) in %2 screw position(s), %3 screw mass(es)";
    QTest::newRow("no holes") << defaultScrewMasses() << 2u << 0u << 0.0 << text.arg(2).arg(0).arg(14);
    QTest::newRow("no holes, three screws") << defaultScrewMasses() << 3u << 0u << 0.0 << text.arg(3).arg(0).arg(14);
    QTest::newRow("no masses") << Masses() << 2u << 12u << 0.0 << text.arg(2).arg(12).arg(0);
    QTest::newRow("no masses, three screws") << Masses() << 3u << 12u << 0.0 << text.arg(3).arg(12).arg(0);
    // Fewer holes than screws: the capacity formula turns negative.
    QTest::newRow("one hole for two screws") << defaultScrewMasses() << 2u << 1u << -2.0 << text.arg(2).arg(1).arg(14);
    QTest::newRow("two holes for three screws") << defaultScrewMasses() << 3u << 2u << -1.0
                                                << text.arg(3).arg(2).arg(14);
    // More masses than a search takes within an operator command's time.
    Masses tooMany;
    // Counting from 1 up to and including maxMasses + 1 gives exactly one mass more than the
    // limit, the smallest list that has to be refused.
    for (size_t i = 1; i <= ScrewSearchTable::maxMasses + 1; ++i)
        tooMany.push_back(0.01 * double(i));
    QTest::newRow("more masses than a search takes") << tooMany << 3u << 60u << 0.0
                                                     << text.arg(3).arg(60).arg(tooMany.size());
}

void TestPlaneWeightCalculators::screwSearchRefusesImpossibleConfigurations()
{
    QFETCH(Masses, masses);
    QFETCH(uint, screws);
    QFETCH(uint, holes);
    QFETCH(double, capacity);
    QFETCH(QString, error);
    const FixedPositionPlaneWeightInfoCalculator calculator(masses, screws, holes);
    QCOMPARE(calculator.getCapacity(), capacity);
    // The capture begins after the calculator is built and is read right after one calculation.
    // The comparison is with a one-element list, so a second error would fail too; the calculation
    // with a zero correction further down comes after that check.
    LogCapture log(engineLoggerName);
    const WeightInfo info = calculator.calculateWeightInfo(PolarVector(1.0, 30.0));
    QCOMPARE(log.texts("ERROR"), QStringList({error}));
    QCOMPARE(info.weightPositions().kind(), CompensationMethod::FixedPosition);
    QCOMPARE(info.weightPositions().size(), 0u);
    QVERIFY(info.getResultingVector().isEqual(PolarVector()));
    // Whatever is asked for is out of reach, which the engine reports as weights too light.
    QVERIFY(std::isinf(info.getRelativeMagnitude()));
    QVERIFY(info.getMissingCapacity() > 0.0);
    QCOMPARE(info.getUsedCapacity(), 1.0);
    // Asking for no correction needs no capacity, so the expected value is 0 even here, not
    // infinity.
    QCOMPARE(calculator.calculateWeightInfo(PolarVector()).getRelativeMagnitude(), 0.0);
    QVERIFY(calculator.resultingVector(PlaneWeightPositions()).isEqual(PolarVector()));
}

void TestPlaneWeightCalculators::screwCapacityAndVectors()
{
    const FixedPositionPlaneWeightInfoCalculator two(defaultScrewMasses(), 2, 12);
    // The best two screws sit in neighbouring holes with the heaviest mass, here 1.0. Each is half
    // a hole spacing, 15 degrees, from the middle and adds its cosine: 2 cos(15 degrees), about
    // 1.93.
    QCOMPARE(two.getCapacity(), 2.0 * std::cos(kPi / 12.0));
    const FixedPositionPlaneWeightInfoCalculator three({0.5, 2.0}, 3, 12);
    // Three neighbouring screws of the heaviest mass 2.0: the middle one counts fully, those
    // beside it with cos(30 degrees), which gives about 5.46. The lighter mass plays no part.
    QCOMPARE(three.getCapacity(), 2.0 * (2.0 * std::cos(2.0 * kPi / 12.0) + 1.0));
    QCOMPARE(two.getCompensationMethod(), CompensationMethod::FixedPosition);
    QCOMPARE(two.initialWeightPositions(), PlaneWeightPositions::emptyScrews());

    PlaneWeightPositions screws;
    // Hole 1 lies at 0 degrees, so this screw adds (1, 0) and the next one (0, 0.5).
    screws.add(WeightPosition::setScrew(1, 1.0));
    screws.add(WeightPosition::setScrew(4, 0.5)); // hole 4 of 12 lies at 90 degrees
    QVERIFY(distance(two.resultingVector(screws), PolarVector(Vector2D(1.0, 0.5))) < 1e-12);
}

void TestPlaneWeightCalculators::screwTestPositions()
{
    const FixedPositionPlaneWeightInfoCalculator calculator(defaultScrewMasses(), 2, 3);
    const PlaneWeightPositions first = calculator.testWeightPositions(PlaneWeightPositions::emptyScrews());
    QCOMPARE(QString::fromStdString(first.toString()), QString("Screw(pos=1, weight=0.61)"));

    PlaneWeightPositions gap;
    gap.add(WeightPosition::setScrew(1, 1.0));
    gap.add(WeightPosition::setScrew(3, 1.0));
    // The test screw goes into the first free hole, and the screws already in place stay as they
    // are.
    QCOMPARE(QString::fromStdString(calculator.testWeightPositions(gap).toString()),
             QString("Screw(pos=1, weight=1), Screw(pos=2, weight=0.61), Screw(pos=3, weight=1)"));

    PlaneWeightPositions full = gap;
    full.add(WeightPosition::setScrew(2, 0.34));
    // With all holes taken the test run removes the screw in the lowest hole instead of adding
    // one. The screw for hole 2 was added last, yet the text lists the screws by hole.
    QCOMPARE(QString::fromStdString(calculator.testWeightPositions(full).toString()),
             QString("Screw(pos=2, weight=0.34), Screw(pos=3, weight=1)"));

    const FixedPositionPlaneWeightInfoCalculator noMasses({}, 2, 3);
    // With an empty mass list a test screw is still returned, with the value 0.
    QCOMPARE(noMasses.testWeightPositions(PlaneWeightPositions::emptyScrews()).at(0)->value(), 0.0);
}

void TestPlaneWeightCalculators::angularPlacementMatchesBruteForce_data()
{
    QTest::addColumn<double>("sweep");
    QTest::addColumn<double>("magnitude");
    QTest::addColumn<double>("angle");
    // The sweep is the least angle between the two weights and limits the capacity to 2 cos(sweep
    // / 2). That is about 1.97 for 20 degrees, 2.0 for 0 and 1.0 for 120, so the magnitudes in
    // these rows are all within reach.
    QTest::newRow("small correction") << 20.0 << 0.3 << 17.0;
    QTest::newRow("half capacity") << 20.0 << 1.0 << 200.0;
    QTest::newRow("near capacity") << 20.0 << 1.95 << 359.0;
    QTest::newRow("across zero") << 10.0 << 1.2 << 3.0;
    QTest::newRow("no sweep, full capacity") << 0.0 << 2.0 << 123.0;
    QTest::newRow("wide sweep") << 120.0 << 0.9 << 250.0;
}

void TestPlaneWeightCalculators::angularPlacementMatchesBruteForce()
{
    QFETCH(double, sweep);
    QFETCH(double, magnitude);
    QFETCH(double, angle);
    const PolarVector compensation(magnitude, angle);
    const AngularPlaneWeightInfoCalculator calculator(sweep, 30);
    const WeightInfo info = calculator.calculateWeightInfo(compensation);

    // The best any pair of whole-degree positions at least the sweep apart can do.
    double bestPossible = std::numeric_limits<double>::infinity();
    for (uint32_t p1 = 0; p1 < 360; ++p1) {
        // The weights are alike, so p2 starts at p1 and each pair is tried once. The pair with
        // both at the same angle is included, which the row without a sweep needs.
        for (uint32_t p2 = p1; p2 < 360; ++p2) {
            if (angularDistance(p1, p2) < sweep)
                continue;
            const PolarVector sum(Vector2D(PolarVector(1.0, p1)) + Vector2D(PolarVector(1.0, p2)));
            bestPossible = std::min(bestPossible, distance(sum, compensation));
        }
    }
    const double achieved = distance(info.getResultingVector(), compensation);
    // Rounding each weight to a whole degree moves the sum by at most 2 sin(0.25 degrees) per weight.
    QVERIFY2(achieved <= bestPossible + 4.0 * std::sin(0.25 * kPi / 180.0),
             qPrintable(QString("%1 vs %2").arg(achieved).arg(bestPossible)));

    const PlaneWeightPositions& positions = info.weightPositions();
    QVERIFY(positions.isValid());
    const double p1 = positions.at(0)->position();
    const double p2 = positions.at(1)->position();
    // Symmetric about the correction, within the rounding.
    QVERIFY(std::fabs(angularDistance(p1, angle) - angularDistance(p2, angle)) <= 1.0);
    QVERIFY(distance(calculator.resultingVector(positions), info.getResultingVector()) < 1e-12);
    // The relative magnitude measures the requested correction, not the one achieved after
    // rounding.
    QCOMPARE(info.getRelativeMagnitude(), magnitude / calculator.getCapacity());
}

void TestPlaneWeightCalculators::angularBeyondCapacity()
{
    const AngularPlaneWeightInfoCalculator calculator(20.0, 30);
    QCOMPARE(calculator.getCapacity(), 2.0 * std::cos(10.0 * kPi / 180.0));
    LogCapture log(engineLoggerName);
    // The capacity is about 1.9696, so the request is 2.0 / 1.9696 = 1.0154 of it. The missing
    // 1.54 percent appears as 2 in the log text, and the weights stand as close as the sweep
    // allows, at 90 - 10 and 90 + 10 degrees.
    const WeightInfo info = calculator.calculateWeightInfo(PolarVector(2.0, 90.0));
    QCOMPARE(log.texts("WARN"), QStringList({"  missing capacity: 2 %"}));
    QVERIFY(std::fabs(info.getRelativeMagnitude() - 1.0154) < 1e-4);
    QVERIFY(std::fabs(info.getMissingCapacity() - 0.0154) < 1e-4);
    QCOMPARE(info.getUsedCapacity(), 1.0);
    QCOMPARE(QString::fromStdString(info.weightPositions().toString()), QString("w1=80, w2=100"));
    QVERIFY(info.isConsistent());
    QCOMPARE(AngularPlaneWeightInfoCalculator(0.0, 30).getCapacity(), 2.0);
}

void TestPlaneWeightCalculators::angularOppositeWeightsForNoCorrection()
{
    const AngularPlaneWeightInfoCalculator calculator(20.0, 30);
    // With no magnitude the weights must cancel, so they stand 90 degrees to either side of the
    // given angle: 40 + 90 = 130, and 40 - 90 = -50, which is 310.
    const WeightInfo info = calculator.calculateWeightInfo(PolarVector(0.0, 40.0));
    QCOMPARE(QString::fromStdString(info.weightPositions().toString()), QString("w1=130, w2=310"));
    QVERIFY(info.getResultingVector().magnitude() < 1e-12);
    QCOMPARE(info.getRelativeMagnitude(), 0.0);
}

void TestPlaneWeightCalculators::angularSweepOfHalfATurnOrMore_data()
{
    QTest::addColumn<double>("sweep");
    QTest::newRow("180") << 180.0;
    QTest::newRow("200") << 200.0;
    QTest::newRow("360") << 360.0;
    QTest::newRow("720 (cosine would give full capacity)") << 720.0;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
    QTest::newRow("not a number") << std::nan("");
}

void TestPlaneWeightCalculators::angularSweepOfHalfATurnOrMore()
{
    QFETCH(double, sweep);
    const AngularPlaneWeightInfoCalculator calculator(sweep, 30);
    // Calculated as the widest sweep that still leaves the weights a capacity.
    QCOMPARE(calculator.getWeightSweep(), AngularPlaneWeightInfoCalculator::maxWeightSweep);
    QVERIFY(calculator.getCapacity() > 0.0);
    // A capacity below 0.02 means a sweep above about 178.8 degrees, so the replacement sweep
    // stays close to half a turn.
    QVERIFY(calculator.getCapacity() < 0.02);
    for (double magnitude : {0.0, 0.01, 1.5, 1e9}) {
        const WeightInfo info = calculator.calculateWeightInfo(PolarVector(magnitude, 45.0));
        QVERIFY(info.weightPositions().isValid());
        QVERIFY(info.weightPositions().at(0)->isValid());
        QVERIFY(info.weightPositions().at(1)->isValid());
        QVERIFY(std::isfinite(info.getRelativeMagnitude()));
        QVERIFY(std::isfinite(info.getResultingVector().magnitude()));
        // Ties the capacity down from below as well: 0.01 must still be within reach, while 1.5
        // and 1e9 must exceed it.
        QCOMPARE(info.getRelativeMagnitude() > 1.0, magnitude > 0.01);
    }
}

void TestPlaneWeightCalculators::angularNotANumber()
{
    const AngularPlaneWeightInfoCalculator calculator(20.0, 30);
    for (const PolarVector& compensation :
         {PolarVector(std::nan(""), 10.0), PolarVector(1.0, std::nan("")),
          PolarVector(1.0, std::numeric_limits<double>::infinity())}) {
        const WeightInfo info = calculator.calculateWeightInfo(compensation);
        // A correction that cannot be placed gives no weights and a relative magnitude of 0, so no
        // value that is not a number reaches the caller.
        QCOMPARE(info.weightPositions().size(), 0u);
        QCOMPARE(info.getRelativeMagnitude(), 0.0);
    }
    // A negative magnitude from a caller must not reach acos outside [-1, 1].
    const WeightInfo negative = calculator.calculateWeightInfo(PolarVector(-5.0, 10.0));
    QVERIFY(negative.weightPositions().isValid());
}

void TestPlaneWeightCalculators::angularTestPositions_data()
{
    QTest::addColumn<uint>("first");
    QTest::addColumn<uint>("second");
    QTest::addColumn<uint>("testAngle");
    QTest::addColumn<QString>("expected");
    QTest::newRow("initial weights") << 0u << 180u << 30u << "w1=30, w2=180";
    // 100 is the smaller angle and moves to 130. The results are listed by angle, so the moved
    // weight can become either w1 or w2.
    QTest::newRow("apart, the smaller angle moves") << 350u << 100u << 30u << "w1=130, w2=350";
    QTest::newRow("apart, wraps") << 0u << 180u << 359u << "w1=180, w2=359";
    QTest::newRow("close, subtract") << 40u << 60u << 30u << "w1=10, w2=60";
    // For weights close together the test angle is subtracted from the smaller one: 10 - 30 = -20,
    // which is 340. The moved weight now has the larger angle and is listed second.
    QTest::newRow("close, wraps below zero") << 10u << 20u << 30u << "w1=20, w2=340";
    QTest::newRow("test angle 360 moves nothing") << 10u << 20u << 360u << "w1=10, w2=20";
    QTest::newRow("test angle 390 is 30") << 0u << 180u << 390u << "w1=30, w2=180";
    // 4294967295 leaves 255 when divided by 360, and 10 - 255 = -245 is 115 degrees. Arithmetic on
    // the full value would wrap at 32 bits and give another angle, since 2^32 is not a multiple of
    // 360.
    QTest::newRow("test angle 4294967295") << 10u << 20u << 4294967295u << "w1=20, w2=115";
}

void TestPlaneWeightCalculators::angularTestPositions()
{
    QFETCH(uint, first);
    QFETCH(uint, second);
    QFETCH(uint, testAngle);
    QFETCH(QString, expected);
    AngularPlaneWeightInfoCalculator calculator(20.0, 0);
    calculator.setTestAngle(testAngle);
    QVERIFY(calculator.getTestAngle() < 360);
    const PlaneWeightPositions result = calculator.testWeightPositions(PlaneWeightPositions::setAngles(first, second));
    QCOMPARE(QString::fromStdString(result.toString()), expected);
    QVERIFY(result.at(0)->isValid() && result.at(1)->isValid());
    // The constructor must reduce the angle to below 360 just as the setter does.
    QCOMPARE(AngularPlaneWeightInfoCalculator(20.0, testAngle).getTestAngle(), calculator.getTestAngle());

    // Anything but two angular weights is handed back unchanged.
    QCOMPARE(calculator.testWeightPositions(PlaneWeightPositions()), PlaneWeightPositions());
}

void TestPlaneWeightCalculators::dummy()
{
    const DummyPlaneWeightInfoCalculator calculator;
    QCOMPARE(calculator.getCompensationMethod(), CompensationMethod::None);
    QCOMPARE(calculator.getCapacity(), 0.0);
    QCOMPARE(calculator.initialWeightPositions(), PlaneWeightPositions());
    // Real weights are passed in here, so a calculator that returned an empty set instead of its
    // argument would be noticed.
    const PlaneWeightPositions current = PlaneWeightPositions::setAngles(1, 2);
    QCOMPARE(calculator.testWeightPositions(current), current);
    // No weight is placed although a correction is asked for, and the result must say so by not
    // being consistent.
    QVERIFY(!calculator.calculateWeightInfo(PolarVector(1.0, 2.0)).isConsistent());
    QVERIFY(calculator.resultingVector(current).isEqual(PolarVector()));
}

// Starts the tests without creating a Qt application object, so a test added here cannot rely on
// an event loop. The include after it is needed because the Q_OBJECT class is defined in a source
// file and its generated code must be compiled along with it.
QTEST_APPLESS_MAIN(TestPlaneWeightCalculators)

#include "tst_PlaneWeightCalculators.moc"
