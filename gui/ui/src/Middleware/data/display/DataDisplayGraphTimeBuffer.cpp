#include "gui/ui/src/Middleware/data/display/DataDisplayGraphTimeBuffer.h"

namespace tovren::Quorvel::data {

DataDisplayGraphTimeBuffer::DataDisplayGraphTimeBuffer(quint32 growthStep)
    : Fixed1DBuffer<double, 0>(growthStep)
{
}

void DataDisplayGraphTimeBuffer::restart()
{
    m_fallen = false;
    m_dropped = 0;
    ++m_recording;
}

void DataDisplayGraphTimeBuffer::noteRowsFrom(quint32 first)
{
    const quint32 rows = rowCount();
    if (m_fallen || rows < 2)
        return;
    const double* times = data();
    for (quint32 row = first > 0 ? first : 1; row < rows; ++row) {
        // A time that is not a number counts as a fall: no order holds for it.
        if (!(times[row] >= times[row - 1])) {
            m_fallen = true;
            return;
        }
    }
}

void DataDisplayGraphTimeBuffer::release()
{
    Fixed1DBuffer<double, 0>::release();
    restart();
}

void DataDisplayGraphTimeBuffer::resize(quint32 rows)
{
    const quint32 before = rowCount();
    Fixed1DBuffer<double, 0>::resize(rows);
    if (rowCount() == 0)
        restart();
    else if (rowCount() > before)
        noteRowsFrom(before);
}

void DataDisplayGraphTimeBuffer::clear()
{
    Fixed1DBuffer<double, 0>::clear();
    restart();
}

void DataDisplayGraphTimeBuffer::appendBlock(const Fixed2DConstantColumnsPointer<double>* source)
{
    const quint32 before = rowCount();
    // A looping window keeps its length: its oldest row goes, the new time is its last row.
    const bool drops = isRing() && before > 0;
    Fixed1DBuffer<double, 0>::appendBlock(source);
    if (drops)
        ++m_dropped;
    noteRowsFrom(isRing() ? rowCount() - 1 : before);
}

} // namespace tovren::Quorvel::data
