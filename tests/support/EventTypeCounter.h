#pragma once

#include <QEvent>
#include <QObject>

namespace tovren::test {

// Counts the events of one type that reach an object, without taking them from it.
class EventTypeCounter : public QObject
{
public:
    EventTypeCounter(QObject* target, QEvent::Type type);

    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QEvent::Type m_type;
};

} // namespace tovren::test
