#pragma once

#include <QObject>
#include <QPointer>

namespace tovren::Quorvel::general {
class GeneralItemViewInterface;
class GeneralItemViewOwnerInterface;
}

namespace tovren::Quorvel::core {

// Ties a view that owns the soft-key bar to the item view it hosts: both sides register their object
// and the names of their signals and slots, and once both are complete the handshake connects them,
// so edit state, selection and step enables flow to the owner and requests flow back.
class MenuStateViewHandshake : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool connected READ isConnected WRITE setConnected)

public:
    explicit MenuStateViewHandshake(QObject* parent = nullptr);
    ~MenuStateViewHandshake() override;

    // Member names are SIGNAL/SLOT texts ("2..." or "1..."); they are not copied and must outlive
    // the handshake (string literals). A receiving member may itself be a signal, which relays.
    void setViewSide(general::GeneralItemViewInterface* view, const char* editStateSignal,
                     const char* currentSelectedSignal, const char* crementableDataSetSignal,
                     const char* crementableDataRequestMember, const char* menuStateReportMember);
    void setMenuSide(general::GeneralItemViewOwnerInterface* owner, const char* editStateMember,
                     const char* currentSelectedMember, const char* crementableDataSetMember,
                     const char* crementableDataRequestedSignal, const char* menuStateReportSignal,
                     const char* connectedSetMember);

    // False once a side died, whose connections the toolkit dropped with it.
    bool isConnected() const { return m_connected && bothSidesSet(); }
    void setConnected(bool connect);

    // Whether the pairs can be connected; leaves an unconnected handshake unconnected.
    bool isConnectable();

    general::GeneralItemViewInterface* viewSide() const { return m_pViewObject ? m_pViewSide : nullptr; }
    general::GeneralItemViewOwnerInterface* menuSide() const { return m_pOwnerObject ? m_pOwnerSide : nullptr; }

signals:
    // Receivers spell the parameter type "core::MenuStateViewHandshake*" as here, so that a
    // connected-set member given by name matches.
    void connectedSet(core::MenuStateViewHandshake* thisHandshake);

private:
    struct Pair
    {
        const QObject* sender;
        const char* signal;
        const QObject* receiver;
        const char* member;
        Qt::ConnectionType type;
    };

    static constexpr int pairCount = 6;

    template <typename Assign>
    void store(Assign assign);
    bool bothSidesSet() const;
    void forgetDeadSide();
    void pairs(Pair (&result)[pairCount]) const;
    bool connectAll();
    bool disconnectAll();

    const char* m_viewEditStateSignal = nullptr;
    const char* m_viewCurrentSelectedSignal = nullptr;
    const char* m_viewCrementableDataSetSignal = nullptr;
    const char* m_viewCrementableDataRequestMember = nullptr;
    const char* m_viewMenuStateReportMember = nullptr;
    const char* m_ownerEditStateMember = nullptr;
    const char* m_ownerCurrentSelectedMember = nullptr;
    const char* m_ownerCrementableDataSetMember = nullptr;
    const char* m_ownerCrementableDataRequestedSignal = nullptr;
    const char* m_ownerMenuStateReportSignal = nullptr;
    const char* m_ownerConnectedSetMember = nullptr;
    general::GeneralItemViewInterface* m_pViewSide = nullptr;
    general::GeneralItemViewOwnerInterface* m_pOwnerSide = nullptr;
    // The sides are not owned and may die first; their objects are watched so that a dead side
    // counts as missing instead of being called into.
    QPointer<QObject> m_pViewObject;
    QPointer<QObject> m_pOwnerObject;
    bool m_connected = false;
};

} // namespace tovren::Quorvel::core
