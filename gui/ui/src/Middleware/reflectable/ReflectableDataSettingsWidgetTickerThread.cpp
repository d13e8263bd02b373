#include "gui/ui/src/Middleware/reflectable/ReflectableDataSettingsWidgetTickerThread.h"

#include "platform/log/Log4CxxPrintWrapper.h"

#include <QMutexLocker>

namespace tovren::Quorvel::reflectable {

namespace {

constexpr unsigned long stepMs = 50;

} // namespace

ReflectableDataSettingsWidgetTickerThread::ReflectableDataSettingsWidgetTickerThread(QObject* receiver,
                                                                                     const char* receiverSlot,
                                                                                     unsigned long initialDelayMs)
    : QThread(nullptr), m_initialDelay(initialDelayMs)
{
    m_connected = receiver && receiverSlot
                  && connect(this, SIGNAL(ticked(int)), receiver, receiverSlot, Qt::QueuedConnection);
    if (!m_connected)
        QUORVEL_WARN_FAILED_CHECK();
}

ReflectableDataSettingsWidgetTickerThread::~ReflectableDataSettingsWidgetTickerThread()
{
    stop();
}

void ReflectableDataSettingsWidgetTickerThread::stop()
{
    {
        // Under the mutex the thread is either before its test of the flag, and sees it, or inside
        // its wait, and is woken: the request cannot fall between the two and be lost.
        QMutexLocker locker(&m_mutex);
        m_stop = true;
        m_waitCondition.wakeAll();
    }
    quit();
    wait();
}

bool ReflectableDataSettingsWidgetTickerThread::sleep(unsigned long ms)
{
    QMutexLocker locker(&m_mutex);
    if (!m_stop)
        waitOnCondition(m_waitCondition, m_mutex, ms);
    return !m_stop;
}

void ReflectableDataSettingsWidgetTickerThread::waitOnCondition(QWaitCondition& condition, QMutex& mutex,
                                                                unsigned long ms)
{
    condition.wait(&mutex, ms);
}

void ReflectableDataSettingsWidgetTickerThread::run()
{
    if (!m_connected || !sleep(m_initialDelay))
        return;
    // A step counts its nominal length even when a wake ended it early.
    quint64 elapsed = 0;
    while (sleep(stepMs)) {
        elapsed += stepMs;
        if (elapsed % m_shortPeriod == 0)
            emit ticked(0);
        if (m_stop)
            return;
        if (elapsed % m_longPeriod == 0)
            emit ticked(1);
    }
}

} // namespace tovren::Quorvel::reflectable
