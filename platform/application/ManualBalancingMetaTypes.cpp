/*
 * Registers the balancing value types with Qt's meta-type system, which queued signals need to
 * copy their arguments into another thread. Both the store and the application block call it in
 * their constructors, before they can emit anything, and repeated calls cost only the check of a
 * static.
 */
#include "platform/application/ManualBalancingMetaTypes.h"

namespace tovren::Application {

void registerManualBalancingMetaTypes()
{
    // A function-local static is initialised exactly once, also when threads race for it.
    static const bool registered = [] {
        // Each type listed here also needs its Q_DECLARE_METATYPE in the header, or this call does
        // not compile; a new signal argument type needs both entries.
        qRegisterMetaType<manual_balancing::CompensationResults>();
        qRegisterMetaType<manual_balancing::CycleResults>();
        qRegisterMetaType<manual_balancing::ManualBalancingState>();
        qRegisterMetaType<manual_balancing::ManualBalancingStateEvent>();
        qRegisterMetaType<manual_balancing::ManualBalancingStatus>();
        qRegisterMetaType<manual_balancing::RotationSpeed>();
        qRegisterMetaType<manual_balancing::Settings>();
        qRegisterMetaType<manual_balancing::SettingsId>();
        qRegisterMetaType<manual_balancing::TestUnbalanceDeltaList>();
        qRegisterMetaType<manual_balancing::Unbalance>();
        qRegisterMetaType<manual_balancing::WeightPositions>();
        qRegisterMetaType<manual_balancing::WeightPositionsFromLastCycle>();
        qRegisterMetaType<manual_balancing::XYValues>();
        qRegisterMetaType<manual_balancing::storage::ScrewList>();
        qRegisterMetaType<manual_balancing::storage::StorageListId>();
        qRegisterMetaType<manual_balancing::storage::StorageListMetaData>();
        return true;
    }();
    // The variable exists only for its initialiser's side effect; this keeps compilers from
    // warning that it is unused.
    Q_UNUSED(registered);
}

} // namespace tovren::Application
