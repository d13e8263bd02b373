#pragma once

class QObject;

namespace tovren::Quorvel::prebalancing::dispatcher {

// A drawing object of the pre-balancing screens that the update dispatcher refreshes (a footer, a
// painter): it registers for the kinds of change it draws.
class PreBalancingUpdateDispatchInterface
{
public:
    // The hints the workflow sends. A masses-kind change may also carry the index of a mass of the
    // plane's screw list, which the screw painters take as the region to repaint.
    enum UpdateHint {
        eHintWhole = 0,               // redraw all of it
        eHintUnbalanceMeasured = 3,   // the backend's unbalance values or limits were written
        eHintUnbalanceOfStatus = 7,   // a new status left the flange as it was; its unbalance may differ
    };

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
