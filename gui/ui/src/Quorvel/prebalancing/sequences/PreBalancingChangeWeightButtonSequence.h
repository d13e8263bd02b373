#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingButtonSequence.h"
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingSequenceKey.h"

namespace tovren::Quorvel::prebalancing::sequence {

// The keys of the step where the operator changes the mass of a screw: more or less (held keys keep
// changing), back to the position, go on or cancel.
class PreBalancingChangeWeightButtonSequence : public PreBalancingButtonSequence
{
    Q_OBJECT

public:
    explicit PreBalancingChangeWeightButtonSequence(QObject* parent = nullptr);
    ~PreBalancingChangeWeightButtonSequence() override;

    void activate(QObject* moderator, menu::IButtonBar* bar) override;
    void update() override;

private:
    // The keys of the step, placed and renamed from this one table.
    PreBalancingSequenceKeyTable keys() const;
};

} // namespace tovren::Quorvel::prebalancing::sequence
