/*
 * Checks the small records of manual balancing: status, weight positions, check results, cycle
 * results and settings. The tests build their records locally and share no state, so they do not
 * depend on their order. Where a rule has several cases, a slot ending in _data fills a table, and
 * Qt Test then runs the slot without that ending once per row, fetching columns by name and type.
 * Some tables hold std::function values, so a row can carry the change or the kind of copy to
 * perform. Texts are compared whole, which pins wording, field order and number format together.
 */
#include "manual_balancing/CycleResults.h"
#include "manual_balancing/ManualBalancingStatus.h"
#include "manual_balancing/PlaneWeightPositionsCheckResult.h"
#include "manual_balancing/ScrewCompensationSettings.h"
#include "manual_balancing/Settings.h"
#include "manual_balancing/WeightCompensationSettings.h"
#include "manual_balancing/WeightPositions.h"
#include "manual_balancing/WeightPositionsCheckResult.h"
#include "manual_balancing/WeightPositionsFromLastCycle.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

using namespace manual_balancing;

using StatusChange = std::function<void(ManualBalancingStatus&)>;
// Table cells travel through Qt's metatype system, so a column of std::function needs this
// declaration before addColumn and QFETCH can use the type.
Q_DECLARE_METATYPE(StatusChange)
using PlaneSetup = std::function<void(PlaneSettings&)>;
Q_DECLARE_METATYPE(PlaneSetup)
using PlaneCopy = std::function<PlaneSettings(const PlaneSettings& source, PlaneSettings target)>;
// The target comes by value: a copy function may overwrite it and hand it back without touching
// the plane the test prepared.
Q_DECLARE_METATYPE(PlaneCopy)

// A plane read through a const reference cannot be changed through its compensation settings.
static_assert(std::is_same_v<decltype(std::declval<const PlaneSettings&>().getWeightCompensationSettings()),
                             const WeightCompensationSettings*>);
// Checked while compiling: decltype does not run the call, and declval supplies the const
// reference without constructing a plane. Dropping const from the returned pointer stops the build
// instead of failing a test.
static_assert(std::is_same_v<decltype(std::declval<const PlaneSettings&>().getScrewCompensationSettings()),
                             const ScrewCompensationSettings*>);

// Qt Test finds the tests through the meta object, so a new test must be declared under private
// slots. A table slot must carry the exact name of its test plus _data, otherwise the test runs
// without rows. As the class stands in a .cpp file, its generated moc code is included at the end.
class TestEngineRecords : public QObject
{
    Q_OBJECT

private slots:
    void statusText();
    void statusDifference_data();
    void statusDifference();
    void errorsAreOnlyTheFiveErrorFlags();
    void weightPositionsStaySorted_data();
    void weightPositionsStaySorted();
    void weightPositionsRefuseWhatBreaksTheList();
    void weightPositionsText_data();
    void weightPositionsText();
    void weightPositionsValidity();
    void checkResultTexts_data();
    void checkResultTexts();
    void lastCycleValidity_data();
    void lastCycleValidity();
    void cycleResults();
    void settingsRecord();
    void planeCopiesKeepEveryField_data();
    void planeCopiesKeepEveryField();
};

// Sets four fields and leaves the others at their defaults, so the expected text also pins those
// defaults as 0. The leading hasErrors has no setter here; it is derived from the error flags.
// Booleans print as 0 or 1.
void TestEngineRecords::statusText()
{
    ManualBalancingStatus status;
    status.setUnbalanceMeasurementValid(true);
    status.setRotationSpeedValid(true);
    status.setActivePlane(1);
    status.setTargetRotationSpeed(450);
    QCOMPARE(QString::fromStdString(status.toString()),
             QString("(hasErrors=0, m_unbalanceMeasurementValid=1, m_outOfLockActive=0, m_rotationSpeedValid=1, "
                     "m_plane1TestUnbalanceTooLight=0, m_plane2TestUnbalanceTooLight=0, m_plane1WeightsTooLight=0, "
                     "m_plane2WeightsTooLight=0, m_targetUnbalanceReached=0, m_activePlane=1, "
                     "m_targetRotationSpeed=450, m_canReBalance=0, m_canApplyPositionsFromLastCycle=0)"));
}

