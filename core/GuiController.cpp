#include "core/GuiController.h"

#include "core/BaseWidget.h"
#include "core/Privileges.h"
#include "core/ViewHelpers.h"
#include "gui/ui/src/Middleware/general/GeneralPageInterface.h"
#include "gui/ui/src/Middleware/management/DeviceSelectionManager.h"
#include "platform/application/Application.h"
#include "translation/FreeTextTranslator.h"
#include "translation/VisualDataFactory.h"

#include <QHash>

namespace tovren::Quorvel {

using tovren::Application::ApplicationInterface;
using tovren::Application::DeviceInterface;
using tovren::Application::RightsManager;

namespace {

using Level = RightsManager::AccessLevel;

struct PrivilegeLevel
{
    RightsManager::Privilege privilege;
    Level minimumLevel;
};

// Every privilege the library asks for, with the level it needs.
constexpr PrivilegeLevel privilegeLevels[] = {
    {privileges::Unused, RightsManager::OPERATOR},
    {privileges::EditPage, RightsManager::OPERATOR},
    {privileges::MoveViews, RightsManager::OPERATOR},
    {privileges::EditAppearance, RightsManager::OPERATOR},
    {privileges::BindViewDevice, RightsManager::OPERATOR},
    {privileges::CopyPage, RightsManager::OPERATOR},
    {privileges::RenamePage, RightsManager::OPERATOR},
    {privileges::ChangeLanguage, RightsManager::OPERATOR},
    {privileges::FindDevices, RightsManager::OPERATOR},
    {privileges::ConnectDeviceByHand, RightsManager::ADMINISTRATOR},
    {privileges::ChooseDataLabelValue, RightsManager::OPERATOR},
    {privileges::EditCustomLabelText, RightsManager::OPERATOR},
    {privileges::ChooseImage, RightsManager::OPERATOR},
    {privileges::AutomaticBalancing, RightsManager::OPERATOR},
    {privileges::NeutralPosition, RightsManager::OPERATOR},
    {privileges::ManualControl, RightsManager::OPERATOR},
    {privileges::ManualBalancing, RightsManager::DEVELOPER},
    {privileges::UnfilteredUnbalance, RightsManager::OPERATOR},
    {privileges::XYDiagramOptions, RightsManager::DEVELOPER},
    {privileges::XYValuesInEveryState, RightsManager::SERVICE},
    {privileges::CompensatoryWeightOptions, RightsManager::EXPERT},
    {privileges::AESupervision, RightsManager::OPERATOR},
    {privileges::AESetup, RightsManager::OPERATOR},
    {privileges::AEGraphOptions, RightsManager::DEVELOPER},
    {privileges::AEExportData, RightsManager::OPERATOR},
};

// Minimum access level per privilege; a privilege not listed needs level 0.
const QHash<int, int>& privilegeTable()
{
    static const QHash<int, int> table = [] {
        QHash<int, int> levels;
        for (const PrivilegeLevel& entry : privilegeLevels)
            levels.insert(entry.privilege, entry.minimumLevel);
        return levels;
    }();
    return table;
}

// The views that need more than the default level: one list serves the visibility table and the
// creation table, so the two cannot drift apart. The weight positions only need an operator to be
// shown; for creation that is the default anyway.
struct RestrictedView
{
    ViewHelpers::Views viewId;
    Level minimumLevel;
    bool forCreation;
};

constexpr RestrictedView restrictedViews[] = {
    {ViewHelpers::VIEW_SENDER_CONTROL, RightsManager::DEVELOPER, true},
    {ViewHelpers::VIEW_DIAGNOSIS, RightsManager::DEVELOPER, true},
    {ViewHelpers::VIEW_SYSTEM_DIAGNOSIS, RightsManager::DEVELOPER, true},
    {ViewHelpers::VIEW_BALANCING_TESTS, RightsManager::DEVELOPER, true},
    {ViewHelpers::VIEW_AUTOMATIC_BALANCING_MATRICES, RightsManager::SERVICE, true},
    {ViewHelpers::VIEW_BALANCING_SPECTRUM, RightsManager::SERVICE, true},
    {ViewHelpers::VIEW_BALANCING_WEIGHT_POSITIONS, RightsManager::OPERATOR, false},
};

QHash<int, int> buildViewTable(bool creation)
{
    QHash<int, int> table;
    for (const RestrictedView& view : restrictedViews) {
        if (!creation || view.forCreation)
            table.insert(view.viewId, view.minimumLevel);
    }
    return table;
}

// Minimum access level for a view to be shown; a view id not listed needs level 0.
const QHash<int, int>& viewVisibilityTable()
{
    static const QHash<int, int> table = buildViewTable(false);
    return table;
}

// Minimum access level for a view to be placed on a page; a view id not listed needs level 1.
const QHash<int, int>& viewCreationTable()
{
    static const QHash<int, int> table = buildViewTable(true);
    return table;
}

} // namespace

GuiController::GuiController(tovren::Application::Application* application, QObject* parent)
    : QObject(parent)
    , m_pApplication(application)
{
    m_pDeviceSelectionManager = new management::DeviceSelectionManager(this);
    m_pFreeTextTranslator = new translation::FreeTextTranslator(this, this);
    // The resource file of the data-label table is taken from the root folder the controller starts with.
    ApplicationInterface* applicationCore = applicationInterface();
    m_pVisualDataFactory = new translation::VisualDataFactory(
        applicationCore ? applicationCore->applicationRootDir() : QString(), this);
}

GuiController::~GuiController() = default;

log4cxx::LoggerPtr GuiController::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Quorvel.GuiController");
    return logger;
}

