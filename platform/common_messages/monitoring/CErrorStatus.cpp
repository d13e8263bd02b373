#include "platform/common_messages/monitoring/CErrorStatus.h"

#include "platform/log/Log4CxxPrintWrapper.h"

namespace common_messages::monitoring {

// A view asks about the channel a set names; a set naming no input is its fault, not a device
// error, so it reads as "no error" after the warning.
bool CErrorStatus::bit(unsigned flags, int index, int count)
{
    if (index < 0 || index >= count) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    return flags & (1u << index);
}

void CErrorStatus::setBit(unsigned& flags, int index, int count, bool set)
{
    if (index < 0 || index >= count) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    flags = set ? flags | (1u << index) : flags & ~(1u << index);
}

} // namespace common_messages::monitoring
