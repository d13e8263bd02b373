/*
 * Tests the screw list, the rule list that maps a speed to a delta angle, and the metadata index
 * over stored lists. Fixed tables check chosen cases. The random tests apply the same operations
 * to the class and to a plain reference model in the anonymous namespace, then compare the two. A
 * slot ending in _data fills a table, and Qt Test runs the slot of the same name once per row, so
 * column names and types must agree with the QFETCH lines. Tests change only lists they create or
 * copy, so they do not depend on each other's order.
 */
#include "manual_balancing/DefaultScrewMasses.h"
#include "manual_balancing/TestUnbalanceDeltaList.h"
#include "manual_balancing/storage/ScrewList.h"
#include "manual_balancing/storage/StorageListMetaData.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

using namespace manual_balancing;
using namespace manual_balancing::storage;

using Masses = std::vector<double>;
Q_DECLARE_METATYPE(Masses)

namespace {

// Writes mass and name without a gap, so 0.5 named A becomes "0.5A" and a nameless screw shows its
// mass alone. The mass text holds no % marker, so the second arg can only fill %2.
QString screwsText(const ScrewList& list)
{
    QStringList parts;
    for (unsigned i = 0; i < list.size(); ++i)
        parts << QString("%1%2").arg(list.at(i).getMass()).arg(QString::fromStdString(list.at(i).name().str()));
    return parts.join(' ');
}

using Rules = std::vector<TestUnbalanceDeltaList::Rule>;

// The lists as they were built before their sorted insert: an insert appended and sorted the whole
// list again, a replacement found its entry by walking the list.
void referenceAddRule(Rules& rules, TestUnbalanceDeltaList::Rule rule)
{
    // Reduced before the search, so a replaced rule gets the reduced delta as well: 390 is kept as
    // 30.
    rule.second %= 360;
    for (auto& existing : rules) {
        // Only the delta changes here, so the order by threshold still holds and no sort is
        // needed.
        if (existing.first == rule.first) {
            existing.second = rule.second;
            return;
        }
    }
    rules.push_back(rule);
    // Thresholds are unique at this point, so comparing the pairs never gets as far as the delta.
    std::sort(rules.begin(), rules.end());
}

struct ReferenceScrew
{
    double mass;
    std::string name;
};

// Returns the answer expected from the list: true when the mass is held after the call, false when
// it is refused and the vector is left as it was. keepName models addScrew, which leaves a held
// screw's name alone; without it the call models setScrew.
bool referenceSetScrew(std::vector<ReferenceScrew>& screws, const ReferenceScrew& screw, bool keepName)
{
    // The negated comparison is also true for NaN, which fails every ordered comparison. Positive
    // infinity is above 0, so it needs the isfinite check.
    if (!(screw.mass > 0.0) || !std::isfinite(screw.mass))
        return false;
    for (ReferenceScrew& existing : screws) {
        // Exact comparison is enough because the random test uses multiples of 0.25, which a
        // double holds without rounding.
        if (existing.mass == screw.mass) {
            if (!keepName)
                existing = screw;
            return true;
        }
    }
    // Comes after the search, so that a full list still accepts a mass it already holds.
    if (screws.size() >= ScrewList::maxScrews)
        return false;
    screws.push_back(screw);
    std::stable_sort(screws.begin(), screws.end(), [](const ReferenceScrew& a, const ReferenceScrew& b) {
        return a.mass != b.mass ? a.mass < b.mass : a.name < b.name;
    });
    return true;
}

} // namespace

class TestStorageLists : public QObject
{
    Q_OBJECT

private slots:
    void screwsOrderedByMass_data();
    void screwsOrderedByMass();
    void screwsRefuseMassesNotAboveZero_data();
    void screwsRefuseMassesNotAboveZero();
    void screwsAtMostMaxScrews();
    void screwsAsBeforeOnRandomInput_data();
    void screwsAsBeforeOnRandomInput();
    void defaultScrewList();
    void deltaRules();
    void deltaRulesAsBeforeOnRandomInput_data();
    void deltaRulesAsBeforeOnRandomInput();
    void delta_data();
    void delta();
    void deltaAnglesStayBelow360_data();
    void deltaAnglesStayBelow360();
    void defaultDeltaList();
    void metaData();
};

