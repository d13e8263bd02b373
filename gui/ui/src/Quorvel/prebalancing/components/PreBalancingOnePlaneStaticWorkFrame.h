#pragma once

#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingOnePlaneWorkFrame.h"

namespace tovren::Quorvel::prebalancing::component {

// The single-plane work frame of the static step: the flanges at rest, the plane being worked on marked.
class PreBalancingOnePlaneStaticWorkFrame : public PreBalancingOnePlaneWorkFrame
{
    Q_OBJECT

public:
    explicit PreBalancingOnePlaneStaticWorkFrame(QWidget* parent = nullptr);
    ~PreBalancingOnePlaneStaticWorkFrame() override;
};

} // namespace tovren::Quorvel::prebalancing::component
