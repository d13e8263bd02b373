#pragma once

#include "common_system/EnumRange.h"

#include <QString>

#include <optional>

namespace tovren::Quorvel::translation {

// One row of the data-label table: how a data label shows one value item.
class ValueItemDescriptor
{
public:
    // The value items a data label can show; the key of the table's rows.
    enum ValueItemId {
        VALUE_ITEM_NONE = 0,
        VALUE_ITEM_UNBALANCE_PLANE_1 = 1,
        VALUE_ITEM_UNBALANCE_PLANE_2 = 2,
        VALUE_ITEM_ROTATION_SPEED_PLANE_1 = 3,
        VALUE_ITEM_ROTATION_SPEED_PLANE_2 = 4,
        VALUE_ITEM_CURRENT_SET_NUMBER = 5,
        VALUE_ITEM_CURRENT_PAGE = 6,
        // The id of the default row, which stands for a row that is missing.
        VALUE_ITEM_UNDEFINED = 8
    };

    static bool isValidId(int id) { return idOf(id).has_value(); }
    // The value item a stored or chosen number names, checked before it becomes one.
    static std::optional<ValueItemId> idOf(int id)
    {
        return common_system::enumInRange(id, VALUE_ITEM_NONE, VALUE_ITEM_CURRENT_PAGE);
    }

    int id = VALUE_ITEM_UNDEFINED;
    QString menuText;
    QString defaultIcon;
    QString defaultPrefix;
    QString suffix;
    // Kept as read; the library does not use it.
    QString format;
};

} // namespace tovren::Quorvel::translation
