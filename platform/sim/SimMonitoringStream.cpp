/*
 * Streams simulated measurement and setup packets from one background thread to two sinks.
 * setSnapshot and emitNow start that thread on demand; run then sends the injected packets first,
 * lets produce make those whose due time has come by m_clock, and sleeps until more is due.
 * m_mutex guards the settings, the queues and the snapshot, but is released while a packet is
 * filled and handed to its sink, so a sink may call the setters. Sent measurement packets also go
 * into a history with a mutex of its own.
 */
#include "platform/sim/SimMonitoringStream.h"

#include <algorithm>
#include <chrono>

namespace tovren::Application::sim {

using common_messages::monitoring::CMeasurementData;
using common_messages::monitoring::CSetupData;

namespace {

// The longest a streaming thread sleeps without looking at the clock: a clock that is moved on
// without a kick is still seen within this.
constexpr std::chrono::milliseconds LongestSleep{SimMonitoringStream::MeasurementPeriodMs};

} // namespace

SimMonitoringStream::SimMonitoringStream(MeasurementSink measurementSink, SetupSink setupSink)
    : m_measurementSink(std::move(measurementSink))
    , m_setupSink(std::move(setupSink))
{
    // Steady time counted from construction: the default clock starts near 0, and setting the
    // system's wall clock does not shift due times.
    const auto start = std::chrono::steady_clock::now();
    m_clock = [start] {
        return qint64(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                          .count());
    };
}

SimMonitoringStream::~SimMonitoringStream()
{
    stop();
}

// Due times already set are not converted, so a clock with another origin belongs in place before
// a stream is switched on. The clock is called with m_mutex held and must not call back into
// methods that lock it.
void SimMonitoringStream::setClock(Clock clock)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_clock = std::move(clock);
}

void SimMonitoringStream::setSnapshot(const SimMonitoringSnapshot& snapshot)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // A stream starts when it is switched on, not when the thread next looks: the first packet is
    // due one period later.
    const qint64 now = m_clock();
    // Only a change from off to on sets a due time, so a new snapshot of a running stream keeps
    // its rhythm. Sequence numbers and device time go on from where they were, even after a pause.
    if (snapshot.supervising && !m_snapshot.supervising)
        m_measurementLane.nextDueMs = now + MeasurementPeriodMs;
    if (snapshot.settingUp && !m_snapshot.settingUp)
        m_setupLane.nextDueMs = now + SetupPeriodMs;
    m_snapshot = snapshot;
    if (anyStreaming())
        ensureThread(lock);
    m_wake.notify_all();
}

SimMonitoringSnapshot SimMonitoringStream::snapshot() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_snapshot;
}

// Not to be called from a sink: sinks run on the very thread that is joined here.
void SimMonitoringStream::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_wake.notify_all();
    }
    // Joined without the lock, because run needs m_mutex to finish its current packet and see
    // m_stopping.
    if (m_thread.joinable())
        m_thread.join();
    m_idle.notify_all();
}

void SimMonitoringStream::setLossRate(double rate, quint32 seed)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lossRate = rate;
    m_lossRandom.seed(seed);
}

void SimMonitoringStream::setDuplicateEvery(int n)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_duplicateEvery = qMax(0, n);
}

void SimMonitoringStream::setReorderEvery(int n)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_reorderEvery = qMax(0, n);
}

void SimMonitoringStream::jumpSequence(quint32 skipped)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sequenceJump += skipped;
}

void SimMonitoringStream::setSampleCounts(quint16 sampleCount, quint16 legacySampleCount)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sampleCount = sampleCount;
    m_legacySampleCount = legacySampleCount;
}

// Injected packets go out as given: they skip the loss, duplicate and reorder settings and use up
// no sequence number of the lane.
void SimMonitoringStream::emitNow(const QVector<CMeasurementData>& packets)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_injectedMeasurements.insert(m_injectedMeasurements.end(), packets.begin(), packets.end());
    ensureThread(lock);
    m_wake.notify_all();
}

void SimMonitoringStream::emitNow(const QVector<CSetupData>& packets)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_injectedSetups.insert(m_injectedSetups.end(), packets.begin(), packets.end());
    ensureThread(lock);
    m_wake.notify_all();
}

