#pragma once

#include <Qt>

namespace tovren::Quorvel::prebalancing::models {

// The item-data roles the list tables answer through their request signals and the cell delegates
// read.
enum PreBalancingItemDataRole {
    // The cell differs from its stored value.
    ModifiedRole = Qt::UserRole + 4711,
    // The cell may not be edited.
    ReadOnlyRole = Qt::UserRole + 4712,
    // The stored value of the cell, against which an editor colours its edits.
    OrigDataRole = Qt::UserRole + 4713
};

} // namespace tovren::Quorvel::prebalancing::models
