/*
 * Registers the frame class with the provided-class registry and ties it to the two-plane
 * MOVE_WEIGHT_DEGREES row; the base frame runs that row, so decoration, keys and enable rules come
 * from the table.
 */
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingTwoPlanesMoveWeightDegreesWorkFrame.h"

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

namespace tovren::Quorvel::prebalancing::component {

namespace {

// The work-frame provider builds frames by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingTwoPlanesMoveWeightDegreesWorkFrame> registrar;

} // namespace

PreBalancingTwoPlanesMoveWeightDegreesWorkFrame::PreBalancingTwoPlanesMoveWeightDegreesWorkFrame(
    PreBalancingWeightsUpdater* weightsUpdater, QWidget* parent)
    : PreBalancingTwoPlanesWorkFrame(PreBalancingWorkFrameVariant::MOVE_WEIGHT_DEGREES, weightsUpdater, parent)
{
}

// Passes the caller's step on to the base, so a subclass runs its own row and still hands over the
// updater its keys need.
PreBalancingTwoPlanesMoveWeightDegreesWorkFrame::PreBalancingTwoPlanesMoveWeightDegreesWorkFrame(
    PreBalancingWorkFrameVariant::Step step, PreBalancingWeightsUpdater* weightsUpdater, QWidget* parent)
    : PreBalancingTwoPlanesWorkFrame(step, weightsUpdater, parent)
{
}

PreBalancingTwoPlanesMoveWeightDegreesWorkFrame::~PreBalancingTwoPlanesMoveWeightDegreesWorkFrame() = default;

} // namespace tovren::Quorvel::prebalancing::component
