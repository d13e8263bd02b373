/*
 * Checks the number before the private constructor stores it, so 7 becomes direction 0; ok may be
 * null.
 */
#include "manual_balancing/Direction.h"

namespace manual_balancing {

Direction Direction::fromValue(int value, bool* ok)
{
    const bool valid = value == 0 || value == 1;
    if (ok)
        *ok = valid;
    return Direction(valid ? value : 0);
}

} // namespace manual_balancing
