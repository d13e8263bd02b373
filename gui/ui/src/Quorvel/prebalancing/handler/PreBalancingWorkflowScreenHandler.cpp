/*
 * Shows the work frame in the workflow screen for the length of a step. Activation runs the base
 * part, connects the screen to the monitor and then shows the frame; deactivation removes the
 * frame before the base part ends the step. Both frame calls fetch the screen through the same
 * checked cast.
 */
#include "gui/ui/src/Quorvel/prebalancing/handler/PreBalancingWorkflowScreenHandler.h"

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"
#include "gui/ui/src/Quorvel/prebalancing/screens/PreBalancingWorkflowScreen.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::prebalancing::handler {

namespace {

// The screen-handler provider builds handlers by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingWorkflowScreenHandler> registrar;

} // namespace

PreBalancingWorkflowScreenHandler::PreBalancingWorkflowScreenHandler(QObject* parent)
    : PreBalancingScreenHandler(parent)
{
}

PreBalancingWorkflowScreenHandler::~PreBalancingWorkflowScreenHandler() = default;

void PreBalancingWorkflowScreenHandler::activate(QObject* monitor, PreBalancingScreen* screen)
{
    PreBalancingScreenHandler::activate(monitor, screen);
    connectScreenToMonitor(monitor);
    installFrame();
}

void PreBalancingWorkflowScreenHandler::deactivate()
{
    // The frame goes first, as finding it needs screen(), which the base handler provides.
    removeFrame();
    PreBalancingScreenHandler::deactivate();
}

void PreBalancingWorkflowScreenHandler::installFrame()
{
    if (screen::PreBalancingWorkflowScreen* workflow = workflowScreen())
        workflow->showWorkFrame();
}

void PreBalancingWorkflowScreenHandler::removeFrame()
{
    // With a screen of another kind the removal is skipped after the warning, and deactivate()
    // still goes on to the base part.
    if (screen::PreBalancingWorkflowScreen* workflow = workflowScreen())
        workflow->removeWorkFrame();
}

screen::PreBalancingWorkflowScreen* PreBalancingWorkflowScreenHandler::workflowScreen() const
{
    auto* workflow = qobject_cast<screen::PreBalancingWorkflowScreen*>(screen());
    if (!workflow)
        QUORVEL_WARN_FAILED_CHECK();
    return workflow;
}

} // namespace tovren::Quorvel::prebalancing::handler