// A row's function changes a default status, and the expected text names just the fields that then
// differ, with their new values and in the order of the full text.
void TestEngineRecords::statusDifference_data()
{
    QTest::addColumn<StatusChange>("change");
    QTest::addColumn<QString>("expected");
    // statusDifference compares against this same text to decide whether the two records should be
    // equal, so a new wording has to be entered in both places.
    QTest::newRow("equal") << StatusChange([](ManualBalancingStatus&) {}) << "(<empty diff>)";
    QTest::newRow("speed") << StatusChange([](ManualBalancingStatus& s) {
        s.setRotationSpeedValid(true);
        s.setTargetRotationSpeed(450);
    }) << "(m_rotationSpeedValid=1, m_targetRotationSpeed=450)";
    QTest::newRow("derived flags") << StatusChange([](ManualBalancingStatus& s) {
        s.setCanReBalance(true);
        s.setCanApplyPositionsFromLastCycle(true);
    }) << "(m_canReBalance=1, m_canApplyPositionsFromLastCycle=1)";
    // One setter yields two entries: the flag itself, and hasErrors, which turns from 0 to 1 as a
    // consequence and is printed first.
    QTest::newRow("an error comes first") << StatusChange([](ManualBalancingStatus& s) {
        s.setPlane2WeightsTooLight(true);
    }) << "(hasErrors=1, m_plane2WeightsTooLight=1)";
    // The sign is kept in the record and in the text; -1 is neither clamped nor shown as a large
    // unsigned number.
    QTest::newRow("negative plane") << StatusChange([](ManualBalancingStatus& s) { s.setActivePlane(-1); })
                                    << "(m_activePlane=-1)";
}

void TestEngineRecords::statusDifference()
{
    QFETCH(StatusChange, change);
    QFETCH(QString, expected);
    const ManualBalancingStatus previous;
    ManualBalancingStatus current;
    change(current);
    QCOMPARE(QString::fromStdString(diffToString(previous, current)), expected);
    // Comparison and text must agree. For the row "equal" both sides are true, for the others both
    // are false, so a field known to the text but forgotten by operator== fails here.
    QCOMPARE(previous == current, expected == "(<empty diff>)");
    // Built first and assigned afterwards, so that the assignment operator runs; an initialisation
    // with = would call the copy constructor.
    ManualBalancingStatus copy;
    copy = current;
    QVERIFY(copy == current);
}

void TestEngineRecords::errorsAreOnlyTheFiveErrorFlags()
{
    const std::vector<std::function<void(ManualBalancingStatus&)>> errors = {
        [](ManualBalancingStatus& s) { s.setOutOfLockActive(true); },
        [](ManualBalancingStatus& s) { s.setPlane1TestUnbalanceTooLight(true); },
        [](ManualBalancingStatus& s) { s.setPlane2TestUnbalanceTooLight(true); },
        [](ManualBalancingStatus& s) { s.setPlane1WeightsTooLight(true); },
        [](ManualBalancingStatus& s) { s.setPlane2WeightsTooLight(true); },
    };
    // A fresh status per flag, so that a single flag has to be enough. With one shared status the
    // first flag would hide a later one that hasErrors ignores.
    for (const auto& setError : errors) {
        ManualBalancingStatus status;
        setError(status);
        QVERIFY(status.hasErrors());
    }
    // The five remaining boolean flags are set together. As hasErrors stays false, none of them
    // counts as an error, not even in combination.
    ManualBalancingStatus status;
    status.setTargetUnbalanceReached(true);
    status.setRotationSpeedValid(true);
    status.setUnbalanceMeasurementValid(true);
    status.setCanReBalance(true);
    status.setCanApplyPositionsFromLastCycle(true);
    QVERIFY(!status.hasErrors());
}

