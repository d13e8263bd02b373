#include "gui/ui/src/Quorvel/OXMAWidget.h"

#include "core/BaseWidget.h"
#include "core/GuiController.h"
#include "core/LibraryMetaTypes.h"
#include "core/PageStore.h"
#include "core/Privileges.h"
#include "gui/ui/src/Middleware/controls/TemporaryPageWidget.h"
#include "gui/ui/src/Quorvel/MenuOwnerOrder.h"
#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "gui/ui/src/Quorvel/menu/IButtonBarCallback.h"
#include "gui/ui/src/Quorvel/menu/MenuBar.h"
#include "gui/ui/src/Quorvel/menu/content/FixedMenuBarContent.h"
#include "gui/ui/src/Quorvel/menu/content/FixedMenuBarDispatch.h"
#include "platform/application/ApplicationInterface.h"
#include "platform/application/DeviceInterface.h"
#include "platform/application/settings/TovrenSettings.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QAction>
#include <QActionEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QReadLocker>
#include <QResizeEvent>
#include <QRubberBand>
#include <QSet>
#include <QWriteLocker>

#include <algorithm>

namespace tovren::Quorvel {

using controls::TemporaryPageWidget;
using menu::content::FixedMenuBarContent;
using tovren::Application::settings::TovrenSettings;

namespace {

const char* const viewMimeFormat = "Tovren/OXMA";
const char* const activeXHostName = "OxmaOcxClass";
constexpr int nextWidgetKey = 6;
constexpr int exitKey = 7;
constexpr int viewKeyCount = 6;
// The slot through which the keys of a fixed menu reach the page, in the SLOT() form.
const char* const fixedMenuSlot = "1mapFixedMenuRequest(int)";

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

// The view id a drop carries: decimal ASCII digits and nothing else.
bool parseViewId(const QByteArray& payload, int& id)
{
    if (payload.isEmpty() || payload.size() > 9)
        return false;
    for (const char c : payload) {
        if (c < '0' || c > '9')
            return false;
    }
    id = payload.toInt();
    return true;
}

// Takes the menu from a view: it is no longer marked as the owner and stops writing to the bar.
void releaseMenu(BaseWidget* view)
{
    view->setTovrenMenuSelected(false);
    view->setButtonBarMenu(nullptr);
}

// Gives the menu to a view: the bar calls it back and the view writes its keys to the bar.
void handMenuTo(menu::IButtonBar* bar, BaseWidget* view)
{
    bar->setInterface(view);
    view->setTovrenMenuSelected(true);
    view->setButtonBarMenu(bar);
}

// Nested adjustScroll calls, also from another page, return at once.
bool s_adjustingScroll = false;

} // namespace

OXMAWidget::OXMAWidget(QWidget* parent)
    : QWidget(parent)
{
    m_pNextWidgetAction = new QAction(nextWidgetText(), this);
    m_pDisabledNextWidgetAction = new QAction(nextWidgetText(), this);
    m_pExitAction = new QAction(FixedMenuBarContent::fixedRequestText(FixedMenuBarContent::FIX_EXIT_REQUEST, nullptr),
                                this);
    m_pEmptyAction = new QAction(this);
    m_pDeleteAction = new QAction(QIcon(QStringLiteral(":/Menu/delete.png")), tr("Delete"), this);
    m_pFixedMenuDispatch = new menu::content::FixedMenuBarDispatch(this);

    if (parent && parent->objectName() == QLatin1String(activeXHostName))
        m_contextIsActiveX = true;

    m_adjustEventType = QEvent::registerEventType();

    m_pDisabledNextWidgetAction->setEnabled(false);
    m_pEmptyAction->setEnabled(false);
    m_pEmptyAction->setAutoRepeat(false);
    m_pExitAction->setAutoRepeat(false);
    m_pNextWidgetAction->setAutoRepeat(false);

    registerMetaTypes();

    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OXMAWidget"));
    resize(802, 538);
    setAcceptDrops(true);
    setWindowTitle(QStringLiteral("OXMAWidget"));
    setAutoFillBackground(false);
}

OXMAWidget::~OXMAWidget()
{
    if (m_pageLoaded)
        savePage(m_pageNumber, false);
}

log4cxx::LoggerPtr OXMAWidget::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Quorvel.OXMAWidget");
    return logger;
}

QString OXMAWidget::nextWidgetText()
{
    return tr("Next Widget") + QLatin1Char('|') + tr("next_widget_short_display");
}

QString OXMAWidget::exitActionText() const
{
    return FixedMenuBarContent::fixedRequestText(fixedMenuBar() ? FixedMenuBarContent::FIX_BACK_TO_ROOT_REQUEST
                                                                : FixedMenuBarContent::FIX_EXIT_REQUEST,
                                                 nullptr);
}

void OXMAWidget::registerMetaTypes()
{
    registerLibraryMetaTypes();
}

// --- Host protocol ---------------------------------------------------------------------------------

void OXMAWidget::setGuiController(GuiController* controller)
{
    if (controller == m_pGuiController)
        return;
    if (m_pGuiController)
        disconnect(m_pGuiController, nullptr, this, nullptr);
    m_pGuiController = controller;
    if (m_pGuiController)
        connect(m_pGuiController, &GuiController::accessLevelChanged, this, &OXMAWidget::accessLevelChanged);
    accessLevelChanged();
}

tovren::Application::DeviceInterface* OXMAWidget::deviceInterface() const
{
    return m_pGuiController ? m_pGuiController->deviceInterface() : nullptr;
}

tovren::Application::ApplicationInterface* OXMAWidget::applicationInterface() const
{
    return m_pGuiController ? m_pGuiController->applicationInterface() : nullptr;
}

