#pragma once

#include "manual_balancing/storage/StorageListId.h"

namespace manual_balancing {

// The identifier of a settings record, 1 to 15.
class SettingsId : public storage::StorageListId
{
public:
    static constexpr int minimum = 1;
    static constexpr int maximum = 15;

    // Record 1, the record of the default settings. Value types that travel in queued signals need
    // a default.
    SettingsId() { set(minimum); }
    // Throws storage::InvalidArgumentException outside 1..15.
    explicit SettingsId(int value);
    SettingsId(const SettingsId& other) = default;
    SettingsId& operator=(const SettingsId& other) = default;
    virtual ~SettingsId() = default;

    virtual void validate(int value) const;
};

} // namespace manual_balancing
