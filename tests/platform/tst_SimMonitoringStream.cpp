/*
 * Runs a simulated monitoring block on a clock moved by hand and checks what its streaming thread
 * delivers, how commands are answered, when a set may change and what an export holds. Each test
 * builds its own Bench, starts a state with run() where packets are wanted, then calls advance(),
 * which moves the clock and wakes the thread. Packets land in PacketLog from that thread, so the
 * tests wait for a count with QTRY_COMPARE or for waitUntilIdle() before they read the log.
 * Command answers take another path, through the timer of the answer script.
 */
#include "platform/application/DataMonitoringModule.h"
#include "platform/sim/SimAnswerScript.h"
#include "platform/sim/SimDataMonitoringApplication.h"
#include "platform/sim/SimDataMonitoringModule.h"
#include "platform/sim/SimMonitoringStream.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QFile>
#include <QMutex>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

using namespace tovren::Application;
using namespace tovren::Application::sim;
using common_messages::monitoring::CMeasurementData;
using common_messages::monitoring::CMonitoringSet;
using common_messages::monitoring::CMonitoringStatus;
using common_messages::monitoring::CSetupData;
using tovren::test::TimerProbe;
using BlockAction = std::function<void(SimDataMonitoringApplication&)>;
using StreamAction = std::function<void(SimMonitoringStream&)>;
// QFETCH and addColumn carry values through QVariant, so both function types must be declared as
// metatypes, at global scope and ahead of their first use in a test table.
Q_DECLARE_METATYPE(BlockAction)
Q_DECLARE_METATYPE(StreamAction)

namespace {

// What the streaming thread delivered, recorded in that thread.
class PacketLog : public QObject
{
    Q_OBJECT

public:
    explicit PacketLog(SimDataMonitoringApplication* block)
    {
        // The direct connection runs the slot in the emitting thread. The log lives in the test's
        // thread, so the default connection would queue each packet until an event loop ran, and
        // onMeasurement() would then see the wrong thread.
        connect(block, &DataMonitoringApplication::measurementDataReceived, this, &PacketLog::onMeasurement,
                Qt::DirectConnection);
        connect(block, &DataMonitoringApplication::setupDataReceived, this, &PacketLog::onSetup,
                Qt::DirectConnection);
    }

    // The getters return a copy taken under the lock, so a test can walk the list while the
    // streaming thread goes on appending.
    QList<CMeasurementData> measurements() const { QMutexLocker lock(&m_mutex); return m_measurements; }
    QList<CSetupData> setups() const { QMutexLocker lock(&m_mutex); return m_setups; }
    int measurementCount() const { QMutexLocker lock(&m_mutex); return m_measurements.size(); }
    int setupCount() const { QMutexLocker lock(&m_mutex); return m_setups.size(); }
    QList<quint32> sequences() const
    {
        QMutexLocker lock(&m_mutex);
        QList<quint32> result;
        for (const CMeasurementData& packet : m_measurements)
            result << packet.getSequenceNumber();
        return result;
    }
    // Also true while nothing has been recorded, so it proves something only after a check that
    // packets arrived.
    bool allFromOtherThread() const { return !m_fromGuiThread; }

private:
    void onMeasurement(const CMeasurementData& data)
    {
        // Keeps an earlier hit: a later packet from the streaming thread does not clear the flag.
        m_fromGuiThread = m_fromGuiThread || QThread::currentThread() == qApp->thread();
        QMutexLocker lock(&m_mutex);
        m_measurements << data;
    }
    void onSetup(const CSetupData& data)
    {
        m_fromGuiThread = m_fromGuiThread || QThread::currentThread() == qApp->thread();
        QMutexLocker lock(&m_mutex);
        m_setups << data;
    }