void OXMAWidget::init()
{
    if (m_pRubberBand)
        QUORVEL_WARN(getLogger(), "maybe OXMAWidget was already initialized?!");
    if (!m_pRubberBand)
        m_pRubberBand = new QRubberBand(QRubberBand::Rectangle, this);

    setAutoFillBackground(true);
    QPalette background = palette();
    background.setBrush(QPalette::All, backgroundRole(), QBrush(QColor(247, 249, 251)));
    setPalette(background);

    if (!m_initialized) {
        connect(m_pNextWidgetAction, &QAction::triggered, this, &OXMAWidget::switchMenuToNextWindow);
        connect(m_pExitAction, &QAction::triggered, this, &OXMAWidget::defaultButtonExitClicked);
        addAction(m_pDeleteAction);
        m_pDeleteAction->setShortcut(QKeySequence::Delete);
        connect(this, &OXMAWidget::widgetVisibilityChanged, this, &OXMAWidget::widgetVisibilityChange);
        connect(this, &OXMAWidget::accessRightsMenuBarRequestHandled, this, &OXMAWidget::leaveAccessRightsMenuBar);
        connect(this, &OXMAWidget::enteringPage, this, &OXMAWidget::beforePageActivate);
        connect(this, &OXMAWidget::leavingPage, this, &OXMAWidget::beforePageDisactivate);
        initShortcutsForSwitchingPage();
        m_initialized = true;
    }
    setAcceptDrops(true);
}

void OXMAWidget::initShortcutsForSwitchingPage()
{
    for (int i = 0; i <= 9; ++i) {
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(Qt::CTRL + (Qt::Key_0 + i)));
        connect(action, &QAction::triggered, this, [this, i] { switchCurrentPageTo(i); });
        addAction(action);
    }
}

void OXMAWidget::setMenuBar(menu::IButtonBar* bar)
{
    if (buttonBar())
        leaveButtonBarMenu();
    m_pButtonBar = bar;
    m_pButtonBarWidget = bar ? bar->getButtonBarWidget() : nullptr;
    m_buttonBarHasWidget = !m_pButtonBarWidget.isNull();
    setInitalButtonBarMenu();
    // A page already on show keeps its views: loading it again would put every view on it twice.
    if (!m_pageLoaded)
        loadPage(m_pageNumber);
    selectFirstSuitableWidget();
}

menu::IButtonBar* OXMAWidget::buttonBar() const
{
    if (m_buttonBarHasWidget && m_pButtonBarWidget.isNull())
        return nullptr;
    return m_pButtonBar;
}

menu::MenuBar* OXMAWidget::fixedMenuBar() const
{
    return buttonBar() ? qobject_cast<menu::MenuBar*>(m_pButtonBarWidget.data()) : nullptr;
}

bool OXMAWidget::isInWidgetMode() const
{
    menu::IButtonBar* bar = buttonBar();
    return !bar || bar->isInWidgetMode();
}

void OXMAWidget::setInitalButtonBarMenu()
{
    if (!buttonBar())
        return;
    m_pExitAction->setText(exitActionText());
    menu::MenuBar* bar = fixedMenuBar();
    if (!bar) {
        setDefaultButtonBarMenu();
        return;
    }
    connect(this, &OXMAWidget::enteringWidgetMode, this, &OXMAWidget::beforePageActivate, Qt::UniqueConnection);
    connect(this, &OXMAWidget::leavingWidgetMode, this, &OXMAWidget::beforePageDisactivate, Qt::UniqueConnection);
    connect(this, &OXMAWidget::accessRightsChanged, this, &OXMAWidget::accessRightsChange, Qt::UniqueConnection);
    connect(bar, &menu::MenuBar::menuBarContentTypeChanged, this, &OXMAWidget::menuBarContentTypeChange,
            Qt::UniqueConnection);
    setDefaultButtonBarMenu();
    accessRightsChange();
}

void OXMAWidget::leaveButtonBarMenu()
{
    menu::IButtonBar* bar = buttonBar();
    if (!bar)
        return;
    if (menu::MenuBar* menuBar = fixedMenuBar()) {
        if (!menuBar->isInWidgetMode())
            switchMenuBarToWidgetMode();
        disconnect(this, &OXMAWidget::enteringWidgetMode, this, &OXMAWidget::beforePageActivate);
        disconnect(this, &OXMAWidget::leavingWidgetMode, this, &OXMAWidget::beforePageDisactivate);
        disconnect(this, &OXMAWidget::accessRightsChanged, this, &OXMAWidget::accessRightsChange);
        disconnect(menuBar, &menu::MenuBar::menuBarContentTypeChanged, this, &OXMAWidget::menuBarContentTypeChange);
    }
    // The old bar must not call back a view that may be gone by the time a key reaches it.
    if (bar->isInWidgetMode())
        bar->setInterface(nullptr);
}

QWidget* OXMAWidget::getTopLevelWidget() const
{
    if (m_contextIsActiveX)
        return parentWidget();
    QWidget* container = parentWidget();
    if (!container)
        return nullptr;
    QWidget* frame = container->parentWidget();
    if (!frame)
        return nullptr;
    return frame->parentWidget();
}

void OXMAWidget::exitApplication()
{
    QCoreApplication::quit();
}

void OXMAWidget::defaultButtonExitClicked()
{
    // The root menu exists only on the fixed-menu bar; on every other bar the key quits.
    menu::MenuBar* bar = fixedMenuBar();
    if (!bar || !bar->isInWidgetMode()) {
        exitApplication();
        return;
    }
    emit leavingWidgetMode();
    showFixedMenu(bar, FixedMenuBarContent::ROOT_MENU);
}

void OXMAWidget::showFixedMenu(menu::MenuBar* bar, int derivation)
{
    bar->switchToFixedMenuBarContent(this, FixedMenuBarContent::Derivation(derivation), fixedMenuSlot);
    m_pFixedMenuDispatch->setReceiver(bar, this, fixedMenuSlot);
}

void OXMAWidget::mapFixedMenuRequest(int button)
{
    menu::MenuBar* bar = fixedMenuBar();
    if (!bar)
        return;
    const int request = bar->fixedMenuRequest(button);
    if (request < FixedMenuBarContent::FIX_NO_REQUEST)
        m_pFixedMenuDispatch->handleFixedMenuRequest(request);
}

