#pragma once

#include "platform/application/Device.h"
#include "platform/sim/SimAnswerScript.h"

#include <QTimer>

namespace tovren::Application::sim {

class SimBalancingApplication;
class SimDataMonitoringApplication;

// A simulated device whose state a test or the demo host moves by plain calls; every change
// emits the signal a real device would. Its family decides its function blocks: a KTR410 has a
// balancing block, a KTR520 an AE monitoring block with two modules; both answer the commands
// sent to them through the device's one answer script.
class SimDevice : public Device
{
    Q_OBJECT

public:
    // connectDevice() behaviour: finish at once (3 then 4 in one call), wait for the script
    // (stay at 3 until finishConnecting()), or finish after a delay.
    static constexpr int ConnectAtOnce = 0;
    static constexpr int ConnectByScript = -1;
    // The sets a new device holds, numbered from 1; set 1 runs.
    static constexpr int SimBalancingSetCount = 4;
    static constexpr int SimMonitoringSetCount = 3;

    // A device of a family that keeps stores across restarts (a KTR410's manual-balancing store) keeps
    // them in files of its own in the folder; without a folder, in memory only.
    explicit SimDevice(const tovren::DeviceFinder::DeviceInfoPtr& info, QObject* parent = nullptr,
                       const QString& storeFolder = QString());
    ~SimDevice() override;

    static log4cxx::LoggerPtr getLogger();

    // The file in the folder in which the device of that id keeps its manual-balancing store.
    static QString manualBalancingStoreFile(const QString& storeFolder, quint32 deviceId);

    // Device
    bool connectDevice() override;
    bool disconnectDevice(bool permanent) override;
    void activateDeviceConnection() override;
    bool requestIdentification() override;
    BalancingApplication* balancing() const override;
    DataMonitoringApplication* dataMonitoring() const override;

    // The same blocks with their script and what was sent to them; null when the family has none.
    SimBalancingApplication* simBalancing() const { return m_pBalancing; }
    SimDataMonitoringApplication* simDataMonitoring() const { return m_pDataMonitoring; }
    // How and when the blocks answer; tests fire its timer.
    SimAnswerScript* answerScript() { return &m_answerScript; }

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

    // What the device answers to an identification request: the cached record with its name. The
    // answer comes through the answer script; StaySilent makes the device ignore the request.
    common_messages::general::CIdentification describedIdentification() const;

private:
    void onConnectTimerElapsed();
    void createFunctionBlocks(const QString& storeFolder);

    QTimer m_connectTimer;
    // One for all blocks of the device, so answers keep the order of the commands across blocks.
    SimAnswerScript m_answerScript;
    SimBalancingApplication* m_pBalancing = nullptr;
    SimDataMonitoringApplication* m_pDataMonitoring = nullptr;
    int m_connectDelayMs = ConnectAtOnce;
    int m_connectRequests = 0;
    int m_disconnectRequests = 0;
    int m_activateRequests = 0;
    int m_identificationRequests = 0;
};

using SimDevicePtr = QSharedPointer<SimDevice>;

} // namespace tovren::Application::sim