void TestStorageLists::screwsOrderedByMass_data()
{
    QTest::addColumn<QStringList>("operations"); // "s<mass>:<name>" setScrew, "a<mass>" addScrew
    QTest::addColumn<QString>("expected");
    QTest::newRow("inserted between") << QStringList{"a0.34", "a1", "s0.5:A"} << "0.34 0.5A 1";
    QTest::newRow("same mass replaces the name") << QStringList{"a0.34", "a1", "s0.5:A", "s0.5:B"} << "0.34 0.5B 1";
    // The second operation succeeds but must not clear the name A.
    QTest::newRow("addScrew keeps the name") << QStringList{"s0.5:A", "a0.5"} << "0.5A";
    QTest::newRow("descending input") << QStringList{"a3", "a2", "a1"} << "1 2 3";
    // A sorts before Y, yet 2A stays behind 1Y: the mass decides the order, not the name.
    QTest::newRow("replacing keeps the place") << QStringList{"s2:X", "s1:Y", "s2:A"} << "1Y 2A";
}

void TestStorageLists::screwsOrderedByMass()
{
    QFETCH(QStringList, operations);
    QFETCH(QString, expected);
    ScrewList list;
    for (const QString& operation : operations) {
        if (operation.startsWith('a')) {
            QVERIFY(list.addScrew(operation.mid(1).toDouble()));
        } else {
            // "s0.5:A" splits into mass 0.5 and name A. The colon is required in an s operation,
            // since parts[1] is read without a check.
            const QStringList parts = operation.mid(1).split(':');
            QVERIFY(list.setScrew(Screw(parts[0].toDouble(), BoundedName(parts[1].toStdString(), 20))));
        }
    }
    QCOMPARE(screwsText(list), expected);
    // getMasses is checked apart from the text above: it must follow the same ascending order and
    // give one mass per screw.
    Masses masses = list.getMasses();
    QVERIFY(std::is_sorted(masses.begin(), masses.end()));
    QCOMPARE(static_cast<unsigned>(masses.size()), list.size());
}

void TestStorageLists::screwsRefuseMassesNotAboveZero_data()
{
    QTest::addColumn<double>("mass");
    QTest::newRow("0") << 0.0;
    QTest::newRow("-1") << -1.0;
    QTest::newRow("not a number") << std::nan("");
    // Finite only: an infinite screw would give the plane an infinite capacity.
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
    QTest::newRow("minus infinite") << -std::numeric_limits<double>::infinity();
}

void TestStorageLists::screwsRefuseMassesNotAboveZero()
{
    QFETCH(double, mass);
    ScrewList list;
    list.addScrew(0.5);
    // The list already holds 0.5, so a refused call that emptied or altered it would show in the
    // comparison at the end.
    const ScrewList before = list;
    QVERIFY(!list.addScrew(mass));
    QVERIFY(!list.setScrew(Screw(mass)));
    QVERIFY(!list.setScrew(Screw(mass, BoundedName("x", 20))));
    QVERIFY(list == before);
}

// The most masses a plane's screw search takes in an operator command's time.
void TestStorageLists::screwsAtMostMaxScrews()
{
    ScrewList list;
    for (unsigned i = 1; i <= ScrewList::maxScrews; ++i)
        QVERIFY(list.addScrew(0.01 * i));
    const ScrewList full = list;
    // 5.0 must be a new mass for this refusal. The loop would reach it at i = 500, so the check
    // relies on maxScrews being below that.
    QVERIFY(!list.addScrew(5.0));
    QVERIFY(!list.setScrew(Screw(5.0, BoundedName("x", 20))));
    QVERIFY(list == full);
    // A mass the list holds is still renamed, and found by addScrew.
    QVERIFY(list.setScrew(Screw(0.01, BoundedName("first", 20))));
    // 0.01 * 1 is the same double as 0.01, so the lookup finds the first screw. addScrew answers
    // true and keeps the name given just before.
    QVERIFY(list.addScrew(0.01));
    QCOMPARE(list.size(), ScrewList::maxScrews);
    QCOMPARE(QString(list.at(0).name().c_str()), QString("first"));
}

