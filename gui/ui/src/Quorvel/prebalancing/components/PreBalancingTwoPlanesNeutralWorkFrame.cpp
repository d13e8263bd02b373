/*
 * Registers the frame class and ties it to the two-plane NEUTRAL row, which the base frame runs.
 */
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingTwoPlanesNeutralWorkFrame.h"

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

namespace tovren::Quorvel::prebalancing::component {

namespace {

// The work-frame provider builds frames by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingTwoPlanesNeutralWorkFrame> registrar;

} // namespace

// The updater is null because this row has KEYS_NONE; it also decides no enables, so those queries
// stay as the base left them.
PreBalancingTwoPlanesNeutralWorkFrame::PreBalancingTwoPlanesNeutralWorkFrame(QWidget* parent)
    : PreBalancingTwoPlanesWorkFrame(PreBalancingWorkFrameVariant::NEUTRAL, nullptr, parent)
{
}

PreBalancingTwoPlanesNeutralWorkFrame::~PreBalancingTwoPlanesNeutralWorkFrame() = default;

} // namespace tovren::Quorvel::prebalancing::component
