#pragma once

#include "platform/application/Device.h"
#include "platform/devicefinder/DeviceIdentification.h"

#include <QObject>

namespace tovren::Application {

// Keeps one Device per device found on the network and tells when the set or a connection changes.
class DeviceManager : public QObject
{
    Q_OBJECT

public:
    explicit DeviceManager(QObject* parent = nullptr);
    ~DeviceManager() override;

    static log4cxx::LoggerPtr getLogger();

    // Null for an id the manager does not hold.
    virtual DevicePtr device(unsigned id) const;
    virtual DeviceList deviceList() const;

public slots:
    // Looks for devices on the network for about the given time in milliseconds.
    virtual void startDeviceSearch(int durationMs);

signals:
    void devicesChanged();
    void deviceConnectionStateChanged(tovren::Application::Device::CONNECT_STATE state,
                                      tovren::DeviceFinder::DeviceIdentification identification);
    void deviceSearchStarted(int durationMs);

protected:
    // Takes a device into the set (false for a null device or a known id) and emits devicesChanged().
    bool insertDevice(const DevicePtr& device);
    // Drops the manager's hold on a device and emits devicesChanged(); false for an unknown id.
    bool removeDevice(unsigned id);

private:
    void onDeviceConnectStateChanged(Device::CONNECT_STATE state);

    DeviceList m_devices;
};

} // namespace tovren::Application
