#include "gui/ui/src/Quorvel/prebalancing/PreBalancingContainer.h"

#include "core/BaseWidgetFactory.h"
#include "core/DeviceConnectionManager.h"
#include "core/GuiController.h"
#include "core/Privileges.h"
#include "core/ViewHelpers.h"
#include "core/WidgetStatusOverlay.h"
#include "gui/ui/src/Middleware/general/GeneralTreeViewItemStyleWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/balancing/ManualBalancingAppPreBalancingAdapter.h"
#include "gui/ui/src/Quorvel/balancing/ModuleStateItemStyle.h"
#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingModerator.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScreen.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateInstructor.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWeightsUpdater.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingMenuButtonDispatcher.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "platform/application/BalancingApplication.h"
#include "platform/application/DeviceInterface.h"
#include "platform/application/ManualBalancingApplication.h"
#include "platform/devicefinder/DeviceInfo.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QStyleOptionViewItem>
#include <QVBoxLayout>

namespace tovren::Quorvel::prebalancing {

namespace {
using common_messages::balancing::CModuleState;
using general::GeneralItemViewInterface;
using Supplier = supplier::PreBalancingDataSupplier;

const BaseWidgetFactory::Registrar<PreBalancingContainer> registrar(ViewHelpers::VIEW_PRE_BALANCING_CONTAINER);

constexpr int kExitButton = 7;
constexpr int kButtonCount = 8;
// The step whose screen takes the input focus when it is swapped in.
constexpr int kFocusedEnteredStateCount = 3;

const char* const kStyleSheet =
    "tovren--Quorvel--prebalancing--PreBalancingContainer { background: rgb(240, 240, 240); }\n"
    "tovren--Quorvel--prebalancing--component--PreBalancingHeaderWidget,\n"
    "tovren--Quorvel--prebalancing--component--PreBalancingHeaderWidget #line { background: rgb(236, 233, 216); }\n"
    "tovren--Quorvel--prebalancing--component--PreBalancingMessageWidget,\n"
    "tovren--Quorvel--prebalancing--element--PreBalancingInfoLineElement { background: white; }\n"
    "tovren--Quorvel--prebalancing--screen--PreBalancingWorkflowScreen { background: rgb(236, 233, 216); }\n"
    "tovren--Quorvel--prebalancing--PreBalancingWorkFrame { background: rgb(236, 233, 216); }\n"
    "tovren--Quorvel--prebalancing--component--PreBalancingFooterWidget,\n"
    "tovren--Quorvel--prebalancing--component--PreBalancingFooterWidget #line { background: white; }\n"
    "tovren--Quorvel--prebalancing--screen--PreBalancingWorkflowScreen { }\n"
    "tovren--Quorvel--prebalancing--component--PreBalancingMessageWidget { }\n"
    "tovren--Quorvel--prebalancing--element--PreBalancingInstructionLineElement { }\n"
    "tovren--Quorvel--prebalancing--element--PreBalancingErrorLineElement { }\n"
    "tovren--Quorvel--prebalancing--element--PreBalancingLineElement * { }\n"
    "tovren--Quorvel--prebalancing--component--PreBalancingFooterWidget { }\n"
    "tovren--Quorvel--prebalancing--component--PreBalancingHeaderWidget { }\n";
} // namespace

PreBalancingContainer::PreBalancingContainer(GuiController* controller, QWidget* parent)
    : TemporaryPageWidget(controller, parent, DISPLAY_FULL, INCORPORATE_EXCLUSIVE)
{
    createForm();
    for (int index = 0; index < int(m_styleWidgets.size()); ++index)
        m_styleWidgets[size_t(index)] = new general::GeneralTreeViewItemStyleWidget(this, index);
    createDeviceBinding();
    applyStyleSheet();
}

PreBalancingContainer::~PreBalancingContainer()
{
    if (m_pModerator)
        m_pModerator->releaseContainer();
}

PreBalancingScreenHost* PreBalancingScreenHost::of(PreBalancingContainer* container)
{
    return container;
}

void PreBalancingContainer::attachModerator(PreBalancingModerator* moderator)
{
    m_pModerator = moderator;
}

const log4cxx::LoggerPtr& PreBalancingContainer::getLogger()
{
    static const log4cxx::LoggerPtr logger =
        log4cxx::Logger::getLogger("tovren.Quorvel.prebalancing.PreBalancingContainer");
    return logger;
}

void PreBalancingContainer::createForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PreBalancingContainer"));
    resize(384, 379);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setMinimumSize(384, 379);
    setWindowTitle(QStringLiteral("PreBalancingContainer"));
    setAutoFillBackground(true);
    m_pForm = std::make_unique<Form>();
    m_pForm->horizontalLayout = new QHBoxLayout(this);
    m_pForm->horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_pForm->horizontalLayout->setSpacing(0);
    m_pForm->horizontalLayout->setContentsMargins(8, 8, 8, 8);
    m_pForm->innerFrame = new QFrame(this);
    m_pForm->innerFrame->setObjectName(QStringLiteral("innerFrame"));
    m_pForm->innerFrame->setAutoFillBackground(true);
    m_pForm->horizontalLayout->addWidget(m_pForm->innerFrame);
    m_pForm->contentLayout = new QVBoxLayout(m_pForm->innerFrame);
    m_pForm->contentLayout->setObjectName(QStringLiteral("contentLayout"));
    m_pForm->contentLayout->setSpacing(0);
    m_pForm->contentLayout->setContentsMargins(0, 0, 0, 0);
}

