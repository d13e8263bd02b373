#pragma once

#include "manual_balancing/PlaneWeightPositions.h"

#include <cstdint>

#include <log4cxx/logger.h>

namespace manual_balancing {

// The weight positions of both planes.
class WeightPositions
{
public:
    WeightPositions() = default;
    WeightPositions(const PlaneWeightPositions& plane1, const PlaneWeightPositions& plane2);
    // Two angular weights per plane.
    WeightPositions(uint32_t plane1First, uint32_t plane1Second, uint32_t plane2First, uint32_t plane2Second);
    ~WeightPositions() = default;

    const PlaneWeightPositions& plane1() const { return m_plane1; }
    const PlaneWeightPositions& plane2() const { return m_plane2; }
    PlaneWeightPositions& plane1() { return m_plane1; }
    PlaneWeightPositions& plane2() { return m_plane2; }

    bool operator==(const WeightPositions& other) const;
    bool operator!=(const WeightPositions& other) const { return !(*this == other); }
    bool isValid() const;

    // TRACE: both planes' lists, indented below a heading.
    void log() const;

    static log4cxx::LoggerPtr getLogger();

private:
    PlaneWeightPositions m_plane1;
    PlaneWeightPositions m_plane2;
};

} // namespace manual_balancing
