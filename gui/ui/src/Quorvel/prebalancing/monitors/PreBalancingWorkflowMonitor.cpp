#include "gui/ui/src/Quorvel/prebalancing/monitors/PreBalancingWorkflowMonitor.h"

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"
#include "gui/ui/src/Quorvel/prebalancing/screens/PreBalancingWorkflowScreen.h"

namespace tovren::Quorvel::prebalancing::monitor {

namespace {

// The monitor provider builds monitors by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingWorkflowMonitor> registrar;

} // namespace

PreBalancingWorkflowMonitor::PreBalancingWorkflowMonitor(QObject* parent)
    : PreBalancingMonitor(parent)
{
    setScreen(new screen::PreBalancingWorkflowScreen);
}

PreBalancingWorkflowMonitor::~PreBalancingWorkflowMonitor()
{
    deleteUnshownScreen();
}

} // namespace tovren::Quorvel::prebalancing::monitor
