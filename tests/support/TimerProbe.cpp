#include "tests/support/TimerProbe.h"

#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>

namespace tovren::test {

QString TimerProbe::schedule(const QTimer* timer)
{
    if (!timer)
        return QStringLiteral("no timer");
    if (!timer->isActive())
        return QStringLiteral("stopped");
    return QStringLiteral("%1 %2 ms")
        .arg(timer->isSingleShot() ? QStringLiteral("single shot") : QStringLiteral("repeating"))
        .arg(timer->interval());
}

bool TimerProbe::fire(QTimer* timer)
{
    if (!timer || !timer->isActive())
        return false;
    // The event the dispatcher would deliver: QTimer itself then stops a single shot and emits
    // timeout(), so the probe cannot drift from what a real expiry does.
    QTimerEvent expiry(timer->timerId());
    QCoreApplication::sendEvent(timer, &expiry);
    return true;
}

} // namespace tovren::test
