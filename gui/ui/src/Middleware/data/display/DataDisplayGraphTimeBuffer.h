#pragma once

#include "gui/ui/src/Middleware/data/Fixed1DBuffer.h"

namespace tovren::Quorvel::data {

// The per-block times of a graph. It remembers whether a time ever came below the one before it
// (packets out of order), so that lookups may search the rows by halves as long as none did.
class DataDisplayGraphTimeBuffer : public Fixed1DBuffer<double, 0>
{
public:
    explicit DataDisplayGraphTimeBuffer(quint32 growthStep = 0);

    // No row fell below the row before it since the buffer was last emptied. Rows that left a
    // looping window still count: one fall keeps the lookups on the scan until the next recording.
    bool isNonDecreasing() const { return !m_fallen; }
    // Rows that left the looping window since the buffer was last emptied: row r of the window is
    // row droppedRows() + r of the whole recording.
    quint64 droppedRows() const { return m_dropped; }
    // Counts the times the buffer was emptied: rows of another count belong to another recording.
    quint64 recording() const { return m_recording; }

    void release() override;
    void resize(quint32 rows) override;
    void clear() override;
    void appendBlock(const Fixed2DConstantColumnsPointer<double>* source) override;

private:
    void restart();
    void noteRowsFrom(quint32 first);

    bool m_fallen = false;
    quint64 m_dropped = 0;
    quint64 m_recording = 0;
};

} // namespace tovren::Quorvel::data
