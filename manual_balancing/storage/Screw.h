#pragma once

#include "manual_balancing/BoundedName.h"

namespace manual_balancing::storage {

// One screw of a screw list: its mass in grams and an optional label.
class Screw
{
public:
    static constexpr unsigned nameMaxLength = 20;

    explicit Screw(double mass) : m_mass(mass) {}
    Screw(double mass, const BoundedName& name) : m_mass(mass), m_name(name) {}

    double getMass() const { return m_mass; }
    const BoundedName& name() const { return m_name; }

private:
    double m_mass = 0.0;
    BoundedName m_name = BoundedName(nameMaxLength);
};

} // namespace manual_balancing::storage
