/*
 * Gives the root bar its requests by position: widget mode on the left, the others counted from
 * the right end, FIX_NO_REQUEST between them.
 */
#include "gui/ui/src/Quorvel/menu/content/MenuBarRootContent.h"

namespace tovren::Quorvel::menu::content {

MenuBarRootContent::MenuBarRootContent(QObject* parent)
    : FixedMenuBarContent(ROOT_MENU, parent)
{
}

QList<int> MenuBarRootContent::fixedMenuRequests(int buttonCount) const
{
    QList<int> requests;
    // With 8 buttons the tail starts at 4 and 1 to 3 carry no request; with 4, position 0 is also
    // buttonCount - 4, so widget mode takes it and version information drops out.
    for (int i = 0; i < buttonCount; ++i) {
        // A position claimed twice keeps the first rule.
        if (i == 0)
            requests << FIX_WIDGET_MODE_REQUEST;
        else if (i == buttonCount - 4)
            requests << FIX_VERSION_INFO_REQUEST;
        else if (i == buttonCount - 3)
            requests << FIX_CHANGE_LANGUAGE_REQUEST;
        else if (i == buttonCount - 2)
            requests << FIX_ACCESS_RIGHTS_REQUEST;
        else if (i == buttonCount - 1)
            requests << FIX_EXIT_REQUEST;
        else
            requests << FIX_NO_REQUEST;
    }
    return requests;
}

} // namespace tovren::Quorvel::menu::content
