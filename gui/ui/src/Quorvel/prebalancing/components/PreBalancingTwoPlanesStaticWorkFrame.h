#pragma once

#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingTwoPlanesWorkFrame.h"

namespace tovren::Quorvel::prebalancing::component {

// The two-plane work frame of the static step: the flanges at rest, the plane being worked on marked.
class PreBalancingTwoPlanesStaticWorkFrame : public PreBalancingTwoPlanesWorkFrame
{
    Q_OBJECT

public:
    explicit PreBalancingTwoPlanesStaticWorkFrame(QWidget* parent = nullptr);
    ~PreBalancingTwoPlanesStaticWorkFrame() override;
};

} // namespace tovren::Quorvel::prebalancing::component
