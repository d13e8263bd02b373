#pragma once

#include "manual_balancing/CompensationMethod.h"

#include <cstdint>

namespace manual_balancing {

// One weight on a plane: an angular weight at a whole-degree angle, or a screw of a mass in a hole.
class WeightPosition
{
public:
    WeightPosition(CompensationMethod kind, uint32_t position, double value)
        : m_kind(kind), m_position(position), m_value(value)
    {
    }

    static WeightPosition setAngular(uint32_t degrees) { return {CompensationMethod::Angular, degrees, 0.0}; }
    static WeightPosition setScrew(uint32_t hole, double mass) { return {CompensationMethod::FixedPosition, hole, mass}; }

    CompensationMethod kind() const { return m_kind; }
    // Angle in degrees for an angular weight, the 1-based hole number for a screw.
    uint32_t position() const { return m_position; }
    // The screw's mass; 0.0 for an angular weight.
    double value() const { return m_value; }

    bool operator!=(const WeightPosition& other) const
    {
        return m_kind != other.m_kind || m_position != other.m_position || m_value != other.m_value;
    }
    bool operator==(const WeightPosition& other) const { return !(*this != other); }
    // By position, then by value.
    bool operator<(const WeightPosition& other) const
    {
        if (m_position != other.m_position)
            return m_position < other.m_position;
        return m_value < other.m_value;
    }

    bool isValid() const;

private:
    CompensationMethod m_kind = CompensationMethod::Angular;
    uint32_t m_position = 0;
    double m_value = 0.0;
};

} // namespace manual_balancing