// True once both queues are empty and no sink call is running, or when the stream is stopping,
// even with packets still queued; false only on timeout.
bool SimMonitoringStream::waitUntilIdle(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_idle.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] {
        return (m_injectedMeasurements.empty() && m_injectedSetups.empty() && !m_emitting) || m_stopping;
    });
}

void SimMonitoringStream::kick()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_kicked = true;
    m_wake.notify_all();
}

QVector<CMeasurementData> SimMonitoringStream::history() const
{
    std::lock_guard<std::mutex> lock(m_historyMutex);
    return QVector<CMeasurementData>(m_history.begin(), m_history.end());
}

bool SimMonitoringStream::newestPacket(CMeasurementData& packet) const
{
    std::lock_guard<std::mutex> lock(m_historyMutex);
    if (m_history.empty())
        return false;
    packet = m_history.back();
    return true;
}

// The lock parameter makes the caller hold m_mutex; a new thread waits in run until the caller
// releases it.
void SimMonitoringStream::ensureThread(std::unique_lock<std::mutex>&)
{
    if (!m_thread.joinable() && !m_stopping)
        m_thread = std::thread([this] { run(); });
}

void SimMonitoringStream::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping) {
        while (!m_stopping && (!m_injectedMeasurements.empty() || !m_injectedSetups.empty())) {
            if (!m_injectedMeasurements.empty()) {
                // Copied out before the lock is released, since emitNow may change the queue
                // during the sink call.
                const CMeasurementData packet = m_injectedMeasurements.front();
                m_injectedMeasurements.pop_front();
                emitUnlocked(lock, [&] { emitMeasurement(packet); });
            } else {
                const CSetupData packet = m_injectedSetups.front();
                m_injectedSetups.pop_front();
                emitUnlocked(lock, [&] { emitSetup(packet); });
            }
        }
        produceDue(lock);
        if (m_stopping)
            break;
        // A kick that comes while a packet is being emitted is not lost: m_kicked stays set, so
        // the next wait returns at once.
        const auto woken = [this] {
            return m_stopping || m_kicked || !m_injectedMeasurements.empty() || !m_injectedSetups.empty();
        };
        // A thread that looked every few milliseconds would wake several times per packet.
        if (anyStreaming())
            m_wake.wait_for(lock, untilNextDue(), woken);
        else
            m_wake.wait(lock, [&] { return woken() || anyStreaming(); });
        m_kicked = false;
    }
}

// An overdue packet gives the minimum of 1 ms: due at 95 with the clock at 100 is -5, clamped to
// 1. Needs m_mutex held.
std::chrono::milliseconds SimMonitoringStream::untilNextDue() const
{
    const qint64 now = m_clock();
    qint64 due = now + LongestSleep.count();
    if (m_snapshot.supervising)
        due = std::min(due, m_measurementLane.nextDueMs);
    if (m_snapshot.settingUp)
        due = std::min(due, m_setupLane.nextDueMs);
    return std::chrono::milliseconds(std::clamp<qint64>(due - now, 1, LongestSleep.count()));
}

// Takes and returns the lock held, but the guarded state may have changed in between, so callers
// check it again. m_emitting covers the gap in which a packet has left its queue but not yet
// reached its sink.
template <class Emit>
void SimMonitoringStream::emitUnlocked(std::unique_lock<std::mutex>& lock, const Emit& emitOne)
{
    m_emitting = true;
    lock.unlock();
    emitOne();
    lock.lock();
    m_emitting = false;
    m_idle.notify_all();
}

