/*
 * Tests the message records through the common Reflectable interface, with a RecordKind supplying
 * the few operations that need the concrete type. Table rows pair such a kind with a change, a
 * field or an expected answer, and the test bodies build fresh records from it. The helpers follow
 * nested records through their Qt properties, which lets a row name a record by its short class
 * name wherever it sits in the tree. The WORD test must stay the first slot: QtTest runs slots in
 * declaration order, and a type name registered by an earlier record would remain registered for
 * the whole process.
 */
#include "core/LibraryMetaTypes.h"
#include "platform/common_messages/balancing/CModuleParameters.h"
#include "platform/common_messages/balancing/CModuleState.h"
#include "platform/common_messages/balancing/CRotationSpeed.h"
#include "platform/common_messages/balancing/CSet.h"
#include "platform/common_messages/balancing/CUnbalance.h"
#include "platform/common_messages/general/CIdentification.h"
#include "platform/common_messages/monitoring/CMonitoringSet.h"
#include "platform/common_messages/monitoring/ae/CAEParameters.h"
#include "tests/support/TestEnvironment.h"

#include <QMetaProperty>
#include <QtTest>

#include <functional>
#include <memory>

using namespace common_messages;

// How to make, assign and copy one record type, for rows that treat every record alike.
struct RecordKind
{
    // Both make and copy return a new record that the caller owns; the tests put it into a
    // unique_ptr at once.
    std::function<Reflectable*()> make;
    // Target and source must both be of the type the kind was built for, since the casts behind
    // this call are not checked at run time.
    std::function<void(Reflectable* target, const Reflectable& source)> assign;
    std::function<Reflectable*(const Reflectable& source)> copy;
};
using RecordAction = std::function<void(Reflectable*)>;
Q_DECLARE_METATYPE(RecordKind)
Q_DECLARE_METATYPE(RecordAction)

namespace {

// Binds the three operations to T. The casts make T's own copy constructor and assignment operator
// run, which a call through Reflectable pointers could not select.
template <class T>
RecordKind kind()
{
    return {[] { return new T; },
            [](Reflectable* target, const Reflectable& source) {
                *static_cast<T*>(target) = static_cast<const T&>(source);
            },
            [](const Reflectable& source) { return new T(static_cast<const T&>(source)); }};
}

// The record held by a property value, or null when it holds none.
Reflectable* heldRecord(const QVariant& value)
{
    // The type flag filters out numbers, texts and enums before the variant is read as an object
    // pointer. A property that holds a null pointer also ends up as null, because qobject_cast
    // passes null through.
    if (!(QMetaType::typeFlags(value.userType()) & QMetaType::PointerToQObject))
        return nullptr;
    return qobject_cast<Reflectable*>(value.value<QObject*>());
}

// Every record of a tree, the top first, with the depth of its fields below the tree's root.
void collect(Reflectable* record, int depth, QList<QPair<Reflectable*, int>>& out)
{
    // A record is added before its children, so the top is at position 0 with depth 0 and the rest
    // follows in property order. In a monitoring set, limit3 inside mappedLimits inside aeChannel2
    // gets depth 3.
    out.append({record, depth});
    const QMetaObject* meta = record->metaObject();
    // Starting at the offset skips inherited properties such as objectName, so the walk sees what
    // the record's own class declares. It ends because records form a tree; a property pointing
    // back to an outer record would recurse without end.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        if (Reflectable* nested = heldRecord(meta->property(i).read(record)))
            collect(nested, depth + 1, out);
    }
}

// Lists the nested records without the top one, which is why the loop starts at 1. The order
// follows the properties, so lists taken from one tree before and after a change can be compared
// element by element.
QList<QObject*> nestedObjects(Reflectable* record)
{
    QList<QPair<Reflectable*, int>> all;
    collect(record, 0, all);
    QList<QObject*> objects;
    for (int i = 1; i < all.size(); ++i)
        objects.append(all.at(i).first);
    return objects;
}

// Finds a record of the tree by its short class name, the top record included.
Reflectable* find(Reflectable* top, const QByteArray& shortName)
{
    // Several records of a tree can share a class, such as the warning and alarm limits. The first
    // one in walking order is returned, and null when the class does not occur.
    QList<QPair<Reflectable*, int>> all;
    collect(top, 0, all);
    for (const auto& entry : all) {
        const QByteArray name = entry.first->metaObject()->className();
        // Cuts the namespaces off the class name. Without a colon lastIndexOf gives -1, and adding
        // 1 makes mid start at 0, which keeps the whole name.
        if (name.mid(name.lastIndexOf(':') + 1) == shortName)
            return entry.first;
    }
    return nullptr;
}

} // namespace

// The stand-in records: copy by value, the getters the trees look up by name, the record's field
// check, and the shape the tree ids can address.
class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    void wordRegisteredByTheFirstRecord();
    void copyAndAssignCopyIntoExistingNestedRecords_data();
    void copyAndAssignCopyIntoExistingNestedRecords();
    void nestedRecordDroppedAndRemadeByAssignment();
    void gettersFoundByNameAndPrefix_data();
    void gettersFoundByNameAndPrefix();
    void fieldCheck_data();
    void fieldCheck();
    void enumChoicesFilledByTheRecord_data();
    void enumChoicesFilledByTheRecord();
    void shapeWithinWhatTreeIdsAddress_data();
    void shapeWithinWhatTreeIdsAddress();
    void fieldsTheRulesName_data();
    void fieldsTheRulesName();
};

