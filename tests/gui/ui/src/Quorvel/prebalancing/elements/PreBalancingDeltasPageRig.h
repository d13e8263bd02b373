#pragma once

#include "gui/ui/src/Middleware/general/GeneralPairTypes.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingDeltasSettings.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingDeltaListView.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/elements/PreBalancingListPageRig.h"

namespace tovren::test {

using DeltaRows = QList<Quorvel::general::Pair_Uint_Uint>;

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
};

inline DeltaRows withNewEntry(DeltaRows rows)
{
    rows.append({2147483647u, 2147483646u});
    return rows;
}

} // namespace tovren::test
