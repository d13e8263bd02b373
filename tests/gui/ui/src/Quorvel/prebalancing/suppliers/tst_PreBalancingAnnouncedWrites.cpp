/*
 * Runs each announcing write against a live supplier and dispatcher and checks both the value the
 * supplier then answers and the notices sent. A row carries its write and read as closures, so one
 * body serves all rows. Four receivers, one per kind, append to one shared log, so a missing,
 * repeated or misdirected notice shows up as a difference between two lists. The closures call
 * static functions, so they have to run while the supplier and dispatcher of the test body exist.
 */
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatchInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatcher.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingAnnouncedWrites.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"

#include <QtTest>

#include <functional>

using namespace manual_balancing;
using tovren::Quorvel::prebalancing::dispatcher::PreBalancingUpdateDispatcher;
using tovren::Quorvel::prebalancing::dispatcher::PreBalancingUpdateDispatchInterface;
using tovren::Quorvel::prebalancing::supplier::PreBalancingAnnouncedWrites;
using tovren::Quorvel::prebalancing::supplier::PreBalancingDataSupplier;
using tovren::Quorvel::prebalancing::supplier::UnbalanceRecord;
using Announced = PreBalancingAnnouncedWrites;
using Supplier = PreBalancingDataSupplier;
// A write, and what the supplier then answers, as text.
using Write = std::function<void()>;
using Read = std::function<QString()>;

// Test columns are typed through Qt's meta-type system, so both function types are declared to it,
// outside any namespace.
Q_DECLARE_METATYPE(Write)
Q_DECLARE_METATYPE(Read)

namespace {

// A receiver of every kind that writes down each notice as "<kind> <hint>".
class Receiver : public QObject, public PreBalancingUpdateDispatchInterface
{
public:
    // The log is borrowed: it has to outlive the receiver, which writeAndTell ensures by declaring
    // it first.
    Receiver(const QString& kind, QStringList* log) : m_kind(kind), m_pLog(log) {}
    QObject* object() override { return this; }
    void update(int hint) override { (*m_pLog) << QStringLiteral("%1 %2").arg(m_kind).arg(hint); }
    // A notice without a hint logs the bare kind, so "rpm" and "rpm 0" stay distinguishable.
    void update() override { (*m_pLog) << m_kind; }

private:
    QString m_kind;
    QStringList* m_pLog;
};

UnbalanceRecord unbalanceOf(double magnitude)
{
    UnbalanceRecord record;
    record.magnitude = magnitude;
    return record;
}

} // namespace

// Each write that the drawing objects must hear of stores its value and tells them once.
class TestPreBalancingAnnouncedWrites : public QObject
{
    Q_OBJECT

private slots:
    void writeAndTell_data();
    void writeAndTell();
};

void TestPreBalancingAnnouncedWrites::writeAndTell_data()
{
    QTest::addColumn<Write>("write");
    QTest::addColumn<Read>("read");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("notices");
    QTest::newRow("rotation speed") << Write([] { Announced::setActualRpm(1450); })
                                    << Read([] { return QString::number(Supplier::actualRpm()); }) << "1450"
                                    << QStringList{"rpm 0"};
    // Writing one plane's unbalance also makes that plane active: 2.5 is the magnitude at index 1,
    // and the 1 after it is unbalanceActive.
    QTest::newRow("one plane's unbalance")
        << Write([] { Announced::setUnbalance(unbalanceOf(2.5), 1); })
        << Read([] { return QStringLiteral("%1 %2").arg(Supplier::unbalance(1).magnitude).arg(Supplier::unbalanceActive()); })
        << "2.5 1" << QStringList{"unbalance 3"};
    // Here the active index stays 0, the last number of "1 4 0", and one notice covers both
    // planes.
    QTest::newRow("both planes' unbalance, active kept")
        << Write([] { Announced::setUnbalances(unbalanceOf(1.0), unbalanceOf(4.0)); })
        << Read([] {
               return QStringLiteral("%1 %2 %3")
                   .arg(Supplier::unbalance(0).magnitude)
                   .arg(Supplier::unbalance(1).magnitude)
                   .arg(Supplier::unbalanceActive());
           })
        << "1 4 0" << QStringList{"unbalance 3"};
    QTest::newRow("weight positions")
        << Write([] { Announced::setWeightPositions(WeightPositions(PlaneWeightPositions::setAngles(30, 210),
                                                                    PlaneWeightPositions())); })
        << Read([] { return QString::number(Supplier::plane1SecondWeightAngle()); }) << "210"
        << QStringList{"positions 0"};
    // The starting angles go in through the supplier itself, which adds nothing to the log. Then
    // -10 wraps to 350 and lies past the other weight at 210, so the list sorts the untouched
    // weight first: "210 350".
    QTest::newRow("weight angle")
        << Write([] {
               Supplier::setWeightPositions(WeightPositions(PlaneWeightPositions::setAngles(30, 210),
                                                            PlaneWeightPositions()));
               Announced::setWeightAngle(-10, true, true);
           })
        << Read([] { return QStringLiteral("%1 %2").arg(Supplier::plane1FirstWeightAngle()).arg(Supplier::plane1SecondWeightAngle()); })
        << "210 350"
        << QStringList{"positions 0"};
    // The notices follow the available masses, not the placed ones: three listed masses give hints
    // 0, 1 and 2 although a single mass is placed.
    QTest::newRow("placed masses, once per listed mass")
        << Write([] {
               Supplier::planeMassesRecords()[0].availableMasses = {{0.5, "a"}, {1.0, "b"}, {2.0, "c"}};
               Announced::setPlacedMasses(Supplier::planeMassesRecords()[0], {{4, 1.0}});
           })
        << Read([] { return QString::number(Supplier::planeMasses(0).placedMasses.value(0).first); }) << "4"
        << QStringList{"masses 0", "masses 1", "masses 2"};
    QTest::newRow("selected position")
        << Write([] { Announced::setSelectedPosition(Supplier::planeMassesRecords()[1], 5); })
        << Read([] { return QString::number(Supplier::planeMasses(1).selectedPosition); }) << "5"
        << QStringList{"masses 0"};
}

void TestPreBalancingAnnouncedWrites::writeAndTell()
{
    QFETCH(Write, write);
    QFETCH(Read, read);
    QFETCH(QString, stored);
    QFETCH(QStringList, notices);
    Supplier supplier;
    PreBalancingUpdateDispatcher dispatcher;
    QStringList log;
    Receiver rpm(QStringLiteral("rpm"), &log);
    Receiver unbalance(QStringLiteral("unbalance"), &log);
    Receiver positions(QStringLiteral("positions"), &log);
    Receiver masses(QStringLiteral("masses"), &log);
    // A refused registration would shorten the log for a reason unrelated to the write, so it ends
    // the row here.
    QVERIFY(PreBalancingUpdateDispatcher::registerRpmDispatchee(&rpm));
    QVERIFY(PreBalancingUpdateDispatcher::registerUnbalanceDispatchee(&unbalance));
    QVERIFY(PreBalancingUpdateDispatcher::registerWeightPositionDispatchee(&positions));
    QVERIFY(PreBalancingUpdateDispatcher::registerMassesKindDispatchee(&masses));
    write();
    QCOMPARE(read(), stored);
    // Comparing whole lists checks kind, hint, number and order of the notices at once.
    QCOMPARE(log, notices);
}

QTEST_MAIN(TestPreBalancingAnnouncedWrites)
#include "tst_PreBalancingAnnouncedWrites.moc"
