#pragma once

#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingStatusButtonSequence.h"
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingSequenceKey.h"

namespace tovren::Quorvel::prebalancing::sequence {

// The keys of a measuring step: with a valid measurement outside an error step "next" (and, when
// rebalancing, "check weights"), and cancel.
class PreBalancingMeasurementButtonSequence : public PreBalancingStatusButtonSequence
{
    Q_OBJECT

public:
    explicit PreBalancingMeasurementButtonSequence(QObject* parent = nullptr);
    ~PreBalancingMeasurementButtonSequence() override;

    void update() override;

private:
    // The keys of the step, placed and renamed from this one table.
    PreBalancingSequenceKeyTable keys() const;
    void placeKeys() override;
};

} // namespace tovren::Quorvel::prebalancing::sequence
