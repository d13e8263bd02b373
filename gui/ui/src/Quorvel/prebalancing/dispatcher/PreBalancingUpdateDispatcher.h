#pragma once

#include <QList>
#include <QObject>

namespace tovren::Quorvel::prebalancing::dispatcher {

class PreBalancingUpdateDispatchInterface;

// Pushes four kinds of change from the workflow to the drawing objects of the pre-balancing screens:
// rotation speed, unbalance, weight positions and the masses kind. Receivers register for the kinds
// they draw and are forgotten when their object is destroyed; the workflow notifies through the
// statics, which do nothing while no dispatcher exists.
class PreBalancingUpdateDispatcher : public QObject
{
    Q_OBJECT

public:
    explicit PreBalancingUpdateDispatcher(QObject* parent = nullptr);
    ~PreBalancingUpdateDispatcher() override;

    // False without dispatcher or receiver; registering a receiver twice keeps one entry.
    static bool registerRpmDispatchee(PreBalancingUpdateDispatchInterface* receiver);
    static bool registerUnbalanceDispatchee(PreBalancingUpdateDispatchInterface* receiver);
    static bool registerWeightPositionDispatchee(PreBalancingUpdateDispatchInterface* receiver);
    static bool registerMassesKindDispatchee(PreBalancingUpdateDispatchInterface* receiver);

    // Each receiver of the kind, in the order of registration, gets update(hint).
    static void notifyRpm();
    static void notifyUnbalance(int value);
    static void notifyWeightPosition();
    static void notifyMassesKind(int value);

public slots:
    void destroyRPMDispatchee(QObject* object);
    void destroyUnbalanceDispatchee(QObject* object);
    void destroyWeightPositionDispatchee(QObject* object);
    void destroyMassesKindDispatchee(QObject* object);

private:
    struct Entry
    {
        QObject* object = nullptr;
        PreBalancingUpdateDispatchInterface* receiver = nullptr;
        bool operator==(const Entry& other) const { return object == other.object && receiver == other.receiver; }
    };
    using DestroySlot = void (PreBalancingUpdateDispatcher::*)(QObject*);

    static bool registerIn(QList<Entry> PreBalancingUpdateDispatcher::*entries, DestroySlot destroySlot,
                           PreBalancingUpdateDispatchInterface* receiver);
    static void notify(QList<Entry> PreBalancingUpdateDispatcher::*entries, int hint);
    static void forget(QList<Entry>& entries, QObject* object);

    QList<Entry> m_rpmReceivers;
    QList<Entry> m_unbalanceReceivers;
    QList<Entry> m_weightPositionReceivers;
    QList<Entry> m_massesKindReceivers;
};

} // namespace tovren::Quorvel::prebalancing::dispatcher