void PreBalancingContainer::createDeviceBinding()
{
    // The factory's helper builds the filter and the manager over the controller's device manager.
    DeviceConnectionManager* manager = DeviceConnectionManager::createForView(this);
    setConnectionManager(manager);
    if (!manager)
        return;
    setStatusOverlay(new WidgetStatusOverlay(this, manager));
    connect(manager, &DeviceConnectionManager::deviceConnected, this, &PreBalancingContainer::connectDevice);
    connect(manager, &DeviceConnectionManager::deviceDisconnected, this, &PreBalancingContainer::disconnectDevice);
}

void PreBalancingContainer::applyStyleSheet()
{
    setStyleSheet(QString::fromLatin1(kStyleSheet));
}

QSize PreBalancingContainer::sizeHint() const
{
    return QSize(436, 501);
}

int PreBalancingContainer::getTovrenViewType() const
{
    return ViewHelpers::VIEW_PRE_BALANCING_CONTAINER;
}

int PreBalancingContainer::getTovrenViewProtocol() const
{
    return tovren::DeviceFinder::DeviceInfo::PROTOCOL_BALANCING;
}

quint64 PreBalancingContainer::getTovrenCommunication() const
{
    return connectionManager() ? connectionManager()->deviceId() : 0;
}

void PreBalancingContainer::setTovrenCommunication(quint64 deviceId)
{
    if (connectionManager())
        connectionManager()->setDeviceId(deviceId);
}

bool PreBalancingContainer::getTovrenMenuAvailable() const
{
    return true;
}

void PreBalancingContainer::applicationPathChanged() {}

bool PreBalancingContainer::setTemporaryPageOwner(BaseWidget* owner)
{
    if (!owner)
        return false;
    m_pOwner = owner;
    if (auto* page = qobject_cast<OXMAWidget*>(parentWidget())) {
        connect(page, &OXMAWidget::preResized, this, &PreBalancingContainer::onParentResized);
        connect(page, &OXMAWidget::postResized, this, &PreBalancingContainer::onParentResized);
        connect(page, &OXMAWidget::leavingPage, this, &PreBalancingContainer::leavePreBalancingAction);
        connect(page, &OXMAWidget::leavingWidgetMode, this, &PreBalancingContainer::leavePreBalancingAction);
        if (!page->contextIsActiveX()) {
            if (QWidget* top = page->getTopLevelWidget()) {
                // By name: the host's window publishes the signal, the library does not know its class.
                if (!connect(top, SIGNAL(windowStateChanged(Qt::WindowStates, Qt::WindowStates, QWidget*)), this,
                             SLOT(onTopLevelWindowStatesChanged(Qt::WindowStates, Qt::WindowStates, QWidget*))))
                    QUORVEL_DEBUG(getLogger(), "the host window reports no state changes");
            }
        }
    }
    if (QCoreApplication* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &PreBalancingContainer::leavePreBalancingAction);
    return true;
}

