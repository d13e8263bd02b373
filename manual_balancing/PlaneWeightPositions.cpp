/*
 * Keeps one plane's weights as separately allocated entries of a single kind. Entries get in
 * through add(), which checks kind, count and hole and then sorts; copying and setAngles() go
 * through it too, so they keep the same rules. The kind is stored apart from the entries, so an
 * empty list can still be a list of screws.
 */
#include "manual_balancing/PlaneWeightPositions.h"

#include <algorithm>
#include <locale>
#include <sstream>

namespace manual_balancing {

PlaneWeightPositions::PlaneWeightPositions(const PlaneWeightPositions& other)
{
    *this = other;
}

PlaneWeightPositions& PlaneWeightPositions::operator=(const PlaneWeightPositions& other)
{
    // Without this test, clear() would empty the very list about to be copied.
    if (this == &other)
        return *this;
    clear();
    // Copied explicitly because add() sets the kind only from an entry: an empty screw list would
    // otherwise become a list without kind.
    m_kind = other.m_kind;
    for (const auto& entry : other.m_entries)
        add(*entry);
    return *this;
}

PlaneWeightPositions::~PlaneWeightPositions()
{
    clear();
}

PlaneWeightPositions PlaneWeightPositions::setAngles(uint32_t first, uint32_t second)
{
    PlaneWeightPositions positions;
    positions.add(WeightPosition::setAngular(first));
    positions.add(WeightPosition::setAngular(second));
    return positions;
}

PlaneWeightPositions PlaneWeightPositions::emptyScrews()
{
    PlaneWeightPositions positions;
    positions.m_kind = CompensationMethod::FixedPosition;
    return positions;
}

const WeightPosition* PlaneWeightPositions::at(unsigned index) const
{
    return index < m_entries.size() ? m_entries[index].get() : nullptr;
}

bool PlaneWeightPositions::add(const WeightPosition& entry)
{
    // An entry without kind leaves the list without kind and still passes the next test, so it is
    // stored; isValid() then returns false.
    if (m_kind == CompensationMethod::None && entry.kind() != CompensationMethod::None)
        m_kind = entry.kind();
    if (entry.kind() != m_kind)
        return false;
    if (m_kind == CompensationMethod::Angular && m_entries.size() >= 2)
        return false;
    if (m_kind == CompensationMethod::FixedPosition) {
        // Holes are compared only for screws; two angular weights may share the same position.
        for (const auto& existing : m_entries) {
            if (existing->position() == entry.position())
                return false;
        }
    }
    // The list owns a copy of the entry. Sorting moves only the owning pointers, so a pointer from
    // at() stays valid through later calls of add(), though its index may change.
    m_entries.push_back(std::make_unique<WeightPosition>(entry));
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const std::unique_ptr<WeightPosition>& a, const std::unique_ptr<WeightPosition>& b) {
                         return *a < *b;
                     });
    return true;
}

void PlaneWeightPositions::clear()
{
    // Since the kind stays, a cleared angular list still refuses screws.
    m_entries.clear();
}

bool PlaneWeightPositions::operator==(const PlaneWeightPositions& other) const
{
    // Two empty lists of different kinds are unequal.
    if (m_kind != other.m_kind || m_entries.size() != other.m_entries.size())
        return false;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (*m_entries[i] != *other.m_entries[i])
            return false;
    }
    return true;
}

bool PlaneWeightPositions::isValid() const
{
    if (m_kind == CompensationMethod::Angular) {
        if (m_entries.size() != 2)
            return false;
    } else if (m_kind != CompensationMethod::FixedPosition) {
        return false;
    }
    for (const auto& entry : m_entries) {
        if (entry->kind() != m_kind)
            return false;
    }
    return true;
}

std::string PlaneWeightPositions::toString() const
{
    std::ostringstream text;
    // The classic locale keeps the decimal point and leaves out digit grouping, whatever the
    // global locale is.
    text.imbue(std::locale::classic());
    if (m_kind == CompensationMethod::Angular) {
        for (size_t i = 0; i < m_entries.size(); ++i) {
            if (i > 0)
                text << ", ";
            text << 'w' << (i + 1) << '=' << m_entries[i]->position();
        }
    } else if (m_kind == CompensationMethod::FixedPosition) {
        for (size_t i = 0; i < m_entries.size(); ++i) {
            if (i > 0)
                text << ", ";
            text << "Screw(pos=" << m_entries[i]->position() << ", weight=" << m_entries[i]->value() << ')';
        }
    } else {
        return "???";
    }
    return text.str();
}

} // namespace manual_balancing
