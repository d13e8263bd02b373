/*
 * Registers the handler during static initialisation and, when its step begins, brings the deltas
 * tab to the front after the shared activation. The base class alone handles the end of the step.
 */
#include "gui/ui/src/Quorvel/prebalancing/handler/PreBalancingConfigurationWeightDeltasScreenHandler.h"

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

namespace tovren::Quorvel::prebalancing::handler {

namespace {

// The screen-handler provider builds handlers by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingConfigurationWeightDeltasScreenHandler> registrar;

} // namespace

PreBalancingConfigurationWeightDeltasScreenHandler::PreBalancingConfigurationWeightDeltasScreenHandler(QObject* parent)
    : PreBalancingConfigurationScreenHandler(parent)
{
}

PreBalancingConfigurationWeightDeltasScreenHandler::~PreBalancingConfigurationWeightDeltasScreenHandler() = default;

void PreBalancingConfigurationWeightDeltasScreenHandler::activate(QObject* monitor, PreBalancingScreen* screen)
{
    PreBalancingConfigurationScreenHandler::activate(monitor, screen);
    showTab();
}

void PreBalancingConfigurationWeightDeltasScreenHandler::showTab()
{
    // The flags are masses, then deltas; swapping them would compile and open the masses tab in
    // this step. The base name must be spelt out, as showTab() here hides it.
    PreBalancingConfigurationScreenHandler::showTab(false, true);
}

} // namespace tovren::Quorvel::prebalancing::handler