void PreBalancingContainer::temporaryPageImplemented()
{
    if (m_pBalancing && m_pOwner)
        requestPreBalancing();
    else
        onModuleStateChanged();
}

void PreBalancingContainer::setButtonBarMenu(menu::IButtonBar* bar)
{
    // The workflow is built for the first bar, and its exit key is set up on that one only: the null
    // with which the page releases the container, and any later bar, leave it in place.
    if (!bar || m_pButtonBar)
        return;
    m_pButtonBar = bar;
    initialize();
}

void PreBalancingContainer::onButtonMenuPressed(int, menu::CMenuActions::MenuAction) {}

void PreBalancingContainer::onButtonMenuReleased(int, menu::CMenuActions::MenuAction) {}

void PreBalancingContainer::onPressButtonMenuReleased(int, menu::CMenuActions::MenuAction) {}

bool PreBalancingContainer::nextButtonBarCallbackAboutToInstall()
{
    return true;
}

void PreBalancingContainer::initialize()
{
    if (m_initialized)
        return;
    m_initialized = true;

    m_exitAction.setText(tr("Exit Pre-Balancing"));
    // Queued: the exit takes the bar away, and the key's click that triggered it must finish first
    // so that it does not reach the key the next owner of the bar puts in its place.
    connect(&m_exitAction, &QAction::triggered, this, &PreBalancingContainer::leavePreBalancingAction,
            Qt::QueuedConnection);
    addAction(&m_exitAction);

    for (int button = 0; button < kButtonCount; ++button)
        m_pButtonBar->clearButton(button, true);
    m_pButtonBar->setButtonActionClicked(kExitButton, &m_exitAction);
    m_pButtonBar->setButtonType(kExitButton, menu::IButtonBar::MENU_BUTTON_SINGLE);

    m_pWeightsUpdater = new PreBalancingWeightsUpdater(this);
    auto* moderator = new PreBalancingModerator(m_pWeightsUpdater, this);
    connect(moderator, &PreBalancingModerator::canExitPreBalancing, this,
            &PreBalancingContainer::onCanExitPreBalancing);

    m_pStateInstructor = new PreBalancingStateInstructor(moderator, this);
    m_pStateInstructor->setWeightsUpdater(m_pWeightsUpdater);
    PreBalancingStateInstructorContext context;
    context.controller = guiController();
    context.dialogParent = this;
    context.exit = [self = QPointer<PreBalancingContainer>(this)] {
        if (self)
            self->exitPreBalancing();
    };
    context.dispatcher = moderator->menuButtonDispatcher();
    m_pStateInstructor->setContext(context);
    // The updater sends the operator's edits to whichever backend the instructor runs, the in-process
    // one included: one source for both.
    connect(m_pStateInstructor, &PreBalancingStateInstructor::applicationSet, m_pWeightsUpdater,
            &PreBalancingWeightsUpdater::setApp);
    m_pWeightsUpdater->setApp(m_pStateInstructor->application());
    connect(m_pStateInstructor, &PreBalancingStateInstructor::appStateSet, this,
            &PreBalancingContainer::setManualBalancingAppState);

    connectDataSupplier();

    // A device bound before the bar came waited for the workflow.
    if (m_pBalancing)
        bindApplication();
}

void PreBalancingContainer::connectDataSupplier()
{
    using Accessor = bool (*)(QObject*&, const char*&);
    const struct {
        Accessor accessor;
        const char* slot;
    } connections[] = {
        {&Supplier::settingsChangedSignal, SLOT(onSettingsChanged(bool, QString))},
        {&Supplier::screwListsMetaDatasChangedSignal, SLOT(onSettingsDataChanged())},
        {&Supplier::loadedScrewListChangedSignal, SLOT(onSettingsDataChanged())},
        {&Supplier::deltaListsMetaDatasChangedSignal, SLOT(onSettingsDataChanged())},
        {&Supplier::loadedDeltaListChangedSignal, SLOT(onSettingsDataChanged())},
    };
    for (const auto& connection : connections) {
        QObject* sender = nullptr;
        const char* signal = nullptr;
        if (!connection.accessor(sender, signal) || !connect(sender, signal, this, connection.slot)) {
            QUORVEL_WARN_FAILED_CHECK();
            return;
        }
    }
}

