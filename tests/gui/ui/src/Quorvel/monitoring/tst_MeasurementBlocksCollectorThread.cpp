#include "gui/ui/src/Quorvel/monitoring/MeasurementBlocksCollectorThread.h"
#include "gui/ui/src/Quorvel/monitoring/MeasurementValuesUsage.h"
#include "platform/application/DataMonitoringApplication.h"
#include "tests/support/FullRingScenario.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MeasurementPacketBytes.h"

#include <QMetaMethod>
#include <QSemaphore>
#include <QtTest>

#include <atomic>
#include <limits>
#include <thread>

using namespace tovren::Quorvel;
using namespace tovren::Quorvel::monitoring;
using common_messages::monitoring::CMeasurementData;
using tovren::Application::DataMonitoringApplication;
using tovren::test::FullRingScenario;
using tovren::test::LogCapture;
using tovren::test::MeasurementPacketBytes;

namespace {

constexpr short kMissing = -13108;
const QVector<qint32> kAllToModule0 = {0, 0, 0, 0, 0, 0};

// Every sample says which packet (below 300), channel and row it came from, so a block shows where
// it was read.
qint16 sampleOf(quint32 sequence, int channel, int row)
{
    return qint16((sequence % 300) * 100 + channel * 10 + row % 10);
}

MeasurementPacketBytes packetBytes(quint32 sequence, const QVector<qint32>& assignments = kAllToModule0,
                                   quint16 count = 32, quint16 legacyCount = 0)
{
    MeasurementPacketBytes bytes;
    bytes.assignments(assignments).scaleInfo(7).maxValue(4000).sequence(sequence).count(count).legacyCount(legacyCount);
    for (int channel = 0; channel < 10; ++channel) {
        for (int row = 0; row < 32; ++row)
            bytes.sample(channel, row, sampleOf(sequence, channel, row));
    }
    return bytes;
}

CMeasurementData packet(quint32 sequence)
{
    return packetBytes(sequence).packet();
}

// The owner of the collector: keeps what both callbacks hand over, from whichever thread.
class Recorder : public QObject
{
public:
    struct Block
    {
        qint64 time = 0;
        QVector<short> samples;
        bool isMissing() const
        {
            return std::all_of(samples.begin(), samples.end(), [](short s) { return s == kMissing; });
        }
    };
    struct State
    {
        qint32 timeBehind, underRuns, lost, duplicated, timeLoss;
    };

    static void onBlock(QObject* owner, const Fixed2DConstantColumnsPointer<short>& block, quint64 time)
    {
        auto* self = static_cast<Recorder*>(owner);
        self->active.fetch_add(1);
        if (self->blockHook)
            self->blockHook(*self);
        {
            QMutexLocker lock(&self->mutex);
            self->blocks.append({qint64(time), QVector<short>(block.pointer, block.pointer + self->blockSize)});
        }
        self->active.fetch_sub(1);
    }
    static void onState(QObject* owner, qint32 behind, qint32 underRuns, qint32 lost, qint32 duplicated,
                        qint32 timeLoss)
    {
        auto* self = static_cast<Recorder*>(owner);
        QMutexLocker lock(&self->mutex);
        self->states.append({behind, underRuns, lost, duplicated, timeLoss});
    }

    int blockCount()
    {
        QMutexLocker lock(&mutex);
        return blocks.size();
    }

    int blockSize = 0;
    QMutex mutex;
    QVector<Block> blocks;
    QVector<State> states;
    std::atomic<int> active{0};
    std::function<void(Recorder&)> blockHook;
};

// A data-monitoring block that tells when something disconnects from it.
class ProbeSource : public DataMonitoringApplication
{
public:
    QSemaphore disconnected;

protected:
    void disconnectNotify(const QMetaMethod& signal) override
    {
        if (signal.name() == "measurementDataReceived")
            disconnected.release();
    }
};

void emitFromWorker(DataMonitoringApplication& source, const QVector<CMeasurementData>& packets)
{
    std::thread worker([&] {
        for (const CMeasurementData& data : packets)
            emit source.measurementDataReceived(data);
    });
    worker.join();
}

QVector<CMeasurementData> packets(const QVector<quint32>& sequences)
{
    QVector<CMeasurementData> list;
    for (quint32 sequence : sequences)
        list.append(packet(sequence));
    return list;
}

// What a row of a sequence table expects: "14@1" the block of packet 14 at packet position 1,
// "m@-1" a block of missing samples at position -1.
QStringList describe(const QVector<Recorder::Block>& blocks, int spp, int columns,
                     const QVector<int>& channels)
{
    QStringList list;
    for (const Recorder::Block& block : blocks) {
        const qint64 position = block.time / spp;
        if (block.isMissing()) {
            list << QStringLiteral("m@%1").arg(position);
            continue;
        }
        // The packet is the one whose samples fill every cell.
        const quint32 sequence = quint32(block.samples[0] / 100);
        bool whole = true;
        for (int row = 0; row < spp; ++row) {
            for (int column = 0; column < columns; ++column)
                whole = whole && block.samples[row * columns + column] == sampleOf(sequence, channels[column], row);
        }
        list << (whole ? QStringLiteral("%1@%2").arg(sequence).arg(position) : QStringLiteral("torn"));
    }
    return list;
}

// A collector of module 0 on a source of its own, with its owner.
struct Rig
{
    Rig() { owner.blockSize = 32 * 8; }
    bool attach(const CMeasurementData& first, bool queued)
    {
        usage.fill(first);
        return collector.attachSource(&source, first, &usage, queued);
    }