void OXMAWidget::fixedMenuRequestDispatch(int request)
{
    if (!fixedMenuBar()) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    bool refresh = false;
    switch (request) {
    case FixedMenuBarContent::FIX_SWITCH_TO_OBSERVER_REQUEST:
    case FixedMenuBarContent::FIX_SWITCH_TO_OPERATOR_REQUEST:
    case FixedMenuBarContent::FIX_SWITCH_TO_EXPERT_REQUEST:
    case FixedMenuBarContent::FIX_SWITCH_TO_ADMINISTRATOR_REQUEST:
        // Observer -14 up to administrator -11 are the levels 0 to 3.
        switchUserAccessTo(request - FixedMenuBarContent::FIX_SWITCH_TO_OBSERVER_REQUEST);
        refresh = true;
        break;
    case FixedMenuBarContent::FIX_SWITCH_TO_SERVICE_REQUEST:
        handleRightsDialogRequest();
        break;
    case FixedMenuBarContent::FIX_ACCESS_RIGHTS_OPTIONS:
        handleAccessRightsOptionsDialogRequest();
        break;
    case FixedMenuBarContent::FIX_CHANGE_PASSWORD_REQUEST:
        changeUserAccessPassword();
        refresh = true;
        break;
    case FixedMenuBarContent::FIX_CHANGE_LANGUAGE_REQUEST:
        if (tovren::Application::ApplicationInterface* application = applicationInterface())
            application->changeLanguage();
        break;
    case FixedMenuBarContent::FIX_VERSION_INFO_REQUEST:
        showInstalledVersions();
        break;
    case FixedMenuBarContent::FIX_WIDGET_MODE_REQUEST:
        switchMenuBarToWidgetMode();
        break;
    case FixedMenuBarContent::FIX_EXIT_REQUEST:
        exitApplication();
        break;
    default:
        break;
    }
    // The dialogs run their own event loops: the bar is asked for again afterwards.
    if (refresh) {
        if (menu::MenuBar* bar = fixedMenuBar())
            bar->refreshFixedMenuBarContent(false);
    }
}

void OXMAWidget::switchMenuBarToFreeContent(bool notify)
{
    if (!buttonBar())
        return;
    menu::MenuBar* bar = fixedMenuBar();
    if (!bar) {
        QUORVEL_WARN_FAILED_CHECK();
        setInitalButtonBarMenu();
        return;
    }
    m_pFixedMenuDispatch->releaseReceiver();
    bar->switchToFreeSettableMenuBarContent(notify);
}

void OXMAWidget::switchMenuBarToWidgetMode()
{
    switchMenuBarToFreeContent(true);
}

void OXMAWidget::switchMenuBarToPopupMode()
{
    // The keys stay blank for the pop-up that borrows the bar; nobody is told.
    switchMenuBarToFreeContent(false);
}

void OXMAWidget::installPreviousFixedMenuContent(int derivation)
{
    menu::IButtonBar* bar = buttonBar();
    if (!bar) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    bar->lockChange(false);
    bar->setInterface(nullptr);
    if (menu::MenuBar* menuBar = fixedMenuBar()) {
        showFixedMenu(menuBar, derivation);
        menuBar->refreshFixedMenuBarContent(false);
    } else {
        setDefaultButtonBarMenu();
    }
}

void OXMAWidget::showInstalledVersions()
{
    QUORVEL_INFO(getLogger(), "version information is not available in this build");
}

void OXMAWidget::switchUserAccessTo(int level)
{
    QUORVEL_INFO(getLogger(), "access level dialogs are not available in this build: switch to %d ignored", level);
}

void OXMAWidget::handleRightsDialogRequest()
{
    QUORVEL_INFO(getLogger(), "access level dialogs are not available in this build: service mode ignored");
}

void OXMAWidget::handleAccessRightsOptionsDialogRequest()
{
    QUORVEL_INFO(getLogger(), "access level dialogs are not available in this build: options ignored");
}

void OXMAWidget::changeUserAccessPassword()
{
    QUORVEL_INFO(getLogger(), "access level dialogs are not available in this build: password change ignored");
}

void OXMAWidget::leaveAccessRightsMenuBar()
{
}

void OXMAWidget::accessLevelChanged()
{
    updateWidgetVisibiliyWithRegardToAccessLevel();
}

void OXMAWidget::accessRightsChange()
{
    if (m_pGuiController)
        m_pDeleteAction->setEnabled(m_pGuiController->can(privileges::EditPage));
    // The fixed menus enable their entries by the level.
    menu::MenuBar* bar = fixedMenuBar();
    if (bar && !bar->isInWidgetMode())
        bar->refreshFixedMenuBarContent(true);
}

void OXMAWidget::menuBarContentTypeChange(bool fixed)
{
    if (!fixed) {
        emit enteringWidgetMode();
        setDefaultButtonBarMenu();
    }
    selectFirstSuitableWidget();
}

void OXMAWidget::retranslateActions()
{
    menu::IButtonBar* bar = buttonBar();
    if (bar) {
        m_pExitAction->setText(exitActionText());
        if (bar->isInWidgetMode())
            bar->setButtonText(exitKey, m_pExitAction->text());
    }
    m_pNextWidgetAction->setText(nextWidgetText());
    m_pDisabledNextWidgetAction->setText(nextWidgetText());
    if (bar && bar->isInWidgetMode())
        bar->setButtonText(nextWidgetKey, m_pNextWidgetAction->text());
}

void OXMAWidget::actionEvent(QActionEvent* event)
{
    if (event && event->type() == QEvent::ActionAdded) {
        int handled = 0;
        m_pFixedMenuDispatch->handleFixedMenuActivation(event->action(), handled, m_pGuiController);
    }
    QWidget::actionEvent(event);
}

void OXMAWidget::changeEvent(QEvent* event)
{
    if (event && event->type() == QEvent::LanguageChange)
        retranslateActions();
    QWidget::changeEvent(event);
}

// --- Soft-key routing ------------------------------------------------------------------------------

void OXMAWidget::pressFunctionKey(int key, bool repeated)
{
    if (menu::IButtonBar* bar = buttonBar())
        bar->pressFunctionKey(key, repeated);
}

void OXMAWidget::releaseFunctionKey(int key, bool repeated)
{
    if (menu::IButtonBar* bar = buttonBar())
        bar->releaseFunctionKey(key, repeated);
}

void OXMAWidget::blankViewKeys(menu::IButtonBar* bar)
{
    for (int i = 0; i < viewKeyCount; ++i) {
        bar->setButtonText(i, menu::CMenuActions::eNoAction, QString(), 0);
        bar->setButtonActionClicked(i, m_pEmptyAction);
    }
}

