#pragma once

#include "platform/application/Device.h"

#include <QTimer>

namespace tovren::Application::sim {

// A simulated device whose state a test or the demo host moves by plain calls; every change
// emits the signal a real device would.
class SimDevice : public Device
{
    Q_OBJECT

public:
    // connectDevice() behaviour: finish at once (3 then 4 in one call), wait for the script
    // (stay at 3 until finishConnecting()), or finish after a delay.
    static constexpr int ConnectAtOnce = 0;
    static constexpr int ConnectByScript = -1;

    explicit SimDevice(const tovren::DeviceFinder::DeviceInfoPtr& info, QObject* parent = nullptr);
    ~SimDevice() override;

    static log4cxx::LoggerPtr getLogger();

    // Device
    bool connectDevice() override;
    bool disconnectDevice(bool permanent) override;
    void activateDeviceConnection() override;
    bool requestIdentification() override;

    // Script: connection.
    void setConnectDelay(int delayMs);
    int connectDelay() const { return m_connectDelayMs; }
    // Moves to the state directly, emitting connectStateChanged once.
    void moveToConnectState(CONNECT_STATE state);
    // One state up (0 -> 1 -> ... -> 4); false at 4.
    bool advanceConnectState();
    // One state down (4 -> 3 -> ... -> 0); false at 0.
    bool retreatConnectState();
    // Ends a pending connect: state 4.
    void finishConnecting();
    // The connection breaks: state 2 and no longer alive.
    void dropConnection();
    void setAlive(bool alive);

    // Script: device side.
    void lockHMI(bool locked);
    void setProtocols(unsigned protocolFlags);
    void reportIdentification(const common_messages::general::CIdentification& identification);

    // What the library asked of the device.
    int connectRequestCount() const { return m_connectRequests; }
    int disconnectRequestCount() const { return m_disconnectRequests; }
    int activateRequestCount() const { return m_activateRequests; }
    int identificationRequestCount() const { return m_identificationRequests; }

private:
    void onConnectTimerElapsed();

    QTimer m_connectTimer;
    int m_connectDelayMs = ConnectAtOnce;
    int m_connectRequests = 0;
    int m_disconnectRequests = 0;
    int m_activateRequests = 0;
    int m_identificationRequests = 0;
};

using SimDevicePtr = QSharedPointer<SimDevice>;

} // namespace tovren::Application::sim
