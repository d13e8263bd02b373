/*
 * Fills Qt's process-wide type table, so that records can travel in variants and queued calls that
 * find their type by name. The work is one lambda that initialises a local static: the platform's
 * own registration functions run first, then the single types follow, some of them through
 * registerAlias for an additional shorter name. Nothing is handed back to the caller; the entries
 * in the table are the whole result.
 */
#include "core/LibraryMetaTypes.h"

#include "gui/ui/src/Middleware/general/GeneralTreeDataInterface.h"
#include "platform/application/ManualBalancingMetaTypes.h"
#include "platform/application/Plane.h"
#include "platform/application/PlatformMetaTypes.h"
#include "platform/application/types/ModuleChannelParameters.h"
#include "platform/common_messages/balancing/CBalAdditionalIdentification.h"
#include "platform/common_messages/balancing/CBalIdentification.h"
#include "platform/common_messages/balancing/CRotationSpeedSensor.h"
#include "platform/common_messages/balancing/CSet.h"
#include "platform/common_messages/balancing/CSinglePlaneDeterministic.h"
#include "platform/common_messages/balancing/CSinglePlaneMinimization.h"
#include "platform/common_messages/balancing/CSinglePlaneMinimizationParameters.h"
#include "platform/common_messages/balancing/CTwoPlaneDeterministic.h"
#include "platform/common_messages/balancing/CTwoPlaneMinimization.h"
#include "platform/common_messages/balancing/CTwoPlaneMinimizationParameters.h"
#include "platform/common_messages/balancing/CUnbalanceSensor.h"
#include "platform/common_messages/balancing/ModuleSensorParameters.h"
#include "platform/common_messages/RecordMetaTypes.h"
#include "platform/common_messages/ReflectableEnumSequence.h"
#include "platform/common_messages/general/CModuleIdentification.h"
#include "platform/common_messages/manual_balancing/CPlaneSettings.h"
#include "platform/common_messages/manual_balancing/CScrewCompensationSettings.h"
#include "platform/common_messages/manual_balancing/CWeightCompensationSettings.h"
#include "platform/common_messages/monitoring/AssignedCSingleLimitConfiguration.h"
#include "platform/common_messages/monitoring/CLimitConfiguration.h"
#include "platform/common_messages/monitoring/CSingleLimitConfiguration.h"
#include "platform/common_messages/monitoring/MappedCLimitConfiguration.h"
#include "platform/common_messages/monitoring/ae/CAEChannelSettings.h"
#include "platform/common_messages/monitoring/ae/CAEIdentification.h"
#include "platform/common_messages/monitoring/voltage/CVoltageSettings.h"
#include "platform/devicefinder/DeviceIdentification.h"

#include <QMetaType>

namespace tovren::Quorvel {

namespace {

// Registers T, then binds the alias to the id that came back, so both names lead to one type. The
// alias matters because moc records a signal's parameter type as the declaration spells it, and a
// queued connection looks up that text: a signal declared with CSet* needs an entry "CSet*",
// whatever namespaces enclose the class.
template <class T>
void registerAlias(const char* alias)
{
    QMetaType::registerTypedef(alias, qRegisterMetaType<T>());
}

} // namespace

// Has to run before the first lookup by name. A connect by SIGNAL and SLOT text with
// Qt::QueuedConnection resolves its argument types at once and fails on an unknown one.
void registerLibraryMetaTypes()
{
    // A function-local static is initialised exactly once, also when threads race for it.
    static const bool registered = [] {
        // Functions called from here must not lead back into registerLibraryMetaTypes: re-entering
        // the initialisation of a static from within itself is undefined behaviour.
        tovren::Application::registerPlatformMetaTypes();
        tovren::Application::registerManualBalancingMetaTypes();

        // For a pointer type, a variant or queued call copies the pointer and not the record
        // behind it, so the record must stay alive until the last receiver has run.
        registerAlias<common_messages::balancing::CTwoPlaneDeterministic*>("CTwoPlaneDeterministic*");
        registerAlias<common_messages::balancing::CSinglePlaneDeterministic*>("CSinglePlaneDeterministic*");
        registerAlias<common_messages::balancing::CTwoPlaneMinimization*>("CTwoPlaneMinimization*");
        registerAlias<common_messages::balancing::CSinglePlaneMinimization*>("CSinglePlaneMinimization*");
        registerAlias<common_messages::balancing::CTwoPlaneMinimizationParameters*>("CTwoPlaneMinimizationParameters*");
        registerAlias<common_messages::balancing::CSinglePlaneMinimizationParameters*>(
            "CSinglePlaneMinimizationParameters*");
        registerAlias<common_messages::balancing::CRotationSpeedSensor*>("CRotationSpeedSensor*");
        registerAlias<common_messages::balancing::CUnbalanceSensor*>("CUnbalanceSensor*");
        registerAlias<common_messages::balancing::CSet*>("CSet*");
        common_messages::registerRecordMetaTypes();
        // A lookup of this name yields the id of int, so a variant built from it holds an int, not
        // a bool.
        QMetaType::registerTypedef("BOOL", QMetaType::Int);
        // The tree signals connected by name carry node ids under this name.
        qRegisterMetaType<tovren::Quorvel::TreeItemId>("TreeItemId");
        // The id stands for C++ long, 4 bytes on 64-bit Windows but 8 on 64-bit Linux; arguments
        // queued under this name are copied at that size.
        QMetaType::registerTypedef("SDWORD", QMetaType::Long);
        qRegisterMetaType<int*>("int*");
        // This line adds no short alias, unlike the registerAlias calls around it.
        qRegisterMetaType<tovren::Application::types::ModuleChannelParameters*>();
        registerAlias<common_messages::balancing::ModuleSensorParameters*>("ModuleSensorParameters*");
        tovren::DeviceFinder::registerDeviceIdentificationMetaType();
        qRegisterMetaType<common_messages::monitoring::ae::CAEChannelSettings*>();
        qRegisterMetaType<common_messages::monitoring::voltage::CVoltageSettings*>();
        qRegisterMetaType<common_messages::monitoring::CLimitConfiguration*>();
        qRegisterMetaType<common_messages::monitoring::CSingleLimitConfiguration*>();
        qRegisterMetaType<common_messages::monitoring::MappedCLimitConfiguration*>();
        qRegisterMetaType<common_messages::monitoring::AssignedCSingleLimitConfiguration*>();
        qRegisterMetaType<common_messages::general::CModuleIdentification*>();
        qRegisterMetaType<common_messages::balancing::CBalIdentification*>();
        qRegisterMetaType<common_messages::balancing::CBalAdditionalIdentification*>();
        qRegisterMetaType<common_messages::monitoring::ae::CAEIdentification*>();
        qRegisterMetaType<common_messages::ReflectableEnumSequence>();
        // Registered by value, so a queued call carries its own copy and does not depend on the
        // sender's object. Qt needs a default constructor, a copy constructor and a destructor for
        // that.
        registerAlias<tovren::Application::Plane>("Plane");
        registerAlias<manual_balancing::CPlaneSettings*>("CPlaneSettings*");
        registerAlias<manual_balancing::CWeightCompensationSettings*>("CWeightCompensationSettings*");
        registerAlias<manual_balancing::CScrewCompensationSettings*>("CScrewCompensationSettings*");
        // The value merely gives the static something to hold. If a registration throws, the
        // static stays uninitialised and the next call runs the lambda again.
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace tovren::Quorvel
