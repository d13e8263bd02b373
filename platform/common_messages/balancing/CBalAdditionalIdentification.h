#pragma once

#include <QMetaType>

namespace common_messages::balancing {

// Further identification of the balancing module (balancing heads).
class CBalAdditionalIdentification
{
public:
    bool operator==(const CBalAdditionalIdentification&) const { return true; }
    bool operator!=(const CBalAdditionalIdentification& other) const { return !(*this == other); }
};

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::CBalAdditionalIdentification*)
