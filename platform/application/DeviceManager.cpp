/*
 * Holds the known devices in a list and turns their changes into signals of its own. Derived
 * classes feed the list through insertDevice() and removeDevice(), which keep the ids unique and
 * tie each device's state signal to this manager only while it is in the list.
 */
#include "platform/application/DeviceManager.h"

#include "platform/application/PlatformMetaTypes.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Application {

DeviceManager::DeviceManager(QObject* parent)
    : QObject(parent)
{
    registerPlatformMetaTypes();
}

DeviceManager::~DeviceManager() = default;

log4cxx::LoggerPtr DeviceManager::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Application.DeviceManager");
    return logger;
}

DevicePtr DeviceManager::device(unsigned id) const
{
    // A linear search; ids are unique because insertDevice() refuses a known one, so the first
    // match is the only one.
    for (const DevicePtr& device : m_devices) {
        if (device->deviceId() == id)
            return device;
    }
    return DevicePtr();
}

DeviceList DeviceManager::deviceList() const
{
    return m_devices;
}

void DeviceManager::startDeviceSearch(int durationMs)
{
    // Only announces the search; a derived class that really looks for devices overrides this
    // slot.
    emit deviceSearchStarted(durationMs);
}

bool DeviceManager::insertDevice(const DevicePtr& device)
{
    if (!device) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    // The parameter hides the method of the same name, so this-> is needed to reach the look-up.
    if (this->device(device->deviceId())) {
        QUORVEL_WARN(getLogger(), "device %u is already known", device->deviceId());
        return false;
    }
    // The device is in the list before devicesChanged() goes out, so a receiver that asks device()
    // or deviceList() finds it.
    m_devices.append(device);
    connect(device.data(), &Device::connectStateChanged, this, &DeviceManager::onDeviceConnectStateChanged);
    QUORVEL_INFO(getLogger(), "device %u (%s) added", device->deviceId(), qPrintable(device->deviceName()));
    emit devicesChanged();
    return true;
}

bool DeviceManager::removeDevice(unsigned id)
{
    for (int i = 0; i < m_devices.size(); ++i) {
        if (m_devices.at(i)->deviceId() != id)
            continue;
        // Taking the element shifts the later indices, which does no harm because the loop returns
        // in this pass.
        DevicePtr device = m_devices.takeAt(i);
        // The null signal and slot are wildcards: a device that someone else still holds can no
        // longer reach this manager.
        disconnect(device.data(), nullptr, this, nullptr);
        QUORVEL_INFO(getLogger(), "device %u removed", id);
        // The manager's hold ends before the change is announced, so a device no one else holds
        // is gone when the receivers look for it.
        device.reset();
        emit devicesChanged();
        return true;
    }
    return false;
}

void DeviceManager::onDeviceConnectStateChanged(Device::CONNECT_STATE state)
{
    // sender() is set only while a signal of another object runs this slot; a direct call gives
    // null and ends in the warning below.
    const auto* device = qobject_cast<Device*>(sender());
    if (!device) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    emit deviceConnectionStateChanged(state, device->deviceId());
}

} // namespace tovren::Application
