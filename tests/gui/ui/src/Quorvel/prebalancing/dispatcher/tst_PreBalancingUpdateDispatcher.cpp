/*
 * Checks that a notification reaches the receivers registered for its kind, in order, and skips
 * those that have been destroyed. Registering and notifying are static calls answered by a living
 * dispatcher, so each test controls that shared state by creating and ending instances itself.
 * registerFor and notify turn a Kind into the matching static call, which lets tests loop over the
 * kinds. Painters write each update into one string list per test, so a single comparison covers
 * receivers, order and hints.
 */
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatchInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatcher.h"
#include "tests/support/LogCapture.h"

#include <QPointer>
#include <QtTest>

#include <functional>
#include <memory>

using tovren::Quorvel::prebalancing::dispatcher::PreBalancingUpdateDispatcher;
using tovren::Quorvel::prebalancing::dispatcher::PreBalancingUpdateDispatchInterface;
using tovren::test::LogCapture;

namespace {

// The logger whose warnings the tests count when a registration is refused or a second dispatcher
// is created.
const QString assertLogger = QStringLiteral("tovren.QtAssert");

// A drawing object that writes every update it gets into a shared log as "<name> <hint>".
class Painter : public QObject, public PreBalancingUpdateDispatchInterface
{
    Q_OBJECT

public:
    // Keeps just the pointer, so the list must live as long as updates can arrive.
    Painter(const QString& name, QStringList* log)
        : m_log(log)
    {
        setObjectName(name);
    }

    // With m_noObject set the painter acts as a receiver that has no QObject to offer.
    QObject* object() override { return m_noObject ? nullptr : this; }
    // The line is written before onUpdate runs, so an update that destroys another painter is
    // still logged in its proper place. An empty std::function would throw when called, hence the
    // check.
    void update(int hint) override
    {
        *m_log << QStringLiteral("%1 %2").arg(objectName()).arg(hint);
        if (onUpdate)
            onUpdate();
    }
    // Writes the bare name. An expected "A 0" therefore also proves that the overload with a hint
    // was called.
    void update() override { *m_log << objectName(); }

    std::function<void()> onUpdate;
    bool m_noObject = false;

private:
    QStringList* m_log;
};

enum class Kind { Rpm, Unbalance, WeightPosition, MassesKind };

// Returns what the dispatcher answered: true when the receiver is accepted.
bool registerFor(Kind kind, PreBalancingUpdateDispatchInterface* receiver)
{
    switch (kind) {
    case Kind::Rpm: return PreBalancingUpdateDispatcher::registerRpmDispatchee(receiver);
    case Kind::Unbalance: return PreBalancingUpdateDispatcher::registerUnbalanceDispatchee(receiver);
    case Kind::WeightPosition: return PreBalancingUpdateDispatcher::registerWeightPositionDispatchee(receiver);
    case Kind::MassesKind: return PreBalancingUpdateDispatcher::registerMassesKindDispatchee(receiver);
    }
    // Reached only by a value outside the enum, as each enumerator returns above.
    return false;
}

// The value is used for Unbalance and MassesKind only; the other two calls take none, and their
// receivers see the hint 0.
void notify(Kind kind, int value)
{
    switch (kind) {
    case Kind::Rpm: PreBalancingUpdateDispatcher::notifyRpm(); break;
    case Kind::Unbalance: PreBalancingUpdateDispatcher::notifyUnbalance(value); break;
    case Kind::WeightPosition: PreBalancingUpdateDispatcher::notifyWeightPosition(); break;
    case Kind::MassesKind: PreBalancingUpdateDispatcher::notifyMassesKind(value); break;
    }
}

// One registration: the painter (by index into A, B) and the kind.
struct Registration
{
    int painter;
    Kind kind;
};
using Registrations = QList<Registration>;

// The order matters: destroyedReceiversAreForgotten compares the log of one pass through this
// list.
const QList<Kind> allKinds = {Kind::Rpm, Kind::Unbalance, Kind::WeightPosition, Kind::MassesKind};

} // namespace