void TestRecords::wordRegisteredByTheFirstRecord()
{
    // The name must still be unknown here and known right after the sensor is built, which shows
    // that constructing a record does the registering.
    QCOMPARE(QMetaType::type("WORD"), int(QMetaType::UnknownType));
    balancing::CRotationSpeedSensor sensor;
    QCOMPARE(QMetaType::type("WORD"), int(QMetaType::UShort));
    // The property has to resolve to the same type id as the name, so code that compares a field's
    // type with WORD recognises this one.
    const int field = sensor.metaObject()->indexOfProperty("pulsesPerRevolution");
    QCOMPARE(sensor.metaObject()->property(field).userType(), QMetaType::type("WORD"));
}

// Each row changes a few fields of one record type, often at different depths. A change has to
// differ from the defaults, and repeating it must give the same result, because the test applies
// it twice.
void TestRecords::copyAndAssignCopyIntoExistingNestedRecords_data()
{
    QTest::addColumn<RecordKind>("kind");
    QTest::addColumn<RecordAction>("change");

    QTest::newRow("set, deep field") << kind<balancing::CSet>() << RecordAction([](Reflectable* r) {
        auto* set = static_cast<balancing::CSet*>(r);
        set->setSetNumber(7);
        set->setName(QStringLiteral("Spindle"));
        set->setBalancingStrategy(balancing::CSet::STRATEGY_SINGLE_PLANE_MINIMIZATION);
        // The step limit lies two levels below the set, so assignment has to pass through the
        // minimization record into its parameters.
        set->twoPlaneMinimization()->parameters()->setMaxSteps(42);
        set->rotationSpeedSensor()->setPulsesPerRevolution(60);
    });
    QTest::newRow("module parameters") << kind<balancing::CModuleParameters>() << RecordAction([](Reflectable* r) {
        auto* module = static_cast<balancing::CModuleParameters*>(r);
        module->setDatarateXY(250);
        module->channelParameters()->setIsXYUnfiltered(true);
        module->sensorParameters()->setUnbalanceSensorType(balancing::ModuleSensorParameters::SENSOR_TYPE_PIEZO);
    });
    // Reaches the deepest level used here, limit3 at depth 3, along with a text in the separate
    // voltage branch.
    QTest::newRow("monitoring set, four levels") << kind<monitoring::CMonitoringSet>() << RecordAction([](Reflectable* r) {
        auto* set = static_cast<monitoring::CMonitoringSet*>(r);
        set->setSetNumber(3);
        set->aeChannel2()->mappedLimits()->limit3()->setLimitValue(77.5);
        set->voltageChannel()->limitConfiguration()->alarmLimit()->setName(QStringLiteral("Alarm"));
    });
    QTest::newRow("AE parameters") << kind<monitoring::ae::CAEParameters>() << RecordAction([](Reflectable* r) {
        auto* parameters = static_cast<monitoring::ae::CAEParameters*>(r);
        parameters->setMeasurementInterval(500);
        parameters->setSensorType(monitoring::ae::CAEParameters::eSensorResonant);
    });
    QTest::newRow("identification") << kind<general::CIdentification>() << RecordAction([](Reflectable* r) {
        auto* identification = static_cast<general::CIdentification*>(r);
        // The value has its top bit set and is larger than the greatest signed 32-bit number, so
        // the row covers the upper half of the unsigned range.
        identification->setDeviceIdentification(0xCAFE0001u);
        identification->balIdentification()->setTemperature(41.5);
        identification->aeIdentification()->setSerialNumber(QStringLiteral("AE-17"));
    });
    // Both sensors are changed, in different fields, so a copy that mixed up the two would not
    // compare equal to its source.
    QTest::newRow("set, plane-2 sensor") << kind<balancing::CSet>() << RecordAction([](Reflectable* r) {
        auto* set = static_cast<balancing::CSet*>(r);
        set->getUnbalanceSensor2()->setLimit1(70000);
        set->getUnbalanceSensor2()->setSensorRangeFactor(0.25);
        set->getUnbalanceSensor1()->setLimit2(450);
    });
    RecordKind manualControl = kind<balancing::CModuleState>();
    // The row uses the manual control parameters, so its records are constructed in the manual
    // control state. Replacing make alone is enough: source, target and the later reset record all
    // come from it, while assign and copy stay those of the type.
    manualControl.make = [] { return new balancing::CModuleState(balancing::CModuleState::STATE_MANUAL_CONTROL); };
    QTest::newRow("module state, motor command") << manualControl << RecordAction([](Reflectable* r) {
        auto* state = static_cast<balancing::CModuleState*>(r);
        state->setFinalizeReason(balancing::CModuleState::FINALIZE_RUNNING);
        state->getManualControlParameters()->getSenderParameters()->setMotorsPermanentMovementCommand(
            tovren::Application::Plane::Plane2, 1, 2, 1000);
    });
    // The same arrangement for the diagnosis state, whose sender parameters the row fills.
    RecordKind diagnosis = kind<balancing::CModuleState>();
    diagnosis.make = [] { return new balancing::CModuleState(balancing::CModuleState::STATE_SENDER_DIAGNOSIS); };
    QTest::newRow("module state, sender command") << diagnosis << RecordAction([](Reflectable* r) {
        auto* sender = static_cast<balancing::CModuleState*>(r)->getSenderDiagnosisParameters()->getSenderParameters();
        sender->setSenderCommand(balancing::SenderParameters::SENDER_MOVE_POSITION);
        sender->setSenderParameter1(447);
        sender->setSenderParameter2(2);
        // The largest unsigned 32-bit number; the neighbouring parameters get small values.
        sender->setSenderParameter3(0xFFFFFFFFu);
        sender->setSenderParameter4(1);
        sender->setSenderParameter5(1);
        sender->setMotorPosition(300);
    });
    QTest::newRow("unbalance") << kind<balancing::CUnbalance>() << RecordAction([](Reflectable* r) {
        auto* unbalance = static_cast<balancing::CUnbalance*>(r);
        unbalance->setUnbalancePlane1(120);
        unbalance->setUnbalancePlane2(65535);
        unbalance->setRawUnbalancePlane1(131);
        unbalance->setRawUnbalancePlane2(7);
    });
    QTest::newRow("rotation speed") << kind<balancing::CRotationSpeed>() << RecordAction([](Reflectable* r) {
        auto* speed = static_cast<balancing::CRotationSpeed*>(r);
        speed->setRotationSpeedPlane1(2400);
        speed->setRotationSpeedPlane2(100000);
    });
}

