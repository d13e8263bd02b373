#pragma once

#include <QMetaType>

namespace common_messages::balancing {

// Fine tuning of the minimising two-plane balancing strategy.
class CTwoPlaneMinimizationParameters
{
public:
    bool operator==(const CTwoPlaneMinimizationParameters&) const { return true; }
    bool operator!=(const CTwoPlaneMinimizationParameters& other) const { return !(*this == other); }
};

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::CTwoPlaneMinimizationParameters*)
