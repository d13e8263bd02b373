#pragma once

class QAction;

namespace tovren::Quorvel {
class GuiController;
class OXMAWidget;
} // namespace tovren::Quorvel

namespace tovren::Quorvel::general {

// Mixed into the page, so that the controller's lookups find it by walking up from any object on it
// without depending on the page's class: the page itself, its controller and its exit action.
class GeneralPageInterface
{
public:
    virtual OXMAWidget* oxmaWidget() = 0;
    virtual GuiController* guiController() const = 0;
    virtual QAction* appExitAction() const = 0;

protected:
    // Pages are never deleted through the interface.
    ~GeneralPageInterface() = default;
};

} // namespace tovren::Quorvel::general
