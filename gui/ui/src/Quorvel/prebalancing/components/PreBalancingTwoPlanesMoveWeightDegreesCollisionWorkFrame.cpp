/*
 * Registers the two-plane frame of the MOVE_WEIGHT_DEGREES_COLLISION step, which builds on the
 * two-plane frame for turning a weight and changes only the step.
 */
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingTwoPlanesMoveWeightDegreesCollisionWorkFrame.h"

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

namespace tovren::Quorvel::prebalancing::component {

namespace {

// The work-frame provider builds frames by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingTwoPlanesMoveWeightDegreesCollisionWorkFrame>
    registrar;

} // namespace

// Names its step explicitly to the base constructor, so the frame runs as the collision step while
// the updater is passed through as it came.
PreBalancingTwoPlanesMoveWeightDegreesCollisionWorkFrame::PreBalancingTwoPlanesMoveWeightDegreesCollisionWorkFrame(
    PreBalancingWeightsUpdater* weightsUpdater, QWidget* parent)
    : PreBalancingTwoPlanesMoveWeightDegreesWorkFrame(PreBalancingWorkFrameVariant::MOVE_WEIGHT_DEGREES_COLLISION,
                                                      weightsUpdater, parent)
{
}

PreBalancingTwoPlanesMoveWeightDegreesCollisionWorkFrame::~PreBalancingTwoPlanesMoveWeightDegreesCollisionWorkFrame() =
    default;

} // namespace tovren::Quorvel::prebalancing::component
