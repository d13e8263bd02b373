/*
 * Writes one module's channels from a series of measurement packets as semicolon-separated text.
 * The newest packet's assignments select the channels once, and header and rows both follow that
 * one ascending list, so names and values stay aligned. Time is counted per row, not read from the
 * packets: a missing packet shows as a gap in the sequence column, not in the time.
 */
#include "platform/sim/SimSupervisionExport.h"

#include <QSaveFile>
#include <QTextStream>

#include <algorithm>

namespace tovren::Application::sim {

using common_messages::monitoring::CMeasurementData;

namespace {

// Indexed by the packet's channel number, so the order must match the sample channels.
const char* const ChannelNames[CMeasurementData::ChannelCount] = {
    "AE1", "AE2", "Crash1", "Crash2", "Kelto1", "Kelto2", "Voltage1", "Voltage2", "Voltage3", "Voltage4"};

} // namespace

QVector<int> SimSupervisionExport::channels(const CMeasurementData& newest, qint32 moduleAssignment)
{
    // An AE source carries its AE and its crash channel; Kelto is not exported, as on the device.
    QVector<int> result;
    // Input 0 gives channels 0 and 2, input 1 gives 1 and 3.
    for (int input = 0; input < 2; ++input) {
        if (newest.getChannelAssignment(CMeasurementData::AE1Source + input) == moduleAssignment)
            result << input << 2 + input;
    }
    for (int voltage = 0; voltage < 4; ++voltage) {
        if (newest.getChannelAssignment(CMeasurementData::Voltage1Source + voltage) == moduleAssignment)
            result << 6 + voltage;
    }
    // Two AE sources are collected as 0, 2, 1, 3; sorting puts both AE columns before both crash
    // columns.
    std::sort(result.begin(), result.end());
    return result;
}

QStringList SimSupervisionExport::channelColumns(const CMeasurementData& newest, qint32 moduleAssignment)
{
    QStringList names;
    for (const int channel : channels(newest, moduleAssignment))
        names << QString::fromLatin1(ChannelNames[channel]);
    return names;
}

bool SimSupervisionExport::write(const QString& path, const QVector<CMeasurementData>& packets,
                                 qint32 moduleAssignment)
{
    if (packets.isEmpty())
        return false;
    // The last packet counts as the newest, so callers pass the packets oldest first.
    const QVector<int> columns = channels(packets.last(), moduleAssignment);
    if (columns.isEmpty())
        return false;

    // A half-written export is worse than none: the file appears only when complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << "time_ms;sequence";
    for (const QString& name : channelColumns(packets.last(), moduleAssignment))
        out << ';' << name;
    out << '\n';
    qint64 timeMs = 0;
    for (const CMeasurementData& packet : packets) {
        // A sample count of 0 falls back to the legacy count, and if that is 0 too, to a full
        // packet. The bound below keeps the row index inside the sample array.
        const int count = packet.getSampleCount() ? packet.getSampleCount() : packet.getLegacySampleCount();
        const int rows = qBound(0, count ? count : CMeasurementData::MaxSamples, int(CMeasurementData::MaxSamples));
        for (int row = 0; row < rows; ++row, ++timeMs) {
            out << timeMs << ';' << packet.getSequenceNumber();
            for (const int channel : columns)
                out << ';' << packet.getSample(channel, row);
            out << '\n';
        }
    }
    // The stream buffers its text, so it must reach the file before the status is checked and the
    // file committed.
    out.flush();
    return out.status() == QTextStream::Ok && file.commit();
}

} // namespace tovren::Application::sim
