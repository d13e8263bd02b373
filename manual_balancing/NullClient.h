/*
 * Implements the client notifications with empty bodies, so code that notifies through IClient can
 * call a NullClient like any other client. It has no data members, so a call leaves nothing behind
 * and one instance can take any number of them.
 */
#pragma once

#include "manual_balancing/IClient.h"

namespace manual_balancing {

// The client in place while no other is set: drops every notification.
class NullClient : public IClient
{
public:
    void onStateChanged(ManualBalancingState) override {}
    void onWeightPositionsChanged(const WeightPositions&) override {}
    void onCompensationResultsChanged(const CompensationResults&) override {}
    void onStatusChanged(const ManualBalancingStatus&) override {}
    void onRotationSpeedChanged(const RotationSpeed&) override {}
    void onUnbalanceChanged(const Unbalance&) override {}
    void onXYValuesChanged(const XYValues&) override {}
    void onSmoothedUnbalanceChanged(const Unbalance&) override {}
    void onSmoothedXYValuesChanged(const XYValues&) override {}
};

} // namespace manual_balancing
