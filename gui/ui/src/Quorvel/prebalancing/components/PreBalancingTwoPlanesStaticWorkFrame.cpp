/*
 * Registers the frame class and ties it to the two-plane STATIC row, which the base frame runs.
 */
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingTwoPlanesStaticWorkFrame.h"

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

namespace tovren::Quorvel::prebalancing::component {

namespace {

// The work-frame provider builds frames by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingTwoPlanesStaticWorkFrame> registrar;

} // namespace

// The row has no keys and no enable rules, yet it decides enables, so a key the base leaves open
// is reported as enabled.
PreBalancingTwoPlanesStaticWorkFrame::PreBalancingTwoPlanesStaticWorkFrame(QWidget* parent)
    : PreBalancingTwoPlanesWorkFrame(PreBalancingWorkFrameVariant::STATIC, nullptr, parent)
{
}

PreBalancingTwoPlanesStaticWorkFrame::~PreBalancingTwoPlanesStaticWorkFrame() = default;

} // namespace tovren::Quorvel::prebalancing::component
