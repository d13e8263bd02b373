#include "core/LibraryMetaTypes.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableDataStepSizeAccelerator.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeNodeHandler.h"
#include "tests/support/SteppingRecordTree.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QtTest>

#include <climits>
#include <cmath>

using tovren::Quorvel::reflectable::ReflectableData;
using tovren::Quorvel::reflectable::ReflectableDataStepSizeAccelerator;
using tovren::Quorvel::reflectable::ReflectableTreeNodeHandler;
using tovren::test::SteppingRecord;
using tovren::test::SteppingRecordTree;
using tovren::test::TimerProbe;

namespace {

// A run written as (step, how many steps of it), expanded from start into the values it passes.
QVariantList expandRuns(qint64 start, const QList<QPair<qint64, int>>& runs, bool asUnsigned)
{
    QVariantList values;
    qint64 value = start;
    for (const auto& run : runs) {
        for (int k = 0; k < run.second; ++k) {
            value += run.first;
            values.append(asUnsigned ? QVariant(uint(value)) : QVariant(int(value)));
        }
    }
    return values;
}

// Limits as the populator left them, with "maximum" taken away where a row asks for the default.
void prepare(ReflectableData* item, const QVariant& singleStep, bool withoutMaximum)
{
    item->setAttribute(QStringLiteral("singleStep"), singleStep);
    if (withoutMaximum)
        item->setAttribute(QStringLiteral("maximum"), QVariant());
}

} // namespace

class TestReflectableDataStepSizeAccelerator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { tovren::Quorvel::registerLibraryMetaTypes(); }
    void heldKeyRuns_data();
    void heldKeyRuns();
    void floatingRunGrowsByDistance();
    void pauseRestartsRun();
    void distanceAcrossWholeIntRange();
    void deletedRowEndsRun();
    void detachedSteps_data();
    void detachedSteps();
};

void TestReflectableDataStepSizeAccelerator::heldKeyRuns_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("singleStep");
    QTest::addColumn<bool>("withoutMaximum");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QVariantList>("values");
    // "count" runs from -20 to 100000 by its getters.
    QTest::newRow("int by 1")
        << QByteArray("count") << QVariant() << false << qint64(0) << 1
        << expandRuns(0, {{1, 10}, {10, 9}, {100, 9}, {1000, 9}, {10000, 9}, {0, 3}}, false);
    QTest::newRow("int by 50")
        << QByteArray("count") << QVariant(50) << false << qint64(0) << 1
        << expandRuns(0, {{50, 2}, {100, 9}, {1000, 9}, {10000, 9}, {0, 2}}, false);
    QTest::newRow("int down to minimum")
        << QByteArray("count") << QVariant() << false << qint64(-15) << -1
        << expandRuns(-15, {{-1, 5}, {0, 2}}, false);
    QTest::newRow("uint without maximum")
        << QByteArray("total") << QVariant() << true << qint64(4294967290) << 1
        << expandRuns(4294967290, {{1, 4}, {0, 2}}, true);
    QTest::newRow("uint down by 10 from 3")
        << QByteArray("total") << QVariant(10) << false << qint64(3) << -1 << expandRuns(3, {{-3, 1}, {0, 2}}, true);
    QTest::newRow("word without maximum")
        << QByteArray("word") << QVariant() << true << qint64(65530) << 1 << expandRuns(65530, {{1, 4}, {0, 2}}, true);
}

void TestReflectableDataStepSizeAccelerator::heldKeyRuns()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, singleStep);
    QFETCH(bool, withoutMaximum);
    QFETCH(qint64, start);
    QFETCH(int, direction);
    QFETCH(QVariantList, values);
    SteppingRecordTree tree;
    ReflectableData* item = tree.row(property);
    QVERIFY(item);
    prepare(item, singleStep, withoutMaximum);
    ReflectableDataStepSizeAccelerator accelerator(nullptr, true, 500);
    accelerator.setDataClass(item);

    QVariant value = values.first().userType() == QMetaType::UInt ? QVariant(uint(start)) : QVariant(int(start));
    QVariantList passed;
    for (int k = 0; k < values.size(); ++k) {
        value = direction > 0 ? accelerator.increment(value) : accelerator.decrement(value);
        passed.append(value);
    }
    QCOMPARE(passed, values);
}

void TestReflectableDataStepSizeAccelerator::floatingRunGrowsByDistance()
{
    SteppingRecordTree tree;
    ReflectableData* item = tree.row("ratio");
    QVERIFY(item);
    prepare(item, 0.1, true);
    ReflectableDataStepSizeAccelerator accelerator(nullptr, true, 500);
    accelerator.setDataClass(item);

    // The step each distance from the start calls for; sums of 0.1 leave rounding residue, so the
    // phase is judged on the value actually reached.
    const auto expectedStep = [](double distance) { return distance < 1.0 ? 0.1 : distance < 10.0 ? 1.0 : 10.0; };
    double value = 0.0;
    QList<double> steps;
    for (int k = 0; k < 24; ++k) {
        const double next = accelerator.increment(value).toDouble();
        QVERIFY2(std::fabs((next - value) - expectedStep(value)) < 1e-9, qPrintable(QString::number(value, 'g', 17)));
        steps.append(next - value);
        value = next;
    }
    QVERIFY(std::fabs(steps.first() - 0.1) < 1e-12);
    QVERIFY(std::fabs(steps.last() - 10.0) < 1e-12);
    // 0.1 ten or eleven times, then 1.0 nine times, then 10.0.
    QVERIFY(value > 50.0 && value < 60.0);
}