// holes and masses belong together by index and are added in the order given; the expected text is
// in ascending hole order. For 7, 2, 5 the second screw must go in front of the first, and the
// third between the two.
void TestEngineRecords::weightPositionsStaySorted_data()
{
    QTest::addColumn<QList<int>>("holes");
    QTest::addColumn<QList<double>>("masses");
    QTest::addColumn<QString>("expected");
    QTest::newRow("7, 2, 5") << QList<int>{7, 2, 5} << QList<double>{0.5, 0.5, 0.5}
                             << "Screw(pos=2, weight=0.5), Screw(pos=5, weight=0.5), Screw(pos=7, weight=0.5)";
    // Descending holes make each new screw go to the front: 12, then 11 12, then 1 11 12. The
    // masses differ, so a mass that failed to move with its hole would show. A mass of 1.0 prints
    // as 1.
    QTest::newRow("descending") << QList<int>{12, 11, 1} << QList<double>{1.0, 0.34, 0.46}
                                << "Screw(pos=1, weight=0.46), Screw(pos=11, weight=0.34), Screw(pos=12, weight=1)";
    QTest::newRow("position decides, not mass") << QList<int>{9, 3} << QList<double>{0.34, 1.0}
                                                << "Screw(pos=3, weight=1), Screw(pos=9, weight=0.34)";
    QTest::newRow("one") << QList<int>{4} << QList<double>{0.78} << "Screw(pos=4, weight=0.78)";
}

void TestEngineRecords::weightPositionsStaySorted()
{
    QFETCH(QList<int>, holes);
    QFETCH(QList<double>, masses);
    QFETCH(QString, expected);
    // A default list has no kind yet; the first entry added decides it, which the check of kind()
    // after the loop confirms.
    PlaneWeightPositions screws;
    for (int i = 0; i < holes.size(); ++i)
        QVERIFY(screws.add(WeightPosition::setScrew(static_cast<uint32_t>(holes[i]), masses[i])));
    QCOMPARE(screws.kind(), CompensationMethod::FixedPosition);
    QCOMPARE(QString::fromStdString(screws.toString()), expected);
    // One past the last entry gives a null pointer, not an exception, so callers that index must
    // check the result.
    QVERIFY(screws.at(screws.size()) == nullptr);

    const PlaneWeightPositions copy = screws;
    QVERIFY(copy == screws);
    // Clearing removes the entries but keeps the kind: the list remains a screw list with no
    // screws and does not go back to having no kind.
    PlaneWeightPositions cleared = screws;
    cleared.clear();
    QCOMPARE(cleared.size(), 0u);
    QCOMPARE(cleared.kind(), CompensationMethod::FixedPosition);

    // Angular weights too: w1 is always the smaller angle.
    QCOMPARE(QString::fromStdString(PlaneWeightPositions::setAngles(270, 90).toString()), QString("w1=90, w2=270"));
}

// add reports a refusal by returning false and leaves the list as it was. Callers that ignore the
// result get no other sign, so both the result and the list afterwards are checked.
void TestEngineRecords::weightPositionsRefuseWhatBreaksTheList()
{
    PlaneWeightPositions angles = PlaneWeightPositions::setAngles(10, 20);
    // Two angles make the pair complete, so a third is refused though it is of the right kind. The
    // screw on the next line is refused as well.
    QVERIFY(!angles.add(WeightPosition::setAngular(30)));
    QVERIFY(!angles.add(WeightPosition::setScrew(1, 0.5)));
    QVERIFY(angles == PlaneWeightPositions::setAngles(10, 20));

    PlaneWeightPositions screws = PlaneWeightPositions::emptyScrews();
    QVERIFY(screws.add(WeightPosition::setScrew(3, 0.46)));
    // Hole 3 is taken, and the different mass does not make it a replacement: the later check
    // still finds 0.46. The angular entry after it is of another kind than the list.
    QVERIFY(!screws.add(WeightPosition::setScrew(3, 1.0)));
    QVERIFY(!screws.add(WeightPosition::setAngular(3)));
    QCOMPARE(screws.size(), 1u);
    QCOMPARE(screws.at(0)->value(), 0.46);

    // An entry without a kind is accepted by a list without a kind, and the list then still has
    // none.
    PlaneWeightPositions none;
    QVERIFY(none.add(WeightPosition(CompensationMethod::None, 4, 0.0)));
    QCOMPARE(none.kind(), CompensationMethod::None);
}

