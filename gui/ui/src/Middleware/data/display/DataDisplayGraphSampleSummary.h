#pragma once

#include "gui/ui/src/Middleware/data/Fixed2DBlockBuffer.h"

#include <QtGlobal>

#include <array>
#include <vector>

namespace tovren::Quorvel::data {

// The lowest and the highest sample of each channel over blocks of the recording at a few
// power-of-two sizes, kept beside a graph's sample buffer, so that the extremes of a long stretch
// of samples come from a few blocks instead of every sample. Blocks are counted from the start of
// the recording, not from the buffer's first row: when a looping buffer drops its oldest samples
// the summary drops the blocks they began, and the others stay as they are.
class DataDisplayGraphSampleSummary
{
public:
    // Block sizes 32, 256, 2048 and 16384 samples.
    static constexpr int kLevels = 4;
    static constexpr int kFirstShift = 5;
    static constexpr int kShiftStep = 3;

    // Brings the summary up to the buffer, whose row 0 is the sample firstSample of the recording
    // `recording`; a buffer of another recording, another layout or fewer samples starts it afresh.
    // Samples compare as signed or as unsigned 16-bit values.
    void follow(const Fixed2DBlockBuffer<short>& samples, quint64 firstSample, quint64 recording, bool isSigned);
    // Whether the summary describes the buffer as it is now.
    bool follows(const Fixed2DBlockBuffer<short>& samples, quint64 firstSample) const;
    // The lowest and the highest sample of rows [first, end) of the channel of the followed buffer,
    // as the buffer holds them; the rows lie inside the buffer and first < end.
    void extremes(quint32 first, quint32 end, quint32 channel, short& lowest, short& highest) const;
    bool isSigned() const { return m_flip != 0; }
    // A stretch of rows [first, end) of the followed buffer that the caller found to hold no
    // missing sample in channel 0, the gap markers' channel, and whether rows lie inside the one
    // stretch kept. Samples stay as they came, so the stretch holds while the summary follows the
    // recording; a later one that does not meet the kept stretch takes its place.
    void noteWhole(quint32 first, quint32 end);
    bool isWhole(quint32 first, quint32 end) const;
    // What the summary holds, in bytes.
    qint64 memoryBytes() const;
    // How many stretches it was asked for, ever.
    qint64 queries() const { return m_queries; }

private:
    using Key = quint16;
    struct Level
    {
        // Per block, per channel: the lowest and the highest order key.
        std::vector<Key> low;
        std::vector<Key> high;
        quint64 base = 0;  // block at index 0 of the vectors
        quint64 first = 0; // first block kept
        quint64 end = 0;   // one past the last block kept
    };

    static int shiftOf(int level) { return kFirstShift + level * kShiftStep; }
    void reset(quint64 firstSample);
    void dropBefore(quint64 firstSample);
    void extend(const Fixed2DBlockBuffer<short>& samples);
    // Keys order as the samples do: signed samples have their sign bit flipped.
    Key keyOf(short sample) const { return Key(quint16(sample) ^ m_flip); }
    short sampleOf(Key key) const { return short(quint16(key ^ m_flip)); }

    const Fixed2DBlockBuffer<short>* m_pSamples = nullptr;
    quint64 m_recording = 0;
    quint32 m_channels = 0;
    quint16 m_flip = 0x8000;
    quint64 m_start = 0; // the buffer's row 0 in the recording
    quint64 m_end = 0;   // one past its last row
    std::array<Level, kLevels> m_levels;
    // The stretch without missing sample, in samples of the recording.
    quint64 m_wholeFrom = 0;
    quint64 m_wholeTo = 0;
    mutable qint64 m_queries = 0;
};

} // namespace tovren::Quorvel::data
