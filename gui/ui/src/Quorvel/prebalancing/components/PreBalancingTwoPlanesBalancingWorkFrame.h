#pragma once

#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingTwoPlanesWorkFrame.h"

namespace tovren::Quorvel::prebalancing::component {

// The two-plane work frame of a measurement: the unbalance over the flanges.
class PreBalancingTwoPlanesBalancingWorkFrame : public PreBalancingTwoPlanesWorkFrame
{
    Q_OBJECT

public:
    explicit PreBalancingTwoPlanesBalancingWorkFrame(QWidget* parent = nullptr);
    ~PreBalancingTwoPlanesBalancingWorkFrame() override;
};

} // namespace tovren::Quorvel::prebalancing::component
