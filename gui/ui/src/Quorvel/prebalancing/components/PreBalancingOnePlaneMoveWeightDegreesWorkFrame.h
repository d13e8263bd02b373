#pragma once

#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingOnePlaneWorkFrame.h"

namespace tovren::Quorvel::prebalancing::component {

// The single-plane work frame of one angle weight turned by degrees with the soft keys.
class PreBalancingOnePlaneMoveWeightDegreesWorkFrame : public PreBalancingOnePlaneWorkFrame
{
    Q_OBJECT

public:
    // The updater takes the weights the keys change; not owned.
    explicit PreBalancingOnePlaneMoveWeightDegreesWorkFrame(PreBalancingWeightsUpdater* weightsUpdater,
                                                            QWidget* parent = nullptr);
    ~PreBalancingOnePlaneMoveWeightDegreesWorkFrame() override;

protected:
    // For the collision step, which turns the weights the same way.
    PreBalancingOnePlaneMoveWeightDegreesWorkFrame(PreBalancingWorkFrameVariant::Step step,
                                                   PreBalancingWeightsUpdater* weightsUpdater, QWidget* parent);
};

} // namespace tovren::Quorvel::prebalancing::component
