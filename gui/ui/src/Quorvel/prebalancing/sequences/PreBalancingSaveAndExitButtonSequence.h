#pragma once

#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingStatusButtonSequence.h"
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingSequenceKey.h"

namespace tovren::Quorvel::prebalancing::sequence {

// The keys of the step after a compensation: with a valid measurement and no error, rebalance, store
// and go back or store and leave; cancel in every case.
class PreBalancingSaveAndExitButtonSequence : public PreBalancingStatusButtonSequence
{
    Q_OBJECT

public:
    explicit PreBalancingSaveAndExitButtonSequence(QObject* parent = nullptr);
    ~PreBalancingSaveAndExitButtonSequence() override;

    void update() override;

private:
    // The keys of the step, placed and renamed from this one table.
    PreBalancingSequenceKeyTable keys() const;
    void placeKeys() override;
};

} // namespace tovren::Quorvel::prebalancing::sequence
