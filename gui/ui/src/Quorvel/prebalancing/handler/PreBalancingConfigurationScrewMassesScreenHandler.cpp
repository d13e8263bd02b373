/*
 * Registers the handler during static initialisation and, when its step begins, brings the masses
 * tab to the front once the shared activation is done. Ending the step is left to the base class.
 */
#include "gui/ui/src/Quorvel/prebalancing/handler/PreBalancingConfigurationScrewMassesScreenHandler.h"

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

namespace tovren::Quorvel::prebalancing::handler {

namespace {

// The screen-handler provider builds handlers by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingConfigurationScrewMassesScreenHandler> registrar;

} // namespace

PreBalancingConfigurationScrewMassesScreenHandler::PreBalancingConfigurationScrewMassesScreenHandler(QObject* parent)
    : PreBalancingConfigurationScreenHandler(parent)
{
}

PreBalancingConfigurationScrewMassesScreenHandler::~PreBalancingConfigurationScrewMassesScreenHandler() = default;

void PreBalancingConfigurationScrewMassesScreenHandler::activate(QObject* monitor, PreBalancingScreen* screen)
{
    PreBalancingConfigurationScreenHandler::activate(monitor, screen);
    showTab();
}

void PreBalancingConfigurationScrewMassesScreenHandler::showTab()
{
    // The qualified name is required: the showTab() declared here hides the base one with two
    // flags, so an unqualified call would not compile.
    PreBalancingConfigurationScreenHandler::showTab(true, false);
}

} // namespace tovren::Quorvel::prebalancing::handler
