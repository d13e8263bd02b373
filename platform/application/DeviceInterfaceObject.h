#pragma once

#include <QObject>
#include <QPointer>

namespace tovren::Application {

class DeviceManager;

// The object that receives the device selection bar's requests, such as a device search.
class DeviceInterfaceObject : public QObject
{
    Q_OBJECT

public:
    explicit DeviceInterfaceObject(DeviceManager* manager, QObject* parent = nullptr);
    ~DeviceInterfaceObject() override;

public slots:
    // Starts a device search of about durationMs milliseconds through the device manager.
    virtual void startDeviceSearch(int durationMs);

signals:
    void deviceSearchStarted(int durationMs);

private:
    QPointer<DeviceManager> m_pManager;
};

} // namespace tovren::Application
