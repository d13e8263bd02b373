#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace tovren::Quorvel {
class GuiController;
}

namespace tovren::Quorvel::prebalancing::dispatcher {
class PreBalancingMenuButtonDispatcher;
}

namespace tovren::Quorvel::prebalancing {

// What the page hands the state instructor when it makes it, for the commands behind the soft
// keys: the controller that knows the operator's rights, the parent of the instructor's message
// boxes, the way out of the page after a saved result, and the dispatcher that answers whether the
// step disables a key. Without them a command is refused for want of rights and boxes have no
// parent. Each of them may go before the instructor does.
struct PreBalancingStateInstructorContext
{
    QPointer<GuiController> controller;
    QPointer<QWidget> dialogParent;
    std::function<void()> exit;
    QPointer<dispatcher::PreBalancingMenuButtonDispatcher> dispatcher;
};

} // namespace tovren::Quorvel::prebalancing
