#pragma once

#include <cstdint>

namespace manual_balancing {

// The rotor's rotation speed in revolutions per minute; 0 while it stands still.
class RotationSpeed
{
public:
    RotationSpeed() = default;
    explicit RotationSpeed(uint32_t rpm) : m_rpm(rpm) {}

    uint32_t rpm() const { return m_rpm; }

    bool operator==(const RotationSpeed& other) const { return m_rpm == other.m_rpm; }
    bool operator!=(const RotationSpeed& other) const { return m_rpm != other.m_rpm; }

private:
    uint32_t m_rpm = 0;
};

} // namespace manual_balancing
