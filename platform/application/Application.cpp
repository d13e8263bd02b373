/*
 * Gives one access point to the devices, rights, settings, root folder and language. The three
 * services are held in QPointers, which turn null when their object is destroyed, so the device
 * queries test the manager and fall back to empty results. Access level changes are passed on from
 * the rights manager, while folder and language are kept here. changeLanguage goes through
 * setTranslationId, so both paths share its comparison, log entry and signal.
 */
#include "platform/application/Application.h"

#include "platform/application/DeviceManager.h"
#include "platform/application/PlatformMetaTypes.h"
#include "platform/application/RightsManager.h"
#include "platform/application/settings/TovrenSettings.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Application {

Application::Application(DeviceManager* deviceManager, RightsManager* rightsManager,
                         settings::TovrenSettings* settings, QObject* parent)
    : QObject(parent)
    , m_pDeviceManager(deviceManager)
    , m_pRightsManager(rightsManager)
    , m_pSettings(settings)
    , m_pDeviceInterfaceObject(new DeviceInterfaceObject(deviceManager, this))
{
    registerPlatformMetaTypes();
    // Signal chained to signal: without a rights manager there is nothing to connect, and
    // accessLevelChanged has no source here.
    if (m_pRightsManager)
        connect(m_pRightsManager, &RightsManager::accessLevelChanged, this, &Application::accessLevelChanged);
}

Application::~Application() = default;

log4cxx::LoggerPtr Application::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Application.Application");
    return logger;
}

int Application::deviceCount() const
{
    return m_pDeviceManager ? m_pDeviceManager->deviceList().size() : 0;
}

DevicePtr Application::deviceAt(int index) const
{
    if (!m_pDeviceManager)
        return DevicePtr();
    // The bounds check and the access use one local copy of the list, so both see the same size.
    const DeviceList devices = m_pDeviceManager->deviceList();
    if (index < 0 || index >= devices.size()) {
        QUORVEL_WARN_FAILED_CHECK();
        return DevicePtr();
    }
    return devices.at(index);
}

DevicePtr Application::deviceById(unsigned id) const
{
    return m_pDeviceManager ? m_pDeviceManager->device(id) : DevicePtr();
}

DeviceList Application::devicesForProtocols(unsigned protocolFlags) const
{
    DeviceList result;
    if (!m_pDeviceManager)
        return result;
    const DeviceList devices = m_pDeviceManager->deviceList();
    for (const DevicePtr& device : devices) {
        // Null entries are skipped, and matches keep the manager's order.
        if (device && device->areProtocolsSupported(protocolFlags))
            result.append(device);
    }
    return result;
}

DeviceManager* Application::deviceManager() const
{
    return m_pDeviceManager;
}

DeviceInterfaceObject* Application::deviceInterfaceObject() const
{
    return m_pDeviceInterfaceObject;
}

void Application::changeLanguage()
{
    if (m_availableTranslationIds.isEmpty())
        return;
    // indexOf gives -1 for an id that is not in the list, so the step lands on 0, the first id.
    // With three ids, index 2 wraps to (2 + 1) % 3 = 0. The empty check above prevents a modulo by
    // zero.
    const int index = m_availableTranslationIds.indexOf(m_translationId);
    setTranslationId(m_availableTranslationIds.at((index + 1) % m_availableTranslationIds.size()));
}

RightsManager* Application::rightsManager() const
{
    return m_pRightsManager;
}

settings::TovrenSettings* Application::settings() const
{
    return m_pSettings;
}

QString Application::applicationRootDir() const
{
    return m_applicationRootDir;
}

QString Application::translationId() const
{
    return m_translationId;
}

void Application::setApplicationRootDir(const QString& rootDir)
{
    if (rootDir == m_applicationRootDir)
        return;
    m_applicationRootDir = rootDir;
    emit applicationRootDirChanged();
}

void Application::setTranslationId(const QString& translationId)
{
    if (translationId == m_translationId)
        return;
    m_translationId = translationId;
    QUORVEL_INFO(getLogger(), "translation id is now \"%s\"", qPrintable(m_translationId));
    emit translationIdChanged();
}

QStringList Application::availableTranslationIds() const
{
    return m_availableTranslationIds;
}

void Application::setAvailableTranslationIds(const QStringList& translationIds)
{
    // The current translation id stays as it is, even if the new list lacks it; the next
    // changeLanguage then picks the first entry of a non-empty list.
    m_availableTranslationIds = translationIds;
}

} // namespace tovren::Application
