#pragma once

#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingOnePlaneMoveWeightDegreesWorkFrame.h"

namespace tovren::Quorvel::prebalancing::component {

// The single-plane work frame of both angle weights shown while one is turned against the other.
class PreBalancingOnePlaneMoveWeightDegreesCollisionWorkFrame : public PreBalancingOnePlaneMoveWeightDegreesWorkFrame
{
    Q_OBJECT

public:
    // The updater takes the weights the keys change; not owned.
    explicit PreBalancingOnePlaneMoveWeightDegreesCollisionWorkFrame(PreBalancingWeightsUpdater* weightsUpdater,
                                                                     QWidget* parent = nullptr);
    ~PreBalancingOnePlaneMoveWeightDegreesCollisionWorkFrame() override;
};

} // namespace tovren::Quorvel::prebalancing::component
