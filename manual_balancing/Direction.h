#pragma once

namespace manual_balancing {

// A rotation or angle direction: 0 or 1, nothing else.
class Direction
{
public:
    // 0 and 1 give that direction; any other value gives 0 and reports false through ok.
    static Direction fromValue(int value, bool* ok = nullptr);

    int value() const { return m_value; }

    bool operator==(const Direction& other) const { return m_value == other.m_value; }
    bool operator!=(const Direction& other) const { return m_value != other.m_value; }

private:
    explicit Direction(int value) : m_value(value) {}

    int m_value = 0;
};

} // namespace manual_balancing