    DataMonitoringApplication source;
    Recorder owner;
    MeasurementBlocksCollectorThread collector{&owner, &Recorder::onBlock, &Recorder::onState};
    MeasurementValuesUsage usage{0};
};

std::atomic<qint64> g_now{1000000};
qint64 testClock()
{
    return g_now.load();
}

} // namespace

class TestMeasurementBlocksCollectorThread : public QObject
{
    Q_OBJECT

private slots:
    void usedColumns_data();
    void usedColumns();
    void samplesPerPacket_data();
    void samplesPerPacket();
    void sequences_data();
    void sequences();
    void receptionState_data();
    void receptionState();
    void attachRefusals_data();
    void attachRefusals();
    void reattach();
    void detachWaitsForPacketInFlight();
    void fullRingDropsBeforeBookkeeping();
    void hugeJumpFillsOneRecording();
};

void TestMeasurementBlocksCollectorThread::usedColumns_data()
{
    QTest::addColumn<qint32>("module");
    QTest::addColumn<QVector<qint32>>("assignments");
    QTest::addColumn<QVector<int>>("channels");
    QTest::newRow("every source on module 0") << 0 << QVector<qint32>{0, 0, 0, 0, 0, 0}
                                              << QVector<int>{0, 1, 2, 3, 6, 7, 8, 9};
    QTest::newRow("only AE 1 on module 1") << 1 << QVector<qint32>{1, 0, 0, 0, 0, 0} << QVector<int>{0, 2};
    QTest::newRow("AE 2 and voltages 2, 4") << 1 << QVector<qint32>{0, 1, 0, 1, 0, 1} << QVector<int>{1, 3, 7, 9};
    QTest::newRow("voltages only") << 1 << QVector<qint32>{0, 0, 1, 1, 1, 1} << QVector<int>{6, 7, 8, 9};
}

void TestMeasurementBlocksCollectorThread::usedColumns()
{
    QFETCH(qint32, module);
    QFETCH(QVector<qint32>, assignments);
    QFETCH(QVector<int>, channels);

    DataMonitoringApplication source;
    Recorder owner;
    owner.blockSize = 32 * channels.size();
    MeasurementBlocksCollectorThread collector(&owner, &Recorder::onBlock, &Recorder::onState);
    QVERIFY(collector.isValid());
    QCOMPARE(collector.objectName(), QStringLiteral("MeasurementBlocksCollectorThread"));

    MeasurementValuesUsage usage(module);
    const CMeasurementData first = packetBytes(40, assignments).packet();
    usage.fill(first);
    QCOMPARE(usage.maxValue(), 4000);
    QCOMPARE(usage.scaleInfo(), 7);
    QCOMPARE(usage.usedCount(), channels.size());
    QVERIFY(collector.attachSource(&source, first, &usage, false));
    QVector<CMeasurementData> rest;
    for (quint32 sequence : {41u, 42u, 43u})
        rest.append(packetBytes(sequence, assignments).packet());
    emitFromWorker(source, rest);

    QCOMPARE(describe(owner.blocks, 32, channels.size(), channels), QStringList{"40@-3"});
}

void TestMeasurementBlocksCollectorThread::samplesPerPacket_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("legacyCount");
    QTest::addColumn<int>("spp");
    QTest::addColumn<bool>("converted");
    QTest::newRow("both counts 0: 32") << 0 << 0 << 32 << true;
    QTest::newRow("count 16") << 16 << 0 << 16 << true;
    QTest::newRow("only the legacy count") << 0 << 8 << 8 << true;
    QTest::newRow("the count wins") << 4 << 24 << 4 << true;
    QTest::newRow("more than an array holds") << 40 << 0 << 40 << false;
}

