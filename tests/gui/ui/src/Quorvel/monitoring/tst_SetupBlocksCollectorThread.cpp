/*
 * Drives a collector with hand-made setup packets and checks the blocks of sample columns it hands
 * to its owner. Each test attaches the collector to a source with a first packet, then emits
 * further packets from a worker thread. The collector calls back into a Recorder, which copies the
 * columns, and describe() turns the copies into short texts such as "8@-2" for comparison. In
 * direct mode the blocks are there once the worker is joined; in queued mode the test must first
 * deliver the collector's posted events. A block comes out three packets behind the newest one, so
 * the last three packets of a sequence never appear in the expected lists.
 */
#include "gui/ui/src/Quorvel/monitoring/SetupBlocksCollectorThread.h"
#include "gui/ui/src/Quorvel/monitoring/SetupValuesUsage.h"
#include "platform/application/DataMonitoringApplication.h"
#include "tests/support/FullRingScenario.h"
#include "tests/support/SetupPacketBytes.h"

#include <QtTest>

#include <thread>

using namespace tovren::Quorvel;
using namespace tovren::Quorvel::monitoring;
using common_messages::monitoring::CSetupData;
using tovren::Application::DataMonitoringApplication;
using tovren::test::FullRingScenario;
using tovren::test::SetupPacketBytes;

namespace {

constexpr short kMissing = -13108;

// Gives each packet its own hundred: value * 5 + row % 5 is at most 19 * 5 + 4 = 99, so sample /
// 100 yields sequence % 300. Packet 8, value 5, row 3 gives 800 + 25 + 3 = 828. The largest result
// is 29999, which fits 16 bits, and none is negative, so no sample equals kMissing.
qint16 sampleOf(quint32 sequence, int value, int row)
{
    return qint16((sequence % 300) * 100 + value * 5 + row % 5);
}

// All 20 values get ten rows whatever count says, so a smaller count can be tested for reading
// just the first rows, and a larger one for asking beyond what is there.
CSetupData packet(quint32 sequence, quint16 count = 10, quint16 legacyCount = 0, quint16 periodMs = 5)
{
    SetupPacketBytes bytes;
    bytes.sequence(sequence).count(count).legacyCount(legacyCount).periodMs(periodMs);
    for (int value = 0; value < 20; ++value) {
        for (int row = 0; row < 10; ++row)
            bytes.sample(value, row, sampleOf(sequence, value, row));
    }
    return bytes.packet();
}

// The owner: copies the columns it is handed while they are valid and notes where they pointed.
class Recorder : public QObject
{
public:
    // One call of onBlock. The columns are deep copies, so they can be compared after the callback
    // has returned.
    struct Block
    {
        qint64 time = 0;
        QVector<QVector<short>> columns;
        QVector<qptrdiff> offsets;   // bytes from the first column
    };

    // A plain function that gets its object as a QObject pointer; the cast holds because the tests
    // pass a Recorder as owner.
    static void onBlock(QObject* owner, const Fixed2DConstantShortColumnsPointerVector& columns, quint64 time)
    {
        auto* self = static_cast<Recorder*>(owner);
        Block block;
        // Times before the start arrive wrapped in the unsigned parameter; the conversion brings
        // back the negative value, such as -150.
        block.time = qint64(time);
        for (const short* column : columns) {
            block.columns.append(QVector<short>(column, column + self->rows));
            // Distances are taken in bytes, not samples, and relative to the first column, so the
            // packet's own address does not matter.
            block.offsets.append(reinterpret_cast<const char*>(column) - reinterpret_cast<const char*>(columns[0]));
        }
        self->blocks.append(block);
    }
    static void onState(QObject* owner, qint32, qint32, qint32 lost, qint32, qint32)
    {
        static_cast<Recorder*>(owner)->lost.append(lost);
    }

    // Number of samples read from each column. It must match the collector's samples per packet
    // before the first block arrives, or onBlock copies too few or reads past the column.
    int rows = 10;
    QVector<Block> blocks;
    QVector<qint32> lost;
};

// "8@-2" the block of packet 8 at packet position -2, "m@-1" missing samples at -1.
QStringList describe(const QVector<Recorder::Block>& blocks, qint64 msPerPacket, const QVector<int>& values, int rows)
{
    QStringList list;
    for (const Recorder::Block& block : blocks) {
        // Block times are whole multiples of the packet length, so the division is exact: -150 /
        // 50 = -3.
        const qint64 position = block.time / msPerPacket;
        // Checked before the sequence is decoded, because kMissing / 100 is not a packet number. A
        // block counts as missing only if every sample of every column is.
        const bool missing = std::all_of(block.columns.begin(), block.columns.end(), [](const QVector<short>& c) {
            return std::all_of(c.begin(), c.end(), [](short s) { return s == kMissing; });
        });
        if (missing) {
            list << QStringLiteral("m@%1").arg(position);
            continue;
        }
        // Recovers the number for sequences below 300; higher ones would come back modulo 300.
        const quint32 sequence = quint32(block.columns[0][0] / 100);
        // The sizes are compared first, which keeps the column index below in range. One sample
        // from another packet or value is enough to report the block as torn.
        bool whole = block.columns.size() == values.size();
        for (int column = 0; whole && column < values.size(); ++column) {
            for (int row = 0; row < rows; ++row)
                whole = whole && block.columns[column][row] == sampleOf(sequence, values[column], row);
        }
        list << (whole ? QStringLiteral("%1@%2").arg(sequence).arg(position) : QStringLiteral("torn"));
    }
    return list;
}

// Emits in a thread of its own and joins it. After the return, direct calls have finished and
// their results can be read without a lock, while queued ones still wait for the test's thread.
void emitFromWorker(DataMonitoringApplication& source, const QVector<quint32>& sequences, quint16 count = 10)
{
    std::thread worker([&] {
        for (quint32 sequence : sequences)
            emit source.setupDataReceived(packet(sequence, count));
    });
    worker.join();
}

} // namespace

