#include "gui/ui/src/Quorvel/prebalancing/monitors/PreBalancingWorkflowMonitor.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingContainer.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"
#include "gui/ui/src/Quorvel/prebalancing/screens/PreBalancingWorkflowScreen.h"

namespace tovren::Quorvel::prebalancing::monitor {

namespace {

// The monitor provider builds monitors by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingWorkflowMonitor> registrar;

// The container the screen stands in; null when none holds it.
PreBalancingContainer* holdingContainer(const QWidget* screen)
{
    for (QWidget* ancestor = screen->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* container = qobject_cast<PreBalancingContainer*>(ancestor))
            return container;
    }
    return nullptr;
}

} // namespace

PreBalancingWorkflowMonitor::PreBalancingWorkflowMonitor(QObject* parent)
    : PreBalancingMonitor(parent)
{
    setScreen(new screen::PreBalancingWorkflowScreen);
}

PreBalancingWorkflowMonitor::~PreBalancingWorkflowMonitor()
{
    PreBalancingScreen* shown = screen();
    if (!shown)
        return;
    // The screen the container shows goes with the container; any other one is this monitor's.
    // A parent that is no container is left to look after it.
    if (!shown->parentWidget()) {
        delete shown;
        return;
    }
    PreBalancingContainer* container = holdingContainer(shown);
    if (container && container->currentScreen() != shown)
        delete shown;
}

} // namespace tovren::Quorvel::prebalancing::monitor