    // Mutable because the const getters lock it too.
    mutable QMutex m_mutex;
    QList<CMeasurementData> m_measurements;
    QList<CSetupData> m_setups;
    // Atomic because allFromOtherThread() reads it without taking the mutex.
    std::atomic<bool> m_fromGuiThread{false};
};

// A simulated monitoring block on a clock the test moves.
struct Bench
{
    Bench()
    {
        // Device time stands at 0 until advance() is called, so the number of packets due follows
        // from the test's own steps and not from how fast the machine runs.
        block.stream()->setClock([this] { return clockMs.load(); });
        // Sets as a configured device holds them, so the AE inputs follow a set.
        for (const Enums::MonitoringModule id : Enums::validMonitoringModuleEnumValues())
            block.simModule(id)->holdSet(CMonitoringSet(), true);
    }
    // The log goes first; the thread must not be inside it then.
    ~Bench() { block.stream()->stop(); }

    // Marks just the given module as started and hands the status straight to the block, with no
    // command and no scripted answer in between.
    void run(int state, Enums::MonitoringModule module)
    {
        CMonitoringStatus status;
        status.setState(state);
        status.setStarted(module, true);
        block.holdStatus(status);
    }
    // Moves device time on and lets the thread catch up.
    void advance(qint64 ms)
    {
        // The clock moves before the kick; woken first, the thread could read the old time and
        // find nothing due. The call does not wait for the packets, so callers must.
        clockMs += ms;
        block.stream()->kick();
    }

    // The order of the members matters: the block takes the script's address and the log connects
    // to the block, so each must be built after the one it uses. Destruction runs the other way
    // round.
    std::atomic<qint64> clockMs{0};
    SimAnswerScript script;
    SimDataMonitoringApplication block{&script};
    PacketLog log{&block};
};

// The receivers read setup samples as unsigned words.
double meanOf(const QList<CSetupData>& packets, int channel)
{
    double sum = 0;
    int count = 0;
    for (const CSetupData& packet : packets) {
        // Reads every row a packet can hold and does not look at its declared sample count.
        // Through the cast a sample of -1 counts as 65535.
        for (int row = 0; row < CSetupData::MaxSamples; ++row, ++count)
            sum += quint16(packet.getSample(channel, row));
    }
    // An empty list gives 0 instead of a division by zero.
    return count ? sum / count : 0.0;
}

} // namespace

class TestSimMonitoringStream : public QObject
{
    Q_OBJECT

private slots:
    void supervisionStreamsAtTheRealRate();
    void lossRateShowsAsLostPackets();
    void scriptHooksShapeTheSequence_data();
    void scriptHooksShapeTheSequence();
    void givenPacketsComeFromTheThreadNow();
    void commandsAnswerFromTheEventLoop_data();
    void commandsAnswerFromTheEventLoop();
    void setupPacketsOnlyInTheSetupState();
    void runningModuleKeepsItsSet();
    void exportReadsBack();
};

void TestSimMonitoringStream::supervisionStreamsAtTheRealRate()
{
    Bench bench;
    bench.run(CMonitoringStatus::NormalState, Enums::MonitoringModule1);
    // 3 s of device time: a packet every 32 ms, the first one 32 ms after the start.
    bench.advance(3000);
    // 3000 / 32 is 93.75, so 93 whole periods have passed: the last packet was due at 2976 and the
    // next is due at 3008.
    QTRY_COMPARE(bench.log.measurementCount(), 93);
    QList<quint32> expected;
    for (quint32 sequence = 1; sequence <= 93; ++sequence)
        expected << sequence;
    QCOMPARE(bench.log.sequences(), expected);
    QVERIFY(bench.log.allFromOtherThread());
    const CMeasurementData first = bench.log.measurements().first();
    QCOMPARE(first.getSampleCount(), quint16(32));
    QCOMPARE(first.getChannelAssignment(CMeasurementData::AE1Source), 0);
    QCOMPARE(first.getChannelAssignment(CMeasurementData::AE2Source), 1);
    QCOMPARE(bench.log.setupCount(), 0);

    bench.advance(7);  // 3007 ms: the 94th packet is due at 3008
    // Lands exactly on 3008, so this also pins that a packet is due when the clock reaches its
    // time, not only once it has passed it.
    bench.advance(1);
    QTRY_COMPARE(bench.log.measurementCount(), 94);

    // Stopped, the thread makes nothing more however far the clock moves.
    bench.block.holdStatus(CMonitoringStatus());
    // QTRY_COMPARE would not do here: the count is 94 already, so it would pass before the thread
    // had its turn. Waiting for idle gives an unwanted packet the chance to show up.
    QVERIFY(bench.block.stream()->waitUntilIdle(10000));
    bench.advance(3000);
    QVERIFY(bench.block.stream()->waitUntilIdle(10000));
    QCOMPARE(bench.log.measurementCount(), 94);
}