class TestSetupBlocksCollectorThread : public QObject
{
    Q_OBJECT

private slots:
    void firstPacketFormat_data();
    void firstPacketFormat();
    void sequences_data();
    void sequences();
    void usedValuesPointIntoThePacket_data();
    void usedValuesPointIntoThePacket();
    void usageReset_data();
    void usageReset();
    void fullRingKeepsTheColumnsHandedOut();
};

// Covers how the first packet fixes the format: count goes before the legacy count, and zeros fall
// back to 10 samples and 5 ms. Twelve samples exceed the ten rows of a packet, so that block is
// expected to hold missing samples.
void TestSetupBlocksCollectorThread::firstPacketFormat_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("legacyCount");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("spp");
    QTest::addColumn<int>("expectedPeriod");
    QTest::addColumn<bool>("converted");
    QTest::newRow("no counts, no period: 10 of 5 ms") << 0 << 0 << 0 << 10 << 5 << true;
    QTest::newRow("count 8, period 2") << 8 << 0 << 2 << 8 << 2 << true;
    QTest::newRow("only the legacy count") << 0 << 6 << 5 << 6 << 5 << true;
    QTest::newRow("the count wins") << 4 << 9 << 5 << 4 << 5 << true;
    QTest::newRow("more than a packet holds: missing samples") << 12 << 0 << 5 << 12 << 5 << false;
}

void TestSetupBlocksCollectorThread::firstPacketFormat()
{
    QFETCH(int, count);
    QFETCH(int, legacyCount);
    QFETCH(int, period);
    QFETCH(int, spp);
    QFETCH(int, expectedPeriod);
    QFETCH(bool, converted);

    DataMonitoringApplication source;
    Recorder owner;
    owner.rows = spp;
    SetupBlocksCollectorThread collector(&owner, &Recorder::onBlock, &Recorder::onState);
    QVERIFY(collector.isValid());
    QCOMPARE(collector.objectName(), QStringLiteral("SetupBlocksCollectorThread"));
    SetupValuesUsage usage;
    usage.reset(0);
    QVERIFY(collector.attachSource(&source, packet(30, quint16(count), quint16(legacyCount), quint16(period)), &usage,
                                   false));
    QCOMPARE(collector.samplesPerPacket(), spp);
    QCOMPARE(collector.samplePeriod(), qint64(expectedPeriod));
    // With the attached packet 30 these make four, just enough for the first block to be handed
    // out.
    emitFromWorker(source, {31, 32, 33});

    QCOMPARE(owner.blocks.size(), 1);
    // Three packets before the start: with 8 samples of 2 ms that is -3 * 16 = -48 ms.
    QCOMPARE(owner.blocks[0].time, qint64(-3 * spp * expectedPeriod));
    const QStringList expected{converted ? QStringLiteral("30@-3") : QStringLiteral("m@-3")};
    QCOMPARE(describe(owner.blocks, spp * expectedPeriod, {0, 1, 2, 3, 4, 10}, spp), expected);
}

// Runs the same sequences in both modes and expects the same blocks from each.
void TestSetupBlocksCollectorThread::sequences_data()
{
    QTest::addColumn<bool>("queued");
    QTest::addColumn<QVector<quint32>>("sequences");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("lost");
    for (bool queued : {false, true}) {
        const char* mode = queued ? "queued" : "direct";
        // The gap at 9 is filled by a block of missing samples at its position, so 10 lands at 0
        // and not at -1. Packets 11 to 13 are still held back.
        QTest::addRow("%s: 9 lost", mode) << queued << QVector<quint32>{7, 8, 10, 11, 12, 13}
                                          << QStringList{"7@-3", "8@-2", "m@-1", "10@0"} << 1;
        // The second packet 3 becomes a block of its own at the same position, so a duplicate does
        // not move the time on and is not counted as lost.
        QTest::addRow("%s: a duplicate", mode)
            << queued << QVector<quint32>{3, 3, 4, 5, 6} << QStringList{"3@-3", "3@-3"} << 0;
    }
}

