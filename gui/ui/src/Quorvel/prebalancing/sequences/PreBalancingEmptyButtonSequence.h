#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingButtonSequence.h"
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingSequenceKey.h"

namespace tovren::Quorvel::prebalancing::sequence {

// The keys of a step the operator can only leave: cancel.
class PreBalancingEmptyButtonSequence : public PreBalancingButtonSequence
{
    Q_OBJECT

public:
    explicit PreBalancingEmptyButtonSequence(QObject* parent = nullptr);
    ~PreBalancingEmptyButtonSequence() override;

    void activate(QObject* moderator, menu::IButtonBar* bar) override;
    void update() override;

private:
    // The keys of the step, placed and renamed from this one table.
    PreBalancingSequenceKeyTable keys() const;
};

} // namespace tovren::Quorvel::prebalancing::sequence
