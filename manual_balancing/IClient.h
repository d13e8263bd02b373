#pragma once

#include "manual_balancing/CompensationResults.h"
#include "manual_balancing/ManualBalancingState.h"
#include "manual_balancing/ManualBalancingStatus.h"
#include "manual_balancing/RotationSpeed.h"
#include "manual_balancing/Unbalance.h"
#include "manual_balancing/WeightPositions.h"
#include "manual_balancing/XYValues.h"

namespace manual_balancing {

// Told synchronously, from inside the engine's operations, of everything its user may show. The
// references are the engine's own values: a client that keeps one copies it.
class IClient
{
public:
    virtual ~IClient() = default;

    virtual void onStateChanged(ManualBalancingState state) = 0;
    virtual void onWeightPositionsChanged(const WeightPositions& positions) = 0;
    virtual void onCompensationResultsChanged(const CompensationResults& results) = 0;
    virtual void onStatusChanged(const ManualBalancingStatus& status) = 0;
    virtual void onRotationSpeedChanged(const RotationSpeed& rotationSpeed) = 0;
    virtual void onUnbalanceChanged(const Unbalance& unbalance) = 0;
    virtual void onXYValuesChanged(const XYValues& values) = 0;
    virtual void onSmoothedUnbalanceChanged(const Unbalance& unbalance) = 0;
    virtual void onSmoothedXYValuesChanged(const XYValues& values) = 0;
};

} // namespace manual_balancing
