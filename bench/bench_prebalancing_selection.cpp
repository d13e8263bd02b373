// The reverse lookup from a step record to its step, which the state instructor, its workflow and
// the data supplier each run on every engine change: the walk over the step enumeration against a
// plain linear scan of a constant array of the same records, in the same run, and the heap
// allocations of one lookup.

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateSelection.h"

#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

using tovren::Quorvel::FSMState2;
using tovren::Quorvel::prebalancing::PreBalancingStateSelection;

namespace {

std::atomic<long> g_allocations{0};

} // namespace

// Every allocation of the process counts, the library's included.
void* operator new(std::size_t size)
{
    ++g_allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace {

constexpr int kFirst = PreBalancingStateSelection::NO_SELECTION;
constexpr int kCount = PreBalancingStateSelection::MAX_SELECTION - kFirst; // -1 .. 104

struct Entry
{
    FSMState2 record;
    int selection;
};

// The records of every step and the empty record, looked up in turn.
const std::array<Entry, kCount>& entries()
{
    static const std::array<Entry, kCount> all = [] {
        std::array<Entry, kCount> built{};
        for (int i = 0; i < kCount; ++i)
            built[static_cast<size_t>(i)] = {PreBalancingStateSelection::selectionToAll(kFirst + i), kFirst + i};
        return built;
    }();
    return all;
}

int linearScan(const FSMState2& record)
{
    for (const Entry& entry : entries()) {
        if (entry.record == record)
            return entry.selection;
    }
    return -1;
}

using Lookup = int (*)(const FSMState2&);

// One lookup of every record; the sum keeps the compiler from dropping the calls.
long lookUpAll(Lookup lookup)
{
    long sum = 0;
    for (const Entry& entry : entries())
        sum += lookup(entry.record);
    return sum;
}

long expectedSum()
{
    long sum = 0;
    for (const Entry& entry : entries())
        sum += entry.selection;
    return sum;
}

// Nanoseconds for one lookup of every record, the best of the repetitions of one run.
double nanoseconds(Lookup lookup, int repetitions)
{
    QElapsedTimer clock;
    clock.start();
    long sum = 0;
    for (int i = 0; i < repetitions; ++i)
        sum += lookUpAll(lookup);
    const double elapsed = double(clock.nsecsElapsed()) / repetitions;
    return sum == expectedSum() * repetitions ? elapsed : -1.0;
}

} // namespace

Q_DECLARE_METATYPE(Lookup)

class BenchPreBalancingSelection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lookupOfEveryRecord_data();
    void lookupOfEveryRecord();
    void walkAgainstScan();
    void allocationsPerLookup();
};

void BenchPreBalancingSelection::initTestCase()
{
    // The enumerator and the scan's array are built once, before anything is measured.
    QCOMPARE(lookUpAll(&PreBalancingStateSelection::selectionFromState), expectedSum());
    QCOMPARE(lookUpAll(&linearScan), expectedSum());
}

void BenchPreBalancingSelection::lookupOfEveryRecord_data()
{
    QTest::addColumn<Lookup>("lookup");
    QTest::newRow("selectionFromState") << Lookup(&PreBalancingStateSelection::selectionFromState);
    QTest::newRow("linear scan") << Lookup(&linearScan);
}

void BenchPreBalancingSelection::lookupOfEveryRecord()
{
    QFETCH(Lookup, lookup);
    long sum = 0;
    QBENCHMARK {
        sum = lookUpAll(lookup);
    }
    QCOMPARE(sum, expectedSum());
}

// Both in one loop of runs, taking turns, so the load of a shared machine falls on both alike; the
// best run of each counts.
void BenchPreBalancingSelection::walkAgainstScan()
{
    const int repetitions = 500;
    double walk = std::numeric_limits<double>::max();
    double scan = std::numeric_limits<double>::max();
    for (int run = 0; run < 25; ++run) {
        const double walked = nanoseconds(&PreBalancingStateSelection::selectionFromState, repetitions);
        const double scanned = nanoseconds(&linearScan, repetitions);
        QVERIFY(walked > 0 && scanned > 0);
        walk = std::min(walk, walked);
        scan = std::min(scan, scanned);
    }
    qInfo("%d lookups: walk %.0f ns, linear scan %.0f ns, ratio %.2f (%.1f ns against %.1f ns a lookup)", kCount,
          walk, scan, walk / scan, walk / kCount, scan / kCount);
}

void BenchPreBalancingSelection::allocationsPerLookup()
{
    const int repetitions = 1000;
    const long before = g_allocations.load();
    long sum = 0;
    for (int i = 0; i < repetitions; ++i)
        sum += lookUpAll(&PreBalancingStateSelection::selectionFromState);
    const long allocations = g_allocations.load() - before;
    QCOMPARE(sum, expectedSum() * repetitions);
    qInfo("%ld heap allocations in %d lookups (%.4f a lookup)", allocations, repetitions * kCount,
          double(allocations) / (repetitions * kCount));
    QCOMPARE(allocations, 0L);
}

QTEST_GUILESS_MAIN(BenchPreBalancingSelection)
#include "bench_prebalancing_selection.moc"
