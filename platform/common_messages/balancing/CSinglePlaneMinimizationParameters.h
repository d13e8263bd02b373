#pragma once

#include <QMetaType>

namespace common_messages::balancing {

// Fine tuning of the minimising single-plane balancing strategy.
class CSinglePlaneMinimizationParameters
{
public:
    bool operator==(const CSinglePlaneMinimizationParameters&) const { return true; }
    bool operator!=(const CSinglePlaneMinimizationParameters& other) const { return !(*this == other); }
};

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::CSinglePlaneMinimizationParameters*)
