#include "core/DeviceConnectionManager.h"

#include "core/BaseWidget.h"
#include "core/BaseWidgetDeviceConnectionFilter.h"
#include "core/GuiController.h"
#include "platform/application/DeviceFilter.h"
#include "platform/application/DeviceInterface.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel {

using tovren::Application::Device;
using tovren::Application::DeviceManager;
using tovren::Application::DevicePtr;

namespace {

constexpr int ConnectedState = Device::CONNECT_STATE_CONNECTED;

bool isDisconnectedState(int state)
{
    return state >= Device::CONNECT_STATE_DISCONNECTED && state <= Device::CONNECT_STATE_CONNECTION_LOST;
}

} // namespace

DeviceConnectionManager::DeviceConnectionManager(QObject* parent, DeviceManager* manager,
                                                 tovren::Application::DeviceFilter* filter)
    : QObject(parent)
    , m_pFilter(filter)
{
    setDeviceManager(manager);
}

DeviceConnectionManager::~DeviceConnectionManager() = default;

DeviceConnectionManager* DeviceConnectionManager::createForView(BaseWidget* view)
{
    if (!view) {
        QUORVEL_WARN_FAILED_CHECK();
        return nullptr;
    }
    GuiController* controller = view->guiController();
    DeviceManager* deviceManager = controller && controller->deviceInterface()
                                       ? controller->deviceInterface()->deviceManager()
                                       : nullptr;
    return new DeviceConnectionManager(view, deviceManager, new BaseWidgetDeviceConnectionFilter(view));
}

void DeviceConnectionManager::setDeviceManager(DeviceManager* manager)
{
    if (manager == m_pDeviceManager)
        return;
    if (m_pDeviceManager)
        disconnect(m_pDeviceManager, nullptr, this, nullptr);
    m_pDeviceManager = manager;
    if (!manager)
        return;

    connect(manager, &DeviceManager::devicesChanged, this, &DeviceConnectionManager::updateDeviceAndConnectionState);
    connect(manager, &DeviceManager::deviceConnectionStateChanged, this,
            &DeviceConnectionManager::onConnectionStateChange);
}

// A new id is announced before the update it causes, so that every receiver hears of the id first;
// the update is therefore called here rather than through a connection to the manager's own signal.
void DeviceConnectionManager::announceDeviceId()
{
    emit deviceIdChanged(m_deviceId);
    updateDeviceAndConnectionState();
}

// Every unassignment is also announced as a disconnection of the old device, right after it.
void DeviceConnectionManager::announceUnassigned(const DevicePtr& oldDevice)
{
    emit realDeviceUnassigned(oldDevice);
    emit deviceDisconnected(oldDevice);
}

void DeviceConnectionManager::setDeviceId(quint64 id)
{
    if (id == m_deviceId)
        return;
    m_deviceId = id;
    announceDeviceId();
}

bool DeviceConnectionManager::isDeviceConnected() const
{
    return hasDevice() && m_connectState == ConnectedState;
}

void DeviceConnectionManager::updateDeviceAndConnectionState()
{
    if (!m_pDeviceManager)
        return;
    // The application core knows devices by 32-bit ids.
    const DevicePtr found = m_pDeviceManager->device(static_cast<quint32>(m_deviceId));
    if (!Device::matches(found.data(), m_pFilter)) {
        // A refused device is not taken. The assigned one stays only while it is still the device
        // under the bound id, as it may fit again. After a rebinding it belongs to no binding of the
        // view: kept, it would go on being shown and commanded under another device's id, and its
        // loss would reach the view only through its destruction.
        if (m_pDeviceObject && m_pDeviceObject != found.data())
            assignDevice(DevicePtr());
        return;
    }

    assignDevice(found);

    if (found) {
        setConnectState(found->getConnectState());
    } else {
        clearConnectState();
    }
}

void DeviceConnectionManager::assignDevice(DevicePtr newDevice)
{
    if (newDevice.data() == m_pDeviceObject)
        return;

    const DevicePtr old = device();
    const bool hadDevice = m_pDeviceObject != nullptr;
    m_device = newDevice;
    m_pDeviceObject = newDevice.data();

    if (hadDevice) {
        if (old)
            disconnect(old.data(), nullptr, this, nullptr);
        clearConnectState();
        announceUnassigned(old);
    }

    if (newDevice) {
        const quint64 newId = newDevice->deviceId();
        if (newId != m_deviceId) {
            m_deviceId = newId;
            announceDeviceId();
            // A receiver (or the update the id change runs) may have put another device in place.
            if (m_pDeviceObject != newDevice.data())
                return;
        }
        setConnectState(newDevice->getConnectState());
        connect(newDevice.data(), &QObject::destroyed, this, &DeviceConnectionManager::deviceObjectDestroyed);
        connect(newDevice.data(), &Device::aliveConnectionStateChanged, this,
                &DeviceConnectionManager::onAliveStateChanged);
        emit realDeviceAssigned(newDevice);
    }

    emit devicePresenceChanged(newDevice, old);
}

void DeviceConnectionManager::setConnectState(int state)
{
    if (state == m_connectState)
        return;
    m_connectState = state;
    emit deviceConnectionStateChanged(device());
    if (state == ConnectedState)
        emit deviceConnected(device());
    else if (isDisconnectedState(state))
        emit deviceDisconnected(device());
}

void DeviceConnectionManager::clearConnectState()
{
    if (m_connectState == 0)
        return;
    m_connectState = 0;
    emit deviceConnectionStateChanged(device());
    emit deviceDisconnected(device());
}

void DeviceConnectionManager::onConnectionStateChange(Device::CONNECT_STATE,
                                                      tovren::DeviceFinder::DeviceIdentification identification)
{
    if ((m_deviceId >> 32) == 0 && identification == static_cast<quint32>(m_deviceId))
        updateDeviceAndConnectionState();
}

void DeviceConnectionManager::onAliveStateChanged()
{
    emit deviceAliveStateChanged(device());
}

void DeviceConnectionManager::deviceObjectDestroyed(QObject* object)
{
    if (!object || object != m_pDeviceObject)
        return;
    // The object is half destroyed: no shared pointer may be made around it. The assignment is
    // dropped here and announced like an unassignment whose old device is no longer at hand; the id
    // stays, so a device that comes back under it is found by the next update.
    m_device.clear();
    m_pDeviceObject = nullptr;
    clearConnectState();
    announceUnassigned(DevicePtr());
    emit devicePresenceChanged(DevicePtr(), DevicePtr());
}

} // namespace tovren::Quorvel