// Needed to carry these types as test data columns. It has to stand outside the unnamed namespace
// and before the first use in addColumn.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Registrations)

// The update dispatcher of the pre-balancing screens: registration per kind, the hints each kind
// hands on, receivers that die, and the statics without a dispatcher.
class TestPreBalancingUpdateDispatcher : public QObject
{
    Q_OBJECT

private slots:
    void notifications_data();
    void notifications();
    void destroyedReceiversAreForgotten();
    void anUpdateThatDestroysALaterReceiver();
    void refusedRegistrations();
    void withoutDispatcherNothingHappens();
    void secondInstanceTakesOver();
};

void TestPreBalancingUpdateDispatcher::notifications_data()
{
    // A row registers the painters in the order given, sends one notification with kind and value,
    // and lists the log lines expected.
    QTest::addColumn<Registrations>("registrations");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("updates");

    QTest::newRow("unbalance hands on the value") << Registrations{{0, Kind::Unbalance}} << Kind::Unbalance << 42
                                                  << QStringList{"A 42"};
    QTest::newRow("masses kind hands on the value") << Registrations{{0, Kind::MassesKind}} << Kind::MassesKind << 2
                                                    << QStringList{"A 2"};
    QTest::newRow("rotation speed gives 0") << Registrations{{0, Kind::Rpm}} << Kind::Rpm << 0 << QStringList{"A 0"};
    QTest::newRow("weight positions give 0") << Registrations{{0, Kind::WeightPosition}} << Kind::WeightPosition << 0
                                             << QStringList{"A 0"};
    QTest::newRow("another kind is not reached") << Registrations{{0, Kind::Unbalance}} << Kind::MassesKind << 3
                                                 << QStringList();
    // Painter 1 is B, so B comes first although A was created first.
    QTest::newRow("in the order of registration") << Registrations{{1, Kind::Rpm}, {0, Kind::Rpm}} << Kind::Rpm << 0
                                                  << QStringList{"B 0", "A 0"};
    // The repeat of A is accepted but neither adds an entry nor moves A behind B. The negative
    // value also shows that the sign is kept.
    QTest::newRow("registered twice, updated once")
        << Registrations{{0, Kind::Unbalance}, {1, Kind::Unbalance}, {0, Kind::Unbalance}} << Kind::Unbalance << -7
        << QStringList{"A -7", "B -7"};
    QTest::newRow("one receiver in two kinds") << Registrations{{0, Kind::Rpm}, {0, Kind::MassesKind}}
                                               << Kind::MassesKind << 1 << QStringList{"A 1"};
}

void TestPreBalancingUpdateDispatcher::notifications()
{
    QFETCH(Registrations, registrations);
    QFETCH(Kind, kind);
    QFETCH(int, value);
    QFETCH(QStringList, updates);

    // A new dispatcher for each row, so no registration carries over from the row before.
    PreBalancingUpdateDispatcher dispatcher;
    QStringList log;
    Painter a(QStringLiteral("A"), &log);
    Painter b(QStringLiteral("B"), &log);
    Painter* painters[] = {&a, &b};
    for (const Registration& registration : registrations)
        QVERIFY(registerFor(registration.kind, painters[registration.painter]));
    notify(kind, value);
    QCOMPARE(log, updates);
}

void TestPreBalancingUpdateDispatcher::destroyedReceiversAreForgotten()
{
    PreBalancingUpdateDispatcher dispatcher;
    QStringList log;
    // Held by pointer so that it can end before the dispatcher does.
    auto a = std::make_unique<Painter>(QStringLiteral("A"), &log);
    Painter b(QStringLiteral("B"), &log);
    for (Kind kind : allKinds) {
        QVERIFY(registerFor(kind, a.get()));
        QVERIFY(registerFor(kind, &b));
    }
    // A ends without signing off; the dispatcher has to notice this by itself in each of the four
    // kinds.
    a.reset();
    for (Kind kind : allKinds)
        notify(kind, 5);
    // One line per kind in the order of allKinds: speed 0, unbalance 5, weight position 0, masses
    // kind 5.
    QCOMPARE(log, (QStringList{"B 0", "B 5", "B 0", "B 5"}));
}

