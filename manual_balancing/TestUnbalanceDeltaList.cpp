#include "manual_balancing/TestUnbalanceDeltaList.h"

#include <algorithm>

namespace manual_balancing {

TestUnbalanceDeltaList::TestUnbalanceDeltaList() : m_rules{Rule(0, fallbackDelta)} {}

namespace {

// A delta of 360 or more would carry the test weight to a position of 360 or more.
TestUnbalanceDeltaList::Rule normalized(const TestUnbalanceDeltaList::Rule& rule)
{
    return {rule.first, rule.second % 360};
}

bool thresholdBelow(const TestUnbalanceDeltaList::Rule& a, const TestUnbalanceDeltaList::Rule& b)
{
    return a.first < b.first;
}

} // namespace

void TestUnbalanceDeltaList::addRule(const Rule& rule)
{
    // The rules stay sorted with each threshold once, so the place is found by halving: a list built
    // rule by rule is not sorted anew for every rule.
    const Rule added = normalized(rule);
    const auto place = std::lower_bound(m_rules.begin(), m_rules.end(), added, thresholdBelow);
    if (place != m_rules.end() && place->first == added.first)
        place->second = added.second;
    else
        m_rules.insert(place, added);
}

void TestUnbalanceDeltaList::addRules(const std::vector<Rule>& rules)
{
    std::vector<Rule> added;
    added.reserve(rules.size());
    for (const Rule& rule : rules)
        added.push_back(normalized(rule));
    // Stable: of rules with equal thresholds the one given last is the one addRule would leave.
    if (!std::is_sorted(added.begin(), added.end(), thresholdBelow))
        std::stable_sort(added.begin(), added.end(), thresholdBelow);
    std::vector<Rule> merged;
    merged.reserve(m_rules.size() + added.size());
    auto kept = m_rules.cbegin();
    // Of equal thresholds the last rule given counts; it takes the place of the list's rule with that
    // threshold.
    for (auto it = added.cbegin(); it != added.cend(); ++it) {
        if (it + 1 != added.cend() && (it + 1)->first == it->first)
            continue;
        while (kept != m_rules.cend() && kept->first < it->first)
            merged.push_back(*kept++);
        if (kept != m_rules.cend() && kept->first == it->first)
            ++kept;
        merged.push_back(*it);
    }
    merged.insert(merged.end(), kept, m_rules.cend());
    m_rules.swap(merged);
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
