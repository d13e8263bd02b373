#pragma once

// What the soak benchmarks share: what they measure of the process (the resident set once the
// allocator has handed its free memory back, the heap in use and the count of live objects, with
// the classes of the objects made after a mark that still live), the taking of their own options
// and the quick exit that leaves everything held for a heap profiler.

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMap>
#include <QObject>
#include <QString>
#include <QtTest>

#include "tests/support/TestEnvironment.h"

#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <unordered_set>

// Qt's hook table for tools that follow object creation (exported by QtCore; the indices are those
// of its add and remove hooks).
extern Q_CORE_EXPORT quintptr qtHookData[];

namespace soak {

struct Memory
{
    double residentMb = 0;
    double heapMb = 0;
    long objects = 0;
};

namespace detail {

inline std::atomic<long> s_liveObjects{0};
constexpr int kAddObjectHook = 3;
constexpr int kRemoveObjectHook = 4;
inline quintptr s_nextAdd = 0;
inline quintptr s_nextRemove = 0;
// The objects made after the mark that still live, for the list of what stays.
inline std::mutex s_newMutex;
inline bool s_trackNew = false;
inline std::unordered_set<QObject*> s_newObjects;

inline void objectAdded(QObject* object)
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

inline void objectRemoved(QObject* object)
{
    --s_liveObjects;
    {
        std::lock_guard<std::mutex> lock(s_newMutex);
        s_newObjects.erase(object);
    }
    if (s_nextRemove)
        reinterpret_cast<void (*)(QObject*)>(s_nextRemove)(object);
}

} // namespace detail

// Counts the objects from now on; called first thing in main().
inline void countObjects()
{
    using namespace detail;
    s_nextAdd = qtHookData[kAddObjectHook];
    s_nextRemove = qtHookData[kRemoveObjectHook];
    qtHookData[kAddObjectHook] = reinterpret_cast<quintptr>(&objectAdded);
    qtHookData[kRemoveObjectHook] = reinterpret_cast<quintptr>(&objectRemoved);
}

// The objects made from now on are followed for printNewObjects().
inline void markNewObjects()
{
    std::lock_guard<std::mutex> lock(detail::s_newMutex);
    detail::s_trackNew = true;
}

// The classes of the objects made after the mark that still live, with their parents' classes.
inline void printNewObjects()
{
    using namespace detail;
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

// What the process holds once the allocator has handed its free memory back.
inline Memory measure()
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
    memory.objects = detail::s_liveObjects;
    return memory;
}

// Takes the bench's own options out of the arguments that QtTest reads: `take` is given each
// argument and the one after it (null for the last) and answers how many of them it took, 0 for an
// argument of QtTest's. Also lifts QtTest's watchdog, which a soak outlasts.
inline void takeOwnArguments(int& argc, char** argv, const std::function<int(const char*, const char*)>& take)
{
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const int taken = take(argv[i], i + 1 < argc ? argv[i + 1] : nullptr);
        if (taken == 0)
            argv[kept++] = argv[i];
        else
            i += taken - 1;
    }
    argc = kept;
    argv[argc] = nullptr;
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(24 * 3600 * 1000));
}

// The main() of a soak: counts the objects from the start, takes the bench's own options (see
// takeOwnArguments), and runs the bench in an application with the test environment in place;
// `prepare`, when given, adjusts the application first and answers false to end with 1.
template <class Bench>
int exec(int argc, char** argv, const std::function<int(const char*, const char*)>& take,
         const std::function<bool(QApplication&)>& prepare = {})
{
    countObjects();
    takeOwnArguments(argc, argv, take);
    ::tovren::test::TestEnvironment::prepareProcess();
    QApplication app(argc, argv);
    ::tovren::test::TestEnvironment::setUp();
    if (prepare && !prepare(app))
        return 1;
    Bench bench;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&bench, argc, argv);
}

// Ends the process without freeing anything, so that a heap profiler lists all that was still held
// as not freed.
[[noreturn]] inline void quickExit()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace soak
