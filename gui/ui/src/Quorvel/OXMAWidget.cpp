/*
 * Sets up the page and ties it to a controller and a key bar. The constructor makes the actions,
 * init() the tracker and the connections, and setMenuBar() takes the bar, loads the page if none
 * is loaded and selects a view. Much depends on the kind of bar: fixedMenuBar() is null unless the
 * bar's widget is a menu::MenuBar, and fixed menus are shown on such a bar alone. Their keys go
 * through mapFixedMenuRequest() to the dispatcher, while fixedMenuRequestDispatch() carries a
 * request out. setGuiController() belongs before init(), which hands the controller to the
 * tracker.
 */
#include "gui/ui/src/Quorvel/OXMAWidget.h"

#include "core/GuiController.h"
#include "core/LibraryMetaTypes.h"
#include "core/Privileges.h"
#include "gui/ui/src/Quorvel/RectTrackerWidget.h"
#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "gui/ui/src/Quorvel/menu/MenuBar.h"
#include "gui/ui/src/Quorvel/menu/content/FixedMenuBarContent.h"
#include "gui/ui/src/Quorvel/menu/content/FixedMenuBarDispatch.h"
#include "platform/application/ApplicationInterface.h"
#include "platform/application/DeviceInterface.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QAction>
#include <QActionEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QRubberBand>

// The page itself: construction, the host protocol (controller, init, bar), the fixed menus and the
// language change. The other jobs of the page have a file each beside this one.
namespace tovren::Quorvel {

using menu::content::FixedMenuBarContent;

namespace {

const char* const activeXHostName = "OxmaOcxClass";
// The slot through which the keys of a fixed menu reach the page, in the SLOT() form.
const char* const fixedMenuSlot = "1mapFixedMenuRequest(int)";

} // namespace

OXMAWidget::OXMAWidget(QWidget* parent)
    : QWidget(parent)
{
    m_pNextWidgetAction = new QAction(nextWidgetText(), this);
    m_pDisabledNextWidgetAction = new QAction(nextWidgetText(), this);
    // No bar is known yet, so the text starts as the plain exit request; setInitalButtonBarMenu()
    // adapts it once a bar is there.
    m_pExitAction = new QAction(FixedMenuBarContent::fixedRequestText(FixedMenuBarContent::FIX_EXIT_REQUEST, nullptr),
                                this);
    m_pEmptyAction = new QAction(this);
    m_pDeleteAction = new QAction(QIcon(QStringLiteral(":/Menu/delete.png")), tr("Delete"), this);
    m_pFixedMenuDispatch = new menu::content::FixedMenuBarDispatch(this);

    // Decided once, from the parent's object name at construction; a name given later has no
    // effect on getTopLevelWidget().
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
    // An open item-picker pop-up borrowed the bar from one of the views: it must give it back while
    // this is still a page, not from the views' destructors.
    emit itemPickerPopupClose(QModelIndex());
    if (m_pageLoaded)
        savePage(m_pageNumber, false);
    // The tracker hides when QWidget's destructor hides the children, after this class's members are
    // gone: it must not call back into the page then.
    if (m_pRectTracker)
        disconnect(m_pRectTracker, nullptr, this, nullptr);
}

log4cxx::LoggerPtr OXMAWidget::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Quorvel.OXMAWidget");
    return logger;
}

// Two parts joined by '|', the second from a translation key of its own. The constructor and
// retranslateActions() both take the text from here, so the enabled and the disabled action read
// alike.
QString OXMAWidget::nextWidgetText()
{
    return tr("Next Widget") + QLatin1Char('|') + tr("next_widget_short_display");
}

// The wording follows what defaultButtonExitClicked() does in widget mode: back to the root menu
// on a fixed-menu bar, out of the application on other bars.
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

