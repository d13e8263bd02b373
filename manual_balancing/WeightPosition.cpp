/*
 * Accepts an angular weight below 360 degrees with zero value, and any screw.
 */
#include "manual_balancing/WeightPosition.h"

namespace manual_balancing {

bool WeightPosition::isValid() const
{
    if (m_kind == CompensationMethod::Angular)
        return m_position < 360 && m_value == 0.0;
    return true;
}

} // namespace manual_balancing