void TestPreBalancingUpdateDispatcher::anUpdateThatDestroysALaterReceiver()
{
    PreBalancingUpdateDispatcher dispatcher;
    QStringList log;
    Painter a(QStringLiteral("A"), &log);
    auto* b = new Painter(QStringLiteral("B"), &log);
    Painter c(QStringLiteral("C"), &log);
    QVERIFY(PreBalancingUpdateDispatcher::registerUnbalanceDispatchee(&a));
    QVERIFY(PreBalancingUpdateDispatcher::registerUnbalanceDispatchee(b));
    QVERIFY(PreBalancingUpdateDispatcher::registerUnbalanceDispatchee(&c));
    // Deletes B while the dispatcher is still going through its receivers, with B next in line.
    // Notify just once, since a second run would delete B again.
    a.onUpdate = [b]() { delete b; };
    PreBalancingUpdateDispatcher::notifyUnbalance(9);
    // B is skipped and the pass still goes on to C.
    QCOMPARE(log, (QStringList{"A 9", "C 9"}));
}

void TestPreBalancingUpdateDispatcher::refusedRegistrations()
{
    PreBalancingUpdateDispatcher dispatcher;
    QStringList log;
    Painter objectless(QStringLiteral("X"), &log);
    objectless.m_noObject = true;
    LogCapture assertions(assertLogger, log4cxx::Level::getWarn());
    for (Kind kind : allKinds) {
        QVERIFY(!registerFor(kind, nullptr));
        // Without an object the receiver's end could not be seen.
        QVERIFY(!registerFor(kind, &objectless));
        // Shows that a refused receiver was not entered after all: the log stays empty.
        notify(kind, 1);
    }
    QCOMPARE(log, QStringList());
    // Eight registrations are refused, yet four warnings are expected in all, one for each round
    // of the loop.
    QCOMPARE(assertions.entries().size(), 4);
}

void TestPreBalancingUpdateDispatcher::withoutDispatcherNothingHappens()
{
    QStringList log;
    Painter a(QStringLiteral("A"), &log);
    for (Kind kind : allKinds) {
        // No dispatcher exists yet, so registering answers false and notifying does nothing.
        QVERIFY(!registerFor(kind, &a));
        notify(kind, 1);
    }
    {
        // Lives for this block only; its end puts the statics back into the state without a
        // dispatcher.
        PreBalancingUpdateDispatcher dispatcher;
        for (Kind kind : allKinds)
            QVERIFY(registerFor(kind, &a));
    }
    // The entries went with the dispatcher.
    for (Kind kind : allKinds) {
        // The painter is still alive here, so a leftover entry would show in the log.
        notify(kind, 1);
        QVERIFY(!registerFor(kind, &a));
    }
    QCOMPARE(log, QStringList());
}

void TestPreBalancingUpdateDispatcher::secondInstanceTakesOver()
{
    QStringList log;
    Painter a(QStringLiteral("A"), &log);
    // Held by pointer so that the older instance can end while the newer one lives.
    auto first = std::make_unique<PreBalancingUpdateDispatcher>();
    QVERIFY(PreBalancingUpdateDispatcher::registerRpmDispatchee(&a));
    // Capturing starts after the first instance was made, so the one warning belongs to the
    // second.
    LogCapture assertions(assertLogger, log4cxx::Level::getWarn());
    PreBalancingUpdateDispatcher second;
    QCOMPARE(assertions.entries().size(), 1);
    // The newer one answers: the first one's receivers are not its own.
    PreBalancingUpdateDispatcher::notifyRpm();
    QCOMPARE(log, QStringList());
    // The end of the older instance must not take the newer one out of service: registering and
    // notifying still work afterwards.
    first.reset();
    QVERIFY(PreBalancingUpdateDispatcher::registerRpmDispatchee(&a));
    PreBalancingUpdateDispatcher::notifyRpm();
    QCOMPARE(log, QStringList{"A 0"});
}

QTEST_MAIN(TestPreBalancingUpdateDispatcher)
#include "tst_PreBalancingUpdateDispatcher.moc"
