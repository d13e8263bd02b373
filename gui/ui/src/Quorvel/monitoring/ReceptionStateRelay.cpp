#include "gui/ui/src/Quorvel/monitoring/ReceptionStateRelay.h"

namespace tovren::Quorvel::monitoring {

ReceptionStateRelay::ReceptionStateRelay(QObject* parent) : QObject(parent)
{
    // Queued: Qt copies the values into the call event under its queue's lock and the relay's thread
    // reads that copy. A call event is removed with its receiver, so a state posted just before the
    // relay dies is simply never delivered.
    connect(this, &ReceptionStateRelay::statePosted, this, &ReceptionStateRelay::stateArrived,
            Qt::QueuedConnection);
}

ReceptionStateRelay::~ReceptionStateRelay() = default;

void ReceptionStateRelay::post(const ReceptionState& state)
{
    emit statePosted(state.timeBehind, state.underRuns, state.packetsLost, state.packetsDuplicated,
                     state.timeLoss, QPrivateSignal());
}

} // namespace tovren::Quorvel::monitoring
