// Full measurement packets (every usable channel of the module used) from the data-monitoring
// signal through the collector's receive and conversion into an AE graph under the owner's mutex,
// as the AE graph view takes them. Reports the cost per packet and the share of one core that the
// device's packet rate (32 samples of 1 ms a packet) costs.

#include "gui/ui/src/Quorvel/monitoring/AEDataDisplayGraphWidget.h"
#include "gui/ui/src/Quorvel/monitoring/MeasurementBlocksCollectorThread.h"
#include "gui/ui/src/Quorvel/monitoring/MeasurementValuesColors.h"
#include "gui/ui/src/Quorvel/monitoring/MeasurementValuesUsage.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphPaintProcessor.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphValueProcessor.h"
#include "platform/application/DataMonitoringApplication.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QtTest>

#include <algorithm>

using namespace tovren::Quorvel;
using namespace tovren::Quorvel::monitoring;
using common_messages::monitoring::CMeasurementData;

namespace {

constexpr int kPacketsPerRound = 2000;
constexpr int kRounds = 15;
constexpr double kPacketsPerSecond = 1000.0 / 32.0;

// The AE graph view's side of the hand-over: its update mutex around the graph's receiveDataBlock.
class GraphOwner : public QObject
{
public:
    static void blockAvailable(QObject* owner, const Fixed2DConstantColumnsPointer<short>& block, quint64 time)
    {
        auto* self = static_cast<GraphOwner*>(owner);
        QMutexLocker lock(&self->mutex);
        self->graph.receiveDataBlock(block, time);
    }
    static void receptionState(QObject*, qint32, qint32, qint32, qint32, qint32) {}

    QMutex mutex;
    AEDataDisplayGraphWidget graph;
};

CMeasurementData fullPacket(quint32 sequence)
{
    CMeasurementData packet;
    for (int source = 0; source < CMeasurementData::SourceCount; ++source)
        packet.setChannelAssignment(source, 0);
    packet.setMaxValue(4000);
    packet.setSampleCount(32);
    packet.setSequenceNumber(sequence);
    for (int channel = 0; channel < CMeasurementData::ChannelCount; ++channel) {
        for (int row = 0; row < CMeasurementData::MaxSamples; ++row)
            packet.setSample(channel, row, qint16((sequence * 7 + quint32(channel) * 31 + quint32(row)) % 4000));
    }
    return packet;
}

} // namespace

class BenchMeasurementCollector : public QObject
{
    Q_OBJECT

private slots:
    void fullPackets_data();
    void fullPackets();
};

void BenchMeasurementCollector::fullPackets_data()
{
    QTest::addColumn<bool>("queued");
    QTest::newRow("converted in the emitting thread") << false;
    QTest::newRow("queued data, converted in the GUI thread") << true;
}

void BenchMeasurementCollector::fullPackets()
{
    QFETCH(bool, queued);

    QVector<CMeasurementData> packets;
    for (int i = 0; i < kPacketsPerRound; ++i)
        packets.append(fullPacket(quint32(i)));
    MeasurementValuesUsage usage(0);
    usage.fill(packets[0]);
    const MeasurementValuesColors colours;
    QVector<DataDisplayColorAdvice> used;
    for (int channel = 0; channel < MeasurementValueChannelCount; ++channel) {
        if (usage.isUsed(channel))
            used.append(colours[channel]);
    }
    QCOMPARE(used.size(), 8);

    tovren::Application::DataMonitoringApplication source;
    GraphOwner owner;
    QVector<qint64> nsPerPacket;
    for (int round = 0; round < kRounds; ++round) {
        owner.graph.setupChannels(used.size(), 32, used, 899968);
        owner.graph.setRecordingMode(data::DataDisplayGraphWidget::RECORDING);
        MeasurementBlocksCollectorThread collector(&owner, &GraphOwner::blockAvailable, &GraphOwner::receptionState);
        QVERIFY(collector.attachSource(&source, packets[0], &usage, queued));

        QElapsedTimer timer;
        timer.start();
        for (int i = 1; i < kPacketsPerRound; ++i) {
            emit source.measurementDataReceived(packets[i]);
            // The GUI thread keeps up, well within the ring's 17 packets of backlog.
            if (queued && i % 8 == 0)
                QCoreApplication::sendPostedEvents(&collector);
        }
        if (queued)
            QCoreApplication::sendPostedEvents(&collector);
        nsPerPacket.append(timer.nsecsElapsed() / (kPacketsPerRound - 1));

        QVERIFY(collector.detachSource());
        // Every packet but the three held back reached the graph.
        const auto* values = owner.graph.paintProcessor()->valueProcessor();
        QCOMPARE(qint64(values->lastTime() - values->firstTime()), qint64(kPacketsPerRound - 4) * 32);
        owner.graph.setRecordingMode(data::DataDisplayGraphWidget::INACTIVE);
    }

    std::sort(nsPerPacket.begin(), nsPerPacket.end());
    const double median = double(nsPerPacket[nsPerPacket.size() / 2]);
    const double share = median * 1e-9 * kPacketsPerSecond * 100.0;
    qInfo("%s: median %.0f ns a packet (best %lld, worst %lld); at %.2f packets/s that is %.4f %% of one core "
          "(both modules: %.4f %%)",
          queued ? "queued" : "direct", median, static_cast<long long>(nsPerPacket.first()),
          static_cast<long long>(nsPerPacket.last()), kPacketsPerSecond, share, 2 * share);
}

QTEST_MAIN(BenchMeasurementCollector)

#include "bench_measurementcollector.moc"
