#pragma once

#include "platform/common_messages/monitoring/CMeasurementData.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace tovren::Application::sim {

// Writes a module's AE data from measurement packets as a CSV file: one row per sample, the time in
// milliseconds from the first packet, the packet's sequence number, then one column per channel the
// module's sources carry (the assignment of the newest packet decides), separated by semicolons.
class SimSupervisionExport
{
public:
    SimSupervisionExport() = delete;

    // The column names after time and sequence for the newest packet's assignments; empty when no
    // source belongs to the module.
    static QStringList channelColumns(const common_messages::monitoring::CMeasurementData& newest,
                                      qint32 moduleAssignment);
    // False when the file cannot be written or there is nothing of the module to write.
    static bool write(const QString& path, const QVector<common_messages::monitoring::CMeasurementData>& packets,
                      qint32 moduleAssignment);

private:
    // The channel indices (0 to 9) of the module's sources, ascending.
    static QVector<int> channels(const common_messages::monitoring::CMeasurementData& newest, qint32 moduleAssignment);
};

} // namespace tovren::Application::sim