void OXMAWidget::setDefaultButtonBarMenu()
{
    menu::IButtonBar* bar = buttonBar();
    if (!bar || !bar->isInWidgetMode())
        return;
    blankViewKeys(bar);
    bar->setButtonText(nextWidgetKey, menu::CMenuActions::eNoAction, QString(), 0);
    bar->setButtonActionClicked(nextWidgetKey, m_pDisabledNextWidgetAction);
    bar->setButtonText(exitKey, menu::CMenuActions::eNoAction, QString(), 0);
    bar->setButtonActionClicked(exitKey, m_pExitAction);
}

void OXMAWidget::clearButtonBarMenu(bool disableNext)
{
    menu::IButtonBar* bar = buttonBar();
    if (bar && !bar->isInWidgetMode())
        return;
    if (bar) {
        bar->setInterface(nullptr);
        blankViewKeys(bar);
        bar->setButtonText(nextWidgetKey, menu::CMenuActions::eNoAction, QString(), 0);
        bar->setButtonActionClicked(nextWidgetKey, disableNext ? m_pDisabledNextWidgetAction : m_pNextWidgetAction);
    }
    m_selectedMenuIndex = NOTHING_SELECTED;
}

bool OXMAWidget::canSee(BaseWidget* view) const
{
    return view && m_pGuiController && m_pGuiController->canSeeWidget(view);
}

bool OXMAWidget::isSuitableMenuOwner(BaseWidget* view) const
{
    return view && view->getTovrenMenuAvailable() && canSee(view);
}

int OXMAWidget::firstSelectedVisibleIndex(const QVector<BaseWidget*>& views) const
{
    return menuOwnerOrder::currentOwner(menuCandidates(views));
}

QVector<menuOwnerOrder::Candidate> OXMAWidget::menuCandidates(const QVector<BaseWidget*>& views) const
{
    QVector<menuOwnerOrder::Candidate> candidates;
    candidates.reserve(views.size());
    for (BaseWidget* view : views)
        candidates.append({view && view->getTovrenMenuSelected(), canSee(view)});
    return candidates;
}

int OXMAWidget::selectedTovrenMenuBaseWidgetIndex()
{
    const QVector<BaseWidget*> views = pageWidgets();
    for (int i = 0; i < views.size(); ++i) {
        BaseWidget* view = views.at(i);
        if (!view || !view->getTovrenMenuSelected())
            continue;
        if (canSee(view))
            return i;
        // A hidden owner gives the menu up.
        releaseMenu(view);
    }
    return NOTHING_SELECTED;
}

int OXMAWidget::visibleTovrenMenuQuorvelCount() const
{
    const QVector<BaseWidget*> views = pageWidgets();
    return int(std::count_if(views.cbegin(), views.cend(),
                             [this](BaseWidget* view) { return isSuitableMenuOwner(view); }));
}

bool OXMAWidget::hasTovrenMenuSelectableBaseWidget() const
{
    const QVector<BaseWidget*> views = pageWidgets();
    return std::any_of(views.cbegin(), views.cend(), [this](BaseWidget* view) { return isSuitableMenuOwner(view); });
}

BaseWidget* OXMAWidget::getSelectedPageWidget() const
{
    const QVector<BaseWidget*> views = pageWidgets();
    const int index = firstSelectedVisibleIndex(views);
    return index >= 0 ? views.at(index) : nullptr;
}

void OXMAWidget::orderedTovrenMenuQuorvelByLocation(QVector<BaseWidgetLocation>& out) const
{
    out.clear();
    QVector<BaseWidget*> suitable;
    QVector<QRect> geometries;
    for (BaseWidget* view : stackedPageWidgets()) {
        if (!isSuitableMenuOwner(view))
            continue;
        suitable.append(view);
        geometries.append(view->geometry());
    }
    QVector<int> rows;
    const QVector<int> order = menuOwnerOrder::byLocation(geometries, &rows);
    out.reserve(order.size());
    for (int k = 0; k < order.size(); ++k) {
        BaseWidgetLocation location;
        location.widget = suitable.at(order.at(k));
        location.geometry = geometries.at(order.at(k));
        location.row = rows.at(k);
        out.append(location);
    }
}

void OXMAWidget::switchMenuToNextSelectableWidget()
{
    if (!hasTovrenMenuSelectableBaseWidget())
        return;
    QVector<BaseWidgetLocation> ordered;
    orderedTovrenMenuQuorvelByLocation(ordered);
    if (ordered.isEmpty())
        return;

    QVector<BaseWidget*> views;
    views.reserve(ordered.size());
    for (const BaseWidgetLocation& location : qAsConst(ordered))
        views.append(location.widget);
    const int current = firstSelectedVisibleIndex(views);
    if (current >= 0)
        releaseMenu(views.at(current));
    clearButtonBarMenu(false);

    BaseWidget* next = views.at(menuOwnerOrder::next(current, views.size()));
    menu::IButtonBar* bar = buttonBar();
    if (bar && !bar->isInWidgetMode())
        return;
    m_selectedMenuIndex = pageWidgets().indexOf(next);
    if (bar)
        handMenuTo(bar, next);
}

void OXMAWidget::switchMenuToNextWindow()
{
    switchMenuToNextSelectableWidget();
}

void OXMAWidget::switchMenuFromActiveToNextWindow(QObject* active)
{
    auto* widget = qobject_cast<QWidget*>(active);
    if (!widget)
        return;
    const int index = selectedTovrenMenuBaseWidgetIndex();
    const QVector<BaseWidget*> views = pageWidgets();
    if (index >= 0 && index < views.size() && views.at(index) == widget)
        switchMenuToNextSelectableWidget();
}

bool OXMAWidget::switchMenuToSelectedWidget()
{
    clearButtonBarMenu(false);
    const QVector<BaseWidget*> views = pageWidgets();
    const int selected = firstSelectedVisibleIndex(views);
    for (BaseWidget* view : views)
        releaseMenu(view);
    menu::IButtonBar* bar = buttonBar();
    if (selected < 0 || (bar && !bar->isInWidgetMode()))
        return false;
    m_selectedMenuIndex = selected;
    if (!bar)
        return false;
    handMenuTo(bar, views.at(selected));
    return true;
}

void OXMAWidget::selectFirstSuitableWidget()
{
    if (pageWidgets().isEmpty() || !hasTovrenMenuSelectableBaseWidget()) {
        clearButtonBarMenu(true);
        return;
    }
    if (menu::IButtonBar* bar = buttonBar())
        bar->setButtonActionClicked(nextWidgetKey, m_pNextWidgetAction);
    if (!switchMenuToSelectedWidget())
        switchMenuToNextSelectableWidget();
}

