#pragma once

#include "platform/common_messages/monitoring/CMeasurementData.h"
#include "platform/common_messages/monitoring/CSetupData.h"
#include "platform/sim/SimMonitoringSignals.h"
#include "platform/sim/SimMonitoringSnapshot.h"

#include <QVector>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <random>
#include <thread>

namespace tovren::Application::sim {

// The receiving thread of a simulated monitoring block: it emits measurement packets (32 samples of
// 1 ms, one every 32 ms) while a module supervises and setup packets (10 samples of 5 ms, one every
// 50 ms) in the setup state, at the rate the clock gives, catching up after a stall as a device's
// buffer would. It reads only the snapshot it is given and keeps the last minutes of measurement
// packets for export.
//
// For tests: the clock is a seam, packets can be lost at a seeded rate, repeated, swapped or given
// other sample counts, the sequence can jump, and given packets can be emitted from the thread now.
class SimMonitoringStream
{
public:
    using Clock = std::function<qint64()>;
    using MeasurementSink = std::function<void(const common_messages::monitoring::CMeasurementData&)>;
    using SetupSink = std::function<void(const common_messages::monitoring::CSetupData&)>;

    static constexpr int MeasurementSamples = 32;
    static constexpr int MeasurementPeriodMs = 32;
    static constexpr int SetupSamples = 10;
    static constexpr int SetupSamplePeriodMs = 5;
    static constexpr int SetupPeriodMs = SetupSamples * SetupSamplePeriodMs;
    static constexpr int HistoryMinutes = 2;
    static constexpr int HistoryPackets = HistoryMinutes * 60 * 1000 / MeasurementPeriodMs;

    SimMonitoringStream(MeasurementSink measurementSink, SetupSink setupSink);
    // Stops the thread; no packet is emitted after it returns.
    ~SimMonitoringStream();

    // Milliseconds of a monotonic clock; set before anything streams. Read by the thread only.
    void setClock(Clock clock);
    void setSnapshot(const SimMonitoringSnapshot& snapshot);
    SimMonitoringSnapshot snapshot() const;
    // Ends the thread; later calls stream nothing.
    void stop();

    // Script hooks, taken by the next packet made.
    void setLossRate(double rate, quint32 seed);
    // Every n-th packet twice, every n-th packet after its successor; 0 for none.
    void setDuplicateEvery(int n);
    void setReorderEvery(int n);
    // The next packet's sequence number skips this many numbers.
    void jumpSequence(quint32 skipped);
    // The counts written into measurement packets (the samples filled follow the count, up to 32).
    void setSampleCounts(quint16 sampleCount, quint16 legacySampleCount);

    // The thread emits these packets in order as soon as it can, before any packet it makes.
    void emitNow(const QVector<common_messages::monitoring::CMeasurementData>& packets);
    void emitNow(const QVector<common_messages::monitoring::CSetupData>& packets);
    // True once every packet given to emitNow() was emitted and the thread is not inside an
    // emission; false when that did not happen within the timeout.
    bool waitUntilIdle(int timeoutMs);
    // Makes the thread look at the clock now instead of at its next tick.
    void kick();

    qint64 emittedMeasurementCount() const { return m_emittedMeasurements; }
    qint64 lostMeasurementCount() const { return m_lostMeasurements; }
    qint64 emittedSetupCount() const { return m_emittedSetups; }
    qint64 lostSetupCount() const { return m_lostSetups; }
    // The measurement packets emitted during the last minutes, oldest first.
    QVector<common_messages::monitoring::CMeasurementData> history() const;
    // False while the history is empty.
    bool newestPacket(common_messages::monitoring::CMeasurementData& packet) const;

private:
    // One stream's progress, under the lock; what it holds back belongs to the thread alone.
    template <class Packet>
    struct Lane
    {
        qint64 nextDueMs = 0;
        qint64 deviceTimeMs = 0;
        quint32 nextSequence = 1;
        qint64 made = 0;
        bool heldBack = false;
        Packet held;
    };

    void ensureThread(std::unique_lock<std::mutex>& lock);
    void run();
    bool anyStreaming() const { return m_snapshot.supervising || m_snapshot.settingUp; }
    // How long the thread may sleep before a streaming lane's next packet is due; called with the lock held.
    std::chrono::milliseconds untilNextDue() const;
    // Makes and emits the packets the clock says are due; called with the lock held, emits without.
    void produceDue(std::unique_lock<std::mutex>& lock);
    // Fill makes the packet's samples outside the lock; Emit hands it on.
    template <class Packet, class Fill, class Emit>
    void produce(std::unique_lock<std::mutex>& lock, Lane<Packet>& lane, bool SimMonitoringSnapshot::*streaming,
                 int periodMs,
                 std::atomic<qint64>& lost, const Fill& fill, const Emit& emitOne);
    // Emits with the lock released, marking the thread busy for waitUntilIdle().
    template <class Emit>
    void emitUnlocked(std::unique_lock<std::mutex>& lock, const Emit& emitOne);
    void emitMeasurement(const common_messages::monitoring::CMeasurementData& packet);
    void emitSetup(const common_messages::monitoring::CSetupData& packet);

    MeasurementSink m_measurementSink;
    SetupSink m_setupSink;
    Clock m_clock;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::thread m_thread;
    bool m_stopping = false;
    bool m_kicked = false;
    bool m_emitting = false;

    SimMonitoringSnapshot m_snapshot;
    double m_lossRate = 0.0;
    std::mt19937 m_lossRandom{1};
    int m_duplicateEvery = 0;
    int m_reorderEvery = 0;
    quint32 m_sequenceJump = 0;
    quint16 m_sampleCount = MeasurementSamples;
    quint16 m_legacySampleCount = MeasurementSamples;
    std::deque<common_messages::monitoring::CMeasurementData> m_injectedMeasurements;
    std::deque<common_messages::monitoring::CSetupData> m_injectedSetups;

    // Used by the thread only.
    Lane<common_messages::monitoring::CMeasurementData> m_measurementLane;
    Lane<common_messages::monitoring::CSetupData> m_setupLane;
    SimMonitoringSignals m_signals;

    mutable std::mutex m_historyMutex;
    std::deque<common_messages::monitoring::CMeasurementData> m_history;

    std::atomic<qint64> m_emittedMeasurements{0};
    std::atomic<qint64> m_lostMeasurements{0};
    std::atomic<qint64> m_emittedSetups{0};
    std::atomic<qint64> m_lostSetups{0};
};

} // namespace tovren::Application::sim
