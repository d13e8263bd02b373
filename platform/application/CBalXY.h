#pragma once

#include "platform/application/CXY.h"

#include <QString>
#include <QVector>

namespace tovren::Application {

// A bounded history of XY points: once full, each new point drops the oldest. Kept as a ring so that
// adding never moves the points already held.
class CBalXY
{
public:
    // A capacity below 1 is taken as 1.
    explicit CBalXY(int capacity);

    int capacity() const { return m_capacity; }
    int size() const { return m_points.size() < m_capacity ? m_points.size() : m_capacity; }
    bool isFull() const { return size() == m_capacity; }

    void addValue(const CXY& point);
    // The newest point; a null point while the history is empty.
    CXY getLastValue() const;
    // Oldest first.
    QVector<CXY> getAllValues() const;
    void reset();

    // Where the ring stands, for a developer's overlay.
    QString debugInfo() const;

private:
    int m_capacity = 1;
    // Grows to the capacity, then is overwritten in place from m_start on.
    QVector<CXY> m_points;
    // Index of the oldest point once the ring is full.
    int m_start = 0;
};

} // namespace tovren::Application
