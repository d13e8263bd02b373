/*
 * Sets up the form of the flange-less frame and registers the class through a namespace-scope
 * object during static initialisation, so no explicit registration call is needed. Activation and
 * soft-key answers are those of the base frame.
 */
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingEmptyWorkFrame.h"

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

#include "ui_PreBalancingEmptyWorkFrame.h"

namespace tovren::Quorvel::prebalancing::component {

namespace {

// The work-frame provider builds frames by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingEmptyWorkFrame> registrar;

} // namespace

PreBalancingEmptyWorkFrame::PreBalancingEmptyWorkFrame(QWidget* parent)
    : PreBalancingWorkFrame(parent)
    , m_pUi(std::make_unique<Ui::PreBalancingEmptyWorkFrame>())
{
    m_pUi->setupUi(this);
}

PreBalancingEmptyWorkFrame::~PreBalancingEmptyWorkFrame() = default;

} // namespace tovren::Quorvel::prebalancing::component
