#pragma once

#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingTwoPlanesWorkFrame.h"

namespace tovren::Quorvel::prebalancing::component {

// The two-plane work frame of the screw mass at the selected position changed with the soft keys.
class PreBalancingTwoPlanesChangeWeightWorkFrame : public PreBalancingTwoPlanesWorkFrame
{
    Q_OBJECT

public:
    // The updater takes the weights the keys change; not owned.
    explicit PreBalancingTwoPlanesChangeWeightWorkFrame(PreBalancingWeightsUpdater* weightsUpdater,
                                                        QWidget* parent = nullptr);
    ~PreBalancingTwoPlanesChangeWeightWorkFrame() override;
};

} // namespace tovren::Quorvel::prebalancing::component
