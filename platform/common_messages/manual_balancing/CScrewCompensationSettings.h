#pragma once

#include <QMetaType>

namespace manual_balancing {

// Pre-balancing with screw masses: the chosen screw list.
class CScrewCompensationSettings
{
public:
    bool operator==(const CScrewCompensationSettings&) const { return true; }
    bool operator!=(const CScrewCompensationSettings& other) const { return !(*this == other); }
};

} // namespace manual_balancing

Q_DECLARE_METATYPE(manual_balancing::CScrewCompensationSettings*)
