/*
 * Binds the configuration screen to the monitor and its tab bar to the handler's signal while a
 * step is active. Activation runs the shared base part before both connections, and deactivation
 * drops the tab connection before the base part ends the step. The screen is looked up anew
 * through one checked cast for every tab call, so a screen of another kind leaves a warning and no
 * tab action.
 */
#include "gui/ui/src/Quorvel/prebalancing/handler/PreBalancingConfigurationScreenHandler.h"

#include "gui/ui/src/Quorvel/prebalancing/screens/PreBalancingConfigurationScreen.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::prebalancing::handler {

PreBalancingConfigurationScreenHandler::PreBalancingConfigurationScreenHandler(QObject* parent)
    : PreBalancingScreenHandler(parent)
{
}

PreBalancingConfigurationScreenHandler::~PreBalancingConfigurationScreenHandler() = default;

void PreBalancingConfigurationScreenHandler::activate(QObject* monitor, PreBalancingScreen* screen)
{
    PreBalancingScreenHandler::activate(monitor, screen);
    connectScreenToMonitor(monitor);
    connectTabSelection();
}

void PreBalancingConfigurationScreenHandler::deactivate()
{
    disconnectTabSelection();
    PreBalancingScreenHandler::deactivate();
}

screen::PreBalancingConfigurationScreen* PreBalancingConfigurationScreenHandler::configurationScreen() const
{
    // qobject_cast returns null for a null screen too, so the one check below covers both cases.
    auto* configuration = qobject_cast<screen::PreBalancingConfigurationScreen*>(screen());
    if (!configuration)
        QUORVEL_WARN_FAILED_CHECK();
    return configuration;
}

void PreBalancingConfigurationScreenHandler::connectTabSelection()
{
    // Signal to signal: the handler re-emits every question of the tab bar within its emission.
    if (screen::PreBalancingConfigurationScreen* configuration = configurationScreen())
        configuration->connectTabSelection(this, SIGNAL(tabWidgetSelectionSeize(int, int, bool&)));
}

void PreBalancingConfigurationScreenHandler::disconnectTabSelection()
{
    if (screen::PreBalancingConfigurationScreen* configuration = configurationScreen())
        configuration->disconnectTabSelection();
}

void PreBalancingConfigurationScreenHandler::showTab(bool masses, bool deltas)
{
    // The step handlers pass at most one true flag; false, false stands for the settings tab.
    if (screen::PreBalancingConfigurationScreen* configuration = configurationScreen())
        configuration->setTabState(true, masses, deltas);
}

} // namespace tovren::Quorvel::prebalancing::handler
