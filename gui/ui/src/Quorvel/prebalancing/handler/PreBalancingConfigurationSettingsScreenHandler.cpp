/*
 * Registers the handler during static initialisation and, when its step begins, brings the
 * settings tab to the front after the shared activation. It adds nothing for the end of the step.
 */
#include "gui/ui/src/Quorvel/prebalancing/handler/PreBalancingConfigurationSettingsScreenHandler.h"

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

namespace tovren::Quorvel::prebalancing::handler {

namespace {

// The screen-handler provider builds handlers by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingConfigurationSettingsScreenHandler> registrar;

} // namespace

PreBalancingConfigurationSettingsScreenHandler::PreBalancingConfigurationSettingsScreenHandler(QObject* parent)
    : PreBalancingConfigurationScreenHandler(parent)
{
}

PreBalancingConfigurationSettingsScreenHandler::~PreBalancingConfigurationSettingsScreenHandler() = default;

void PreBalancingConfigurationSettingsScreenHandler::activate(QObject* monitor, PreBalancingScreen* screen)
{
    PreBalancingConfigurationScreenHandler::activate(monitor, screen);
    // Comes after the base call, which is given the screen that the tab change then looks up
    // through screen().
    showTab();
}

void PreBalancingConfigurationSettingsScreenHandler::showTab()
{
    // With neither masses nor deltas chosen, the settings tab is what remains.
    PreBalancingConfigurationScreenHandler::showTab(false, false);
}

} // namespace tovren::Quorvel::prebalancing::handler
