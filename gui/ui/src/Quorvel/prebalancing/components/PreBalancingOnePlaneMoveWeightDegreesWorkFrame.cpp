/*
 * Registers the single-plane frame of the MOVE_WEIGHT_DEGREES step and offers a second constructor
 * through which a subclass can reuse it for another step.
 */
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingOnePlaneMoveWeightDegreesWorkFrame.h"

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

namespace tovren::Quorvel::prebalancing::component {

namespace {

// The work-frame provider builds frames by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingOnePlaneMoveWeightDegreesWorkFrame> registrar;

} // namespace

// The constructor for direct use: the step is fixed, and the updater goes on to the key handling
// of the base.
PreBalancingOnePlaneMoveWeightDegreesWorkFrame::PreBalancingOnePlaneMoveWeightDegreesWorkFrame(
    PreBalancingWeightsUpdater* weightsUpdater, QWidget* parent)
    : PreBalancingOnePlaneWorkFrame(PreBalancingWorkFrameVariant::MOVE_WEIGHT_DEGREES, weightsUpdater, parent)
{
}

// Leaves the step to the subclass; the row looked up for it decides the decoration and the soft
// keys.
PreBalancingOnePlaneMoveWeightDegreesWorkFrame::PreBalancingOnePlaneMoveWeightDegreesWorkFrame(
    PreBalancingWorkFrameVariant::Step step, PreBalancingWeightsUpdater* weightsUpdater, QWidget* parent)
    : PreBalancingOnePlaneWorkFrame(step, weightsUpdater, parent)
{
}

PreBalancingOnePlaneMoveWeightDegreesWorkFrame::~PreBalancingOnePlaneMoveWeightDegreesWorkFrame() = default;

} // namespace tovren::Quorvel::prebalancing::component