void TestEngineRecords::weightPositionsText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");
    QTest::newRow("angular") << 0 << "w1=90, w2=270";
    QTest::newRow("screws") << 1 << "Screw(pos=3, weight=0.46), Screw(pos=9, weight=1)";
    QTest::newRow("empty screws") << 2 << "";
    QTest::newRow("no kind") << 3 << "???";
}

void TestEngineRecords::weightPositionsText()
{
    QFETCH(int, kind);
    QFETCH(QString, expected);
    PlaneWeightPositions positions;
    if (kind == 0) {
        positions = PlaneWeightPositions::setAngles(90, 270);
    } else if (kind == 1) {
        // Added in descending order although the expected text ascends, so the text depends on the
        // sorting done by add.
        positions.add(WeightPosition::setScrew(9, 1.0));
        positions.add(WeightPosition::setScrew(3, 0.46));
    } else if (kind == 2) {
        positions = PlaneWeightPositions::emptyScrews();
    }
    QCOMPARE(QString::fromStdString(positions.toString()), expected);
}

void TestEngineRecords::weightPositionsValidity()
{
    // Default lists have no kind, which makes the whole record invalid.
    QVERIFY(!WeightPositions().isValid());
    QVERIFY(WeightPositions(0, 180, 90, 359).isValid());
    // Validity of the lists is kind and count; the values are judged by the position checks.
    QVERIFY(WeightPositions(0, 360, 90, 270).isValid());
    // The same 360 that the list lets pass is refused by the entry itself. After sorting, 0 is at
    // index 0 and 360 at index 1, so at(1) is the one to ask.
    QVERIFY(!WeightPositions(0, 360, 90, 270).plane1().at(1)->isValid());
    // The count rule depends on the kind: no screws at all is a valid screw list, whereas a single
    // angle is half a pair and invalid.
    QVERIFY(PlaneWeightPositions::emptyScrews().isValid());
    PlaneWeightPositions one;
    one.add(WeightPosition::setAngular(10));
    QVERIFY(!one.isValid());
    // A fixed position passes here with hole 0 and mass -1.0, while an angular entry that carries
    // a mass is refused.
    QVERIFY(WeightPosition::setScrew(0, -1.0).isValid());
    QVERIFY(!WeightPosition(CompensationMethod::Angular, 10, 0.5).isValid());
    QVERIFY(WeightPositions(1, 2, 3, 4) != WeightPositions(1, 2, 3, 5));
}

// Codes 0 to 11 have a text of their own. The rows 12 and -1 lie just outside that range at either
// end and must reach the fallback text, so a lookup by index needs both bounds.
void TestEngineRecords::checkResultTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "no error";
    QTest::newRow("1") << 1 << "values out of bounds";
    QTest::newRow("2") << 2 << "weights do overlap";
    QTest::newRow("3") << 3 << "changing weights not allowed on that plane";
    QTest::newRow("4") << 4 << "number of weights is invalid";
    QTest::newRow("5") << 5 << "weight info structure is inconsistent";
    QTest::newRow("6") << 6 << "inconsistency for plane weight info types";
    QTest::newRow("7") << 7 << "test unbalance criteria not met";
    QTest::newRow("8") << 8 << "initial weight positions criteria not met";
    QTest::newRow("9") << 9 << "some weights are not present in list";
    QTest::newRow("10") << 10 << "relevant parameters of current settings differ";
    QTest::newRow("11") << 11 << "chosen compensation method is not supported";
    QTest::newRow("12") << 12 << "unknown error";
    QTest::newRow("-1") << -1 << "unknown error";
}

void TestEngineRecords::checkResultTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    WeightPositionsCheckResult result;
    QVERIFY(result.isOk());
    // Written through the reference that plane2() returns, so the change must be visible in the
    // result itself. With a code other than 0 the overall result fails although plane 1 is still
    // fine; code 0 leaves both fine.
    result.plane2().setCode(code);
    QCOMPARE(QString(result.plane2().getText()), text);
    QCOMPARE(result.plane2().isOk(), code == 0);
    QCOMPARE(result.isOk(), code == 0);
    QVERIFY(result.plane1().isOk());
}

