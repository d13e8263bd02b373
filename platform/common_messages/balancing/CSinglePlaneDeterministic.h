#pragma once

#include <QMetaType>

namespace common_messages::balancing {

// Parameters of the deterministic single-plane balancing strategy.
class CSinglePlaneDeterministic
{
public:
    bool operator==(const CSinglePlaneDeterministic&) const { return true; }
    bool operator!=(const CSinglePlaneDeterministic& other) const { return !(*this == other); }
};

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::CSinglePlaneDeterministic*)
