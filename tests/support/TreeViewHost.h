#pragma once

#include "platform/application/RightsManager.h"
#include "tests/support/PageFixture.h"

#include <QWidget>

namespace tovren::test {

class TreeViewOwner;

// A window with a page inside its frame and an owner of record trees on the page, the way a
// settings view hosts them. A tree view only commits while it is visible, so show() comes after
// the test placed its views on the owner.
class TreeViewHost
{
public:
    explicit TreeViewHost(tovren::Application::RightsManager::AccessLevel level
                          = tovren::Application::RightsManager::EXPERT);

    void show();

    // Declared first: the page fixture deletes the frame before the window goes.
    QWidget window;
    PageFixture page;
    TreeViewOwner* owner = nullptr;
};

} // namespace tovren::test
