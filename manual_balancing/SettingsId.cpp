/*
 * Range-checks a settings identifier before it is stored.
 */
#include "manual_balancing/SettingsId.h"

#include "manual_balancing/storage/InvalidArgumentException.h"

#include <sstream>

namespace manual_balancing {

SettingsId::SettingsId(int value)
{
    // Runs before set, so a rejected value is never stored: 1 and 15 pass, 0 and 16 throw.
    SettingsId::validate(value);
    set(value);
}

void SettingsId::validate(int value) const
{
    if (value < minimum || value > maximum) {
        std::ostringstream message;
        message << "SettingsId needs to be >= " << minimum << " and <= " << maximum;
        throw storage::InvalidArgumentException(message.str());
    }
}

} // namespace manual_balancing
