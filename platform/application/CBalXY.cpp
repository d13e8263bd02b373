/*
 * Appends points until the capacity is reached, then overwrites the oldest slot, while readers
 * rebuild the time order from the start index.
 */
#include "platform/application/CBalXY.h"

#include <algorithm>

namespace tovren::Application {

CBalXY::CBalXY(int capacity)
    : m_capacity(std::max(1, capacity))
{
}

void CBalXY::addValue(const CXY& point)
{
    if (m_points.size() < m_capacity) {
        m_points.append(point);
        return;
    }
    // With capacity 3, a fourth point replaces slot 0 and the start moves to 1, the oldest one
    // left.
    m_points[m_start] = point;
    m_start = (m_start + 1) % m_capacity;
}

CXY CBalXY::getLastValue() const
{
    if (m_points.isEmpty())
        return CXY();
    // The newest sits just before the start; adding the capacity keeps the index from going
    // negative when the start is 0.
    const int newest = m_points.size() < m_capacity ? m_points.size() - 1 : (m_start + m_capacity - 1) % m_capacity;
    return m_points.at(newest);
}

QVector<CXY> CBalXY::getAllValues() const
{
    if (m_start == 0)
        return m_points;
    QVector<CXY> ordered;
    ordered.reserve(m_points.size());
    std::copy(m_points.cbegin() + m_start, m_points.cend(), std::back_inserter(ordered));
    std::copy(m_points.cbegin(), m_points.cbegin() + m_start, std::back_inserter(ordered));
    return ordered;
}

void CBalXY::reset()
{
    m_points.clear();
    m_start = 0;
}

QString CBalXY::debugInfo() const
{
    return QStringLiteral("start %1, capacity %2").arg(m_start).arg(m_capacity);
}

} // namespace tovren::Application