void PreBalancingContainer::bindApplication()
{
    if (!m_pStateInstructor || !m_pBalancing)
        return;
    tovren::Application::ManualBalancingApplication* manual = m_pBalancing->manualBalancing();
    PreBalancingManualBalancingApplicationInterface* replaced = m_pAdapter;
    if (manual) {
        m_pAdapter = new balancing::ManualBalancingAppPreBalancingAdapter(manual, this);
        m_updaterDetached = false;
        m_pStateInstructor->setApplication(m_pAdapter);
    } else {
        // An adapter over nothing would answer every call with its failure value: the in-process
        // backend serves instead, a fresh one only when a device's adapter has to go.
        QUORVEL_WARN_FAILED_CHECK_MSG("balancing block without manual balancing");
        m_pAdapter = nullptr;
        if (replaced)
            m_pStateInstructor->setApplication(nullptr);
    }
    m_pStateInstructor->setBalancingApplication(m_pBalancing);
    // The instructor and the updater have let go of the replaced adapter now.
    delete replaced;
}

PreBalancingStateInstructor* PreBalancingContainer::stateInstructor() const
{
    return m_pStateInstructor;
}

PreBalancingWeightsUpdater* PreBalancingContainer::weightsUpdater() const
{
    return m_pWeightsUpdater;
}

tovren::Application::BalancingApplication* PreBalancingContainer::balancingApplication() const
{
    return m_pBalancing;
}

void PreBalancingContainer::requestModuleState(int state)
{
    if (!m_pBalancing)
        return;
    m_pBalancing->switchModuleState(CModuleState(state));
    m_pSwitchedBalancing = state == CModuleState::STATE_PRE_BALANCING ? m_pBalancing.data() : nullptr;
}

// A view on its way out would leave behind a device in pre-balancing that nobody takes back to idle.
void PreBalancingContainer::requestPreBalancing()
{
    if (!m_leaving)
        requestModuleState(CModuleState::STATE_PRE_BALANCING);
}

// The bound block goes back to idle if this view put it into pre-balancing and it can still hear it:
// a view bound elsewhere takes it out no more, and its cycle would stay open. An idle already asked
// (the exit) is not asked again, and a lost device has nobody to ask.
void PreBalancingContainer::returnSwitchedBalancingToIdle()
{
    if (!m_pBalancing || m_pBalancing != m_pSwitchedBalancing)
        return;
    const tovren::Application::Device* bound = m_pBalancing->device();
    if (bound && !bound->isConnected())
        return;
    requestModuleState(CModuleState::STATE_IDLE);
}

int PreBalancingContainer::cachedModuleState() const
{
    return m_pBalancing ? int(m_pBalancing->getCachedModuleState().getModuleState()) : CModuleState::STATE_IDLE;
}

bool PreBalancingContainer::isPreBalancingModuleState() const
{
    return m_pBalancing && cachedModuleState() == CModuleState::STATE_PRE_BALANCING;
}

const QWidget* PreBalancingContainer::ownerWidget() const
{
    return this;
}

QMutex* PreBalancingContainer::updateMutex() const
{
    return &m_updateMutex;
}

bool PreBalancingContainer::isActive() const
{
    return m_pBalancing;
}

bool PreBalancingContainer::isEdible() const
{
    return isPreBalancingModuleState();
}

bool PreBalancingContainer::isSwitchable() const
{
    return isEdible();
}

bool PreBalancingContainer::isBlocked() const
{
    return !isEdible();
}

const QWidget* PreBalancingContainer::styleWidget(QStyleOptionViewItem* option,
                                                  GeneralItemViewInterface::ItemViewType type,
                                                  GeneralItemViewInterface::ItemViewState state) const
{
    if (type != GeneralItemViewInterface::ITEM_VIEW_TREE)
        return GeneralItemViewOwnerInterface::styleWidget(option, type, state);
    return m_styleWidgets[size_t(balancing::moduleStateItemStyle(m_pBalancing, cachedModuleState(),
                                                                 CModuleState::STATE_PRE_BALANCING, state))];
}

QObject* PreBalancingContainer::ownerExtension() const
{
    return const_cast<PreBalancingContainer*>(this);
}

