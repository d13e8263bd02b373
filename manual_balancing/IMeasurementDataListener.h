#pragma once

#include "manual_balancing/RotationSpeed.h"
#include "manual_balancing/XYValues.h"

namespace manual_balancing {

// Receives the measuring device's values as they arrive.
class IMeasurementDataListener
{
public:
    virtual ~IMeasurementDataListener() = default;

    virtual void onXYValuesReceived(const XYValues& values) = 0;
    virtual void onRotationSpeedReceived(const RotationSpeed& rotationSpeed) = 0;
};

} // namespace manual_balancing
