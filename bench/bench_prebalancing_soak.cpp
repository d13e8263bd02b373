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

#include "gui/ui/src/Quorvel/balancing/ManualBalancingAppPreBalancingAdapter.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingContainer.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancingStorageInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingModerator.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateInstructor.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingDeviceCycle.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingOpenedContainer.h"
#include "tests/support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QtTest>

#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <unordered_set>

// Qt's hook table for tools that follow object creation (exported by QtCore; the indices are those
// of its add and remove hooks).
extern Q_CORE_EXPORT quintptr qtHookData[];

using namespace tovren::test;
using Adapter = tovren::Quorvel::balancing::ManualBalancingAppPreBalancingAdapter;
using tovren::Quorvel::prebalancing::PreBalancingContainer;
using tovren::Quorvel::prebalancing::PreBalancingModerator;

namespace {

int s_cycles = 100;
int s_seconds = 0;
bool s_quickExit = false;
const char* s_styleSheet = nullptr;

std::atomic<long> s_liveObjects{0};
constexpr int kAddObjectHook = 3;
constexpr int kRemoveObjectHook = 4;
quintptr s_nextAdd = 0;
quintptr s_nextRemove = 0;
// The objects made after the warm-up that still live, for the list of what stays.
std::mutex s_newMutex;
bool s_trackNew = false;
std::unordered_set<QObject*> s_newObjects;

void objectAdded(QObject* object)
{
    ++s_liveObjects;
    {
        std::lock_guard<std::mutex> lock(s_newMutex);
        if (s_trackNew)
            s_newObjects.insert(object);
    }
    if (s_nextAdd)
        reinterpret_cast<void (*)(QObject*)>(s_nextAdd)(object);
}

void objectRemoved(QObject* object)
{
    --s_liveObjects;
    {
        std::lock_guard<std::mutex> lock(s_newMutex);
        s_newObjects.erase(object);
    }
    if (s_nextRemove)
        reinterpret_cast<void (*)(QObject*)>(s_nextRemove)(object);
}

// The classes of the objects made after the warm-up that still live, with their parents' classes.
void printNewObjects()
{
    QMap<QString, int> classes;
    {
        std::lock_guard<std::mutex> lock(s_newMutex);
        s_trackNew = false;
        for (QObject* object : s_newObjects) {
            const QObject* parent = object->parent();
            classes[QStringLiteral("%1 \"%2\" in %3")
                        .arg(QLatin1String(object->metaObject()->className()), object->objectName(),
                             parent ? QLatin1String(parent->metaObject()->className()) : QLatin1String("(none)"))] += 1;
        }
    }
    for (auto it = classes.constBegin(); it != classes.constEnd(); ++it)
        std::printf("  still there: %5d  %s\n", it.value(), qPrintable(it.key()));
}

void countObjects()
{
    s_nextAdd = qtHookData[kAddObjectHook];
    s_nextRemove = qtHookData[kRemoveObjectHook];
    qtHookData[kAddObjectHook] = reinterpret_cast<quintptr>(&objectAdded);
    qtHookData[kRemoveObjectHook] = reinterpret_cast<quintptr>(&objectRemoved);
}

struct Memory
{
    double residentMb = 0;
    double heapMb = 0;
    long objects = 0;
};

// What the process holds once the allocator has handed its free memory back.
Memory measure()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
    Memory memory;
    long size = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &size, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    memory.residentMb = double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
    const struct mallinfo2 info = mallinfo2();
    memory.heapMb = double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
    memory.objects = s_liveObjects;
    return memory;
}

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

// Takes "--cycles N" and "--seconds S" out of the arguments that QtTest reads.
void takeOwnArguments(int& argc, char** argv)
{
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (i + 1 < argc && std::strcmp(argv[i], "--cycles") == 0)
            s_cycles = std::max(1, std::atoi(argv[++i]));
        else if (i + 1 < argc && std::strcmp(argv[i], "--seconds") == 0)
            s_seconds = std::max(1, std::atoi(argv[++i]));
        else if (i + 1 < argc && std::strcmp(argv[i], "--style-sheet") == 0)
            s_styleSheet = argv[++i];
        else if (std::strcmp(argv[i], "--quick-exit") == 0)
            s_quickExit = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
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
    const Memory start = measure();
    print("warm-up", 0, start);
    {
        std::lock_guard<std::mutex> lock(s_newMutex);
        s_trackNew = true;
    }

    QElapsedTimer clock;
    clock.start();
    int done = 0;
    Memory last = start;
    while (s_seconds > 0 ? clock.elapsed() < qint64(s_seconds) * 1000 : done < s_cycles) {
        QVERIFY2(runCycle(o, settings[done % 2]), qPrintable(QStringLiteral("cycle %1").arg(done)));
        ++done;
        if (s_seconds > 0 && done % 100 == 0) {
            last = measure();
            print("running", done, last);
        }
    }
    const Memory end = measure();
    print("end", done, end);
    printGrowth(done, start, end);
    printNewObjects();
    std::printf("%.1f s, %.1f ms a cycle\n", clock.elapsed() / 1000.0, double(clock.elapsed()) / done);
    if (s_quickExit) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
}

int main(int argc, char** argv)
{
    countObjects();
    takeOwnArguments(argc, argv);
    // A soak outlasts the five minutes QtTest's watchdog gives a test function.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(24 * 3600 * 1000));
    ::tovren::test::TestEnvironment::prepareProcess();
    QApplication app(argc, argv);
    ::tovren::test::TestEnvironment::setUp();
    if (s_styleSheet) {
        QFile file(QString::fromLocal8Bit(s_styleSheet));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read the style sheet %s\n", s_styleSheet);
            return 1;
        }
        app.setStyleSheet(QString::fromUtf8(file.readAll()));
    }
    BenchPreBalancingSoak testObject;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&testObject, argc, argv);
}

#include "bench_prebalancing_soak.moc"
