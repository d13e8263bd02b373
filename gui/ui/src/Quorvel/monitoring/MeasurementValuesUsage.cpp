/*
 * Keeps a used and a shown flag for each channel of one module's view. fill sets the used flags
 * from the packet's source assignments, and the setters can change single channels afterwards.
 * Since fill leaves the shown flags alone, a channel hidden by setShown stays hidden when another
 * packet is read in.
 */
#include "gui/ui/src/Quorvel/monitoring/MeasurementValuesUsage.h"

#include "platform/common_messages/monitoring/CMeasurementData.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <algorithm>

namespace tovren::Quorvel::monitoring {

using common_messages::monitoring::CMeasurementData;

namespace {

// Guards the indexing by caller-supplied channels: on failure the getters return false and the
// setters change nothing.
bool checkedChannel(int channel)
{
    if (channel >= 0 && channel < MeasurementValueChannelCount)
        return true;
    QUORVEL_WARN_FAILED_CHECK_MSG("MeasurementValuesUsage: channel out of range");
    return false;
}

// The channels each source of the packet feeds; Kelto has no source and is never used.
struct SourceChannels
{
    int source;
    int first;
    // -1 when the source feeds a single channel.
    int second;
};

constexpr SourceChannels kSourceChannels[] = {
    {CMeasurementData::AE1Source, AE1, Crash1},           {CMeasurementData::AE2Source, AE2, Crash2},
    {CMeasurementData::Voltage1Source, Voltage1, -1},     {CMeasurementData::Voltage2Source, Voltage2, -1},
    {CMeasurementData::Voltage3Source, Voltage3, -1},     {CMeasurementData::Voltage4Source, Voltage4, -1},
};

} // namespace

MeasurementValuesUsage::MeasurementValuesUsage(qint32 moduleAssignment) : m_moduleAssignment(moduleAssignment)
{
    // The array starts out all false, which would keep isShown false for every channel.
    m_shown.fill(true);
}

void MeasurementValuesUsage::fill(const CMeasurementData& packet)
{
    // Also clears the Kelto flags, which the loop below never touches but setUsed may have set.
    m_used.fill(false);
    for (const SourceChannels& entry : kSourceChannels) {
        const qint32 assignment = packet.getChannelAssignment(entry.source);
        // An assignment of 2 or more never counts as used, even when it equals the module's. For
        // module 1, an AE1 source assigned to 1 sets AE1 and Crash1, and one assigned to 0 clears
        // both.
        const bool used = assignment < 2 && assignment == m_moduleAssignment;
        m_used[static_cast<size_t>(entry.first)] = used;
        if (entry.second >= 0)
            m_used[static_cast<size_t>(entry.second)] = used;
    }
    m_scaleInfo = packet.getScaleInfo();
    m_maxValue = packet.getMaxValue();
}

bool MeasurementValuesUsage::isUsed(int channel) const
{
    return checkedChannel(channel) && m_used[static_cast<size_t>(channel)];
}

void MeasurementValuesUsage::setUsed(int channel, bool used)
{
    if (checkedChannel(channel))
        m_used[static_cast<size_t>(channel)] = used;
}

bool MeasurementValuesUsage::isShown(int channel) const
{
    return checkedChannel(channel) && m_used[static_cast<size_t>(channel)] && m_shown[static_cast<size_t>(channel)];
}

void MeasurementValuesUsage::setShown(int channel, bool shown)
{
    if (checkedChannel(channel))
        m_shown[static_cast<size_t>(channel)] = shown;
}

int MeasurementValuesUsage::usedCount() const
{
    // Counts hidden channels too, since only the used flags are looked at.
    return static_cast<int>(std::count(m_used.begin(), m_used.end(), true));
}

} // namespace tovren::Quorvel::monitoring
