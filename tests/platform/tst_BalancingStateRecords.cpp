/*
 * Builds records, changes them and compares what they and their copies report. The records are
 * QObjects that can still be copied by value. A module state's number decides which parameter
 * parts exist; senderParameters() leads into the manual or the diagnosis part, whichever is there,
 * and is null otherwise. Motor commands are written through that pointer and read back from a
 * copy. Values outside a field's limits are kept, and isFieldOutOfLimits() finds them by property
 * index.
 */
#include "platform/common_messages/balancing/CModuleState.h"
#include "platform/common_messages/balancing/CRotationSpeed.h"
#include "platform/common_messages/balancing/CSet.h"
#include "platform/common_messages/balancing/CUnbalance.h"
#include "tests/support/TestEnvironment.h"

#include <QMetaProperty>
#include <QtTest>

#include <functional>

using common_messages::balancing::CModuleState;
using common_messages::balancing::CSet;
using common_messages::balancing::CUnbalance;
using common_messages::balancing::SenderParameters;
using tovren::Application::Plane;

using MotorCommand = std::function<void(SenderParameters&)>;
// Lets a QTest data column carry the callables in a QVariant; the macro has to stand at global
// scope.
Q_DECLARE_METATYPE(MotorCommand)

namespace {

int propertyIndex(const QObject& record, const char* name)
{
    return record.metaObject()->indexOfProperty(name);
}

} // namespace

// The records of the balancing module's live state: which parts a module-state record carries, the
// motor commands inside it, the sensor values the displays read from a set, and their registration.
class TestBalancingStateRecords : public QObject
{
    Q_OBJECT

private slots:
    void registeredByTheFirstRecord_data()
    {
        QTest::addColumn<QByteArray>("name");
        for (const char* name : {"CModuleState", "CSenderControlParameters", "SenderParameters",
                                 "CAutomaticBalancingParameters", "CUnbalance", "CRotationSpeed"})
            QTest::newRow(name) << QByteArray("common_messages::balancing::") + name;
    }

    void registeredByTheFirstRecord()
    {
        QFETCH(QByteArray, name);
        const CUnbalance first;
        Q_UNUSED(first);
        // The id is looked up by name at run time, so it exists only if the type has been
        // registered by then; building one CUnbalance has to be enough for all six names. The
        // pointer type is a registration of its own and is checked separately.
        const int id = QMetaType::type(name);
        QVERIFY(id != QMetaType::UnknownType);
        QVERIFY(QMetaType::type(name + '*') != QMetaType::UnknownType);
        // By value through the meta-type system, as queued signals carry them.
        void* made = QMetaType::create(id);
        QVERIFY(made);
        // Casting the void pointer straight to QObject* holds as long as QObject is the first base
        // of the records. The names are compared as text, not as pointers.
        QCOMPARE(static_cast<QObject*>(made)->metaObject()->className(), name.constData());
        // destroy() needs the id that create() was given, since the pointer itself carries no
        // type.
        QMetaType::destroy(id, made);
    }

