#include "platform/sim/SimDevice.h"

#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Application::sim {

SimDevice::SimDevice(const tovren::DeviceFinder::DeviceInfoPtr& info, QObject* parent)
    : Device(info, parent)
{
    m_connectTimer.setSingleShot(true);
    connect(&m_connectTimer, &QTimer::timeout, this, &SimDevice::onConnectTimerElapsed);
}

SimDevice::~SimDevice() = default;

log4cxx::LoggerPtr SimDevice::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Application.sim.SimDevice");
    return logger;
}

bool SimDevice::connectDevice()
{
    ++m_connectRequests;
    if (isConnected() || isConnecting())
        return true;
    setConnectState(CONNECT_STATE_CONNECTING);
    if (m_connectDelayMs == ConnectAtOnce)
        finishConnecting();
    else if (m_connectDelayMs > 0)
        m_connectTimer.start(m_connectDelayMs);
    return true;
}

bool SimDevice::disconnectDevice(bool)
{
    ++m_disconnectRequests;
    m_connectTimer.stop();
    setConnectState(CONNECT_STATE_DISCONNECTED);
    setConnectionAlive(false);
    return true;
}

void SimDevice::activateDeviceConnection()
{
    ++m_activateRequests;
}

bool SimDevice::requestIdentification()
{
    ++m_identificationRequests;
    return true;
}

void SimDevice::setConnectDelay(int delayMs)
{
    m_connectDelayMs = delayMs < 0 ? ConnectByScript : delayMs;
}

void SimDevice::moveToConnectState(CONNECT_STATE state)
{
    setConnectState(state);
}

bool SimDevice::advanceConnectState()
{
    const CONNECT_STATE state = getConnectState();
    if (state >= CONNECT_STATE_CONNECTED)
        return false;
    setConnectState(static_cast<CONNECT_STATE>(state + 1));
    return true;
}

bool SimDevice::retreatConnectState()
{
    const CONNECT_STATE state = getConnectState();
    if (state <= CONNECT_STATE_DISCONNECTED)
        return false;
    setConnectState(static_cast<CONNECT_STATE>(state - 1));
    return true;
}

void SimDevice::finishConnecting()
{
    m_connectTimer.stop();
    setConnectState(CONNECT_STATE_CONNECTED);
    setConnectionAlive(true);
}

void SimDevice::dropConnection()
{
    m_connectTimer.stop();
    setConnectionAlive(false);
    setConnectState(CONNECT_STATE_CONNECTION_LOST);
}

void SimDevice::setAlive(bool alive)
{
    setConnectionAlive(alive);
}

void SimDevice::lockHMI(bool locked)
{
    setHMILocked(locked);
}

void SimDevice::setProtocols(unsigned protocolFlags)
{
    setSupportedProtocols(protocolFlags);
}

void SimDevice::reportIdentification(const common_messages::general::CIdentification& identification)
{
    setIdentification(identification);
}

void SimDevice::onConnectTimerElapsed()
{
    if (isConnecting())
        finishConnecting();
}

} // namespace tovren::Application::sim
