/*
 * Registers the single-plane frame of the REBALANCING step with the class registry; its behaviour
 * comes from the base and the row of that step.
 */
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingOnePlaneRebalancingWorkFrame.h"

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

namespace tovren::Quorvel::prebalancing::component {

namespace {

// The work-frame provider builds frames by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingOnePlaneRebalancingWorkFrame> registrar;

} // namespace

// REBALANCING has its own step value apart from BALANCING; like that one it passes no updater.
PreBalancingOnePlaneRebalancingWorkFrame::PreBalancingOnePlaneRebalancingWorkFrame(QWidget* parent)
    : PreBalancingOnePlaneWorkFrame(PreBalancingWorkFrameVariant::REBALANCING, nullptr, parent)
{
}

PreBalancingOnePlaneRebalancingWorkFrame::~PreBalancingOnePlaneRebalancingWorkFrame() = default;

} // namespace tovren::Quorvel::prebalancing::component
