#include "gui/ui/src/Quorvel/prebalancing/injector/PreBalancingStateRpmStringInjector.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingInstanceRegistration.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"
#include "manual_balancing/ManualBalancingState.h"

namespace tovren::Quorvel::prebalancing::injector {

using Registration = PreBalancingInstanceRegistration<PreBalancingStateRpmStringInjector>;
using supplier::PreBalancingDataSupplier;
using supplier::PreBalancingTextSupplier;

PreBalancingStateRpmStringInjector::PreBalancingStateRpmStringInjector(QObject* parent)
    : QObject(parent)
{
    Registration::enrol(this, __FILE__, __LINE__);
}

PreBalancingStateRpmStringInjector::~PreBalancingStateRpmStringInjector()
{
    Registration::withdraw(this);
}

void PreBalancingStateRpmStringInjector::injectRpmString()
{
    if (!Registration::instance())
        return;
    // A pre-balancing cycle takes its balancing speed when its initial measurement starts. Before, a
    // target in the status is the last cycle's: a device still holds it when it reports the new
    // cycle's state, and reports the cleared status only after that.
    const int state = PreBalancingDataSupplier::appState();
    const bool beforeInitialMeasurement =
        state == manual_balancing::InitialPosition_Idle || state == manual_balancing::InitialPosition_RPMStart;
    const int rpm = beforeInitialMeasurement ? 0 : PreBalancingDataSupplier::targetRotationSpeed();
    PreBalancingDataSupplier::setBalancingRpmText(rpm > 0 ? PreBalancingTextSupplier::rpmText(rpm)
                                                          : QStringLiteral("- - -"));
}

} // namespace tovren::Quorvel::prebalancing::injector
