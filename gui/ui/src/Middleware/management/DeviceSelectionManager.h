#pragma once

#include "gui/ui/src/Quorvel/info/ManualConnectedMaster.h"
#include "platform/application/Device.h"
#include "platform/devicefinder/DeviceInfo.h"

#include <log4cxx/logger.h>

#include <QList>
#include <QMap>
#include <QObject>

namespace tovren::Application {
class ApplicationInterface;
class DeviceInterface;
} // namespace tovren::Application

namespace tovren::Quorvel::management {

// Keeps the devices present on the network, remembers which of them the operator connected by hand,
// stores those in "connected_devices" and connects them again when the library starts.
class DeviceSelectionManager : public QObject, public info::ManualConnectedMaster
{
    Q_OBJECT

public:
    // The parent must be the GuiController, where init() takes the application core from.
    explicit DeviceSelectionManager(QObject* parent);
    ~DeviceSelectionManager() override;

    static log4cxx::LoggerPtr getLogger();

    bool init();
    void done();
    bool isInitialized() const { return m_pDeviceInterface && m_pApplicationInterface; }

    bool isDeviceManaged(quint64 deviceId) const;
    bool deviceManualConnected(unsigned int deviceId) const;
    bool isManualConnected(quint64 deviceId) override;
    // Ascending.
    QList<unsigned int> managedDevices() const;
    // Points into the manager's own map: valid only until the managed devices change.
    const tovren::DeviceFinder::DeviceInfoPtr* deviceInfo(unsigned int deviceId) const;

public slots:
    void findDevices();
    void connectDeviceManually(quint64 deviceId, bool set);

signals:
    void devicesUpdated();

private slots:
    void updateDevives();
    void addDevices(const tovren::DeviceFinder::DeviceInfoPtrList& records);
    void removeDevices(const tovren::DeviceFinder::DeviceInfoPtrList& records);
    void autoConnectDevice(tovren::Application::DevicePtr device);

private:
    bool loadDeviceConnections();
    bool saveDeviceConnections();

    tovren::Application::DeviceInterface* m_pDeviceInterface = nullptr;
    tovren::Application::ApplicationInterface* m_pApplicationInterface = nullptr;
    QMap<quint32, tovren::DeviceFinder::DeviceInfoPtr> m_managedDevices;
    QMap<quint32, bool> m_manualMarks;
};

} // namespace tovren::Quorvel::management
