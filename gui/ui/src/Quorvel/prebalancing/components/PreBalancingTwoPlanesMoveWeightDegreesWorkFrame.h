#pragma once

#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingTwoPlanesWorkFrame.h"

namespace tovren::Quorvel::prebalancing::component {

// The two-plane work frame of one angle weight turned by degrees with the soft keys.
class PreBalancingTwoPlanesMoveWeightDegreesWorkFrame : public PreBalancingTwoPlanesWorkFrame
{
    Q_OBJECT

public:
    // The updater takes the weights the keys change; not owned.
    explicit PreBalancingTwoPlanesMoveWeightDegreesWorkFrame(PreBalancingWeightsUpdater* weightsUpdater,
                                                             QWidget* parent = nullptr);
    ~PreBalancingTwoPlanesMoveWeightDegreesWorkFrame() override;

protected:
    // For the collision step, which turns the weights the same way.
    PreBalancingTwoPlanesMoveWeightDegreesWorkFrame(PreBalancingWorkFrameVariant::Step step,
                                                    PreBalancingWeightsUpdater* weightsUpdater, QWidget* parent);
};

} // namespace tovren::Quorvel::prebalancing::component
