#pragma once

#include "platform/application/Device.h"
#include "platform/application/DeviceManager.h"
#include "platform/devicefinder/DeviceIdentification.h"

#include <QObject>
#include <QPointer>
#include <QWeakPointer>

namespace tovren::Application {
class DeviceFilter;
}

namespace tovren::Quorvel {

class BaseWidget;

// Turns the device id a view stores into a live device: looks it up in the device manager, checks it
// with the view's filter, follows its connection and alive state and its destruction, and tells the
// view when the device is connected, disconnected, assigned or gone.
class DeviceConnectionManager : public QObject
{
    Q_OBJECT

public:
    DeviceConnectionManager(QObject* parent, tovren::Application::DeviceManager* manager,
                            tovren::Application::DeviceFilter* filter);
    ~DeviceConnectionManager() override;

    tovren::Application::DeviceManager* deviceManager() const { return m_pDeviceManager; }
    void setDeviceManager(tovren::Application::DeviceManager* manager);

    quint64 deviceId() const { return m_deviceId; }
    void setDeviceId(quint64 id);

    bool hasDeviceId() const { return m_deviceId != 0; }
    bool hasDevice() const { return m_pDeviceObject != nullptr; }
    bool isDeviceConnected() const;

    // The assigned device; null when none. The manager does not keep a device alive: the application
    // core owns its devices, and one that dies is dropped here.
    tovren::Application::DevicePtr device() const { return m_device.toStrongRef(); }
    void assignDevice(tovren::Application::DevicePtr newDevice);

    // The connect state last taken from the assigned device (a Device::CONNECT_STATE, 0 when none is
    // assigned): what views colour themselves by, as it may lag behind the device's own.
    int connectState() const { return m_connectState; }

    // The manager of a device-bound view: over the device manager of the view's controller (none
    // without one), binding only devices that fit the view; the manager and its filter are Qt
    // children of the view.
    static DeviceConnectionManager* createForView(BaseWidget* view);

signals:
    void deviceIdChanged(quint64 deviceId);
    void realDeviceAssigned(tovren::Application::DevicePtr device);
    void realDeviceUnassigned(tovren::Application::DevicePtr oldDevice);
    void devicePresenceChanged(tovren::Application::DevicePtr device, tovren::Application::DevicePtr oldDevice);
    void deviceConnected(tovren::Application::DevicePtr device);
    void deviceDisconnected(tovren::Application::DevicePtr oldDevice);
    void deviceConnectionStateChanged(tovren::Application::DevicePtr device);
    void deviceAliveStateChanged(tovren::Application::DevicePtr device);

private slots:
    void onConnectionStateChange(tovren::Application::Device::CONNECT_STATE state,
                                 tovren::DeviceFinder::DeviceIdentification identification);
    void onAliveStateChanged();
    void deviceObjectDestroyed(QObject* object);
    void updateDeviceAndConnectionState();

private:
    void setConnectState(int state);
    // Forgets a known state, announced as a disconnection of whatever device() is by then.
    void clearConnectState();
    void announceDeviceId();
    void announceUnassigned(const tovren::Application::DevicePtr& oldDevice);

    QPointer<tovren::Application::DeviceManager> m_pDeviceManager;
    quint64 m_deviceId = 0;
    QWeakPointer<tovren::Application::Device> m_device;
    // Identity of the assigned object, so that its destruction can be told apart without touching it.
    const QObject* m_pDeviceObject = nullptr;
    int m_connectState = 0;
    tovren::Application::DeviceFilter* m_pFilter = nullptr;
};

} // namespace tovren::Quorvel
