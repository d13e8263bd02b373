#pragma once

#include "platform/application/Device.h"
#include "platform/application/DeviceInterfaceObject.h"

namespace tovren::Application {

class DeviceManager;

// The application core's view of the devices, as the widget library asks for them.
class DeviceInterface
{
public:
    virtual ~DeviceInterface();
    virtual int deviceCount() const = 0;
    // Null for an index out of range.
    virtual DevicePtr deviceAt(int index) const = 0;
    // Null for an id the core does not hold.
    virtual DevicePtr deviceById(unsigned id) const = 0;
    // The devices that support every one of the protocol flags; empty when none does.
    virtual DeviceList devicesForProtocols(unsigned protocolFlags) const = 0;
    virtual DeviceManager* deviceManager() const = 0;
    virtual DeviceInterfaceObject* deviceInterfaceObject() const = 0;
};

} // namespace tovren::Application
