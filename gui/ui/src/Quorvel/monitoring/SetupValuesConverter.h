#pragma once

#include <QObject>

#include <array>

namespace common_messages::monitoring {
class CSetupData;
}

namespace tovren::Quorvel::monitoring {

// Column access into one setup packet: a read position at each of the twenty sample arrays.
class SetupValuesConverter : public QObject
{
    Q_OBJECT

public:
    static constexpr int kValueCount = 20;

    explicit SetupValuesConverter(QObject* parent = nullptr);

    // Points the read positions at the packet's arrays for that many samples; with no packet or a
    // count outside 1 to the array length every position is null and the current row -1 (false).
    bool setUp(const common_messages::monitoring::CSetupData* packet, int sampleCount);

    int currentRow() const { return m_currentRow; }
    int sampleCount() const { return m_sampleCount; }
    const common_messages::monitoring::CSetupData* packet() const { return m_pPacket; }
    // Null outside 0 to 19 and while not set up.
    const qint16* readPosition(int index) const;

private:
    int m_currentRow = -1;
    int m_sampleCount = 0;
    const common_messages::monitoring::CSetupData* m_pPacket = nullptr;
    std::array<const qint16*, kValueCount> m_positions{};
};

} // namespace tovren::Quorvel::monitoring
