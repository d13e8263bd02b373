#pragma once

#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingTwoPlanesWorkFrame.h"

namespace tovren::Quorvel::prebalancing::component {

// The two-plane work frame of the measurement of a re-balancing cycle.
class PreBalancingTwoPlanesRebalancingWorkFrame : public PreBalancingTwoPlanesWorkFrame
{
    Q_OBJECT

public:
    explicit PreBalancingTwoPlanesRebalancingWorkFrame(QWidget* parent = nullptr);
    ~PreBalancingTwoPlanesRebalancingWorkFrame() override;
};

} // namespace tovren::Quorvel::prebalancing::component
