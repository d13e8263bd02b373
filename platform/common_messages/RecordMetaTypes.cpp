/*
 * Gives Qt's meta-type system an id for the field type WORD, the record classes and the data
 * packets, so that they can be held in a QVariant, read through properties and passed through
 * queued connections. The Reflectable constructor calls registerRecordMetaTypes() for each record
 * made, so the work sits in the initialiser of a function-local static, and later calls only test
 * that static. Type names are the stable key: ids of such types are handed out at run time and may
 * differ between runs.
 */
#include "platform/common_messages/RecordMetaTypes.h"

#include "platform/application/types/ModuleChannelParameters.h"
#include "platform/common_messages/balancing/CAutomaticBalancingParameters.h"
#include "platform/common_messages/balancing/CBalAdditionalIdentification.h"
#include "platform/common_messages/balancing/CBalIdentification.h"
#include "platform/common_messages/balancing/CDiagnosisValues.h"
#include "platform/common_messages/balancing/CModuleParameters.h"
#include "platform/common_messages/balancing/CModuleState.h"
#include "platform/common_messages/balancing/CRotationSpeed.h"
#include "platform/common_messages/balancing/CRotationSpeedSensor.h"
#include "platform/common_messages/balancing/CSenderControlParameters.h"
#include "platform/common_messages/balancing/CSet.h"
#include "platform/common_messages/balancing/CSinglePlaneDeterministic.h"
#include "platform/common_messages/balancing/CSinglePlaneMinimization.h"
#include "platform/common_messages/balancing/CSinglePlaneMinimizationParameters.h"
#include "platform/common_messages/balancing/CTwoPlaneDeterministic.h"
#include "platform/common_messages/balancing/CTwoPlaneMinimization.h"
#include "platform/common_messages/balancing/CTwoPlaneMinimizationParameters.h"
#include "platform/common_messages/balancing/CUnbalance.h"
#include "platform/common_messages/balancing/CUnbalanceSensor.h"
#include "platform/common_messages/balancing/ModuleSensorParameters.h"
#include "platform/common_messages/balancing/SenderParameters.h"
#include "platform/common_messages/general/CIdentification.h"
#include "platform/common_messages/general/CModuleIdentification.h"
#include "platform/common_messages/manual_balancing/CSettings.h"
#include "platform/common_messages/monitoring/AssignedCSingleLimitConfiguration.h"
#include "platform/common_messages/monitoring/CErrorStatus.h"
#include "platform/common_messages/monitoring/CLimitConfiguration.h"
#include "platform/common_messages/monitoring/CMeasurementData.h"
#include "platform/common_messages/monitoring/CMonitoringSet.h"
#include "platform/common_messages/monitoring/CMonitoringStatus.h"
#include "platform/common_messages/monitoring/CSetupData.h"
#include "platform/common_messages/monitoring/CSingleLimitConfiguration.h"
#include "platform/common_messages/monitoring/MappedCLimitConfiguration.h"
#include "platform/common_messages/monitoring/ae/CAEChannelSettings.h"
#include "platform/common_messages/monitoring/ae/CAEIdentification.h"
#include "platform/common_messages/monitoring/ae/CAEParameters.h"
#include "platform/common_messages/monitoring/voltage/CVoltageSettings.h"
#include "platform/common_messages/Word.h"
#include "platform/common_messages/balancing/CBalancingHeadPositions.h"
#include "platform/common_messages/balancing/CCompensatoryWeightStat.h"
#include "platform/common_messages/balancing/CSenderState.h"
#include "platform/common_messages/balancing/CStrategyStat.h"
#include "platform/common_messages/balancing/CXYValues.h"

#include <QMetaType>