    // Parts exist in three of the states: 1 has the automatic part, 2 the manual one and 6 the
    // diagnosis one. The other rows, 42 among them, carry none.
    void partsFollowTheState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<bool>("diagnosis");
        QTest::addColumn<bool>("automatic");
        QTest::newRow("idle") << 0 << false << false << false;
        QTest::newRow("automatic balancing") << 1 << false << false << true;
        QTest::newRow("manual control") << 2 << true << false << false;
        QTest::newRow("neutral position") << 3 << false << false << false;
        QTest::newRow("pre-balancing") << 4 << false << false << false;
        QTest::newRow("head test") << 5 << false << false << false;
        QTest::newRow("head diagnosis") << 6 << false << true << false;
        QTest::newRow("initialisation") << 7 << false << false << false;
        QTest::newRow("unknown to the library") << 42 << false << false << false;
    }

    void partsFollowTheState()
    {
        QFETCH(int, state);
        QFETCH(bool, manual);
        QFETCH(bool, diagnosis);
        QFETCH(bool, automatic);
        // A failed QCOMPARE returns from the lambda and not from the test, so later calls still
        // run. The null comparisons have to come before the last two, which dereference the parts.
        const auto check = [&](const CModuleState& record) {
            QCOMPARE(int(record.getModuleState()), state);
            QCOMPARE(record.getManualControlParameters() != nullptr, manual);
            QCOMPARE(record.getSenderDiagnosisParameters() != nullptr, diagnosis);
            QCOMPARE(record.getAutomaticBalancingParameters() != nullptr, automatic);
            QCOMPARE(record.senderParameters() != nullptr, manual || diagnosis);
            if (manual)
                QCOMPARE(record.senderParameters(), record.getManualControlParameters()->getSenderParameters());
            if (diagnosis)
                QCOMPARE(record.senderParameters(), record.getSenderDiagnosisParameters()->getSenderParameters());
        };

        const CModuleState built(state);
        QCOMPARE(built.getFinalizeReason(), CModuleState::FINALIZE_FINISHED);
        QCOMPARE(built.parent(), nullptr);
        check(built);
        // Moved into the state from another one with parts of its own, and copied.
        CModuleState moved(CModuleState::STATE_MANUAL_CONTROL);
        // The manual part built for the old state has to go, unless the new state is manual
        // control too, and the part of the new state has to appear.
        moved.setModuleState(static_cast<CModuleState::State>(state));
        check(moved);
        check(CModuleState(built));
        // A state the library does not know stays as reported, and the field check finds it.
        QCOMPARE(built.isFieldOutOfLimits(propertyIndex(built, "moduleState")), state > 7);
    }

    void motorCommands_data()
    {
        QTest::addColumn<MotorCommand>("command");
        QTest::addColumn<int>("kind");
        QTest::addColumn<uint>("plane");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("time");
        // The two commands take the time at different places: the timed one right after the plane,
        // the permanent one at the end. So (Plane1, 30, 1, 2) means time 30 with directions 1 and
        // 2, while (Plane2, 0, 2, 1000) means directions 0 and 2 with time 1000. The record
        // numbers planes from 0.
        QTest::newRow("timed, plane 1, forward-backward")
            << MotorCommand([](SenderParameters& p) { p.setMotorsTimeMovementCommand(Plane::Plane1, 30, 1, 2); })
            << int(SenderParameters::MOVEMENT_TIMED) << 0u << 1 << 2 << 30;
        QTest::newRow("permanent, plane 2, one motor")
            << MotorCommand([](SenderParameters& p) { p.setMotorsPermanentMovementCommand(Plane::Plane2, 0, 2, 1000); })
            << int(SenderParameters::MOVEMENT_PERMANENT) << 1u << 0 << 2 << 1000;
        QTest::newRow("stop")
            << MotorCommand([](SenderParameters& p) { p.setMotorsPermanentMovementCommand(Plane::Plane1, 0, 0, 0); })
            << int(SenderParameters::MOVEMENT_PERMANENT) << 0u << 0 << 0 << 0;
        // 65535 is the largest value that 16 unsigned bits hold, and a direction of -1 comes back
        // unchanged.
        QTest::newRow("longest time, unknown direction kept")
            << MotorCommand([](SenderParameters& p) { p.setMotorsTimeMovementCommand(Plane::Plane2, 65535, -1, 1); })
            << int(SenderParameters::MOVEMENT_TIMED) << 1u << -1 << 1 << 65535;
    }

    void motorCommands()
    {
        QFETCH(MotorCommand, command);
        QFETCH(int, kind);
        QFETCH(uint, plane);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, time);
        CModuleState state(CModuleState::STATE_SENDER_DIAGNOSIS);
        // A second command replaces the first one whole.
        state.senderParameters()->setMotorsTimeMovementCommand(Plane::Plane2, 500, 2, 2);
        // Leftovers would show in the stop row: its zeros must overwrite the time 500 and both
        // directions, and plane 1 must replace plane 2.
        command(*state.senderParameters());

        // Reading from a copy shows that the command travels with the nested part.
        const CModuleState sent(state);
        const SenderParameters* parameters = sent.getSenderDiagnosisParameters()->getSenderParameters();
        QCOMPARE(int(parameters->movementCommand()), kind);
        QCOMPARE(parameters->plane(), plane);
        QCOMPARE(parameters->firstDirection(), first);
        QCOMPARE(parameters->secondDirection(), second);
        QCOMPARE(int(parameters->movementTime()), time);
    }

    void sensorValuesTheDisplaysRead()
    {
        CSet set;
        QCOMPARE(set.getUnbalanceSensor1(), set.unbalanceSensor());
        QVERIFY(set.getUnbalanceSensor2() && set.getUnbalanceSensor2() != set.getUnbalanceSensor1());
        QCOMPARE(set.getUnbalanceSensor2()->getSensorRangeFactor(), 1.0);
        QCOMPARE(set.getUnbalanceSensor2()->getLimit1(), 30u);
        QCOMPARE(set.getUnbalanceSensor2()->getLimit2(), 300u);
        set.setIndependentPlanesMode(CSet::PLANES_INDEPENDENT);
        QCOMPARE(int(set.getIndependentPlanesMode()), 1);

        // The device keeps 32-bit limits; one beyond 16 bits is held as reported and flagged.
        set.getUnbalanceSensor2()->setLimit1(70000);
        // Cut to 16 bits, 70000 would read 70000 - 65536 = 4464, a plausible limit that hides the
        // excess.
        QCOMPARE(set.getUnbalanceSensor2()->getLimit1(), 70000u);
        QVERIFY(set.getUnbalanceSensor2()->isFieldOutOfLimits(propertyIndex(*set.getUnbalanceSensor2(), "limit1")));

        // A set without a sensor for plane 2 copies as such.
        set.setUnbalanceSensor2Present(false);
        const CSet copy(set);
        QCOMPARE(copy.getUnbalanceSensor2(), nullptr);
        QVERIFY(copy.getUnbalanceSensor1());
        // Equality has to hold with a null second sensor on both sides.
        QVERIFY(copy == set);
    }
};

QUORVEL_TEST_MAIN(TestBalancingStateRecords)
#include "tst_BalancingStateRecords.moc"