void TestSimMonitoringStream::lossRateShowsAsLostPackets()
{
    Bench bench;
    bench.block.stream()->setLossRate(0.1, 7);
    bench.run(CMonitoringStatus::NormalState, Enums::MonitoringModule2);
    bench.advance(1000 * SimMonitoringStream::MeasurementPeriodMs);
    // Neither count is known beforehand, but together they must reach the 1000 periods, which also
    // tells that the thread has caught up.
    QTRY_COMPARE(bench.log.measurementCount() + bench.block.stream()->lostMeasurementCount(), qint64(1000));

    // What the receiver sees as gaps is what the device lost, near the rate asked for.
    const QList<quint32> sequences = bench.log.sequences();
    // Losses ahead of the first received packet leave no pair to compare: a first sequence of 4
    // means that 1 to 3 were lost. The loop counts the holes between neighbours, so 5 followed by
    // 8 adds 2. The arithmetic is unsigned and relies on rising numbers; a repeated one would wrap
    // to a huge gap.
    qint64 gaps = sequences.first() - 1;
    for (int i = 1; i < sequences.size(); ++i)
        gaps += sequences[i] - sequences[i - 1] - 1;
    // Losses after the last received packet: if 998 came last, 999 and 1000 are missing.
    gaps += 1000 - sequences.last();
    QCOMPARE(gaps, bench.block.stream()->lostMeasurementCount());
    // A rate of 0.1 over 1000 packets gives about 100 losses; the limits leave 40 either way for
    // chance.
    QVERIFY2(gaps > 60 && gaps < 140, qPrintable(QString::number(gaps)));
}

void TestSimMonitoringStream::scriptHooksShapeTheSequence_data()
{
    QTest::addColumn<StreamAction>("hook");
    QTest::addColumn<QList<quint32>>("sequences");
    QTest::addColumn<QList<quint16>>("counts");  // sample count, legacy count of the first packet

    QTest::newRow("untouched") << StreamAction([](SimMonitoringStream&) {})
                               << QList<quint32>{1, 2, 3, 4, 5, 6, 7, 8} << QList<quint16>{32, 32};
    // Eight periods give ten packets here, as 3 and 6 go out a second time under the same number.
    QTest::newRow("every third twice") << StreamAction([](SimMonitoringStream& s) { s.setDuplicateEvery(3); })
                                       << QList<quint32>{1, 2, 3, 3, 4, 5, 6, 6, 7, 8} << QList<quint16>{32, 32};
    // Packet 3 is held back until 4 has gone out, and 6 until 7, so the count stays at eight.
    QTest::newRow("every third after its successor")
        << StreamAction([](SimMonitoringStream& s) { s.setReorderEvery(3); })
        << QList<quint32>{1, 2, 4, 3, 5, 7, 6, 8} << QList<quint16>{32, 32};
    // The jump sets the number last used, so the next packet carries one more. These values lie
    // above 2147483647 and would turn negative if read as signed 32-bit numbers.
    QTest::newRow("jump of a restart") << StreamAction([](SimMonitoringStream& s) { s.jumpSequence(4000000000u); })
                                       << QList<quint32>{4000000001u, 4000000002u, 4000000003u, 4000000004u,
                                                         4000000005u, 4000000006u, 4000000007u, 4000000008u}
                                       << QList<quint16>{32, 32};
    QTest::newRow("legacy count only") << StreamAction([](SimMonitoringStream& s) { s.setSampleCounts(0, 16); })
                                       << QList<quint32>{1, 2, 3, 4, 5, 6, 7, 8} << QList<quint16>{0, 16};
    QTest::newRow("oversized count") << StreamAction([](SimMonitoringStream& s) { s.setSampleCounts(40, 40); })
                                     << QList<quint32>{1, 2, 3, 4, 5, 6, 7, 8} << QList<quint16>{40, 40};
}

