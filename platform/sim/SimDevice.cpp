#include "platform/sim/SimDevice.h"

#include "platform/devicefinder/DeviceInfo.h"
#include "platform/log/Log4CxxPrintWrapper.h"
#include "platform/sim/SimBalancingApplication.h"
#include "platform/sim/SimDataMonitoringApplication.h"
#include "platform/sim/SimDataMonitoringModule.h"
#include "platform/sim/SimDeviceManager.h"

#include <QDir>
#include <QPointer>

namespace tovren::Application::sim {

namespace {

// What a freshly delivered device of the family reports about itself. The numbers follow from the
// device's id, so every simulated device reads as one of its own and always the same one.
common_messages::general::CIdentification familyIdentification(quint32 id, int family)
{
    common_messages::general::CIdentification identification;
    identification.setDeviceIdentification(id);
    const uint serial = 100000u + id % 900000u;
    common_messages::general::CModuleIdentification* module = identification.moduleIdentification();
    if (family == tovren::DeviceFinder::DeviceInfo::FAMILY_KTR410) {
        module->setHardwareVersion(QStringLiteral("HW 3.2"));
        module->setFirmwareVersion(QStringLiteral("4.12.3"));
        module->setModuleSerialNumber(4100000u + serial);
        common_messages::balancing::CBalIdentification* balancing = identification.balIdentification();
        balancing->setOperationalHours(12840u + id % 1000u);
        balancing->setSenderSoftwareVersion(QStringLiteral("2.7.1"));
        balancing->setBalancingCardSerialNumber(QStringLiteral("BC-%1").arg(serial));
        balancing->setMaxTemperature(58.5);
        balancing->setTemperature(36.2);
        common_messages::balancing::CBalAdditionalIdentification* heads = identification.balAdditionalIdentification();
        heads->setBalancingHeadCount(1);
        heads->setBalancingHeadSerialNumber(QStringLiteral("BH-%1").arg(serial));
        identification.setAeIdentificationPresent(false);
    } else if (family == tovren::DeviceFinder::DeviceInfo::FAMILY_KTR520) {
        module->setHardwareVersion(QStringLiteral("HW 2.1"));
        module->setFirmwareVersion(QStringLiteral("3.9.4"));
        module->setModuleSerialNumber(5200000u + serial);
        common_messages::monitoring::ae::CAEIdentification* ae = identification.aeIdentification();
        ae->setOperationalHours(8310u + id % 1000u);
        ae->setSerialNumber(QStringLiteral("AE-%1").arg(serial));
        ae->setTemperature(41.3);
        identification.setBalIdentificationPresent(false);
        identification.setBalAdditionalIdentificationPresent(false);
    }
    return identification;
}

} // namespace

SimDevice::SimDevice(const tovren::DeviceFinder::DeviceInfoPtr& info, QObject* parent, const QString& storeFolder)
    : Device(info, parent)
{
    m_connectTimer.setSingleShot(true);
    connect(&m_connectTimer, &QTimer::timeout, this, &SimDevice::onConnectTimerElapsed);
    createFunctionBlocks(storeFolder);
}

SimDevice::~SimDevice() = default;

log4cxx::LoggerPtr SimDevice::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Application.sim.SimDevice");
    return logger;
}

QString SimDevice::manualBalancingStoreFile(const QString& storeFolder, quint32 deviceId)
{
    return QDir(storeFolder).filePath(
        QStringLiteral("sim-device-%1-manual-balancing.json").arg(deviceId, 8, 16, QLatin1Char('0')));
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
    // A refused request is never answered, like a lost one: the device reports no record.
    const QPointer<SimDevice> self(this);
    m_answerScript.post([self] { if (self) self->reportIdentification(self->describedIdentification()); return true; },
                        [] {});
    return true;
}

BalancingApplication* SimDevice::balancing() const
{
    return m_pBalancing;
}

DataMonitoringApplication* SimDevice::dataMonitoring() const
{
    return m_pDataMonitoring;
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

void SimDevice::createFunctionBlocks(const QString& storeFolder)
{
    // The blocks start out holding records as a freshly configured device does: a few sets by
    // number with the first one running, and default parameters.
    const int family = deviceInfo() ? deviceInfo()->getDeviceFamily() : SimDeviceManager::UnknownFamily;
    if (family == tovren::DeviceFinder::DeviceInfo::FAMILY_KTR410) {
        m_pBalancing = new SimBalancingApplication(
            &m_answerScript, this,
            storeFolder.isEmpty() ? QString() : manualBalancingStoreFile(storeFolder, deviceId()));
        for (int number = 1; number <= SimBalancingSetCount; ++number) {
            common_messages::balancing::CSet set;
            set.setSetNumber(number);
            m_pBalancing->holdSet(set, number == 1);
        }
        m_pBalancing->holdModuleParameters(common_messages::balancing::CModuleParameters());
    } else if (family == tovren::DeviceFinder::DeviceInfo::FAMILY_KTR520) {
        m_pDataMonitoring = new SimDataMonitoringApplication(&m_answerScript, this);
        for (const Enums::MonitoringModule id : {Enums::MonitoringModule1, Enums::MonitoringModule2}) {
            for (int number = 1; number <= SimMonitoringSetCount; ++number) {
                common_messages::monitoring::CMonitoringSet set;
                set.setSetNumber(number);
                m_pDataMonitoring->simModule(id)->holdSet(set, number == 1);
            }
        }
        m_pDataMonitoring->holdParameters(common_messages::monitoring::ae::CAEParameters());
    }
    common_messages::general::CIdentification identification = familyIdentification(deviceId(), family);
    identification.setDeviceName(deviceName());
    setIdentification(identification);
}

common_messages::general::CIdentification SimDevice::describedIdentification() const
{
    common_messages::general::CIdentification identification = getCachedIdentification();
    identification.setDeviceName(deviceName());
    return identification;
}

} // namespace tovren::Application::sim
