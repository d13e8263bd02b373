#pragma once

class QObject;

namespace tovren::Quorvel::prebalancing::dispatcher {

// A drawing object of the pre-balancing screens that the update dispatcher refreshes (a footer, a
// painter): it registers for the kinds of change it draws.
class PreBalancingUpdateDispatchInterface
{
public:
    // The receiver as an object; the dispatcher forgets it when it is destroyed.
    virtual QObject* object() = 0;
    // A change of a kind the receiver registered for: the new value for unbalance and masses kind,
    // 0 for rotation speed and weight positions.
    virtual void update(int hint) = 0;
    virtual void update() = 0;

protected:
    // Receivers are never deleted through the interface.
    ~PreBalancingUpdateDispatchInterface() = default;
};

} // namespace tovren::Quorvel::prebalancing::dispatcher
