#pragma once

#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingOnePlaneWorkFrame.h"

namespace tovren::Quorvel::prebalancing::component {

// The single-plane work frame of the flanges at rest: nothing is measured or moved.
class PreBalancingOnePlaneNeutralWorkFrame : public PreBalancingOnePlaneWorkFrame
{
    Q_OBJECT

public:
    explicit PreBalancingOnePlaneNeutralWorkFrame(QWidget* parent = nullptr);
    ~PreBalancingOnePlaneNeutralWorkFrame() override;
};

} // namespace tovren::Quorvel::prebalancing::component
