/*
 * Registers the single-plane frame of the BALANCING step with the class registry and hands that
 * step to the base, which does all the work.
 */
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingOnePlaneBalancingWorkFrame.h"

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

namespace tovren::Quorvel::prebalancing::component {

namespace {

// The work-frame provider builds frames by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingOnePlaneBalancingWorkFrame> registrar;

} // namespace

// The updater is null because this step changes no weight; the base finds the one-plane row from
// the step.
PreBalancingOnePlaneBalancingWorkFrame::PreBalancingOnePlaneBalancingWorkFrame(QWidget* parent)
    : PreBalancingOnePlaneWorkFrame(PreBalancingWorkFrameVariant::BALANCING, nullptr, parent)
{
}

PreBalancingOnePlaneBalancingWorkFrame::~PreBalancingOnePlaneBalancingWorkFrame() = default;

} // namespace tovren::Quorvel::prebalancing::component
