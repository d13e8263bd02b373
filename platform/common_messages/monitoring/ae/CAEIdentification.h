#pragma once

#include <QMetaType>

namespace common_messages::monitoring::ae {

// The identification of the AE monitoring module of a device.
class CAEIdentification
{
public:
    bool operator==(const CAEIdentification&) const { return true; }
    bool operator!=(const CAEIdentification& other) const { return !(*this == other); }
};

} // namespace common_messages::monitoring::ae

Q_DECLARE_METATYPE(common_messages::monitoring::ae::CAEIdentification*)
