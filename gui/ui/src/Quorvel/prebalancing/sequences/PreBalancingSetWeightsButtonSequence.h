#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingButtonSequence.h"
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingSequenceKey.h"

namespace tovren::Quorvel::prebalancing::sequence {

// The keys of the step where the operator sets the test weights or the weights of a correction: change
// the positions (or masses), take over those of the last cycle, go on with the weights, or cancel.
class PreBalancingSetWeightsButtonSequence : public PreBalancingButtonSequence
{
    Q_OBJECT

public:
    explicit PreBalancingSetWeightsButtonSequence(QObject* parent = nullptr);
    ~PreBalancingSetWeightsButtonSequence() override;

    void activate(QObject* moderator, menu::IButtonBar* bar) override;
    void update() override;

private:
    // The keys of the step, placed and renamed from this one table.
    PreBalancingSequenceKeyTable keys() const;
};

} // namespace tovren::Quorvel::prebalancing::sequence
