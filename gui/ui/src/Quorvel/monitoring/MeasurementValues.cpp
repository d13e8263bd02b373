/*
 * Gives range-checked access to the samples of one instant, where a bad index is logged and leads
 * to a spare sample or 0.
 */
#include "gui/ui/src/Quorvel/monitoring/MeasurementValues.h"

#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::monitoring {

short& MeasurementValues::operator[](int index)
{
    if (index < 0 || index >= MeasurementValueChannelCount) {
        QUORVEL_WARN_FAILED_CHECK_MSG("MeasurementValues::operator[]: index out of range");
        // Cleared on each bad access, so a value written through an earlier bad index is never
        // read back.
        m_spare = 0;
        return m_spare;
    }
    return m_values[static_cast<size_t>(index)];
}

short MeasurementValues::operator[](int index) const
{
    if (index < 0 || index >= MeasurementValueChannelCount) {
        QUORVEL_WARN_FAILED_CHECK_MSG("MeasurementValues::operator[]: index out of range");
        return 0;
    }
    return m_values[static_cast<size_t>(index)];
}

} // namespace tovren::Quorvel::monitoring
