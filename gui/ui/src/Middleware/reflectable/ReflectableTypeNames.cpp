/*
 * Classifies record properties by comparing type, class and property names with fixed spellings,
 * and takes the nested record out of a property value. The tests keep no state and depend on exact
 * names, so renaming a record class or property means changing the text here as well; a mismatch
 * gives no error, just the answer for an ordinary property.
 */
#include "gui/ui/src/Middleware/reflectable/ReflectableTypeNames.h"

#include "gui/ui/src/Middleware/general/GeneralDataClass.h"

#include <QMetaProperty>
#include <QMetaType>
#include <QVariant>

#include <cstring>

namespace tovren::Quorvel::reflectable {

namespace {

bool equals(const char* name, const char* expected)
{
    // The null test must come first, since strcmp may not be given a null pointer.
    return name && std::strcmp(name, expected) == 0;
}

// Entries are whole type names, namespace and asterisk included: "CPlaneSettings*" matches,
// "CPlaneSettings" does not. The one entry without an asterisk is held by value, so it is nested
// but no record pointer.
const char* const nestedRecordTypeNames[] = {
    "CTwoPlaneDeterministic*",
    "CSinglePlaneDeterministic*",
    "CTwoPlaneMinimization*",
    "CTwoPlaneMinimizationParameters*",
    "CSinglePlaneMinimization*",
    "CSinglePlaneMinimizationParameters*",
    "CRotationSpeedSensor*",
    "CUnbalanceSensor*",
    "tovren::Application::types::ModuleChannelParameters*",
    "ModuleSensorParameters*",
    "tovren::DeviceFinder::DeviceIdentification",
    "CSet*",
    "common_messages::monitoring::ae::CAEChannelSettings*",
    "common_messages::monitoring::voltage::CVoltageSettings*",
    "common_messages::monitoring::CLimitConfiguration*",
    "common_messages::monitoring::CSingleLimitConfiguration*",
    "common_messages::monitoring::MappedCLimitConfiguration*",
    "common_messages::monitoring::AssignedCSingleLimitConfiguration*",
    "common_messages::general::CModuleIdentification*",
    "common_messages::balancing::CBalIdentification*",
    "common_messages::balancing::CBalAdditionalIdentification*",
    "common_messages::monitoring::ae::CAEIdentification*",
    "CPlaneSettings*",
    "CWeightCompensationSettings*",
    "CScrewCompensationSettings*",
};

constexpr const char* setRecordClass = "common_messages::balancing::CSet";

} // namespace

bool isNestedRecordTypeName(const char* typeName)
{
    for (const char* name : nestedRecordTypeNames) {
        if (equals(typeName, name))
            return true;
    }
    return false;
}

bool isRecordPointerTypeName(const char* typeName)
{
    // Length 0 stands for both null and empty and keeps the index below from wrapping around; for
    // "CSet*" the length is 5 and index 4 holds the asterisk.
    const std::size_t length = typeName ? std::strlen(typeName) : 0;
    return length > 0 && typeName[length - 1] == '*';
}

unsigned channelSettingsFlag(const char* typeName)
{
    return equals(typeName, "common_messages::monitoring::ae::CAEChannelSettings*")
                   || equals(typeName, "common_messages::monitoring::voltage::CVoltageSettings*")
               ? general::GeneralDataClass::CHANNEL_SETTINGS
               : 0u;
}

bool isStrategySelectorProperty(const char* className, const char* propertyName)
{
    // Class names come from the meta-object and carry no asterisk, unlike the property type names
    // above.
    return equals(className, setRecordClass) && equals(propertyName, "balancingStrategy");
}

bool isSetNumberProperty(const char* className, const char* propertyName)
{
    return ((equals(className, setRecordClass) || equals(className, "common_messages::monitoring::CMonitoringSet"))
            && equals(propertyName, "setNumber"))
        || (equals(className, "manual_balancing::CSettings") && equals(propertyName, "id"));
}

QObject* nestedRecord(const QMetaProperty& property, const QVariant& value)
{
    if (!isRecordPointerTypeName(property.typeName()))
        return nullptr;
    // The variant's own type is checked as well, because the cast below is valid only if the
    // variant really stores a pointer to a QObject.
    if (!(QMetaType::typeFlags(value.userType()) & QMetaType::PointerToQObject))
        return nullptr;
    // constData() points at the stored pointer, not at the object, hence the extra level of
    // indirection. A stored null comes back as null.
    return *static_cast<QObject* const*>(value.constData());
}

} // namespace tovren::Quorvel::reflectable
