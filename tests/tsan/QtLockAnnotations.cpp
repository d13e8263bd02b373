// Qt's locks as ThreadSanitizer sees them.
//
// Debian's libQt5Core is not built with ThreadSanitizer, so the library's locking and unlocking of
// a QMutex, QReadWriteLock or QWaitCondition happens out of its sight: every access guarded by one
// of them looks like a race. Preloaded after libtsan, this library defines those out-of-line
// functions itself, forwards each to Qt's own (the next definition in the lookup order) and tells
// ThreadSanitizer what it did: it acquires a lock after taking it or waking from a wait, and
// releases it before giving it up or waiting. The inline fast paths of QBasicMutex run atomics in
// the instrumented code and need nothing; calls inside libQt5Core itself are bound there and stay
// unseen (the suppressions file covers what that leaves).
//
// A QThread's end is made visible the same way. Qt runs its threads detached and QThread::wait
// returns once the finishing thread has woken it through Qt's own wait condition, before that
// thread has quite ended: whatever the waiter then frees or reuses, such as the QThread object
// itself, looked unordered after the thread's last accesses. So every thread starts through a
// trampoline that releases its argument (Qt's QThread*) when the start routine has returned, and
// QThread::wait, once Qt's has returned true, also waits for that and acquires it. This needs the
// library ahead of ThreadSanitizer's runtime in LD_PRELOAD, so that its pthread_create is the one
// Qt calls; the next one is the runtime's.

#include <QDeadlineTimer>
#include <QMutex>
#include <QReadWriteLock>
#include <QWaitCondition>

#include <QThread>

#include <dlfcn.h>
#include <pthread.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

extern "C" {
void __tsan_acquire(void* address);
void __tsan_release(void* address);
}

namespace {

// Qt's definition of the function of that mangled name; without it nothing can go on.
template<typename Function>
Function qtFunction(const char* mangledName)
{
    void* found = dlsym(RTLD_NEXT, mangledName);
    if (!found) {
        std::fprintf(stderr, "QtLockAnnotations: %s not found after the preload\n", mangledName);
        std::abort();
    }
    return reinterpret_cast<Function>(found);
}

// Qt's lock functions with ThreadSanitizer told what they did: a lock is acquired once it is taken,
// released before it is given up; a wait gives the lock up and takes it again, and what the waker
// did before its wake happens before the waiter goes on.
template<typename Lock>
void acquireAfter(void (*real)(Lock*), Lock* lock)
{
    real(lock);
    __tsan_acquire(lock);
}

template<typename Lock, typename... Arguments>
bool acquireIfTaken(bool (*real)(Lock*, Arguments...), Lock* lock, Arguments... arguments)
{
    const bool taken = real(lock, arguments...);
    if (taken)
        __tsan_acquire(lock);
    return taken;
}

template<typename Lock>
void releaseBefore(void (*real)(Lock*), Lock* lock)
{
    __tsan_release(lock);
    real(lock);
}

template<typename Lock, typename Deadline>
bool waitReleasing(bool (*real)(QWaitCondition*, Lock*, Deadline), QWaitCondition* condition, Lock* lock,
                   Deadline deadline)
{
    __tsan_release(lock);
    const bool woken = real(condition, lock, deadline);
    __tsan_acquire(lock);
    __tsan_acquire(condition);
    return woken;
}

// The threads started and not yet ended, by the argument of their start routine (a QThread* for
// Qt's threads; a thread started twice over counts twice).
struct RunningThreads
{
    std::mutex mutex;
    std::condition_variable ended;
    std::unordered_map<void*, int> counts;
};

RunningThreads& runningThreads()
{
    static auto* threads = new RunningThreads; // never destroyed: threads may end during exit
    return *threads;
}

struct Start
{
    void* (*routine)(void*);
    void* argument;
};

// Marks the thread as ended also when it ends by pthread_exit or cancellation (both unwind).
struct EndOnExit
{
    void* argument;
    ~EndOnExit()
    {
        RunningThreads& threads = runningThreads();
        __tsan_release(argument);
        std::lock_guard<std::mutex> lock(threads.mutex);
        if (--threads.counts[argument] == 0)
            threads.counts.erase(argument);
        threads.ended.notify_all();
    }
};

void* startThread(void* startPointer)
{
    const Start start = *static_cast<Start*>(startPointer);
    delete static_cast<Start*>(startPointer);
    EndOnExit end{start.argument};
    return start.routine(start.argument);
}

// After Qt's wait found the thread finished: waits for its start routine to return and acquires
// what it released then.
void acquireEnd(void* argument)
{
    RunningThreads& threads = runningThreads();
    {
        std::unique_lock<std::mutex> lock(threads.mutex);
        threads.ended.wait(lock, [&] { return threads.counts.count(argument) == 0; });
    }
    __tsan_acquire(argument);
}

} // namespace

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*routine)(void*),
                              void* argument)
{
    static const auto real
        = qtFunction<int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*)>("pthread_create");
    RunningThreads& threads = runningThreads();
    {
        std::lock_guard<std::mutex> lock(threads.mutex);
        ++threads.counts[argument];
    }
    const int result = real(thread, attributes, startThread, new Start{routine, argument});
    if (result != 0) {
        std::lock_guard<std::mutex> lock(threads.mutex);
        if (--threads.counts[argument] == 0)
            threads.counts.erase(argument);
    }
    return result;
}

