/*
 * Moves packets through a ring of slots between a receiving and a converting side, keeping
 * sequence numbers on both. Reception claims a slot, lets the packet be written and publishes it;
 * conversion takes the slot, asks for the gap before it and releases it. The atomic written and
 * released positions are all that tells one side how far the other has come. An attach resets and
 * fills the bookkeeping before packets are accepted, and a detach stops acceptance under the
 * flight mutex before the source and usage record are forgotten.
 */
#include "gui/ui/src/Quorvel/monitoring/AbstractBlocksCollectorThread.h"

#include "platform/log/Log4CxxPrintWrapper.h"

#include <QDateTime>

#include <limits>

namespace tovren::Quorvel::monitoring {

namespace {

// The counters go to the owner as signed 32-bit numbers; a jump after a device restart must not
// wrap them.
void addSaturated(std::atomic<quint32>& counter, qint64 amount)
{
    // Load and store are separate steps, so two threads must not add to one counter at once;
    // storePacket ensures this by demanding a Flight.
    constexpr qint64 ceiling = std::numeric_limits<qint32>::max();
    const qint64 sum = static_cast<qint64>(counter.load(std::memory_order_relaxed)) + amount;
    counter.store(static_cast<quint32>(qMin(sum, ceiling)), std::memory_order_relaxed);
}

} // namespace

AbstractBlocksCollectorThread::Flight::Flight(AbstractBlocksCollectorThread& collector) : m_collector(collector)
{
    m_collector.m_flightMutex.lock();
    // Read under the mutex, so another thread's detach cannot change the answer during this
    // flight.
    m_accepted = m_collector.m_accepting;
}

AbstractBlocksCollectorThread::Flight::~Flight()
{
    m_collector.m_flightMutex.unlock();
}

// The owner is not made the QObject parent, so it does not delete the collector automatically. The
// signal and slot strings are kept as bare pointers and must outlive the collector.
AbstractBlocksCollectorThread::AbstractBlocksCollectorThread(QObject* owner, ReceptionStateCallback stateCallback,
                                                             const char* objectName, const char* sourceSignal,
                                                             const char* receiveSlot)
    : QThread(nullptr)
    , m_pOwner(owner)
    , m_stateCallback(stateCallback)
    , m_sourceSignal(sourceSignal)
    , m_receiveSlot(receiveSlot)
    , m_clock(&QDateTime::currentMSecsSinceEpoch)
{
    setObjectName(QString::fromLatin1(objectName));
}

AbstractBlocksCollectorThread::~AbstractBlocksCollectorThread() = default;

log4cxx::LoggerPtr AbstractBlocksCollectorThread::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Quorvel.monitoring.BlocksCollector");
    return logger;
}

// Disconnecting comes first so that no new emission reaches the collector; one already under way
// finds m_accepting false. False is also returned when the source has died, although the detach
// itself is complete.
bool AbstractBlocksCollectorThread::detachSource()
{
    if (!m_attached)
        return false;
    const bool disconnected
        = !m_pSource.isNull() && QObject::disconnect(m_pSource, m_sourceSignal, this, m_receiveSlot);
    forgetSource();
    return disconnected;
}

void AbstractBlocksCollectorThread::forgetSource()
{
    {
        // Waits for the packet in flight: it may still be using the usage record and the owner.
        m_flightMutex.lock();
        m_accepting = false;
        m_flightMutex.unlock();
    }
    m_pSource = nullptr;
    m_attached = false;
    forgetUsage();
}

bool AbstractBlocksCollectorThread::prepareAttach(QObject* source, bool haveUsage)
{
    // A null source is only logged here; QObject::connect refuses it in connectSource, which then
    // undoes the attach.
    if (!source)
        QUORVEL_WARN_FAILED_CHECK_MSG("attachSource without a source");
    if (!haveUsage) {
        QUORVEL_WARN_FAILED_CHECK_MSG("attachSource without a usage record");
        return false;
    }
    if (isAttached()) {
        QUORVEL_WARN_FAILED_CHECK_MSG("attachSource while attached");
        detachSource();
    }
    return true;
}

// Writes plain fields without the flight mutex, so no packet may be in flight. The value -1 means
// "none yet" and cannot clash with an unsigned sequence number.
void AbstractBlocksCollectorThread::resetPositions()
{
    m_written.store(0);
    m_released.store(0);
    m_converted = 0;
    m_samplesPerPacket = 0;
    m_timeUnitsPerPacket = 0;
    m_maxGapBlocks = 0;
    m_useQueuedData = false;
    m_baseSequence = -1;
    m_lastSequence = -1;
    m_lastConvertedSequence = -1;
    m_packetsLost.store(0);
    m_packetsDuplicated.store(0);
    m_attachTime = 0;
    m_lastReceiveTime.store(0);
}

