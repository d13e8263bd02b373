#pragma once

#include "platform/common_messages/balancing/CStatus.h"

#include <QList>

namespace tovren::test {

// A status record with exactly these flags set.
inline common_messages::balancing::CStatus::Status statusWithFlags(const QList<int>& flags)
{
    common_messages::balancing::CStatus::Status status;
    for (int flag : flags)
        status.setFlag(flag);
    return status;
}

// The positions set in a status record, in ascending order.
inline QList<int> flagsOf(const common_messages::balancing::CStatus::Status& status)
{
    QList<int> positions;
    for (int position = 0; position < common_messages::balancing::CStatus::Status::FlagCount; ++position) {
        if (status.flag(position))
            positions << position;
    }
    return positions;
}

} // namespace tovren::test