void OXMAWidget::setGuiController(GuiController* controller)
{
    if (controller == m_pGuiController)
        return;
    if (m_pGuiController)
        disconnect(m_pGuiController, nullptr, this, nullptr);
    m_pGuiController = controller;
    if (m_pGuiController)
        connect(m_pGuiController, &GuiController::accessLevelChanged, this, &OXMAWidget::accessLevelChanged);
    // Called directly, as the new controller's signal comes only with its next level change; a
    // null controller takes this path too.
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

// A second call logs a warning and creates nothing twice: the band and the tracker are made only
// when absent, and m_initialized guards the connections, which would otherwise run their slots
// twice per signal.
void OXMAWidget::init()
{
    if (m_pRubberBand)
        QUORVEL_WARN(getLogger(), "maybe OXMAWidget was already initialized?!");
    if (m_pRectTracker)
        QUORVEL_WARN(getLogger(), "maybe OXMAWidget was already initialized?!");
    if (!m_pRubberBand)
        m_pRubberBand = new QRubberBand(QRubberBand::Rectangle, this);
    if (!m_pRectTracker) {
        m_pRectTracker = new RectTrackerWidget(this, m_pGuiController, m_pDeleteAction, m_adjustEventType);
        connect(this, &OXMAWidget::postResized, m_pRectTracker, &RectTrackerWidget::postResize);
        connect(this, &OXMAWidget::widgetVisibilityChanged, m_pRectTracker, &RectTrackerWidget::widgetVisibilityChange);
        connect(m_pRectTracker, &RectTrackerWidget::trackingChanged, this, &OXMAWidget::trackingChange);
    }

    setAutoFillBackground(true);
    QPalette background = palette();
    background.setBrush(QPalette::All, backgroundRole(), QBrush(QColor(247, 249, 251)));
    setPalette(background);

    if (!m_initialized) {
        connect(m_pNextWidgetAction, &QAction::triggered, this, &OXMAWidget::switchMenuToNextWindow);
        connect(m_pExitAction, &QAction::triggered, this, &OXMAWidget::defaultButtonExitClicked);
        // A shortcut works only for an action that has been added to a widget. Adding it also
        // sends an ActionAdded event through actionEvent().
        addAction(m_pDeleteAction);
        m_pDeleteAction->setShortcut(QKeySequence::Delete);
        connect(m_pDeleteAction, &QAction::triggered, this, &OXMAWidget::deleteSelectedWidgets);
        connect(this, &OXMAWidget::widgetVisibilityChanged, this, &OXMAWidget::widgetVisibilityChange);
        connect(this, &OXMAWidget::accessRightsMenuBarRequestHandled, this, &OXMAWidget::leaveAccessRightsMenuBar);
        connect(this, &OXMAWidget::enteringPage, this, &OXMAWidget::beforePageActivate);
        connect(this, &OXMAWidget::leavingPage, this, &OXMAWidget::beforePageDisactivate);
        initShortcutsForSwitchingPage();
        initShortcutsForRectTracker();
        m_initialized = true;
    }
    setAcceptDrops(true);
}

QAction* OXMAWidget::addShortcutAction(const QKeySequence& keys, void (OXMAWidget::*slot)(int), int argument)
{
    auto* action = new QAction(this);
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, [this, slot, argument] { (this->*slot)(argument); });
    addAction(action);
    return action;
}

void OXMAWidget::initShortcutsForSwitchingPage()
{
    // Ctrl+0 to Ctrl+9 ask for the pages 0 to 9: for i = 3 the key is Key_0 + 3 = Key_3, and the
    // slot gets 3.
    for (int i = 0; i <= 9; ++i)
        addShortcutAction(QKeySequence(Qt::CTRL + (Qt::Key_0 + i)), &OXMAWidget::switchCurrentPageTo, i);
}

void OXMAWidget::setMenuBar(menu::IButtonBar* bar)
{
    // The old bar has to be left while m_pButtonBar still points to it, since leaveButtonBarMenu()
    // finds it through buttonBar().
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
    // m_pButtonBar does not notice a deletion, so the bar counts as gone once its widget is. The
    // flag tells that case from a bar that never had a widget and stays usable.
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
    // On a fixed-menu bar, entering and leaving widget mode affects the page like entering and
    // leaving a page, whose signals init() connects to the same slots. Unique connections keep a
    // repeated call from doubling them.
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
        // Done before the disconnects below, so that the page still hears of a content change the
        // bar reports on its way back to widget mode.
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

// In the ActiveX host the parent itself is the answer. Elsewhere it is three levels up, past
// container and frame, and null when the chain is shorter.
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
    // Emitted before the root menu takes the keys, so beforePageDisactivate() runs while the bar
    // is still in widget mode.
    emit leavingWidgetMode();
    showFixedMenu(bar, FixedMenuBarContent::ROOT_MENU);
}

void OXMAWidget::showFixedMenu(menu::MenuBar* bar, int derivation)
{
    bar->switchToFixedMenuBarContent(this, FixedMenuBarContent::Derivation(derivation), fixedMenuSlot);
    m_pFixedMenuDispatch->setReceiver(bar, this, fixedMenuSlot);
}

