/*
 * Registers the two-plane frame of the BALANCING step with the class registry and hands that step
 * to the two-plane base, adding no behaviour of its own.
 */
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingTwoPlanesBalancingWorkFrame.h"

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

namespace tovren::Quorvel::prebalancing::component {

namespace {

// The work-frame provider builds frames by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingTwoPlanesBalancingWorkFrame> registrar;

} // namespace

// Takes no updater and passes null up, so code building this frame needs only a parent.
PreBalancingTwoPlanesBalancingWorkFrame::PreBalancingTwoPlanesBalancingWorkFrame(QWidget* parent)
    : PreBalancingTwoPlanesWorkFrame(PreBalancingWorkFrameVariant::BALANCING, nullptr, parent)
{
}

PreBalancingTwoPlanesBalancingWorkFrame::~PreBalancingTwoPlanesBalancingWorkFrame() = default;

} // namespace tovren::Quorvel::prebalancing::component