void TestMeasurementBlocksCollectorThread::samplesPerPacket()
{
    QFETCH(int, count);
    QFETCH(int, legacyCount);
    QFETCH(int, spp);
    QFETCH(bool, converted);

    DataMonitoringApplication source;
    Recorder owner;
    owner.blockSize = spp * 8;
    MeasurementBlocksCollectorThread collector(&owner, &Recorder::onBlock, &Recorder::onState);
    MeasurementValuesUsage usage(0);
    const CMeasurementData first = packetBytes(100, kAllToModule0, quint16(count), quint16(legacyCount)).packet();
    usage.fill(first);
    QVERIFY(collector.attachSource(&source, first, &usage, false));
    QCOMPARE(collector.samplesPerPacket(), spp);

    // Later packets declare other counts; the first packet's count holds.
    QVector<CMeasurementData> rest;
    for (quint32 sequence : {101u, 102u, 103u, 104u})
        rest.append(packetBytes(sequence, kAllToModule0, 32, 0).packet());
    emitFromWorker(source, rest);

    QCOMPARE(owner.blocks.size(), 2);
    QCOMPARE(owner.blocks[0].time, qint64(-3 * spp));
    QCOMPARE(owner.blocks[1].time, qint64(-2 * spp));
    const QVector<int> channels{0, 1, 2, 3, 6, 7, 8, 9};
    if (converted) {
        QCOMPARE(describe(owner.blocks, spp, 8, channels), (QStringList{"100@-3", "101@-2"}));
    } else {
        // Nothing is converted; the block keeps its fill.
        for (const Recorder::Block& block : owner.blocks)
            QVERIFY(std::all_of(block.samples.begin(), block.samples.end(), [](short s) { return s == -32768; }));
    }
}

void TestMeasurementBlocksCollectorThread::sequences_data()
{
    QTest::addColumn<bool>("queued");
    QTest::addColumn<QVector<quint32>>("sequences");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("lost");
    QTest::addColumn<int>("duplicated");
    for (bool queued : {false, true}) {
        const char* mode = queued ? "queued" : "direct";
        QTest::addRow("%s: in order, first three held back", mode)
            << queued << QVector<quint32>{10, 11, 12, 13, 14} << QStringList{"10@-3", "11@-2"} << 0 << 0;
        QTest::addRow("%s: 12 and 13 lost", mode)
            << queued << QVector<quint32>{10, 11, 14, 15, 16, 17}
            << QStringList{"10@-3", "11@-2", "m@-1", "m@0", "14@1"} << 2 << 0;
        QTest::addRow("%s: a duplicate", mode) << queued << QVector<quint32>{5, 5, 6, 7, 8, 9}
                                               << QStringList{"5@-3", "5@-3", "6@-2"} << 0 << 1;
        QTest::addRow("%s: backwards, then a gap after it", mode)
            << queued << QVector<quint32>{20, 21, 19, 22, 23, 24, 25}
            << QStringList{"20@-3", "21@-2", "19@-4", "m@-3", "m@-2", "22@-1"} << 2 << 0;
    }
}

void TestMeasurementBlocksCollectorThread::sequences()
{
    QFETCH(bool, queued);
    QFETCH(QVector<quint32>, sequences);
    QFETCH(QStringList, expected);
    QFETCH(int, lost);
    QFETCH(int, duplicated);

    Rig rig;
    Recorder& owner = rig.owner;
    MeasurementBlocksCollectorThread& collector = rig.collector;
    QVERIFY(rig.attach(packet(sequences[0]), queued));
    std::thread::id converting;
    owner.blockHook = [&](Recorder&) { converting = std::this_thread::get_id(); };
    emitFromWorker(rig.source, packets(sequences.mid(1)));
    if (queued) {
        QVERIFY(owner.blocks.isEmpty());
        QCoreApplication::sendPostedEvents(&collector);
        QCOMPARE(converting, std::this_thread::get_id());
    } else {
        QVERIFY(converting != std::this_thread::get_id());
    }

    QCOMPARE(describe(owner.blocks, 32, 8, {0, 1, 2, 3, 6, 7, 8, 9}), expected);
    QCOMPARE(collector.packetsLost(), lost);
    QCOMPARE(collector.packetsDuplicated(), duplicated);
    // A state after every block of a packet, none after a block of missing samples.
    const int packetBlocks = int(std::count_if(owner.blocks.begin(), owner.blocks.end(),
                                               [](const Recorder::Block& b) { return !b.isMissing(); }));
    QCOMPARE(owner.states.size(), packetBlocks);
    QCOMPARE(owner.states.last().lost, lost);
    QCOMPARE(owner.states.last().duplicated, duplicated);
    QCOMPARE(owner.states.last().timeBehind, 0);
    QCOMPARE(owner.states.last().underRuns, 0);
}

