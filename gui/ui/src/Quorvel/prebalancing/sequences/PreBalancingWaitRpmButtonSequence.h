#pragma once

#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingStatusButtonSequence.h"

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
    void placeKeys() override;
};

} // namespace tovren::Quorvel::prebalancing::sequence
