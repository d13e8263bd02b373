#pragma once

#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingOnePlaneWorkFrame.h"

namespace tovren::Quorvel::prebalancing::component {

// The single-plane work frame of a screw position selected with the soft keys.
class PreBalancingOnePlaneSelectPositionWorkFrame : public PreBalancingOnePlaneWorkFrame
{
    Q_OBJECT

public:
    explicit PreBalancingOnePlaneSelectPositionWorkFrame(QWidget* parent = nullptr);
    ~PreBalancingOnePlaneSelectPositionWorkFrame() override;
};

} // namespace tovren::Quorvel::prebalancing::component
