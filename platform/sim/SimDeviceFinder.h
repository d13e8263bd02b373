#pragma once

#include "platform/devicefinder/StatefulDeviceFinderInterface.h"

#include <log4cxx/logger.h>

#include <QSet>
#include <QTimer>

namespace tovren::Application::sim {

class SimDeviceManager;

// The device search of the simulated network: the found devices are the network's devices in the
// manager's order and follow every change of the network at once; a requery starts the network's
// device search and reports, changed or not, when the search delay has passed. A script can make
// the info of a found device unreadable, as a device answering the search with garbage would.
class SimDeviceFinder : public tovren::DeviceFinder::StatefulDeviceFinderInterface
{
    Q_OBJECT

public:
    explicit SimDeviceFinder(SimDeviceManager* network);
    ~SimDeviceFinder() override;

    static log4cxx::LoggerPtr getLogger();

    // StatefulDeviceFinderInterface
    void requery(int durationMs) override;
    quint16 foundDeviceCount() const override;
    tovren::DeviceFinder::DeviceInfoPtr foundDevice(int row) const override;

    // Script: the device's row shows an info whose valid() is false while set; reported as the
    // old info removed and the new one added.
    void setInfoValid(quint32 deviceId, bool valid);

    int requeryCount() const { return m_requeryCount; }
    // The pending report of a requery; tests fire it instead of waiting.
    QTimer* searchTimer() { return &m_searchTimer; }

private:
    struct Found
    {
        quint32 id = 0;
        tovren::DeviceFinder::DeviceInfoPtr info;
    };

    // Brings the rows up to the network and reports the difference; when forced, also an empty one.
    void synchronize(bool reportAlways);
    tovren::DeviceFinder::DeviceInfoPtr shownInfo(quint32 id, const tovren::DeviceFinder::DeviceInfoPtr& info) const;

    SimDeviceManager* m_pNetwork = nullptr;
    QList<Found> m_found;
    QSet<quint32> m_invalidIds;
    QTimer m_searchTimer;
    int m_requeryCount = 0;
};

} // namespace tovren::Application::sim
