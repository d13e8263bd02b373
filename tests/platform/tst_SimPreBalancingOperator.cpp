/*
 * Checks the move the simulated operator answers for one cycle state at a time. Each data row
 * holds a state, a validity flag and a reported speed, followed by the speed request and command
 * wanted back. The test body builds a new operator for each row, so no row depends on an earlier
 * one. Rows that share a state and differ in reported speed show the command being held back until
 * the rotor is where the step needs it.
 */
#include "platform/sim/SimPreBalancingOperator.h"

#include <QtTest>

using manual_balancing::ManualBalancingState;
using Operator = tovren::Application::sim::SimPreBalancingOperator;

// QTest carries column values in QVariant, so both enums must be known to the meta-type system
// before addColumn and QFETCH use them.
Q_DECLARE_METATYPE(ManualBalancingState)
Q_DECLARE_METATYPE(Operator::Command)

// The simulated operator's moves, step by step: a step is confirmed on the rotor it needs, as the
// device reports it, and meanwhile the rotor is brought there.
class TestSimPreBalancingOperator : public QObject
{
    Q_OBJECT

private slots:
    void moves_data();
    void moves();
};

void TestSimPreBalancingOperator::moves_data()
{
    QTest::addColumn<ManualBalancingState>("state");
    QTest::addColumn<bool>("measurementValid");
    QTest::addColumn<unsigned>("reportedRpm");
    QTest::addColumn<int>("rpm");
    QTest::addColumn<Operator::Command>("command");
    // Copied into plain ints because the rpm column is an int and QTest checks the type of each
    // streamed value against its column.
    const int keep = Operator::KeepSpeed;
    const int run = Operator::RunSpeed;
    using namespace manual_balancing;
    QTest::newRow("idle: start on a turning rotor") << Idle << false << 0u << run << Operator::Enter;
    // The confirmation takes the speed of the moment as the cycle's target.
    QTest::newRow("idle step, rotor running down") << InitialPosition_Idle << false << 500u << run << Operator::NoCommand;
    QTest::newRow("idle step, rotor running up") << InitialPosition_Idle << false << 100u << run << Operator::NoCommand;
    QTest::newRow("idle step, rotor at rest") << InitialPosition_Idle << false << 0u << run << Operator::NoCommand;
    QTest::newRow("idle step, rotor at run speed")
        << InitialPosition_Idle << false << unsigned(run) << keep << Operator::NextWithWeight;
    // Weight steps need a standing rotor: 120 rpm reported gives a request for 0 and no command,
    // while 0 rpm confirms the step.
    QTest::newRow("test weights, rotor still turning")
        << TestUnbalance_SetWeights << false << 120u << 0 << Operator::NoCommand;
    QTest::newRow("test weights, rotor at rest") << TestUnbalance_SetWeights << false << 0u << keep << Operator::NextWithWeight;
    QTest::newRow("customised weights, rotor still turning")
        << TestUnbalance_CustomizeWeightPositions << false << 30u << 0 << Operator::NoCommand;
    QTest::newRow("compensation weights, rotor still turning")
        << Compensation_SetWeights << false << 300u << 0 << Operator::NoCommand;
    QTest::newRow("compensation weights, rotor at rest")
        << Compensation_SetWeights << false << 0u << keep << Operator::NextWithWeight;
    // Both measuring rows report 450 rpm, so the validity flag alone decides between waiting and
    // Next.
    QTest::newRow("measuring, not valid yet") << InitialPosition_Measurement << false << 450u << run << Operator::NoCommand;
    QTest::newRow("measuring, valid") << TestUnbalance_Measurement << true << 450u << run << Operator::Next;
}

void TestSimPreBalancingOperator::moves()
{
    QFETCH(ManualBalancingState, state);
    QFETCH(bool, measurementValid);
    QFETCH(unsigned, reportedRpm);
    QFETCH(int, rpm);
    QFETCH(Operator::Command, command);
    Operator player;
    const Operator::Move move = player.next(state, measurementValid, reportedRpm);
    QCOMPARE(move.rpm, rpm);
    QCOMPARE(move.command, command);
    QVERIFY(!move.done);
    QVERIFY(!move.failed);
}

QTEST_APPLESS_MAIN(TestSimPreBalancingOperator)
#include "tst_SimPreBalancingOperator.moc"
