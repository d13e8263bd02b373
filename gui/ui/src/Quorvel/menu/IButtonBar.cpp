/*
 * Default answers of a bar: no widget, and content its owner may set.
 */
#include "gui/ui/src/Quorvel/menu/IButtonBar.h"

namespace tovren::Quorvel::menu {

QWidget* IButtonBar::getButtonBarWidget()
{
    return nullptr;
}

bool IButtonBar::isInWidgetMode()
{
    return true;
}

} // namespace tovren::Quorvel::menu
