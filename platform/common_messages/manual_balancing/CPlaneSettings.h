#pragma once

#include <QMetaType>

namespace manual_balancing {

// Pre-balancing settings of one plane, as the device records them.
class CPlaneSettings
{
public:
    bool operator==(const CPlaneSettings&) const { return true; }
    bool operator!=(const CPlaneSettings& other) const { return !(*this == other); }
};

} // namespace manual_balancing

Q_DECLARE_METATYPE(manual_balancing::CPlaneSettings*)