bool OXMAWidget::setSelectedPageWidget(BaseWidget* view, bool disableNext)
{
    menu::IButtonBar* bar = buttonBar();
    if (bar && !bar->isInWidgetMode())
        return false;
    if (!isSuitableMenuOwner(view) || !hasTovrenMenuSelectableBaseWidget())
        return false;
    const QVector<BaseWidget*> views = pageWidgets();
    const int target = views.indexOf(view);
    if (target < 0)
        return false;
    const int current = firstSelectedVisibleIndex(views);
    if (target == current)
        return true;
    if (current >= 0)
        releaseMenu(views.at(current));
    clearButtonBarMenu(disableNext);
    m_selectedMenuIndex = target;
    if (!bar)
        return false;
    handMenuTo(bar, view);
    return true;
}

void OXMAWidget::selectPageWidget(BaseWidget* widget)
{
    setSelectedPageWidget(widget, false);
}

int OXMAWidget::installNextButtonBarCallback(menu::IButtonBarCallback* borrower)
{
    menu::IButtonBar* bar = buttonBar();
    if (!borrower) {
        QUORVEL_WARN_FAILED_CHECK();
        return -1;
    }
    if (!bar)
        return -1;
    if (!bar->isInWidgetMode()) {
        QUORVEL_WARN_FAILED_CHECK();
        return -1;
    }
    const QVector<BaseWidget*> views = pageWidgets();
    if (m_selectedMenuIndex < 0 || m_selectedMenuIndex >= views.size()) {
        QUORVEL_WARN_FAILED_CHECK();
        return -1;
    }
    bar->lockChange(false);
    bar->setButtonDisabled(exitKey, 1);
    if (views.at(m_selectedMenuIndex)->nextButtonBarCallbackAboutToInstall()) {
        bar->setInterface(borrower);
        borrower->setButtonBarMenu(bar);
    }
    bar->lockChange(true);
    return m_selectedMenuIndex;
}

void OXMAWidget::installPreviousButtonBarCallback(int position)
{
    if (position != m_selectedMenuIndex)
        QUORVEL_WARN_FAILED_CHECK_MSG("the bar returns to another view than it was borrowed from");
    menu::IButtonBar* bar = buttonBar();
    if (!bar) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    bar->lockChange(false);
    bar->setInterface(nullptr);
    blankViewKeys(bar);
    bar->setButtonActionClicked(nextWidgetKey, m_pNextWidgetAction);
    bar->setButtonDisabled(exitKey, 0);
    const QVector<BaseWidget*> views = pageWidgets();
    if (m_selectedMenuIndex >= 0 && m_selectedMenuIndex < views.size()) {
        BaseWidget* view = views.at(m_selectedMenuIndex);
        bar->setInterface(view);
        view->setButtonBarMenu(bar);
    }
}

void OXMAWidget::closeItemPickerPopup(QModelIndex selectIndexForOK)
{
    emit itemPickerPopupClose(selectIndexForOK);
}

// --- Persistence -----------------------------------------------------------------------------------

TovrenSettings* OXMAWidget::settingsStore() const
{
    tovren::Application::ApplicationInterface* application = applicationInterface();
    return application ? application->settings() : nullptr;
}

QVector<BaseWidget*> OXMAWidget::pageWidgets() const
{
    QReadLocker locker(&m_viewListLock);
    return m_views;
}

QVector<BaseWidget*> OXMAWidget::stackedPageWidgets() const
{
    const QVector<BaseWidget*> views = pageWidgets();
    const QSet<BaseWidget*> onPage(views.cbegin(), views.cend());
    QVector<BaseWidget*> stacked;
    stacked.reserve(views.size());
    const QList<BaseWidget*> descendants = findChildren<BaseWidget*>();
    for (BaseWidget* view : descendants) {
        if (view && onPage.contains(view))
            stacked.append(view);
    }
    return stacked;
}

void OXMAWidget::saveActualPage(bool sync)
{
    savePage(m_pageNumber, sync);
}

void OXMAWidget::savePage(quint16 page, bool sync)
{
    QUORVEL_TRACE(getLogger(), "savePage(page=%u, sync=%s) - start", unsigned(page), boolText(sync));
    if (!m_pageLoaded)
        return;
    {
        const log4cxx::helpers::BlockScope block;
        TovrenSettings* store = settingsStore();
        if (!store) {
            QUORVEL_WARN(getLogger(), "no settings store to save page %u in", unsigned(page));
        } else {
            // The views keep their soft-key flags, which are saved with them.
            clearButtonBarMenu(true);
            PageStore pages(*store);
            pages.writePage(page, {m_pageName, m_backgroundPath, m_scrollOffset}, stackedPageWidgets());
            if (sync)
                pages.sync();
        }
    }
    QUORVEL_TRACE(getLogger(), "savePage() - end");
}

void OXMAWidget::loadPage(quint16 page)
{
    QUORVEL_TRACE(getLogger(), "loadPage(%u) - start", unsigned(page));
    {
        const log4cxx::helpers::BlockScope block;
        m_pageLoaded = false;
        TovrenSettings* store = settingsStore();
        if (!store) {
            QUORVEL_WARN(getLogger(), "no settings store to load page %u from", unsigned(page));
        } else {
            const PageStore pages(*store);
            applyPageOptions(pages.readOptions(page));

            QUORVEL_TRACE(getLogger(), "loading views - start");
            for (const PageStore::StoredView& stored : pages.storedViews(page))
                restoreView(pages, stored);
            QUORVEL_TRACE(getLogger(), "loading views - end");

            update();
            m_pageLoaded = true;
            emit enteringPage();
            checkAndUpdateWidgetsAccessVisibility(nullptr);
            selectFirstSuitableWidget();
            postAdjustEvent();
        }
    }
    QUORVEL_TRACE(getLogger(), "loadPage() - end");
}

void OXMAWidget::applyPageOptions(const PageStore::PageOptions& options)
{
    m_scrollOffset = options.scrollOffset;
    m_backgroundPath = options.background;
    m_backgroundImage = QImage();
    if (!m_backgroundPath.isEmpty())
        m_backgroundImage.load(m_backgroundPath);
    m_pageName = options.name;
}