// balancingMethod is 2 for one plane and 1 for two. A plane method of 0 asks for weights and 1 for
// screws; 3 matches neither branch for plane 1 and leaves it without compensation. The record is
// valid when its positions fit these settings.
void TestEngineRecords::lastCycleValidity_data()
{
    QTest::addColumn<int>("balancingMethod");
    QTest::addColumn<int>("plane1Method");
    QTest::addColumn<int>("plane2Method");
    QTest::addColumn<int>("plane1Weights");
    QTest::addColumn<bool>("valid");
    // plane1Weights: 2 angular weights, 1 one angular weight; plane 2 always an empty screw list.
    QTest::newRow("one plane, weights") << 2 << 0 << 0 << 2 << true;
    QTest::newRow("one plane, settings use screws") << 2 << 1 << 0 << 2 << false;
    QTest::newRow("one weight only") << 2 << 0 << 0 << 1 << false;
    // The positions of plane 2 are an empty screw list in all rows. With two planes the settings
    // must therefore ask for screws there; the next row asks for weights and fails. In the first
    // row plane 2 does not count, so its screw list does no harm.
    QTest::newRow("two planes, plane 2 screws") << 1 << 0 << 1 << 2 << true;
    QTest::newRow("two planes, plane 2 weights") << 1 << 0 << 0 << 2 << false;
    QTest::newRow("plane 1 without compensation") << 2 << 3 << 0 << 2 << false;
}

void TestEngineRecords::lastCycleValidity()
{
    QFETCH(int, balancingMethod);
    QFETCH(int, plane1Method);
    QFETCH(int, plane2Method);
    QFETCH(int, plane1Weights);
    QFETCH(bool, valid);
    Settings settings;
    settings.setBalancingMethod(balancingMethod);
    if (plane1Method == 0)
        settings.getPlane1().getOrCreateWeightCompensationSettings();
    else if (plane1Method == 1)
        settings.getPlane1().getOrCreateScrewCompensationSettings();
    // getPlane2 can return null, as it does for a default Settings; the value of plane2Method is
    // then unused.
    if (PlaneSettings* plane2 = settings.getPlane2()) {
        if (plane2Method == 0)
            plane2->getOrCreateWeightCompensationSettings();
        else
            plane2->getOrCreateScrewCompensationSettings();
    }
    PlaneWeightPositions plane1;
    plane1.add(WeightPosition::setAngular(20));
    if (plane1Weights == 2)
        plane1.add(WeightPosition::setAngular(200));
    const WeightPositionsFromLastCycle record(WeightPositions(plane1, PlaneWeightPositions::emptyScrews()), settings);
    QCOMPARE(record.isValid(), valid);
    // No identifier was set above, so this is the default, 1.
    QCOMPARE(record.getSettings().getId().value(), 1);
    QVERIFY(!WeightPositionsFromLastCycle().isValid());

    // The identifier of the settings takes no part.
    settings.setId(SettingsId(7));
    // Same positions, settings with identifier 7 against 1: the records still compare equal.
    QVERIFY(WeightPositionsFromLastCycle(record.getPositions(), settings) == record);
}

