#pragma once

#include <QMetaType>

namespace common_messages::balancing {

// Parameters of the minimising two-plane balancing strategy.
class CTwoPlaneMinimization
{
public:
    bool operator==(const CTwoPlaneMinimization&) const { return true; }
    bool operator!=(const CTwoPlaneMinimization& other) const { return !(*this == other); }
};

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::CTwoPlaneMinimization*)
