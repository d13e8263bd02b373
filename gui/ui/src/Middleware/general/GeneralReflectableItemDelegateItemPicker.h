#pragma once

#include "gui/ui/src/Middleware/general/GeneralEnumItemDelegateItemPicker.h"

namespace common_messages {
class Reflectable;
}

namespace tovren::Quorvel::general {

// The enum picker filled from a record instead of a field: one entry per readable property of the
// record's own class, offered or left out by the record's "Available" answer for it, and one extra
// restricted entry after them.
class GeneralReflectableItemDelegateItemPicker : public GeneralEnumItemDelegateItemPicker
{
    Q_OBJECT
    Q_PROPERTY(QVariant userValue READ userValue WRITE setUserValue USER true)

public:
    explicit GeneralReflectableItemDelegateItemPicker(QWidget* parent = nullptr);
    ~GeneralReflectableItemDelegateItemPicker() override;

    // The row rowForUserValue gives becomes current; the rows are not made here.
    void setUserValue(const QVariant& value);

    // Replaces sequence, invalid and restricted lists (names and the made rows stay): with
    // listAvailable the unavailable properties are left out, without it the available ones. Answers
    // the extra entry's value (the record's property count), or -1 without a record.
    int fillFromRecord(common_messages::Reflectable* record, const QString& extraName, bool listAvailable);

protected:
    // The row that shows the value; none here, the pickers of particular records know their rows.
    virtual int rowForUserValue(const QVariant& value);
};

} // namespace tovren::Quorvel::general
