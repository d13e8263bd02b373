#pragma once

#include <QStringList>
#include <QtGlobal>

#include <limits>

namespace tovren::Quorvel::monitoring {

// One reception state as a collector reports it after each converted packet.
struct ReceptionState
{
    qint32 timeBehind = 0;
    qint32 underRuns = 0;
    qint32 packetsLost = 0;
    qint32 packetsDuplicated = 0;
    qint32 timeLoss = 0;
};

// What a monitoring view keeps of the reception states of one recording, and the values its graph
// shows under the network-monitoring format. Lives in the GUI thread: the states reach it through a
// ReceptionStateRelay, never from the collector's thread.
class ReceptionStatistics
{
public:
    static constexpr qint32 kLeastStart = std::numeric_limits<qint32>::max();
    static constexpr qint32 kGreatestStart = std::numeric_limits<qint32>::min();

    // Back to the start values, as at the start of a recording: no state has arrived.
    void reset();
    void update(const ReceptionState& state);

    bool hasState() const { return m_hasState; }
    qint32 leastTimeBehind() const { return m_leastTimeBehind; }
    qint32 greatestTimeBehind() const { return m_greatestTimeBehind; }
    qint32 underRuns() const { return m_underRuns; }
    qint32 packetsLost() const { return m_packetsLost; }
    qint32 packetsDuplicated() const { return m_packetsDuplicated; }
    qint32 timeLoss() const { return m_timeLoss; }

    // Time loss less the greatest time behind as a signed clock time "-h:mm:ss.zzz " (a blank in
    // place of the sign when not negative); empty until a state arrived, because the greatest time
    // behind still holds its start value then.
    QString timeDifferenceText() const;
    // The four values of the format's placeholders %1 to %4: time difference, under runs, packets
    // lost, packets duplicated.
    QStringList serviceOutputValues() const;

private:
    qint32 m_leastTimeBehind = kLeastStart;
    qint32 m_greatestTimeBehind = kGreatestStart;
    qint32 m_underRuns = 0;
    qint32 m_packetsLost = 0;
    qint32 m_packetsDuplicated = 0;
    qint32 m_timeLoss = 0;
    bool m_hasState = false;
};

} // namespace tovren::Quorvel::monitoring
