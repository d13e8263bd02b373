#include "gui/ui/src/Quorvel/prebalancing/monitors/PreBalancingConfigurationMonitor.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingModerator.h"
#include "gui/ui/src/Quorvel/prebalancing/handler/PreBalancingConfigurationScreenHandler.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"
#include "gui/ui/src/Quorvel/prebalancing/screens/PreBalancingConfigurationScreen.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::prebalancing::monitor {

using Data = supplier::PreBalancingDataSupplier;
using handler::PreBalancingConfigurationScreenHandler;

namespace {

// The monitor provider builds monitors by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingConfigurationMonitor> registrar;

// The tick after which the soft keys' enables are looked at again.
constexpr int kEnablesTick = 0;

const char* const seizeSignal = SIGNAL(tabWidgetSelectionSeize(int, int, bool&));

} // namespace

PreBalancingConfigurationMonitor::PreBalancingConfigurationMonitor(QObject* parent)
    : PreBalancingMonitor(parent)
{
    setScreen(new screen::PreBalancingConfigurationScreen);
}

PreBalancingConfigurationMonitor::~PreBalancingConfigurationMonitor()
{
    deleteUnshownScreen();
}

void PreBalancingConfigurationMonitor::activate(QObject* moderator, PreBalancingScreenHandler* stepHandler)
{
    PreBalancingMonitor::activate(moderator, stepHandler);
    QObject* sender = nullptr;
    const char* signal = nullptr;
    if (Data::tickReceivedSignal(sender, signal)
        && !connect(sender, signal, this, SLOT(tickReceived(int)), Qt::UniqueConnection))
        QUORVEL_WARN_FAILED_CHECK();
    // Direct within the GUI thread: the answer travels back in the bool& before the tab bar goes on.
    auto* configuration = qobject_cast<PreBalancingConfigurationScreenHandler*>(stepHandler);
    if (!configuration) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    if (moderator && !connect(configuration, seizeSignal, moderator, PreBalancingModerator::seizeTabWidgetCurrentChangeSlot()))
        QUORVEL_WARN_FAILED_CHECK();
}

void PreBalancingConfigurationMonitor::deactivate()
{
    if (auto* configuration = qobject_cast<PreBalancingConfigurationScreenHandler*>(handler())) {
        if (moderator())
            disconnect(configuration, seizeSignal, moderator(), PreBalancingModerator::seizeTabWidgetCurrentChangeSlot());
    } else {
        QUORVEL_WARN_FAILED_CHECK();
    }
    PreBalancingMonitor::deactivate();
    QObject* sender = nullptr;
    const char* signal = nullptr;
    if (Data::tickReceivedSignal(sender, signal))
        disconnect(sender, signal, this, SLOT(tickReceived(int)));
}

void PreBalancingConfigurationMonitor::tickReceived(int id)
{
    if (id == kEnablesTick)
        emit menuButtonEnablesUpdated();
}

} // namespace tovren::Quorvel::prebalancing::monitor
