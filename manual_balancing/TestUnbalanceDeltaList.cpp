#include "manual_balancing/TestUnbalanceDeltaList.h"

#include <algorithm>

namespace manual_balancing {

TestUnbalanceDeltaList::TestUnbalanceDeltaList() : m_rules{Rule(0, fallbackDelta)} {}

void TestUnbalanceDeltaList::addRule(const Rule& rule)
{
    // A delta of 360 or more would carry the test weight to a position of 360 or more.
    const Rule normalized(rule.first, rule.second % 360);
    for (Rule& existing : m_rules) {
        if (existing.first == normalized.first) {
            existing.second = normalized.second;
            return;
        }
        if (existing.first > normalized.first)
            break;
    }
    m_rules.push_back(normalized);
    std::sort(m_rules.begin(), m_rules.end());
}

uint32_t TestUnbalanceDeltaList::getDelta(uint32_t rpm) const
{
    uint32_t delta = fallbackDelta;
    for (const Rule& rule : m_rules) {
        if (rpm >= rule.first)
            delta = rule.second;
    }
    return delta;
}

bool TestUnbalanceDeltaList::operator==(const TestUnbalanceDeltaList& other) const
{
    return m_id == other.m_id && m_name == other.m_name && m_rules == other.m_rules;
}

const TestUnbalanceDeltaList& TestUnbalanceDeltaList::defaultList()
{
    static const TestUnbalanceDeltaList list = [] {
        TestUnbalanceDeltaList built;
        built.setId(1);
        built.setName(BoundedName("default", nameMaxLength));
        return built;
    }();
    return list;
}

} // namespace manual_balancing
