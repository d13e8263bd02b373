#pragma once

#include <QtGlobal>

namespace common_types::monitoring {

// The module a channel source of a measurement packet belongs to, as the device writes it: the two
// modules, and every value from MODULE_NOT_ASSIGNED up for a source no module uses.
enum TModuleAssignment : qint32 {
    MODULE_ASSIGNMENT_1 = 0,
    MODULE_ASSIGNMENT_2 = 1,
    MODULE_NOT_ASSIGNED = 2,
};

} // namespace common_types::monitoring