void TestMeasurementBlocksCollectorThread::receptionState_data()
{
    QTest::addColumn<int>("msPerPacket");
    QTest::addColumn<QVector<int>>("timeLoss");
    // Packet k is converted when packet k + 3 arrives; its time is (k - 3) x 32 samples of 1 ms.
    QTest::newRow("at the real rate: three packets behind") << 32 << QVector<int>{-192, -192, -192};
    QTest::newRow("clock standing") << 0 << QVector<int>{-96, -64, -32};
    QTest::newRow("slower than real time") << 40 << QVector<int>{-216, -224, -232};
}

void TestMeasurementBlocksCollectorThread::receptionState()
{
    QFETCH(int, msPerPacket);
    QFETCH(QVector<int>, timeLoss);

    Rig rig;
    rig.collector.setClock(&testClock);
    QVERIFY(rig.attach(packet(0), false));
    std::thread worker([&] {
        for (quint32 sequence = 1; sequence <= 5; ++sequence) {
            g_now.fetch_add(msPerPacket);
            emit rig.source.measurementDataReceived(packet(sequence));
        }
    });
    worker.join();

    QVector<int> losses;
    for (const Recorder::State& state : rig.owner.states)
        losses << state.timeLoss;
    QCOMPARE(losses, timeLoss);
}

namespace {

enum class Refusal { NoUsage, NoUsedChannel, NoSource };

} // namespace

Q_DECLARE_METATYPE(Refusal)

void TestMeasurementBlocksCollectorThread::attachRefusals_data()
{
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<int>("warnings");
    QTest::newRow("no usage record") << Refusal::NoUsage << 1;
    QTest::newRow("no channel of the module") << Refusal::NoUsedChannel << 0;
    QTest::newRow("no source") << Refusal::NoSource << 1;
}

void TestMeasurementBlocksCollectorThread::attachRefusals()
{
    QFETCH(Refusal, refusal);
    QFETCH(int, warnings);

    DataMonitoringApplication source;
    Recorder owner;
    owner.blockSize = 32 * 8;
    MeasurementBlocksCollectorThread collector(&owner, &Recorder::onBlock, &Recorder::onState);
    MeasurementValuesUsage usage(refusal == Refusal::NoUsedChannel ? 1 : 0);
    usage.fill(packet(1));
    LogCapture log(QStringLiteral("tovren.QtAssert"));
    QVERIFY(!collector.attachSource(refusal == Refusal::NoSource ? nullptr : &source, packet(1),
                                    refusal == Refusal::NoUsage ? nullptr : &usage, false));
    QCOMPARE(log.texts(QStringLiteral("WARN")).size(), warnings);
    QVERIFY(!collector.isAttached());
    QVERIFY(!collector.detachSource());

    emitFromWorker(source, packets({2, 3, 4, 5, 6}));
    QVERIFY(owner.blocks.isEmpty());
}

void TestMeasurementBlocksCollectorThread::reattach()
{
    DataMonitoringApplication first;
    DataMonitoringApplication second;
    Recorder owner;
    owner.blockSize = 32 * 8;
    MeasurementBlocksCollectorThread collector(&owner, &Recorder::onBlock, &Recorder::onState);
    MeasurementValuesUsage usage(0);
    usage.fill(packet(1));
    QVERIFY(collector.attachSource(&first, packet(1), &usage, true));
    emitFromWorker(first, packets({2, 3, 4, 9}));

    {
        // An attach while attached is a failed check, and the old source is let go.
        LogCapture log(QStringLiteral("tovren.QtAssert"));
        QVERIFY(collector.attachSource(&second, packet(150), &usage, true));
        QCOMPARE(log.texts(QStringLiteral("WARN")).size(), 1);
    }
    emitFromWorker(first, packets({10, 11, 12, 13}));
    emitFromWorker(second, packets({151, 152, 153}));
    // The conversions still queued from the first attachment find only the new packets.
    QCoreApplication::sendPostedEvents(&collector);
    QCOMPARE(describe(owner.blocks, 32, 8, {0, 1, 2, 3, 6, 7, 8, 9}), QStringList{"150@-3"});
    QCOMPARE(collector.packetsLost(), 0);

    QVERIFY(collector.detachSource());
    QVERIFY(!collector.detachSource());
    emitFromWorker(second, packets({154, 155}));
    QCoreApplication::sendPostedEvents(&collector);
    QCOMPARE(owner.blocks.size(), 1);

    QVERIFY(collector.attachSource(&second, packet(250), &usage, false));
    emitFromWorker(second, packets({251, 252, 253}));
    QCOMPARE(describe(owner.blocks.mid(1), 32, 8, {0, 1, 2, 3, 6, 7, 8, 9}), QStringList{"250@-3"});
}

