#pragma once

namespace tovren::Application {

class Device;

// Decides whether a device fits the one who asks (a view, a menu); asked through Device::matches.
class DeviceFilter
{
public:
    virtual ~DeviceFilter();
    // The device may be null: a filter decides itself what an absent device means to it.
    virtual bool accept(Device* device) = 0;
};

} // namespace tovren::Application
