#include "gui/ui/src/Quorvel/prebalancing/PreBalancingModerator.h"

#include "gui/ui/src/Middleware/controls/PopUpItemPicker.h"
#include "gui/ui/src/Middleware/general/GeneralMenuButtonDispatchReceiverInterface.h"
#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingButtonSequence.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingMonitor.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScreenHandler.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScreenHost.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStates.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStepOfSteps.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingMenuButtonDispatcher.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatcher.h"
#include "gui/ui/src/Quorvel/prebalancing/injector/PreBalancingStateDataInjector.h"
#include "gui/ui/src/Quorvel/prebalancing/injector/PreBalancingStateRpmStringInjector.h"
#include "gui/ui/src/Quorvel/prebalancing/moderation/PreBalancingUserActionReviser.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingButtonSequenceProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingFlangeDecoratorProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingFlangePainterProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingMonitorProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingScreenHandlerProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingWorkFrameProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QApplication>
#include <QScopedValueRollback>

namespace tovren::Quorvel::prebalancing {

using general::GeneralMenuButtonDispatchReceiverInterface;
using provider::PreBalancingButtonSequenceProvider;
using provider::PreBalancingMonitorProvider;
using provider::PreBalancingScreenHandlerProvider;
using supplier::PreBalancingDataSupplier;
using Data = supplier::PreBalancingDataSupplier;

namespace {

// The keys whose press repetition a new kind of monitor turns off.
constexpr int kRepeatedButtons[] = {0, 1};

// The flange providers belong to the screens; they are built by the class the screens register.
template <class Provider>
Provider* createRegistered(QObject* parent)
{
    return provider::PreBalancingProvidedClassRegistry::instance().create<Provider>(
        Provider::staticMetaObject.className(), {parent, nullptr});
}

// The soft-key sequence of a dispatch receiver's kind: the monitor's is the step's own.
PreBalancingButtonSequenceProvider::Sequence sequenceOfReceiverKind(int kind, bool& known)
{
    known = true;
    switch (kind) {
    case GeneralMenuButtonDispatchReceiverInterface::RECEIVER_MONITOR:
        return static_cast<PreBalancingButtonSequenceProvider::Sequence>(Data::currentSequence());
    case GeneralMenuButtonDispatchReceiverInterface::RECEIVER_SPIN_BOX:
        return PreBalancingButtonSequenceProvider::SEQUENCE_CONFIGURATION_EDITOR_NUMERAL;
    case GeneralMenuButtonDispatchReceiverInterface::RECEIVER_LINE_EDIT:
        return PreBalancingButtonSequenceProvider::SEQUENCE_CONFIGURATION_EDITOR_LITERAL;
    case GeneralMenuButtonDispatchReceiverInterface::RECEIVER_PICKER:
        return PreBalancingButtonSequenceProvider::SEQUENCE_CONFIGURATION_EDITOR_ENUMERAL;
    case GeneralMenuButtonDispatchReceiverInterface::RECEIVER_POPUP_LIST:
        return PreBalancingButtonSequenceProvider::SEQUENCE_CONFIGURATION_POPUP_SELECTAL;
    default:
        known = false;
        return PreBalancingButtonSequenceProvider::NO_SEQUENCE;
    }
}

// A kind no receiver may report; the others outside the table are simply not served.
constexpr int kRefusedReceiverKind = 1000;

QObject* hostObjectOf(PreBalancingScreenHost* host)
{
    return host ? host->hostObject() : nullptr;
}

} // namespace

PreBalancingModerator::PreBalancingModerator(PreBalancingWeightsUpdater* updater,
                                             PreBalancingContainer* container)
    : QObject(hostObjectOf(PreBalancingScreenHost::of(container)))
    , m_pContainer(container)
    , m_pHost(PreBalancingScreenHost::of(container))
    , m_pWeightsUpdater(updater)
{
    setObjectName(QStringLiteral("moderator"));
    // Created in this order and so destroyed in it: the providers before the suppliers they read.
    m_pButtonSequenceProvider = new provider::PreBalancingButtonSequenceProvider(this);
    m_pMonitorProvider = new provider::PreBalancingMonitorProvider(this);
    m_pScreenHandlerProvider = new provider::PreBalancingScreenHandlerProvider(this);
    m_pWorkFrameProvider = new provider::PreBalancingWorkFrameProvider(updater, this);
    m_pFlangeDecoratorProvider = createRegistered<provider::PreBalancingFlangeDecoratorProvider>(this);
    m_pFlangePainterProvider = createRegistered<provider::PreBalancingFlangePainterProvider>(this);
    m_pTextSupplier = new supplier::PreBalancingTextSupplier(this);
    m_pDataSupplier = new supplier::PreBalancingDataSupplier(this);
    m_pUpdateDispatcher = new dispatcher::PreBalancingUpdateDispatcher(this);
    m_pMenuButtonDispatcher = new dispatcher::PreBalancingMenuButtonDispatcher(this);
    m_pUserActionReviser = new moderation::PreBalancingUserActionReviser(this);
    m_pStepOfSteps = new PreBalancingStepOfSteps(this);
    m_pStateDataInjector = new injector::PreBalancingStateDataInjector(this);
    m_pRpmStringInjector = new injector::PreBalancingStateRpmStringInjector(this);

    // The sweep's order: the drawings' parts before the frames that hold them, the step objects last.
    for (PreBalancingProvider* provider :
         {static_cast<PreBalancingProvider*>(m_pFlangeDecoratorProvider),
          static_cast<PreBalancingProvider*>(m_pFlangePainterProvider),
          static_cast<PreBalancingProvider*>(m_pWorkFrameProvider),
          static_cast<PreBalancingProvider*>(m_pScreenHandlerProvider),
          static_cast<PreBalancingProvider*>(m_pMonitorProvider),
          static_cast<PreBalancingProvider*>(m_pButtonSequenceProvider)}) {
        if (provider)
            m_providers.append(provider);
    }

    if (m_pHost) {
        // The page's published signals and its exit slot, by their signatures: the moderator knows
        // the page by its screen-host face only. Leaving is the page's business, yet it is the
        // moderator that decides it may happen, so its decision calls up to the page here.
        QObject* page = m_pHost->hostObject();
        connect(page, SIGNAL(leavePreBalancingAction()), this, SLOT(actionLeavePreBalancing()));
        // Queued: both come from inside other handlers, which finish first.
        connect(page, SIGNAL(enterPreBalancingAction(bool)), this, SLOT(actionEnterPreBalancing(bool)),
                Qt::QueuedConnection);
        connect(page, SIGNAL(translationChanged()), this, SLOT(onTranslationChanged()), Qt::QueuedConnection);
        connect(this, SIGNAL(preBalancingExit()), page, SLOT(exitPreBalancing()));
        connect(page, SIGNAL(preBalancingLeft(QObject*)), this, SLOT(onPreBalancingLeft()));
        m_pHost->attachModerator(this);
    } else {
        QUORVEL_WARN_FAILED_CHECK();
    }
    connect(m_pMenuButtonDispatcher, &dispatcher::PreBalancingMenuButtonDispatcher::dispatcheeChanged, this,
            &PreBalancingModerator::changeMenuButtonDispatchee);
    connect(m_pUserActionReviser, &moderation::PreBalancingUserActionReviser::enterCollisionState, this,
            &PreBalancingModerator::onEnterCollisionState);
    connect(m_pUserActionReviser, &moderation::PreBalancingUserActionReviser::leaveCollisionState, this,
            &PreBalancingModerator::onLeaveCollisionState);
}

PreBalancingModerator::~PreBalancingModerator() = default;

void PreBalancingModerator::releaseContainer()
{
    m_left = true;
    m_pContainer = nullptr;
    m_pHost = nullptr;
}

const char* PreBalancingModerator::menuButtonClickSlot()
{
    return "1menuButtonClick(tovren::Quorvel::menu::CMenuActions::MenuAction)";
}

const char* PreBalancingModerator::seizeTabWidgetCurrentChangeSlot()
{
    return "1seizeTabWidgetCurrentChange(int,int,bool&)";
}

void PreBalancingModerator::refreshScreen()
{
    if (m_pHost)
        m_pHost->refreshScreen();
}

menu::IButtonBar* PreBalancingModerator::containerBar() const
{
    return m_pHost ? m_pHost->softKeyBar() : nullptr;
}

void PreBalancingModerator::stopButtonRepetition()
{
    if (menu::IButtonBar* bar = containerBar()) {
        for (int button : kRepeatedButtons)
            bar->allowButtonActionPressedRepeat(button, false);
    }
}

void PreBalancingModerator::releaseMenuReceivers()
{
    m_pMenuButtonDispatcher->setBaseDispatchee(nullptr);
    m_pMenuButtonDispatcher->setEditorDispatchee(nullptr);
    m_pMenuButtonDispatcher->setPopupDispatchee(nullptr);
    if (m_pHost)
        m_pHost->swapScreen(nullptr);
}

void PreBalancingModerator::storeRecord(const FSMState2& record)
{
    // The blank record first, so that the supplier's previous record is the step that was left.
    PreBalancingDataSupplier::setContainerState(FSMState2{});
    PreBalancingDataSupplier::setContainerState(record);
    injector::PreBalancingStateDataInjector::injectStateData();
    injector::PreBalancingStateRpmStringInjector::injectRpmString();
}

FSMState2 PreBalancingModerator::currentRecordWith(bool collision, bool error)
{
    FSMState2 record;
    PreBalancingStates::initState(record, Data::currentSequence(), Data::currentMonitor(), Data::currentHandler(),
                                  Data::currentStep(), Data::currentActivity(), collision, error);
    return record;
}

bool PreBalancingModerator::activateStep()
{
    PreBalancingMonitor* monitor =
        m_pMonitorProvider->monitor(static_cast<PreBalancingMonitorProvider::Monitor>(Data::currentMonitor()));
    // A step without monitor shows no screen; that is no failure.
    if (!monitor)
        return false;
    PreBalancingScreenHandler* handler = m_pScreenHandlerProvider->handler(
        static_cast<PreBalancingScreenHandlerProvider::Handler>(Data::currentHandler()));
    if (!handler) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    connect(handler, &PreBalancingScreenHandler::stateChangeTriggered, this,
            &PreBalancingModerator::onStateChangeTriggered, Qt::UniqueConnection);
    // Reports the monitor as the receiver in front, which activates the step's soft keys before the
    // monitor itself.
    m_pMenuButtonDispatcher->setBaseDispatchee(monitor);
    monitor->activate(this, handler);
    if (m_pHost)
        m_pHost->swapScreen(monitor->screen());
    return true;
}

void PreBalancingModerator::leaveStep()
{
    releaseMenuReceivers();
    emit stateDeactivated();
    emit sequenceDeactivated();
    disconnect(this, &PreBalancingModerator::menuButtonClicked, nullptr, nullptr);
    disconnect(this, &PreBalancingModerator::sequenceDeactivated, nullptr, nullptr);
    disconnect(this, &PreBalancingModerator::stateDeactivated, nullptr, nullptr);
}

void PreBalancingModerator::onPreBalancingLeft()
{
    // The page takes the bar back next and hands it to another view, while the device still answers
    // the last step's commands (the engine goes idle after a save): the step lets go of its keys now,
    // while they are the container's, and no later step or soft key takes the bar again.
    leaveStep();
    m_left = true;
}

void PreBalancingModerator::enterContainerState(const FSMState2& newState)
{
    if (m_left)
        return;
    ++m_enteredStateCount;
    leaveStep();
    storeRecord(newState);

    const int monitorKind = Data::currentMonitor();
    if (monitorKind != m_lastMonitorKind) {
        stopButtonRepetition();
        m_lastMonitorKind = monitorKind;
    }
    if (!activateStep())
        return;
    if (PreBalancingButtonSequence* sequence = PreBalancingButtonSequenceProvider::activeSequence()) {
        sequence->adaptToState();
        updateMenuButtonEnables();
    }
    emit stateSet();

    // Objects of the other kind of steps that no step uses any more are freed.
    if (m_lastMonitorKind != PreBalancingMonitorProvider::MONITOR_WORKFLOW) {
        for (PreBalancingProvider* provider : qAsConst(m_providers))
            provider->release();
    }
    if (m_lastMonitorKind != PreBalancingMonitorProvider::MONITOR_CONFIGURATION)
        m_pButtonSequenceProvider->releaseConfigurationSequences();
}

void PreBalancingModerator::updateMenuButtonEnables()
{
    PreBalancingButtonSequence* sequence = PreBalancingButtonSequenceProvider::activeSequence();
    if (!sequence)
        return;
    menu::IButtonBar* bar = sequence->bar();
    if (!bar) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    for (int button = 0; button < PreBalancingButtonSequence::SequenceButtonCount; ++button) {
        const menu::CMenuActions::MenuAction action = bar->buttonMenuAction(button);
        if (action == menu::CMenuActions::eNoAction)
            continue;
        bool disabled = false;
        // A key nobody answers for keeps the state its sequence gave it.
        if (m_pMenuButtonDispatcher->isMenuActionDisabled(action, disabled))
            bar->setButtonDisabled(button, disabled);
    }
}

void PreBalancingModerator::exitMenuHandling(bool keepSequence)
{
    if (!keepSequence)
        emit sequenceDeactivated();
    disconnect(this, &PreBalancingModerator::menuButtonClicked, nullptr, nullptr);
    if (!keepSequence)
        disconnect(this, &PreBalancingModerator::sequenceDeactivated, nullptr, nullptr);
}

void PreBalancingModerator::seizeTabWidgetCurrentChange(int, int nextIndex, bool& handled)
{
    emit tabWidgetCurrentChangeSeized(nextIndex, handled);
}

void PreBalancingModerator::menuButtonClick(menu::CMenuActions::MenuAction action)
{
    bool seized = false;
    emit menuButtonClickSeized(action, seized);
    if (!seized)
        emit menuButtonClicked(action);
}

void PreBalancingModerator::menuButtonPress(bool down, menu::CMenuActions::MenuAction action)
{
    // An open list takes its keys through the dispatcher itself.
    auto* picker = qobject_cast<controls::PopUpItemPicker*>(QApplication::focusWidget());
    if (picker && picker->isOpen())
        return;
    emit menuButtonPressed(down, action);
}

void PreBalancingModerator::onStateChangeTriggered(menu::CMenuActions::MenuAction hint, bool& handled)
{
    emit menuButtonClickSeized(hint, handled);
}

void PreBalancingModerator::onTranslationChanged()
{
    if (Data::isCollisionState()) {
        onLeaveCollisionState();
        onEnterCollisionState();
        if (PreBalancingButtonSequence* sequence = PreBalancingButtonSequenceProvider::activeSequence())
            sequence->update();
        return;
    }
    // The error flag is part of the step: a failure step entered without it would be no step at all.
    enterContainerState(currentRecordWith(false, Data::isErrorState()));
}

void PreBalancingModerator::actionEnterPreBalancing(bool connected)
{
    emit preBalancingEntry(connected);
}

void PreBalancingModerator::actionLeavePreBalancing()
{
    bool allowed = false;
    emit canExitPreBalancing(allowed);
    if (!allowed)
        return;
    stopButtonRepetition();
    emit preBalancingExit();
}

void PreBalancingModerator::onEnterCollisionState()
{
    if (Data::isCollisionState()) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    reenterForCollision(true);
}

void PreBalancingModerator::onLeaveCollisionState()
{
    if (!Data::isCollisionState()) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    reenterForCollision(false);
}

void PreBalancingModerator::reenterForCollision(bool collision)
{
    if (m_left)
        return;
    const FSMState2 record = currentRecordWith(collision, false);
    // Only the work frame changes: the step's soft keys stay as they are, although the dispatcher
    // reports its receivers going and coming back.
    const QScopedValueRollback<bool> keepSequence(m_keepSequence, true);
    releaseMenuReceivers();
    emit stateDeactivated();
    disconnect(this, &PreBalancingModerator::menuButtonClicked, nullptr, nullptr);
    disconnect(this, &PreBalancingModerator::stateDeactivated, nullptr, nullptr);
    storeRecord(record);
    if (!activateStep())
        return;
    updateMenuButtonEnables();
    emit stateSet();
}

void PreBalancingModerator::changeMenuButtonDispatchee(GeneralMenuButtonDispatchReceiverInterface* receiver)
{
    if (m_keepSequence || m_left)
        return;
    emit sequenceDeactivated();
    disconnect(this, &PreBalancingModerator::menuButtonClicked, nullptr, nullptr);
    disconnect(this, &PreBalancingModerator::sequenceDeactivated, nullptr, nullptr);
    if (!receiver)
        return;
    const int kind = receiver->dispatchReceiverType();
    if (kind == kRefusedReceiverKind) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    bool known = false;
    const PreBalancingButtonSequenceProvider::Sequence key = sequenceOfReceiverKind(kind, known);
    if (!known)
        return;
    PreBalancingButtonSequence* sequence = m_pButtonSequenceProvider->sequence(key);
    if (!sequence) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    sequence->activate(this, containerBar());
    updateMenuButtonEnables();
}

} // namespace tovren::Quorvel::prebalancing
