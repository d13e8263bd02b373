#pragma once

#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingOnePlaneWorkFrame.h"

namespace tovren::Quorvel::prebalancing::component {

// The single-plane work frame of a measurement: the unbalance over the flanges.
class PreBalancingOnePlaneBalancingWorkFrame : public PreBalancingOnePlaneWorkFrame
{
    Q_OBJECT

public:
    explicit PreBalancingOnePlaneBalancingWorkFrame(QWidget* parent = nullptr);
    ~PreBalancingOnePlaneBalancingWorkFrame() override;
};

} // namespace tovren::Quorvel::prebalancing::component