void TestSimMonitoringStream::scriptHooksShapeTheSequence()
{
    QFETCH(StreamAction, hook);
    QFETCH(QList<quint32>, sequences);
    QFETCH(QList<quint16>, counts);

    Bench bench;
    // The hook goes in before the module starts, so it already shapes the first packet.
    hook(*bench.block.stream());
    bench.run(CMonitoringStatus::NormalState, Enums::MonitoringModule1);
    bench.advance(8 * SimMonitoringStream::MeasurementPeriodMs);
    QTRY_COMPARE(bench.log.sequences(), sequences);
    const CMeasurementData first = bench.log.measurements().first();
    QCOMPARE(first.getSampleCount(), counts[0]);
    // A sample count of 0 makes the legacy count the valid one. With {0, 16} rows 16 to 31 must be
    // zero; with {40, 40} the limit is 32, the loop below has no rows and the tail check passes
    // trivially.
    QCOMPARE(first.getLegacySampleCount(), counts[1]);
    // Samples beyond the declared count stay zero; a count above 32 fills all 32.
    const int declared = qMin(32, int(counts[0] ? counts[0] : counts[1]));
    bool tailZero = true;
    for (int row = declared; row < 32; ++row)
        tailZero = tailZero && first.getSample(6, row) == 0;  // Voltage 1 never reads 0
    QVERIFY(tailZero);
    // The last declared row, 15 or 31, must hold a value, so the zero tail starts exactly at the
    // count and not earlier.
    QVERIFY(first.getSample(6, declared - 1) != 0);
}

void TestSimMonitoringStream::givenPacketsComeFromTheThreadNow()
{
    Bench bench;
    QVector<CMeasurementData> packets(3);
    packets[0].setSequenceNumber(10);
    packets[1].setSequenceNumber(11);
    // The hole between 11 and 14 must arrive as given: the stream does not renumber these packets.
    packets[2].setSequenceNumber(14);
    QVector<CSetupData> setups(1);
    setups[0].setSequenceNumber(7);
    bench.block.stream()->emitNow(packets);
    bench.block.stream()->emitNow(setups);
    // Nothing streams (no module runs): only the given packets arrive, from the thread.
    QVERIFY(bench.block.stream()->waitUntilIdle(10000));
    QCOMPARE(bench.log.sequences(), (QList<quint32>{10, 11, 14}));
    QCOMPARE(bench.log.setupCount(), 1);
    QCOMPARE(bench.log.setups().first().getSequenceNumber(), quint32(7));
    QVERIFY(bench.log.allFromOtherThread());
}