// Assigns a changed record to a default one, copies it as well, and then changes the source again.
// Assignment must reuse the target's nested objects, whereas a copy must create its own.
void TestRecords::copyAndAssignCopyIntoExistingNestedRecords()
{
    QFETCH(RecordKind, kind);
    QFETCH(RecordAction, change);

    std::unique_ptr<Reflectable> source(kind.make());
    std::unique_ptr<Reflectable> target(kind.make());
    change(source.get());
    // Guards the rest of the test: if the change had no effect, the comparisons for equality below
    // would hold without anything having been copied.
    QVERIFY(*source != *target);

    // The addresses are taken before the assignment, so that replaced nested objects would be
    // noticed even if their values were right.
    const QList<QObject*> before = nestedObjects(target.get());
    kind.assign(target.get(), *source);
    QVERIFY(*target == *source);
    // Items bound to the nested records stay bound: the very same objects, now with the new values.
    QCOMPARE(nestedObjects(target.get()), before);
    // The parent of each nested record must be a class derived directly from Reflectable. The walk
    // depends on this, since it reads just the properties of the last class and would miss those
    // of a class in between.
    for (QObject* nested : before)
        QCOMPARE(nested->parent()->metaObject()->superClass(), &Reflectable::staticMetaObject);

    std::unique_ptr<Reflectable> copy(kind.copy(*source));
    QVERIFY(*copy == *source);
    // Equal sizes show that the copy has the same tree, and the loop that follows shows that it
    // shares no nested object with its source.
    const QList<QObject*> copied = nestedObjects(copy.get());
    const QList<QObject*> original = nestedObjects(source.get());
    QCOMPARE(copied.size(), original.size());
    for (QObject* nested : copied)
        QVERIFY(!original.contains(nested));

    // The copy is independent: changing the source again leaves it as it was.
    change(target.get());
    // Resets the source to default values. The temporary record lives until the end of the full
    // expression, so it outlasts the assignment that reads it.
    kind.assign(source.get(), *std::unique_ptr<Reflectable>(kind.make()));
    // The target has had the same change applied a second time, so it still holds the changed
    // values and serves as the reference for the copy.
    QVERIFY(*copy == *target);
    QVERIFY(*copy != *source);
}

// Covers the optional nested record: assignment drops it when the source has none and builds it
// again when the source has one, leaving the other nested records in place.
void TestRecords::nestedRecordDroppedAndRemadeByAssignment()
{
    monitoring::CMonitoringSet target;
    QObject* channel = target.aeChannel1();
    // A QPointer turns null when its object is destroyed, which tells a deleted record from one
    // that was just detached.
    QPointer<QObject> voltage = target.voltageChannel();
    monitoring::CMonitoringSet withoutVoltage;
    withoutVoltage.setVoltageChannelPresent(false);

    target = withoutVoltage;
    QVERIFY(voltage.isNull());
    QCOMPARE(target.voltageChannel(), nullptr);
    // The AE channel must be the same object as before, since dropping the voltage channel is no
    // reason to rebuild its siblings.
    QCOMPARE(target.aeChannel1(), channel);
    QVERIFY(target == withoutVoltage);

    // The source is a temporary that is destroyed at the end of this statement, so the target
    // needs a voltage channel of its own.
    target = monitoring::CMonitoringSet();
    QVERIFY(target.voltageChannel() != nullptr);
    // The target must be the parent of the rebuilt record: it then frees the record, and the
    // temporary's end does not take it away.
    QCOMPARE(target.voltageChannel()->parent(), &target);
    QVERIFY(target == monitoring::CMonitoringSet());
}

// Chooses which of the three lookups of a record a row calls: for value getters, for lengths in
// bytes, or for yes-or-no methods.
enum Lookup { Getter, Length, IsA };
Q_DECLARE_METATYPE(Lookup)

