/*
 * Runs the press repetition as a state machine on one repeating QTimer. start() picks the path: a
 * plain run waits the initial delay and then ticks at the repeat interval, while an accelerated
 * run takes waits and steps from the acceleration's rows. Timeouts arrive in hitTimeout(), which
 * emits pressTimeOut() on the plain path and calls advance() on the accelerated one. Receivers may
 * call back during either, so the state is compared again afterwards.
 */
#include "core/PushButtonRepeatTimer.h"

#include "core/AbstractSpinTypeAcceleration.h"

namespace tovren::Quorvel::core {

PushButtonRepeatTimer::PushButtonRepeatTimer(QObject* parent)
    : QTimer(parent)
{
    QTimer::setSingleShot(false);
    connect(this, &QTimer::timeout, this, &PushButtonRepeatTimer::hitTimeout);
}

PushButtonRepeatTimer::~PushButtonRepeatTimer()
{
    deleteAcceleration();
}

void PushButtonRepeatTimer::restartTimerAt(int interval)
{
    // Starting a QTimer that already runs begins its wait anew, so an unchanged interval is left
    // alone and the next tick keeps its time.
    if (isActive() && QTimer::interval() == interval)
        return;
    QTimer::start(interval);
}

void PushButtonRepeatTimer::stopQuietly()
{
    if (!isActive())
        return;
    QTimer::stop();
    m_state = NOT_STARTED;
    m_buttonHint = 0;
}

void PushButtonRepeatTimer::start(quint32 buttonHint)
{
    if (m_pAcceleration) {
        startAccelerated(buttonHint);
        return;
    }
    stopQuietly();
    m_hits = 0;
    m_state = INITIAL_DELAY;
    m_buttonHint = buttonHint;
    QTimer::start(m_initialDelay);
}

void PushButtonRepeatTimer::startAccelerated(quint32 buttonHint)
{
    stopQuietly();
    m_hits = 0;
    const int index = m_pAcceleration->stepIndexForHits(0);
    m_state = INITIAL_SPIN_DELAY;
    m_buttonHint = buttonHint;
    QTimer::start(m_pAcceleration->intervalAt(index));
}

void PushButtonRepeatTimer::restart()
{
    if (m_buttonHint == noButtonHint)
        stopQuietly();
    else
        start(m_buttonHint);
}

void PushButtonRepeatTimer::stop(bool signalStop)
{
    if (isActive())
        QTimer::stop();
    m_state = NOT_STARTED;
    // State and hint are cleared before the signal goes out, so a receiver can call start()
    // without its new run being wiped afterwards; the copy still names the button.
    const quint32 hint = m_buttonHint;
    m_buttonHint = 0;
    if (signalStop)
        emit releaseStop(hint);
}

void PushButtonRepeatTimer::stop()
{
    stop(true);
}

void PushButtonRepeatTimer::hitTimeout()
{
    switch (m_state) {
    case INITIAL_DELAY: {
        // A restart by a receiver puts the state back to INITIAL_DELAY but m_hits to 0, so the 1
        // remembered here still reveals it.
        const int hits = ++m_hits;
        emit pressTimeOut(m_buttonHint, true, 0);
        // A receiver that stopped or restarted the repetition has the last word.
        if (m_state != INITIAL_DELAY || m_hits != hits)
            return;
        m_state = REPEATED_DELAY;
        restartTimerAt(m_repeatInterval);
        break;
    }
    case REPEATED_DELAY:
        ++m_hits;
        emit pressTimeOut(m_buttonHint, false, 0);
        break;
    case INITIAL_SPIN_DELAY:
    case REPEATED_SPIN_DELAY:
        advanceAccelerated();
        break;
    case NOT_STARTED:
        break;
    }
}

void PushButtonRepeatTimer::advanceAccelerated()
{
    if (!m_pAcceleration)
        return;
    AbstractSpinTypeAcceleration* acceleration = m_pAcceleration;
    const ForwardState stateBefore = m_state;
    const int hitsBefore = m_hits;
    const int index = acceleration->stepIndexForHits(m_hits);
    // While this is set, deleteAcceleration() defers the deletion, because advance() is still
    // running on that object.
    m_advancing = true;
    const bool restartRequested = acceleration->advance(acceleration->stepAt(index));
    m_advancing = false;
    // The receiver may have stopped the key or exchanged the acceleration meanwhile.
    if (m_pAcceleration != acceleration || m_state != stateBefore || m_hits != hitsBefore || !isActive())
        return;

    if (restartRequested) {
        restart();
        return;
    }
    ++m_hits;
    m_state = REPEATED_SPIN_DELAY;
    // The wait follows the row of the new hit count: with rows of 1 hit at 350 ms and 4 hits at
    // 150 ms, the first hit raises m_hits to 1 and the wait drops to 150.
    restartTimerAt(m_pAcceleration->intervalAt(m_pAcceleration->stepIndexForHits(m_hits)));
}

void PushButtonRepeatTimer::setRepeatInterval(int interval)
{
    m_repeatInterval = interval;
    // Only a run past its initial delay is retimed now; one still in INITIAL_DELAY picks up the
    // new interval at its first hit.
    if (m_state == REPEATED_DELAY)
        restartTimerAt(m_repeatInterval);
}

void PushButtonRepeatTimer::resetToNormalPair()
{
    m_initialDelay = m_normalDelay;
    m_repeatInterval = m_normalInterval;
    if (m_state == REPEATED_DELAY)
        restartTimerAt(m_repeatInterval);
}

bool PushButtonRepeatTimer::isNormalTiming() const
{
    return !m_spinTiming && !m_pAcceleration && m_initialDelay == m_normalDelay
        && m_repeatInterval == m_normalInterval;
}

bool PushButtonRepeatTimer::isSpinTiming() const
{
    return m_spinTiming && !m_pAcceleration && m_initialDelay == m_spinDelay && m_repeatInterval == m_spinInterval;
}

void PushButtonRepeatTimer::useNormalTiming()
{
    useTiming(false);
}

void PushButtonRepeatTimer::useSpinTiming()
{
    useTiming(true);
}

void PushButtonRepeatTimer::useTiming(bool spin)
{
    // Must be worked out before the fields below change, since both checks compare them; an
    // installed acceleration counts as a change too.
    const bool changed = spin ? !isSpinTiming() : !isNormalTiming();
    removeAcceleration();
    m_spinTiming = spin;
    m_initialDelay = spin ? m_spinDelay : m_normalDelay;
    m_repeatInterval = spin ? m_spinInterval : m_normalInterval;
    if (!isActive())
        return;
    if (m_state == REPEATED_SPIN_DELAY || (m_state == REPEATED_DELAY && changed)) {
        // A running repetition keeps going at the new pace, without a new initial delay.
        m_state = REPEATED_DELAY;
        restartTimerAt(m_repeatInterval);
    } else if (changed) {
        // Still in the initial delay: the wait begins again with the new pair, so a switch from
        // normal to spin timing waits a full 500 ms from here.
        start(m_buttonHint);
    }
}

void PushButtonRepeatTimer::setAcceleration(AbstractSpinTypeAcceleration* acceleration)
{
    if (!acceleration) {
        removeAcceleration();
        return;
    }
    if (isSpinTiming()) {
        stopQuietly();
        m_initialDelay = m_normalDelay;
        m_repeatInterval = m_normalInterval;
    }
    // A run at normal timing with no earlier acceleration is not restarted: it keeps its fixed
    // interval, and the new acceleration serves from the next start().
    const bool wasRunning = m_pAcceleration && isActive();
    // Read before removeAcceleration(), which clears the hint when it stops the run.
    const quint32 hint = m_buttonHint;
    if (acceleration != m_pAcceleration)
        removeAcceleration();
    m_pAcceleration = acceleration;
    if (!wasRunning)
        return;
    if (hint == noButtonHint)
        stopQuietly();
    else
        start(hint);
}

void PushButtonRepeatTimer::removeAcceleration()
{
    if (!m_pAcceleration)
        return;
    if (m_state == INITIAL_SPIN_DELAY || m_state == REPEATED_SPIN_DELAY)
        stopQuietly();
    deleteAcceleration();
}

void PushButtonRepeatTimer::deleteAcceleration()
{
    if (!m_pAcceleration)
        return;
    AbstractSpinTypeAcceleration* acceleration = m_pAcceleration;
    m_pAcceleration = nullptr;
    disconnect(acceleration, nullptr, nullptr, nullptr);
    // Removed from inside its own advanced() signal: it must outlive the emission.
    if (m_advancing)
        acceleration->deleteLater();
    else
        delete acceleration;
}

} // namespace tovren::Quorvel::core
