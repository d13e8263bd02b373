/*
 * Pairs the results of two independent plane checks; callers fill them through the mutable
 * accessors, and one failing plane fails the whole.
 */
#pragma once

#include "manual_balancing/PlaneWeightPositionsCheckResult.h"

namespace manual_balancing {

// The outcome of checking the weight positions of both planes.
class WeightPositionsCheckResult
{
public:
    const PlaneWeightPositionsCheckResult& plane1() const { return m_plane1; }
    const PlaneWeightPositionsCheckResult& plane2() const { return m_plane2; }
    PlaneWeightPositionsCheckResult& plane1() { return m_plane1; }
    PlaneWeightPositionsCheckResult& plane2() { return m_plane2; }

    // A plane left unchecked keeps its default result and does not block acceptance.
    bool isOk() const { return m_plane1.isOk() && m_plane2.isOk(); }

private:
    PlaneWeightPositionsCheckResult m_plane1;
    PlaneWeightPositionsCheckResult m_plane2;
};

} // namespace manual_balancing
