#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingButtonSequence.h"
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingSequenceKey.h"

namespace tovren::Quorvel::prebalancing::sequence {

// The keys of the step where the operator picks the screw position on a flange: turn to the previous or
// next position (held keys keep turning), select the screw, switch the plane, go on or cancel.
class PreBalancingSelectPositionButtonSequence : public PreBalancingButtonSequence
{
    Q_OBJECT

public:
    explicit PreBalancingSelectPositionButtonSequence(QObject* parent = nullptr);
    ~PreBalancingSelectPositionButtonSequence() override;

    void activate(QObject* moderator, menu::IButtonBar* bar) override;
    void adaptToState() override;
    void update() override;

private:
    // The keys of the step, placed and renamed from this one table.
    PreBalancingSequenceKeyTable keys() const;
};

} // namespace tovren::Quorvel::prebalancing::sequence
