#pragma once

#include <QVector>

namespace common_messages::monitoring {
class CMonitoringSet;
}

namespace tovren::Quorvel::monitoring {

class MeasurementValuesUsage;

// Where the limits of a monitoring set go on the AE graph: the sample column of each limit, its
// number and its value in graph units. Columns follow the used value channels in channel order; in
// stand-by nothing is used yet, so every channel that may carry a limit counts then.
class AEGraphLimits
{
public:
    struct Limit
    {
        int column = 0;
        int number = 0;
        double value = 0.0;
        bool operator==(const Limit& other) const
        {
            return column == other.column && number == other.number && value == other.value;
        }
    };

    // Empty unless the set has a limit configuration of supervision type 0.
    static QVector<Limit> singleLimits(const common_messages::monitoring::CMonitoringSet& set,
                                       const MeasurementValuesUsage& usage, bool standBy);
    static QVector<Limit> crashLimits(const common_messages::monitoring::CMonitoringSet& set,
                                      const MeasurementValuesUsage& usage, bool standBy);
    // Whether the set has a limit configuration whose single limits the graph shows.
    static bool hasSingleLimitConfiguration(const common_messages::monitoring::CMonitoringSet& set);
};

} // namespace tovren::Quorvel::monitoring
