#pragma once

#include "gui/ui/src/Quorvel/monitoring/MeasurementValueChannel.h"

#include <QtGlobal>

#include <array>

namespace common_messages::monitoring {
class CMeasurementData;
}

namespace tovren::Quorvel::monitoring {

// Which measurement channels a view of one monitoring module uses, filled from the first packet:
// a channel belongs to the view when its source is assigned to the view's module.
class MeasurementValuesUsage
{
public:
    explicit MeasurementValuesUsage(qint32 moduleAssignment = 0);

    // Used flags and the two counts from the packet; every channel stays shown.
    void fill(const common_messages::monitoring::CMeasurementData& packet);

    qint32 moduleAssignment() const { return m_moduleAssignment; }
    qint32 scaleInfo() const { return m_scaleInfo; }
    // The largest sample the device announces, the graph's maximum Y value.
    qint32 maxValue() const { return m_maxValue; }

    bool isUsed(int channel) const;
    void setUsed(int channel, bool used);
    // Used and its shown flag set.
    bool isShown(int channel) const;
    void setShown(int channel, bool shown);
    int usedCount() const;

private:
    qint32 m_moduleAssignment = 0;
    qint32 m_scaleInfo = 0;
    qint32 m_maxValue = 0;
    std::array<bool, MeasurementValueChannelCount> m_used{};
    std::array<bool, MeasurementValueChannelCount> m_shown{};
};

} // namespace tovren::Quorvel::monitoring
