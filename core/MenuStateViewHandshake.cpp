/*
 * Keeps two sets of signal and slot names, one for a view and one for its owner, and turns them
 * into up to six Qt connections that are made or removed together. The setters pass each change
 * through store, which takes a live connection down and rebuilds it; setConnected and
 * isConnectable use the same connectAll and disconnectAll. Both of these read the list that pairs
 * builds from the current fields, so a field may change only while nothing is connected.
 */
#include "core/MenuStateViewHandshake.h"

#include "gui/ui/src/Middleware/general/GeneralItemViewInterface.h"
#include "gui/ui/src/Middleware/general/GeneralItemViewOwnerInterface.h"

#include <QWidget>

namespace tovren::Quorvel::core {

MenuStateViewHandshake::MenuStateViewHandshake(QObject* parent)
    : QObject(parent)
{
    // The name connectedSet carries, so receivers and queued or recorded deliveries know the type.
    static const int registered = qRegisterMetaType<MenuStateViewHandshake*>("core::MenuStateViewHandshake*");
    Q_UNUSED(registered);
}

MenuStateViewHandshake::~MenuStateViewHandshake() = default;

// While connected, each store call here reconnects and emits connectedSet by itself, so one
// setViewSide can emit it up to six times. Without a connection the values are just kept.
void MenuStateViewHandshake::setViewSide(general::GeneralItemViewInterface* view, const char* editStateSignal,
                                         const char* currentSelectedSignal, const char* crementableDataSetSignal,
                                         const char* crementableDataRequestMember,
                                         const char* menuStateReportMember)
{
    // The interface and its widget change in one step, so no reconnect sees the new view with the
    // old widget. A null view clears both and leaves the handshake unconnected.
    store([&] {
        m_pViewSide = view;
        m_pViewObject = view ? view->itemViewWidget() : nullptr;
    });
    store([&] { m_viewEditStateSignal = editStateSignal; });
    store([&] { m_viewCurrentSelectedSignal = currentSelectedSignal; });
    store([&] { m_viewCrementableDataSetSignal = crementableDataSetSignal; });
    store([&] { m_viewCrementableDataRequestMember = crementableDataRequestMember; });
    store([&] { m_viewMenuStateReportMember = menuStateReportMember; });
}

void MenuStateViewHandshake::setMenuSide(general::GeneralItemViewOwnerInterface* owner,
                                         const char* editStateMember, const char* currentSelectedMember,
                                         const char* crementableDataSetMember,
                                         const char* crementableDataRequestedSignal,
                                         const char* menuStateReportSignal, const char* connectedSetMember)
{
    store([&] {
        m_pOwnerSide = owner;
        // The cast is there for the QPointer, which watches a non-const QObject; pairs hands the
        // object on as const again.
        m_pOwnerObject = owner ? const_cast<QWidget*>(owner->ownerWidget()) : nullptr;
    });
    store([&] { m_ownerEditStateMember = editStateMember; });
    store([&] { m_ownerCurrentSelectedMember = currentSelectedMember; });
    store([&] { m_ownerCrementableDataSetMember = crementableDataSetMember; });
    store([&] { m_ownerCrementableDataRequestedSignal = crementableDataRequestedSignal; });
    store([&] { m_ownerMenuStateReportSignal = menuStateReportSignal; });
    store([&] { m_ownerConnectedSetMember = connectedSetMember; });
}

template <typename Assign>
void MenuStateViewHandshake::store(Assign assign)
{
    forgetDeadSide();
    // A connected handshake stays connected across a change, then with the new member.
    const bool wasConnected = m_connected;
    // Disconnecting must come before assign, because disconnectAll finds the connections by the
    // names still stored; afterwards the old names are gone.
    if (wasConnected) {
        disconnectAll();
        m_connected = false;
    }
    assign();
    if (wasConnected && bothSidesSet()) {
        m_connected = connectAll();
        // Emitted after a failed attempt too. The outcome is already in m_connected, so a receiver
        // can ask isConnected().
        emit connectedSet(this);
    }
}

void MenuStateViewHandshake::setConnected(bool connect)
{
    forgetDeadSide();
    // Connecting a second time would make Qt deliver each signal twice.
    if (m_connected && connect)
        return;
    if (!bothSidesSet())
        return;
    if (connect) {
        m_connected = connectAll();
        emit connectedSet(this);
    } else if (m_connected) {
        m_connected = !disconnectAll();
    }
}

// Answers by trial: it really connects the pairs and takes them off again, without emitting
// connectedSet.
bool MenuStateViewHandshake::isConnectable()
{
    forgetDeadSide();
    if (m_connected)
        return true;
    if (!bothSidesSet())
        return false;
    if (!connectAll())
        return false;
    return disconnectAll();
}

bool MenuStateViewHandshake::bothSidesSet() const
{
    // The raw interface pointers stay non-null after their object dies, so the two QPointers
    // reveal a dead side. Missing names do not count here.
    return m_pViewSide && m_pOwnerSide && m_pViewObject && m_pOwnerObject;
}

void MenuStateViewHandshake::forgetDeadSide()
{
    if (!m_connected || bothSidesSet())
        return;
    // The toolkit dropped the pairs of the side that died; only the handshake's own pair to a
    // surviving owner is left, and a later connect would otherwise deliver it twice.
    if (m_pOwnerObject && m_ownerConnectedSetMember)
        QObject::disconnect(this, SIGNAL(connectedSet(core::MenuStateViewHandshake*)), m_pOwnerObject,
                            m_ownerConnectedSetMember);
    m_connected = false;
}

// Pairs 0 to 2 run from view to owner, 3 and 4 from owner to view, and 5 from the handshake to the
// owner.
void MenuStateViewHandshake::pairs(Pair (&result)[pairCount]) const
{
    const QObject* view = m_pViewObject.data();
    const QObject* owner = m_pOwnerObject.data();
    result[0] = {view, m_viewEditStateSignal, owner, m_ownerEditStateMember, Qt::DirectConnection};
    result[1] = {view, m_viewCurrentSelectedSignal, owner, m_ownerCurrentSelectedMember, Qt::DirectConnection};
    result[2] = {view, m_viewCrementableDataSetSignal, owner, m_ownerCrementableDataSetMember, Qt::DirectConnection};
    result[3] = {owner, m_ownerCrementableDataRequestedSignal, view, m_viewCrementableDataRequestMember,
                 Qt::DirectConnection};
    // Queued, so a report the owner asks for is answered after the current event.
    result[4] = {owner, m_ownerMenuStateReportSignal, view, m_viewMenuStateReportMember, Qt::QueuedConnection};
    result[5] = {this, m_ownerConnectedSetMember ? SIGNAL(connectedSet(core::MenuStateViewHandshake*)) : nullptr,
                 owner, m_ownerConnectedSetMember, Qt::DirectConnection};
}

bool MenuStateViewHandshake::connectAll()
{
    Pair all[pairCount];
    pairs(all);
    for (int i = 0; i < pairCount; ++i) {
        const Pair& pair = all[i];
        // A pair lacking either name is optional and skipped, so with no names at all the result
        // is true and nothing is connected.
        if (!pair.signal || !pair.member)
            continue;
        if (!pair.sender || !pair.receiver
            || !QObject::connect(pair.sender, pair.signal, pair.receiver, pair.member, pair.type)) {
            // Take back what this attempt made: a handshake that reports not connected must hold no
            // connection, or a later attempt would deliver those pairs twice.
            for (int j = 0; j < i; ++j) {
                // If pair 3 fails, pairs 0 to 2 are undone. Unnamed ones must be skipped, since a
                // null signal or member is a wildcard for disconnect and would also remove
                // connections made elsewhere between the two objects.
                if (all[j].signal && all[j].member)
                    QObject::disconnect(all[j].sender, all[j].signal, all[j].receiver, all[j].member);
            }
            return false;
        }
    }
    return true;
}

bool MenuStateViewHandshake::disconnectAll()
{
    Pair all[pairCount];
    pairs(all);
    for (const Pair& pair : all) {
        if (!pair.signal || !pair.member)
            continue;
        // disconnect returns false when it finds no such connection, and the loop ends there;
        // setConnected then keeps m_connected true.
        if (!pair.sender || !pair.receiver
            || !QObject::disconnect(pair.sender, pair.signal, pair.receiver, pair.member))
            return false;
    }
    return true;
}

} // namespace tovren::Quorvel::core
