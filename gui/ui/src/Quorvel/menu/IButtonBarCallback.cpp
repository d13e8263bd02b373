#include "gui/ui/src/Quorvel/menu/IButtonBarCallback.h"

namespace tovren::Quorvel::menu {

IButtonBarCallback::~IButtonBarCallback() = default;

void IButtonBarCallback::onPressButtonMenuReleased(int, MenuAction)
{
}

bool IButtonBarCallback::nextButtonBarCallbackAboutToInstall()
{
    return true;
}

} // namespace tovren::Quorvel::menu