void TestMeasurementBlocksCollectorThread::detachWaitsForPacketInFlight()
{
    ProbeSource source;
    Recorder owner;
    owner.blockSize = 32 * 8;
    auto* collector = new MeasurementBlocksCollectorThread(&owner, &Recorder::onBlock, &Recorder::onState);
    MeasurementValuesUsage usage(0);
    usage.fill(packet(0));
    QVERIFY(collector->attachSource(&source, packet(0), &usage, false));

    // The first block's hand-over stops inside the owner's callback until the detach has begun.
    QSemaphore entered;
    QSemaphore proceed;
    std::atomic<bool> stopped{false};
    owner.blockHook = [&](Recorder&) {
        if (stopped.exchange(true))
            return;
        entered.release();
        proceed.acquire();
    };
    std::atomic<bool> stop{false};
    std::thread worker([&] {
        for (quint32 sequence = 1; !stop.load(); ++sequence)
            emit source.measurementDataReceived(packet(sequence));
    });
    std::thread releaser([&] {
        source.disconnected.acquire();
        proceed.release(1000000);
    });
    entered.acquire();

    QVERIFY(collector->detachSource());
    QCOMPARE(owner.active.load(), 0);
    const int blocks = owner.blockCount();
    delete collector;
    // The source goes on emitting into nothing.
    for (int i = 0; i < 50; ++i)
        emit source.measurementDataReceived(packet(100000));
    stop.store(true);
    worker.join();
    releaser.join();
    QCOMPARE(owner.blockCount(), blocks);
}

void TestMeasurementBlocksCollectorThread::fullRingDropsBeforeBookkeeping()
{
    Rig rig;
    QVERIFY(rig.attach(packet(1), true));

    emitFromWorker(rig.source, packets(FullRingScenario::burst()));
    // Dropped before the bookkeeping: nothing counted yet.
    QCOMPARE(rig.collector.packetsLost(), 0);
    QCoreApplication::sendPostedEvents(&rig.collector);
    emitFromWorker(rig.source, packets(FullRingScenario::after()));
    QCoreApplication::sendPostedEvents(&rig.collector);

    QCOMPARE(describe(rig.owner.blocks, 32, 8, {0, 1, 2, 3, 6, 7, 8, 9}), FullRingScenario::blocks());
    QCOMPARE(rig.collector.packetsLost(), FullRingScenario::kLost);
}

void TestMeasurementBlocksCollectorThread::hugeJumpFillsOneRecording()
{
    Rig rig;
    QVERIFY(rig.attach(packet(1), false));
    LogCapture log(QStringLiteral("tovren.Quorvel.monitoring"), log4cxx::Level::getWarn());
    // After a device restart the numbers jump by billions.
    const quint32 restart = 4000000000u;
    emitFromWorker(rig.source, packets({2, 3, 4, restart, restart + 1, restart + 2, restart + 3, restart + 4}));

    const qint64 recordingBlocks = 899968 / 32;
    const QVector<Recorder::Block>& blocks = rig.owner.blocks;
    QCOMPARE(blocks.size(), int(4 + recordingBlocks + 2));
    for (int i = 0; i < blocks.size(); ++i) {
        QCOMPARE(blocks[i].time, qint64(i - 3) * 32);
        QCOMPARE(blocks[i].isMissing(), i >= 4 && i < 4 + recordingBlocks);
    }
    QCOMPARE(rig.collector.packetsLost(), std::numeric_limits<qint32>::max());
    QCOMPARE(log.texts(QStringLiteral("WARN")).size(), 1);
}

QTEST_MAIN(TestMeasurementBlocksCollectorThread)

#include "tst_MeasurementBlocksCollectorThread.moc"
