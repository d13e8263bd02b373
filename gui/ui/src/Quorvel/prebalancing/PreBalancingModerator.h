#pragma once

#include "gui/ui/src/Quorvel/menu/CMenuActions.h"
#include "gui/ui/src/Quorvel/prebalancing/FSMState2.h"

#include <QList>
#include <QObject>

namespace tovren::Quorvel::general {
class GeneralMenuButtonDispatchReceiverInterface;
}
namespace tovren::Quorvel::menu {
class IButtonBar;
}

namespace tovren::Quorvel::prebalancing {
class PreBalancingContainer;
class PreBalancingProvider;
class PreBalancingScreenHost;
class PreBalancingStepOfSteps;
class PreBalancingWeightsUpdater;
}
namespace tovren::Quorvel::prebalancing::provider {
class PreBalancingButtonSequenceProvider;
class PreBalancingMonitorProvider;
class PreBalancingScreenHandlerProvider;
class PreBalancingWorkFrameProvider;
class PreBalancingFlangeDecoratorProvider;
class PreBalancingFlangePainterProvider;
}
namespace tovren::Quorvel::prebalancing::supplier {
class PreBalancingTextSupplier;
class PreBalancingDataSupplier;
}
namespace tovren::Quorvel::prebalancing::dispatcher {
class PreBalancingUpdateDispatcher;
class PreBalancingMenuButtonDispatcher;
}
namespace tovren::Quorvel::prebalancing::moderation {
class PreBalancingUserActionReviser;
}
namespace tovren::Quorvel::prebalancing::injector {
class PreBalancingStateDataInjector;
class PreBalancingStateRpmStringInjector;
}

namespace tovren::Quorvel::prebalancing {

// The switchboard of the pre-balancing page: owns the page's singletons, enters each step the state
// instructor decides on (tears the old one down, activates monitor, handler, screen and soft keys of
// the new one), and offers every soft-key click to the instructor before the step's monitor sees it.
class PreBalancingModerator : public QObject
{
    Q_OBJECT

public:
    PreBalancingModerator(PreBalancingWeightsUpdater* updater, PreBalancingContainer* container);
    ~PreBalancingModerator() override;

    // Slot signatures (SLOT() form) for the button sequences and the configuration monitor.
    static const char* menuButtonClickSlot();
    static const char* seizeTabWidgetCurrentChangeSlot();

    PreBalancingContainer* container() const { return m_pContainer; }
    // The dispatcher of the soft keys' presses and enable queries, made and owned here; the
    // container hands it to the instructor.
    dispatcher::PreBalancingMenuButtonDispatcher* menuButtonDispatcher() const { return m_pMenuButtonDispatcher; }
    // The container is being destroyed: its children (an open editor among them) still go after it,
    // and what their going sets off must reach neither the container nor its keys, nor enter a step.
    void releaseContainer();
    int enteredStateCount() const { return m_enteredStateCount; }

    // Forwards to the container; the rpm-stop, measurement and save-and-exit sequences call it.
    void refreshScreen();

signals:
    void preBalancingEntry(bool connected);
    void menuButtonClickSeized(tovren::Quorvel::menu::CMenuActions::MenuAction action, bool& isSeized);
    void menuButtonClicked(tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void menuButtonPressed(bool down, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void isMenuActionDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction action, bool& disabled,
                              bool& handled);
    void tabWidgetCurrentChangeSeized(int newIndex, bool& seized);
    void canExitPreBalancing(bool& allowed);
    void preBalancingExit();
    void stateSet();
    void stateDeactivated();
    void sequenceDeactivated();

public slots:
    void enterContainerState(const tovren::Quorvel::FSMState2& newState);
    void updateMenuButtonEnables();
    void exitMenuHandling(bool keepSequence);
    void seizeTabWidgetCurrentChange(int index, int nextIndex, bool& handled);

private slots:
    void menuButtonClick(tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void menuButtonPress(bool down, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void onStateChangeTriggered(tovren::Quorvel::menu::CMenuActions::MenuAction hint, bool& handled);
    void onTranslationChanged();
    void actionEnterPreBalancing(bool connected);
    void actionLeavePreBalancing();
    void onEnterCollisionState();
    void onLeaveCollisionState();
    void changeMenuButtonDispatchee(tovren::Quorvel::general::GeneralMenuButtonDispatchReceiverInterface* receiver);
    void onPreBalancingLeft();

private:
    menu::IButtonBar* containerBar() const;
    // Turns off the press repetition of the keys that repeat in some steps.
    void stopButtonRepetition();
    // Takes the soft-key receivers and the screen away from the step being left.
    void releaseMenuReceivers();
    // Deactivates the step being left: its receivers, screen, monitor and soft keys.
    void leaveStep();
    // Stores the record as the current step and prepares the step's data.
    void storeRecord(const FSMState2& record);
    // The current step's record with these flags.
    static FSMState2 currentRecordWith(bool collision, bool error);
    // Activates monitor, handler and screen of the current step; false when the step has none.
    bool activateStep();
    // Shows the current step again with the collision flag set or cleared, keeping its soft keys.
    void reenterForCollision(bool collision);

    PreBalancingContainer* m_pContainer = nullptr;
    // The container as the page whose screen and soft keys the steps use.
    PreBalancingScreenHost* m_pHost = nullptr;
    PreBalancingWeightsUpdater* m_pWeightsUpdater = nullptr;
    provider::PreBalancingButtonSequenceProvider* m_pButtonSequenceProvider = nullptr;
    provider::PreBalancingMonitorProvider* m_pMonitorProvider = nullptr;
    provider::PreBalancingScreenHandlerProvider* m_pScreenHandlerProvider = nullptr;
    provider::PreBalancingWorkFrameProvider* m_pWorkFrameProvider = nullptr;
    provider::PreBalancingFlangeDecoratorProvider* m_pFlangeDecoratorProvider = nullptr;
    provider::PreBalancingFlangePainterProvider* m_pFlangePainterProvider = nullptr;
    supplier::PreBalancingTextSupplier* m_pTextSupplier = nullptr;
    supplier::PreBalancingDataSupplier* m_pDataSupplier = nullptr;
    dispatcher::PreBalancingUpdateDispatcher* m_pUpdateDispatcher = nullptr;
    dispatcher::PreBalancingMenuButtonDispatcher* m_pMenuButtonDispatcher = nullptr;
    moderation::PreBalancingUserActionReviser* m_pUserActionReviser = nullptr;
    PreBalancingStepOfSteps* m_pStepOfSteps = nullptr;
    injector::PreBalancingStateDataInjector* m_pStateDataInjector = nullptr;
    injector::PreBalancingStateRpmStringInjector* m_pRpmStringInjector = nullptr;
    int m_enteredStateCount = 0;
    int m_lastMonitorKind = 0;
    QList<PreBalancingProvider*> m_providers;
    // Set while a collision re-entry keeps the active sequence through the receivers' change.
    bool m_keepSequence = false;
    // The container has left pre-balancing and the page has the bar back.
    bool m_left = false;
};

} // namespace tovren::Quorvel::prebalancing
