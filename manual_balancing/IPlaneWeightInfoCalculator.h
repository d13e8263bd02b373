#pragma once

#include "manual_balancing/CompensationMethod.h"
#include "manual_balancing/PlaneWeightPositions.h"
#include "manual_balancing/PolarVector.h"
#include "manual_balancing/WeightInfo.h"

namespace manual_balancing {

// Turns a plane's correction vector into weight positions for the plane's kind of compensation.
class IPlaneWeightInfoCalculator
{
public:
    virtual ~IPlaneWeightInfoCalculator() = default;

    virtual CompensationMethod getCompensationMethod() const = 0;
    // The positions to set before the initial run.
    virtual PlaneWeightPositions initialWeightPositions() const = 0;
    // The positions for this plane's test-unbalance run, from the current ones.
    virtual PlaneWeightPositions testWeightPositions(const PlaneWeightPositions& current) const = 0;
    // The vector the positions produce, in weight units.
    virtual PolarVector resultingVector(const PlaneWeightPositions& positions) const = 0;
    virtual WeightInfo calculateWeightInfo(const PolarVector& compensation) const = 0;
    // The largest magnitude the plane's weights can produce.
    virtual double getCapacity() const = 0;
};

} // namespace manual_balancing
