#pragma once

#include <QMetaType>

namespace common_messages::balancing {

// Parameters of the deterministic two-plane balancing strategy.
class CTwoPlaneDeterministic
{
public:
    bool operator==(const CTwoPlaneDeterministic&) const { return true; }
    bool operator!=(const CTwoPlaneDeterministic& other) const { return !(*this == other); }
};

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::CTwoPlaneDeterministic*)
