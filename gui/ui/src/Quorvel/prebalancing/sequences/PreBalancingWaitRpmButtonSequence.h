#pragma once

#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingStatusButtonSequence.h"
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingSequenceKey.h"

namespace tovren::Quorvel::prebalancing::sequence {

// The keys of the step that waits for the rotation speed: "next" as soon as the speed is valid, and
// cancel.
class PreBalancingWaitRpmButtonSequence : public PreBalancingStatusButtonSequence
{
    Q_OBJECT

public:
    explicit PreBalancingWaitRpmButtonSequence(QObject* parent = nullptr);
    ~PreBalancingWaitRpmButtonSequence() override;

    void update() override;

private:
    // The keys of the step, placed and renamed from this one table.
    PreBalancingSequenceKeyTable keys() const;
    void placeKeys() override;
};

} // namespace tovren::Quorvel::prebalancing::sequence
