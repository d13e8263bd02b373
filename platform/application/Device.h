#pragma once

#include "platform/common_messages/general/CIdentification.h"
#include "platform/devicefinder/DeviceInfo.h"

#include <log4cxx/logger.h>

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>

namespace tovren::Application {

class BalancingApplication;
class DataMonitoringApplication;
class DeviceFilter;

// One device on the network as the application core knows it: identity, connection and HMI lock.
// Devices are shared through DevicePtr and never have a Qt parent; one dies when its last holder lets go.
class Device : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint deviceId READ deviceId)

public:
    // 4 is connected, 3 is on the way there, everything below counts as disconnected.
    enum CONNECT_STATE {
        CONNECT_STATE_DISCONNECTED = 0,
        CONNECT_STATE_CONNECTION_FAILED = 1,
        CONNECT_STATE_CONNECTION_LOST = 2,
        CONNECT_STATE_CONNECTING = 3,
        CONNECT_STATE_CONNECTED = 4,
    };
    Q_ENUM(CONNECT_STATE)

    explicit Device(const tovren::DeviceFinder::DeviceInfoPtr& info, QObject* parent = nullptr);
    ~Device() override;

    static log4cxx::LoggerPtr getLogger();

    // Identity.
    virtual unsigned deviceId() const;
    virtual QString deviceName() const;
    virtual tovren::DeviceFinder::DeviceInfoPtr deviceInfo() const;
    virtual bool areProtocolsSupported(unsigned protocolFlags) const;
    virtual unsigned supportedProtocols() const { return m_supportedProtocols; }
    bool matches(DeviceFilter* filter) const;
    // For a device pointer that may be null: a null filter accepts everything, else the filter
    // is asked, with a null device when there is none.
    static bool matches(const Device* device, DeviceFilter* filter);

    // Connection.
    virtual CONNECT_STATE getConnectState() const;
    bool isConnected() const;
    bool isConnecting() const;
    bool isDisconnected() const;
    virtual bool isConnectionAlive() const;
    virtual bool connectDevice();
    virtual bool disconnectDevice(bool permanent);
    virtual void activateDeviceConnection();

    virtual bool isHMILocked() const;

    // Identification.
    virtual common_messages::general::CIdentification getCachedIdentification() const;
    virtual bool requestIdentification();

    // Function blocks of the device; null while the device has none.
    virtual BalancingApplication* balancing() const;
    virtual DataMonitoringApplication* dataMonitoring() const;

signals:
    void lockHMIStateChanged();
    void aliveConnectionStateChanged();
    void identificationChanged();
    void identificationReceived(const common_messages::general::CIdentification& identification);
    void connectStateChanged(tovren::Application::Device::CONNECT_STATE state);

protected:
    // Each setter emits its signal only when the value changes.
    void setConnectState(CONNECT_STATE state);
    void setConnectionAlive(bool alive);
    void setHMILocked(bool locked);
    void setSupportedProtocols(unsigned protocolFlags);
    void setIdentification(const common_messages::general::CIdentification& identification);

private:
    tovren::DeviceFinder::DeviceInfoPtr m_pInfo;
    CONNECT_STATE m_connectState = CONNECT_STATE_DISCONNECTED;
    bool m_connectionAlive = false;
    bool m_hmiLocked = false;
    unsigned m_supportedProtocols = 0;
    common_messages::general::CIdentification m_identification;
};

using DevicePtr = QSharedPointer<Device>;
using DeviceList = QList<DevicePtr>;

} // namespace tovren::Application

Q_DECLARE_METATYPE(tovren::Application::DevicePtr)
Q_DECLARE_METATYPE(tovren::Application::DeviceList)
