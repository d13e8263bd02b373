#pragma once

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

namespace tovren::Quorvel::reflectable {

// The heartbeat of a settings view, kept off the GUI thread's timers: after an initial delay it
// emits ticked(0) every 150 ms and ticked(1) every 1000 ms, queued to the receiver's slot, until it
// is stopped. The beat is counted in nominal 50 ms steps and drifts by what each step takes beyond.
class ReflectableDataSettingsWidgetTickerThread : public QThread
{
    Q_OBJECT

public:
    // receiverSlot in Qt's string form, e.g. SLOT(onThreadTick(int)). A slot that cannot be
    // connected leaves a ticker that ends as soon as it is started.
    ReflectableDataSettingsWidgetTickerThread(QObject* receiver, const char* receiverSlot,
                                              unsigned long initialDelayMs);
    // Stops the thread first, so an owner that forgot to cannot take the process down with it.
    ~ReflectableDataSettingsWidgetTickerThread() override;

    bool isConnected() const { return m_connected; }

    // The only way to end the ticker, from the thread that started it: the thread ends at once,
    // wherever it sleeps, and the call returns when it has. No tick is emitted after the call.
    void stop();

signals:
    void ticked(int tickedId);

protected:
    void run() override;

    // Sleeps up to ms or until stop() wakes the condition; the mutex is held on entry and on return.
    // The seam through which tests step the beat without the wall clock. A class that replaces it
    // stops the ticker in its own destructor, before the replacement goes.
    virtual void waitOnCondition(QWaitCondition& condition, QMutex& mutex, unsigned long ms);

private:
    // One sleep of the beat; false once a stop has been asked.
    bool sleep(unsigned long ms);

    QMutex m_mutex;
    QWaitCondition m_waitCondition;
    const int m_shortPeriod = 150;
    const int m_longPeriod = 1000;
    const unsigned long m_initialDelay;
    bool m_connected = false;
    std::atomic<bool> m_stop{false};
};

} // namespace tovren::Quorvel::reflectable