void TestStorageLists::screwsAsBeforeOnRandomInput_data()
{
    // Qt Test compares the type of each streamed value with its column, hence the u suffix on the
    // seeds below.
    QTest::addColumn<uint>("seed");
    QTest::addColumn<int>("operations");
    QTest::addColumn<int>("distinctMasses");
    // Few masses: most operations meet a mass the list holds. Many: the list fills up to its bound
    // and then refuses new masses.
    QTest::newRow("few masses") << 1u << 200 << 12;
    QTest::newRow("few masses, other seed") << 2u << 200 << 5;
    QTest::newRow("up to the bound") << 3u << 600 << 400;
    QTest::newRow("zero and negative among them") << 4u << 300 << 40;
}

// The list built screw by screw against the list as it was built before, on the same random
// operations: same answers, same screws in the same order with the same names.
void TestStorageLists::screwsAsBeforeOnRandomInput()
{
    QFETCH(uint, seed);
    QFETCH(int, operations);
    QFETCH(int, distinctMasses);
    // A fixed seed repeats the same operations on every run with the same standard library, so a
    // failing row can be run again.
    std::mt19937 random(seed);
    // Steps -2, -1 and 0 give masses both sides must refuse. With distinctMasses 12 the masses run
    // from -0.5 to 3, twelve of them acceptable.
    std::uniform_int_distribution<int> massStep(-2, distinctMasses);
    std::uniform_int_distribution<int> kind(0, 2);
    std::uniform_int_distribution<int> letter(0, 3);
    ScrewList list;
    std::vector<ReferenceScrew> reference;
    for (int i = 0; i < operations; ++i) {
        const double mass = 0.25 * massStep(random);
        const std::string name(1, char('A' + letter(random)));
        // About one operation in three is an addScrew. The model then gets an empty name, which is
        // what a screw added without a name must show.
        if (kind(random) == 0)
            QCOMPARE(list.addScrew(mass), referenceSetScrew(reference, {mass, std::string()}, true));
        else
            QCOMPARE(list.setScrew(Screw(mass, BoundedName(name, 20))), referenceSetScrew(reference, {mass, name}, false));
    }
    // Sizes first: the loop below indexes both sides by the size of the list.
    QCOMPARE(size_t(list.size()), reference.size());
    for (unsigned i = 0; i < list.size(); ++i) {
        QCOMPARE(list.at(i).getMass(), reference[i].mass);
        QCOMPARE(list.at(i).name().str(), reference[i].name);
    }
}

void TestStorageLists::defaultScrewList()
{
    const ScrewList& list = ScrewList::defaultScrewList();
    QCOMPARE(list.getId().value(), 1);
    QCOMPARE(QString(list.name().c_str()), QString("default"));
    QCOMPARE(list.getMasses(), defaultScrewMasses());
    QCOMPARE(list.size(), 14u);
    QVERIFY(list.isDefault());

    // The default list is a shared const object, so the name changes are made on a copy.
    ScrewList copy = list;
    copy.setName(BoundedName("default", 7)); // only the maximum length differs
    QVERIFY(copy.isDefault());
    // The name comparison distinguishes case, so a capital D is enough to lose the default status.
    copy.setName(BoundedName("Default", 20));
    QVERIFY(!copy.isDefault());
    QVERIFY(ScrewList().getId().value() == 0 && ScrewList().size() == 0);
}

void TestStorageLists::deltaRules()
{
    TestUnbalanceDeltaList list;
    // A new list already holds the rule 0 to 30. The extra parentheses keep the commas inside the
    // braces from splitting the macro's arguments.
    QCOMPARE(list.getRules(), (std::vector<TestUnbalanceDeltaList::Rule>{{0, 30}}));
    list.addRule({1000, 45});
    QCOMPARE(list.getRules(), (std::vector<TestUnbalanceDeltaList::Rule>{{0, 30}, {1000, 45}}));
    list.addRule({0, 20});
    // 500 has to land between 0 and 1000, while the rule for 0 just above only replaced 30 by 20.
    list.addRule({500, 10});
    QCOMPARE(list.getRules(), (std::vector<TestUnbalanceDeltaList::Rule>{{0, 20}, {500, 10}, {1000, 45}}));
    // Giving a held rule again must not add a second entry, so the count stays at 3.
    list.addRule({500, 10});
    QCOMPARE(list.getRuleCount(), 3u);
}

