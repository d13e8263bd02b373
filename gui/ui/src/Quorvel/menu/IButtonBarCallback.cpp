/*
 * Copying and default reactions of a bar owner: the extra release report is ignored and a pop-up
 * may borrow the bar.
 */
#include "gui/ui/src/Quorvel/menu/IButtonBarCallback.h"

namespace tovren::Quorvel::menu {

IButtonBarCallback::IButtonBarCallback(const IButtonBarCallback& other)
    : CMenuActions(other)
    , m_pButtonBar(other.m_pButtonBar)
{
}

// The lifetime token is not assigned, so whoever tracks this owner keeps following this object and
// not the source.
IButtonBarCallback& IButtonBarCallback::operator=(const IButtonBarCallback& other)
{
    CMenuActions::operator=(other);
    m_pButtonBar = other.m_pButtonBar;
    return *this;
}

IButtonBarCallback::~IButtonBarCallback() = default;

void IButtonBarCallback::onPressButtonMenuReleased(int, MenuAction)
{
}

bool IButtonBarCallback::nextButtonBarCallbackAboutToInstall()
{
    return true;
}

} // namespace tovren::Quorvel::menu
