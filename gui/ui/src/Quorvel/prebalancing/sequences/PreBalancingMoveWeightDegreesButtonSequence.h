#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingButtonSequence.h"
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingSequenceKey.h"

#include <QString>

namespace tovren::Quorvel::prebalancing::sequence {

// The keys of the step where the operator turns an angle weight: turn it (held keys keep turning),
// switch to the other weight, to the other step size or to the other plane, go on or cancel. Attribute
// 0 is the weight the keys turn (1 or 2), attribute 1 the step kind (1 or 2).
class PreBalancingMoveWeightDegreesButtonSequence : public PreBalancingButtonSequence
{
    Q_OBJECT

public:
    explicit PreBalancingMoveWeightDegreesButtonSequence(QObject* parent = nullptr);
    ~PreBalancingMoveWeightDegreesButtonSequence() override;

    void activate(QObject* moderator, menu::IButtonBar* bar) override;
    void adaptToState() override;
    void update() override;

private:
    // The keys of the step, placed and renamed from this one table.
    PreBalancingSequenceKeyTable keys() const;
    // What keys F3 and F4 switch to: the other weight and the other step size. An attribute below 1
    // is warned about; one outside 1 and 2 switches to the first weight or the fine step.
    QString nextWeightCaption() const;
    QString nextDegreesCaption() const;
};

} // namespace tovren::Quorvel::prebalancing::sequence
