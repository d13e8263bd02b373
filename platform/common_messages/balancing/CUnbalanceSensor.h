#pragma once

#include <QMetaType>

namespace common_messages::balancing {

// Settings of the unbalance sensor of a balancing set.
class CUnbalanceSensor
{
public:
    bool operator==(const CUnbalanceSensor&) const { return true; }
    bool operator!=(const CUnbalanceSensor& other) const { return !(*this == other); }
};

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::CUnbalanceSensor*)
