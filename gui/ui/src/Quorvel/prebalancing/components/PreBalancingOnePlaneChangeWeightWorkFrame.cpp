/*
 * Registers the single-plane frame of the CHANGE_WEIGHT step and passes the step and the weights
 * updater to the base, whose key handling uses them.
 */
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingOnePlaneChangeWeightWorkFrame.h"

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

namespace tovren::Quorvel::prebalancing::component {

namespace {

// The work-frame provider builds frames by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingOnePlaneChangeWeightWorkFrame> registrar;

} // namespace

// The updater is only passed through and not owned, so it has to outlive the key handling that
// receives it.
PreBalancingOnePlaneChangeWeightWorkFrame::PreBalancingOnePlaneChangeWeightWorkFrame(
    PreBalancingWeightsUpdater* weightsUpdater, QWidget* parent)
    : PreBalancingOnePlaneWorkFrame(PreBalancingWorkFrameVariant::CHANGE_WEIGHT, weightsUpdater, parent)
{
}

PreBalancingOnePlaneChangeWeightWorkFrame::~PreBalancingOnePlaneChangeWeightWorkFrame() = default;

} // namespace tovren::Quorvel::prebalancing::component
