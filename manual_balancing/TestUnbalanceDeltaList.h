#pragma once

#include "manual_balancing/BoundedName.h"
#include "manual_balancing/storage/StorageListId.h"
#include "manual_balancing/storage/StorageListMetaDataEntry.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace manual_balancing {

// Rules that map a rotation speed to the angle (degrees) by which a test weight is moved.
class TestUnbalanceDeltaList
{
public:
    // (threshold in rpm, delta in degrees)
    using Rule = std::pair<uint32_t, uint32_t>;

    static constexpr unsigned nameMaxLength = 20;
    static constexpr uint32_t fallbackDelta = 30;

    // Identifier 0, an empty name and the one rule (0, 30).
    TestUnbalanceDeltaList();
    TestUnbalanceDeltaList(const TestUnbalanceDeltaList&) = default;
    TestUnbalanceDeltaList& operator=(const TestUnbalanceDeltaList&) = default;
    virtual ~TestUnbalanceDeltaList() = default;

    const storage::StorageListId& getId() const { return m_id; }
    // Unchecked, as StorageListId::set.
    void setId(int id) { m_id.set(id); }
    const BoundedName& name() const { return m_name; }
    void setName(const BoundedName& name) { m_name = name; }

    std::vector<Rule> getRules() const { return m_rules; }
    unsigned getRuleCount() const { return static_cast<unsigned>(m_rules.size()); }
    // Replaces the delta of an equal threshold, or inserts the rule. A delta is an angle and is kept
    // in 0..359 (taken modulo 360).
    void addRule(const Rule& rule);
    // The same as addRule for each rule in their order, for a whole list at once.
    void addRules(const std::vector<Rule>& rules);
    // The delta of the rule with the largest threshold not above rpm; 30 below every threshold.
    uint32_t getDelta(uint32_t rpm) const;

    storage::StorageListMetaDataEntry getMetaData() const { return storage::StorageListMetaDataEntry(m_id, m_name); }

    bool operator==(const TestUnbalanceDeltaList& other) const;
    bool operator!=(const TestUnbalanceDeltaList& other) const { return !(*this == other); }

    // Identifier 1, "default", the one rule (0, 30).
    static const TestUnbalanceDeltaList& defaultList();
    bool isDefault() const { return *this == defaultList(); }

private:
    storage::StorageListId m_id;
    BoundedName m_name = BoundedName(nameMaxLength);
    std::vector<Rule> m_rules;
};

} // namespace manual_balancing
