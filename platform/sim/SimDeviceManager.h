#pragma once

#include "platform/application/DeviceManager.h"
#include "platform/sim/SimDevice.h"

#include <QHostAddress>
#include <QTimer>

namespace tovren::Application::sim {

class SimDeviceFinder;

// A simulated device network: devices come and go by plain calls (tests) or appear after a device
// search (live mode, for the demo host). Deterministic unless live mode is switched on.
class SimDeviceManager : public DeviceManager
{
    Q_OBJECT

public:
    explicit SimDeviceManager(QObject* parent = nullptr);
    ~SimDeviceManager() override;

    static log4cxx::LoggerPtr getLogger();

    // A device of the family ("KTR410", "KTR520") with the protocols; the name defaults to the
    // family and the id, the address to 192.168.0.<low byte of the id>, the bus address to the low
    // 16 bits of the id. Null when the id is 0 or taken. A family of another name has no function
    // blocks and reports the family number UnknownFamily.
    SimDevicePtr addDevice(quint32 id, const QString& family, unsigned protocolFlags,
                           const QString& name = QString(), const QHostAddress& address = QHostAddress());
    // The same device, not yet taken into the network; a bus address of 0 stands for the default. The
    // device keeps what it stores across restarts in the folder (SimDevice), without one in memory.
    static SimDevicePtr createDevice(quint32 id, const QString& family, unsigned protocolFlags,
                                     const QString& name = QString(), const QHostAddress& address = QHostAddress(),
                                     quint16 busAddress = 0, const QString& storeFolder = QString());
    // Takes a device made elsewhere; false for a null device or a known id.
    bool addDevice(const SimDevicePtr& device);
    // The manager lets go of the device; it dies when no one else holds it.
    bool removeDevice(unsigned id);
    void removeAllDevices();
    SimDevicePtr simDevice(unsigned id) const;

    // Where the devices this network makes keep what they store across restarts; empty (the
    // default): in memory only, anew with each device.
    void setStoreFolder(const QString& folder) { m_storeFolder = folder; }
    QString storeFolder() const { return m_storeFolder; }

    // The protocol flags of the two families.
    static unsigned protocolsOfFamily(const QString& family);
    // The family number a device of that family name reports.
    static int familyOfName(const QString& family);
    static constexpr int UnknownFamily = 0xFF;

    // The device search of this network, owned by it.
    SimDeviceFinder* deviceFinder() const { return m_pFinder; }

    // Live mode: a device search makes one device of each family appear after the search delay,
    // and those devices connect after the connect delay.
    void setLiveMode(bool live);
    bool liveMode() const { return m_liveMode; }
    void setSearchDelay(int delayMs) { m_searchDelayMs = delayMs; }
    int searchDelay() const { return m_searchDelayMs; }
    void setLiveConnectDelay(int delayMs) { m_liveConnectDelayMs = delayMs; }
    static constexpr quint32 LiveKtr410Id = 0x0A410001;
    static constexpr quint32 LiveKtr520Id = 0x0A520001;

    int searchCount() const { return m_searchCount; }
    // A live search whose devices have not appeared yet.
    bool isSearching() const { return m_searchTimer.isActive(); }

public slots:
    void startDeviceSearch(int durationMs) override;

private:
    void onSearchFinished();

    QTimer m_searchTimer;
    bool m_liveMode = false;
    int m_searchDelayMs = 1000;
    int m_liveConnectDelayMs = 500;
    int m_searchCount = 0;
    QString m_storeFolder;
    SimDeviceFinder* m_pFinder = nullptr;
};

} // namespace tovren::Application::sim