void TestRecords::gettersFoundByNameAndPrefix_data()
{
    QTest::addColumn<RecordKind>("kind");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<Lookup>("lookup");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QVariant>("expected");   // invalid: no method found

    // The rows that find a method give its answer on a freshly made record. Those with an invalid
    // QVariant expect the lookup itself to fail with a negative index.
    const RecordKind set = kind<balancing::CSet>();
    QTest::newRow("int maximum") << set << QByteArray("CSet") << Getter << "setNumber" << "MaxValue" << QVariant(31);
    QTest::newRow("int minimum") << set << QByteArray("CSet") << Getter << "setNumber" << "MinValue" << QVariant(0);
    QTest::newRow("double step") << set << QByteArray("CSet") << Getter << "targetUnbalance" << "MinStepSize" << QVariant(0.01);
    QTest::newRow("decimals") << set << QByteArray("CSet") << Getter << "targetUnbalance" << "Decimals" << QVariant(2);
    // The method is looked up on the nested sensor, not on the set, so the row names the record
    // that owns the field.
    QTest::newRow("WORD maximum, nested") << set << QByteArray("CRotationSpeedSensor") << Getter << "pulsesPerRevolution"
                                          << "MaxValue" << QVariant(1024);
    QTest::newRow("byte length") << set << QByteArray("CSet") << Length << "name" << "MaxLengthInBytes" << QVariant(32);
    QTest::newRow("availability") << set << QByteArray("CSet") << IsA << "maxBalancingCycles" << "Available" << QVariant(false);
    QTest::newRow("availability, nested record") << kind<monitoring::CMonitoringSet>() << QByteArray("MappedCLimitConfiguration")
                                                 << IsA << "limit2" << "Available" << QVariant(false);
    QTest::newRow("no getter for field") << set << QByteArray("CSet") << Getter << "autoBalancingEnabled" << "MaxValue" << QVariant();
    // An empty field or an empty prefix must find nothing, even though the other half, such as
    // setNumber, belongs to a method that exists.
    QTest::newRow("empty field") << set << QByteArray("CSet") << Getter << "" << "MaxValue" << QVariant();
    QTest::newRow("empty prefix") << set << QByteArray("CSet") << Getter << "setNumber" << "" << QVariant();
    // The same field and prefix are found by the yes-or-no lookup in the availability row above. A
    // getter lookup has to refuse them, because its callers expect a number.
    QTest::newRow("is-a method is no getter") << set << QByteArray("CSet") << Getter << "maxBalancingCycles" << "Available"
                                              << QVariant();
    QTest::newRow("double getter is no length") << set << QByteArray("CSet") << Length << "targetUnbalance" << "MaxValue"
                                                << QVariant();
    // The reverse case: the first row finds this method as a getter, and the yes-or-no lookup must
    // not.
    QTest::newRow("getter is no is-a method") << set << QByteArray("CSet") << IsA << "setNumber" << "MaxValue" << QVariant();
}

void TestRecords::gettersFoundByNameAndPrefix()
{
    QFETCH(RecordKind, kind);
    QFETCH(QByteArray, record);
    QFETCH(Lookup, lookup);
    QFETCH(QString, field);
    QFETCH(QString, prefix);
    QFETCH(QVariant, expected);

    std::unique_ptr<Reflectable> top(kind.make());
    Reflectable* owner = find(top.get(), record);
    QVERIFY(owner);
    // Exactly one lookup runs per row, and each is given the field and the prefix as separate
    // texts.
    const int index = lookup == Getter ? owner->findGetterMethod(field, prefix)
                      : lookup == Length ? owner->findLengthsInBytesMethod(field, prefix)
                                         : owner->findIsAMethod(field, prefix);
    // Returning here matters, as there is no method to invoke behind a negative index.
    if (!expected.isValid()) {
        QVERIFY(index < 0);
        return;
    }
    QVERIFY(index >= 0);
    const QMetaMethod method = owner->metaObject()->method(index);
    // A method found this way is called without arguments, so one that takes parameters would be
    // of no use to the caller.
    QCOMPARE(method.parameterCount(), 0);
    QVariant answer;
    // The invocation fails when the return argument's type is not the one the method declares,
    // hence a branch per type instead of one generic call.
    if (method.returnType() == QMetaType::Double) {
        double value = 0;
        QVERIFY(method.invoke(owner, Q_RETURN_ARG(double, value)));
        answer = value;
    } else if (method.returnType() == QMetaType::Bool) {
        // Starts as true because the rows that get here expect false, so a call that wrote nothing
        // back would not pass by accident.
        bool value = true;
        QVERIFY(method.invoke(owner, Q_RETURN_ARG(bool, value)));
        answer = value;
    } else {
        // Lengths and the WORD maximum of 1024 are read as int as well, so their methods must
        // declare int as the return type.
        int value = 0;
        QVERIFY(method.invoke(owner, Q_RETURN_ARG(int, value)));
        answer = value;
    }
    QCOMPARE(answer, expected);
}