bool GuiController::init(bool force)
{
    if (!applicationInterface())
        return true;
    if (m_initialized && !force)
        return true;
    if (!m_pDeviceSelectionManager->init())
        return false;

    // A forced init must not relay the application's signals twice.
    connect(m_pApplication, &tovren::Application::Application::accessLevelChanged, this,
            &GuiController::onAccessLevelChanged, Qt::UniqueConnection);
    connect(m_pApplication, &tovren::Application::Application::applicationRootDirChanged, this,
            &GuiController::applicationRootDirChange, Qt::UniqueConnection);
    connect(m_pApplication, &tovren::Application::Application::translationIdChanged, this,
            qOverload<>(&GuiController::translationChange), Qt::UniqueConnection);
    m_initialized = true;
    return true;
}

bool GuiController::done()
{
    if (!applicationInterface())
        return true;
    disconnectApplication();
    m_pDeviceSelectionManager->done();
    m_initialized = false;
    return true;
}

void GuiController::disconnectApplication()
{
    disconnect(m_pApplication, &tovren::Application::Application::accessLevelChanged, this,
               &GuiController::onAccessLevelChanged);
    disconnect(m_pApplication, &tovren::Application::Application::applicationRootDirChanged, this,
               &GuiController::applicationRootDirChange);
    disconnect(m_pApplication, &tovren::Application::Application::translationIdChanged, this,
               qOverload<>(&GuiController::translationChange));
}

DeviceInterface* GuiController::deviceInterface() const
{
    return m_pApplication;
}

ApplicationInterface* GuiController::applicationInterface() const
{
    return m_pApplication;
}

RightsManager* GuiController::rightsManager()
{
    ApplicationInterface* application = applicationInterface();
    return application ? application->rightsManager() : nullptr;
}

const RightsManager* GuiController::rightsManager() const
{
    ApplicationInterface* application = applicationInterface();
    return application ? application->rightsManager() : nullptr;
}

RightsManager::AccessLevel GuiController::currentAccessLevel() const
{
    const RightsManager* rights = rightsManager();
    return rights ? rights->accessLevel() : RightsManager::OBSERVER;
}

bool GuiController::reaches(int minimumLevel) const
{
    return static_cast<int>(currentAccessLevel()) >= minimumLevel;
}

bool GuiController::can(RightsManager::Privilege privilege) const
{
    return reaches(privilegeTable().value(static_cast<int>(privilege), RightsManager::OBSERVER));
}

bool GuiController::canSeeView(int viewId) const
{
    return reaches(viewVisibilityTable().value(viewId, RightsManager::OBSERVER));
}

bool GuiController::canCreateView(int viewId) const
{
    return reaches(viewCreationTable().value(viewId, RightsManager::OPERATOR));
}

bool GuiController::canSeeWidget(BaseWidget* widget) const
{
    if (!widget || widget->isTemporarilyHidden())
        return false;
    return canSeeView(widget->getTovrenViewType());
}

namespace {

// The first object on the way up that is a page. The page is known by its interface, which keeps the
// controller below the page.
QObject* pageObjectFromObject(QObject* object)
{
    for (QObject* current = object; current; current = current->parent()) {
        if (dynamic_cast<general::GeneralPageInterface*>(current))
            return current;
    }
    return nullptr;
}

general::GeneralPageInterface* pageFromObject(QObject* object)
{
    return dynamic_cast<general::GeneralPageInterface*>(pageObjectFromObject(object));
}

} // namespace

OXMAWidget* GuiController::oxmaWidgetFromObject(QObject* object)
{
    general::GeneralPageInterface* page = pageFromObject(object);
    return page ? page->oxmaWidget() : nullptr;
}

QWidget* GuiController::pageWidgetFromObject(QObject* object)
{
    return qobject_cast<QWidget*>(pageObjectFromObject(object));
}

GuiController* GuiController::guiControllerFromObject(QObject* object)
{
    general::GeneralPageInterface* page = pageFromObject(object);
    return page ? page->guiController() : nullptr;
}

QAction* GuiController::exitActionFromObject(QObject* object)
{
    general::GeneralPageInterface* page = pageFromObject(object);
    return page ? page->appExitAction() : nullptr;
}

ApplicationInterface* GuiController::applicationInterfaceFromObject(QObject* object)
{
    GuiController* controller = guiControllerFromObject(object);
    return controller ? controller->applicationInterface() : nullptr;
}

RightsManager* GuiController::rightsManagerFromObject(QObject* object)
{
    ApplicationInterface* application = applicationInterfaceFromObject(object);
    return application ? application->rightsManager() : nullptr;
}

void GuiController::findDevices()
{
    m_pDeviceSelectionManager->findDevices();
}

void GuiController::onAccessLevelChanged()
{
    emit accessLevelChanged();
}

void GuiController::applicationRootDirChange()
{
    // The folders behind the translation search path may be others now: reload even an unchanged id.
    m_pFreeTextTranslator->loadTranslation(true);
    m_pVisualDataFactory->reloadDataLabelValues();
    emit applicationRootDirChanged();
}

void GuiController::translationChange(bool force)
{
    m_pFreeTextTranslator->loadTranslation(force);
    m_pVisualDataFactory->reloadDataLabelValues();
}

void GuiController::translationChange()
{
    translationChange(false);
}

} // namespace tovren::Quorvel
