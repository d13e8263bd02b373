#include "gui/ui/src/Quorvel/monitoring/ReceptionStateRelay.h"

#include <QMetaObject>

namespace tovren::Quorvel::monitoring {

ReceptionStateRelay::ReceptionStateRelay(QObject* parent) : QObject(parent)
{
}

ReceptionStateRelay::~ReceptionStateRelay() = default;

void ReceptionStateRelay::post(const ReceptionState& state)
{
    // A queued call event is removed with its receiver, so a state posted just before the relay
    // dies is simply never delivered.
    QMetaObject::invokeMethod(
        this,
        [this, state]() {
            emit stateArrived(state.timeBehind, state.underRuns, state.packetsLost, state.packetsDuplicated,
                              state.timeLoss);
        },
        Qt::QueuedConnection);
}

} // namespace tovren::Quorvel::monitoring
