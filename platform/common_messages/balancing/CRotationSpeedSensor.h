#pragma once

#include <QMetaType>

namespace common_messages::balancing {

// Settings of the rotation-speed sensor of a balancing set.
class CRotationSpeedSensor
{
public:
    bool operator==(const CRotationSpeedSensor&) const { return true; }
    bool operator!=(const CRotationSpeedSensor& other) const { return !(*this == other); }
};

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::CRotationSpeedSensor*)
