/*
 * Registers the frame class and ties it to the two-plane SELECT_POSITION row, which the base frame
 * runs.
 */
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingTwoPlanesSelectPositionWorkFrame.h"

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

namespace tovren::Quorvel::prebalancing::component {

namespace {

// The work-frame provider builds frames by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingTwoPlanesSelectPositionWorkFrame> registrar;

} // namespace

// The updater can be null although the keys are active: stepPosition() writes through the
// announced writes and does not use the updater.
PreBalancingTwoPlanesSelectPositionWorkFrame::PreBalancingTwoPlanesSelectPositionWorkFrame(QWidget* parent)
    : PreBalancingTwoPlanesWorkFrame(PreBalancingWorkFrameVariant::SELECT_POSITION, nullptr, parent)
{
}

PreBalancingTwoPlanesSelectPositionWorkFrame::~PreBalancingTwoPlanesSelectPositionWorkFrame() = default;

} // namespace tovren::Quorvel::prebalancing::component
