/*
 * Registers the two-plane frame of the CHANGE_WEIGHT step with the class registry and passes the
 * step and the weights updater on to the two-plane base.
 */
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingTwoPlanesChangeWeightWorkFrame.h"

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

namespace tovren::Quorvel::prebalancing::component {

namespace {

// The work-frame provider builds frames by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingTwoPlanesChangeWeightWorkFrame> registrar;

} // namespace

// The updater is not owned and not kept here, so its lifetime is up to the caller.
PreBalancingTwoPlanesChangeWeightWorkFrame::PreBalancingTwoPlanesChangeWeightWorkFrame(
    PreBalancingWeightsUpdater* weightsUpdater, QWidget* parent)
    : PreBalancingTwoPlanesWorkFrame(PreBalancingWorkFrameVariant::CHANGE_WEIGHT, weightsUpdater, parent)
{
}

PreBalancingTwoPlanesChangeWeightWorkFrame::~PreBalancingTwoPlanesChangeWeightWorkFrame() = default;

} // namespace tovren::Quorvel::prebalancing::component