void OXMAWidget::restoreView(const PageStore& pages, const PageStore::StoredView& stored)
{
    if (!PageStore::isStorableViewId(stored.id)) {
        QUORVEL_WARN(getLogger(), "unknown tovrenView #%d !!!", stored.id);
        return;
    }
    BaseWidget* view = addBaseWidget(static_cast<ViewHelpers::Views>(stored.id));
    if (!view) {
        QUORVEL_WARN(getLogger(), "no widget for view %d given", stored.id);
        return;
    }
    pages.restoreView(stored, view);
    view->finalizeLoad(BaseWidget::FINALIZE_LOADED, nullptr);
}

void OXMAWidget::deleteAllViews()
{
    QVector<BaseWidget*> views;
    {
        QWriteLocker locker(&m_viewListLock);
        views.swap(m_views);
        m_temporaryPages.clear();
    }
    // The bar would otherwise go on calling back a view that is gone.
    if (!views.isEmpty())
        clearButtonBarMenu(true);
    m_selectedMenuIndex = NOTHING_SELECTED;
    qDeleteAll(views);
}

void OXMAWidget::clearActualPage()
{
    m_pageLoaded = false;
    deleteAllViews();
}

void OXMAWidget::switchPage(int page)
{
    QUORVEL_TRACE(getLogger(), "switchPage(%d) - start", page);
    if (!isPageIndexValid(page)) {
        QUORVEL_WARN(getLogger(), "switchPage(%d) - invalid page number provided", page);
        return;
    }
    if (page == m_pageNumber) {
        QUORVEL_DEBUG(getLogger(), "switchPage(%d) - requested page is already loaded", page);
        return;
    }
    QUORVEL_DEBUG(getLogger(), "switchPage() - switching page from %d to %d", int(m_pageNumber), page);
    emit leavingPage();
    savePage(m_pageNumber, false);
    deleteAllViews();
    m_pageNumber = quint16(page);
    emit pageNumberChanged();
    adjustScroll();
    loadPage(m_pageNumber);
    setFocus(Qt::OtherFocusReason);
    QUORVEL_TRACE(getLogger(), "switchPage() - end");
}

void OXMAWidget::setPage(int page)
{
    if (page == m_pageNumber)
        return;
    m_pageNumber = quint16(page);
    emit pageNumberChanged();
}

int OXMAWidget::selectSwitchPage()
{
    return 0;
}

int OXMAWidget::selectCopyToPage(bool& switchAfterCopy)
{
    switchAfterCopy = false;
    return 0;
}

void OXMAWidget::switchCurrentPageTo(int pageNumber)
{
    if (pageNumber == 0)
        pageNumber = selectSwitchPage();
    if (pageNumber != m_pageNumber && isPageIndexValid(pageNumber))
        switchPage(pageNumber);
}

void OXMAWidget::copyCurrentPageTo()
{
    bool switchAfterCopy = false;
    const int target = selectCopyToPage(switchAfterCopy);
    copyPageTo(target, switchAfterCopy);
}

void OXMAWidget::copyPageTo(int target, bool switchAfterCopy)
{
    if (target == m_pageNumber || !isPageIndexValid(target))
        return;
    savePage(quint16(target), false);
    if (switchAfterCopy)
        switchPage(target);
}

void OXMAWidget::beforePageDisactivate()
{
    menu::IButtonBar* bar = buttonBar();
    if (!bar || !bar->isInWidgetMode())
        return;
    BaseWidget* owner = nullptr;
    for (BaseWidget* view : pageWidgets()) {
        if (!view->getTovrenMenuAvailable())
            continue;
        if (view->getTovrenMenuSelected()) {
            if (!owner)
                owner = view;
            view->setTovrenMenuSelected(false);
        }
        view->setTovrenMenuPageSelected(false);
    }
    if (owner)
        owner->setTovrenMenuPageSelected(true);
}

void OXMAWidget::beforePageActivate()
{
    const QVector<BaseWidget*> views = pageWidgets();
    if (views.isEmpty())
        return;
    BaseWidget* selected = nullptr;
    BaseWidget* remembered = nullptr;
    for (BaseWidget* view : views) {
        if (!view->getTovrenMenuAvailable())
            continue;
        if (view->getTovrenMenuSelected()) {
            if (!selected)
                selected = view;
            view->setTovrenMenuSelected(false);
        }
        if (view->getTovrenMenuPageSelected()) {
            if (!remembered)
                remembered = view;
            view->setTovrenMenuPageSelected(false);
        }
    }
    BaseWidget* target = selected ? selected : remembered;
    if (!target)
        return;
    if (buttonBar() && isInWidgetMode())
        target->setTovrenMenuSelected(true);
    else
        target->setTovrenMenuPageSelected(true);
}

// --- Views on the page -----------------------------------------------------------------------------

void OXMAWidget::connectView(BaseWidget* view)
{
    connect(view, &BaseWidget::switchMenuToNextWindowFromActive, this, &OXMAWidget::switchMenuFromActiveToNextWindow);
}

void OXMAWidget::appendView(BaseWidget* view, TemporaryPageWidget* temporary)
{
    QWriteLocker locker(&m_viewListLock);
    m_views.append(view);
    if (temporary)
        m_temporaryPages.append(temporary);
}

BaseWidget* OXMAWidget::addBaseWidget(ViewHelpers::Views id)
{
    BaseWidget* view = ViewHelpers::createView(id, this, true, m_pGuiController);
    if (!view)
        return nullptr;
    connectView(view);
    appendView(view);
    return view;
}

void OXMAWidget::postAdjustEvent()
{
    QCoreApplication::postEvent(this, new QEvent(static_cast<QEvent::Type>(m_adjustEventType)));
}

void OXMAWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData() && event->mimeData()->hasFormat(QLatin1String(viewMimeFormat)))
        event->acceptProposedAction();
}

