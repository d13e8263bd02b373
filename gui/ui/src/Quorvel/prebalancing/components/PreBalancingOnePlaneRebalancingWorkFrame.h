#pragma once

#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingOnePlaneWorkFrame.h"

namespace tovren::Quorvel::prebalancing::component {

// The single-plane work frame of the measurement of a re-balancing cycle.
class PreBalancingOnePlaneRebalancingWorkFrame : public PreBalancingOnePlaneWorkFrame
{
    Q_OBJECT

public:
    explicit PreBalancingOnePlaneRebalancingWorkFrame(QWidget* parent = nullptr);
    ~PreBalancingOnePlaneRebalancingWorkFrame() override;
};

} // namespace tovren::Quorvel::prebalancing::component
