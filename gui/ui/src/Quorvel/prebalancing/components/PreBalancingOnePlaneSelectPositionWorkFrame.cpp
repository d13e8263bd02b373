/*
 * Registers the single-plane frame of the SELECT_POSITION step with the class registry; the base
 * handles the soft keys by the row of that step.
 */
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingOnePlaneSelectPositionWorkFrame.h"

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

namespace tovren::Quorvel::prebalancing::component {

namespace {

// The work-frame provider builds frames by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingOnePlaneSelectPositionWorkFrame> registrar;

} // namespace

// The keys of this step select a position and change no weight, so the updater is null.
PreBalancingOnePlaneSelectPositionWorkFrame::PreBalancingOnePlaneSelectPositionWorkFrame(QWidget* parent)
    : PreBalancingOnePlaneWorkFrame(PreBalancingWorkFrameVariant::SELECT_POSITION, nullptr, parent)
{
}

PreBalancingOnePlaneSelectPositionWorkFrame::~PreBalancingOnePlaneSelectPositionWorkFrame() = default;

} // namespace tovren::Quorvel::prebalancing::component
