#pragma once

#include "gui/ui/src/Middleware/data/Fixed2DTypeArray.h"

#include <log4cxx/logger.h>

#include <QByteArray>
#include <QMutex>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <cstring>
#include <memory>

namespace tovren::Quorvel::monitoring {

// What the measurement and the setup collector share: the positions of their ring of packet slots,
// the sequence bookkeeping, the bounded gap filling, the reception state and the guard that lets a
// detach return only when no packet is in flight. The subclasses own the slots and the conversion.
//
// Threads: the receiving side runs in the thread that emits the source's data signal; the
// converting side runs there too, or in the collector's own thread (the GUI thread) with queued
// data. Attach and detach run in the GUI thread.
class AbstractBlocksCollectorThread : public QThread
{
    Q_OBJECT

public:
    using ReceptionStateCallback = void (*)(QObject* owner, qint32 timeBehind, qint32 occurredBufferUnderRuns,
                                            qint32 packetsLost, qint32 packetsDuplicated, qint32 timeLoss);
    // Milliseconds since the epoch.
    using Clock = qint64 (*)();

    static constexpr int kRingSlots = 20;
    // Conversion trails reception by this many packets from the attach on.
    static constexpr int kHeldBackPackets = 3;
    // The longest recording of an AE graph in samples; no single gap is filled with more.
    static constexpr qint64 kMaxRecordingSamples = 899968;

    ~AbstractBlocksCollectorThread() override;

    static log4cxx::LoggerPtr getLogger();

    bool isValid() const { return m_valid; }
    bool isAttached() const { return m_attached; }
    int samplesPerPacket() const { return m_samplesPerPacket; }
    bool useQueuedData() const { return m_useQueuedData; }
    qint32 packetsLost() const { return static_cast<qint32>(m_packetsLost.load(std::memory_order_relaxed)); }
    qint32 packetsDuplicated() const
    {
        return static_cast<qint32>(m_packetsDuplicated.load(std::memory_order_relaxed));
    }
    // The clock of the attach and receive times; the system clock unless a test gives its own.
    void setClock(Clock clock) { m_clock = clock; }

    // Disconnects the source and returns once no packet of it is in flight, so the owner may delete
    // the collector afterwards. The owner must not hold the mutex its callbacks take meanwhile: the
    // packet in flight may be waiting for it. False when not attached or the disconnect failed.
    bool detachSource();

protected:
    // Holds the receiving side for one packet; a detach waits until it is gone.
    class Flight
    {
    public:
        explicit Flight(AbstractBlocksCollectorThread& collector);
        ~Flight();
        Flight(const Flight&) = delete;
        Flight& operator=(const Flight&) = delete;
        bool isAccepted() const { return m_accepted; }

    private:
        AbstractBlocksCollectorThread& m_collector;
        bool m_accepted = false;
    };

    // A gap to fill before a packet: count missing blocks, the first at this position after the base.
    struct Gap
    {
        qint64 firstPosition = 0;
        qint64 count = 0;
    };

    AbstractBlocksCollectorThread(QObject* owner, ReceptionStateCallback stateCallback, const char* objectName,
                                  const char* sourceSignal, const char* receiveSlot);

    // Logs the failed checks of an attach and detaches a previous source. False without usage record.
    bool prepareAttach(QObject* source, bool haveUsage);
    void resetPositions();
    // A block of one fill value, samples-per-packet rows of the columns, allocated once per attach.
    template <int Fill>
    static std::unique_ptr<Fixed2DTypeArray<short, Fill>> makeBlock(int columns, int rows)
    {
        auto block = std::make_unique<Fixed2DTypeArray<short, Fill>>(quint32(columns), quint32(rows), 1);
        block->setBlockRows(quint32(rows));
        block->resize(quint32(rows));
        return block;
    }

