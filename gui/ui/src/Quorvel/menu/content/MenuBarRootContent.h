#pragma once

#include "gui/ui/src/Quorvel/menu/content/FixedMenuBarContent.h"

namespace tovren::Quorvel::menu::content {

// The root menu of the soft-key bar: widget mode first, then version information, language, access
// rights and exit on the last four buttons.
class MenuBarRootContent : public FixedMenuBarContent
{
    Q_OBJECT

public:
    explicit MenuBarRootContent(QObject* parent = nullptr);

    QList<int> fixedMenuRequests(int buttonCount) const override;
};

} // namespace tovren::Quorvel::menu::content