// Rows choose a record and a field, optionally a value to write first, and tell whether the record
// should then report that field as out of limits.
void TestRecords::fieldCheck_data()
{
    QTest::addColumn<RecordKind>("kind");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("field");   // empty: an index that names no property
    QTest::addColumn<QVariant>("value");     // invalid: the value as made
    QTest::addColumn<bool>("outOfLimits");

    const RecordKind set = kind<balancing::CSet>();
    QTest::newRow("default set number") << set << QByteArray("CSet") << QByteArray("setNumber") << QVariant() << false;
    // Both ends of the range are inclusive: 31 passes while 32 fails, and -1 fails below the
    // minimum of 0.
    QTest::newRow("set number at maximum") << set << QByteArray("CSet") << QByteArray("setNumber") << QVariant(31) << false;
    QTest::newRow("set number above") << set << QByteArray("CSet") << QByteArray("setNumber") << QVariant(32) << true;
    QTest::newRow("set number below") << set << QByteArray("CSet") << QByteArray("setNumber") << QVariant(-1) << true;
    QTest::newRow("double above") << set << QByteArray("CSet") << QByteArray("targetUnbalance") << QVariant(100.5) << true;
    // The value 0 fits the unsigned type but lies under the field's minimum, so the check has to
    // go by the limits and not by what the type can hold.
    QTest::newRow("WORD below, nested") << set << QByteArray("CRotationSpeedSensor") << QByteArray("pulsesPerRevolution")
                                        << QVariant(0) << true;
    // 17 characters, 34 bytes in UTF-8: the limit counts bytes.
    QTest::newRow("text too many bytes") << set << QByteArray("CSet") << QByteArray("name") << QVariant(QString(17, QChar(0xE4)))
                                         << true;
    // Sixteen of these characters take 32 bytes, exactly the maximum, and must still pass.
    QTest::newRow("text at byte limit") << set << QByteArray("CSet") << QByteArray("name") << QVariant(QString(16, QChar(0xE4)))
                                        << false;
    // Texts can have a lower bound too: the empty sensor name is too short for this record.
    QTest::newRow("text too short") << kind<monitoring::ae::CAEParameters>() << QByteArray("CAEParameters")
                                    << QByteArray("sensorName") << QVariant(QString()) << true;
    // The property accepts a number its enum does not define, so it is the field check that has to
    // report 99. The next row shows that a defined number, 7, passes.
    QTest::newRow("enum value unknown") << set << QByteArray("CUnbalanceSensor") << QByteArray("sensorRange") << QVariant(99)
                                        << true;
    QTest::newRow("enum value known") << set << QByteArray("CUnbalanceSensor") << QByteArray("sensorRange") << QVariant(7)
                                      << false;
    // A field without limit methods counts as within limits, however large its value.
    QTest::newRow("field without limits") << set << QByteArray("CTwoPlaneDeterministic") << QByteArray("debugParameter")
                                          << QVariant(100000) << false;
    QTest::newRow("bool") << set << QByteArray("CSet") << QByteArray("autoBalancingEnabled") << QVariant(true) << false;
    // A nested record is no value with limits of its own, so asking about the property that holds
    // it must answer false.
    QTest::newRow("nested record") << set << QByteArray("CSet") << QByteArray("unbalanceSensor") << QVariant() << false;
    // An index that names no property is reported as out of limits, not as acceptable.
    QTest::newRow("no such index") << set << QByteArray("CSet") << QByteArray() << QVariant() << true;
}

void TestRecords::fieldCheck()
{
    QFETCH(RecordKind, kind);
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, field);
    QFETCH(QVariant, value);
    QFETCH(bool, outOfLimits);

    std::unique_ptr<Reflectable> top(kind.make());
    Reflectable* owner = find(top.get(), record);
    QVERIFY(owner);
    // An empty field name selects propertyCount(), which is one past the last valid index, as the
    // count includes the inherited properties.
    const int index = field.isEmpty() ? owner->metaObject()->propertyCount() : owner->metaObject()->indexOfProperty(field);
    // A misspelled name would give -1 and could be taken for an out-of-limits result. Stopping
    // here with the name in the message keeps such a row from passing.
    if (!field.isEmpty())
        QVERIFY2(index >= 0, field.constData());
    // The check receives an index and no value, so it judges what the record holds at that moment;
    // the value therefore has to be written beforehand.
    if (value.isValid())
        QVERIFY(owner->metaObject()->property(index).write(owner, value));
    QCOMPARE(owner->isFieldOutOfLimits(index), outOfLimits);
}

// Rows describe the choices a record offers for an enumerated field: the values in order, the keys
// marked as invalid, and the values that are restricted in the record's present state.
void TestRecords::enumChoicesFilledByTheRecord_data()
{
    QTest::addColumn<RecordKind>("kind");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<RecordAction>("prepare");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QStringList>("invalid");
    QTest::addColumn<QVariantList>("restricted");

    const RecordKind set = kind<monitoring::CMonitoringSet>();
    const RecordAction nothing = [](Reflectable*) {};
    const QStringList invalid{QStringLiteral("SIGNAL_SOURCE_INVALID")};
    // The two limit classes offer different sources for a field of the same name: 0, 10 and 11
    // here, 0 to 4 for the assigned limits in the next row.
    QTest::newRow("voltage limit") << set << QByteArray("CSingleLimitConfiguration") << nothing << "signalSource" << true
                                   << QVariantList{0, 10, 11} << invalid << QVariantList();
    QTest::newRow("AE limit") << set << QByteArray("AssignedCSingleLimitConfiguration") << nothing << "signalSource" << true
                              << QVariantList{0, 1, 2, 3, 4} << invalid << QVariantList();
    // A fast limit still offers the same five values but marks 4 as restricted. The cast is valid
    // because this row selects a record of exactly that class.
    QTest::newRow("AE fast limit") << set << QByteArray("AssignedCSingleLimitConfiguration") << RecordAction([](Reflectable* r) {
        static_cast<monitoring::AssignedCSingleLimitConfiguration*>(r)->setFastLimit(true);
    }) << "signalSource" << true << QVariantList{0, 1, 2, 3, 4} << invalid << QVariantList{4};
    // For a field it has no choices for, the record must report that nothing was filled and leave
    // the three lists empty.
    QTest::newRow("other field of a limit") << set << QByteArray("CSingleLimitConfiguration") << nothing << "name" << false
                                            << QVariantList() << QStringList() << QVariantList();
    QTest::newRow("record without choices") << kind<balancing::CSet>() << QByteArray("CUnbalanceSensor") << nothing
                                            << "sensorRange" << false << QVariantList() << QStringList() << QVariantList();
}

