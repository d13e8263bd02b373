/*
 * Registers the frame class and ties it to the two-plane REBALANCING row, which draws both flanges
 * with the balancing decoration.
 */
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingTwoPlanesRebalancingWorkFrame.h"

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

namespace tovren::Quorvel::prebalancing::component {

namespace {

// The work-frame provider builds frames by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingTwoPlanesRebalancingWorkFrame> registrar;

} // namespace

// No updater is needed, as the row's keys change nothing; its rules only hold back "next" and
// "save and exit".
PreBalancingTwoPlanesRebalancingWorkFrame::PreBalancingTwoPlanesRebalancingWorkFrame(QWidget* parent)
    : PreBalancingTwoPlanesWorkFrame(PreBalancingWorkFrameVariant::REBALANCING, nullptr, parent)
{
}

PreBalancingTwoPlanesRebalancingWorkFrame::~PreBalancingTwoPlanesRebalancingWorkFrame() = default;

} // namespace tovren::Quorvel::prebalancing::component
