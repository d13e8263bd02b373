#pragma once

#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingTwoPlanesWorkFrame.h"

namespace tovren::Quorvel::prebalancing::component {

// The two-plane work frame of a screw position selected with the soft keys.
class PreBalancingTwoPlanesSelectPositionWorkFrame : public PreBalancingTwoPlanesWorkFrame
{
    Q_OBJECT

public:
    explicit PreBalancingTwoPlanesSelectPositionWorkFrame(QWidget* parent = nullptr);
    ~PreBalancingTwoPlanesSelectPositionWorkFrame() override;
};

} // namespace tovren::Quorvel::prebalancing::component