void TestRecords::enumChoicesFilledByTheRecord()
{
    QFETCH(RecordKind, kind);
    QFETCH(QByteArray, record);
    QFETCH(RecordAction, prepare);
    QFETCH(QString, field);
    QFETCH(bool, filled);
    QFETCH(QVariantList, values);
    QFETCH(QStringList, invalid);
    QFETCH(QVariantList, restricted);

    std::unique_ptr<Reflectable> top(kind.make());
    Reflectable* owner = find(top.get(), record);
    QVERIFY(owner);
    // Runs before the choices are requested, since they depend on the record's state, such as the
    // fast limit flag.
    prepare(owner);
    ReflectableEnumSequence sequence;
    QStringList invalidKeys;
    QVariantList restrictedValues;
    // Begins as false, so a record that does not handle the field may simply leave it alone.
    bool wasFilled = false;
    owner->enumFillerFunction(field, sequence, invalidKeys, restrictedValues, wasFilled);
    QCOMPARE(wasFilled, filled);
    QVariantList offered;
    for (const ReflectableEnumSequence::Entry& entry : sequence) {
        offered.append(entry.second);
        // Every offered key is the field's own enum key for that value.
        const QMetaProperty property = owner->metaObject()->property(owner->metaObject()->indexOfProperty(qPrintable(field)));
        QCOMPARE(QString::fromLatin1(property.enumerator().valueToKey(entry.second)), entry.first);
    }
    // The list comparison includes the order, so the choices have to arrive in the sequence given
    // by the row.
    QCOMPARE(offered, values);
    QCOMPARE(invalidKeys, invalid);
    QCOMPARE(restrictedValues, restricted);
}

// The flag tells whether the record's first own property must be setNumber, which holds for the
// balancing and monitoring sets and not for the other three.
void TestRecords::shapeWithinWhatTreeIdsAddress_data()
{
    QTest::addColumn<RecordKind>("kind");
    QTest::addColumn<bool>("numbered");
    QTest::newRow("set") << kind<balancing::CSet>() << true;
    QTest::newRow("module parameters") << kind<balancing::CModuleParameters>() << false;
    QTest::newRow("monitoring set") << kind<monitoring::CMonitoringSet>() << true;
    QTest::newRow("AE parameters") << kind<monitoring::ae::CAEParameters>() << false;
    QTest::newRow("identification") << kind<general::CIdentification>() << false;
}

void TestRecords::shapeWithinWhatTreeIdsAddress()
{
    QFETCH(RecordKind, kind);
    QFETCH(bool, numbered);

    // The nested record types the trees open as sub-trees; the device identification is held by value.
    static const QSet<QByteArray> nestedTypes{
        "CTwoPlaneDeterministic*", "CSinglePlaneDeterministic*", "CTwoPlaneMinimization*",
        "CTwoPlaneMinimizationParameters*", "CSinglePlaneMinimization*", "CSinglePlaneMinimizationParameters*",
        "CRotationSpeedSensor*", "CUnbalanceSensor*", "tovren::Application::types::ModuleChannelParameters*",
        "ModuleSensorParameters*", "CSet*", "common_messages::monitoring::ae::CAEChannelSettings*",
        "common_messages::monitoring::voltage::CVoltageSettings*", "common_messages::monitoring::CLimitConfiguration*",
        "common_messages::monitoring::CSingleLimitConfiguration*", "common_messages::monitoring::MappedCLimitConfiguration*",
        "common_messages::monitoring::AssignedCSingleLimitConfiguration*", "common_messages::general::CModuleIdentification*",
        "common_messages::balancing::CBalIdentification*", "common_messages::balancing::CBalAdditionalIdentification*",
        "common_messages::monitoring::ae::CAEIdentification*"};
    // Done before the walk, because the type ids of the nested pointer properties are looked up by
    // name further down.
    tovren::Quorvel::registerLibraryMetaTypes();

    std::unique_ptr<Reflectable> top(kind.make());
    const QMetaObject* meta = top->metaObject();
    // Both directions are checked: a numbered record must declare setNumber before its other
    // fields, and an unnumbered one must not begin with it.
    QCOMPARE(QByteArray(meta->property(meta->propertyOffset()).name()) == "setNumber", numbered);

    QList<QPair<Reflectable*, int>> all;
    collect(top.get(), 0, all);
    for (const auto& [record, depth] : all) {
        const QMetaObject* recordMeta = record->metaObject();
        // Eight bits of the node id per level: four levels, property indices below 256.
        QVERIFY2(depth < 4, recordMeta->className());
        // Property indices count inherited properties too, so the total is what matters here: 256
        // properties give 255 as the highest index.
        QVERIFY2(recordMeta->propertyCount() <= 256, recordMeta->className());
        // A record without properties of its own would open as an empty branch.
        QVERIFY2(recordMeta->propertyCount() > recordMeta->propertyOffset(), recordMeta->className());
        for (int i = recordMeta->propertyOffset(); i < recordMeta->propertyCount(); ++i) {
            const QMetaProperty property = recordMeta->property(i);
            // The type must be known to the meta type system, otherwise the value could not be
            // read into a QVariant in the next step.
            QVERIFY2(property.userType() != QMetaType::UnknownType, property.name());
            const QVariant value = property.read(record);
            QVERIFY2(value.isValid(), property.name());
            const bool pointer = QByteArray(property.typeName()).endsWith('*');
            // The names are compared exactly as the properties spell them, some with namespaces
            // and some without. A new nested record type needs its entry in that same spelling.
            QCOMPARE(pointer, nestedTypes.contains(property.typeName()));
            // Pointer properties must also hold a record right after construction, so null fails
            // here, and a plain value must not be mistaken for a record.
            QCOMPARE(pointer, heldRecord(value) != nullptr);
            // Looking the type up by name must give the id the property itself reports, or code
            // that starts from the name would end at another type.
            if (pointer)
                QCOMPARE(QMetaType::type(property.typeName()), property.userType());
            // The default of an enumerated field must be a defined value: valueToKey returns null
            // for a number without a key.
            if (property.isEnumType())
                QVERIFY(property.enumerator().valueToKey(value.toInt()));
        }
    }
}

