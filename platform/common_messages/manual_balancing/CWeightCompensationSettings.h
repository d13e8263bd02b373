#pragma once

#include <QMetaType>

namespace manual_balancing {

// Pre-balancing with angle weights: the chosen test-unbalance delta list.
class CWeightCompensationSettings
{
public:
    bool operator==(const CWeightCompensationSettings&) const { return true; }
    bool operator!=(const CWeightCompensationSettings& other) const { return !(*this == other); }
};

} // namespace manual_balancing

Q_DECLARE_METATYPE(manual_balancing::CWeightCompensationSettings*)