void TestReflectableDataStepSizeAccelerator::pauseRestartsRun()
{
    SteppingRecordTree tree;
    ReflectableData* item = tree.row("count");
    QVERIFY(item);
    ReflectableTreeNodeHandler handler;
    QTimer* timer = handler.accelerator()->inactivityTimer();
    QCOMPARE(TimerProbe::schedule(timer), QStringLiteral("stopped"));

    // Held key, pause, held key again: the values the record takes through the handler.
    QList<int> values;
    bool changed = false;
    for (int k = 0; k < 12; ++k) {
        QVERIFY(handler.increment(item, changed));
        values.append(tree.record.m_count);
    }
    QCOMPARE(TimerProbe::schedule(timer), QStringLiteral("repeating 500 ms"));
    // A read-only row in between takes no part in the run and does not end it.
    ReflectableData* readOnly = tree.row("word");
    QVERIFY(readOnly);
    readOnly->setFlag(0x1, true);
    QVERIFY(handler.increment(readOnly, changed));
    QVERIFY(!changed);
    QVERIFY(handler.increment(item, changed));
    values.append(tree.record.m_count);
    QVERIFY(TimerProbe::fire(timer));
    QCOMPARE(TimerProbe::schedule(timer), QStringLiteral("stopped"));
    for (int k = 0; k < 3; ++k) {
        QVERIFY(handler.increment(item, changed));
        values.append(tree.record.m_count);
    }
    QCOMPARE(values, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 41, 42, 43}));

    // Another row ends the run as well; coming back starts with the single step again.
    ReflectableData* other = tree.row("total");
    QVERIFY(handler.increment(other, changed));
    QVERIFY(handler.decrement(item, changed));
    QCOMPARE(tree.record.m_count, 42);
}

void TestReflectableDataStepSizeAccelerator::distanceAcrossWholeIntRange()
{
    SteppingRecord record;
    ReflectableData item(&record, record.metaObject()->indexOfProperty("count"), 0);
    ReflectableDataStepSizeAccelerator accelerator(nullptr, true, 500);
    accelerator.setDataClass(&item);
    QCOMPARE(accelerator.increment(INT_MIN), QVariant(INT_MIN + 1));
    // 4294966648 from the start: in 32 bits that distance wraps to -648 and would step by 100.
    QCOMPARE(accelerator.increment(2147483000), QVariant(INT_MAX));
    QCOMPARE(accelerator.decrement(2147483000), QVariant(2147473000));
}

void TestReflectableDataStepSizeAccelerator::deletedRowEndsRun()
{
    SteppingRecord record;
    auto* item = new ReflectableData(&record, record.metaObject()->indexOfProperty("count"), 0);
    item->setAttribute(QStringLiteral("singleStep"), 50);
    ReflectableDataStepSizeAccelerator accelerator(nullptr, true, 500);
    accelerator.setDataClass(item);
    QCOMPARE(accelerator.increment(0), QVariant(50));
    delete item;
    // Rebuilt trees delete their rows; a step after that is the plain one of a value without a row.
    QCOMPARE(accelerator.increment(50), QVariant(51));
}

void TestReflectableDataStepSizeAccelerator::detachedSteps_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("int up") << QVariant(5) << 1 << QVariant(6);
    QTest::newRow("int down") << QVariant(5) << -1 << QVariant(4);
    QTest::newRow("int at top") << QVariant(INT_MAX) << 1 << QVariant(INT_MAX);
    QTest::newRow("int at bottom") << QVariant(INT_MIN) << -1 << QVariant(INT_MIN);
    QTest::newRow("uint down at 0") << QVariant(0u) << -1 << QVariant(0u);
    QTest::newRow("uint up") << QVariant(7u) << 1 << QVariant(8u);
    // The unsigned bound is set before any unsigned row was ever attached.
    QTest::newRow("uint at default top") << QVariant(4294967294u) << 1 << QVariant(4294967294u);
    QTest::newRow("word up") << QVariant::fromValue<quint16>(9) << 1 << QVariant::fromValue<quint16>(10);
    QTest::newRow("word wraps") << QVariant::fromValue<quint16>(65535) << 1 << QVariant::fromValue<quint16>(0);
    QTest::newRow("word down at 0") << QVariant::fromValue<quint16>(0) << -1 << QVariant::fromValue<quint16>(0);
    QTest::newRow("double up") << QVariant(0.5) << 1 << QVariant(1.5);
    QTest::newRow("double at top") << QVariant(1.7976931348623157e308) << 1 << QVariant(1.7976931348623157e308);
    QTest::newRow("text") << QVariant(QStringLiteral("a")) << 1 << QVariant(QStringLiteral("a"));
    QTest::newRow("invalid") << QVariant() << -1 << QVariant();
}

void TestReflectableDataStepSizeAccelerator::detachedSteps()
{
    QFETCH(QVariant, value);
    QFETCH(int, direction);
    QFETCH(QVariant, expected);
    ReflectableDataStepSizeAccelerator accelerator(nullptr, true, 500);
    const QVariant result = direction > 0 ? accelerator.increment(value) : accelerator.decrement(value);
    QCOMPARE(result, expected);
    QCOMPARE(result.userType(), expected.userType());
    // Without a row no run starts.
    QCOMPARE(TimerProbe::schedule(accelerator.inactivityTimer()), QStringLiteral("stopped"));
}

QUORVEL_TEST_MAIN(TestReflectableDataStepSizeAccelerator)

#include "tst_ReflectableDataStepSizeAccelerator.moc"
