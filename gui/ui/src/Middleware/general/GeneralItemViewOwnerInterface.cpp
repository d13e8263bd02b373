#include "gui/ui/src/Middleware/general/GeneralItemViewOwnerInterface.h"

#include <QStyleOptionViewItem>

namespace tovren::Quorvel::general {

// Out of line on purpose: a caller may pass an option of another kind, which the version and type
// checks turn away; inlined into such a caller, the compiler flags the guarded read as out of bounds.
const QWidget* GeneralItemViewOwnerInterface::styleWidget(QStyleOptionViewItem* option,
                                                          GeneralItemViewInterface::ItemViewType,
                                                          GeneralItemViewInterface::ItemViewState) const
{
    if (!option || option->version < 3 || option->type != QStyleOption::SO_ViewItem)
        return nullptr;
    return option->widget;
}

} // namespace tovren::Quorvel::general
