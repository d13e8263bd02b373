/*
 * Pins down the static interface of PreBalancingDataSupplier: what it answers with and without a
 * live instance, which values its setters store, which signals they emit, and how plane settings,
 * weight positions and masses records stay in step. Many tests are data-driven, with reads, writes
 * and signal lookups kept in the rows as closures or function pointers and run by a short body.
 * The values belong to the supplier object a test creates, while the calls go through static
 * functions, so that object has to exist before a row's action runs. LogCapture counts the
 * warnings logged during selected calls.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScrewLimits.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateSelection.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <QPointer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace manual_balancing;
using tovren::Quorvel::FSMState2;
using tovren::Quorvel::prebalancing::PreBalancingScrewLimits;
using tovren::Quorvel::prebalancing::PreBalancingStateInstructor;
using tovren::Quorvel::prebalancing::PreBalancingStateSelection;
using tovren::Quorvel::prebalancing::supplier::PlaneMasses;
using tovren::Quorvel::prebalancing::supplier::PreBalancingConfigurationFlags;
using tovren::Quorvel::prebalancing::supplier::PreBalancingDataSupplier;
using tovren::Quorvel::prebalancing::supplier::UnbalanceRecord;
using tovren::test::LogCapture;
using Supplier = PreBalancingDataSupplier;
using Read = std::function<QVariant()>;
using Action = std::function<void()>;
using Accessor = bool (*)(QObject*&, const char*&);

// These types appear as test columns, which Qt stores through its meta-type system. PlaneSettings
// is declared for the rows of compensationInfoAndSweep, the function types for the rows that carry
// code.
Q_DECLARE_METATYPE(Read)
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Accessor)
Q_DECLARE_METATYPE(manual_balancing::PlaneSettings)

namespace {

// Turns the flags into one text so that a single comparison covers both the flags that are set and
// those that must not be. The names come out in the order of the table below, so an expectation
// has to list them in that order, as in "single allAngle leftAngle currentAngle". With no flag set
// the text is empty.
QVariant flagNames(const PreBalancingConfigurationFlags& f)
{
    QStringList names;
    const std::pair<bool, const char*> all[] = {
        {f.single, "single"},         {f.allAngle, "allAngle"},
        {f.allMasses, "allMasses"},   {f.mixed, "mixed"},
        {f.leftAngle, "leftAngle"},   {f.leftMasses, "leftMasses"},
        {f.rightAngle, "rightAngle"}, {f.rightMasses, "rightMasses"},
        {f.leftAngleRightMasses, "leftAngleRightMasses"},
        {f.leftMassesRightAngle, "leftMassesRightAngle"},
        {f.currentAngle, "currentAngle"}, {f.currentMasses, "currentMasses"}};
    for (const auto& flag : all) {
        if (flag.first)
            names << QString::fromLatin1(flag.second);
    }
    return names.join(QLatin1Char(' '));
}

QVariant planeText(const PlaneWeightPositions& plane)
{
    return QString::fromStdString(plane.toString()) + QStringLiteral(" kind ") + QString::number(int(plane.kind()));
}

// Flattens a record into nine fields separated by spaces. "12 2 2 1 [0:0.5,6:1.25] 0 0 0 -1" reads
// as 12 positions, 2 placed masses, second parameter 2, screw list 1, mass 0.5 on position 0 and
// 1.25 on position 6, then the three selection and change fields and the selected position. The
// bracketed list contains no space, because screwNumbersSpreadIntoPositions cuts it out by its
// field number.
QVariant massesText(const PlaneMasses& m)
{
    QStringList placed;
    for (const auto& p : m.placedMasses)
        placed << QStringLiteral("%1:%2").arg(p.first).arg(p.second);
    return QStringLiteral("%1 %2 %3 %4 [%5] %6 %7 %8 %9")
        .arg(m.positionCount)
        .arg(m.placedCount)
        .arg(m.secondParameter)
        .arg(m.screwListId)
        .arg(placed.join(QLatin1Char(',')))
        .arg(m.selectPosition)
        .arg(m.changeWeight)
        .arg(m.changeWeightEnabled)
        .arg(m.selectedPosition);
}

// Prints the two limits before magnitude and angle, the same order as the braces in the
// setUnbalance calls. A record nobody has written reads "0 0 0 -1".
QVariant unbalanceText(const UnbalanceRecord& r)
{
    return QStringLiteral("%1 %2 %3 %4").arg(r.lowerLimit).arg(r.upperLimit).arg(r.magnitude).arg(r.angle);
}

// Builds plane settings of the screw kind. The supplier shows parameter 1 as the record's
// positionCount and parameter 2 as its secondParameter. The pointer leads into the local plane, so
// the writes have to be finished before the plane is returned.
PlaneSettings screwPlane(uint16_t positions, uint16_t screws, uint16_t listId, int direction = 0)
{
    PlaneSettings plane;
    ScrewCompensationSettings* settings = plane.getOrCreateScrewCompensationSettings();
    settings->setParameter1(positions);
    settings->setParameter2(screws);
    settings->setListId(listId);
    settings->setPlaneDirection(direction);
    return plane;
}

// Builds plane settings of the weight kind. The sweep is a full 32-bit value, and angleWeightSweep
// answers half of it, so 20 here reads back as 10.0.
PlaneSettings weightPlane(uint32_t sweep, int direction = 0)
{
    PlaneSettings plane;
    WeightCompensationSettings* settings = plane.getOrCreateWeightCompensationSettings();
    settings->setWeightSweep(sweep);
    settings->setPlaneDirection(direction);
    return plane;
}

// Starts from emptyScrews instead of a default plane, so the plane is of the screw kind before the
// first entry is added. Each pair is a screw number, counted from 1, and its mass; the masses
// record counts from 0, so screw 1 shows up there on position 0.
PlaneWeightPositions screws(std::initializer_list<std::pair<uint32_t, double>> entries)
{
    PlaneWeightPositions plane = PlaneWeightPositions::emptyScrews();
    for (const auto& entry : entries)
        plane.add(WeightPosition::setScrew(entry.first, entry.second));
    return plane;
}

// Names every signal of the supplier in the order it arrives.
class SignalNames : public QObject
{
public:
    // Connecting in the constructor makes the moment of construction matter: signals sent earlier
    // are not listed. whichSettersEmit relies on this to keep the signals of its preparation out
    // of the result. Each connection names this object as its context, so Qt drops it when the
    // object goes.
    explicit SignalNames(Supplier* supplier)
    {
        connect(supplier, &Supplier::settingsChanged, this,
                [this](bool failed, const QString& text) { names << QStringLiteral("settingsChanged(%1,%2)").arg(failed ? "true" : "false").arg(text); });
        connect(supplier, &Supplier::cycleResultsChanged, this, [this] { names << QStringLiteral("cycleResultsChanged"); });
        connect(supplier, &Supplier::tickReceived, this,
                [this](int id) { names << QStringLiteral("tickReceived(%1)").arg(id); });
        connect(supplier, &Supplier::screwListsMetaDatasChanged, this,
                [this] { names << QStringLiteral("screwListsMetaDatasChanged"); });
        connect(supplier, &Supplier::loadedScrewListChanged, this, [this] { names << QStringLiteral("loadedScrewListChanged"); });
        connect(supplier, &Supplier::deltaListsMetaDatasChanged, this,
                [this] { names << QStringLiteral("deltaListsMetaDatasChanged"); });
        connect(supplier, &Supplier::loadedDeltaListChanged, this, [this] { names << QStringLiteral("loadedDeltaListChanged"); });
        connect(supplier, &Supplier::manualBalancingStatusChanged, this,
                [this] { names << QStringLiteral("manualBalancingStatusChanged"); });
    }
    QStringList names;
};

// The receiving end of a connection made from a handed-out signature.
class Receiver : public QObject
{
    Q_OBJECT

public slots:
    // The accessors hand out signatures as text, and such a connection finds its target by name,
    // so these must be slots in a class with Q_OBJECT. Qt normalises the const reference away,
    // which lets SLOT(onSettings(bool, QString)) match this declaration.
    void onSettings(bool failed, const QString& text) { calls << QStringLiteral("settings(%1,%2)").arg(failed ? "true" : "false").arg(text); }
    void onTick(int id) { calls << QStringLiteral("tick(%1)").arg(id); }
    void onSignal() { calls << QStringLiteral("signal"); }
    // The kind is written as a number, so a request for DELTA_LIST appears as 2 in the expected
    // call.
    void onListRequestFailed(int kind, int id, const QString& reason)
    {
        calls << QStringLiteral("failed(%1,%2,%3)").arg(kind).arg(id).arg(reason);
    }

public:
    QStringList calls;
};

// Two calls with the same speed give equal results, and a speed such as 600 gives results that
// differ from default ones. The setCycleResults rows of whichSettersEmit need both properties.
CycleResults resultsAt(int rpm)
{
    CycleResults results;
    results.setTargetRotationSpeed(rpm);
    return results;
}

// The plane counts from 0 here: 1 makes the supplier answer with the second plane's configuration
// flags. Supplier::PLANE_2, in contrast, reads back as 2.
ManualBalancingStatus statusWithPlane(int plane)
{
    ManualBalancingStatus status;
    status.setActivePlane(plane);
    return status;
}

// Every setter with a value other than its default, for the runs without an instance.
void setEverything()
{
    // With no instance these calls must leave no trace. A setter that kept its value anywhere
    // outside the instance would show up in the read that follows, but only if the value differs
    // from the default, so a setter added here needs such a value too.
    Supplier::setActualConfiguration(PreBalancingStateInstructor::eDoubleMasses);
    Supplier::setAppState(Compensation_Measurement);
    Supplier::setManualBalancingStatus(statusWithPlane(1));
    Supplier::setContainerState(PreBalancingStateSelection::selectionToAll(PreBalancingStateSelection::SELECTION_SA_BALANCING_FAILED));
    Settings settings;
    settings.setMeasurementTime(1234);
    Supplier::setSettings(settings, true, QStringLiteral("x"));
    Supplier::setCycleResults(resultsAt(900));
    Supplier::setDirection(1);
    Supplier::setMeasurementTime(5);
    Supplier::setRotationSpeedTolerance(5);
    Supplier::setBalancingMethod(1);
    Supplier::setSettingsId(5);
    Supplier::setSettingsName(QStringLiteral("x"));
    Supplier::setPlaneSettings(screwPlane(8, 2, 4, 1), false);
    Supplier::setPlaneSettings(weightPlane(40, 1), true);
    Supplier::setWeightPositions(WeightPositions(10, 20, 30, 40));
    Supplier::setFirstWeightAngle(5, true);
    Supplier::setSecondWeightAngle(5, false);
    Supplier::setUnbalance({1, 2, 3.0, 4.0}, 0);
    Supplier::setActivePlane(2);
    Supplier::setMassesActive(3);
    Supplier::setAngleActive(10);
    Supplier::setUnbalanceActive(1);
    Supplier::setCycleType(Supplier::REBALANCING);
    Supplier::setRotationSpeedValidAtStart(true);
    Supplier::setStepNumber(3);
    Supplier::setStepCount(7);
    Supplier::setBalancingRpmText(QStringLiteral("x"));
    Supplier::setActualRpm(400);
    Supplier::forwardTick(3);
    Supplier::setScrewListsMetaData({{1, QStringLiteral("x")}});
    Supplier::setDeltaListsMetaData({{1, QStringLiteral("x")}});
    Supplier::setLoadedScrewList(4, {{1.0, QStringLiteral("x")}});
    Supplier::setLoadedDeltaList(4, {{0u, 30u}});
}

// One table serves two tests: each row holds the answer expected without a supplier and the one
// expected from a new supplier. Keeping both in one row shows where they differ, as with
// measurementTime, and a new reader gets covered both ways by a single line. The closures run in
// the test bodies, not while the table is being filled.
void addReadRows()
{
    QTest::addColumn<Read>("read");
    QTest::addColumn<QVariant>("withoutInstance");
    QTest::addColumn<QVariant>("withInstance");

    // The parameter types turn lambdas and literals into exactly the column types. Streamed
    // directly, each lambda would have a type of its own that matches no column.
    const auto row = [](const char* name, Read read, QVariant without, QVariant with) {
        QTest::newRow(name) << read << without << with;
    };
    const QVariant emptyText = QString();
    row("actualConfiguration", [] { return QVariant(int(Supplier::actualConfiguration())); }, 0, 0);
    row("configurationFlags", [] { return flagNames(Supplier::configurationFlags()); }, QString(), QString());
    // The state before any has been set is 22, not 0. secondInstanceTakesOver uses this number to
    // recognise an instance that starts afresh.
    row("appState", [] { return QVariant(Supplier::appState()); }, 22, 22);
    row("manualBalancingStatus", [] { return QVariant(Supplier::manualBalancingStatus() == ManualBalancingStatus()); }, true, true);
    row("targetRotationSpeed", [] { return QVariant(Supplier::targetRotationSpeed()); }, 0, 0);
    // -1 stands for no selection. stepRecords gets the same answer from a state whose collision
    // field has been changed.
    row("currentSelection", [] { return QVariant(Supplier::currentSelection()); }, -1, -1);
    row("currentSequence", [] { return QVariant(Supplier::currentSequence()); }, 0, 0);
    row("currentMonitor", [] { return QVariant(Supplier::currentMonitor()); }, 0, 0);
    row("currentHandler", [] { return QVariant(Supplier::currentHandler()); }, 0, 0);
    row("currentStep", [] { return QVariant(Supplier::currentStep()); }, 0, 0);
    row("currentActivity", [] { return QVariant(Supplier::currentActivity()); }, 0, 0);
    row("isErrorState", [] { return QVariant(Supplier::isErrorState()); }, false, false);
    row("isCollisionState", [] { return QVariant(Supplier::isCollisionState()); }, false, false);
    row("currentSettings", [] { return QVariant(Supplier::currentSettings() == Settings()); }, true, true);
    row("cycleResults", [] { return QVariant(!(Supplier::cycleResults() != CycleResults())); }, true, true);
    row("direction", [] { return QVariant(Supplier::direction()); }, 0, 0);
    // The two answers differ: -1 tells that there is no supplier, 0 that there is one whose time
    // has not been set.
    row("measurementTime", [] { return QVariant(Supplier::measurementTime()); }, -1, 0);
    row("balancingMethod", [] { return QVariant(Supplier::balancingMethod()); }, 2, 2);
    row("settingsId", [] { return QVariant(Supplier::settingsId()); }, 0, 0);
    row("settingsName", [] { return QVariant(Supplier::settingsName()); }, emptyText, emptyText);
    row("planeSettings 1", [] { return QVariant(Supplier::planeSettings(false) == PlaneSettings()); }, true, true);
    row("planeSettings 2", [] { return QVariant(Supplier::planeSettings(true) == PlaneSettings()); }, true, true);
    row("weightPositions 1", [] { return planeText(Supplier::weightPositions().plane1()); }, "??? kind 3", "??? kind 3");
    row("weightPositions 2", [] { return planeText(Supplier::weightPositions().plane2()); }, "??? kind 3", "??? kind 3");
    row("firstWeightAngle", [] { return QVariant(Supplier::firstWeightAngle(true)); }, 0, 0);
    // A new supplier holds no weight entries, and for a missing entry the second weight reads 180
    // and the first 0. Without a supplier both read 0. The rows for the single planes and for
    // weightAngle follow the same pattern.
    row("secondWeightAngle", [] { return QVariant(Supplier::secondWeightAngle(true)); }, 0, 180);
    row("plane1FirstWeightAngle", [] { return QVariant(Supplier::plane1FirstWeightAngle()); }, 0, 0);
    row("plane2FirstWeightAngle", [] { return QVariant(Supplier::plane2FirstWeightAngle()); }, 0, 0);
    row("plane1SecondWeightAngle", [] { return QVariant(Supplier::plane1SecondWeightAngle()); }, 0, 180);
    row("plane2SecondWeightAngle", [] { return QVariant(Supplier::plane2SecondWeightAngle()); }, 0, 180);
    row("weightAngle", [] { return QVariant(Supplier::weightAngle(false, false)); }, 0, 180);
    // A fresh record is not all zeros: it starts with 12 positions, second parameter 3 and
    // selected position -1.
    row("planeMasses 0", [] { return massesText(Supplier::planeMasses(0)); }, "12 0 3 0 [] 0 0 0 -1", "12 0 3 0 [] 0 0 0 -1");
    row("planeMasses 1", [] { return massesText(Supplier::planeMasses(1)); }, "12 0 3 0 [] 0 0 0 -1", "12 0 3 0 [] 0 0 0 -1");
    // Without an instance the list of records is empty, so indexing it, as several tests do with
    // [0] and [1], requires a live supplier.
    row("planeMassesRecords", [] { return QVariant(Supplier::planeMassesRecords().size()); }, 0, 2);
    row("unbalance 0", [] { return unbalanceText(Supplier::unbalance(0)); }, "0 0 0 -1", "0 0 0 -1");
    row("unbalance 1", [] { return unbalanceText(Supplier::unbalance(1)); }, "0 0 0 -1", "0 0 0 -1");
    row("activePlane", [] { return QVariant(Supplier::activePlane()); }, 0, 0);
    row("massesActive", [] { return QVariant(Supplier::massesActive()); }, 0, 0);
    row("angleActive", [] { return QVariant(Supplier::angleActive()); }, 0, 0);
    row("unbalanceActive", [] { return QVariant(Supplier::unbalanceActive()); }, 0, 0);
    row("cycleType", [] { return QVariant(int(Supplier::cycleType())); }, 0, 0);
    row("isPreBalancingCycle", [] { return QVariant(Supplier::isPreBalancingCycle()); }, false, false);
    row("isReBalancingCycle", [] { return QVariant(Supplier::isReBalancingCycle()); }, false, false);
    row("rotationSpeedValidAtStart", [] { return QVariant(Supplier::rotationSpeedValidAtStart()); }, false, false);
    row("stepNumber", [] { return QVariant(Supplier::stepNumber()); }, 0, 0);
    row("stepCount", [] { return QVariant(Supplier::stepCount()); }, 0, 0);
    row("balancingRpmText", [] { return QVariant(Supplier::balancingRpmText()); }, emptyText, emptyText);
    row("actualRpm", [] { return QVariant(Supplier::actualRpm()); }, 0, 0);
    row("screwListsMetaData", [] { return QVariant(Supplier::screwListsMetaData().size()); }, 0, 0);
    row("deltaListsMetaData", [] { return QVariant(Supplier::deltaListsMetaData().size()); }, 0, 0);
    // As with the measurement time, -1 means no supplier, while a new supplier starts with id 0.
    // The list itself is empty either way.
    row("loadedScrewListId", [] { return QVariant(Supplier::loadedScrewListId()); }, -1, 0);
    row("loadedScrewList", [] { return QVariant(Supplier::loadedScrewList().size()); }, 0, 0);
    row("loadedDeltaListId", [] { return QVariant(Supplier::loadedDeltaListId()); }, -1, 0);
    row("loadedDeltaList", [] { return QVariant(Supplier::loadedDeltaList().size()); }, 0, 0);
}

} // namespace

// Qt Test runs the private slots in the order of declaration, and a slot with a _data partner once
// per row. Each test creates the suppliers it needs and lets them go at its end, so no test
// depends on values left by another.
class TestPreBalancingDataSupplier : public QObject
{
    Q_OBJECT

private slots:
    void defaultsWithoutInstance_data();
    void defaultsWithoutInstance();
    void firstValuesWithInstance_data();
    void firstValuesWithInstance();
    void storedValues_data();
    void storedValues();
    void signalAccessors_data();
    void signalAccessors();
    void disconnects();
    void whichSettersEmit_data();
    void whichSettersEmit();
    void stepRecords();
    void planeSettingsBothWays_data();
    void planeSettingsBothWays();
    void positionCountHeldToTheLimit_data();
    void positionCountHeldToTheLimit();
    void compensationInfoAndSweep_data();
    void compensationInfoAndSweep();
    void weightPositionsBothWays();
    void screwNumbersSpreadIntoPositions_data();
    void screwNumbersSpreadIntoPositions();
    void equalPositionsChangeNothing();
    void weightAngles_data();
    void weightAngles();
    void configurationFlags_data();
    void configurationFlags();
    void activeWeightAndDegreesAreIndependent();
    void recordsOutsideThePlanes();
    void cycleTypeIdleClearsTheStartFlag();
    void secondInstanceTakesOver();
};

void TestPreBalancingDataSupplier::defaultsWithoutInstance_data()
{
    addReadRows();
}

// No supplier may be alive while this runs. One left over from another test would take in the
// values of setEverything and fail many of the rows.
void TestPreBalancingDataSupplier::defaultsWithoutInstance()
{
    QFETCH(Read, read);
    QFETCH(QVariant, withoutInstance);
    // The capture opens before the setters, so it covers writes as well as reads: calls without an
    // instance have to be silent, not merely harmless.
    LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());
    setEverything();
    QCOMPARE(read(), withoutInstance);
    // With an instance, a plane that lacks weight settings makes this call log a warning. Without
    // one it answers 0.0 quietly, which the last check confirms.
    QCOMPARE(Supplier::angleWeightSweep(true), 0.0);
    QCOMPARE(Supplier::compensationInfo(false), 0);
    QVERIFY(assertions.entries().isEmpty());
}

void TestPreBalancingDataSupplier::firstValuesWithInstance_data()
{
    addReadRows();
}

void TestPreBalancingDataSupplier::firstValuesWithInstance()
{
    QFETCH(Read, read);
    QFETCH(QVariant, withInstance);
    // No setter is called, so the read sees just what the constructor left.
    Supplier supplier;
    QCOMPARE(read(), withInstance);
}

// Each row pairs a write with a read of the same value. The expected values differ from the
// answers of a new supplier, so a setter that does nothing fails its row.
void TestPreBalancingDataSupplier::storedValues_data()
{
    QTest::addColumn<Action>("set");
    QTest::addColumn<Read>("read");
    QTest::addColumn<QVariant>("expected");
    const auto row = [](const char* name, Action set, Read read, QVariant expected) {
        QTest::newRow(name) << set << read << expected;
    };
    // The number holds the left kind in its upper 16 bits and the right kind in its lower 16, with
    // 1 for angles and 2 for masses. Left masses with right angle therefore give 0x20001.
    row("actualConfiguration", [] { Supplier::setActualConfiguration(PreBalancingStateInstructor::eLeftMassesRightAngle); },
        [] { return QVariant(int(Supplier::actualConfiguration())); }, 0x20001);
    row("appState", [] { Supplier::setAppState(InitialPosition_Idle); }, [] { return QVariant(Supplier::appState()); }, 19);
    // Folds two readers into one number: 850 * 10 from targetRotationSpeed plus 850 from the
    // stored status gives 9350. If either reader missed the new status, the sum would differ.
    row("status and target speed", [] {
        ManualBalancingStatus status;
        status.setTargetRotationSpeed(850);
        Supplier::setManualBalancingStatus(status);
    }, [] { return QVariant(Supplier::targetRotationSpeed() * 10 + Supplier::manualBalancingStatus().getTargetRotationSpeed()); }, 9350);
    row("settings", [] {
        Settings settings;
        settings.setMeasurementTime(2500);
        Supplier::setSettings(settings, false, QString());
    }, [] { return QVariant(Supplier::currentSettings().getMeasurementTime()); }, 2500);
    row("cycleResults", [] { Supplier::setCycleResults(resultsAt(777)); },
        [] { return QVariant(Supplier::cycleResults().getTargetRotationSpeed()); }, 777);
    row("direction", [] { Supplier::setDirection(1); }, [] { return QVariant(Supplier::direction()); }, 1);
    row("measurementTime", [] { Supplier::setMeasurementTime(1500); }, [] { return QVariant(Supplier::measurementTime()); }, 1500);
    row("balancingMethod", [] { Supplier::setBalancingMethod(1); }, [] { return QVariant(Supplier::balancingMethod()); }, 1);
    row("settingsId", [] { Supplier::setSettingsId(42); }, [] { return QVariant(Supplier::settingsId()); }, 42);
    row("settingsName", [] { Supplier::setSettingsName(QStringLiteral("rotor A")); },
        [] { return QVariant(Supplier::settingsName()); }, QStringLiteral("rotor A"));
    // The part after the slash is the record of the other plane. It must keep its first values,
    // which proves that the index picks the record.
    row("unbalance 1 keeps its limits", [] { Supplier::setUnbalance({5, 80, 12.5, 270.0}, 1); },
        [] { return unbalanceText(Supplier::unbalance(1)) .toString() + QLatin1Char('/') + unbalanceText(Supplier::unbalance(0)).toString(); },
        QStringLiteral("5 80 12.5 270/0 0 0 -1"));
    // PLANE_2 reads back as 2, but UNBALANCE_2 in the next row reads back as 1. The two settings
    // number the planes differently, so their constants cannot be exchanged.
    row("activePlane", [] { Supplier::setActivePlane(Supplier::PLANE_2); }, [] { return QVariant(Supplier::activePlane()); }, 2);
    row("unbalanceActive", [] { Supplier::setUnbalanceActive(Supplier::UNBALANCE_2); },
        [] { return QVariant(Supplier::unbalanceActive()); }, 1);
    // The three numbers are the cycle type and the answers of isPreBalancingCycle and
    // isReBalancingCycle, of which one at most may be 1.
    row("cycleType pre-balancing", [] { Supplier::setCycleType(Supplier::PREBALANCING); },
        [] { return QVariant(QStringLiteral("%1 %2 %3").arg(Supplier::cycleType()).arg(Supplier::isPreBalancingCycle()).arg(Supplier::isReBalancingCycle())); },
        QStringLiteral("1 1 0"));
    row("cycleType rebalancing", [] { Supplier::setCycleType(Supplier::REBALANCING); },
        [] { return QVariant(QStringLiteral("%1 %2 %3").arg(Supplier::cycleType()).arg(Supplier::isPreBalancingCycle()).arg(Supplier::isReBalancingCycle())); },
        QStringLiteral("2 0 1"));
    row("rotationSpeedValidAtStart", [] { Supplier::setRotationSpeedValidAtStart(true); },
        [] { return QVariant(Supplier::rotationSpeedValidAtStart()); }, true);
    row("stepNumber", [] { Supplier::setStepNumber(9); }, [] { return QVariant(Supplier::stepNumber()); }, 9);
    row("stepCount", [] { Supplier::setStepCount(15); }, [] { return QVariant(Supplier::stepCount()); }, 15);
    row("balancingRpmText", [] { Supplier::setBalancingRpmText(QStringLiteral("1200 1/min")); },
        [] { return QVariant(Supplier::balancingRpmText()); }, QStringLiteral("1200 1/min"));
    row("actualRpm", [] { Supplier::setActualRpm(1190); }, [] { return QVariant(Supplier::actualRpm()); }, 1190);
    // Reading with value() yields a default pair if the list is too short, so a failed write ends
    // in a mismatch instead of an access outside the list.
    row("screwListsMetaData", [] { Supplier::setScrewListsMetaData({{3, QStringLiteral("brass")}, {5, QStringLiteral("steel")}}); },
        [] { return QVariant(Supplier::screwListsMetaData().value(1).second); }, QStringLiteral("steel"));
    row("deltaListsMetaData", [] { Supplier::setDeltaListsMetaData({{7, QStringLiteral("fast")}}); },
        [] { return QVariant(Supplier::deltaListsMetaData().value(0).first); }, 7);
    row("loadedScrewList", [] { Supplier::setLoadedScrewList(3, {{0.5, QStringLiteral("M5")}, {1.5, QStringLiteral("M8")}}); },
        [] { return QVariant(QStringLiteral("%1 %2").arg(Supplier::loadedScrewListId()).arg(Supplier::loadedScrewList().value(1).first)); },
        QStringLiteral("3 1.5"));
    // The second entry is read, not the first, so a list cut to one element fails the row; 7 is
    // the list id and 45 the second number of that entry.
    row("loadedDeltaList", [] { Supplier::setLoadedDeltaList(7, {{0u, 30u}, {600u, 45u}}); },
        [] { return QVariant(QStringLiteral("%1 %2").arg(Supplier::loadedDeltaListId()).arg(Supplier::loadedDeltaList().value(1).second)); },
        QStringLiteral("7 45"));
}

void TestPreBalancingDataSupplier::storedValues()
{
    QFETCH(Action, set);
    QFETCH(Read, read);
    QFETCH(QVariant, expected);
    // The supplier has to come before the row's action. In the other order the setters would find
    // no instance, and the values would be lost.
    Supplier supplier;
    set();
    QCOMPARE(read(), expected);
}

// Each row names an accessor, the signature it has to hand out, a slot with fitting parameters, an
// action that fires the signal and the call that must arrive. The leading "2" is the mark Qt's
// SIGNAL() macro puts in front of a signal. The accessor's text is compared character by
// character, spaces included.
void TestPreBalancingDataSupplier::signalAccessors_data()
{
    QTest::addColumn<Accessor>("accessor");
    QTest::addColumn<QString>("signature");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<Action>("trigger");
    QTest::addColumn<QString>("call");
    QTest::newRow("settingsChanged") << Accessor(&Supplier::settingsChangedSignal) << "2settingsChanged(bool, QString)"
                                     << SLOT(onSettings(bool, QString))
                                     << Action([] { Supplier::setSettings(Settings(), true, QStringLiteral("no file")); })
                                     << "settings(true,no file)";
    QTest::newRow("cycleResultsChanged") << Accessor(&Supplier::cycleResultsChangedSignal) << "2cycleResultsChanged()"
                                         << SLOT(onSignal()) << Action([] { Supplier::setCycleResults(resultsAt(1)); })
                                         << "signal";
    QTest::newRow("tickReceived") << Accessor(&Supplier::tickReceivedSignal) << "2tickReceived(int)" << SLOT(onTick(int))
                                  << Action([] { Supplier::forwardTick(150); }) << "tick(150)";
    QTest::newRow("screwListsMetaDatasChanged")
        << Accessor(&Supplier::screwListsMetaDatasChangedSignal) << "2screwListsMetaDatasChanged()" << SLOT(onSignal())
        << Action([] { Supplier::setScrewListsMetaData({}); }) << "signal";
    QTest::newRow("loadedScrewListChanged") << Accessor(&Supplier::loadedScrewListChangedSignal)
                                            << "2loadedScrewListChanged()" << SLOT(onSignal())
                                            << Action([] { Supplier::setLoadedScrewList(1, {}); }) << "signal";
    QTest::newRow("deltaListsMetaDatasChanged")
        << Accessor(&Supplier::deltaListsMetaDatasChangedSignal) << "2deltaListsMetaDatasChanged()" << SLOT(onSignal())
        << Action([] { Supplier::setDeltaListsMetaData({}); }) << "signal";
    QTest::newRow("loadedDeltaListChanged") << Accessor(&Supplier::loadedDeltaListChangedSignal)
                                            << "2loadedDeltaListChanged()" << SLOT(onSignal())
                                            << Action([] { Supplier::setLoadedDeltaList(1, {}); }) << "signal";
    QTest::newRow("manualBalancingStatusChanged")
        << Accessor(&Supplier::manualBalancingStatusChangedSignal) << "2manualBalancingStatusChanged()" << SLOT(onSignal())
        << Action([] { Supplier::setManualBalancingStatus(ManualBalancingStatus()); }) << "signal";
    // Shows the order of the arguments: kind, list id, reason. DELTA_LIST arrives as 2, followed
    // by id 4.
    QTest::newRow("listRequestFailed")
        << Accessor(&Supplier::listRequestFailedSignal) << "2listRequestFailed(int,int,QString)"
        << SLOT(onListRequestFailed(int, int, QString))
        << Action([] { Supplier::reportListRequestFailed(Supplier::DELTA_LIST, 4, QStringLiteral("storage is full")); })
        << "failed(2,4,storage is full)";
}

void TestPreBalancingDataSupplier::signalAccessors()
{
    QFETCH(Accessor, accessor);
    QFETCH(QString, signature);
    QFETCH(QString, slot);
    QFETCH(Action, trigger);
    QFETCH(QString, call);

    // Both variables start with values that must not survive. Even when it returns false, the
    // accessor has to overwrite them, so that a caller who ignores the result does not connect to
    // an old sender.
    QObject* sender = this;
    const char* signal = "stale";
    QVERIFY(!accessor(sender, signal));
    QVERIFY(!sender);
    // The pointer needs its own check: fromLatin1 turns a null pointer into a null QString, which
    // would pass the next comparison as well.
    QVERIFY(signal);
    QCOMPARE(QString::fromLatin1(signal), QString());

    // The instance is created only now, because the checks above need its absence. From here the
    // same accessor has to succeed.
    Supplier supplier;
    QVERIFY(accessor(sender, signal));
    QCOMPARE(sender, &supplier);
    QCOMPARE(QString::fromLatin1(signal), signature);
    Receiver receiver;
    // A comparison of texts would not notice a signature that Qt cannot resolve; connect returns
    // false for one. The temporary byte array lives until the end of the full expression, long
    // enough for the call.
    QVERIFY(QObject::connect(sender, signal, &receiver, slot.toLatin1().constData()));
    trigger();
    QCOMPARE(receiver.calls, QStringList{call});
}

void TestPreBalancingDataSupplier::disconnects()
{
    Receiver receiver;
    // With no supplier there is nothing to disconnect from, and the answer is false.
    QVERIFY(!Supplier::disconnectCycleResultsChanged(&receiver));
    QVERIFY(!Supplier::disconnectManualBalancingStatusChanged(&receiver));

    Supplier supplier;
    // In QObject::disconnect a null receiver is a wildcard that would cut off every listener of
    // the signal. Here null has to be refused with false instead.
    QVERIFY(!Supplier::disconnectCycleResultsChanged(nullptr));
    QVERIFY(!Supplier::disconnectManualBalancingStatusChanged(nullptr));
    QObject* sender = nullptr;
    const char* signal = nullptr;
    QVERIFY(Supplier::cycleResultsChangedSignal(sender, signal));
    QVERIFY(QObject::connect(sender, signal, &receiver, SLOT(onSignal())));
    // A second connection to the same slot, this time by function pointer. While both exist, one
    // change of the results would call the slot twice.
    QVERIFY(QObject::connect(&supplier, &Supplier::cycleResultsChanged, &receiver, &Receiver::onSignal));
    QVERIFY(Supplier::manualBalancingStatusChangedSignal(sender, signal));
    QVERIFY(QObject::connect(sender, signal, &receiver, SLOT(onSignal())));
    // Both ways of connecting are undone.
    QVERIFY(Supplier::disconnectCycleResultsChanged(&receiver));
    // The results differ from those of a new supplier, so the signal really goes out; with equal
    // results the empty list would prove nothing.
    Supplier::setCycleResults(resultsAt(5));
    QCOMPARE(receiver.calls, QStringList());
    // False on the second attempt: the result tells whether a connection was removed, not merely
    // that the call was made.
    QVERIFY(!Supplier::disconnectCycleResultsChanged(&receiver));
    // The status connection to the same receiver must have outlived the two disconnects of the
    // other signal, so exactly one call arrives.
    Supplier::setManualBalancingStatus(ManualBalancingStatus());
    QCOMPARE(receiver.calls, QStringList{QStringLiteral("signal")});
    QVERIFY(Supplier::disconnectManualBalancingStatusChanged(&receiver));
    Supplier::setManualBalancingStatus(ManualBalancingStatus());
    // The size stays at 1 because the status signal, sent again just above, no longer reaches the
    // receiver.
    QCOMPARE(receiver.calls.size(), 1);
}

// The prepare action brings the supplier into a state before anyone listens, and only the signals
// of the set action count. This separates setters that signal on every call from setCycleResults,
// which stays silent when the value has not changed.
void TestPreBalancingDataSupplier::whichSettersEmit_data()
{
    QTest::addColumn<Action>("prepare");
    QTest::addColumn<Action>("set");
    QTest::addColumn<QStringList>("emitted");
    const Action nothing = [] {};
    QTest::newRow("setSettings") << nothing << Action([] { Supplier::setSettings(Settings(), false, QStringLiteral("ok")); })
                                 << QStringList{"settingsChanged(false,ok)"};
    // The settings are equal, but the signal goes out with the new outcome, (true,gone). A
    // listener would miss a failure if equal settings kept the signal back.
    QTest::newRow("setSettings, equal") << Action([] { Supplier::setSettings(Settings(), false, QString()); })
                                        << Action([] { Supplier::setSettings(Settings(), true, QStringLiteral("gone")); })
                                        << QStringList{"settingsChanged(true,gone)"};
    QTest::newRow("setCycleResults, new") << nothing << Action([] { Supplier::setCycleResults(resultsAt(600)); })
                                          << QStringList{"cycleResultsChanged"};
    // The same results twice: the second write changes nothing and sends nothing.
    QTest::newRow("setCycleResults, equal") << Action([] { Supplier::setCycleResults(resultsAt(600)); })
                                            << Action([] { Supplier::setCycleResults(resultsAt(600)); }) << QStringList();
    // A new supplier already holds default results, so even the very first write is silent if it
    // brings default ones.
    QTest::newRow("setCycleResults, equal to the first") << nothing << Action([] { Supplier::setCycleResults(CycleResults()); })
                                                         << QStringList();
    // Unlike the cycle results, a status is announced even if it equals the stored one.
    QTest::newRow("setManualBalancingStatus, equal")
        << nothing << Action([] { Supplier::setManualBalancingStatus(ManualBalancingStatus()); })
        << QStringList{"manualBalancingStatusChanged"};
    QTest::newRow("forwardTick") << nothing << Action([] { Supplier::forwardTick(1000); }) << QStringList{"tickReceived(1000)"};
    QTest::newRow("setScrewListsMetaData, equal")
        << nothing << Action([] { Supplier::setScrewListsMetaData({}); }) << QStringList{"screwListsMetaDatasChanged"};
    QTest::newRow("setDeltaListsMetaData, equal")
        << nothing << Action([] { Supplier::setDeltaListsMetaData({}); }) << QStringList{"deltaListsMetaDatasChanged"};
    // Id 0 and an empty list are what a new supplier holds, yet the signal is sent. A listener
    // therefore hears of each load, including one that changes nothing.
    QTest::newRow("setLoadedScrewList") << nothing << Action([] { Supplier::setLoadedScrewList(0, {}); })
                                        << QStringList{"loadedScrewListChanged"};
    QTest::newRow("setLoadedDeltaList") << nothing << Action([] { Supplier::setLoadedDeltaList(0, {}); })
                                        << QStringList{"loadedDeltaListChanged"};
    // These setters store silently, although most of the values written differ from those of a new
    // supplier. One unexpected signal from any of them makes the list non-empty, and its name then
    // shows which signal it was.
    QTest::newRow("every other setter") << nothing << Action([] {
        Supplier::setActualConfiguration(PreBalancingStateInstructor::eSingleMasses);
        Supplier::setAppState(3);
        Supplier::setContainerState(PreBalancingStateSelection::selectionToAll(5));
        Supplier::setDirection(1);
        Supplier::setMeasurementTime(3);
        Supplier::setRotationSpeedTolerance(20);
        Supplier::setBalancingMethod(1);
        Supplier::setSettingsId(2);
        Supplier::setSettingsName(QStringLiteral("n"));
        Supplier::setPlaneSettings(screwPlane(12, 2, 1), false);
        Supplier::setPlaneSettings(weightPlane(20), true);
        Supplier::setWeightPositions(WeightPositions(screws({{1, 0.5}}), PlaneWeightPositions::setAngles(10, 190)));
        Supplier::setFirstWeightAngle(20, false);
        Supplier::setWeightAngle(200, false, false);
        Supplier::setUnbalance({0, 0, 1.0, 2.0}, 0);
        Supplier::setActivePlane(1);
        Supplier::setMassesActive(1);
        Supplier::setAngleActive(1);
        Supplier::setUnbalanceActive(1);
        Supplier::setCycleType(Supplier::PREBALANCING);
        Supplier::setRotationSpeedValidAtStart(true);
        Supplier::setStepNumber(1);
        Supplier::setStepCount(11);
        Supplier::setBalancingRpmText(QStringLiteral("t"));
        Supplier::setActualRpm(10);
        // A write into the record itself is a plain assignment through a reference, so the
        // supplier has no chance to announce it.
        Supplier::planeMassesRecords()[0].selectedPosition = 2;
    }) << QStringList();
}

void TestPreBalancingDataSupplier::whichSettersEmit()
{
    QFETCH(Action, prepare);
    QFETCH(Action, set);
    QFETCH(QStringList, emitted);
    Supplier supplier;
    prepare();
    // The listener is built between the two actions on purpose. Created earlier, it would also
    // list what prepare() sent, and the rows for equal values would fail.
    SignalNames names(&supplier);
    set();
    QCOMPARE(names.names, emitted);
}

void TestPreBalancingDataSupplier::stepRecords()
{
    using S = PreBalancingStateSelection;
    Supplier supplier;
    // A default record goes in first, so the values checked below have to come from the second
    // write.
    Supplier::setContainerState(FSMState2());
    Supplier::setContainerState(S::selectionToAll(S::SELECTION_DM_BALANCING_FAILED));
    QCOMPARE(Supplier::currentSelection(), int(S::SELECTION_DM_BALANCING_FAILED));
    // The sequence is compared with the record the selection was expanded into, while the next
    // four readers are held against fixed numbers.
    QCOMPARE(Supplier::currentSequence(), S::selectionToAll(S::SELECTION_DM_BALANCING_FAILED).sequence);
    QCOMPARE(Supplier::currentMonitor(), 2);
    QCOMPARE(Supplier::currentHandler(), 4);
    QCOMPARE(Supplier::currentStep(), 3);
    QCOMPARE(Supplier::currentActivity(), 0x422);
    QVERIFY(Supplier::isErrorState());
    QVERIFY(!Supplier::isCollisionState());

    // Takes the record of another selection and changes its collision field alone. The error flag
    // of the previous record must be gone, and the altered record no longer leads back to a
    // selection, so currentSelection answers -1.
    FSMState2 colliding = S::selectionToAll(S::SELECTION_DA_LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE);
    colliding.collision = 1;
    Supplier::setContainerState(colliding);
    QVERIFY(Supplier::isCollisionState());
    QVERIFY(!Supplier::isErrorState());
    QCOMPARE(Supplier::currentSelection(), -1);
}

void TestPreBalancingDataSupplier::planeSettingsBothWays_data()
{
    QTest::addColumn<bool>("isPlane2");
    QTest::newRow("plane 1") << false;
    QTest::newRow("plane 2") << true;
}

void TestPreBalancingDataSupplier::planeSettingsBothWays()
{
    QFETCH(bool, isPlane2);
    Supplier supplier;
    const int index = isPlane2 ? 1 : 0;

    // 65535 is the largest list id 16 bits can hold and has to arrive in the record whole. The
    // other plane's record must keep its first values.
    Supplier::setPlaneSettings(screwPlane(24, 3, 65535), isPlane2);
    QCOMPARE(massesText(Supplier::planeMasses(index)).toString(), QStringLiteral("24 0 3 65535 [] 0 0 0 -1"));
    QCOMPARE(massesText(Supplier::planeMasses(1 - index)).toString(), QStringLiteral("12 0 3 0 [] 0 0 0 -1"));

    // The records are the working copy: what the screens edit there goes back into the settings, cut
    // to the settings' 16 bits.
    PlaneMasses& masses = Supplier::planeMassesRecords()[index];
    masses.positionCount = 36;
    masses.secondParameter = 2;
    // 0x10007 does not fit into 16 bits. Only the lower half reaches the settings, so the list id
    // below reads 7.
    masses.screwListId = 0x10007;
    // The settings are asked for after the edits, with no setter in between, so the reader itself
    // has to bring the record's current values into them.
    const ScrewCompensationSettings* written = Supplier::planeSettings(isPlane2).getScrewCompensationSettings();
    QVERIFY(written);
    QCOMPARE(int(written->getParameter1()), 36);
    QCOMPARE(int(written->getParameter2()), 2);
    QCOMPARE(int(written->getListId()), 7);
    // Null here means that the plane has no screw settings: neither writing nor reading one plane
    // may create them in the other.
    QVERIFY(!Supplier::planeSettings(!isPlane2).getScrewCompensationSettings());

    // Weight settings leave the masses record alone and come back unchanged.
    const PlaneSettings weights = weightPlane(30, 1);
    Supplier::setPlaneSettings(weights, isPlane2);
    QCOMPARE(Supplier::planeSettings(isPlane2), weights);
    QCOMPARE(Supplier::planeMasses(index).positionCount, 36);
}

// Rows just at and just above the limit fix where the cut begins. They are computed from the
// constant, so they move along when the limit changes. A count that is cut logs one warning, a
// count that fits logs none.
void TestPreBalancingDataSupplier::positionCountHeldToTheLimit_data()
{
    QTest::addColumn<int>("positions");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("warnings");
    const int limit = PreBalancingScrewLimits::kMaxScrewPositions;
    QTest::newRow("one") << 1 << 1 << 0;
    QTest::newRow("the limit") << limit << limit << 0;
    QTest::newRow("above") << limit + 1 << limit << 1;
    QTest::newRow("largest 16-bit") << 65535 << limit << 1;
}

void TestPreBalancingDataSupplier::positionCountHeldToTheLimit()
{
    QFETCH(int, positions);
    QFETCH(int, kept);
    QFETCH(int, warnings);
    Supplier supplier;
    LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());
    Supplier::setPlaneSettings(screwPlane(static_cast<uint16_t>(positions), 2, 1), true);
    QCOMPARE(Supplier::planeMasses(1).positionCount, kept);
    // The settings have to show the held count as well. Otherwise the record and the settings
    // would disagree about the number of positions.
    QCOMPARE(int(Supplier::planeSettings(true).getScrewCompensationSettings()->getParameter1()), kept);
    QCOMPARE(assertions.entries().size(), warnings);
    // A screw numbered beyond the flange lands on one of its holes.
    Supplier::setWeightPositions(WeightPositions(PlaneWeightPositions(), screws({{uint32_t(positions), 1.0}})));
    // The screw gets the original count as its number. With limit + 1 it lies one past the last
    // position and wraps to position 0; with the limit itself it takes the last one, limit - 1.
    QVERIFY(Supplier::planeMasses(1).placedMasses.value(0).first < kept);
}

void TestPreBalancingDataSupplier::compensationInfoAndSweep_data()
{
    QTest::addColumn<PlaneSettings>("plane");
    QTest::addColumn<int>("info");
    QTest::addColumn<double>("sweep");
    QTest::addColumn<QStringList>("warnings");
    const QString info = QString();
    const QString sweep = QStringLiteral("PreBalancingDataSupplier::angleWeightSweep: wrong CompensationSettings in use");
    QTest::newRow("default weights") << weightPlane(20) << 0 << 10.0 << QStringList();
    QTest::newRow("weights, direction 1") << weightPlane(35, 1) << 1 << 17.5 << QStringList();
    // Half of 4294967295 is 2147483647.5. A signed conversion would turn the sweep negative, and
    // an integer division would lose the half.
    QTest::newRow("weights, largest sweep") << weightPlane(0xFFFFFFFFu) << 0 << 2147483647.5 << QStringList();
    // Screw settings carry a direction but no weight sweep, so compensationInfo answers 1 quietly,
    // while the sweep falls back to 0.0 with a warning.
    QTest::newRow("screws, direction 1") << screwPlane(12, 2, 1, 1) << 1 << 0.0 << QStringList{sweep};
    // With neither kind of settings both calls fall back to zero and log one entry each, in the
    // order in which the test calls them.
    QTest::newRow("none") << PlaneSettings() << 0 << 0.0 << QStringList{info, sweep};
}

void TestPreBalancingDataSupplier::compensationInfoAndSweep()
{
    QFETCH(PlaneSettings, plane);
    QFETCH(int, info);
    QFETCH(double, sweep);
    QFETCH(QStringList, warnings);
    Supplier supplier;
    // Plane 2 holds the plane under test, plane 1 the other kind, so a swapped plane sense shows.
    Supplier::setPlaneSettings(plane, true);
    Supplier::setPlaneSettings(plane.getWeightCompensationSettings() ? screwPlane(12, 2, 1) : weightPlane(20), false);
    // Opened after the settings are stored, so the list holds warnings from the two readers below
    // and nothing from the preparation.
    LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());
    // The two calls read the same plane although their arguments differ: true means plane 2 for
    // compensationInfo, whereas false means plane 2 for angleWeightSweep.
    QCOMPARE(Supplier::compensationInfo(true), info);
    QCOMPARE(Supplier::angleWeightSweep(false), sweep);
    QCOMPARE(assertions.texts(), warnings);
}

void TestPreBalancingDataSupplier::weightPositionsBothWays()
{
    Supplier supplier;
    Supplier::setPlaneSettings(weightPlane(20), false);
    Supplier::setPlaneSettings(screwPlane(12, 2, 1), true);
    // Each plane gets positions that fit its settings: angles for plane 1, screws 1 and 7 for
    // plane 2. In the masses record the screws become positions 0 and 6.
    const WeightPositions positions(PlaneWeightPositions::setAngles(30, 210), screws({{1, 0.5}, {7, 1.25}}));
    Supplier::setWeightPositions(positions);
    QVERIFY(Supplier::weightPositions() == positions);
    QCOMPARE(massesText(Supplier::planeMasses(1)).toString(), QStringLiteral("12 2 2 1 [0:0.5,6:1.25] 0 0 0 -1"));
    // Plane 1 holds angles, so nothing is spread into its masses record.
    QCOMPARE(massesText(Supplier::planeMasses(0)).toString(), QStringLiteral("12 0 3 0 [] 0 0 0 -1"));

    // The screens move masses in the records; the positions follow them, the angles stay.
    QList<QPair<int, double>>& placed = Supplier::planeMassesRecords()[1].placedMasses;
    // The list is replaced through a reference, without a setter, and deliberately out of order.
    // weightPositions still has to follow: positions 3 and 11 come back as screws 4 and 12, sorted
    // by number.
    placed = {{11, 2.0}, {3, 0.75}};
    QCOMPARE(planeText(Supplier::weightPositions().plane2()).toString(),
             QStringLiteral("Screw(pos=4, weight=0.75), Screw(pos=12, weight=2) kind 1"));
    QCOMPARE(planeText(Supplier::weightPositions().plane1()).toString(), QStringLiteral("w1=30, w2=210 kind 0"));
}

// Screw numbers count from 1 and positions from 0, so a number becomes (number - 1) modulo the
// position count. The rows cover both ends of the range, numbers beyond it and the inputs that
// have no position.
void TestPreBalancingDataSupplier::screwNumbersSpreadIntoPositions_data()
{
    QTest::addColumn<int>("positions");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QString>("placed");
    QTest::addColumn<int>("warnings");
    QTest::newRow("first hole") << 12 << QList<int>{1} << "[0:1]" << 0;
    QTest::newRow("last hole") << 12 << QList<int>{12} << "[11:1]" << 0;
    // Numbers past the end go round: with 12 positions 13 gives 12 % 12 = 0, and 26 gives 25 % 12
    // = 1. Wrapping is not worth a warning.
    QTest::newRow("past the last wraps") << 12 << QList<int>{13, 26} << "[0:1,1:1]" << 0;
    // Number 0 lies before the first position. It is dropped with one warning, and screw 5 next to
    // it is still placed on position 4.
    QTest::newRow("number 0 dropped") << 12 << QList<int>{0, 5} << "[4:1]" << 1;
    // With no positions a modulo would divide by zero, so nothing is placed. There are two screws
    // but one warning, so it is logged once for the plane, not once per screw.
    QTest::newRow("no positions") << 0 << QList<int>{1, 2} << "[]" << 1;
    QTest::newRow("no positions, no screws") << 0 << QList<int>() << "[]" << 0;
}

void TestPreBalancingDataSupplier::screwNumbersSpreadIntoPositions()
{
    QFETCH(int, positions);
    QFETCH(QList<int>, numbers);
    QFETCH(QString, placed);
    QFETCH(int, warnings);
    Supplier supplier;
    Supplier::setPlaneSettings(screwPlane(static_cast<uint16_t>(positions), 2, 1), false);
    PlaneWeightPositions plane = PlaneWeightPositions::emptyScrews();
    for (int number : numbers)
        plane.add(WeightPosition::setScrew(static_cast<uint32_t>(number), 1.0));
    // The capture starts after the plane settings are stored, so the count covers the spreading of
    // the screws alone.
    LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());
    Supplier::setWeightPositions(WeightPositions(plane, PlaneWeightPositions()));
    const PlaneMasses masses = Supplier::planeMasses(0);
    // Field 4, counted from 0, is the bracketed list in the output of massesText. A field added
    // before it there would shift this number.
    QCOMPARE(massesText(masses).toString().section(QLatin1Char(' '), 4, 4), placed);
    // The count has to follow what was really placed, which is fewer than the screws given when
    // some are dropped.
    QCOMPARE(masses.placedCount, masses.placedMasses.size());
    QCOMPARE(assertions.entries().size(), warnings);
}

void TestPreBalancingDataSupplier::equalPositionsChangeNothing()
{
    Supplier supplier;
    Supplier::setPlaneSettings(screwPlane(12, 2, 1), false);
    const WeightPositions positions(screws({{1, 0.5}}), PlaneWeightPositions::setAngles(0, 180));
    Supplier::setWeightPositions(positions);
    QCOMPARE(Supplier::planeMasses(0).placedMasses, (QList<QPair<int, double>>{{0, 0.5}}));
    // A mark the spreading would overwrite shows whether it ran again.
    Supplier::planeMassesRecords()[0].placedCount = 99;
    // Equal positions must not be spread again, so the mark 99 survives. Spreading them anew would
    // replace what has been changed in the record since.
    Supplier::setWeightPositions(positions);
    QCOMPARE(Supplier::planeMasses(0).placedCount, 99);
    // Moving the screw from number 1 to 2 makes the positions unequal, so the record is filled
    // again: the count returns to 1 and the mass sits on position 1.
    Supplier::setWeightPositions(WeightPositions(screws({{2, 0.5}}), PlaneWeightPositions::setAngles(0, 180)));
    QCOMPARE(Supplier::planeMasses(0).placedCount, 1);
    QCOMPARE(Supplier::planeMasses(0).placedMasses, (QList<QPair<int, double>>{{1, 0.5}}));
}

// Angles are brought into 0 to 359 before they are stored, whatever their sign and however many
// turns they contain. Each row also lists the plane that is not addressed, which must keep its
// angles.
void TestPreBalancingDataSupplier::weightAngles_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<bool>("isFirstWeight");
    QTest::addColumn<bool>("isPlane1");
    QTest::addColumn<QString>("plane1");
    QTest::addColumn<QString>("plane2");
    // Plane 1 starts with weights at 10 and 355, plane 2 at 0 and 250; no row moves a weight past the
    // other one, which the list would sort first.
    QTest::newRow("-10, first, plane 1") << -10 << true << true << "w1=350, w2=355" << "w1=0, w2=250";
    // 725 is two full turns and 5 degrees: 725 - 720 = 5.
    QTest::newRow("725, second, plane 2") << 725 << false << false << "w1=10, w2=355" << "w1=0, w2=5";
    QTest::newRow("5, first, plane 1") << 5 << true << true << "w1=5, w2=355" << "w1=0, w2=250";
    QTest::newRow("359, second, plane 1") << 359 << false << true << "w1=10, w2=359" << "w1=0, w2=250";
    // A full turn becomes 0, not 360, so this weight keeps the angle it started with.
    QTest::newRow("360, first, plane 2") << 360 << true << false << "w1=10, w2=355" << "w1=0, w2=250";
    QTest::newRow("-360, first, plane 1") << -360 << true << true << "w1=0, w2=355" << "w1=0, w2=250";
    QTest::newRow("-1, second, plane 2") << -1 << false << false << "w1=10, w2=355" << "w1=0, w2=359";
    // Three turns have to be added: -721 + 1080 = 359. Adding 360 once would leave the angle
    // negative.
    QTest::newRow("-721, second, plane 2") << -721 << false << false << "w1=10, w2=355" << "w1=0, w2=359";
    // 1000 - 720 = 280, again more than one turn to take off.
    QTest::newRow("1000, second, plane 1") << 1000 << false << true << "w1=10, w2=280" << "w1=0, w2=250";
}

void TestPreBalancingDataSupplier::weightAngles()
{
    QFETCH(int, angle);
    QFETCH(bool, isFirstWeight);
    QFETCH(bool, isPlane1);
    QFETCH(QString, plane1);
    QFETCH(QString, plane2);
    Supplier supplier;
    // The four numbers are the first and second angle of plane 1, then those of plane 2.
    Supplier::setWeightPositions(WeightPositions(10, 355, 0, 250));
    Supplier::setWeightAngle(angle, isFirstWeight, isPlane1);
    QCOMPARE(QString::fromStdString(Supplier::weightPositions().plane1().toString()), plane1);
    QCOMPARE(QString::fromStdString(Supplier::weightPositions().plane2().toString()), plane2);

    // The first and second weight setters and readers are the same operation.
    Supplier::setWeightPositions(WeightPositions(10, 355, 0, 250));
    (isFirstWeight ? Supplier::setFirstWeightAngle : Supplier::setSecondWeightAngle)(angle, isPlane1);
    QCOMPARE(QString::fromStdString(Supplier::weightPositions().plane1().toString()), plane1);
    QCOMPARE(QString::fromStdString(Supplier::weightPositions().plane2().toString()), plane2);
    QCOMPARE(QStringLiteral("w1=%1, w2=%2").arg(Supplier::plane1FirstWeightAngle()).arg(Supplier::plane1SecondWeightAngle()),
             plane1);
    QCOMPARE(QStringLiteral("w1=%1, w2=%2").arg(Supplier::plane2FirstWeightAngle()).arg(Supplier::plane2SecondWeightAngle()),
             plane2);
    // The general reader takes the weight first and the plane second, and true stands for the
    // first weight and for plane 1.
    QCOMPARE(Supplier::firstWeightAngle(isPlane1), Supplier::weightAngle(true, isPlane1));
    QCOMPARE(Supplier::secondWeightAngle(isPlane1), Supplier::weightAngle(false, isPlane1));
    QCOMPARE(Supplier::firstWeightAngle(true), Supplier::plane1FirstWeightAngle());
    QCOMPARE(Supplier::secondWeightAngle(false), Supplier::plane2SecondWeightAngle());

    // Without the entry there is nothing to write, and the readers give their fixed answers.
    Supplier::setWeightPositions(WeightPositions(PlaneWeightPositions(), screws({{3, 1.0}})));
    // Plane 1 is a default plane without entries, and writing an angle must not create one: its
    // size stays 0. The readers then answer 0 and 180, so the 180 does not prove that a second
    // weight exists.
    Supplier::setWeightAngle(angle, isFirstWeight, true);
    QCOMPARE(Supplier::weightPositions().plane1().size(), 0u);
    QCOMPARE(Supplier::firstWeightAngle(true), 0);
    QCOMPARE(Supplier::secondWeightAngle(true), 180);
    // Plane 2 holds a screw, not angles. The angle write has to leave it alone, and the reader
    // falls back to 180 as it does for an empty plane.
    Supplier::setSecondWeightAngle(angle, false);
    QCOMPARE(QString::fromStdString(Supplier::weightPositions().plane2().toString()),
             QStringLiteral("Screw(pos=3, weight=1)"));
    QCOMPARE(Supplier::secondWeightAngle(false), 180);
}

// The two texts are the flags seen from the first and from the second plane. Most flags depend on
// the configuration alone; currentAngle and currentMasses depend on the plane as well.
void TestPreBalancingDataSupplier::configurationFlags_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<QString>("plane1");
    QTest::addColumn<QString>("plane2");
    QTest::newRow("eConfigurationNotSet") << 0 << "" << "";
    QTest::newRow("eConfigurationInvalid") << -1 << "" << "";
    // A single-plane configuration counts as left, and the current flag disappears when the second
    // plane is asked for, since that plane is not in use.
    QTest::newRow("eSingleAngle") << 1 << "single allAngle leftAngle currentAngle" << "single allAngle leftAngle";
    QTest::newRow("eSingleMasses") << 2 << "single allMasses leftMasses currentMasses" << "single allMasses leftMasses";
    QTest::newRow("eDoubleAngle") << 0x10001 << "allAngle leftAngle rightAngle currentAngle"
                                  << "allAngle leftAngle rightAngle currentAngle";
    QTest::newRow("eDoubleMasses") << 0x20002 << "allMasses leftMasses rightMasses currentMasses"
                                   << "allMasses leftMasses rightMasses currentMasses";
    // In a mixed configuration the current flag changes with the plane: angle on the left for
    // plane 1, masses on the right for plane 2.
    QTest::newRow("eLeftAngleRightMasses") << 0x10002 << "mixed leftAngle rightMasses leftAngleRightMasses currentAngle"
                                           << "mixed leftAngle rightMasses leftAngleRightMasses currentMasses";
    QTest::newRow("eLeftMassesRightAngle") << 0x20001 << "mixed leftMasses rightAngle leftMassesRightAngle currentMasses"
                                           << "mixed leftMasses rightAngle leftMassesRightAngle currentAngle";
    // 3 is neither the angle nor the masses kind in either half of the number, so no flag may be
    // set.
    QTest::newRow("no configuration") << 0x30003 << "" << "";
}

void TestPreBalancingDataSupplier::configurationFlags()
{
    QFETCH(int, configuration);
    QFETCH(QString, plane1);
    QFETCH(QString, plane2);
    // fromConfiguration works on its arguments alone, which is why it can be called before the
    // supplier exists.
    QCOMPARE(flagNames(PreBalancingConfigurationFlags::fromConfiguration(configuration, false)).toString(), plane1);
    QCOMPARE(flagNames(PreBalancingConfigurationFlags::fromConfiguration(configuration, true)).toString(), plane2);

    // The supplier's second-plane flag is the engine's active plane.
    Supplier supplier;
    // The cast also lets through numbers that name no configuration, such as 0x30003. A new
    // supplier answers with the first plane's flags, so that comparison has to come before the
    // status with plane 1 is set.
    Supplier::setActualConfiguration(static_cast<Supplier::Configuration>(configuration));
    QCOMPARE(flagNames(Supplier::configurationFlags()).toString(), plane1);
    Supplier::setManualBalancingStatus(statusWithPlane(1));
    QCOMPARE(flagNames(Supplier::configurationFlags()).toString(), plane2);
}

void TestPreBalancingDataSupplier::activeWeightAndDegreesAreIndependent()
{
    Supplier supplier;
    // ANGLE_BOTH reads back as 3 and ANGLE_2 as 2. The degrees are first 10 and then 1, a value
    // that could be mistaken for a weight, so a shared field would be noticed at once.
    Supplier::setMassesActive(Supplier::ANGLE_BOTH);
    Supplier::setAngleActive(10);
    QCOMPARE(Supplier::massesActive(), 3);
    QCOMPARE(Supplier::angleActive(), 10);
    Supplier::setAngleActive(1);
    QCOMPARE(Supplier::massesActive(), 3);
    Supplier::setMassesActive(Supplier::ANGLE_2);
    QCOMPARE(Supplier::angleActive(), 1);
    QCOMPARE(Supplier::massesActive(), 2);
}

void TestPreBalancingDataSupplier::recordsOutsideThePlanes()
{
    Supplier supplier;
    // Both planes get values that differ from the defaults. If an index outside the planes were
    // bent to a real one, these numbers would show up in place of the default texts below.
    Supplier::setUnbalance({1, 2, 3.0, 4.0}, 0);
    Supplier::planeMassesRecords()[1].positionCount = 20;
    LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());
    QCOMPARE(massesText(Supplier::planeMasses(2)).toString(), QStringLiteral("12 0 3 0 [] 0 0 0 -1"));
    QCOMPARE(massesText(Supplier::planeMasses(-1)).toString(), QStringLiteral("12 0 3 0 [] 0 0 0 -1"));
    QCOMPARE(unbalanceText(Supplier::unbalance(2)).toString(), QStringLiteral("0 0 0 -1"));
    // Writes outside the planes are dropped. They use 9 throughout, so a stray write into a real
    // record would be visible in the last checks.
    Supplier::setUnbalance({9, 9, 9.0, 9.0}, -1);
    Supplier::setUnbalance({9, 9, 9.0, 9.0}, 2);
    // Three reads and two writes went to indexes outside the planes, and each of them logs one
    // warning.
    QCOMPARE(assertions.entries().size(), 5);
    QCOMPARE(unbalanceText(Supplier::unbalance(0)).toString(), QStringLiteral("1 2 3 4"));
    QCOMPARE(unbalanceText(Supplier::unbalance(1)).toString(), QStringLiteral("0 0 0 -1"));
    QCOMPARE(Supplier::planeMasses(1).positionCount, 20);
}

void TestPreBalancingDataSupplier::cycleTypeIdleClearsTheStartFlag()
{
    Supplier supplier;
    // The flag is set before a cycle type is chosen, so starting either kind of cycle has to leave
    // it alone. Only the change to IDLE takes it back, and the next cycle then starts without an
    // old answer.
    Supplier::setRotationSpeedValidAtStart(true);
    Supplier::setCycleType(Supplier::PREBALANCING);
    QVERIFY(Supplier::rotationSpeedValidAtStart());
    Supplier::setCycleType(Supplier::REBALANCING);
    QVERIFY(Supplier::rotationSpeedValidAtStart());
    Supplier::setCycleType(Supplier::IDLE);
    QVERIFY(!Supplier::rotationSpeedValidAtStart());
    QVERIFY(!Supplier::isPreBalancingCycle());
}

void TestPreBalancingDataSupplier::secondInstanceTakesOver()
{
    LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());
    // The first supplier lives on the heap so that it can be deleted while the second one is in
    // use.
    auto first = std::make_unique<Supplier>();
    // 3 is neither the 22 of a new supplier nor one of the values written later, so a state
    // carried over from the first instance would be recognised.
    Supplier::setAppState(3);
    QVERIFY(assertions.entries().isEmpty());

    // The next pre-balancing page opens before the closed one is deleted.
    Supplier second;
    // A second instance beside a living one logs one warning but is accepted: it answers the
    // static calls from now on.
    QCOMPARE(assertions.entries().size(), 1);
    QCOMPARE(assertions.entries().value(0).file, QStringLiteral("PreBalancingDataSupplier.cpp"));
    // The new instance starts with its own 22 and takes nothing over from the first.
    QCOMPARE(Supplier::appState(), 22);
    Supplier::setAppState(7);
    QObject* sender = nullptr;
    const char* signal = nullptr;
    // The signals have to come from the new instance too. Anyone connected to the first one must
    // ask for the sender again.
    QVERIFY(Supplier::tickReceivedSignal(sender, signal));
    QCOMPARE(sender, &second);

    // Deleting the old instance must not clear the registration of the new one. If its destructor
    // did so regardless, appState would fall back to 22 and the write of 9 below would be lost.
    first.reset();
    QCOMPARE(Supplier::appState(), 7);
    Supplier::setAppState(9);
    QCOMPARE(Supplier::appState(), 9);
    QVERIFY(Supplier::tickReceivedSignal(sender, signal));
    QCOMPARE(sender, &second);
    // Still the one warning from the takeover, so the deletion itself logs nothing.
    QCOMPARE(assertions.entries().size(), 1);
}

// Classes with Q_OBJECT are defined in this source file, so the moc output has to be included
// after them.
QUORVEL_TEST_MAIN(TestPreBalancingDataSupplier)
#include "tst_PreBalancingDataSupplier.moc"