void OXMAWidget::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!data || !data->hasFormat(QLatin1String(viewMimeFormat))) {
        event->ignore();
        return;
    }
    const QByteArray payload = data->data(QLatin1String(viewMimeFormat));
    int id = -1;
    if (!parseViewId(payload, id)) {
        QUORVEL_WARN(getLogger(), "drop refused: '%s' is no view id", payload.left(32).toHex().constData());
        event->ignore();
        return;
    }
    // Placing a view is editing the page, and the view itself may be above the operator's level.
    if (!canUseRectTracker() || !m_pGuiController->canCreateView(id)) {
        QUORVEL_WARN(getLogger(), "drop refused: view %d may not be placed at the current access level", id);
        event->ignore();
        return;
    }

    if (BaseWidget* view = addBaseWidget(static_cast<ViewHelpers::Views>(id))) {
        view->move(view->hasFixPosition() ? view->property("leftTopPosition").toPoint() : event->pos());
        view->resize(view->sizeHint());
        view->finalizeLoad(BaseWidget::FINALIZE_DROPPED, nullptr);
        postAdjustEvent();
    }
    event->acceptProposedAction();

    checkAndUpdateWidgetsAccessVisibility(nullptr);
    if (buttonBar() && selectedTovrenMenuBaseWidgetIndex() < 0)
        selectFirstSuitableWidget();
}

bool OXMAWidget::canUseRectTracker()
{
    if (!m_pGuiController)
        return false;
    // Any of the edit privileges opens edit mode, asked in this order.
    for (const privileges::Privilege privilege : {privileges::BindViewDevice, privileges::MoveViews,
                                                  privileges::EditAppearance, privileges::EditPage}) {
        if (m_pGuiController->can(privilege))
            return true;
    }
    return false;
}

void OXMAWidget::mousePressEvent(QMouseEvent* event)
{
    if (!m_pRubberBand || !canUseRectTracker())
        return;
    m_rubberBandOrigin = event->pos();
    m_pRubberBand->setGeometry(QRect(m_rubberBandOrigin, QSize()));
    m_pRubberBand->show();
}

void OXMAWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pRubberBand && m_pRubberBand->isVisible())
        m_pRubberBand->setGeometry(QRect(m_rubberBandOrigin, event->pos()).normalized());
}

void OXMAWidget::mouseReleaseEvent(QMouseEvent*)
{
    if (m_pRubberBand && m_pRubberBand->isVisible())
        m_pRubberBand->hide();
}

void OXMAWidget::deleteBaseWidget(QWidget* baseWidget)
{
    const QVector<BaseWidget*> views = pageWidgets();
    const int index = views.indexOf(qobject_cast<BaseWidget*>(baseWidget));
    if (index < 0) {
        QUORVEL_WARN(getLogger(), "error in deleting quorvel, this should never happen");
        return;
    }
    BaseWidget* view = views.at(index);
    const auto takeOff = [this, view] {
        QWriteLocker locker(&m_viewListLock);
        m_views.removeOne(view);
        m_temporaryPages.removeOne(qobject_cast<TemporaryPageWidget*>(view));
    };
    if (view->getTovrenMenuSelected()) {
        if (visibleTovrenMenuQuorvelCount() == 1) {
            releaseMenu(view);
            clearButtonBarMenu(true);
            takeOff();
            view->deleteLater();
            return;
        }
        switchMenuToNextSelectableWidget();
    }
    takeOff();
    view->deleteLater();
    m_selectedMenuIndex = selectedTovrenMenuBaseWidgetIndex();
}

void OXMAWidget::checkAndUpdateWidgetsAccessVisibility(bool* changed)
{
    if (changed)
        *changed = false;
    for (BaseWidget* view : pageWidgets()) {
        const bool hidden = !canSee(view);
        // The view's own state, so that a page not on screen yet reports changes the same way.
        if (changed && view->isHidden() != hidden)
            *changed = true;
        if (hidden && view->getTovrenMenuSelected())
            releaseMenu(view);
        view->setHidden(hidden);
    }
}

void OXMAWidget::updateWidgetVisibiliyWithRegardToAccessLevel()
{
    bool changed = false;
    checkAndUpdateWidgetsAccessVisibility(&changed);
    emit accessRightsChanged();
    if (changed)
        emit widgetVisibilityChanged();
}

void OXMAWidget::widgetVisibilityChange()
{
    selectFirstSuitableWidget();
    postAdjustEvent();
}

void OXMAWidget::setAllQuorvelTemporaryHidden(bool hidden, bool update)
{
    for (BaseWidget* view : pageWidgets()) {
        if (!view->isTemporaryPageWidget())
            view->setTemporarilyHidden(hidden);
    }
    if (update)
        checkAndUpdateWidgetsAccessVisibility(nullptr);
}

QRect OXMAWidget::hostingRect(QPoint& scroll) const
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    for (BaseWidget* view : pageWidgets()) {
        if (view->isDocked() || !canSee(view))
            continue;
        const QRect g = view->geometry();
        left = qMin(left, g.left());
        top = qMin(top, g.top());
        right = qMax(right, g.right());
        bottom = qMax(bottom, g.bottom());
    }
    scroll = m_scrollOffset;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void OXMAWidget::adjustScroll()
{
    if (s_adjustingScroll)
        return;
    s_adjustingScroll = true;
    QPoint move(0, 0);
    QPoint scroll(0, 0);
    emit hostingChanged(move, scroll);
    if (!move.isNull()) {
        for (BaseWidget* view : pageWidgets()) {
            if (view->isDocked())
                view->handleDocking(QPoint(0, 0), false);
            else
                view->move(view->pos() + move);
        }
    }
    m_scrollOffset = scroll;
    s_adjustingScroll = false;
}

void OXMAWidget::getContainerGeometry(QPoint& startXY, QSize& sizeXY)
{
    startXY = QPoint(0, 0);
    sizeXY = size();
    emit containerGeometryRequested(startXY, sizeXY);
}

void OXMAWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit preResized(event);
    adjustScroll();
    emit resized(event);
    emit postResized(event);
}

void OXMAWidget::customEvent(QEvent* event)
{
    if (event->type() == m_adjustEventType) {
        event->accept();
        adjustScroll();
        return;
    }
    QWidget::customEvent(event);
}

