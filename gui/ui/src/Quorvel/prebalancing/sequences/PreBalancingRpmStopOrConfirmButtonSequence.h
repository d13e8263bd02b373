#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingButtonSequence.h"
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingSequenceKey.h"

namespace tovren::Quorvel::prebalancing::sequence {

// The keys of the step that waits for the rotor to stop, or for the operator to confirm: take over the
// positions of the last cycle, go on with the weights, or cancel.
class PreBalancingRpmStopOrConfirmButtonSequence : public PreBalancingButtonSequence
{
    Q_OBJECT

public:
    explicit PreBalancingRpmStopOrConfirmButtonSequence(QObject* parent = nullptr);
    ~PreBalancingRpmStopOrConfirmButtonSequence() override;

    void activate(QObject* moderator, menu::IButtonBar* bar) override;
    void update() override;

private:
    // The keys of the step, placed and renamed from this one table.
    PreBalancingSequenceKeyTable keys() const;
};

} // namespace tovren::Quorvel::prebalancing::sequence
