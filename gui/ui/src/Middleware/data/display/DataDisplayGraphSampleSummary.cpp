/*
 * Keeps per-channel minimum and maximum keys for blocks of samples at four sizes and answers range
 * queries from them. follow compares the buffer with the state it last saw, starts afresh where
 * the two do not fit together, then drops outdated blocks and builds the newly completed ones,
 * coarser from finer. extremes combines those blocks with loose samples read from the buffer
 * itself, so follow has to run after the buffer changes and before the next query.
 */
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphSampleSummary.h"

#include <algorithm>
#include <cstddef>

namespace tovren::Quorvel::data {

namespace {

// Eight blocks of one level make up one block of the next.
constexpr int kFanOut = 1 << DataDisplayGraphSampleSummary::kShiftStep;

// Rounds down, so a block still being filled is not counted: sample 100 at shift 5 gives 3, the
// blocks that end by sample 96.
quint64 blocksUpTo(quint64 sample, int shift)
{
    return sample >> shift;
}

// Rounds up to the first block that starts at or after the sample: at shift 5, sample 100 gives 4
// and sample 96 gives 3.
quint64 blocksFrom(quint64 sample, int shift)
{
    return (sample + (quint64(1) << shift) - 1) >> shift;
}

} // namespace

void DataDisplayGraphSampleSummary::follow(const Fixed2DBlockBuffer<short>& samples, quint64 firstSample,
                                           quint64 recording, bool isSigned)
{
    const quint64 end = firstSample + samples.rowCount();
    // Flipping the sign bit makes unsigned comparison order signed samples: -1 becomes 0x7FFF and
    // 0 becomes 0x8000.
    const quint16 flip = isSigned ? 0x8000 : 0;
    // Samples only ever join at the end and leave at the front; anything else is a new recording.
    if (m_pSamples != &samples || recording != m_recording || samples.columnCount() != m_channels
        || flip != m_flip || firstSample < m_start || end < m_end) {
        // Only the address is kept; extremes reads through it later, so the buffer must still
        // exist then.
        m_pSamples = &samples;
        m_recording = recording;
        m_channels = samples.columnCount();
        m_flip = flip;
        reset(firstSample);
    }
    // Dropping comes before extending: it moves each level's end up to the first block that starts
    // inside the buffer, so extend never computes a row before row 0.
    dropBefore(firstSample);
    m_start = firstSample;
    m_end = end;
    extend(samples);
}

bool DataDisplayGraphSampleSummary::follows(const Fixed2DBlockBuffer<short>& samples, quint64 firstSample) const
{
    return m_pSamples == &samples && m_start == firstSample && m_end == firstSample + samples.rowCount()
           && m_channels == samples.columnCount();
}

// Kept in recording positions, so the stretch survives a shift of the buffer's rows. With [100,
// 200) kept, [200, 260) touches it and gives [100, 260), [300, 340) replaces it, and [20, 50) is
// ignored.
void DataDisplayGraphSampleSummary::noteWhole(quint32 first, quint32 end)
{
    const quint64 from = m_start + first;
    const quint64 to = m_start + end;
    if (from <= m_wholeTo && to >= m_wholeFrom) {
        m_wholeFrom = std::min(m_wholeFrom, from);
        m_wholeTo = std::max(m_wholeTo, to);
    } else if (from > m_wholeTo) {
        // The newest samples are the ones the next frames look at again.
        m_wholeFrom = from;
        m_wholeTo = to;
    }
}

bool DataDisplayGraphSampleSummary::isWhole(quint32 first, quint32 end) const
{
    return m_wholeFrom <= m_start + first && m_start + end <= m_wholeTo;
}

void DataDisplayGraphSampleSummary::reset(quint64 firstSample)
{
    m_start = m_end = firstSample;
    m_wholeFrom = m_wholeTo = firstSample;
    for (int l = 0; l < kLevels; ++l) {
        Level& level = m_levels[size_t(l)];
        level.low.clear();
        level.high.clear();
        level.base = level.first = level.end = blocksFrom(firstSample, shiftOf(l));
    }
}

void DataDisplayGraphSampleSummary::dropBefore(quint64 firstSample)
{
    for (int l = 0; l < kLevels; ++l) {
        Level& level = m_levels[size_t(l)];
        // A block that began before the buffer's first row has lost samples.
        const quint64 first = blocksFrom(firstSample, shiftOf(l));
        // Nothing kept survives, and samples between the old end and the new start may be gone
        // too, so the level restarts empty at the first block that is still complete.
        if (first >= level.end) {
            level.low.clear();
            level.high.clear();
            level.base = level.first = level.end = first;
            continue;
        }
        level.first = std::max(level.first, first);
        // The dropped blocks are erased once they are as many as the kept ones, so a looping
        // buffer's summary moves its blocks about once a ring length.
        const quint64 dropped = level.first - level.base;
        if (dropped > 0 && dropped >= level.end - level.first) {
            const auto count = std::ptrdiff_t(dropped * m_channels);
            level.low.erase(level.low.begin(), level.low.begin() + count);
            level.high.erase(level.high.begin(), level.high.begin() + count);
            level.base = level.first;
        }
    }
}

void DataDisplayGraphSampleSummary::extend(const Fixed2DBlockBuffer<short>& samples)
{
    const short* rows = samples.data();
    // The block ends stay where they are, so a later call resumes from the same place.
    if (!rows || m_channels == 0)
        return;
    const quint32 channels = m_channels;
    std::vector<Key> low(channels);
    std::vector<Key> high(channels);
    // The finest blocks from the samples.
    Level& finest = m_levels[0];
    const int shift = shiftOf(0);
    const quint64 finestEnd = blocksUpTo(m_end, shift);
    for (; finest.end < finestEnd; ++finest.end) {
        // These seeds are neutral for min and max, so the first key replaces both.
        std::fill(low.begin(), low.end(), Key(0xFFFF));
        std::fill(high.begin(), high.end(), Key(0));
        // Turns a recording position into a buffer row: with row 0 at sample 100, block 4 starts
        // at sample 128, which is row 28.
        const quint64 firstRow = (finest.end << shift) - m_start;
        const short* row = rows + std::ptrdiff_t(firstRow * channels);
        for (int r = 0; r < (1 << shift); ++r, row += channels) {
            for (quint32 c = 0; c < channels; ++c) {
                const Key key = keyOf(row[c]);
                low[c] = std::min(low[c], key);
                high[c] = std::max(high[c], key);
            }
        }
        finest.low.insert(finest.low.end(), low.begin(), low.end());
        finest.high.insert(finest.high.end(), high.begin(), high.end());
    }
    // Each coarser block from the finer ones it is made of.
    for (int l = 1; l < kLevels; ++l) {
        const Level& finer = m_levels[size_t(l - 1)];
        Level& level = m_levels[size_t(l)];
        const quint64 end = std::min(blocksUpTo(m_end, shiftOf(l)), finer.end / kFanOut);
        for (; level.end < end; ++level.end) {
            std::fill(low.begin(), low.end(), Key(0xFFFF));
            std::fill(high.begin(), high.end(), Key(0));
            // Counted from base, not first, because dropped blocks may still sit at the front of
            // the vectors.
            const size_t from = size_t(level.end * kFanOut - finer.base) * channels;
            for (int k = 0; k < kFanOut; ++k) {
                for (quint32 c = 0; c < channels; ++c) {
                    low[c] = std::min(low[c], finer.low[from + size_t(k) * channels + c]);
                    high[c] = std::max(high[c], finer.high[from + size_t(k) * channels + c]);
                }
            }
            level.low.insert(level.low.end(), low.begin(), low.end());
            level.high.insert(level.high.end(), high.begin(), high.end());
        }
    }
}

// Walks the stretch greedily. With the recording's start at row 0, rows [20, 600) take 12 samples
// up to 32, seven blocks of 32 up to 256, one block of 256, two more of 32 up to 576 and 24 last
// samples.
void DataDisplayGraphSampleSummary::extremes(quint32 first, quint32 end, quint32 channel, short& lowest,
                                             short& highest) const
{
    ++m_queries;
    Key low = 0xFFFF;
    Key high = 0;
    const quint32 channels = m_channels;
    const short* column = m_pSamples->data() + channel;
    quint64 at = m_start + first;
    const quint64 stop = m_start + end;
    while (at < stop) {
        // The coarsest kept block that starts here and ends inside the stretch.
        int found = -1;
        for (int l = kLevels - 1; l >= 0 && found < 0; --l) {
            const int shift = shiftOf(l);
            const quint64 size = quint64(1) << shift;
            const Level& level = m_levels[size_t(l)];
            const quint64 block = at >> shift;
            if ((at & (size - 1)) == 0 && at + size <= stop && block >= level.first && block < level.end) {
                const size_t index = size_t(block - level.base) * channels + channel;
                low = std::min(low, level.low[index]);
                high = std::max(high, level.high[index]);
                at += size;
                found = l;
            }
        }
        if (found >= 0)
            continue;
        // Samples up to the next finest block's start.
        const quint64 next = std::min(stop, ((at >> kFirstShift) + 1) << kFirstShift);
        // Reached before the first aligned block, in the tail, or where no block is stored yet;
        // next lies past at, so the outer loop always advances.
        const short* sample = column + std::ptrdiff_t((at - m_start) * channels);
        for (; at < next; ++at, sample += channels) {
            const Key key = keyOf(*sample);
            low = std::min(low, key);
            high = std::max(high, key);
        }
    }
    // The same exclusive-or undoes the key, giving back the bit pattern the buffer holds.
    lowest = sampleOf(low);
    highest = sampleOf(high);
}

qint64 DataDisplayGraphSampleSummary::memoryBytes() const
{
    qint64 bytes = 0;
    // Capacity rather than size is counted, since clearing and erasing leave a vector's storage
    // allocated.
    for (const Level& level : m_levels)
        bytes += qint64(level.low.capacity() + level.high.capacity()) * qint64(sizeof(Key));
    return bytes;
}

} // namespace tovren::Quorvel::data