// Each row pins down one field by record and name, and where it matters also its type, some enum
// values or an enum key. Renaming a field or changing its type in a record makes the matching row
// fail.
void TestRecords::fieldsTheRulesName_data()
{
    QTest::addColumn<RecordKind>("kind");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("type");          // "enum" for enumerated fields
    QTest::addColumn<QVariantList>("values");      // values an enumerated field must know
    QTest::addColumn<QString>("key");              // a key an enumerated field must have

    const RecordKind set = kind<balancing::CSet>();
    const RecordKind module = kind<balancing::CModuleParameters>();
    const RecordKind monitoringSet = kind<monitoring::CMonitoringSet>();
    const RecordKind identification = kind<general::CIdentification>();
    const QVariantList none;
    QTest::newRow("set number") << set << QByteArray("CSet") << QByteArray("setNumber") << QByteArray("int") << none << QString();
    QTest::newRow("strategy") << set << QByteArray("CSet") << QByteArray("balancingStrategy") << QByteArray("enum") << none << QString();
    QTest::newRow("planes mode") << set << QByteArray("CSet") << QByteArray("independentPlanesMode") << QByteArray("enum")
                                 << QVariantList{2} << QString();
    QTest::newRow("auto balancing") << set << QByteArray("CSet") << QByteArray("singlePlaneAutoBalancingParameters")
                                    << QByteArray("CSinglePlaneMinimization*") << none << QString();
    // The two deterministic records must offer the same four fields, so the rows are generated per
    // record. The record name goes into the row name to keep the rows distinct.
    for (const char* record : {"CTwoPlaneDeterministic", "CSinglePlaneDeterministic"}) {
        QTest::addRow("%s scaling", record) << set << QByteArray(record) << QByteArray("scalingOfBalancingHead")
                                            << QByteArray("double") << none << QString();
        // Besides knowing the value 3, the enum must contain the key for an invalid selection,
        // since the key is looked up by its text.
        QTest::addRow("%s selection", record) << set << QByteArray(record) << QByteArray("testUnbalanceSelection")
                                              << QByteArray("enum") << QVariantList{3} << "TEST_UNBALANCE_INVALID";
        QTest::addRow("%s test unbalance", record) << set << QByteArray(record) << QByteArray("testUnbalance")
                                                   << QByteArray("int") << none << QString();
        QTest::addRow("%s debug", record) << set << QByteArray(record) << QByteArray("debugParameter") << QByteArray("int")
                                          << none << QString();
    }
    for (const char* record : {"CSinglePlaneMinimization", "CSinglePlaneMinimizationParameters"})
        QTest::addRow("%s strategy", record) << set << QByteArray(record) << QByteArray("minimizationStrategy")
                                             << QByteArray("enum") << none << QString();
    QTest::newRow("sensor range") << set << QByteArray("CUnbalanceSensor") << QByteArray("sensorRange") << QByteArray("enum")
                                  << QVariantList{6, 7} << QString();
    // The type column is left empty for this group, so just the presence of the field in the
    // record's own class is checked.
    for (const char* field : {"fanBalancingCardTemperatureThreshold", "fanComCardTemperatureThreshold",
                              "fanComCardTemperatureHysterese", "testflags", "datarateXY", "datarateUnbalance",
                              "datarateRotationSpeed", "datarateDiagnosis", "configurationXY", "configurationUnbalance",
                              "configurationRotationSpeed", "configurationDiagnosis"})
        QTest::addRow("module %s", field) << module << QByteArray("CModuleParameters") << QByteArray(field) << QByteArray()
                                          << none << QString();
    // The field already appears in the group above; this row adds its type, spelled as the alias.
    QTest::newRow("datarate is WORD") << module << QByteArray("CModuleParameters") << QByteArray("datarateXY")
                                      << QByteArray("WORD") << none << QString();
    QTest::newRow("unfiltered") << module << QByteArray("ModuleChannelParameters") << QByteArray("isXYUnfiltered")
                                << QByteArray("bool") << none << QString();
    QTest::newRow("sensor type") << module << QByteArray("ModuleSensorParameters") << QByteArray("unbalanceSensorType")
                                 << QByteArray("enum") << QVariantList{3, 6} << QString();
    QTest::newRow("sensitiveness") << module << QByteArray("ModuleSensorParameters")
                                   << QByteArray("unbalanceSensorSensitiveness") << QByteArray("double") << none << QString();
    for (const char* field : {"setNumber", "assignedAEChannelCount", "assignedVoltageChannelCount"})
        QTest::addRow("monitoring %s", field) << monitoringSet << QByteArray("CMonitoringSet") << QByteArray(field)
                                              << QByteArray() << none << QString();
    for (const char* field : {"channelAssignment", "crashLimitIsFastLimit"})
        QTest::addRow("channel %s", field) << monitoringSet << QByteArray("CAEChannelSettings") << QByteArray(field)
                                           << QByteArray() << none << QString();
    for (const char* field : {"keltoFrequencyRange", "analogOutputFrequencyRange"})
        QTest::addRow("channel %s", field) << monitoringSet << QByteArray("CAEChannelSettings") << QByteArray(field)
                                           << QByteArray("enum") << none << QString();
    QTest::newRow("offset range") << monitoringSet << QByteArray("CAEChannelSettings") << QByteArray("aeOffsetRange")
                                  << QByteArray("enum") << QVariantList{5, 6} << QString();
    QTest::newRow("mapped limits") << monitoringSet << QByteArray("CAEChannelSettings") << QByteArray("mappedLimits")
                                   << QByteArray("common_messages::monitoring::MappedCLimitConfiguration*") << none << QString();
    // Both limit classes declare these fields separately, so each needs its own rows.
    for (const char* record : {"CSingleLimitConfiguration", "AssignedCSingleLimitConfiguration"}) {
        QTest::addRow("%s source", record) << monitoringSet << QByteArray(record) << QByteArray("signalSource")
                                           << QByteArray("enum") << QVariantList() << QString();
        QTest::addRow("%s configured", record) << monitoringSet << QByteArray(record) << QByteArray("isConfigured")
                                               << QByteArray("bool") << none << QString();
    }
    // The value 10 is also among the choices that the voltage limit offers in the test of enum
    // choices.
    QTest::newRow("marked source") << monitoringSet << QByteArray("CSingleLimitConfiguration") << QByteArray("signalSource")
                                   << QByteArray("enum") << QVariantList{10} << QString();
    QTest::newRow("fast limit") << monitoringSet << QByteArray("AssignedCSingleLimitConfiguration") << QByteArray("fastLimit")
                                << QByteArray("bool") << none << QString();
    QTest::newRow("limit name") << monitoringSet << QByteArray("CSingleLimitConfiguration") << QByteArray("name")
                                << QByteArray("QString") << none << QString();
    for (const char* field : {"operationalHours", "senderSoftwareVersion", "balancingCardSerialNumber", "maxTemperature",
                              "temperature"})
        QTest::addRow("balancing %s", field) << identification << QByteArray("CBalIdentification") << QByteArray(field)
                                             << QByteArray() << none << QString();
    for (const char* field : {"operationalHours", "serialNumber", "temperature"})
        QTest::addRow("AE %s", field) << identification << QByteArray("CAEIdentification") << QByteArray(field)
                                      << QByteArray() << none << QString();
    // The type name has no asterisk: the identification is a plain value, so the tree walk does
    // not descend into it.
    QTest::newRow("device id by value") << identification << QByteArray("CIdentification")
                                        << QByteArray("deviceIdentification")
                                        << QByteArray("tovren::DeviceFinder::DeviceIdentification") << none << QString();
}

