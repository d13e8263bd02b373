/*
 * Registers the single-plane frame of the NEUTRAL step with the class registry and leaves
 * everything but the choice of step to the base.
 */
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingOnePlaneNeutralWorkFrame.h"

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

namespace tovren::Quorvel::prebalancing::component {

namespace {

// The work-frame provider builds frames by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingOnePlaneNeutralWorkFrame> registrar;

} // namespace

// No weight changes in this step, hence the null updater; NEUTRAL selects the row for one plane.
PreBalancingOnePlaneNeutralWorkFrame::PreBalancingOnePlaneNeutralWorkFrame(QWidget* parent)
    : PreBalancingOnePlaneWorkFrame(PreBalancingWorkFrameVariant::NEUTRAL, nullptr, parent)
{
}

PreBalancingOnePlaneNeutralWorkFrame::~PreBalancingOnePlaneNeutralWorkFrame() = default;

} // namespace tovren::Quorvel::prebalancing::component
