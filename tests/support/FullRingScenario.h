#pragma once

#include <QStringList>
#include <QVector>

namespace tovren::test {

// The full-ring case of both block collectors with queued data: packet 1 attaches, 2 to 25 arrive
// while the GUI thread converts nothing (21 to 25 find all 20 slots taken and are dropped), the
// GUI thread converts, then 26 to 29 arrive and are converted.
struct FullRingScenario
{
    static QVector<quint32> burst()
    {
        QVector<quint32> sequences;
        for (quint32 sequence = 2; sequence <= 25; ++sequence)
            sequences << sequence;
        return sequences;
    }
    static QVector<quint32> after() { return {26, 27, 28, 29}; }

    // "n@p": the block of packet n at packet position p, "m@p" missing samples. The dropped packets
    // come back as missing blocks before 26, and nothing of them reaches a slot still waiting.
    static QStringList blocks()
    {
        QStringList expected;
        for (int sequence = 1; sequence <= 20; ++sequence)
            expected << QStringLiteral("%1@%2").arg(sequence).arg(sequence - 4);
        for (int position = 17; position <= 21; ++position)
            expected << QStringLiteral("m@%1").arg(position);
        expected << QStringLiteral("26@22");
        return expected;
    }
    static constexpr int kLost = 5;
};

} // namespace tovren::test
