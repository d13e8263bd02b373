/*
 * Gathers the meta-type registrations of the platform layer in one call that does its work once.
 * storedEnumMetaTypes() builds on it and hands out the ids of three of these types.
 */
#include "platform/application/PlatformMetaTypes.h"

#include "platform/application/Device.h"
#include "platform/application/Enums.h"
#include "platform/application/Plane.h"
#include "platform/common_messages/ReflectableEnumSequence.h"
#include "platform/devicefinder/DeviceIdentification.h"
#include "platform/devicefinder/DeviceInfo.h"

namespace tovren::Application {

void registerPlatformMetaTypes()
{
    // A static initialized by a lambda makes later calls cheap and concurrent first calls wait for
    // the one that registers.
    static const bool registered = [] {
        qRegisterMetaType<DevicePtr>("tovren::Application::DevicePtr");
        qRegisterMetaType<DeviceList>("tovren::Application::DeviceList");
        qRegisterMetaType<Device::CONNECT_STATE>("tovren::Application::Device::CONNECT_STATE");
        qRegisterMetaType<tovren::DeviceFinder::DeviceInfoPtr>("tovren::DeviceFinder::DeviceInfoPtr");
        qRegisterMetaType<tovren::DeviceFinder::DeviceInfoPtrList>("tovren::DeviceFinder::DeviceInfoPtrList");
        qRegisterMetaType<common_messages::general::CIdentification>("common_messages::general::CIdentification");
        qRegisterMetaType<common_messages::ReflectableEnumSequence>("common_messages::ReflectableEnumSequence");
        tovren::DeviceFinder::registerDeviceIdentificationMetaType();
        Plane::registerMetaType();
        Enums::registerMetaTypes();
        return true;
    }();
    Q_UNUSED(registered);
}

QVector<int> storedEnumMetaTypes()
{
    // Registration comes first because an id alone does not bring Plane's stream operators and int
    // converters, which a caller needs to save and load values by that id.
    registerPlatformMetaTypes();
    return {qMetaTypeId<Plane>(), qMetaTypeId<Enums::MonitoringModule>(), qMetaTypeId<Enums::Direction>()};
}

} // namespace tovren::Application
