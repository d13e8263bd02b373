#pragma once

#include <QMetaType>

namespace common_messages::balancing {

// The identification of the balancing module of a device.
class CBalIdentification
{
public:
    bool operator==(const CBalIdentification&) const { return true; }
    bool operator!=(const CBalIdentification& other) const { return !(*this == other); }
};

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::CBalIdentification*)