void TestEngineRecords::cycleResults()
{
    CycleResults results;
    QVERIFY(!results.isPresent());
    QCOMPARE(results.getInfluenceMatrix().rows(), 2);
    // 2 to the power of 40 has zeros in its lower 32 bits. A presence check that narrowed the time
    // to 32 bits would see 0 and report no results.
    results.setTime(int64_t(1) << 40); // only the upper half set
    QVERIFY(results.isPresent());

    InfluenceMatrix matrix;
    // Gives the four entries distinct values: 1, 2-1i, 3-2i and 4-3i. A mix-up of two places
    // therefore shows as a wrong number, and entry(2) must be 3-2i.
    for (int k = 0; k < 4; ++k)
        matrix.setEntry(k, std::complex<double>(k + 1.0, -k));
    results.setInfluenceMatrix(matrix);
    QCOMPARE(results.getInfluenceMatrix().entry(2), std::complex<double>(3.0, -2.0));
    // The flat index 2 and the pair (0, 1) name the same entry. In the notation a21 the row comes
    // first, in element it comes second; swapping the arguments would read another entry.
    QCOMPARE(results.getInfluenceMatrix().element(0, 1), std::complex<double>(3.0, -2.0)); // a21 at (0, 1)
    results.setPlane1CorrectionVector(Vector2D(0.0, 2.0));
    results.setPlane2CorrectionVector(Vector2D(-1.0, 0.5));

    CycleResults copy = results;
    QVERIFY(!(copy != results));
    QCOMPARE(copy.getPlane2CorrectionVector().x(), -1.0);
    QCOMPARE(copy.getPlane1Block()[0], 0.0);

    // Minus zero equals zero as a number but differs in its bits, so the comparison has to work on
    // values and not on raw memory.
    CycleResults negativeZero = results;
    negativeZero.setPlane1CorrectionVector(Vector2D(-0.0, 2.0));
    QVERIFY(!(negativeZero != results));
    // NaN stands against -1.0 here. A tolerance test such as |a - b| > eps is false for NaN and
    // would take the two records for equal.
    CycleResults notANumber = results;
    notANumber.setPlane2CorrectionVector(Vector2D(std::nan(""), 0.5));
    QVERIFY(notANumber != results);
    CycleResults otherSpeed = results;
    otherSpeed.setTargetRotationSpeed(1200);
    QVERIFY(otherSpeed != results);
    // Just the imaginary part of the last entry moves, from -3 to -3.5, so the comparison must
    // reach the end of the matrix and look at both parts.
    matrix.setEntry(3, std::complex<double>(4.0, -3.5));
    CycleResults otherMatrix = results;
    otherMatrix.setInfluenceMatrix(matrix);
    QVERIFY(otherMatrix != results);
}

void TestEngineRecords::settingsRecord()
{
    Settings settings;
    QVERIFY(settings.getPlane2() == nullptr);
    PlaneSettings screwPlane;
    screwPlane.getOrCreateScrewCompensationSettings()->setParameter1(24);
    // Handed over while the record has no plane 2. After the switch to two planes, plane 2 has no
    // compensation and a target unbalance of 10, so the screw settings did not survive. Callers
    // must choose the balancing method first and set the plane afterwards.
    settings.setPlane2(screwPlane);
    settings.setBalancingMethod(1);
    QCOMPARE(settings.getPlane2()->getCompensationMethod(), CompensationMethod::None);
    QCOMPARE(settings.getPlane2()->getTargetUnbalance(), 10u);

    // Plane 2 counts only when both records balance two planes.
    Settings a = makeSettings(0);
    Settings b = makeSettings(0);
    // Here the order is the other way round: two planes first, then the plane. The screws then
    // outlast the way back to one plane, hidden from comparison, and make a and b differ once both
    // have two planes again.
    b.setBalancingMethod(1);
    b.setPlane2(screwPlane);
    b.setBalancingMethod(0);
    QVERIFY(a == b);
    a.setBalancingMethod(1);
    b.setBalancingMethod(1);
    QVERIFY(a != b);

    // Assigning a plane clones its compensation by kind.
    PlaneSettings weights;
    // Gives the target another kind beforehand, so the assignment has to remove the old weight
    // settings as well as bring in the screws.
    weights.getOrCreateWeightCompensationSettings()->setWeightSweep(30);
    weights = screwPlane;
    QVERIFY(weights.getWeightCompensationSettings() == nullptr);
    QCOMPARE(weights.getScrewCompensationSettings()->getParameter1(), uint16_t(24));
    // Compares addresses, not contents: both planes must own separate objects, or a change through
    // one would appear in the other.
    QVERIFY(weights.getScrewCompensationSettings() != screwPlane.getScrewCompensationSettings());
    weights = PlaneSettings();
    QCOMPARE(weights.getCompensationMethod(), CompensationMethod::None);

    WeightCompensationSettings weight;
    ScrewCompensationSettings screw;
    // Through the base class reference the comparison has to notice the kind. Both objects are at
    // their defaults, so nothing but their types sets them apart.
    const CompensationSettings& asWeight = weight;
    QVERIFY(asWeight != screw);
    // 5 is no direction; the setter does not take it over, and the value reads 0.
    weight.setPlaneDirection(5);
    QCOMPARE(weight.getPlaneDirection().value(), 0);
    // Starts as true so that the false checked below must have been written by fromValue. The
    // returned 0 alone would look like a proper direction, which is why callers need the flag.
    bool ok = true;
    QCOMPARE(Direction::fromValue(2, &ok).value(), 0);
    QVERIFY(!ok);

    const Settings two = makeSettings(1);
    QCOMPARE(two.getPlane2()->getCompensationMethod(), CompensationMethod::Angular);
    QCOMPARE(makeSettings(2).getBalancingMethod(), 2);
}

