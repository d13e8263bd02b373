#pragma once

class QObject;

namespace tovren::Quorvel::general {
class GeneralMenuButtonDispatchReceiverInterface;
}

namespace tovren::Quorvel::prebalancing::dispatcher {

// What the soft-key controls see of the pre-balancing view's menu-button dispatcher. At most one
// dispatcher exists; it is reachable through instance() while it lives, and instance() is null
// otherwise, so every user tests it before each use. A dispatcher built while another lives takes
// over, and the end of the older one leaves the newer one in place.
class PreBalancingMenuButtonDispatcherInterface
{
public:
    PreBalancingMenuButtonDispatcherInterface();
    virtual ~PreBalancingMenuButtonDispatcherInterface();

    PreBalancingMenuButtonDispatcherInterface(const PreBalancingMenuButtonDispatcherInterface&) = delete;
    PreBalancingMenuButtonDispatcherInterface& operator=(const PreBalancingMenuButtonDispatcherInterface&) = delete;

    // The dispatcher alive now, or null.
    static PreBalancingMenuButtonDispatcherInterface* instance();

    // The slot the function-key buttons connect their press signal (bool down, MenuAction) to.
    static const char* menuButtonPressSlot();

    // The object that carries the dispatcher's slots and properties.
    virtual QObject* dispatcherObject() = 0;
    // Receivers in front of the step's own one: an item editor, and an open pop-up list before it.
    // Null clears the level.
    virtual void setEditorDispatchee(general::GeneralMenuButtonDispatchReceiverInterface* receiver) = 0;
    virtual void setPopupDispatchee(general::GeneralMenuButtonDispatchReceiverInterface* receiver) = 0;

protected:
    // True when another dispatcher was the instance when this one was built; the dispatcher reports it.
    bool replacedAnotherInstance() const { return m_replacedAnotherInstance; }

private:
    bool m_replacedAnotherInstance = false;
};

} // namespace tovren::Quorvel::prebalancing::dispatcher