void TestSetupBlocksCollectorThread::sequences()
{
    QFETCH(bool, queued);
    QFETCH(QVector<quint32>, sequences);
    QFETCH(QStringList, expected);
    QFETCH(int, lost);

    DataMonitoringApplication source;
    Recorder owner;
    SetupBlocksCollectorThread collector(&owner, &Recorder::onBlock, &Recorder::onState);
    SetupValuesUsage usage;
    usage.reset(1);
    QVERIFY(collector.attachSource(&source, packet(sequences[0]), &usage, queued));
    emitFromWorker(source, sequences.mid(1));
    // Delivers what is queued for the collector alone. Without this call the queued rows would see
    // no blocks.
    QCoreApplication::sendPostedEvents(&collector);

    // Ten samples of 5 ms a packet.
    QCOMPARE(describe(owner.blocks, 50, {5, 6, 7, 8, 9, 11}, 10), expected);
    QCOMPARE(collector.packetsLost(), lost);
    QCOMPARE(owner.lost.last(), lost);
}

// A value takes 10 samples of 2 bytes, so columns lie 20 bytes apart per value: 3 * 20 = 60, and
// (19 - 11) * 20 = 160. Columns copied elsewhere would not keep these distances.
void TestSetupBlocksCollectorThread::usedValuesPointIntoThePacket_data()
{
    QTest::addColumn<QVector<int>>("values");
    QTest::addColumn<QVector<qptrdiff>>("offsets");
    QTest::newRow("bands 0 and 3 of the first input") << QVector<int>{0, 3} << QVector<qptrdiff>{0, 60};
    QTest::newRow("preview of the second input and voltage 4")
        << QVector<int>{11, 19} << QVector<qptrdiff>{0, 160};
}

void TestSetupBlocksCollectorThread::usedValuesPointIntoThePacket()
{
    QFETCH(QVector<int>, values);
    QFETCH(QVector<qptrdiff>, offsets);

    DataMonitoringApplication source;
    Recorder owner;
    SetupBlocksCollectorThread collector(&owner, &Recorder::onBlock, &Recorder::onState);
    SetupValuesUsage usage;
    for (int value : values)
        usage.setUsed(value, true);
    QVERIFY(collector.attachSource(&source, packet(1), &usage, false));
    emitFromWorker(source, {2, 3, 4});

    QCOMPARE(describe(owner.blocks, 50, values, 10), QStringList{"1@-3"});
    QCOMPARE(owner.blocks[0].offsets, offsets);
}

// Each channel has five consecutive values and one more: 0 to 4 with 10, or 5 to 9 with 11.
void TestSetupBlocksCollectorThread::usageReset_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QVector<int>>("used");
    QTest::newRow("first AE input") << 0 << QVector<int>{0, 1, 2, 3, 4, 10};
    QTest::newRow("second AE input") << 1 << QVector<int>{5, 6, 7, 8, 9, 11};
}

void TestSetupBlocksCollectorThread::usageReset()
{
    QFETCH(int, channel);
    QFETCH(QVector<int>, used);

    SetupValuesUsage usage;
    // Marks set beforehand, so that the checks below also prove that reset() clears old ones: 19
    // belongs to neither channel's set, and nothing may stay shown.
    usage.setUsed(19, true);
    usage.setShown(0, true);
    usage.reset(channel);
    QVector<int> found;
    for (int value = 0; value < SetupValuesUsage::kValueCount; ++value) {
        if (usage.isUsed(value))
            found << value;
        QVERIFY(!usage.isShown(value));
    }
    QCOMPARE(found, used);
    QCOMPARE(usage.usedCount(), 6);
    QCOMPARE(usage.channel(), channel);
    QCOMPARE((QVector<int>{usage.firstMinimum(), usage.firstMaximum(), usage.secondMinimum(), usage.secondMaximum(),
                           usage.thirdMinimum(), usage.thirdMaximum()}),
             (QVector<int>{0, 1999, 0, 65535, -1999, 1999}));
}

// Lets a whole burst pile up before the test's thread delivers any of it, then sends more packets.
// A slot overwritten while its columns are still due would turn up as "torn" or under another
// sequence number.
void TestSetupBlocksCollectorThread::fullRingKeepsTheColumnsHandedOut()
{
    DataMonitoringApplication source;
    Recorder owner;
    SetupBlocksCollectorThread collector(&owner, &Recorder::onBlock, &Recorder::onState);
    SetupValuesUsage usage;
    usage.reset(0);
    QVERIFY(collector.attachSource(&source, packet(1), &usage, true));

    // The columns of the slots still waiting keep their packets.
    emitFromWorker(source, FullRingScenario::burst());
    QCoreApplication::sendPostedEvents(&collector);
    emitFromWorker(source, FullRingScenario::after());
    QCoreApplication::sendPostedEvents(&collector);

    QCOMPARE(describe(owner.blocks, 50, {0, 1, 2, 3, 4, 10}, 10), FullRingScenario::blocks());
    QCOMPARE(collector.packetsLost(), FullRingScenario::kLost);
}

QTEST_MAIN(TestSetupBlocksCollectorThread)

#include "tst_SetupBlocksCollectorThread.moc"
