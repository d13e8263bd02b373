// Whole pre-balancing cycles, one after the other, over the page of a logarithmic bar view bound to
// the simulated KTR410, as the operator runs them without pause: the view's key opens the page, the
// simulated operator runs the rotor and presses the steps' keys, the save leaves the page, and the
// next cycle opens it anew (stored settings 1 and 4 in turn: one plane with angle weights, two planes
// with screws). The device's answers and the rotor's reports are driven through their timers, not the
// wall clock. Prints the memory the process holds after a warm-up and after the cycles (resident set
// after malloc_trim, and the heap in use), the growth per cycle, the count of live objects and the
// classes of those made after the warm-up that are still there. The figures go to stdout, the
// program's log to stderr (QUORVEL_LOG_CONFIG=tests/support/log4cxx-tests.properties quiets it).
//
//   bench_prebalancing_soak [--cycles N] [--seconds S] [--style-sheet FILE] [--quick-exit] [QtTest options]
// --cycles sets the cycles measured (default 100); --seconds runs cycles for that long instead and
// prints the figures every 100 cycles. --style-sheet gives the application the style sheet of that
// file, as the operator program does with its own (host/oxma.qss), so that every widget is styled. --quick-exit ends the process after the figures without
// freeing anything, so that a heap profiler lists all that was still held as not freed: two runs
// of different lengths compared show what the cycles keep.

#include "bench/Soak.h"
#include "gui/ui/src/Quorvel/balancing/ManualBalancingAppPreBalancingAdapter.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingContainer.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancingStorageInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingModerator.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateInstructor.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingDeviceCycle.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingOpenedContainer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QtTest>

#include <cstdio>
#include <cstring>

using namespace tovren::test;
using soak::Memory;
using Adapter = tovren::Quorvel::balancing::ManualBalancingAppPreBalancingAdapter;
using tovren::Quorvel::prebalancing::PreBalancingContainer;
using tovren::Quorvel::prebalancing::PreBalancingModerator;

namespace {

int s_cycles = 100;
int s_seconds = 0;
bool s_quickExit = false;
const char* s_styleSheet = nullptr;

void print(const char* when, int cycles, const Memory& memory)
{
    std::printf("%-10s cycles %5d  resident %8.2f MB  heap in use %8.2f MB  objects %6ld\n", when, cycles,
                memory.residentMb, memory.heapMb, memory.objects);
    std::fflush(stdout);
}

void printGrowth(int cycles, const Memory& from, const Memory& to)
{
    if (cycles <= 0)
        return;
    std::printf("growth over %d cycles: resident %+.2f MB (%+.1f kB a cycle), heap in use %+.2f MB (%+.1f kB a "
                "cycle), objects %+ld\n",
                cycles, to.residentMb - from.residentMb, (to.residentMb - from.residentMb) * 1024.0 / cycles,
                to.heapMb - from.heapMb, (to.heapMb - from.heapMb) * 1024.0 / cycles, to.objects - from.objects);
    std::fflush(stdout);
}

// Takes --cycles, --seconds, --style-sheet and --quick-exit.
int takeOwnArgument(const char* argument, const char* next)
{
    if (std::strcmp(argument, "--quick-exit") == 0) {
        s_quickExit = true;
        return 1;
    }
    if (!next)
        return 0;
    if (std::strcmp(argument, "--cycles") == 0)
        s_cycles = std::max(1, std::atoi(next));
    else if (std::strcmp(argument, "--seconds") == 0)
        s_seconds = std::max(1, std::atoi(next));
    else if (std::strcmp(argument, "--style-sheet") == 0)
        s_styleSheet = next;
    else
        return 0;
    return 2;
}

} // namespace

class BenchPreBalancingSoak : public QObject
{
    Q_OBJECT

private slots:
    void cycles();

private:
    // Opens the page from the view's key, runs a whole cycle on the stored settings to the save
    // and lets the page go; false when any of it fails.
    bool runCycle(OpenedContainer& o, int settingsId);
};

bool BenchPreBalancingSoak::runCycle(OpenedContainer& o, int settingsId)
{
    QPointer<PreBalancingContainer> container = o.open();
    if (!container)
        return false;
    o.answer();
    auto* backend = container->stateInstructor()
        ? qobject_cast<Adapter*>(container->stateInstructor()->application())
        : nullptr;
    auto* moderator = container->findChild<PreBalancingModerator*>();
    if (!backend || !moderator)
        return false;
    backend->storageInterface()->switchCurrentSettings(manual_balancing::SettingsId(settingsId));
    o.answer();
    PreBalancingDeviceCycle cycle(o.page.device, backend, [moderator](PreBalancingDeviceCycle::Action action) {
        bool seized = false;
        emit moderator->menuButtonClickSeized(action, seized);
    });
    const bool saved = cycle.run();
    o.answer();
    o.deleteRemoved();
    return saved && container.isNull();
}

void BenchPreBalancingSoak::cycles()
{
    OpenedContainer o;
    const int settings[] = {1, 4};
    // The warm-up fills what is built once: the page's providers, style and font caches, the
    // device's stored lists.
    for (int settingsId : settings)
        QVERIFY(runCycle(o, settingsId));
    const Memory start = soak::measure();
    print("warm-up", 0, start);
    soak::markNewObjects();

    QElapsedTimer clock;
    clock.start();
    int done = 0;
    Memory last = start;
    while (s_seconds > 0 ? clock.elapsed() < qint64(s_seconds) * 1000 : done < s_cycles) {
        QVERIFY2(runCycle(o, settings[done % 2]), qPrintable(QStringLiteral("cycle %1").arg(done)));
        ++done;
        if (s_seconds > 0 && done % 100 == 0) {
            last = soak::measure();
            print("running", done, last);
        }
    }
    const Memory end = soak::measure();
    print("end", done, end);
    printGrowth(done, start, end);
    soak::printNewObjects();
    std::printf("%.1f s, %.1f ms a cycle\n", clock.elapsed() / 1000.0, double(clock.elapsed()) / done);
    if (s_quickExit)
        soak::quickExit();
}

// Gives the application the style sheet of --style-sheet; false when it cannot be read.
bool applyStyleSheet(QApplication& app)
{
    if (!s_styleSheet)
        return true;
    QFile file(QString::fromLocal8Bit(s_styleSheet));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read the style sheet %s\n", s_styleSheet);
        return false;
    }
    app.setStyleSheet(QString::fromUtf8(file.readAll()));
    return true;
}

int main(int argc, char** argv)
{
    return soak::exec<BenchPreBalancingSoak>(argc, argv, &takeOwnArgument, &applyStyleSheet);
}

#include "bench_prebalancing_soak.moc"
