#include "tests/support/EventTypeCounter.h"

namespace tovren::test {

EventTypeCounter::EventTypeCounter(QObject* target, QEvent::Type type)
    : m_type(type)
{
    target->installEventFilter(this);
}

bool EventTypeCounter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == m_type)
        ++count;
    return false;
}

} // namespace tovren::test
