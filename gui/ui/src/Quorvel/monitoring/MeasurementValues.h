#pragma once

#include "gui/ui/src/Quorvel/monitoring/MeasurementValueChannel.h"

#include <array>

namespace tovren::Quorvel::monitoring {

// The ten samples of one instant, in channel order.
class MeasurementValues
{
public:
    // An index outside the channels logs the failed check and yields a spare sample of the record,
    // so nothing beside the ten is read or written.
    short& operator[](int index);
    short operator[](int index) const;

private:
    std::array<short, MeasurementValueChannelCount> m_values{};
    short m_spare = 0;
};

} // namespace tovren::Quorvel::monitoring
