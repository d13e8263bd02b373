/*
 * Holds a device's identity, connection state, HMI lock and identification, and signals their
 * changes. The protected setters, except setIdentification(), drop a value equal to the held one;
 * all of them store before emitting, so a directly connected slot reads the new value. Connection
 * and identification requests return false here and the function blocks are null, until a subclass
 * overrides them.
 */
#include "platform/application/Device.h"

#include "platform/application/DeviceFilter.h"
#include "platform/application/PlatformMetaTypes.h"

namespace tovren::Application {

Device::Device(const tovren::DeviceFinder::DeviceInfoPtr& info, QObject* parent)
    : QObject(parent)
    , m_pInfo(info)
{
    registerPlatformMetaTypes();
}

Device::~Device() = default;

log4cxx::LoggerPtr Device::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Application.Device");
    return logger;
}

unsigned Device::deviceId() const
{
    return m_pInfo ? m_pInfo->uniqueId() : 0u;
}

QString Device::deviceName() const
{
    return m_pInfo ? m_pInfo->getDeviceName() : QString();
}

tovren::DeviceFinder::DeviceInfoPtr Device::deviceInfo() const
{
    return m_pInfo;
}

bool Device::areProtocolsSupported(unsigned protocolFlags) const
{
    // Each asked bit must be set: with 6 supported, 2 passes, while 10 leaves 10 & 6 = 2 and
    // fails. Asking for 0 always passes.
    return (m_supportedProtocols & protocolFlags) == protocolFlags;
}

bool Device::matches(DeviceFilter* filter) const
{
    return matches(this, filter);
}

bool Device::matches(const Device* device, DeviceFilter* filter)
{
    if (!filter)
        return true;
    // The filter takes a mutable device by its interface; it only inspects it.
    return filter->accept(const_cast<Device*>(device));
}

Device::CONNECT_STATE Device::getConnectState() const
{
    return m_connectState;
}

bool Device::isConnected() const
{
    // Asks the virtual getter, so an override also decides this and the two tests below.
    return getConnectState() == CONNECT_STATE_CONNECTED;
}

bool Device::isConnecting() const
{
    return getConnectState() == CONNECT_STATE_CONNECTING;
}

bool Device::isDisconnected() const
{
    const CONNECT_STATE state = getConnectState();
    // Relies on the enum order: the values 0 to 2 count as disconnected, so a state inserted
    // between them would too.
    return state >= CONNECT_STATE_DISCONNECTED && state <= CONNECT_STATE_CONNECTION_LOST;
}

bool Device::isConnectionAlive() const
{
    return m_connectionAlive;
}

bool Device::connectDevice()
{
    // A bare device has no transport; subclasses connect.
    return false;
}

bool Device::disconnectDevice(bool)
{
    return false;
}

void Device::activateDeviceConnection()
{
}

bool Device::isHMILocked() const
{
    return m_hmiLocked;
}

common_messages::general::CIdentification Device::getCachedIdentification() const
{
    return m_identification;
}

bool Device::requestIdentification()
{
    return false;
}

BalancingApplication* Device::balancing() const
{
    return nullptr;
}

DataMonitoringApplication* Device::dataMonitoring() const
{
    return nullptr;
}

void Device::setConnectState(CONNECT_STATE state)
{
    if (state == m_connectState)
        return;
    m_connectState = state;
    emit connectStateChanged(state);
}

void Device::setConnectionAlive(bool alive)
{
    if (alive == m_connectionAlive)
        return;
    m_connectionAlive = alive;
    emit aliveConnectionStateChanged();
}

void Device::setHMILocked(bool locked)
{
    if (locked == m_hmiLocked)
        return;
    m_hmiLocked = locked;
    emit lockHMIStateChanged();
}

void Device::setSupportedProtocols(unsigned protocolFlags)
{
    if (protocolFlags == m_supportedProtocols)
        return;
    m_supportedProtocols = protocolFlags;
    // Protocol support has no signal of its own and is announced as part of the identification.
    emit identificationChanged();
}

void Device::setIdentification(const common_messages::general::CIdentification& identification)
{
    m_identification = identification;
    // Both signals go out on every call, also for an equal record; directly connected receivers of
    // the record run before those of the plain change notice.
    emit identificationReceived(m_identification);
    emit identificationChanged();
}

} // namespace tovren::Application
