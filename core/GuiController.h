#pragma once

#include "platform/application/RightsManager.h"

#include <log4cxx/logger.h>

#include <QObject>

class QAction;
class QWidget;

namespace tovren::Application {
class Application;
class ApplicationInterface;
class DeviceInterface;
} // namespace tovren::Application

namespace tovren::Quorvel {

class BaseWidget;
class OXMAWidget;

namespace management {
class DeviceSelectionManager;
}

namespace translation {
class FreeTextTranslator;
class VisualDataFactory;
} // namespace translation

// The one controller of a running library: lends the application core to the pages and views,
// answers the access questions, and relays the application's level, folder and language changes.
class GuiController : public QObject
{
    Q_OBJECT

public:
    GuiController(tovren::Application::Application* application, QObject* parent = nullptr);
    ~GuiController() override;

    static log4cxx::LoggerPtr getLogger();

    bool init(bool force = false);
    bool done();
    bool isInitialized() const { return m_initialized; }

    tovren::Application::DeviceInterface* deviceInterface() const;
    tovren::Application::ApplicationInterface* applicationInterface() const;
    tovren::Application::RightsManager* rightsManager();
    const tovren::Application::RightsManager* rightsManager() const;
    tovren::Application::RightsManager::AccessLevel currentAccessLevel() const;

    management::DeviceSelectionManager* deviceSelectionManager() const { return m_pDeviceSelectionManager; }
    translation::FreeTextTranslator* freeTextTranslator() const { return m_pFreeTextTranslator; }
    translation::VisualDataFactory* visualDataFactory() const { return m_pVisualDataFactory; }

    bool can(tovren::Application::RightsManager::Privilege privilege) const;
    bool canSeeView(int viewId) const;
    bool canCreateView(int viewId) const;
    bool canSeeWidget(BaseWidget* widget) const;

    // Lookups from any object inside a page, walking up its parents; null when a link is missing.
    static OXMAWidget* oxmaWidgetFromObject(QObject* object);
    // The same page as a plain widget, for the layers below the page's class.
    static QWidget* pageWidgetFromObject(QObject* object);
    static GuiController* guiControllerFromObject(QObject* object);
    static QAction* exitActionFromObject(QObject* object);
    static tovren::Application::ApplicationInterface* applicationInterfaceFromObject(QObject* object);
    static tovren::Application::RightsManager* rightsManagerFromObject(QObject* object);

signals:
    void accessLevelChanged();
    void applicationRootDirChanged();

public slots:
    void findDevices();

private slots:
    void onAccessLevelChanged();
    void applicationRootDirChange();
    void translationChange(bool force);
    void translationChange();

private:
    // Whether the current level reaches a minimum level; level 0 without a rights manager.
    bool reaches(int minimumLevel) const;
    void disconnectApplication();

    tovren::Application::Application* m_pApplication = nullptr;
    management::DeviceSelectionManager* m_pDeviceSelectionManager = nullptr;
    translation::FreeTextTranslator* m_pFreeTextTranslator = nullptr;
    translation::VisualDataFactory* m_pVisualDataFactory = nullptr;
    bool m_initialized = false;
};

} // namespace tovren::Quorvel
