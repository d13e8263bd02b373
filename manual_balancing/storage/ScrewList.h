#pragma once

#include "manual_balancing/BoundedName.h"
#include "manual_balancing/ScrewSearchTable.h"
#include "manual_balancing/storage/Screw.h"
#include "manual_balancing/storage/StorageListId.h"
#include "manual_balancing/storage/StorageListMetaDataEntry.h"

#include <vector>

namespace manual_balancing::storage {

// The masses of the screws a plane may use, sorted by mass, each mass at most once.
class ScrewList
{
public:
    static constexpr unsigned nameMaxLength = 20;
    // The most screws a list holds: the most masses a plane's screw search takes.
    static constexpr unsigned maxScrews = unsigned(ScrewSearchTable::maxMasses);

    const StorageListId& getId() const { return m_id; }
    // Unchecked, as StorageListId::set.
    void setId(int id) { m_id.set(id); }
    const BoundedName& name() const { return m_name; }
    void setName(const BoundedName& name) { m_name = name; }

    unsigned size() const { return static_cast<unsigned>(m_screws.size()); }
    // index must be below size().
    const Screw& at(unsigned index) const;

    // Replaces the screw of equal mass, or inserts it; false for a mass that is not above 0 or not
    // finite, and for a new mass in a list that holds maxScrews.
    bool setScrew(const Screw& screw);
    // Inserts a screw of that mass unless one exists; false for a mass that is not above 0 or not
    // finite, and for a new mass in a list that holds maxScrews.
    bool addScrew(double mass);

    std::vector<double> getMasses() const;
    StorageListMetaDataEntry getMetaData() const { return StorageListMetaDataEntry(m_id, m_name); }

    // Identifiers, name texts and every screw's mass and name text.
    bool operator==(const ScrewList& other) const;
    bool operator!=(const ScrewList& other) const { return !(*this == other); }

    // Identifier 1, "default", the 14 default screw masses.
    static const ScrewList& defaultScrewList();
    bool isDefault() const { return *this == defaultScrewList(); }

private:
    // The first screw whose mass is not below mass (the end when there is none).
    std::vector<Screw>::iterator placeOf(double mass);

    StorageListId m_id;
    BoundedName m_name = BoundedName(nameMaxLength);
    std::vector<Screw> m_screws;
};

} // namespace manual_balancing::storage
