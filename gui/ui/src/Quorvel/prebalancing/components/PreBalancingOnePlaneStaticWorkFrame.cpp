/*
 * Registers the single-plane frame of the STATIC step with the class registry and adds nothing to
 * the base but that step.
 */
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingOnePlaneStaticWorkFrame.h"

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

namespace tovren::Quorvel::prebalancing::component {

namespace {

// The work-frame provider builds frames by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingOnePlaneStaticWorkFrame> registrar;

} // namespace

// The updater is null as this step changes no weight; STATIC selects the row for one plane.
PreBalancingOnePlaneStaticWorkFrame::PreBalancingOnePlaneStaticWorkFrame(QWidget* parent)
    : PreBalancingOnePlaneWorkFrame(PreBalancingWorkFrameVariant::STATIC, nullptr, parent)
{
}

PreBalancingOnePlaneStaticWorkFrame::~PreBalancingOnePlaneStaticWorkFrame() = default;

} // namespace tovren::Quorvel::prebalancing::component