namespace common_messages {

// The first caller runs the lambda; a thread that calls meanwhile waits for it, so no caller
// returns before the whole list is registered. Nothing in the lambda may create a record: the
// Reflectable constructor would call this function again while the static is still being
// initialised, which is undefined behaviour in C++. Registering a type creates no instance of it,
// so the calls below keep to this. A new record class needs its header included and both its lines
// added here.
void registerRecordMetaTypes()
{
    // A function-local static is initialised exactly once, also when threads race for it.
    static const bool registered = [] {
        // WORD is an alias of quint16, so qMetaTypeId<WORD>() yields Qt's built-in id for unsigned
        // short, and this line only adds a second name for it. The name is needed because moc
        // records a property's type as it is spelled, and because
        // Reflectable::isFieldOutOfLimits() looks up QMetaType::type("WORD") to recognise such a
        // field.
        QMetaType::registerTypedef("WORD", qMetaTypeId<WORD>());
        // The base goes by pointer only: QObject forbids copying and Reflectable defines no copy
        // constructor, while a type registered by value must be copyable. Concrete records can go
        // by value when they define their own, as ModuleChannelParameters does.
        qRegisterMetaType<Reflectable*>();
        // From here to the packets each class takes two lines, because T and T* are unrelated
        // types to the meta-type system. The value form lets a QVariant own a copy, made with the
        // class's copy constructor. The pointer form holds only the address and leaves ownership
        // where it was; its id carries the PointerToQObject flag, by which nestedRecord() in
        // Reflectable.cpp recognises a nested record. The order of the lines has no meaning, as no
        // registration relies on another.
        qRegisterMetaType<common_messages::balancing::CBalAdditionalIdentification>();
        qRegisterMetaType<common_messages::balancing::CBalAdditionalIdentification*>();
        qRegisterMetaType<common_messages::balancing::CBalIdentification>();
        qRegisterMetaType<common_messages::balancing::CBalIdentification*>();
        qRegisterMetaType<common_messages::balancing::CModuleParameters>();
        qRegisterMetaType<common_messages::balancing::CModuleParameters*>();
        qRegisterMetaType<common_messages::balancing::CRotationSpeedSensor>();
        qRegisterMetaType<common_messages::balancing::CRotationSpeedSensor*>();
        qRegisterMetaType<common_messages::balancing::CSet>();
        qRegisterMetaType<common_messages::balancing::CSet*>();
        // The shorter spelling is resolved from inside common_messages and does not affect the
        // registered name, which comes from the type itself.
        qRegisterMetaType<manual_balancing::CSettings>();
        qRegisterMetaType<manual_balancing::CSettings*>();
        qRegisterMetaType<common_messages::balancing::CSinglePlaneDeterministic>();
        qRegisterMetaType<common_messages::balancing::CSinglePlaneDeterministic*>();
        qRegisterMetaType<common_messages::balancing::CSinglePlaneMinimization>();
        qRegisterMetaType<common_messages::balancing::CSinglePlaneMinimization*>();
        qRegisterMetaType<common_messages::balancing::CSinglePlaneMinimizationParameters>();
        qRegisterMetaType<common_messages::balancing::CSinglePlaneMinimizationParameters*>();
        qRegisterMetaType<common_messages::balancing::CTwoPlaneDeterministic>();
        qRegisterMetaType<common_messages::balancing::CTwoPlaneDeterministic*>();
        qRegisterMetaType<common_messages::balancing::CTwoPlaneMinimization>();
        qRegisterMetaType<common_messages::balancing::CTwoPlaneMinimization*>();
        qRegisterMetaType<common_messages::balancing::CTwoPlaneMinimizationParameters>();
        qRegisterMetaType<common_messages::balancing::CTwoPlaneMinimizationParameters*>();
        qRegisterMetaType<common_messages::balancing::CUnbalanceSensor>();
        qRegisterMetaType<common_messages::balancing::CUnbalanceSensor*>();
        qRegisterMetaType<common_messages::balancing::ModuleSensorParameters>();
        qRegisterMetaType<common_messages::balancing::ModuleSensorParameters*>();
        qRegisterMetaType<common_messages::balancing::CAutomaticBalancingParameters>();
        qRegisterMetaType<common_messages::balancing::CAutomaticBalancingParameters*>();
        qRegisterMetaType<common_messages::balancing::CModuleState>();
        qRegisterMetaType<common_messages::balancing::CModuleState*>();
        qRegisterMetaType<common_messages::balancing::CRotationSpeed>();
        qRegisterMetaType<common_messages::balancing::CRotationSpeed*>();
        qRegisterMetaType<common_messages::balancing::CSenderControlParameters>();
        qRegisterMetaType<common_messages::balancing::CSenderControlParameters*>();
        qRegisterMetaType<common_messages::balancing::CUnbalance>();
        qRegisterMetaType<common_messages::balancing::CUnbalance*>();
        qRegisterMetaType<common_messages::balancing::SenderParameters>();
        qRegisterMetaType<common_messages::balancing::SenderParameters*>();
        qRegisterMetaType<common_messages::general::CIdentification>();
        qRegisterMetaType<common_messages::general::CIdentification*>();
        qRegisterMetaType<common_messages::general::CModuleIdentification>();
        qRegisterMetaType<common_messages::general::CModuleIdentification*>();
        qRegisterMetaType<common_messages::monitoring::AssignedCSingleLimitConfiguration>();
        qRegisterMetaType<common_messages::monitoring::AssignedCSingleLimitConfiguration*>();
        qRegisterMetaType<common_messages::monitoring::CLimitConfiguration>();
        qRegisterMetaType<common_messages::monitoring::CLimitConfiguration*>();
        qRegisterMetaType<common_messages::monitoring::CMonitoringSet>();
        qRegisterMetaType<common_messages::monitoring::CMonitoringSet*>();
        qRegisterMetaType<common_messages::monitoring::CSingleLimitConfiguration>();
        qRegisterMetaType<common_messages::monitoring::CSingleLimitConfiguration*>();
        qRegisterMetaType<common_messages::monitoring::MappedCLimitConfiguration>();
        qRegisterMetaType<common_messages::monitoring::MappedCLimitConfiguration*>();
        qRegisterMetaType<common_messages::monitoring::ae::CAEChannelSettings>();
        qRegisterMetaType<common_messages::monitoring::ae::CAEChannelSettings*>();
        qRegisterMetaType<common_messages::monitoring::ae::CAEIdentification>();
        qRegisterMetaType<common_messages::monitoring::ae::CAEIdentification*>();
        qRegisterMetaType<common_messages::monitoring::ae::CAEParameters>();
        qRegisterMetaType<common_messages::monitoring::ae::CAEParameters*>();
        qRegisterMetaType<common_messages::monitoring::voltage::CVoltageSettings>();
        qRegisterMetaType<common_messages::monitoring::voltage::CVoltageSettings*>();
        // This class lives outside common_messages but derives from Reflectable, so making one
        // calls this function too. Registering it here makes this file depend on a header of the
        // application.
        qRegisterMetaType<tovren::Application::types::ModuleChannelParameters>();
        qRegisterMetaType<tovren::Application::types::ModuleChannelParameters*>();
        qRegisterMetaType<common_messages::balancing::CBalancingHeadPositions>();
        qRegisterMetaType<common_messages::balancing::CBalancingHeadPositions*>();
        qRegisterMetaType<common_messages::balancing::CCompensatoryWeightStat>();
        qRegisterMetaType<common_messages::balancing::CCompensatoryWeightStat*>();
        qRegisterMetaType<common_messages::balancing::CSenderState>();
        qRegisterMetaType<common_messages::balancing::CSenderState*>();
        qRegisterMetaType<common_messages::balancing::CStrategyStat>();
        qRegisterMetaType<common_messages::balancing::CStrategyStat*>();
        qRegisterMetaType<common_messages::balancing::CXYValues>();
        qRegisterMetaType<common_messages::balancing::CXYValues*>();
        // The data packets travel by value only, through queued signals.
        qRegisterMetaType<common_messages::monitoring::CMeasurementData>();
        // A queued connection copies its arguments by their type id and keeps them until the
        // receiver's event loop runs the slot. With SIGNAL and SLOT strings an unregistered type
        // shows only at run time: Qt prints a warning and the slot is not called.
        qRegisterMetaType<common_messages::monitoring::CSetupData>();
        qRegisterMetaType<common_messages::monitoring::CMonitoringStatus>();
        qRegisterMetaType<common_messages::monitoring::CErrorStatus>();
        qRegisterMetaType<common_messages::balancing::CDiagnosisValues>();
        // The value carries no information; it only gives the static something to be initialised
        // with.
        return true;
    }();
    // The variable is never read, so this keeps compilers from warning about it.
    Q_UNUSED(registered);
}

} // namespace common_messages
