#pragma once

#include "manual_balancing/CompensationMethod.h"
#include "manual_balancing/WeightPosition.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace manual_balancing {

// The weights of one plane, all of one kind, kept sorted by position.
class PlaneWeightPositions
{
public:
    PlaneWeightPositions() = default;
    PlaneWeightPositions(const PlaneWeightPositions& other);
    PlaneWeightPositions& operator=(const PlaneWeightPositions& other);
    ~PlaneWeightPositions();

    // Two angular weights, added in the order given.
    static PlaneWeightPositions setAngles(uint32_t first, uint32_t second);
    static PlaneWeightPositions emptyScrews();

    CompensationMethod kind() const { return m_kind; }
    unsigned size() const { return static_cast<unsigned>(m_entries.size()); }
    // Null when index >= size().
    const WeightPosition* at(unsigned index) const;

    // False, leaving the list unchanged, for an entry of another kind, a third angular weight or a
    // second screw in the same hole. A list without kind takes the kind of its first entry.
    bool add(const WeightPosition& entry);
    // Deletes the entries; the kind stays.
    void clear();

    bool operator==(const PlaneWeightPositions& other) const;
    bool operator!=(const PlaneWeightPositions& other) const { return !(*this == other); }

    // Angular: exactly two weights; screws: any number; every entry of the list's kind.
    bool isValid() const;
    // "w1=90, w2=270" or "Screw(pos=3, weight=0.46), ..."; "???" for a list without kind.
    std::string toString() const;

private:
    CompensationMethod m_kind = CompensationMethod::None;
    std::vector<std::unique_ptr<WeightPosition>> m_entries;
};

} // namespace manual_balancing
