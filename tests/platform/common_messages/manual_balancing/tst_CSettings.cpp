/*
 * Carries manual balancing settings between the engine's Settings and the reflectable CSettings
 * record and checks both directions. makeSet builds an engine set with one small filling function
 * per plane, setImpl loads it into a record, and fillImpl writes the record out into a second set
 * for comparison. The limit tests do without an engine set and write single fields through Qt's
 * property system. The list test gives the record pairs of id and name first, then checks how ids
 * turn into indexes and back.
 */
#include "manual_balancing/ScrewCompensationSettings.h"
#include "manual_balancing/Settings.h"
#include "manual_balancing/WeightCompensationSettings.h"
#include "platform/common_messages/manual_balancing/CSettings.h"

#include <QMetaMethod>
#include <QtTest>

#include <functional>

using manual_balancing::CPlaneSettings;
using manual_balancing::CSettings;
using manual_balancing::PlaneSettings;
using manual_balancing::Settings;

namespace {

using PlaneFill = std::function<void(PlaneSettings&)>;

// The captures are by value because the returned function runs later, inside makeSet, when these
// arguments no longer exist. The getOrCreate call gives the plane its weight compensation; a plane
// left to nothing() gets no such call.
PlaneFill weights(unsigned sweep, int listId, int direction)
{
    return [=](PlaneSettings& plane) {
        auto* settings = plane.getOrCreateWeightCompensationSettings();
        settings->setWeightSweep(sweep);
        settings->setListId(static_cast<uint16_t>(listId));
        settings->setPlaneDirection(direction);
    };
}

PlaneFill screws(int positions, int count, int listId, int direction)
{
    return [=](PlaneSettings& plane) {
        auto* settings = plane.getOrCreateScrewCompensationSettings();
        // These setters are named by number only: parameter 1 takes the positions and parameter 2
        // the screw count, so screws(24, 3, 5, 1) stores 24 and 3 in that order.
        settings->setParameter1(static_cast<uint16_t>(positions));
        settings->setParameter2(static_cast<uint16_t>(count));
        settings->setListId(static_cast<uint16_t>(listId));
        settings->setPlaneDirection(direction);
    };
}

PlaneFill nothing()
{
    return [](PlaneSettings&) {};
}

// A settings set in which every field differs from the engine's default.
Settings makeSet(int method, const PlaneFill& plane1, const PlaneFill& plane2)
{
    Settings settings;
    settings.setId(manual_balancing::SettingsId(7));
    settings.setName(manual_balancing::BoundedName("rotor A", Settings::nameMaxLength));
    settings.setRotationSpeedTolerance(42);
    settings.setMeasurementTime(3200);
    settings.setBalancingMethod(method);
    settings.setDirection(manual_balancing::Direction::fromValue(1));
    PlaneSettings first;
    first.setTargetUnbalance(77);
    plane1(first);
    settings.setPlane1(first);
    PlaneSettings second;
    second.setTargetUnbalance(88);
    plane2(second);
    settings.setPlane2(second);
    return settings;
}

} // namespace

// Lets a Settings value travel in a QVariant, which addColumn and QFETCH need. The macro has to
// stand outside any namespace and ahead of the first use.
Q_DECLARE_METATYPE(Settings)

// The pre-balancing settings record: every engine field both ways, the nested records of the planes,
// the limits the record publishes and the names of the stored lists it offers by index.
class TestCSettings : public QObject
{
    Q_OBJECT

private slots:
    void roundTripOfEveryField_data();
    void roundTripOfEveryField();
    void setNumberOutsideTheEngineRangeIsNotWritten();
    void limitsOfTheFields_data();
    void limitsOfTheFields();
    void listIndexesFollowTheCatalogue();
    void copyKeepsTheNestedObjects();
};

