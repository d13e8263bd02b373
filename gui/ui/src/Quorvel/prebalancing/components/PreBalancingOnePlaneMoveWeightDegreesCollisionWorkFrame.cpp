/*
 * Registers the single-plane frame of the MOVE_WEIGHT_DEGREES_COLLISION step, which takes over the
 * behaviour of the frame for turning a weight and differs from it only in the step.
 */
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingOnePlaneMoveWeightDegreesCollisionWorkFrame.h"

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

namespace tovren::Quorvel::prebalancing::component {

namespace {

// The work-frame provider builds frames by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingOnePlaneMoveWeightDegreesCollisionWorkFrame>
    registrar;

} // namespace

// Calls the protected base constructor that accepts a step; the public one would fix the step to
// MOVE_WEIGHT_DEGREES and so select another row.
PreBalancingOnePlaneMoveWeightDegreesCollisionWorkFrame::PreBalancingOnePlaneMoveWeightDegreesCollisionWorkFrame(
    PreBalancingWeightsUpdater* weightsUpdater, QWidget* parent)
    : PreBalancingOnePlaneMoveWeightDegreesWorkFrame(PreBalancingWorkFrameVariant::MOVE_WEIGHT_DEGREES_COLLISION,
                                                     weightsUpdater, parent)
{
}

PreBalancingOnePlaneMoveWeightDegreesCollisionWorkFrame::~PreBalancingOnePlaneMoveWeightDegreesCollisionWorkFrame() =
    default;

} // namespace tovren::Quorvel::prebalancing::component
