#pragma once

#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingOnePlaneWorkFrame.h"

namespace tovren::Quorvel::prebalancing::component {

// The single-plane work frame of the screw mass at the selected position changed with the soft keys.
class PreBalancingOnePlaneChangeWeightWorkFrame : public PreBalancingOnePlaneWorkFrame
{
    Q_OBJECT

public:
    // The updater takes the weights the keys change; not owned.
    explicit PreBalancingOnePlaneChangeWeightWorkFrame(PreBalancingWeightsUpdater* weightsUpdater,
                                                       QWidget* parent = nullptr);
    ~PreBalancingOnePlaneChangeWeightWorkFrame() override;
};

} // namespace tovren::Quorvel::prebalancing::component
