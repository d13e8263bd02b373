/*
 * Stands in for a real calculator without keeping any state: it places no weights and reports zero
 * capacity, so a caller can go through the interface as for any other plane.
 */
#pragma once

#include "manual_balancing/IPlaneWeightInfoCalculator.h"

namespace manual_balancing {

// Answers for a plane without usable compensation settings: every result empty.
class DummyPlaneWeightInfoCalculator : public IPlaneWeightInfoCalculator
{
public:
    CompensationMethod getCompensationMethod() const override { return CompensationMethod::None; }
    PlaneWeightPositions initialWeightPositions() const override { return PlaneWeightPositions(); }
    // The positions passed in come back as they are, so a test run changes nothing on this plane.
    PlaneWeightPositions testWeightPositions(const PlaneWeightPositions& current) const override { return current; }
    PolarVector resultingVector(const PlaneWeightPositions&) const override { return PolarVector(); }
    WeightInfo calculateWeightInfo(const PolarVector&) const override { return WeightInfo(); }
    double getCapacity() const override { return 0.0; }
};

} // namespace manual_balancing
