/*
 * Keeps one list of receivers for each kind of change and calls update() on the entries of the
 * list concerned. The static functions have no object of their own, so they name a list by a
 * pointer to member and apply it to the dispatcher that s_instance holds at that moment.
 * Registration also ties the receiver's destroyed signal to the slot for the same list, so a
 * receiver in several lists is removed from each by its own connection.
 */
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatcher.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingInstancePointer.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatchInterface.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::prebalancing::dispatcher {

namespace {

PreBalancingInstancePointer<PreBalancingUpdateDispatcher> s_instance;

} // namespace

PreBalancingUpdateDispatcher::PreBalancingUpdateDispatcher(QObject* parent)
    : QObject(parent)
{
    // A dispatcher that takes the place of another is still installed; this is only logged.
    if (s_instance.take(this))
        QUORVEL_WARN_FAILED_CHECK();
}

PreBalancingUpdateDispatcher::~PreBalancingUpdateDispatcher()
{
    s_instance.release(this);
}

bool PreBalancingUpdateDispatcher::registerRpmDispatchee(PreBalancingUpdateDispatchInterface* receiver)
{
    // List and destroy slot must belong together: with the slot of another list, the entry here
    // would stay after the receiver's end.
    return registerIn(&PreBalancingUpdateDispatcher::m_rpmReceivers, &PreBalancingUpdateDispatcher::destroyRPMDispatchee,
                      receiver);
}

bool PreBalancingUpdateDispatcher::registerUnbalanceDispatchee(PreBalancingUpdateDispatchInterface* receiver)
{
    return registerIn(&PreBalancingUpdateDispatcher::m_unbalanceReceivers,
                      &PreBalancingUpdateDispatcher::destroyUnbalanceDispatchee, receiver);
}

bool PreBalancingUpdateDispatcher::registerWeightPositionDispatchee(PreBalancingUpdateDispatchInterface* receiver)
{
    return registerIn(&PreBalancingUpdateDispatcher::m_weightPositionReceivers,
                      &PreBalancingUpdateDispatcher::destroyWeightPositionDispatchee, receiver);
}

bool PreBalancingUpdateDispatcher::registerMassesKindDispatchee(PreBalancingUpdateDispatchInterface* receiver)
{
    return registerIn(&PreBalancingUpdateDispatcher::m_massesKindReceivers,
                      &PreBalancingUpdateDispatcher::destroyMassesKindDispatchee, receiver);
}

void PreBalancingUpdateDispatcher::notifyRpm()
{
    // This kind carries no value; 0 equals eHintWhole, so the receivers redraw all.
    notify(&PreBalancingUpdateDispatcher::m_rpmReceivers, 0);
}

void PreBalancingUpdateDispatcher::notifyUnbalance(int value)
{
    notify(&PreBalancingUpdateDispatcher::m_unbalanceReceivers, value);
}

void PreBalancingUpdateDispatcher::notifyWeightPosition()
{
    notify(&PreBalancingUpdateDispatcher::m_weightPositionReceivers, 0);
}

void PreBalancingUpdateDispatcher::notifyMassesKind(int value)
{
    notify(&PreBalancingUpdateDispatcher::m_massesKindReceivers, value);
}

void PreBalancingUpdateDispatcher::destroyRPMDispatchee(QObject* object)
{
    forget(m_rpmReceivers, object);
}

void PreBalancingUpdateDispatcher::destroyUnbalanceDispatchee(QObject* object)
{
    forget(m_unbalanceReceivers, object);
}

void PreBalancingUpdateDispatcher::destroyWeightPositionDispatchee(QObject* object)
{
    forget(m_weightPositionReceivers, object);
}

void PreBalancingUpdateDispatcher::destroyMassesKindDispatchee(QObject* object)
{
    forget(m_massesKindReceivers, object);
}

bool PreBalancingUpdateDispatcher::registerIn(QList<Entry> PreBalancingUpdateDispatcher::*entries,
                                              DestroySlot destroySlot, PreBalancingUpdateDispatchInterface* receiver)
{
    // Registration counts only for the dispatcher alive now: a receiver that gets false, or that
    // was registered with an earlier dispatcher, has to register again.
    PreBalancingUpdateDispatcher* dispatcher = s_instance.get();
    if (!dispatcher || !receiver)
        return false;
    // The object is asked for once and stored, because forget() has to find the entry when the
    // receiver can no longer be called.
    const Entry entry{receiver->object(), receiver};
    // Without an object its end could not be seen, and the entry would outlive the receiver.
    if (!entry.object) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    QList<Entry>& list = dispatcher->*entries;
    // Checked before connecting, so a second registration adds neither an entry nor a second
    // connection, and still counts as success.
    if (list.contains(entry))
        return true;
    // The dispatcher is the connection's receiver, so Qt drops the connection if the dispatcher
    // goes first.
    connect(entry.object, &QObject::destroyed, dispatcher, destroySlot);
    list.append(entry);
    return true;
}

void PreBalancingUpdateDispatcher::notify(QList<Entry> PreBalancingUpdateDispatcher::*entries, int hint)
{
    PreBalancingUpdateDispatcher* dispatcher = s_instance.get();
    if (!dispatcher)
        return;
    // Walk a copy: an update may destroy receivers, which changes the list. One destroyed meanwhile
    // is no longer in the list and is skipped.
    const QList<Entry> receivers = dispatcher->*entries;
    for (const Entry& entry : receivers) {
        // The instance is compared first because an update may also end the dispatcher, and its
        // list must not be read then. Receivers registered during the walk are not in the copy and
        // hear only the next change.
        if (s_instance.get() != dispatcher || !(dispatcher->*entries).contains(entry))
            continue;
        entry.receiver->update(hint);
    }
}

void PreBalancingUpdateDispatcher::forget(QList<Entry>& entries, QObject* object)
{
    for (int i = 0; i < entries.size(); ++i) {
        // Only the address is compared; the object is already in its QObject destructor and must
        // not be used as a receiver.
        if (entries.at(i).object == object) {
            entries.removeAt(i);
            return;
        }
    }
}

} // namespace tovren::Quorvel::prebalancing::dispatcher
