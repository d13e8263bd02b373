/*
 * Registers the 32-bit id under two names, with and without the outer namespace.
 */
#include "platform/devicefinder/DeviceIdentification.h"

#include <QMetaType>

namespace tovren::DeviceFinder {

void registerDeviceIdentificationMetaType()
{
    qRegisterMetaType<DeviceIdentification>("tovren::DeviceFinder::DeviceIdentification");
    // Qt looks types up by their spelling, so the shorter one needs its own entry.
    qRegisterMetaType<DeviceIdentification>("DeviceFinder::DeviceIdentification");
}

} // namespace tovren::DeviceFinder
