#include "platform/sim/SimDeviceFinder.h"

#include "platform/log/Log4CxxPrintWrapper.h"
#include "platform/sim/SimDeviceManager.h"

#include <algorithm>

namespace tovren::Application::sim {

using tovren::DeviceFinder::DeviceInfo;
using tovren::DeviceFinder::DeviceInfoPtr;
using tovren::DeviceFinder::DeviceInfoPtrList;

SimDeviceFinder::SimDeviceFinder(SimDeviceManager* network)
    : StatefulDeviceFinderInterface(network)
    , m_pNetwork(network)
{
    m_searchTimer.setSingleShot(true);
    connect(&m_searchTimer, &QTimer::timeout, this, [this] { synchronize(true); });
    connect(network, &DeviceManager::devicesChanged, this, [this] { synchronize(false); });
    synchronize(false);
}

SimDeviceFinder::~SimDeviceFinder() = default;

log4cxx::LoggerPtr SimDeviceFinder::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Application.sim.SimDeviceFinder");
    return logger;
}

void SimDeviceFinder::requery(int durationMs)
{
    ++m_requeryCount;
    m_pNetwork->startDeviceSearch(durationMs);
    if (!m_searchTimer.isActive())
        m_searchTimer.start(m_pNetwork->searchDelay());
}

quint16 SimDeviceFinder::foundDeviceCount() const
{
    return static_cast<quint16>(m_found.size());
}

DeviceInfoPtr SimDeviceFinder::foundDevice(int row) const
{
    if (row < 0 || row >= m_found.size())
        return DeviceInfoPtr();
    return m_found.at(row).info;
}

void SimDeviceFinder::setInfoValid(quint32 deviceId, bool valid)
{
    const bool wasValid = !m_invalidIds.contains(deviceId);
    if (valid == wasValid)
        return;
    if (valid)
        m_invalidIds.remove(deviceId);
    else
        m_invalidIds.insert(deviceId);
    for (Found& found : m_found) {
        if (found.id != deviceId)
            continue;
        const DeviceInfoPtr old = found.info;
        const DevicePtr device = m_pNetwork->device(deviceId);
        found.info = shownInfo(deviceId, device ? device->deviceInfo() : DeviceInfoPtr());
        emit foundDevicesChanged({found.info}, {old});
        return;
    }
}

DeviceInfoPtr SimDeviceFinder::shownInfo(quint32 id, const DeviceInfoPtr& info) const
{
    // A fresh empty record each time: nobody can mistake it for the device's real one.
    return m_invalidIds.contains(id) ? DeviceInfoPtr::create() : info;
}

void SimDeviceFinder::synchronize(bool reportAlways)
{
    QList<Found> now;
    for (const DevicePtr& device : m_pNetwork->deviceList()) {
        if (!device)
            continue;
        const quint32 id = device->deviceId();
        auto kept = std::find_if(m_found.cbegin(), m_found.cend(), [id](const Found& found) { return found.id == id; });
        now.append(kept != m_found.cend() ? *kept : Found{id, shownInfo(id, device->deviceInfo())});
    }
    const auto lacks = [](const QList<Found>& list, const Found& entry) {
        return std::none_of(list.cbegin(), list.cend(), [&entry](const Found& other) { return other.id == entry.id; });
    };
    DeviceInfoPtrList added;
    DeviceInfoPtrList removed;
    for (const Found& found : now) {
        if (lacks(m_found, found))
            added.append(found.info);
    }
    for (const Found& found : m_found) {
        if (lacks(now, found))
            removed.append(found.info);
    }
    m_found = now;
    if (reportAlways || !added.isEmpty() || !removed.isEmpty()) {
        QUORVEL_TRACE(getLogger(), "found devices: %d added, %d removed, %d in all", added.size(), removed.size(),
                      m_found.size());
        emit foundDevicesChanged(added, removed);
    }
}

} // namespace tovren::Application::sim