void OXMAWidget::paintEvent(QPaintEvent*)
{
    if (m_backgroundPath.isEmpty() || m_backgroundImage.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(rect(), m_backgroundImage);
}

void OXMAWidget::closeEvent(QCloseEvent*)
{
}

void OXMAWidget::showEvent(QShowEvent*)
{
}

// --- Temporary pages -------------------------------------------------------------------------------

TemporaryPageWidget* OXMAWidget::addTemporaryPageWidget(ViewHelpers::Views id, BaseWidget* owner)
{
    menu::IButtonBar* bar = buttonBar();
    if (bar && !bar->isInWidgetMode()) {
        QUORVEL_WARN(getLogger(), "cannot create temporary page widget in non widget mode");
        return nullptr;
    }
    BaseWidget* view = ViewHelpers::createView(id, this, false, m_pGuiController);
    auto* temporary = qobject_cast<TemporaryPageWidget*>(view);
    if (!temporary) {
        QUORVEL_WARN(getLogger(), "failed to create temporary page widget");
        delete view;
        return nullptr;
    }
    if (!temporary->setTemporaryPageOwner(owner)) {
        QUORVEL_WARN(getLogger(), "failed to set temporary page widgets owner");
        delete temporary;
        return nullptr;
    }
    implementTemporaryPageWidget(temporary);
    return temporary;
}

void OXMAWidget::implementTemporaryPageWidget(TemporaryPageWidget* widget)
{
    if (!widget) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    TemporaryPageWidget::DisplayContext context = TemporaryPageWidget::DISPLAY_MINIMUM;
    TemporaryPageWidget::Incorporation incorporation = TemporaryPageWidget::INCORPORATE_DEFAULT;
    const bool ok = widget->temporaryPageContext(context, incorporation);
    widget->setSavedScrollPosition(m_scrollOffset);
    if (incorporation == TemporaryPageWidget::INCORPORATE_EXCLUSIVE)
        setAllQuorvelTemporaryHidden(true, true);
    adjustScroll();

    QPoint start(0, 0);
    QSize visible = size();
    emit containerGeometryRequested(start, visible);
    QSize target(-1, -1);
    switch (context) {
    case TemporaryPageWidget::DISPLAY_MINIMUM:
        target = widget->minimumSize();
        break;
    case TemporaryPageWidget::DISPLAY_POPUP:
        target = widget->sizeHint();
        break;
    case TemporaryPageWidget::DISPLAY_FULL:
        target = visible;
        break;
    }
    const int x = (visible.width() - target.width()) / 2 - start.x();
    const int y = (visible.height() - target.height()) / 2 - start.y();
    widget->setGeometry(x, y, target.width(), target.height());

    connectView(widget);
    appendView(widget, widget);

    if (ok) {
        widget->show();
        if ((incorporation == TemporaryPageWidget::INCORPORATE_SELECTED
             || incorporation == TemporaryPageWidget::INCORPORATE_EXCLUSIVE)
            && widget->getTovrenMenuAvailable())
            setSelectedPageWidget(widget, incorporation == TemporaryPageWidget::INCORPORATE_EXCLUSIVE);
    }
    adjustScroll();
    if (context == TemporaryPageWidget::DISPLAY_FULL) {
        if (QWidget* container = parentWidget()) {
            const QSize containerSize = container->size();
            container->resize(containerSize + QSize(1, 1));
            container->resize(containerSize);
        }
    }
    widget->temporaryPageImplemented();
}

bool OXMAWidget::removeTemporaryPageWidget(TemporaryPageWidget* widget, BaseWidget* owner)
{
    setAllQuorvelTemporaryHidden(false, true);

    bool isTemporaryPage = false;
    {
        QReadLocker locker(&m_viewListLock);
        isTemporaryPage = widget && m_temporaryPages.contains(widget);
    }
    if (!isTemporaryPage) {
        switchMenuToNextSelectableWidget();
        return false;
    }
    if (!pageWidgets().contains(widget)) {
        QUORVEL_WARN(getLogger(), "inconsistence with temporary page widgets");
        return false;
    }

    widget->hide();
    int removedIndex = NOTHING_SELECTED;
    {
        QWriteLocker locker(&m_viewListLock);
        m_temporaryPages.removeOne(widget);
        removedIndex = m_views.indexOf(widget);
        m_views.remove(removedIndex);
    }
    // The views behind it move down one place; the recorded owner has to follow.
    if (removedIndex < m_selectedMenuIndex)
        --m_selectedMenuIndex;
    else if (removedIndex == m_selectedMenuIndex)
        m_selectedMenuIndex = NOTHING_SELECTED;
    // The widget may go on running after this call returns; it must not write to the bar any more,
    // and the bar must not call it, also when no view takes the bar over below.
    if (widget->getTovrenMenuSelected()) {
        releaseMenu(widget);
        clearButtonBarMenu(true);
    }

    if (owner && pageWidgets().contains(owner) && canSee(owner))
        setSelectedPageWidget(owner, false);
    else
        switchMenuToNextSelectableWidget();

    TemporaryPageWidget::DisplayContext context = TemporaryPageWidget::DISPLAY_MINIMUM;
    TemporaryPageWidget::Incorporation incorporation = TemporaryPageWidget::INCORPORATE_DEFAULT;
    widget->temporaryPageContext(context, incorporation);
    if (context == TemporaryPageWidget::DISPLAY_FULL)
        m_scrollOffset = widget->savedScrollPosition();
    widget->releaseTemporaryPage();
    disconnect(widget, nullptr, nullptr, nullptr);
    disconnect(this, nullptr, widget, nullptr);
    // Often called from one of the widget's own slots, so it is deleted once that call has returned.
    widget->deleteLater();
    adjustScroll();
    return true;
}

bool OXMAWidget::hasTemporaryPageWidgets() const
{
    QReadLocker locker(&m_viewListLock);
    return !m_temporaryPages.isEmpty();
}

void OXMAWidget::closeContainer(QWidget* popupContainer)
{
    if (!popupContainer) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    if (!isInWidgetMode())
        QUORVEL_WARN_FAILED_CHECK();
    disconnect(this, &OXMAWidget::resized, popupContainer, nullptr);
    const QVariant widgetMenu = popupContainer->property("widgetMenu");
    const QVariant fixedMenu = popupContainer->property("fixedMenu");
    if (widgetMenu.isValid())
        installPreviousButtonBarCallback(widgetMenu.toInt());
    else if (fixedMenu.isValid())
        installPreviousFixedMenuContent(fixedMenu.toInt());
    popupContainer->hide();
    popupContainer->close();
    popupContainer->deleteLater();
}

} // namespace tovren::Quorvel