void TestRecords::fieldsTheRulesName()
{
    QFETCH(RecordKind, kind);
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, type);
    QFETCH(QVariantList, values);
    QFETCH(QString, key);

    std::unique_ptr<Reflectable> top(kind.make());
    Reflectable* owner = find(top.get(), record);
    QVERIFY(owner);
    const QMetaObject* meta = owner->metaObject();
    const int index = meta->indexOfProperty(field);
    // The rules name fields the record's own class declares.
    QVERIFY(index >= meta->propertyOffset());
    const QMetaProperty property = meta->property(index);
    if (type == "enum") {
        QVERIFY(property.isEnumType());
        for (const QVariant& value : values)
            QVERIFY(property.enumerator().valueToKey(value.toInt()));
        // keyToValue answers -1 for an unknown key, so the comparison with zero detects a missing
        // key but also requires the key's value not to be negative.
        if (!key.isEmpty())
            QVERIFY(property.enumerator().keyToValue(qPrintable(key)) >= 0);
    } else if (!type.isEmpty()) {
        // An enumerated field must not pass under a plain type name, so this is ruled out before
        // the names are compared.
        QVERIFY(!property.isEnumType());
        // Compares the spelling and not the type id: WORD and ushort share one id, yet a row that
        // asks for WORD accepts just that name.
        QCOMPARE(QByteArray(property.typeName()), type);
    }
}

QUORVEL_TEST_MAIN(TestRecords)
#include "tst_Records.moc"
