#pragma once

#include "gui/ui/src/Quorvel/monitoring/MeasurementValueChannel.h"

#include <QString>

namespace common_messages::monitoring {
class CErrorStatus;
class CMonitoringSet;
} // namespace common_messages::monitoring

namespace tovren::Quorvel::monitoring {

// The input faults of a monitoring set's channels as the AE views report them: per value channel for
// the legend, and as the operator's text for the two AE inputs.
class AEChannelErrors
{
public:
    // Whether the sensor or input behind the value channel reports a fault; false for a channel the
    // set does not have.
    static bool hasChannelError(const common_messages::monitoring::CMonitoringSet& set,
                                const common_messages::monitoring::CErrorStatus& errors, int channel);
    // One line per faulty AE input, in input order; empty when none is faulty.
    static QString channelErrorString(const common_messages::monitoring::CMonitoringSet& set,
                                      const common_messages::monitoring::CErrorStatus& errors);
    // The text of one AE input (0 or 1); empty without fault or settings.
    static QString aeInputErrorText(const common_messages::monitoring::CMonitoringSet& set,
                                    const common_messages::monitoring::CErrorStatus& errors, int aeInput);
};

} // namespace tovren::Quorvel::monitoring
