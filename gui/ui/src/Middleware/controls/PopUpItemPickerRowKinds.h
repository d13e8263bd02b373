#pragma once

class QModelIndex;

namespace tovren::Quorvel::controls {

// The kind of an item picker's row ("separator", "restricted", "disabled" or none), kept in the row's
// accessible description, and whether the operator may choose the row. The picker writes the kinds;
// its list, its row delegate and its open list's session read them here, without the picker.
class PopUpItemPickerRowKinds
{
public:
    PopUpItemPickerRowKinds() = delete;

    // Writing acts only on rows of a QStandardItemModel; a row of another kind cannot be chosen.
    static void markSeparator(const QModelIndex& index);
    static void markRestricted(const QModelIndex& index);
    static void markDisabled(const QModelIndex& index, bool disabled);
    static bool isSeparator(const QModelIndex& index);
    static bool isRestricted(const QModelIndex& index);
    static bool isDisabled(const QModelIndex& index);
    // None of the three kinds; an invalid index has no kind and so counts as selectable.
    static bool isSelectable(const QModelIndex& index);
};

} // namespace tovren::Quorvel::controls