void PreBalancingContainer::exitPreBalancing()
{
    // Once only: a second exit would pass the bar on from wherever it is by then and ask the device
    // for idle again.
    if (m_leaving)
        return;
    m_leaving = true;

    QAction* applicationExit = getExitAction();
    if (applicationExit && m_pButtonBar)
        m_pButtonBar->setButtonActionClicked(kExitButton, applicationExit);
    if (PreBalancingScreen* screen = currentScreen())
        screen->focusScreen();
    requestModuleState(CModuleState::STATE_IDLE);

    // The pass may delete the container (its page going, say).
    QPointer<PreBalancingContainer> self(this);
    QCoreApplication::processEvents();
    if (!self)
        return;

    OXMAWidget* page = GuiController::oxmaWidgetFromObject(this);
    if (!page)
        return;
    emit preBalancingLeft(this);
    page->removeTemporaryPageWidget(this, m_pOwner);
}

void PreBalancingContainer::unfollowBalancing()
{
    if (!m_pBalancing)
        return;
    if (tovren::Application::Device* bound = m_pBalancing->device())
        disconnect(bound, nullptr, this, nullptr);
    disconnect(m_pBalancing, nullptr, this, nullptr);
}

void PreBalancingContainer::connectDevice(tovren::Application::DevicePtr device)
{
    unfollowBalancing();
    m_pBalancing = device ? device->balancing() : nullptr;
    if (!m_pBalancing) {
        onModuleStateChanged();
        update();
        return;
    }
    if (!connect(m_pBalancing, &tovren::Application::BalancingApplication::moduleStateChanged, this,
                 &PreBalancingContainer::onModuleStateChanged))
        QUORVEL_WARN(getLogger(), "connect failed!");
    // A rebinding connects again; once is enough.
    if (guiController()) {
        disconnect(guiController(), &GuiController::accessLevelChanged, this,
                   &PreBalancingContainer::accessLevelVisibilityChanged);
        disconnect(guiController(), &GuiController::accessLevelChanged, this, &PreBalancingContainer::onRightsChanged);
    }
    if (!guiController()
        || !connect(guiController(), &GuiController::accessLevelChanged, this,
                    &PreBalancingContainer::accessLevelVisibilityChanged)
        || !connect(guiController(), &GuiController::accessLevelChanged, this, &PreBalancingContainer::onRightsChanged))
        QUORVEL_WARN(getLogger(), "connect failed!");
    // The operator panel's lock turns the step's commands off (the instructor refuses them while it
    // holds) and the configuration pages' editing with them.
    if (tovren::Application::Device* bound = m_pBalancing->device())
        connect(bound, &tovren::Application::Device::lockHMIStateChanged, this,
                &PreBalancingContainer::accessLevelVisibilityChanged, Qt::UniqueConnection);
    bindApplication();
    // A container on a page of its own, not opened over one, switches no device.
    if (m_pOwner)
        requestPreBalancing();
    else
        QUORVEL_WARN(getLogger(), "not opened as a temporary page: module state left as it is");
    emit parameterChanged(m_pBalancing->manualBalancing(), false);
    update();
}

void PreBalancingContainer::disconnectDevice(tovren::Application::DevicePtr device)
{
    const quint64 deviceId = device ? device->deviceId() : 0;
    const quint64 boundId = getTovrenCommunication();

    // The configuration pages let go of the device's application before it may go.
    emit parameterChanged(nullptr, false);
    // Unfollowed first: the block's answer to idle must not start an exit from in here.
    unfollowBalancing();
    returnSwitchedBalancingToIdle();
    m_pBalancing = nullptr;
    // The edits have nowhere to go until the next binding hands the updater the next adapter.
    if (m_pWeightsUpdater && m_pAdapter && !m_updaterDetached) {
        m_pWeightsUpdater->setApp(nullptr);
        m_updaterDetached = true;
    }
    if (m_pStateInstructor)
        m_pStateInstructor->setBalancingApplication(nullptr);

    onModuleStateChanged();
    update();
    if (deviceId == 0 || deviceId == boundId)
        emit leavePreBalancingAction();
}