// Combines a source, a target with previous content and a way of copying. The rows include copies
// onto the same kind, onto the other kind and from a plane without compensation, since the old
// settings must be updated, replaced or dropped accordingly.
void TestEngineRecords::planeCopiesKeepEveryField_data()
{
    QTest::addColumn<PlaneSetup>("source");
    QTest::addColumn<PlaneSetup>("target");
    QTest::addColumn<PlaneCopy>("copy");
    // Every field away from its default, so a field the copy drops shows.
    const PlaneSetup weights = [](PlaneSettings& plane) {
        WeightCompensationSettings* settings = plane.getOrCreateWeightCompensationSettings();
        settings->setPlaneDirection(1);
        settings->setWeightSweep(35);
        settings->setListId(4);
    };
    const PlaneSetup screws = [](PlaneSettings& plane) {
        ScrewCompensationSettings* settings = plane.getOrCreateScrewCompensationSettings();
        settings->setPlaneDirection(1);
        settings->setParameter1(24);
        settings->setParameter2(3);
        settings->setListId(5);
    };
    const PlaneSetup none = [](PlaneSettings&) {};
    const PlaneSetup defaultWeights = [](PlaneSettings& plane) { plane.getOrCreateWeightCompensationSettings(); };
    const PlaneSetup defaultScrews = [](PlaneSettings& plane) { plane.getOrCreateScrewCompensationSettings(); };
    // A constructed copy has no earlier content, so the target is ignored and its parameter has no
    // name.
    const PlaneCopy construct = [](const PlaneSettings& source, PlaneSettings) { return PlaneSettings(source); };
    const PlaneCopy assign = [](const PlaneSettings& source, PlaneSettings target) {
        target = source;
        return target;
    };
    // Copies the compensation and not the whole plane. The full comparison at the end still holds,
    // because the setups change nothing but the compensation and leave the other fields at equal
    // defaults.
    const PlaneCopy compensationOnly = [](const PlaneSettings& source, PlaneSettings target) {
        target.assignCompensationSettings(source);
        return target;
    };
    QTest::newRow("weights, copy construction") << weights << none << construct;
    QTest::newRow("screws, copy construction") << screws << none << construct;
    QTest::newRow("weights onto weights, assignment") << weights << defaultWeights << assign;
    QTest::newRow("weights onto screws, assignment") << weights << defaultScrews << assign;
    QTest::newRow("screws onto weights, assignment") << screws << defaultWeights << assign;
    // Copying from a plane without compensation must delete what the target had; skipping a null
    // source would leave the old screws in place.
    QTest::newRow("none onto screws, assignment") << none << defaultScrews << assign;
    QTest::newRow("screws onto none, compensation only") << screws << none << compensationOnly;
    QTest::newRow("weights onto screws, compensation only") << weights << defaultScrews << compensationOnly;
    QTest::newRow("none onto weights, compensation only") << none << defaultWeights << compensationOnly;
}

// Builds the source and the earlier content of the target separately, applies the copy of the row
// and compares the outcome with the source.
void TestEngineRecords::planeCopiesKeepEveryField()
{
    QFETCH(PlaneSetup, source);
    QFETCH(PlaneSetup, target);
    QFETCH(PlaneCopy, copy);
    PlaneSettings original;
    source(original);
    PlaneSettings before;
    target(before);
    const PlaneSettings result = copy(original, before);
    // Asked separately from the equality below, so that a wrong kind is caught even if operator==
    // overlooked it.
    QCOMPARE(result.getCompensationMethod(), original.getCompensationMethod());
    QVERIFY(result == original);
}

// Generates a main without an application object; these records need no event loop.
QTEST_APPLESS_MAIN(TestEngineRecords)

#include "tst_EngineRecords.moc"
