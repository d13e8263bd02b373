#pragma once

#include "manual_balancing/WeightInfo.h"
#include "manual_balancing/WeightPositions.h"

namespace manual_balancing {

// The compensation of both planes.
class CompensationResults
{
public:
    CompensationResults() = default;
    CompensationResults(const WeightInfo& plane1, const WeightInfo& plane2) : m_plane1(plane1), m_plane2(plane2) {}

    const WeightInfo& plane1() const { return m_plane1; }
    const WeightInfo& plane2() const { return m_plane2; }
    WeightInfo& plane1() { return m_plane1; }
    WeightInfo& plane2() { return m_plane2; }

private:
    WeightInfo m_plane1;
    WeightInfo m_plane2;
};

// The weight positions the results choose on both planes.
WeightPositions weightPositionsOf(const CompensationResults& results);

} // namespace manual_balancing
