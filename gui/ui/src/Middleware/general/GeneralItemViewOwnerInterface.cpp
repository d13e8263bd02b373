#include "gui/ui/src/Middleware/general/GeneralItemViewOwnerInterface.h"

#include <QStyleOptionViewItem>

namespace tovren::Quorvel::general {

QMutex* GeneralItemViewOwnerInterface::updateMutex() const
{
    return nullptr;
}

const QWidget* GeneralItemViewOwnerInterface::styleWidget(QStyleOptionViewItem* option,
                                                          GeneralItemViewInterface::ItemViewType,
                                                          GeneralItemViewInterface::ItemViewState) const
{
    if (!option || option->version < 3 || option->type != QStyleOption::SO_ViewItem)
        return nullptr;
    return option->widget;
}

menu::IButtonBar* GeneralItemViewOwnerInterface::buttonBar() const
{
    return nullptr;
}

} // namespace tovren::Quorvel::general