bool QThread::wait(QDeadlineTimer deadline)
{
    static const auto real = qtFunction<bool (*)(QThread*, QDeadlineTimer)>("_ZN7QThread4waitE14QDeadlineTimer");
    const bool finished = real(this, deadline);
    if (finished)
        acquireEnd(this);
    return finished;
}

bool QThread::wait(unsigned long time)
{
    static const auto real = qtFunction<bool (*)(QThread*, unsigned long)>("_ZN7QThread4waitEm");
    const bool finished = real(this, time);
    if (finished)
        acquireEnd(this);
    return finished;
}

// QMutexLocker and the library call these; the inline lock of QBasicMutex falls back on the
// internal ones when the mutex is contended.
void QMutex::lock() QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto real = qtFunction<void (*)(QMutex*)>("_ZN6QMutex4lockEv");
    acquireAfter(real, this);
}

bool QMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto real = qtFunction<bool (*)(QMutex*, int)>("_ZN6QMutex7tryLockEi");
    return acquireIfTaken(real, this, timeout);
}

void QMutex::unlock() noexcept
{
    static const auto real = qtFunction<void (*)(QMutex*)>("_ZN6QMutex6unlockEv");
    releaseBefore(real, this);
}

void QBasicMutex::lockInternal() QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto real = qtFunction<void (*)(QBasicMutex*)>("_ZN11QBasicMutex12lockInternalEv");
    acquireAfter(real, this);
}

bool QBasicMutex::lockInternal(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto real = qtFunction<bool (*)(QBasicMutex*, int)>("_ZN11QBasicMutex12lockInternalEi");
    return acquireIfTaken(real, this, timeout);
}

void QBasicMutex::unlockInternal() noexcept
{
    static const auto real = qtFunction<void (*)(QBasicMutex*)>("_ZN11QBasicMutex14unlockInternalEv");
    releaseBefore(real, this);
}

void QReadWriteLock::lockForRead()
{
    static const auto real = qtFunction<void (*)(QReadWriteLock*)>("_ZN14QReadWriteLock11lockForReadEv");
    acquireAfter(real, this);
}

void QReadWriteLock::lockForWrite()
{
    static const auto real = qtFunction<void (*)(QReadWriteLock*)>("_ZN14QReadWriteLock12lockForWriteEv");
    acquireAfter(real, this);
}

bool QReadWriteLock::tryLockForRead()
{
    static const auto real = qtFunction<bool (*)(QReadWriteLock*)>("_ZN14QReadWriteLock14tryLockForReadEv");
    return acquireIfTaken(real, this);
}

bool QReadWriteLock::tryLockForRead(int timeout)
{
    static const auto real = qtFunction<bool (*)(QReadWriteLock*, int)>("_ZN14QReadWriteLock14tryLockForReadEi");
    return acquireIfTaken(real, this, timeout);
}

bool QReadWriteLock::tryLockForWrite()
{
    static const auto real = qtFunction<bool (*)(QReadWriteLock*)>("_ZN14QReadWriteLock15tryLockForWriteEv");
    return acquireIfTaken(real, this);
}

bool QReadWriteLock::tryLockForWrite(int timeout)
{
    static const auto real
        = qtFunction<bool (*)(QReadWriteLock*, int)>("_ZN14QReadWriteLock15tryLockForWriteEi");
    return acquireIfTaken(real, this, timeout);
}

void QReadWriteLock::unlock()
{
    static const auto real = qtFunction<void (*)(QReadWriteLock*)>("_ZN14QReadWriteLock6unlockEv");
    releaseBefore(real, this);
}

bool QWaitCondition::wait(QMutex* lockedMutex, QDeadlineTimer deadline)
{
    static const auto real = qtFunction<bool (*)(QWaitCondition*, QMutex*, QDeadlineTimer)>(
        "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    return waitReleasing(real, this, lockedMutex, deadline);
}

bool QWaitCondition::wait(QMutex* lockedMutex, unsigned long time)
{
    static const auto real
        = qtFunction<bool (*)(QWaitCondition*, QMutex*, unsigned long)>("_ZN14QWaitCondition4waitEP6QMutexm");
    return waitReleasing(real, this, lockedMutex, time);
}

bool QWaitCondition::wait(QReadWriteLock* lockedReadWriteLock, QDeadlineTimer deadline)
{
    static const auto real = qtFunction<bool (*)(QWaitCondition*, QReadWriteLock*, QDeadlineTimer)>(
        "_ZN14QWaitCondition4waitEP14QReadWriteLock14QDeadlineTimer");
    return waitReleasing(real, this, lockedReadWriteLock, deadline);
}

bool QWaitCondition::wait(QReadWriteLock* lockedReadWriteLock, unsigned long time)
{
    static const auto real = qtFunction<bool (*)(QWaitCondition*, QReadWriteLock*, unsigned long)>(
        "_ZN14QWaitCondition4waitEP14QReadWriteLockm");
    return waitReleasing(real, this, lockedReadWriteLock, time);
}

void QWaitCondition::wakeOne()
{
    static const auto real = qtFunction<void (*)(QWaitCondition*)>("_ZN14QWaitCondition7wakeOneEv");
    releaseBefore(real, this);
}

void QWaitCondition::wakeAll()
{
    static const auto real = qtFunction<void (*)(QWaitCondition*)>("_ZN14QWaitCondition7wakeAllEv");
    releaseBefore(real, this);
}
