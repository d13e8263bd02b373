/*
 * Tells the shared list-page rig and its command scenarios what is particular to unbalance delta
 * lists. Contents are read straight from the store, while changes go through the application's
 * storage. addStored and deleteStored then call answer() themselves; after requestStored and
 * saveChosenElsewhere the caller has to. The constants, contents and expected rows all describe
 * the same two stored lists and must be changed together.
 */
#pragma once

#include "gui/ui/src/Middleware/general/GeneralPairTypes.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingDeltasSettings.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingDeltaListView.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/elements/PreBalancingListPageRig.h"

namespace tovren::test {

using DeltaRows = QList<Quorvel::general::Pair_Uint_Uint>;
using Rules = std::vector<manual_balancing::TestUnbalanceDeltaList::Rule>;

// The delta lists page on the simulated KTR410 (see PreBalancingListPageRig).
struct PreBalancingDeltasPageRig
    : PreBalancingListPageRig<Quorvel::prebalancing::element::PreBalancingDeltasSettings,
                              Quorvel::prebalancing::element::part::PreBalancingDeltaListView>
{
    using PreBalancingListPageRig::PreBalancingListPageRig;

    void type(int row, int column, unsigned value) { typeValue(row, column, value); }
    // The stored list with this id as the store holds it.
    manual_balancing::TestUnbalanceDeltaList stored(int id) const
    {
        return store()->store().getTestUnbalanceDeltaListById(manual_balancing::storage::StorageListId(id));
    }
    int storedCount() const { return int(store()->store().getTestUnbalanceDeltaListMetaData().size()); }
    // Goes through the catalogue and returns the first list with exactly this name, or -1 if there
    // is none; the scenarios use -1 to show that a list is gone.
    int idOf(const QString& name) const
    {
        const auto metaData = store()->store().getTestUnbalanceDeltaListMetaData();
        for (unsigned i = 0; i < metaData.size(); ++i) {
            if (QString::fromStdString(metaData.at(i).name().str()) == name)
                return metaData.at(i).getId().value();
        }
        return -1;
    }
    // Adds a list to the device's store as another operator would and lets the catalogue follow.
    void addStored(const QString& name, const Rules& rules = {})
    {
        manual_balancing::TestUnbalanceDeltaList list;
        // toStdString gives UTF-8, where an umlaut takes two bytes. The bound of 20 is the one the
        // copy scenario checks with nameBytes.
        list.setName(manual_balancing::BoundedName(name.toStdString(), 20));
        for (const auto& rule : rules)
            list.addRule(rule);
        application->storage()->addTestUnbalanceDeltaList(list);
        answer();
    }

    void deleteStored(int id)
    {
        application->storage()->deleteTestUnbalanceDeltaList(manual_balancing::storage::StorageListId(id));
        answer();
    }
    void requestStored(int id)
    {
        application->storage()->requestTestUnbalanceDeltaList(manual_balancing::storage::StorageListId(id));
    }

    // What the command scenarios shared with the screw-mass page work on: the device holds
    // "default" (1: 0/30) and "fast" (2: 0/30, 1000/45).
    static constexpr const char* textContext = "tovren::Quorvel::prebalancing::element::PreBalancingDeltasSettings";
    // The scenarios calculate with it: after one deletion they expect 1 list, after one addition
    // 3.
    static constexpr int storedLists = 2;
    static constexpr int chosenId = 2;
    static constexpr int otherId = 1;
    static QString chosenName() { return QStringLiteral("fast"); }
    // Contains chosenId as text, so the two have to agree.
    static QString deleteRequest() { return QStringLiteral("deleteTestUnbalanceDeltaList(2)"); }
    static DeltaRows chosenRows();
    static Rules chosenContent() { return {{0, 30}, {1000, 45}}; }
    // The operator raises the delta at 1000 to 50.
    void editOne() { type(1, 1, 50); }
    static DeltaRows editedRows();
    // Another sender saves the chosen list with its delta at 1000 raised to 60.
    void saveChosenElsewhere()
    {
        // Starts from the stored content, so edits still open on the page are not part of what is
        // saved.
        manual_balancing::TestUnbalanceDeltaList other = stored(chosenId);
        // The rule for 1000 takes the place of the stored 1000/45; savedElsewhereRows expects a
        // single row for 1000.
        other.addRule({1000, 60});
        application->storage()->saveTestUnbalanceDeltaList(other);
    }
    static DeltaRows savedElsewhereRows();
    static DeltaRows clearedRows();
    static Rules sampleContent() { return {{700, 15}}; }
    // Clearing keeps the entry at 0, and a new list starts with the same content.
    static Rules clearedContent() { return {{0, 30}}; }
    Rules contentOf(int id) const { return stored(id).getRules(); }
    Rules otherContent() const { return contentOf(otherId); }
    static Rules otherAsStored() { return {{0, 30}}; }
};

// The table shows one more row than the list has rules, so expected rows end with this pair: the
// single rule 0/30 gives two rows. The argument is a copy, so the caller's rows stay unchanged.
inline DeltaRows withNewEntry(DeltaRows rows)
{
    rows.append({2147483647u, 2147483646u});
    return rows;
}

// Defined after the struct because withNewEntry has to be declared first, and inline because a
// header may be included in several sources.
inline DeltaRows PreBalancingDeltasPageRig::chosenRows()
{
    return withNewEntry({{0, 30}, {1000, 45}});
}

inline DeltaRows PreBalancingDeltasPageRig::editedRows()
{
    // editOne types into row 1, column 1, which turns 1000/45 into 1000/50.
    return withNewEntry({{0, 30}, {1000, 50}});
}

inline DeltaRows PreBalancingDeltasPageRig::savedElsewhereRows()
{
    return withNewEntry({{0, 30}, {1000, 60}});
}

inline DeltaRows PreBalancingDeltasPageRig::clearedRows()
{
    return withNewEntry({{0, 30}});
}

} // namespace tovren::test