void AbstractBlocksCollectorThread::beginReception(QObject* source, bool useQueuedData, int samplesPerPacket,
                                                   qint64 timeUnitsPerPacket, quint32 firstSequence)
{
    m_pSource = source;
    m_attached = true;
    m_useQueuedData = useQueuedData;
    m_samplesPerPacket = samplesPerPacket;
    m_timeUnitsPerPacket = timeUnitsPerPacket;
    // Whole packets only: 1024 samples per packet give 899968 / 1024 = 878 blocks.
    // samplesPerPacket must not be zero.
    m_maxGapBlocks = qMax<qint64>(1, kMaxRecordingSamples / samplesPerPacket);
    // The held-back packets move the base, so the first block's time lies that many packets before 0.
    m_baseSequence = static_cast<qint64>(firstSequence) + kHeldBackPackets;
    if (m_stateCallback) {
        m_attachTime = m_clock();
        m_lastReceiveTime.store(m_attachTime);
    }
    // Acceptance opens last, so a Flight that sees it also sees the fields set above.
    m_flightMutex.lock();
    m_accepting = true;
    m_flightMutex.unlock();
}

bool AbstractBlocksCollectorThread::connectSource()
{
    // The direct connection runs the slot in the emitting thread, whichever thread the collector
    // lives in.
    if (QObject::connect(m_pSource, m_sourceSignal, this, m_receiveSlot, Qt::DirectConnection))
        return true;
    forgetSource();
    resetPositions();
    return false;
}

int AbstractBlocksCollectorThread::claimSlot() const
{
    const qint64 written = m_written.load(std::memory_order_relaxed);
    // With 20 written and none released the ring is full; with 23 written and 4 released, slot 3
    // is free. The acquire ensures the converter has finished with the slot.
    if (written - m_released.load(std::memory_order_acquire) >= kRingSlots)
        return -1;
    return static_cast<int>(written % kRingSlots);
}

void AbstractBlocksCollectorThread::publishSlot(quint32 sequence)
{
    if (m_stateCallback)
        m_lastReceiveTime.store(m_clock(), std::memory_order_relaxed);
    const qint64 s = sequence;
    // From 10 to 14 counts 3 lost, and 14 again counts one duplicate. A lower number counts as
    // neither, yet becomes the new reference.
    if (m_lastSequence >= 0 && s >= m_lastSequence) {
        if (s - m_lastSequence > 1)
            addSaturated(m_packetsLost, s - m_lastSequence - 1);
        else if (s == m_lastSequence)
            addSaturated(m_packetsDuplicated, 1);
    }
    m_lastSequence = s;
    // The release store comes after the slot is written, so takeSlot never hands out a
    // half-written packet.
    m_written.store(m_written.load(std::memory_order_relaxed) + 1, std::memory_order_release);
}

int AbstractBlocksCollectorThread::takeSlot() const
{
    // With nothing converted, three written packets yield -1 and the fourth frees slot 0 for
    // conversion.
    if (m_written.load(std::memory_order_acquire) <= m_converted + kHeldBackPackets)
        return -1;
    return static_cast<int>(m_converted % kRingSlots);
}

// Call this before positionOf for the same packet, because a capped gap moves the base. With base
// 103 and 105 converted last, packet 109 gives first position 3 and count 3, and itself lands on
// position 6.
AbstractBlocksCollectorThread::Gap AbstractBlocksCollectorThread::gapBefore(quint32 sequence)
{
    Gap gap;
    const qint64 s = sequence;
    if (m_lastConvertedSequence >= 0 && s - m_lastConvertedSequence > 1) {
        const qint64 skipped = s - m_lastConvertedSequence - 1;
        gap.firstPosition = m_lastConvertedSequence + 1 - m_baseSequence;
        gap.count = qMin(skipped, m_maxGapBlocks);
        if (skipped > m_maxGapBlocks) {
            QUORVEL_WARN(getLogger(), "sequence jump from %lld to %lld: %lld missing blocks filled, the rest counted lost",
                         static_cast<long long>(m_lastConvertedSequence), static_cast<long long>(s),
                         static_cast<long long>(gap.count));
            // Later blocks follow the filled gap instead of the sequence numbers.
            m_baseSequence += skipped - m_maxGapBlocks;
        }
    }
    m_lastConvertedSequence = s;
    return gap;
}

// Call only when the slot is no longer read, since reception may overwrite it at once.
void AbstractBlocksCollectorThread::releaseSlot()
{
    ++m_converted;
    m_released.store(m_converted, std::memory_order_release);
}

void AbstractBlocksCollectorThread::reportState(qint64 time)
{
    if (!m_reportState || !m_stateCallback || !hasUsage())
        return;
    const qint64 elapsed = m_clock() - m_attachTime;
    // Unsigned subtraction keeps the difference right across a 32-bit wrap: time 5000 against 5200
    // elapsed gives -200.
    const qint32 timeLoss = static_cast<qint32>(static_cast<quint32>(time) - static_cast<quint32>(elapsed));
    m_stateCallback(m_pOwner, 0, 0, packetsLost(), packetsDuplicated(), timeLoss);
}

} // namespace tovren::Quorvel::monitoring
