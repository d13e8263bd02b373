#include "gui/ui/src/Quorvel/prebalancing/injector/PreBalancingStateRpmStringInjector.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingInstanceRegistration.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"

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
    const int rpm = PreBalancingDataSupplier::targetRotationSpeed();
    PreBalancingDataSupplier::setBalancingRpmText(rpm > 0 ? PreBalancingTextSupplier::rpmText(rpm)
                                                          : QStringLiteral("- - -"));
}

} // namespace tovren::Quorvel::prebalancing::injector
