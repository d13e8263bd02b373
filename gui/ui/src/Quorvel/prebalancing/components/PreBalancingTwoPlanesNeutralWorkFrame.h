#pragma once

#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingTwoPlanesWorkFrame.h"

namespace tovren::Quorvel::prebalancing::component {

// The two-plane work frame of the flanges at rest: nothing is measured or moved.
class PreBalancingTwoPlanesNeutralWorkFrame : public PreBalancingTwoPlanesWorkFrame
{
    Q_OBJECT

public:
    explicit PreBalancingTwoPlanesNeutralWorkFrame(QWidget* parent = nullptr);
    ~PreBalancingTwoPlanesNeutralWorkFrame() override;
};

} // namespace tovren::Quorvel::prebalancing::component