void TestCSettings::roundTripOfEveryField_data()
{
    QTest::addColumn<Settings>("settings");
    // Methods 2 and 0 use one plane and method 1 uses two, so the rows cover a record with and
    // without plane2, and planes with weights, screws or neither.
    QTest::newRow("one plane, angle weights") << makeSet(2, weights(35, 4, 1), nothing());
    QTest::newRow("one plane, screws") << makeSet(0, screws(24, 3, 5, 1), nothing());
    QTest::newRow("one plane, no compensation") << makeSet(2, nothing(), nothing());
    QTest::newRow("two planes, weights and screws") << makeSet(1, weights(12, 2, 0), screws(60, 2, 9, 1));
    QTest::newRow("two planes, screws and nothing") << makeSet(1, screws(1, 2, 1, 0), nothing());
}

void TestCSettings::roundTripOfEveryField()
{
    QFETCH(Settings, settings);
    CSettings record;
    record.setImpl(&settings);
    // The nested record of plane 2 exists just when the method uses it; for a one-plane set the
    // pointer is null and must not be followed.
    QCOMPARE(record.plane2() != nullptr, settings.usesPlane2());

    // Filled into a record of other values, nothing of those may survive.
    Settings filled = makeSet(settings.usesPlane2() ? 1 : 2, screws(9, 2, 3, 0), weights(50, 6, 1));
    // makeSet gives both sets id 7 and the same name, so these two are changed by hand; otherwise
    // equality would hold even if fillImpl left them out.
    filled.setId(manual_balancing::SettingsId(2));
    filled.setName(manual_balancing::BoundedName("other", Settings::nameMaxLength));
    record.fillImpl(filled);
    QVERIFY(filled == settings);
    QCOMPARE(filled.getPlane1().getCompensationMethod(), settings.getPlane1().getCompensationMethod());
    if (settings.usesPlane2())
        QCOMPARE(filled.getPlane2()->getCompensationMethod(), settings.getPlane2()->getCompensationMethod());
}

void TestCSettings::setNumberOutsideTheEngineRangeIsNotWritten()
{
    CSettings record;
    Settings filled;
    filled.setId(manual_balancing::SettingsId(4));
    // The limit rows accept 1 and 15, so 0 and 16 are the nearest values outside. The same set is
    // filled three times and must keep its 4 throughout, which shows that a bad number is skipped
    // and not clamped to 1 or 15.
    for (int number : {0, 16, -3}) {
        record.setId(number);
        record.fillImpl(filled);
        QCOMPARE(filled.getId().value(), 4);
    }
}

void TestCSettings::limitsOfTheFields_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("outOfLimits");
    QTest::newRow("set number 1") << "id" << QVariant(1) << false;
    QTest::newRow("set number 15") << "id" << QVariant(15) << false;
    QTest::newRow("set number 0") << "id" << QVariant(0) << true;
    QTest::newRow("set number 16") << "id" << QVariant(16) << true;
    QTest::newRow("name of 20 bytes") << "name" << QVariant(QString(20, 'x')) << false;
    QTest::newRow("name of 21 bytes") << "name" << QVariant(QString(21, 'x')) << true;
    QTest::newRow("tolerance 0") << "rotationSpeedTolerance" << QVariant(0) << true;
    QTest::newRow("measurement time 400") << "measurementTime" << QVariant(400) << true;
    QTest::newRow("measurement time 10000") << "measurementTime" << QVariant(10000) << false;
    QTest::newRow("direction 2") << "direction" << QVariant(2) << true;
    QTest::newRow("screw positions 60") << "plane1/screwCompensation/screwPositions" << QVariant(60) << false;
    QTest::newRow("screw positions 61") << "plane1/screwCompensation/screwPositions" << QVariant(61) << true;
    QTest::newRow("screw positions 0") << "plane1/screwCompensation/screwPositions" << QVariant(0) << true;
    QTest::newRow("screw count 1") << "plane1/screwCompensation/screwCount" << QVariant(1) << true;
    QTest::newRow("screw count 3") << "plane1/screwCompensation/screwCount" << QVariant(3) << false;
    QTest::newRow("screw count 4") << "plane1/screwCompensation/screwCount" << QVariant(4) << true;
    QTest::newRow("weight sweep 0") << "plane1/weightCompensation/weightSweep" << QVariant(0) << true;
    QTest::newRow("weight sweep 91") << "plane1/weightCompensation/weightSweep" << QVariant(91) << true;
    QTest::newRow("target unbalance -1") << "plane1/targetUnbalance" << QVariant(-1) << true;
}

