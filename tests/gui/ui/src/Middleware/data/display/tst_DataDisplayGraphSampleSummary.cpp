#include "gui/ui/src/Middleware/data/Fixed2DTypeBlockBuffer.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphSampleSummary.h"

#include <QtTest>

#include <algorithm>
#include <array>

using namespace tovren::Quorvel;
using namespace tovren::Quorvel::data;

namespace {

constexpr quint32 kChannels = 3;
constexpr quint32 kBlockRows = 32;
using Buffer = Fixed2DTypeBlockBuffer<short, -32768>;

quint32 nextRandom(quint32& state)
{
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

// How the samples of the recording run.
enum class Signal { Noise, Extremes, Flat };

short sampleOf(Signal signal, quint64 sample, quint32 channel, quint32& random)
{
    switch (signal) {
    case Signal::Noise:
        return short(int(nextRandom(random) % 65536) - 32768);
    case Signal::Extremes:
        // The 16-bit patterns where signed and unsigned order part: 0x7FFF, 0x8000, 0xFFFF, 0.
        return short(std::array<int, 4>{32767, -32768, -1, 0}[(sample / 7 + channel) % 4]);
    case Signal::Flat:
        return short(1000 + channel);
    }
    return 0;
}

// A graph's sample buffer fed block by block, as the graph feeds it, and the recording it holds.
struct Recording
{
    explicit Recording(Signal signal) : m_signal(signal) {}

    void feed(int blocks)
    {
        QVector<short> rows(int(kChannels * kBlockRows));
        for (int b = 0; b < blocks; ++b) {
            for (quint32 r = 0; r < kBlockRows; ++r) {
                const quint64 sample = quint64(all.size()) / kChannels;
                for (quint32 c = 0; c < kChannels; ++c) {
                    const short value = sampleOf(m_signal, sample, c, m_random);
                    rows[int(r * kChannels + c)] = value;
                    all << value;
                }
            }
            const Fixed2DConstantColumnsPointer<short> block{rows.data()};
            buffer.appendBlock(&block);
            if (buffer.isRing())
                ++dropped;
        }
    }
    quint64 firstSample() const { return dropped * kBlockRows; }

    Buffer buffer{kChannels, 0, kBlockRows};
    // Every sample ever fed, channel by channel a row.
    QVector<short> all;
    quint64 dropped = 0;

private:
    Signal m_signal;
    quint32 m_random = 99u;
};

} // namespace

Q_DECLARE_METATYPE(Signal)

class TestDataDisplayGraphSampleSummary : public QObject
{
    Q_OBJECT

private slots:
    void extremes_data();
    void extremes();
    void newRecordingStartsAfresh();
};

void TestDataDisplayGraphSampleSummary::extremes_data()
{
    QTest::addColumn<Signal>("signal");
    QTest::addColumn<bool>("isSigned");
    // Blocks recorded before the buffer loops (0: it never does), then blocks fed while it loops.
    QTest::addColumn<int>("ringBlocks");
    QTest::addColumn<int>("blocks");

    QTest::newRow("growing, noise, signed") << Signal::Noise << true << 0 << 2100;
    QTest::newRow("growing, noise, unsigned") << Signal::Noise << false << 0 << 2100;
    QTest::newRow("growing, order extremes, signed") << Signal::Extremes << true << 0 << 700;
    QTest::newRow("growing, order extremes, unsigned") << Signal::Extremes << false << 0 << 700;
    QTest::newRow("growing, flat") << Signal::Flat << true << 0 << 90;
    // A ring far longer than the coarsest block, moved by less than one, and wrapped several times.
    QTest::newRow("looping, long ring") << Signal::Noise << true << 1500 << 300;
    QTest::newRow("looping, ring wraps several times") << Signal::Noise << false << 70 << 400;
    QTest::newRow("looping, ring shorter than a coarse block") << Signal::Extremes << true << 5 << 60;
}

// Over stretches of every length and place, the summary finds what a scan of the samples finds,
// after each batch of blocks, also while a looping buffer drops its oldest blocks.
void TestDataDisplayGraphSampleSummary::extremes()
{
    QFETCH(Signal, signal);
    QFETCH(bool, isSigned);
    QFETCH(int, ringBlocks);
    QFETCH(int, blocks);

    Recording recording(signal);
    DataDisplayGraphSampleSummary summary;
    quint32 random = 7u;
    auto check = [&](const char* when) {
        summary.follow(recording.buffer, recording.firstSample(), 1, isSigned);
        QVERIFY(summary.follows(recording.buffer, recording.firstSample()));
        const quint32 rows = recording.buffer.rowCount();
        for (int probe = 0; probe < 100; ++probe) {
            // Short, long and whole stretches, anywhere in the buffer.
            const quint32 length = probe % 3 == 0 ? 1 + nextRandom(random) % 64
                                                  : 1 + nextRandom(random) % rows;
            const quint32 first = nextRandom(random) % (rows - std::min(length, rows) + 1);
            const quint32 end = std::min(first + length, rows);
            for (quint32 c = 0; c < kChannels; ++c) {
                short lowest = 0;
                short highest = 0;
                summary.extremes(first, end, c, lowest, highest);
                int expectedLow = 0x7FFFFFFF;
                int expectedHigh = -0x7FFFFFFF;
                for (quint32 r = first; r < end; ++r) {
                    const short raw = recording.all.at(int((recording.firstSample() + r) * kChannels + c));
                    const int value = isSigned ? int(raw) : int(quint16(raw));
                    expectedLow = std::min(expectedLow, value);
                    expectedHigh = std::max(expectedHigh, value);
                }
                const int low = isSigned ? int(lowest) : int(quint16(lowest));
                const int high = isSigned ? int(highest) : int(quint16(highest));
                QVERIFY2(low == expectedLow && high == expectedHigh,
                         qPrintable(QStringLiteral("%1: rows %2 to %3 of channel %4: %5..%6 against %7..%8")
                                        .arg(when)
                                        .arg(first)
                                        .arg(end)
                                        .arg(c)
                                        .arg(low)
                                        .arg(high)
                                        .arg(expectedLow)
                                        .arg(expectedHigh)));
            }
        }
    };
    if (ringBlocks > 0) {
        recording.feed(ringBlocks);
        check("before looping");
        recording.buffer.startRing();
        QVERIFY(recording.buffer.isRing());
    }
    // A growing recording is checked after ever larger batches, a looping one after batches of a
    // few sizes that move its ring by less and by more than a coarse block.
    const int steps[] = {1, 2, 5, 13, 37};
    for (int fed = 0, round = 0; fed < blocks && !QTest::currentTestFailed(); ++round) {
        const int wanted = ringBlocks > 0 ? steps[round % 5] : 1 + fed / 3;
        const int batch = std::min(blocks - fed, wanted);
        recording.feed(batch);
        fed += batch;
        check("while recording");
    }
    // The coarser blocks are a small part of the recording.
    const qint64 recorded = qint64(recording.buffer.rowCount()) * kChannels * qint64(sizeof(short));
    QVERIFY2(summary.memoryBytes() * 5 < recorded || recorded < 100000,
             qPrintable(QStringLiteral("%1 bytes for %2").arg(summary.memoryBytes()).arg(recorded)));
}

// The same buffer refilled by another recording is summarised again, not taken for the old one.
void TestDataDisplayGraphSampleSummary::newRecordingStartsAfresh()
{
    Recording first(Signal::Flat);
    first.feed(200);
    DataDisplayGraphSampleSummary summary;
    summary.follow(first.buffer, 0, 1, true);
    // Another recording in the same buffer, of more samples than the first.
    first.buffer.resize(0);
    first.all.clear();
    QVector<short> rows(int(kChannels * kBlockRows), short(-5));
    for (int b = 0; b < 300; ++b) {
        const Fixed2DConstantColumnsPointer<short> block{rows.data()};
        first.buffer.appendBlock(&block);
    }
    summary.follow(first.buffer, 0, 2, true);
    short lowest = 0;
    short highest = 0;
    summary.extremes(0, first.buffer.rowCount(), 1, lowest, highest);
    QCOMPARE(lowest, short(-5));
    QCOMPARE(highest, short(-5));
}

QTEST_MAIN(TestDataDisplayGraphSampleSummary)
#include "tst_DataDisplayGraphSampleSummary.moc"