// Called by name through fixedMenuSlot, which the compiler does not check: a rename or another
// parameter type has to be repeated in that string.
void OXMAWidget::mapFixedMenuRequest(int button)
{
    menu::MenuBar* bar = fixedMenuBar();
    if (!bar)
        return;
    // Turns the key number into a request. Requests lie below FIX_NO_REQUEST, so a key without one
    // stops at the test.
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
    // The level is a difference of constants, so these four must stay consecutive and in this
    // order: expert is -12, and -12 - (-14) = 2.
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
        // Asked at the moment of the press. A refusal leaves the language as it is, and so does a
        // missing controller, which makes applicationInterface() null.
        if (!isFixedMenuRequestAllowedNow(request))
            break;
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

// Frees the keys from a fixed menu. Another kind of bar has none to leave, so there the call is
// logged and the initial menu set up afresh.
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

// Ends early when takeBarBack() returns false. A bar without fixed menus gets its default menu
// instead.
void OXMAWidget::installPreviousFixedMenuContent(int derivation)
{
    if (!takeBarBack())
        return;
    if (menu::MenuBar* menuBar = fixedMenuBar()) {
        showFixedMenu(menuBar, derivation);
        menuBar->refreshFixedMenuBarContent(false);
    } else {
        setDefaultButtonBarMenu();
    }
}

void OXMAWidget::leaveAccessRightsMenuBar()
{
}

// Runs from the controller's signal and directly from setGuiController(), which can come before
// init(); the tracker may therefore still be null.
void OXMAWidget::accessLevelChanged()
{
    updateWidgetVisibiliyWithRegardToAccessLevel();
    // Below every edit privilege nothing may stay selected for the keys or the mouse to move.
    if (m_pRectTracker && !canUseRectTracker())
        m_pRectTracker->clearSelection();
}

void OXMAWidget::accessRightsChange()
{
    // Disabling the action also switches off its Delete shortcut. Without a controller it keeps
    // its present state.
    if (m_pGuiController)
        m_pDeleteAction->setEnabled(m_pGuiController->can(privileges::EditPage));
    // The fixed menus enable their entries by the level.
    menu::MenuBar* bar = fixedMenuBar();
    if (bar && !bar->isInWidgetMode())
        bar->refreshFixedMenuBarContent(true);
}

void OXMAWidget::menuBarContentTypeChange(bool fixed)
{
    // On the way back from a fixed menu, enteringWidgetMode activates the page before the default
    // keys are set. The selection below is renewed for both kinds of content.
    if (!fixed) {
        emit enteringWidgetMode();
        setDefaultButtonBarMenu();
    }
    selectFirstSuitableWidget();
}

void OXMAWidget::retranslateActions()
{
    menu::IButtonBar* bar = buttonBar();
    // Without a bar the exit text stays as it was; setInitalButtonBarMenu() renews it when one
    // arrives.
    if (bar) {
        m_pExitAction->setText(exitActionText());
        // Outside widget mode the keys show other content, so only the action's text changes and
        // the key is left alone.
        if (bar->isInWidgetMode())
            bar->setButtonText(EXIT_KEY, m_pExitAction->text());
    }
    m_pNextWidgetAction->setText(nextWidgetText());
    m_pDisabledNextWidgetAction->setText(nextWidgetText());
    if (bar && bar->isInWidgetMode())
        bar->setButtonText(NEXT_WIDGET_KEY, m_pNextWidgetAction->text());
}

void OXMAWidget::actionEvent(QActionEvent* event)
{
    if (event && event->action()) {
        if (event->type() == QEvent::ActionAdded) {
            // The dispatcher is offered each action added to the page; its answer in handled is
            // not used, and QWidget gets the event in either case.
            int handled = 0;
            m_pFixedMenuDispatch->handleFixedMenuActivation(event->action(), handled, m_pGuiController);
        } else if (event->type() == QEvent::ActionRemoved) {
            m_editModeKeyActions.removeAll(event->action());
        }
    }
    QWidget::actionEvent(event);
}

void OXMAWidget::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed or removed; tr() then gives the new
    // texts.
    if (event && event->type() == QEvent::LanguageChange)
        retranslateActions();
    QWidget::changeEvent(event);
}

} // namespace tovren::Quorvel