    // The end of a successful attach, times in units per packet (samples, or milliseconds): the
    // first packet is fed, then the source connected. False, with the collector detached, when
    // the connection fails.
    template <class Feed>
    bool startReception(QObject* source, bool useQueuedData, int samplesPerPacket, qint64 timeUnitsPerPacket,
                        quint32 firstSequence, Feed feedFirstPacket)
    {
        beginReception(source, useQueuedData, samplesPerPacket, timeUnitsPerPacket, firstSequence);
        // Fed before the connection exists, so no packet of the source can overtake it.
        feedFirstPacket();
        return connectSource();
    }

    // Receiving side, inside a Flight. The slot to write the next packet into; -1 when every slot
    // holds a packet not yet converted, so the packet is dropped before any bookkeeping and its
    // sequence number later counts as lost.
    int claimSlot() const;
    // The packet of the claimed slot has been written.
    void publishSlot(quint32 sequence);

    // Copies the packet byte for byte into the next free slot and keeps its sequence number; false
    // when the packet goes no further (detached, or the ring is full).
    template <class Packet>
    bool storePacket(const Flight& flight, Packet* ring, const Packet& packet)
    {
        if (!flight.isAccepted())
            return false;
        const int slot = claimSlot();
        if (slot < 0)
            return false;
        std::memcpy(static_cast<void*>(&ring[slot]), &packet, sizeof(Packet));
        publishSlot(ring[slot].getSequenceNumber());
        return true;
    }

    // The receiving slot's work: the packet stored, then converted at once or, with queued data,
    // announced to the collector's own thread.
    template <class Collector, class Packet>
    void receivePacket(Collector* collector, Packet* ring, const Packet& packet, void (Collector::*announce)(),
                       void (Collector::*convert)())
    {
        const Flight flight(*this);
        if (!storePacket(flight, ring, packet))
            return;
        if (m_useQueuedData)
            (collector->*announce)();
        else
            (collector->*convert)();
    }

    // Converting side. The slot of the next packet to convert, or -1 while it is held back.
    int takeSlot() const;
    Gap gapBefore(quint32 sequence);
    qint64 blockTime(qint64 position) const { return position * m_timeUnitsPerPacket; }
    qint64 positionOf(quint32 sequence) const { return static_cast<qint64>(sequence) - m_baseSequence; }
    void releaseSlot();
    void reportState(qint64 time);

    virtual bool hasUsage() const = 0;
    virtual void forgetUsage() = 0;

    QObject* m_pOwner = nullptr;
    bool m_valid = false;

private:
    void beginReception(QObject* source, bool useQueuedData, int samplesPerPacket, qint64 timeUnitsPerPacket,
                        quint32 firstSequence);
    bool connectSource();
    void forgetSource();

    ReceptionStateCallback m_stateCallback = nullptr;
    const char* m_sourceSignal;
    const char* m_receiveSlot;
    QPointer<QObject> m_pSource;
    // Apart from the source, which may die first: its packets may still be on their way.
    bool m_attached = false;
    Clock m_clock;

    // A recursive mutex, so that a callback may detach from inside the packet it is handed.
    QRecursiveMutex m_flightMutex;
    bool m_accepting = false;

    // Positions count packets since the attach; a slot is the position modulo the ring size.
    std::atomic<qint64> m_written{0};
    std::atomic<qint64> m_released{0};
    qint64 m_converted = 0;

    qint64 m_baseSequence = -1;
    qint64 m_lastSequence = -1;
    qint64 m_lastConvertedSequence = -1;
    qint64 m_maxGapBlocks = 0;
    qint64 m_timeUnitsPerPacket = 0;
    int m_samplesPerPacket = 0;
    bool m_useQueuedData = false;
    bool m_reportState = true;
    std::atomic<quint32> m_packetsLost{0};
    std::atomic<quint32> m_packetsDuplicated{0};
    qint64 m_attachTime = 0;
    std::atomic<qint64> m_lastReceiveTime{0};
};

} // namespace tovren::Quorvel::monitoring
