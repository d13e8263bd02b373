#pragma once

#include "gui/ui/src/Quorvel/monitoring/ReceptionStatistics.h"

#include <QObject>

namespace tovren::Quorvel::monitoring {

// Carries the reception states of a collector, reported in whatever thread converts its packets,
// to the thread the relay lives in (the view's, the GUI thread). Always queued, also when the
// collector converts in the GUI thread itself, so a state never arrives inside the collector's call
// and the view sees the states in the order they were posted.
//
// The owning view gives the collector a static callback that calls post() on its relay; the relay
// must outlive the collector's attachment (detach the collector before the relay dies). States
// still queued when the relay is deleted are dropped with it.
class ReceptionStateRelay : public QObject
{
    Q_OBJECT

public:
    explicit ReceptionStateRelay(QObject* parent = nullptr);
    ~ReceptionStateRelay() override;

    // Thread-safe.
    void post(const ReceptionState& state);

signals:
    void stateArrived(qint32 timeBehind, qint32 underRuns, qint32 packetsLost, qint32 packetsDuplicated,
                      qint32 timeLoss);
    // The same values on their way from post() to stateArrived, always queued.
    void statePosted(qint32 timeBehind, qint32 underRuns, qint32 packetsLost, qint32 packetsDuplicated,
                     qint32 timeLoss, QPrivateSignal);
};

} // namespace tovren::Quorvel::monitoring
