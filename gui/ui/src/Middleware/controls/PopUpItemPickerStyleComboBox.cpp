#include "gui/ui/src/Middleware/controls/PopUpItemPickerStyleComboBox.h"

#include "gui/ui/src/Middleware/controls/PopUpItemPickerComboBoxItemDelegate.h"

namespace tovren::Quorvel::controls {

PopUpItemPickerStyleComboBox::PopUpItemPickerStyleComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setItemDelegate(new PopUpItemPickerComboBoxItemDelegate(this, false, this));
}

PopUpItemPickerStyleComboBox::~PopUpItemPickerStyleComboBox() = default;

void PopUpItemPickerStyleComboBox::setShowRestricted(bool show)
{
    if (auto* delegate = qobject_cast<PopUpItemPickerComboBoxItemDelegate*>(itemDelegate()))
        delegate->setShowRestricted(show);
}

} // namespace tovren::Quorvel::controls