void TestSimMonitoringStream::commandsAnswerFromTheEventLoop_data()
{
    QTest::addColumn<BlockAction>("command");
    // The signals differ in their arguments, so their SIGNAL() strings are what fits one column;
    // QSignalSpy accepts that form.
    QTest::addColumn<QByteArray>("answer");

    CMonitoringStatus supervise;
    supervise.setSupervisionStarted(Enums::MonitoringModule1);
    CMonitoringSet set;
    set.setActiveModule(Enums::MonitoringModule2);
    set.setSetNumber(2);
    // The lambda captures the status by value because it runs later, in the test function, when
    // this local is gone.
    QTest::newRow("status") << BlockAction([supervise](SimDataMonitoringApplication& b) { b.sendStatus(supervise); })
                            << QByteArray(SIGNAL(statusChanged()));
    QTest::newRow("active set to its module")
        << BlockAction([set](SimDataMonitoringApplication& b) { b.sendActiveSet(set); })
        << QByteArray(SIGNAL(activeSetChanged(tovren::Application::Enums::MonitoringModule)));
    QTest::newRow("active set request")
        << BlockAction([](SimDataMonitoringApplication& b) { b.requestActiveSet(Enums::MonitoringModule2); })
        << QByteArray(SIGNAL(activeSetReceived(common_messages::monitoring::CMonitoringSet,
                                               tovren::Application::Enums::MonitoringModule)));
    QTest::newRow("parameters request") << BlockAction([](SimDataMonitoringApplication& b) { b.requestParameters(); })
                                        << QByteArray(SIGNAL(parametersChanged()));
}

void TestSimMonitoringStream::commandsAnswerFromTheEventLoop()
{
    QFETCH(BlockAction, command);
    QFETCH(QByteArray, answer);

    // A refusal must be answered with the same single signal as an acceptance, so a caller waiting
    // for it is not left hanging. The fresh Bench keeps the two rounds apart.
    for (const SimAnswerScript::Answer scripted : {SimAnswerScript::Accept, SimAnswerScript::Refuse}) {
        Bench bench;
        bench.script.setDelay(0);
        bench.script.setAnswer(scripted);
        QSignalSpy spy(&bench.block, answer.constData());
        command(bench.block);
        // Nothing may be emitted from inside the command call itself; the answer comes when the
        // script's timer fires.
        QCOMPARE(spy.count(), 0);
        QVERIFY(TimerProbe::fire(bench.script.answerTimer()));
        QCOMPARE(spy.count(), 1);
    }
}

void TestSimMonitoringStream::setupPacketsOnlyInTheSetupState()
{
    Bench bench;
    CMonitoringSet set;
    set.aeChannel1()->setAEBandPass(4);
    // Only the first input gets an offset. The comparison with the second input further down rests
    // on that.
    set.aeChannel1()->setAEOffset(3000);
    bench.block.simModule(Enums::MonitoringModule1)->holdSet(set, true);
    bench.run(CMonitoringStatus::SetupState, Enums::MonitoringModule1);
    bench.advance(20 * SimMonitoringStream::SetupPeriodMs);
    QTRY_COMPARE(bench.log.setupCount(), 20);
    QCOMPARE(bench.log.measurementCount(), 0);

    const QList<CSetupData> setups = bench.log.setups();
    QCOMPARE(setups.first().getSampleCount(), quint16(10));
    QCOMPARE(setups.first().getSamplePeriodMs(), quint16(5));
    QCOMPARE(setups.first().getMarker(), quint8(1));
    // Every band stands in the upper half of its word; the first input's offset lifts each of its
    // bands above the second input's, which keeps no offset; the previews keep their own scale.
    for (int band = 0; band < 5; ++band) {
        QVERIFY(meanOf(setups, band) > 32768);
        QVERIFY(meanOf(setups, 5 + band) > 32768);
        // Channels 0 to 4 are the first input's bands and 5 to 9 the second's. Of the offset of
        // 3000, 1000 is left for differences between the two inputs' own signals.
        QVERIFY(meanOf(setups, band) - meanOf(setups, 5 + band) > 2000);
    }
    QVERIFY(meanOf(setups, 10) > 3000);
    QVERIFY(meanOf(setups, 11) < 2000);

    // Back to supervision: measurement packets only.
    CMonitoringStatus supervise;
    supervise.setSupervisionStarted(Enums::MonitoringModule1);
    bench.block.holdStatus(supervise);
    bench.advance(10 * SimMonitoringStream::MeasurementPeriodMs);
    QTRY_COMPARE(bench.log.measurementCount(), 10);
    // The clock has moved on by ten measurement periods, and the setup count must not have grown
    // with it.
    QCOMPARE(bench.log.setupCount(), 20);
}

