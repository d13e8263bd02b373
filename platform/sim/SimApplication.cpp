/*
 * Creates the settings store, device manager and rights manager before the application that refers
 * to them, then switches to live mode and starts the device search when startLive() is called.
 */
#include "platform/sim/SimApplication.h"

#include <QFileInfo>

namespace tovren::Application::sim {

SimApplication::SimApplication(const QString& settingsFile, QObject* parent)
    : QObject(parent)
    , m_pSettings(new settings::TovrenSettings(settingsFile, this))
    , m_pDeviceManager(new SimDeviceManager(this))
    , m_pRightsManager(new RightsManager(m_pSettings, this))
    , m_pApplication(new tovren::Application::Application(m_pDeviceManager, m_pRightsManager, m_pSettings, this))
{
    m_pDeviceManager->setStoreFolder(QFileInfo(settingsFile).absolutePath());
}

// Deleting a QObject child takes it off its parent's list, so the base destructor later frees only
// the other three.
SimApplication::~SimApplication()
{
    // The application goes before the parts it refers to.
    delete m_pApplication;
}

void SimApplication::startLive(int searchDurationMs)
{
    m_pDeviceManager->setLiveMode(true);
    m_pApplication->deviceInterfaceObject()->startDeviceSearch(searchDurationMs);
}

} // namespace tovren::Application::sim
