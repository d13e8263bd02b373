#pragma once

#include "gui/ui/src/Quorvel/monitoring/MeasurementValues.h"

#include <QObject>

#include <array>

namespace common_messages::monitoring {
class CMeasurementData;
}

namespace tovren::Quorvel::monitoring {

// Reads one measurement packet instant by instant: a read position in each of the ten sample arrays.
class MeasurementValuesConverter : public QObject
{
    Q_OBJECT

public:
    explicit MeasurementValuesConverter(QObject* parent = nullptr);

    // Points the read positions at the packet's arrays for that many samples; with no packet or a
    // count below 1 or above the array length every position is null and the current row -1 (the result false).
    bool setUp(const common_messages::monitoring::CMeasurementData* packet, int sampleCount);

    int currentRow() const { return m_currentRow; }
    int sampleCount() const { return m_sampleCount; }
    const common_messages::monitoring::CMeasurementData* packet() const { return m_pPacket; }
    const qint16* readPosition(int channel) const;

    // The ten samples of the current row, then every position one sample on; false past the last row.
    bool readNext(MeasurementValues& values);

private:
    int m_currentRow = -1;
    int m_sampleCount = 0;
    const common_messages::monitoring::CMeasurementData* m_pPacket = nullptr;
    std::array<const qint16*, MeasurementValueChannelCount> m_positions{};
};

} // namespace tovren::Quorvel::monitoring
