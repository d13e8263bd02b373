#include "gui/ui/src/Middleware/management/DeviceSelectionManager.h"

#include "core/DeviceConnectionManager.h"
#include "core/GuiController.h"
#include "platform/application/ApplicationInterface.h"
#include "platform/application/DeviceInterface.h"
#include "platform/application/DeviceManager.h"
#include "platform/application/settings/TovrenSettings.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QHostAddress>
#include <QVariant>
#include <QVariantList>

namespace tovren::Quorvel::management {

using tovren::Application::DevicePtr;
using tovren::DeviceFinder::DeviceInfoPtr;
using tovren::DeviceFinder::DeviceInfoPtrList;

namespace {

const QString ConnectedDevicesKey = QStringLiteral("connected_devices");

// How long a device search started by the library lasts.
constexpr int DeviceSearchDuration = 2000;

QByteArray idText(quint32 id)
{
    return QByteArray::number(id);
}

// The id read as an IPv4 address, most significant byte first: what a device id stands for.
QByteArray idAsAddress(quint32 id)
{
    return QHostAddress(id).toString().toLatin1();
}

QByteArray deviceAddress(const DevicePtr& device)
{
    const DeviceInfoPtr info = device->deviceInfo();
    return info ? info->getDeviceIP().toString().toLatin1() : idAsAddress(device->deviceId());
}

quint32 idFromEntry(const QVariant& entry)
{
    if (entry.userType() == QMetaType::UInt)
        return entry.toUInt();
    bool ok = false;
    const quint32 id = entry.toUInt(&ok);
    return ok ? id : 0;
}

} // namespace

DeviceSelectionManager::DeviceSelectionManager(QObject* parent)
    : QObject(parent)
{
}

DeviceSelectionManager::~DeviceSelectionManager() = default;

log4cxx::LoggerPtr DeviceSelectionManager::getLogger()
{
    static const log4cxx::LoggerPtr logger =
        log4cxx::Logger::getLogger("tovren.Quorvel.management.DeviceSelectionManager");
    return logger;
}

bool DeviceSelectionManager::init()
{
    auto* controller = qobject_cast<GuiController*>(parent());
    if (!controller) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    m_pDeviceInterface = controller->deviceInterface();
    m_pApplicationInterface = controller->applicationInterface();

    if (!loadDeviceConnections()) {
        m_pDeviceInterface = nullptr;
        m_pApplicationInterface = nullptr;
        return false;
    }

    tovren::Application::DeviceManager* deviceManager = m_pDeviceInterface->deviceManager();
    if (!deviceManager
        || !connect(deviceManager, &tovren::Application::DeviceManager::devicesChanged, this,
                    &DeviceSelectionManager::updateDevives)) {
        QUORVEL_WARN(getLogger(), "signal/slot connect failed!");
        m_pDeviceInterface = nullptr;
        m_pApplicationInterface = nullptr;
        return false;
    }

    findDevices();
    return true;
}

void DeviceSelectionManager::done()
{
    if (isInitialized()) {
        if (tovren::Application::DeviceManager* deviceManager = m_pDeviceInterface->deviceManager())
            disconnect(deviceManager, &tovren::Application::DeviceManager::devicesChanged, this,
                       &DeviceSelectionManager::updateDevives);
    }
    m_pDeviceInterface = nullptr;
    m_pApplicationInterface = nullptr;
    m_managedDevices.clear();
    m_manualMarks.clear();
}

bool DeviceSelectionManager::isDeviceManaged(quint64 deviceId) const
{
    const quint32 id = static_cast<quint32>(deviceId);
    const bool managed = m_managedDevices.contains(id);
    if (managed && !m_manualMarks.contains(id))
        QUORVEL_WARN_FAILED_CHECK();
    return managed;
}

bool DeviceSelectionManager::deviceManualConnected(unsigned int deviceId) const
{
    if (!m_managedDevices.contains(deviceId))
        return false;
    auto mark = m_manualMarks.constFind(deviceId);
    if (mark == m_manualMarks.constEnd()) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    return mark.value();
}

bool DeviceSelectionManager::isManualConnected(quint64 deviceId)
{
    return deviceManualConnected(static_cast<quint32>(deviceId));
}

QList<unsigned int> DeviceSelectionManager::managedDevices() const
{
    return m_managedDevices.keys();
}

const DeviceInfoPtr* DeviceSelectionManager::deviceInfo(unsigned int deviceId) const
{
    auto it = m_managedDevices.constFind(deviceId);
    return it == m_managedDevices.constEnd() ? nullptr : &it.value();
}

void DeviceSelectionManager::findDevices()
{
    if (!isInitialized())
        return;
    if (tovren::Application::DeviceInterfaceObject* searcher = m_pDeviceInterface->deviceInterfaceObject())
        searcher->startDeviceSearch(DeviceSearchDuration);
}

void DeviceSelectionManager::connectDeviceManually(quint64 deviceId, bool set)
{
    const quint32 id = static_cast<quint32>(deviceId);
    auto mark = m_manualMarks.find(id);
    if (mark == m_manualMarks.end())
        return;
    mark.value() = set;
    saveDeviceConnections();
    emit devicesUpdated();
}

void DeviceSelectionManager::updateDevives()
{
    if (!isInitialized())
        return;
    tovren::Application::DeviceManager* deviceManager = m_pDeviceInterface->deviceManager();
    if (!deviceManager)
        return;

    DeviceInfoPtrList removed;
    for (auto it = m_managedDevices.constBegin(); it != m_managedDevices.constEnd(); ++it) {
        if (!deviceManager->device(it.key()) && !removed.contains(it.value()))
            removed.append(it.value());
    }
    removeDevices(removed);

    DeviceInfoPtrList added;
    const tovren::Application::DeviceList devices = deviceManager->deviceList();
    for (const DevicePtr& device : devices) {
        if (!device || m_managedDevices.contains(device->deviceId()))
            continue;
        const DeviceInfoPtr info = device->deviceInfo();
        if (info && !added.contains(info))
            added.append(info);
    }
    addDevices(added);

    emit devicesUpdated();
}

void DeviceSelectionManager::addDevices(const DeviceInfoPtrList& records)
{
    for (const DeviceInfoPtr& record : records) {
        if (!record)
            continue;
        const quint32 id = record->uniqueId();
        if (m_managedDevices.contains(id))
            continue;
        m_managedDevices.insert(id, record);
        // A mark loaded from "connected_devices", or kept while the device was away, stays.
        if (!m_manualMarks.contains(id))
            m_manualMarks.insert(id, false);
    }
}

void DeviceSelectionManager::removeDevices(const DeviceInfoPtrList& records)
{
    for (const DeviceInfoPtr& record : records) {
        if (!record)
            continue;
        const quint32 id = record->uniqueId();
        if (!m_managedDevices.remove(id))
            continue;
        // A device the operator connected by hand stays marked while it is off the network, so that
        // it is still saved and connected again at the next start.
        if (!m_manualMarks.value(id, false))
            m_manualMarks.remove(id);
    }
}

void DeviceSelectionManager::autoConnectDevice(DevicePtr device)
{
    if (!isInitialized() || !device)
        return;
    const quint32 id = device->deviceId();
    if (device->isDisconnected()) {
        if (m_manualMarks.value(id, false)) {
            QUORVEL_TRACE(getLogger(), "automatically connecting to device (id=%s, ip=%s, name=%s)",
                          idText(id).constData(), deviceAddress(device).constData(),
                          device->deviceName().toLatin1().constData());
            device->connectDevice();
        }
    } else {
        QUORVEL_TRACE(getLogger(), "no need to automatically connect to device (id=%s, ip=%s, name=%s) - it's already connected",
                      idText(id).constData(), deviceAddress(device).constData(),
                      device->deviceName().toLatin1().constData());
    }
}

bool DeviceSelectionManager::loadDeviceConnections()
{
    if (!isInitialized())
        return false;
    tovren::Application::settings::TovrenSettings* store = m_pApplicationInterface->settings();
    tovren::Application::DeviceManager* deviceManager = m_pDeviceInterface->deviceManager();
    const QVariantList entries =
        store ? store->value(QString(), ConnectedDevicesKey, QVariant()).toList() : QVariantList();

    for (const QVariant& entry : entries) {
        const quint32 id = idFromEntry(entry);
        const DevicePtr device = deviceManager ? deviceManager->device(id) : DevicePtr();
        QUORVEL_TRACE(getLogger(), "processing device in connectionRequestList: device (id=%s, ip=%s)",
                      idText(id).constData(), idAsAddress(id).constData());
        m_manualMarks.insert(id, true);

        if (device && !device->isConnected()) {
            QUORVEL_TRACE(getLogger(),
                          "automatically connecting to device (id=%s, ip=%s, name=%s) since it is already present and not connected",
                          idText(id).constData(), deviceAddress(device).constData(),
                          device->deviceName().toLatin1().constData());
            device->connectDevice();
            continue;
        }
        QUORVEL_TRACE(getLogger(), "going to automatically connect to device (id=%s, ip=%s) as soon as it is present",
                      idText(id).constData(), idAsAddress(id).constData());
        if (!deviceManager)
            continue;
        // The watcher connects the device once it appears and goes away once it is connected.
        auto* watcher = new DeviceConnectionManager(this, deviceManager, nullptr);
        watcher->setDeviceId(id);
        connect(watcher, &DeviceConnectionManager::realDeviceAssigned, this, &DeviceSelectionManager::autoConnectDevice);
        connect(watcher, &DeviceConnectionManager::deviceConnected, watcher, &QObject::deleteLater);
    }
    return true;
}

bool DeviceSelectionManager::saveDeviceConnections()
{
    if (!isInitialized())
        return false;
    tovren::Application::settings::TovrenSettings* store = m_pApplicationInterface->settings();
    if (!store)
        return false;
    // Every marked id, present or not: a device that is off the network for a while stays saved.
    QVariantList ids;
    for (auto it = m_manualMarks.constBegin(); it != m_manualMarks.constEnd(); ++it) {
        if (it.value())
            ids.append(QVariant::fromValue<uint>(it.key()));
    }
    store->setValue(QString(), ConnectedDevicesKey, ids);
    return true;
}

} // namespace tovren::Quorvel::management