void TestSimMonitoringStream::runningModuleKeepsItsSet()
{
    Bench bench;
    QVERIFY(bench.block.isSetChangeAllowed(Enums::MonitoringModule1));
    bench.run(CMonitoringStatus::NormalState, Enums::MonitoringModule1);
    QVERIFY(!bench.block.isSetChangeAllowed(Enums::MonitoringModule1));
    QVERIFY(bench.block.isSetChangeAllowed(Enums::MonitoringModule2));
    // The value 7 is refused although no module of that number was started, so not running is not
    // enough to be allowed a change.
    QVERIFY(!bench.block.isSetChangeAllowed(Enums::MonitoringModule(7)));

    // Input faults come by script and reach the cache at once.
    QSignalSpy errors(&bench.block, &DataMonitoringApplication::errorStatusChanged);
    common_messages::monitoring::CErrorStatus fault;
    fault.setChannelSensorShorted(1, true);
    bench.block.holdErrorStatus(fault);
    // Checked with no event loop in between, so the signal has to be emitted within
    // holdErrorStatus().
    QCOMPARE(errors.count(), 1);
    QVERIFY(bench.block.getCachedErrorStatus().isChannelSensorShorted(1));
}

void TestSimMonitoringStream::exportReadsBack()
{
    Bench bench;
    DataMonitoringModule* module1 = bench.block.moduleById(Enums::MonitoringModule1);
    QVERIFY(!module1->canExport());
    bench.run(CMonitoringStatus::NormalState, Enums::MonitoringModule1);
    bench.advance(5 * SimMonitoringStream::MeasurementPeriodMs);
    QTRY_COMPARE(bench.log.measurementCount(), 5);
    QVERIFY(module1->canExport());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("module1.csv"));
    QVERIFY(module1->exportSupervisionData(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts);
    // Module 1 holds AE 1 (with Crash 1) and the first two voltages.
    QCOMPARE(lines.first(), QStringLiteral("time_ms;sequence;AE1;Crash1;Voltage1;Voltage2"));
    // One header line plus 32 rows for each of the 5 packets makes 161.
    QCOMPARE(lines.size(), 1 + 5 * 32);
    const QList<CMeasurementData> packets = bench.log.measurements();
    // The rows on either side of a packet border and the two ends of the file. Row 32, for
    // example, is sample 0 of the second packet, and its time of 32 shows that the samples lie 1
    // ms apart across the border.
    for (const int row : {0, 31, 32, 159}) {
        const CMeasurementData& packet = packets[row / 32];
        const QStringList expected{QString::number(row), QString::number(packet.getSequenceNumber()),
                                   QString::number(packet.getSample(0, row % 32)),
                                   QString::number(packet.getSample(2, row % 32)),
                                   QString::number(packet.getSample(6, row % 32)),
                                   QString::number(packet.getSample(7, row % 32))};
        QCOMPARE(lines[1 + row].split(';'), expected);
    }

    // The folder does not exist, so the file cannot be created and the export must report failure.
    QVERIFY(!module1->exportSupervisionData(dir.filePath(QStringLiteral("missing/folder/x.csv"))));
    // A module none of whose sources stream has nothing to export.
    bench.block.assignAllChannelsTo(Enums::MonitoringModule2);
    bench.advance(SimMonitoringStream::MeasurementPeriodMs);
    QTRY_COMPARE(bench.log.measurementCount(), 6);
    // Module 1 is still started and had data to export a moment ago; losing its channels is what
    // takes the export away.
    QVERIFY(!module1->canExport());
    QVERIFY(bench.block.moduleById(Enums::MonitoringModule2)->canExport());
}

QUORVEL_TEST_MAIN(TestSimMonitoringStream)

#include "tst_SimMonitoringStream.moc"
