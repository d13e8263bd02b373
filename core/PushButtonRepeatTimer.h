#pragma once

#include <QTimer>

namespace tovren::Quorvel::core {

class AbstractSpinTypeAcceleration;

// Times the press repetition of one held button: after an initial delay it fires at a fixed
// interval (normal or spin timing), or lets a spin acceleration decide wait and step hit by hit.
class PushButtonRepeatTimer : public QTimer
{
    Q_OBJECT
    Q_PROPERTY(bool singleShot READ isSingleShotRepeat WRITE setSingleShotRepeat)
    Q_PROPERTY(int interval READ repeatInterval WRITE setRepeatInterval)
    Q_PROPERTY(bool active READ isActive)
    Q_PROPERTY(int delay READ initialDelay WRITE setInitialDelay)

public:
    enum ForwardState {
        NOT_STARTED = 0,
        INITIAL_DELAY = 1,
        INITIAL_SPIN_DELAY = 2,
        REPEATED_DELAY = 3,
        REPEATED_SPIN_DELAY = 4
    };
    Q_ENUM(ForwardState)

    // The hint of a repetition that belongs to no button: a restart request ends it.
    static constexpr quint32 noButtonHint = 0xFFFFFFFFu;
    static constexpr int normalInitialDelay = 300;
    static constexpr int normalRepeatInterval = 100;
    static constexpr int spinInitialDelay = 500;
    static constexpr int spinRepeatInterval = 50;

    explicit PushButtonRepeatTimer(QObject* parent = nullptr);
    ~PushButtonRepeatTimer() override;

    // Takes ownership; null removes the current one. A repetition under an acceleration continues
    // under the new one.
    void setAcceleration(AbstractSpinTypeAcceleration* acceleration);
    void removeAcceleration();
    bool isInAcceleration() const { return m_pAcceleration != nullptr; }
    AbstractSpinTypeAcceleration* acceleration() const { return m_pAcceleration; }

    void useNormalTiming();
    void useSpinTiming();
    void resetToNormalPair();
    bool isNormalTiming() const;
    bool isSpinTiming() const;

    int initialDelay() const { return m_initialDelay; }
    void setInitialDelay(int delay) { m_initialDelay = delay; }
    int repeatInterval() const { return m_repeatInterval; }
    void setRepeatInterval(int interval);

    int normalDelay() const { return m_normalDelay; }
    void setNormalDelay(int delay) { m_normalDelay = delay; }
    int normalInterval() const { return m_normalInterval; }
    void setNormalInterval(int interval) { m_normalInterval = interval; }

    ForwardState state() const { return m_state; }
    int hits() const { return m_hits; }
    quint32 buttonHint() const { return m_buttonHint; }

    // The repetition timer is never single-shot.
    bool isSingleShotRepeat() const { return false; }
    void setSingleShotRepeat(bool) {}

signals:
    // stepSize is always 0; the value of an accelerated key moves through the acceleration.
    void pressTimeOut(quint32 buttonHint, bool initialDelay, quint32 stepSize = 0);
    void releaseStop(quint32 buttonHint);

public slots:
    void start(quint32 buttonHint);
    void restart();
    void stop(bool signalStop);
    void stop();

private slots:
    void hitTimeout();

private:
    void startAccelerated(quint32 buttonHint);
    void advanceAccelerated();
    void stopQuietly();
    void restartTimerAt(int interval);
    void useTiming(bool spin);
    void deleteAcceleration();

    int m_initialDelay = normalInitialDelay;
    int m_repeatInterval = normalRepeatInterval;
    int m_normalDelay = normalInitialDelay;
    int m_normalInterval = normalRepeatInterval;
    const int m_spinDelay = spinInitialDelay;
    const int m_spinInterval = spinRepeatInterval;
    ForwardState m_state = NOT_STARTED;
    AbstractSpinTypeAcceleration* m_pAcceleration = nullptr;
    bool m_spinTiming = false;
    int m_hits = 0;
    quint32 m_buttonHint = 0;
    bool m_advancing = false;
};

} // namespace tovren::Quorvel::core
