/*
 * Works out at which sample column, with which number and at what height each limit of a
 * monitoring set is drawn. Single limits are matched to channels by their signal source, while
 * crash limits come from the settings of the two AE channels. Both methods depend only on their
 * arguments and return an empty list when nothing applies.
 */
#include "gui/ui/src/Quorvel/monitoring/AEGraphLimits.h"

#include "gui/ui/src/Quorvel/monitoring/MeasurementValueChannel.h"
#include "gui/ui/src/Quorvel/monitoring/MeasurementValuesUsage.h"
#include "platform/common_messages/monitoring/CLimitConfiguration.h"
#include "platform/common_messages/monitoring/CMonitoringSet.h"
#include "platform/common_messages/monitoring/CSingleLimitConfiguration.h"
#include "platform/common_messages/monitoring/ae/CAEChannelSettings.h"

namespace tovren::Quorvel::monitoring {

namespace {

constexpr int kLimitCount = 10;
constexpr int kNoSignalSource = 10;
// The device keeps thresholds in hundredths of the graph's unit.
constexpr double kThresholdScale = 100.0;

// The signal source that puts a single limit on the channel, -1 for the crash channels.
int signalSourceOf(int channel)
{
    switch (channel) {
    case AE1:
        return 0;
    case AE2:
        return 1;
    case Kelto1:
        return 2;
    case Kelto2:
        return 3;
    case Voltage1:
    case Voltage2:
    case Voltage3:
    case Voltage4:
        // This relies on the four voltage channels having consecutive values: Voltage1 gives 4 and
        // Voltage3 gives 6.
        return 4 + channel - Voltage1;
    default:
        return -1;
    }
}

} // namespace

bool AEGraphLimits::hasSingleLimitConfiguration(const common_messages::monitoring::CMonitoringSet& set)
{
    const auto* limits = set.internalGetLimits();
    return limits && limits->getSupervisionType() == 0;
}

QVector<AEGraphLimits::Limit> AEGraphLimits::singleLimits(const common_messages::monitoring::CMonitoringSet& set,
                                                          const MeasurementValuesUsage& usage, bool standBy)
{
    QVector<Limit> placed;
    if (!hasSingleLimitConfiguration(set))
        return placed;
    const auto* limits = set.internalGetLimits();
    for (int index = 0; index < kLimitCount; ++index) {
        const auto* limit = limits->internalGetLimitConfiguration(index);
        if (!limit || limit->getSignalSource() == kNoSignalSource)
            continue;
        // The count starts anew for each limit, since every limit searches the channels from the
        // first one. Several limits with the same source therefore share a column.
        int column = 0;
        for (int channel = 0; channel < MeasurementValueChannelCount; ++channel) {
            const int source = signalSourceOf(channel);
            if (source < 0) {
                // A crash channel has a column only when it is used, and never a single limit.
                if (usage.isUsed(channel))
                    ++column;
                continue;
            }
            // Outside stand-by an unused channel takes no column, and a limit set on it is left
            // out.
            if (!usage.isUsed(channel) && !standBy)
                continue;
            // The comparison comes before the increment, so column still counts only the channels
            // in front of this one. With one such channel in front and a stored threshold of 5000,
            // the limit lands in column 1 at 50.0.
            if (limit->getSignalSource() == source)
                placed.append({column, limit->getIndex(), limit->getThreshold() / kThresholdScale});
            ++column;
        }
    }
    return placed;
}

// Crash columns follow the used AE columns. With both AE and both crash channels used, the limits
// stand in columns 2 and 3; if Crash1 is not used, the second one moves up to column 2 but keeps
// its number 2. The supervision type is not consulted here.
QVector<AEGraphLimits::Limit> AEGraphLimits::crashLimits(const common_messages::monitoring::CMonitoringSet& set,
                                                         const MeasurementValuesUsage& usage, bool standBy)
{
    QVector<Limit> placed;
    const int usedAE = int(usage.isUsed(AE1)) + int(usage.isUsed(AE2));
    const bool crash1 = usage.isUsed(Crash1) || standBy;
    const bool crash2 = usage.isUsed(Crash2) || standBy;
    for (int selection = 0; selection < 2; ++selection) {
        const auto* settings = set.internalGetAEChannel(selection);
        // Missing settings drop only this channel's limit; the other channel is still looked at.
        if (!settings)
            continue;
        const double value = settings->getCrashLimitThreshold() / kThresholdScale;
        if (selection == 0 && crash1)
            placed.append({usedAE, 1, value});
        if (selection == 1 && crash2)
            placed.append({usedAE + (crash1 ? 1 : 0), 2, value});
    }
    return placed;
}

} // namespace tovren::Quorvel::monitoring
