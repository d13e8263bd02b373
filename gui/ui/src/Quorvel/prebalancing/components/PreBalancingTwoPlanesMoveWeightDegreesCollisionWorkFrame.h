#pragma once

#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingTwoPlanesMoveWeightDegreesWorkFrame.h"

namespace tovren::Quorvel::prebalancing::component {

// The two-plane work frame of both angle weights shown while one is turned against the other.
class PreBalancingTwoPlanesMoveWeightDegreesCollisionWorkFrame : public PreBalancingTwoPlanesMoveWeightDegreesWorkFrame
{
    Q_OBJECT

public:
    // The updater takes the weights the keys change; not owned.
    explicit PreBalancingTwoPlanesMoveWeightDegreesCollisionWorkFrame(PreBalancingWeightsUpdater* weightsUpdater,
                                                                      QWidget* parent = nullptr);
    ~PreBalancingTwoPlanesMoveWeightDegreesCollisionWorkFrame() override;
};

} // namespace tovren::Quorvel::prebalancing::component
