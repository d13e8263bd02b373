#pragma once

#include "platform/application/Application.h"
#include "platform/application/RightsManager.h"
#include "platform/application/settings/TovrenSettings.h"
#include "platform/sim/SimDeviceManager.h"

#include <QObject>

namespace tovren::Application::sim {

// The demo host's application core: an Application over a simulated device network, a rights
// manager and a settings store in the given INI file. Owns all of them. The simulated devices keep
// what they store across restarts in files of their own beside the INI file.
//
//     tovren::Application::sim::SimApplication sim(settingsFile);
//     sim.startLive();                       // KTR410 and KTR520 appear after the device search
//     GuiController controller(sim.application());
class SimApplication : public QObject
{
    Q_OBJECT

public:
    explicit SimApplication(const QString& settingsFile, QObject* parent = nullptr);
    ~SimApplication() override;

    tovren::Application::Application* application() const { return m_pApplication; }
    SimDeviceManager* deviceManager() const { return m_pDeviceManager; }
    RightsManager* rightsManager() const { return m_pRightsManager; }
    settings::TovrenSettings* settings() const { return m_pSettings; }

    // Switches the device network to live mode and starts the first device search.
    void startLive(int searchDurationMs = 2000);

private:
    settings::TovrenSettings* m_pSettings = nullptr;
    SimDeviceManager* m_pDeviceManager = nullptr;
    RightsManager* m_pRightsManager = nullptr;
    tovren::Application::Application* m_pApplication = nullptr;
};

} // namespace tovren::Application::sim
