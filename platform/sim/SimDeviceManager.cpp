/*
 * Builds simulated devices and puts them into the network that the DeviceManager base keeps. A
 * device arrives by a direct addDevice call or, in live mode, when the single-shot timer started
 * by a device search runs out. Devices made here come from createDevice, which fills in the
 * defaults without touching a manager, and enter the network through the base's insertDevice. The
 * live path sets the connect delay and the rotor before insertion and skips ids already present,
 * so a search can be repeated.
 */
#include "platform/sim/SimDeviceManager.h"

#include "platform/devicefinder/DeviceInfo.h"
#include "platform/log/Log4CxxPrintWrapper.h"
#include "platform/sim/SimBalancingApplication.h"
#include "platform/sim/SimDeviceFinder.h"

namespace tovren::Application::sim {

using tovren::DeviceFinder::DeviceInfo;

SimDeviceManager::SimDeviceManager(QObject* parent)
    : DeviceManager(parent)
{
    // After its timeout the timer is inactive again, which lets the next search start it and turns
    // isSearching() false.
    m_searchTimer.setSingleShot(true);
    connect(&m_searchTimer, &QTimer::timeout, this, &SimDeviceManager::onSearchFinished);
    m_pFinder = new SimDeviceFinder(this);
}

SimDeviceManager::~SimDeviceManager()
{
    // The finder follows this network; it must not hear the devices go while the manager dies.
    delete m_pFinder;
}

log4cxx::LoggerPtr SimDeviceManager::getLogger()
{
    static const log4cxx::LoggerPtr logger =
        log4cxx::Logger::getLogger("tovren.Application.sim.SimDeviceManager");
    return logger;
}

SimDevicePtr SimDeviceManager::addDevice(quint32 id, const QString& family, unsigned protocolFlags,
                                         const QString& name, const QHostAddress& address)
{
    // Checked before createDevice, so no device is built for an id that is 0 or taken.
    if (id == 0 || device(id)) {
        QUORVEL_WARN_FAILED_CHECK();
        return SimDevicePtr();
    }
    const SimDevicePtr simDevice = createDevice(id, family, protocolFlags, name, address, 0, m_storeFolder);
    return addDevice(simDevice) ? simDevice : SimDevicePtr();
}

SimDevicePtr SimDeviceManager::createDevice(quint32 id, const QString& family, unsigned protocolFlags,
                                            const QString& name, const QHostAddress& address, quint16 busAddress,
                                            const QString& storeFolder)
{
    const QString deviceName = name.isEmpty() ? QStringLiteral("%1-%2").arg(family).arg(id) : name;
    const QHostAddress ip = address.isNull() ? QHostAddress(QStringLiteral("192.168.0.%1").arg(id % 254 + 1)) : address;
    // A bus address of 0 is replaced by the low 16 bits of the id, which would be 1 for
    // 0x0A410001; the live devices pass 41 and 52 instead.
    const auto info = tovren::DeviceFinder::DeviceInfoPtr::create(
        id, deviceName, ip, familyOfName(family), busAddress != 0 ? busAddress : static_cast<quint16>(id & 0xFFFF),
        QStringLiteral("%1 (%2)").arg(deviceName, ip.toString()));
    SimDevicePtr simDevice(new SimDevice(info, nullptr, storeFolder));
    simDevice->setProtocols(protocolFlags);
    return simDevice;
}

bool SimDeviceManager::addDevice(const SimDevicePtr& device)
{
    return insertDevice(device);
}

bool SimDeviceManager::removeDevice(unsigned id)
{
    return DeviceManager::removeDevice(id);
}

void SimDeviceManager::removeAllDevices()
{
    // The loop runs over a list of its own, because removeDevice changes the manager's devices
    // while it goes on.
    const DeviceList devices = deviceList();
    for (const DevicePtr& device : devices)
        removeDevice(device->deviceId());
}

SimDevicePtr SimDeviceManager::simDevice(unsigned id) const
{
    // The cast gives null both for an unknown id and for a device that is not a SimDevice.
    return device(id).objectCast<SimDevice>();
}

// Names are compared exactly, so "ktr410" in lower case gets the general protocol only, like any
// unknown family.
unsigned SimDeviceManager::protocolsOfFamily(const QString& family)
{
    if (family == QLatin1String("KTR410"))
        return DeviceInfo::PROTOCOL_GENERAL | DeviceInfo::PROTOCOL_BALANCING;
    if (family == QLatin1String("KTR520"))
        return DeviceInfo::PROTOCOL_GENERAL | DeviceInfo::PROTOCOL_BALANCING | DeviceInfo::PROTOCOL_MONITORING;
    return DeviceInfo::PROTOCOL_GENERAL;
}

int SimDeviceManager::familyOfName(const QString& family)
{
    for (const int known : {DeviceInfo::FAMILY_KTR410, DeviceInfo::FAMILY_KTR520}) {
        if (family == DeviceInfo::familyName(known))
            return known;
    }
    return UnknownFamily;
}

void SimDeviceManager::setLiveMode(bool live)
{
    m_liveMode = live;
    // Cancels a search still waiting for its delay; devices that have already appeared stay.
    if (!live)
        m_searchTimer.stop();
}

void SimDeviceManager::startDeviceSearch(int durationMs)
{
    ++m_searchCount;
    DeviceManager::startDeviceSearch(durationMs);
    // A search during a running one does not restart the delay: with 1000 ms, searches at 0 and
    // 600 ms both end at 1000 ms.
    if (m_liveMode && !m_searchTimer.isActive())
        m_searchTimer.start(m_searchDelayMs);
}

void SimDeviceManager::onSearchFinished()
{
    const struct
    {
        quint32 id;
        const char* family;
        const char* address;
        quint16 busAddress;
    } liveDevices[] = {
        {LiveKtr410Id, "KTR410", "192.168.10.41", 41},
        {LiveKtr520Id, "KTR520", "192.168.10.52", 52},
    };
    for (const auto& live : liveDevices) {
        if (device(live.id))
            continue;
        const QString family = QString::fromLatin1(live.family);
        const SimDevicePtr created = createDevice(live.id, family, protocolsOfFamily(family),
                                                  family + QStringLiteral(" demo"),
                                                  QHostAddress(QString::fromLatin1(live.address)), live.busAddress,
                                                  m_storeFolder);
        // The delay is in place before anyone can ask the new device to connect.
        created->setConnectDelay(m_liveConnectDelayMs);
        if (SimBalancingApplication* balancing = created->simBalancing()) {
            // A rotor that runs up to speed with some unbalance on both planes, for the bar views
            // to show something alive.
            balancing->rotor()->setUnbalance(Plane::Plane1, 140.0, 30.0);
            balancing->rotor()->setUnbalance(Plane::Plane2, 70.0, 200.0);
            balancing->rotor()->setNoise(3.0, 12.0);
            balancing->rotor()->setTargetRotationSpeed(2400);
            balancing->startReports();
        }
        // Inserted last, so whoever reacts to the new device finds its rotor already set up.
        addDevice(created);
    }
}

} // namespace tovren::Application::sim
