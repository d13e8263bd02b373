#pragma once

#include "manual_balancing/PlaneWeightPositions.h"
#include "manual_balancing/PolarVector.h"

namespace manual_balancing {

// One plane's compensation: the correction asked for, the weights chosen and what they produce.
class WeightInfo
{
public:
    const PolarVector& getCompensationVector() const { return m_compensationVector; }
    void setCompensationVector(const PolarVector& vector) { m_compensationVector = vector; }
    const PolarVector& getResultingVector() const { return m_resultingVector; }
    void setResultingVector(const PolarVector& vector) { m_resultingVector = vector; }
    const PlaneWeightPositions& weightPositions() const { return m_weightPositions; }
    void setWeightPositions(const PlaneWeightPositions& positions) { m_weightPositions = positions; }
    // Compensation magnitude divided by the plane's capacity.
    double getRelativeMagnitude() const { return m_relativeMagnitude; }
    void setRelativeMagnitude(double relativeMagnitude) { m_relativeMagnitude = relativeMagnitude; }

    // How far the correction exceeds the capacity (0.0 when it does not).
    double getMissingCapacity() const;
    // The share of the capacity used, at most 1.0.
    double getUsedCapacity() const;
    // Differs from a default record in any field.
    bool isConsistent() const;
    void clear();

    bool operator==(const WeightInfo& other) const;
    bool operator!=(const WeightInfo& other) const { return !(*this == other); }

private:
    PolarVector m_compensationVector;
    PolarVector m_resultingVector;
    PlaneWeightPositions m_weightPositions;
    double m_relativeMagnitude = 0.0;
};

} // namespace manual_balancing
