#pragma once

#include <QMetaType>

namespace common_messages::balancing {

// Parameters of the minimising single-plane balancing strategy.
class CSinglePlaneMinimization
{
public:
    bool operator==(const CSinglePlaneMinimization&) const { return true; }
    bool operator!=(const CSinglePlaneMinimization& other) const { return !(*this == other); }
};

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::CSinglePlaneMinimization*)
