/*
 * Builds the host from the outside in: the frame goes into the window, the page starts, then the
 * owner is placed on it.
 */
#include "tests/support/TreeViewHost.h"

#include "gui/ui/src/Quorvel/OXMAWidgetContainerFrame.h"
#include "tests/support/TreeViewOwner.h"

#include <QApplication>

namespace tovren::test {

TreeViewHost::TreeViewHost(tovren::Application::RightsManager::AccessLevel level)
    : page(level, PageFixture::Host::InFrame)
{
    page.frame->setParent(&window);
    window.resize(800, 600);
    page.frame->setGeometry(0, 0, 800, 600);
    page.start();
    // The page is the owner's parent and deletes it, hence the plain pointer.
    owner = new TreeViewOwner(page.page);
    owner->setGeometry(0, 0, 600, 500);
}

void TreeViewHost::show()
{
    window.show();
    QApplication::setActiveWindow(&window);
}

} // namespace tovren::test