void TestCSettings::limitsOfTheFields()
{
    QFETCH(QString, path);
    QFETCH(QVariant, value);
    QFETCH(bool, outOfLimits);
    CSettings record;
    // Walks to the object that holds the field. For plane1/screwCompensation/screwPositions it
    // moves from the record to plane1 and on to screwCompensation, and stops before the last step;
    // for id it stays at the record.
    QObject* owner = &record;
    const QStringList steps = path.split('/');
    for (int i = 0; i + 1 < steps.size(); ++i)
        owner = owner->property(qPrintable(steps.at(i))).value<QObject*>();
    auto* field = qobject_cast<common_messages::Reflectable*>(owner);
    QVERIFY(field);
    // The index counts inherited properties too, and it is the number isFieldOutOfLimits is given.
    // A misspelt name gives -1, whose invalid property makes the write below return false.
    const int index = field->metaObject()->indexOfProperty(qPrintable(steps.last()));
    QVERIFY(field->metaObject()->property(index).write(field, value));
    QCOMPARE(field->isFieldOutOfLimits(index), outOfLimits);
}

void TestCSettings::listIndexesFollowTheCatalogue()
{
    Settings settings = makeSet(1, screws(12, 2, 9, 0), weights(20, 3, 0));
    CSettings record;
    record.setScrewCompensationSettingsIdsArray({{4, "steel"}, {9, "brass"}});
    record.setWeightCompensationSettingsIdsArray({{3, "light"}});
    record.setImpl(&settings);

    auto* screwSettings = record.plane1()->screwCompensation();
    // The engine set holds list 9, which is the second entry of {4, 9}, hence index 1.
    QCOMPARE(int(screwSettings->screwListIdIndex()), 1);
    // The getter is found by field name and suffix and called through the meta-object, as code
    // that knows only the field's name can do. invoke fails if the return type is not QStringList.
    const int getter = screwSettings->findGetterMethod("screwListIdIndex", "Names");
    QVERIFY(getter >= 0);
    QStringList names;
    QVERIFY(screwSettings->metaObject()->method(getter).invoke(screwSettings, Q_RETURN_ARG(QStringList, names)));
    QCOMPARE(names, (QStringList{"steel", "brass"}));
    // The second plane appeared after the catalogues came; it offers them all the same.
    QCOMPARE(int(record.plane2()->weightCompensation()->testUnbalanceDeltaListIdIndex()), 0);
    QCOMPARE(record.plane2()->weightCompensation()->getNamesTestUnbalanceDeltaListIdIndex(), QStringList{"light"});

    // Choosing another index chooses that list's id for the engine.
    screwSettings->setScrewListIdIndex(manual_balancing::CScrewCompensationSettings::eList1);
    record.fillImpl(settings);
    QCOMPARE(int(settings.getPlane1().getScrewCompensationSettings()->getListId()), 4);
    // A list the catalogue lacks has no index.
    screwSettings->setScrewListId(5);
    QCOMPARE(int(screwSettings->screwListIdIndex()), -1);
}

void TestCSettings::copyKeepsTheNestedObjects()
{
    CSettings record;
    // Kept to compare addresses: assignment has to copy values into the existing nested object, so
    // that a pointer taken earlier still leads to the record's plane.
    CPlaneSettings* plane = record.plane1();
    Settings settings = makeSet(1, weights(30, 1, 0), nothing());
    CSettings other;
    other.setImpl(&settings);
    record = other;
    QCOMPARE(record.plane1(), plane);
    QCOMPARE(record.plane1()->targetUnbalance(), 77);
    QVERIFY(record.plane2());
    // A default record has no second plane, so assigning one must also take away the plane2 that
    // came with the previous copy.
    record = CSettings();
    QVERIFY(!record.plane2());
}

QTEST_GUILESS_MAIN(TestCSettings)
#include "tst_CSettings.moc"
