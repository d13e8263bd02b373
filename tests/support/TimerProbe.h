#pragma once

#include <QString>

class QTimer;

namespace tovren::test {

// Lets a test drive the timers of the code under test instead of waiting for them: it reads what a
// timer is set to and ends its running interval at once, so a schedule is followed step by step and
// every interval is checked exactly.
class TimerProbe
{
public:
    TimerProbe() = delete;

    // "stopped", or for a running timer "single shot 750 ms" / "repeating 100 ms": one comparison
    // checks that a timer runs, how often it fires and after how long.
    static QString schedule(const QTimer* timer);

    // Ends the running interval now, the way the event loop does when it runs out: a single-shot
    // timer stops, then timeout() reaches its receivers. False when the timer is not running, since
    // then nothing would ever fire.
    static bool fire(QTimer* timer);
};

} // namespace tovren::test
