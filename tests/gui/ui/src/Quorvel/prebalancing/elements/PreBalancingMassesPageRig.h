/*
 * Equips a list page rig with screw-mass lists: it types masses and designations into the table,
 * changes the stored lists, and supplies the rows that tests compare with the page. Reads come
 * straight from the simulated store's data, while changes go through the application's storage.
 * Adding and deleting let the device answer before they return; the other changes leave that to
 * the test. Expected contents come in two forms: the plain content of a list, and the rows on the
 * page, which end with one additional empty entry.
 */
#pragma once

#include "gui/ui/src/Middleware/general/GeneralPairTypes.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingMassesSettings.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingScrewListView.h"
#include "manual_balancing/storage/ScrewList.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/elements/PreBalancingListPageRig.h"

namespace tovren::test {

using ScrewRows = QList<Quorvel::general::Pair_String_Double>;

// The screw-mass lists page on the simulated KTR410 (see PreBalancingListPageRig). The device
// holds "default" (1, fourteen masses), "light" (2: 0.2, 0.4, 0.8) and "heavy" (3: 1, 2, 4, 8).
struct PreBalancingMassesPageRig
    : PreBalancingListPageRig<Quorvel::prebalancing::element::PreBalancingMassesSettings,
                              Quorvel::prebalancing::element::part::PreBalancingScrewListView>
{
    using PreBalancingListPageRig::PreBalancingListPageRig;

    // Rows count from 0 and column 1 holds the mass, so typeMass(1, 2.5) changes the second screw.
    void typeMass(int row, double mass) { typeValue(row, 1, mass); }
    void typeDesignation(int row, const QString& designation) { typeValue(row, 0, designation); }
    manual_balancing::storage::ScrewList stored(int id) const
    {
        return store()->store().getScrewListById(manual_balancing::storage::StorageListId(id));
    }
    int storedCount() const { return int(store()->store().getScrewListMetaData().size()); }
    // Takes the first list in the store's catalogue with exactly this name, so "light" gives 2 at
    // the start. The answer is -1 when no list bears the name.
    int idOf(const QString& name) const
    {
        const auto metaData = store()->store().getScrewListMetaData();
        for (unsigned i = 0; i < metaData.size(); ++i) {
            if (QString::fromStdString(metaData.at(i).name().str()) == name)
                return metaData.at(i).getId().value();
        }
        return -1;
    }
    // Adds a list to the device's store as another operator would and lets the catalogue follow.
    void addStored(const QString& name, const ScrewRows& screws = {{QString(), 1.0}})
    {
        manual_balancing::storage::ScrewList list;
        list.setName(manual_balancing::BoundedName(name.toStdString(), 20));
        for (const auto& screw : screws)
            list.setScrew(manual_balancing::storage::Screw(screw.second,
                                                           manual_balancing::BoundedName(screw.first.toStdString(), 20)));
        application->storage()->addScrewList(list);
        answer();
    }

    void deleteStored(int id)
    {
        application->storage()->deleteScrewList(manual_balancing::storage::StorageListId(id));
        answer();
    }
    // Unlike adding and deleting, this does not call answer(), so a test can act between the
    // request and the device's reply.
    void requestStored(int id) { application->storage()->requestScrewList(manual_balancing::storage::StorageListId(id)); }

    // What the command scenarios shared with the delta page work on.
    static constexpr const char* textContext = "tovren::Quorvel::prebalancing::element::PreBalancingMassesSettings";
    static constexpr int storedLists = 3;
    // Goes together with chosenName(), deleteRequest() and chosenContent(), which repeat this id
    // or the data of this list as literals; change them as one.
    static constexpr int chosenId = 3;
    static constexpr int otherId = 2;
    static QString chosenName() { return QStringLiteral("heavy"); }
    static QString deleteRequest() { return QStringLiteral("deleteScrewList(3)"); }
    // Defined below the struct, because withNewEntry() is declared only after it.
    static ScrewRows chosenRows();
    static ScrewRows chosenContent() { return {{QString(), 1.0}, {QString(), 2.0}, {QString(), 4.0}, {QString(), 8.0}}; }
    // The operator changes the mass 2 to 2.5.
    void editOne() { typeMass(1, 2.5); }
    static ScrewRows editedRows();
    // Another sender saves the chosen list with a screw of 16 added.
    void saveChosenElsewhere()
    {
        // Starting from the stored list keeps its four screws, so the save holds 1, 2, 4, 8 and
        // 16. The caller has to run answer() before the page can learn of it.
        manual_balancing::storage::ScrewList other = stored(chosenId);
        other.addScrew(16.0);
        application->storage()->saveScrewList(other);
    }
    static ScrewRows savedElsewhereRows();
    static ScrewRows clearedRows();
    static ScrewRows sampleContent() { return {{QStringLiteral("s"), 0.7}}; }
    // A cleared list is expected to keep one unnamed screw of mass 1 instead of becoming empty.
    static ScrewRows clearedContent() { return {{QString(), 1.0}}; }
    ScrewRows contentOf(int id) const;
    // Read from the store at the moment of the call; comparing it with otherAsStored() tells
    // whether a command on the chosen list also touched this one.
    std::vector<double> otherContent() const { return stored(otherId).getMasses(); }
    static std::vector<double> otherAsStored() { return {0.2, 0.4, 0.8}; }
};

// The screws of a stored list as rows, in its order.
inline ScrewRows screwsOf(const manual_balancing::storage::ScrewList& list)
{
    ScrewRows rows;
    for (unsigned i = 0; i < list.size(); ++i)
        rows.append({QString::fromStdString(list.at(i).name().str()), list.at(i).getMass()});
    return rows;
}

// Takes the rows by value, so the caller's list stays as it is while the copy gains the unnamed
// row of mass 0.
inline ScrewRows withNewEntry(ScrewRows rows)
{
    rows.append({QString(), 0.0});
    return rows;
}

inline ScrewRows PreBalancingMassesPageRig::contentOf(int id) const
{
    return screwsOf(stored(id));
}

inline ScrewRows PreBalancingMassesPageRig::chosenRows()
{
    return withNewEntry({{QString(), 1.0}, {QString(), 2.0}, {QString(), 4.0}, {QString(), 8.0}});
}

inline ScrewRows PreBalancingMassesPageRig::editedRows()
{
    return withNewEntry({{QString(), 1.0}, {QString(), 2.5}, {QString(), 4.0}, {QString(), 8.0}});
}

inline ScrewRows PreBalancingMassesPageRig::savedElsewhereRows()
{
    // Six rows in all: the four of the chosen list, the added 16 and the empty entry.
    return withNewEntry(chosenContent() + ScrewRows{{QString(), 16.0}});
}

inline ScrewRows PreBalancingMassesPageRig::clearedRows()
{
    return withNewEntry({{QString(), 1.0}});
}

} // namespace tovren::test
