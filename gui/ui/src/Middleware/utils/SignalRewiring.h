#pragma once

#include <QObject>

namespace tovren::Quorvel {

// Connects a signal to a slot, or takes that connection away again, so that one list of pairs
// serves both directions; whether that succeeded. Takes member pointers or SIGNAL()/SLOT() strings.
template <typename Sender, typename Signal, typename Receiver, typename Slot>
bool rewire(bool connecting, const Sender* sender, Signal signal, const Receiver* receiver, Slot slot)
{
    if (connecting)
        return bool(QObject::connect(sender, signal, receiver, slot));
    return QObject::disconnect(sender, signal, receiver, slot);
}

} // namespace tovren::Quorvel
