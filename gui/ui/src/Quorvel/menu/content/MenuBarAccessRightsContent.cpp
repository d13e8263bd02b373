/*
 * Fills the access-rights bar from both ends: the levels count from the left, options, password
 * and back from the right, and buttons between them get FIX_NO_REQUEST.
 */
#include "gui/ui/src/Quorvel/menu/content/MenuBarAccessRightsContent.h"

namespace tovren::Quorvel::menu::content {

MenuBarAccessRightsContent::MenuBarAccessRightsContent(QObject* parent)
    : FixedMenuBarContent(ACCESS_RIGHTS_MENU, parent)
{
}

QList<int> MenuBarAccessRightsContent::fixedMenuRequests(int buttonCount) const
{
    static const int levels[] = {FIX_SWITCH_TO_OBSERVER_REQUEST, FIX_SWITCH_TO_OPERATOR_REQUEST,
                                 FIX_SWITCH_TO_EXPERT_REQUEST, FIX_SWITCH_TO_ADMINISTRATOR_REQUEST,
                                 FIX_SWITCH_TO_SERVICE_REQUEST};
    constexpr int levelCount = int(sizeof(levels) / sizeof(levels[0]));

    QList<int> requests;
    // With 10 buttons, 0 to 4 are levels, 5 and 6 carry no request and 7 to 9 are the tail; with
    // 6, the levels also take positions 3 and 4, and of the tail just the way back remains, at 5.
    for (int i = 0; i < buttonCount; ++i) {
        // A position claimed twice keeps the first rule.
        if (i < levelCount)
            requests << levels[i];
        else if (i == buttonCount - 3)
            requests << FIX_ACCESS_RIGHTS_OPTIONS;
        else if (i == buttonCount - 2)
            requests << FIX_CHANGE_PASSWORD_REQUEST;
        else if (i == buttonCount - 1)
            requests << FIX_BACK_TO_ROOT_REQUEST;
        else
            requests << FIX_NO_REQUEST;
    }
    return requests;
}

} // namespace tovren::Quorvel::menu::content
