#pragma once

#include <QtGlobal>

namespace tovren::Application {

// One point of the XY diagram: the X and Y components of a plane's unbalance as the device reports
// them. A default point stands for "no point yet" and equals no point made from values, so that the
// first value of an empty history is never taken for a repetition.
class CXY
{
public:
    CXY() = default;
    CXY(qint16 x, qint16 y) : m_x(x), m_y(y), m_set(true) {}

    qint16 x() const { return m_x; }
    qint16 y() const { return m_y; }
    bool isNull() const { return !m_set; }

    bool operator==(const CXY& other) const { return m_set == other.m_set && m_x == other.m_x && m_y == other.m_y; }
    bool operator!=(const CXY& other) const { return !(*this == other); }

private:
    qint16 m_x = 0;
    qint16 m_y = 0;
    bool m_set = false;
};

} // namespace tovren::Application
