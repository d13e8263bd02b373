#include "tests/support/FakeApplication.h"

namespace tovren::test {

FakeApplication::FakeApplication(QObject* parent)
    : QObject(parent)
{
    m_pSettings = new tovren::Application::settings::TovrenSettings(m_dir.filePath(QStringLiteral("settings.ini")), this);
    m_pDeviceManager = new tovren::Application::sim::SimDeviceManager(this);
    m_pRightsManager = new FakeRightsManager(m_pSettings, this);
    m_pApplication = new tovren::Application::Application(m_pDeviceManager, m_pRightsManager, m_pSettings, this);
    m_pApplication->setApplicationRootDir(m_dir.path());
}

FakeApplication::~FakeApplication()
{
    // The application goes before the parts it refers to, and all of them before the folder.
    delete m_pApplication;
    delete m_pRightsManager;
    delete m_pDeviceManager;
    delete m_pSettings;
}

QString FakeApplication::settingsFile() const
{
    return m_pSettings->fileName();
}

tovren::Application::sim::SimDevicePtr FakeApplication::addDevice(quint32 id, const QString& family)
{
    return addDevice(id, family, tovren::Application::sim::SimDeviceManager::protocolsOfFamily(family));
}

tovren::Application::sim::SimDevicePtr FakeApplication::addDevice(quint32 id, const QString& family,
                                                                  unsigned protocolFlags)
{
    return m_pDeviceManager->addDevice(id, family, protocolFlags);
}

} // namespace tovren::test