void SimMonitoringStream::produceDue(std::unique_lock<std::mutex>& lock)
{
    // The counts are copied under the lock because the fill runs without it; a change made
    // meanwhile counts from the next pass.
    produce(lock, m_measurementLane, &SimMonitoringSnapshot::supervising, MeasurementPeriodMs, m_lostMeasurements,
            [this, counts = std::make_pair(m_sampleCount, m_legacySampleCount)](
                CMeasurementData& packet, qint64 startMs, const SimMonitoringSnapshot& snapshot) {
                packet.setSampleCount(counts.first);
                packet.setLegacySampleCount(counts.second);
                // The legacy count decides when the first is 0, and MeasurementSamples when both
                // are: 0 and 50 fill 50 rows.
                const int declared = counts.first ? counts.first : counts.second;
                m_signals.fillMeasurement(packet, startMs, declared ? declared : MeasurementSamples, snapshot);
            },
            [this](const CMeasurementData& packet) { emitMeasurement(packet); });
    produce(lock, m_setupLane, &SimMonitoringSnapshot::settingUp, SetupPeriodMs, m_lostSetups,
            [this](CSetupData& packet, qint64 startMs, const SimMonitoringSnapshot& snapshot) {
                packet.setSampleCount(SetupSamples);
                packet.setLegacySampleCount(SetupSamples);
                packet.setSamplePeriodMs(SetupSamplePeriodMs);
                m_signals.fillSetup(packet, startMs, SetupSamples, SetupSamplePeriodMs, snapshot);
            },
            [this](const CSetupData& packet) { emitSetup(packet); });
}

// Makes one packet for each period passed, so a clock moved far ahead is caught up in a burst:
// with a period of 10, a due time of 100 and a clock at 125, packets due at 100, 110 and 120 go
// out and 130 is next.
template <class Packet, class Fill, class Emit>
void SimMonitoringStream::produce(std::unique_lock<std::mutex>& lock, Lane<Packet>& lane,
                                  bool SimMonitoringSnapshot::*streaming, int periodMs, std::atomic<qint64>& lost, const Fill& fill, const Emit& emitOne)
{
    if (!(m_snapshot.*streaming)) {
        // A stopped stream forgets what it held back, as a device does when it stops sending.
        lane.heldBack = false;
        return;
    }
    const qint64 now = m_clock();
    // The snapshot may change while a packet is emitted; a stream switched off stops at once.
    while (!m_stopping && m_snapshot.*streaming && lane.nextDueMs <= now) {
        // A jump applies once: with 10 next and a jump of 5 the packet gets 15 and the following
        // one 16.
        const quint32 sequence = lane.nextSequence + m_sequenceJump;
        m_sequenceJump = 0;
        lane.nextSequence = sequence + 1;
        // Lost packets count too, so a loss can use up a duplicate or reorder turn.
        ++lane.made;
        const bool isLost = m_lossRate > 0.0 && std::uniform_real_distribution<double>(0.0, 1.0)(m_lossRandom) < m_lossRate;
        const bool duplicate = m_duplicateEvery > 0 && lane.made % m_duplicateEvery == 0;
        const bool reorder = m_reorderEvery > 0 && lane.made % m_reorderEvery == 0;
        const SimMonitoringSnapshot snapshot = m_snapshot;
        const qint64 startMs = lane.deviceTimeMs;
        lane.deviceTimeMs += periodMs;
        lane.nextDueMs += periodMs;

        Packet packet;
        packet.setSequenceNumber(sequence);
        if (isLost) {
            // The samples still pass in the device; only their packet never arrives.
            emitUnlocked(lock, [&] { fill(packet, startMs, snapshot); });
            ++lost;
            continue;
        }
        emitUnlocked(lock, [&] {
            fill(packet, startMs, snapshot);
            // A held packet follows the next one that is not lost: with every third reordered, the
            // order is 1, 2, 4, 3, 5, 7, 6. Holding back goes before duplicating, so a held packet
            // is sent once.
            if (reorder && !lane.heldBack) {
                lane.held = packet;
                lane.heldBack = true;
                return;
            }
            emitOne(packet);
            if (duplicate)
                emitOne(packet);
            if (lane.heldBack) {
                lane.heldBack = false;
                emitOne(lane.held);
            }
        });
    }
}

// The packet enters the history before the sink runs, and the history lock is released by then, so
// a sink can already read it through newestPacket.
void SimMonitoringStream::emitMeasurement(const CMeasurementData& packet)
{
    {
        std::lock_guard<std::mutex> lock(m_historyMutex);
        m_history.push_back(packet);
        while (int(m_history.size()) > HistoryPackets)
            m_history.pop_front();
    }
    ++m_emittedMeasurements;
    m_measurementSink(packet);
}

void SimMonitoringStream::emitSetup(const CSetupData& packet)
{
    ++m_emittedSetups;
    m_setupSink(packet);
}

} // namespace tovren::Application::sim
