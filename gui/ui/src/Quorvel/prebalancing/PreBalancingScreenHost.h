#pragma once

class QObject;

namespace tovren::Quorvel::menu {
class IButtonBar;
}

namespace tovren::Quorvel::prebalancing {

class PreBalancingContainer;
class PreBalancingModerator;
class PreBalancingScreen;

// The page that shows the pre-balancing screens, as the pieces below it see it: the moderator
// swaps the step's screen and works the soft-key bar through this face, and a monitor asks it
// which screen is shown. The container is that page; the pieces know no more of it than this.
class PreBalancingScreenHost
{
public:
    // The face of a container (null for null). The moderator is built with its container and takes
    // the container's face from here; the container defines it, where its whole type is known.
    static PreBalancingScreenHost* of(PreBalancingContainer* container);

    // The page as a Qt object: the moderator's parent and the sender of the page's signals.
    virtual QObject* hostObject() = 0;
    // The bar the steps' soft keys are on; null before the page has one.
    virtual menu::IButtonBar* softKeyBar() const = 0;
    // Puts the screen (null: none) in place of the one shown; returns the one taken out.
    virtual PreBalancingScreen* swapScreen(PreBalancingScreen* screen) = 0;
    // The shown screen renews its header and message.
    virtual void refreshScreen() = 0;
    // The screen shown now; null when none.
    virtual PreBalancingScreen* currentScreen() const = 0;
    // The moderator that enters the page's steps from now on: its count of entered steps decides
    // which screen takes the focus, and the page's end releases it.
    virtual void attachModerator(PreBalancingModerator* moderator) = 0;

protected:
    ~PreBalancingScreenHost() = default;
};

} // namespace tovren::Quorvel::prebalancing
