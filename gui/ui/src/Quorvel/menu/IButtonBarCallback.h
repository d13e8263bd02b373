#pragma once

#include "gui/ui/src/Quorvel/menu/CMenuActions.h"

#include <memory>

namespace tovren::Quorvel::menu {

class IButtonBar;

// What an object implements to own the soft-key bar for a while: it fills the keys when it is given
// the bar and hears of every press and release as (button index, action).
class IButtonBarCallback : public CMenuActions
{
public:
    IButtonBarCallback() = default;
    // A copy is another owner: it takes the stored bar but has a lifetime of its own.
    IButtonBarCallback(const IButtonBarCallback& other)
        : CMenuActions(other)
        , m_pButtonBar(other.m_pButtonBar)
    {
    }
    IButtonBarCallback& operator=(const IButtonBarCallback& other)
    {
        CMenuActions::operator=(other);
        m_pButtonBar = other.m_pButtonBar;
        return *this;
    }
    virtual ~IButtonBarCallback() = default;

    // The owner stores the bar here when it wants to keep it, and writes its keys; null takes the bar
    // away, after which the owner must not write to it.
    virtual void setButtonBarMenu(IButtonBar* bar) = 0;
    virtual void onButtonMenuPressed(int button, MenuAction action) = 0;
    virtual void onButtonMenuReleased(int button, MenuAction action) = 0;
    // The release of a key that reports presses, delivered from the event loop after the release.
    virtual void onPressButtonMenuReleased(int /*button*/, MenuAction /*action*/) {}
    // Asked before a pop-up borrows the bar; false keeps the bar with this owner.
    virtual bool nextButtonBarCallbackAboutToInstall() { return true; }

    // The bar last stored by setButtonBarMenu; null when none.
    IButtonBar* buttonBar() const { return m_pButtonBar; }

    // Expires when this owner is destroyed. Whoever keeps the owner without owning it (the bar) holds
    // this beside the pointer, so that an owner gone without uninstalling itself is never called.
    std::weak_ptr<const void> lifetime() const { return m_lifetime; }

protected:
    IButtonBar* m_pButtonBar = nullptr;

private:
    std::shared_ptr<char> m_lifetime = std::make_shared<char>();
};

} // namespace tovren::Quorvel::menu