void TestStorageLists::deltaRulesAsBeforeOnRandomInput_data()
{
    QTest::addColumn<uint>("seed");
    QTest::addColumn<int>("rules");
    QTest::addColumn<uint>("largestThreshold");
    // Few thresholds: most rules replace one the list holds. Deltas of 360 and more are taken modulo
    // 360.
    QTest::newRow("few thresholds") << 1u << 300 << 20u;
    QTest::newRow("few thresholds, other seed") << 2u << 300 << 3u;
    QTest::newRow("many thresholds") << 3u << 2000 << 100000u;
    // Thresholds use the whole unsigned 32-bit range, so an order based on signed numbers would
    // put those above 2147483647 first and fail.
    QTest::newRow("every speed") << 4u << 500 << 4294967295u;
}

// The list built rule by rule, and built from the whole sequence at once, against the list as it was
// built before, on the same random rules: the same rules in the same order. The whole sequence is
// also given in ascending order (as a normalised page gives it) and to a list that has rules already.
void TestStorageLists::deltaRulesAsBeforeOnRandomInput()
{
    QFETCH(uint, seed);
    QFETCH(int, rules);
    QFETCH(uint, largestThreshold);
    std::mt19937 random(seed);
    std::uniform_int_distribution<uint32_t> threshold(0, largestThreshold);
    // Up to 800, so some deltas pass 360 once or twice: 800 is stored as 80.
    std::uniform_int_distribution<uint32_t> delta(0, 800);
    Rules given;
    for (int i = 0; i < rules; ++i)
        given.emplace_back(threshold(random), delta(random));

    // Starts from the rules of a new list, because the lists under test begin with that default
    // rule too.
    Rules reference = TestUnbalanceDeltaList().getRules();
    TestUnbalanceDeltaList ruleByRule;
    for (const auto& rule : given) {
        referenceAddRule(reference, rule);
        ruleByRule.addRule(rule);
    }
    QCOMPARE(ruleByRule.getRules(), reference);
    TestUnbalanceDeltaList whole;
    // The sequence may name a threshold several times. As with single calls, the last delta given
    // for it must win.
    whole.addRules(given);
    QCOMPARE(whole.getRules(), reference);

    Rules ascending = given;
    // Stable, so rules with equal thresholds keep their given order and the last of them still
    // decides the delta.
    std::stable_sort(ascending.begin(), ascending.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    Rules referenceAscending = TestUnbalanceDeltaList().getRules();
    for (const auto& rule : ascending)
        referenceAddRule(referenceAscending, rule);
    TestUnbalanceDeltaList wholeAscending;
    wholeAscending.addRules(ascending);
    QCOMPARE(wholeAscending.getRules(), referenceAscending);

    // Half the rules first, one at a time, then the whole sequence on top.
    TestUnbalanceDeltaList onTop;
    Rules referenceOnTop = onTop.getRules();
    for (size_t i = 0; i < given.size() / 2; ++i) {
        onTop.addRule(given[i]);
        referenceAddRule(referenceOnTop, given[i]);
    }
    // Every threshold of the first half is already held when this call meets it again, so the bulk
    // insert has to replace entries and not only add them.
    onTop.addRules(given);
    for (const auto& rule : given)
        referenceAddRule(referenceOnTop, rule);
    QCOMPARE(onTop.getRules(), referenceOnTop);
}

void TestStorageLists::delta_data()
{
    QTest::addColumn<QList<int>>("rules"); // threshold, delta, threshold, delta, ...
    QTest::addColumn<uint>("rpm");
    QTest::addColumn<uint>("expected");
    // Two pairs, but three rules with the default one: 30 below 1000, 45 from 1000 up to 1999, and
    // 60 from 2000 on. A threshold belongs to its own rule, not to the one before.
    const QList<int> three = {1000, 45, 2000, 60};
    QTest::newRow("below the second threshold") << three << 999u << 30u;
    QTest::newRow("at the second threshold") << three << 1000u << 45u;
    QTest::newRow("between") << three << 1999u << 45u;
    QTest::newRow("at the last threshold") << three << 2000u << 60u;
    QTest::newRow("far above") << three << 5000u << 60u;
    QTest::newRow("standstill") << three << 0u << 30u;
    QTest::newRow("largest speed") << three << 4294967295u << 60u;
}

void TestStorageLists::delta()
{
    QFETCH(QList<int>, rules);
    QFETCH(uint, rpm);
    QFETCH(uint, expected);
    TestUnbalanceDeltaList list;
    // Takes the numbers in pairs. The i + 1 bound drops an unpaired last number instead of reading
    // past the end.
    for (int i = 0; i + 1 < rules.size(); i += 2)
        list.addRule({static_cast<uint32_t>(rules[i]), static_cast<uint32_t>(rules[i + 1])});
    QCOMPARE(list.getDelta(rpm), expected);
}

void TestStorageLists::deltaAnglesStayBelow360_data()
{
    QTest::addColumn<uint>("delta");
    QTest::addColumn<uint>("stored");
    QTest::newRow("359") << 359u << 359u;
    QTest::newRow("360") << 360u << 0u;
    QTest::newRow("390") << 390u << 30u;
    // 4294967295 is 11930464 * 360 + 255.
    QTest::newRow("largest") << 4294967295u << 255u;
}

void TestStorageLists::deltaAnglesStayBelow360()
{
    QFETCH(uint, delta);
    QFETCH(uint, stored);
    TestUnbalanceDeltaList list;
    list.addRule({100, delta});
    // Threshold 0 exists from the start, so this call replaces a rule while the one above inserts
    // a new one. Both ways must reduce the delta.
    list.addRule({0, delta});
    QCOMPARE(list.getDelta(100), stored);
    QCOMPARE(list.getDelta(0), stored);
}

void TestStorageLists::defaultDeltaList()
{
    const TestUnbalanceDeltaList& list = TestUnbalanceDeltaList::defaultList();
    QCOMPARE(list.getId().value(), 1);
    QCOMPARE(QString(list.name().c_str()), QString("default"));
    // With one rule at threshold 0, any speed gets its delta.
    QCOMPARE(list.getDelta(12345), 30u);
    TestUnbalanceDeltaList copy = list;
    QVERIFY(copy.isDefault());
    copy.setName(BoundedName("Default", 20));
    QVERIFY(!copy.isDefault());

    TestUnbalanceDeltaList late;
    // The higher threshold comes first here, and a speed of 100 must still find the rule for 0 and
    // not the one for 500.
    late.addRule({500, 10});
    late.addRule({0, 30});
    QCOMPARE(late.getDelta(100), 30u);
    QVERIFY(!TestUnbalanceDeltaList().isDefault()); // identifier 0, no name
}

void TestStorageLists::metaData()
{
    StorageListMetaData metaData;
    QVERIFY(metaData.add(StorageListMetaDataEntry(StorageListId(3), BoundedName("three", 20))));
    QVERIFY(metaData.add(StorageListMetaDataEntry(StorageListId(1), BoundedName("one", 20))));
    // A held identifier is refused even under a new name, and the size stays at 2.
    QVERIFY(!metaData.add(StorageListMetaDataEntry(StorageListId(3), BoundedName("again", 20))));
    QCOMPARE(metaData.size(), 2u);
    // Entries keep the order in which they were added: 3 comes before 1, unlike the sorted screw
    // and rule lists.
    QCOMPARE(QString(metaData.at(0).name().c_str()), QString("three"));
    QCOMPARE(metaData.first().getId().value(), 3);
    QCOMPARE(metaData.indexOf(StorageListId(1)), 1);
    // Names match by their text. The maximum length, 3 here and 20 in the entry, does not count,
    // but case does, as the next line shows with -1 for not found.
    QCOMPARE(metaData.indexOf(BoundedName("one", 3)), 1);
    QCOMPARE(metaData.indexOf(BoundedName("One", 20)), -1);
    QVERIFY(!metaData.contains(StorageListId(2)));
    QVERIFY(metaData.contains(BoundedName("three", 20)));
    // An index past the end gives an entry with identifier 0, the same as a new list has.
    QCOMPARE(metaData.at(5).getId().value(), 0);

    ScrewList list;
    list.setId(9);
    list.setName(BoundedName("nine", 20));
    QCOMPARE(list.getMetaData().getId().value(), 9);
    QCOMPARE(QString(list.getMetaData().name().c_str()), QString("nine"));
}

// Creates main without an application object, so no test here may need an event loop. The moc
// include has to follow the class, because a Q_OBJECT class in a source file gets its generated
// code that way.
QTEST_APPLESS_MAIN(TestStorageLists)

#include "tst_StorageLists.moc"
