#pragma once

#include "platform/application/Application.h"
#include "platform/application/settings/TovrenSettings.h"
#include "platform/sim/SimDeviceManager.h"
#include "tests/support/FakeRightsManager.h"

#include <QObject>
#include <QTemporaryDir>

namespace tovren::test {

// A scripted application core for tests: an Application over the simulated device network, a
// settings store in a temporary folder (also the application's root folder) and a rights manager
// whose level the test sets. Owns everything; the folder goes with it.
class FakeApplication : public QObject
{
    Q_OBJECT

public:
    explicit FakeApplication(QObject* parent = nullptr);
    ~FakeApplication() override;

    tovren::Application::Application* application() const { return m_pApplication; }
    tovren::Application::sim::SimDeviceManager* deviceManager() const { return m_pDeviceManager; }
    FakeRightsManager* rightsManager() const { return m_pRightsManager; }
    tovren::Application::settings::TovrenSettings* settings() const { return m_pSettings; }
    QString settingsFile() const;
    QString rootDir() const { return m_dir.path(); }

    // A device of the family in the network, disconnected, with the family's protocols unless given.
    tovren::Application::sim::SimDevicePtr addDevice(quint32 id, const QString& family = QStringLiteral("KTR410"));
    tovren::Application::sim::SimDevicePtr addDevice(quint32 id, const QString& family, unsigned protocolFlags);
    void setAccessLevel(tovren::Application::RightsManager::AccessLevel level) { m_pRightsManager->setLevel(level); }

private:
    QTemporaryDir m_dir;
    tovren::Application::settings::TovrenSettings* m_pSettings = nullptr;
    tovren::Application::sim::SimDeviceManager* m_pDeviceManager = nullptr;
    FakeRightsManager* m_pRightsManager = nullptr;
    tovren::Application::Application* m_pApplication = nullptr;
};

} // namespace tovren::test
