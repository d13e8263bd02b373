#pragma once

#include <QMetaType>

namespace common_messages::general {

// The identification of one function module of a device.
class CModuleIdentification
{
public:
    bool operator==(const CModuleIdentification&) const { return true; }
    bool operator!=(const CModuleIdentification& other) const { return !(*this == other); }
};

} // namespace common_messages::general

Q_DECLARE_METATYPE(common_messages::general::CModuleIdentification*)