void PreBalancingContainer::onModuleStateChanged()
{
    if (!m_pBalancing || !m_pBalancing->manualBalancing()) {
        emit enterPreBalancingAction(false);
        return;
    }
    if (isPreBalancingModuleState()) {
        m_pBalancing->manualBalancing()->activate();
        emit enterPreBalancingAction(true);
        return;
    }
    if (!m_leaving)
        exitPreBalancing();
}

// The privilege was asked when the page opened; an operator who loses it meanwhile (a logout, a
// lower level) may not go on balancing by hand, so the workflow leaves, once.
void PreBalancingContainer::onRightsChanged()
{
    if (m_leaving || m_privilegeLost || !m_pOwner)
        return;
    if (guiController() && guiController()->can(privileges::ManualBalancing))
        return;
    m_privilegeLost = true;
    QUORVEL_WARN(getLogger(), "the pre-balancing privilege was withdrawn: leaving pre-balancing");
    emit leavePreBalancingAction();
}

void PreBalancingContainer::setManualBalancingAppState()
{
    if (PreBalancingScreen* screen = currentScreen())
        screen->updateSetDisplay();
}

void PreBalancingContainer::onSettingsChanged(bool loadFailed, QString errorMessage)
{
    emit preBalancingSettingsChanged(loadFailed, errorMessage);
}

void PreBalancingContainer::onSettingsDataChanged()
{
    emit preBalancingSettingsChanged(false, QString());
}

void PreBalancingContainer::onCanExitPreBalancing(bool& allowed)
{
    allowed = true;
}

void PreBalancingContainer::onParentResized(QResizeEvent* ev)
{
    if (!ev)
        return;
    setGeometry(0, 0, qMax(ev->size().width(), minimumWidth()), qMax(ev->size().height(), minimumHeight()));
}

void PreBalancingContainer::onTopLevelWindowStatesChanged(Qt::WindowStates oldState, Qt::WindowStates newState,
                                                          QWidget* topWindow)
{
    const Qt::WindowStates large = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (!topWindow || (oldState & large) || !(newState & large))
        return;
    if (!connect(topWindow, SIGNAL(topLevelWindowResized(QWidget*)), this, SLOT(onTopLevelWindowResized(QWidget*)),
                 Qt::UniqueConnection))
        QUORVEL_WARN(getLogger(), "temporary connection failed");
}

void PreBalancingContainer::onTopLevelWindowResized(QWidget* topWindow)
{
    if (!topWindow
        || !disconnect(topWindow, SIGNAL(topLevelWindowResized(QWidget*)), this, SLOT(onTopLevelWindowResized(QWidget*))))
        QUORVEL_WARN(getLogger(), "disconnection of temporary connection failed");
    emit topLevelWidgetMaximized(true);
}

PreBalancingScreen* PreBalancingContainer::currentScreen() const
{
    QLayoutItem* item = m_pForm->contentLayout->itemAt(0);
    return item ? qobject_cast<PreBalancingScreen*>(item->widget()) : nullptr;
}

PreBalancingScreen* PreBalancingContainer::swapScreen(PreBalancingScreen* screen)
{
    PreBalancingScreen* removed = currentScreen();
    if (removed) {
        removed->hide();
        m_pForm->contentLayout->removeWidget(removed);
    }
    if (screen) {
        m_pForm->contentLayout->addWidget(screen);
        screen->setItemViewOwner(this);
        // Only the screen of the third step entered takes the input focus. The count is the
        // moderator's, which the instructor reports as its own.
        if (m_pModerator && m_pModerator->enteredStateCount() == kFocusedEnteredStateCount)
            screen->focusScreen();
        screen->show();
    }
    return removed;
}

void PreBalancingContainer::refreshScreen()
{
    if (PreBalancingScreen* screen = currentScreen()) {
        screen->updateHeader();
        screen->updateMessage();
    }
}

// Consumed: the page's edit selection and menu never open over the workflow.
void PreBalancingContainer::mousePressEvent(QMouseEvent*) {}

void PreBalancingContainer::contextMenuEvent(QContextMenuEvent*) {}

void PreBalancingContainer::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_exitAction.setText(tr("Exit Pre-Balancing"));
        if (m_pButtonBar)
            m_pButtonBar->setButtonActionClicked(kExitButton, &m_exitAction);
        emit translationChanged();
    }
    TemporaryPageWidget::changeEvent(event);
}

} // namespace tovren::Quorvel::prebalancing
