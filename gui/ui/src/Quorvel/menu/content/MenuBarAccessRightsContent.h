#pragma once

#include "gui/ui/src/Quorvel/menu/content/FixedMenuBarContent.h"

namespace tovren::Quorvel::menu::content {

// The access-rights menu of the soft-key bar: the five access levels from the first button on, then
// options, password and the way back to the root menu on the last three buttons.
class MenuBarAccessRightsContent : public FixedMenuBarContent
{
    Q_OBJECT

public:
    explicit MenuBarAccessRightsContent(QObject* parent = nullptr);

    QList<int> fixedMenuRequests(int buttonCount) const override;
};

} // namespace tovren::Quorvel::menu::content
