/*
 * Passes a step to whoever is connected to advanced() and brings the receiver's restart wish back
 * to the caller.
 */
#include "core/AbstractSpinTypeAcceleration.h"

namespace tovren::Quorvel::core {

AbstractSpinTypeAcceleration::AbstractSpinTypeAcceleration(QObject* parent)
    : QObject(parent)
{
}

AbstractSpinTypeAcceleration::~AbstractSpinTypeAcceleration() = default;

bool AbstractSpinTypeAcceleration::advance(int step)
{
    // Stays false when no receiver is connected.
    bool restart = false;
    emit advanced(step, restart);
    return restart;
}

} // namespace tovren::Quorvel::core
