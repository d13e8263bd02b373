#pragma once

#include <QMetaType>

namespace common_messages::general {

// The identification a device reports about itself, as one record.
class CIdentification
{
public:
    bool operator==(const CIdentification&) const { return true; }
    bool operator!=(const CIdentification& other) const { return !(*this == other); }
};

} // namespace common_messages::general

Q_DECLARE_METATYPE(common_messages::general::CIdentification)
Q_DECLARE_METATYPE(common_messages::general::CIdentification*)
