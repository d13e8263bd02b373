#pragma once

#include "gui/ui/src/Quorvel/menu/CMenuActions.h"
#include "gui/ui/src/Quorvel/prebalancing/FSMState2.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateInstructorCommands.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateInstructorContext.h"
#include "manual_balancing/WeightPositionsCheckResult.h"
#include "platform/application/ManualBalancingMetaTypes.h"

#include <log4cxx/logger.h>

#include <QObject>
#include <QPointer>
#include <QString>

namespace tovren::Application {
class BalancingApplication;
}

namespace tovren::Quorvel::reflectable {
class ReflectableDataSettingsWidgetTickerThread;
}

namespace tovren::Quorvel::prebalancing {

class PreBalancingManualBalancingApplicationInterface;
class PreBalancingManualBalancingStorageInterface;
class PreBalancingModerator;
class PreBalancingWeightsUpdater;
struct PreBalancingStateInstructorWorkflowBlock;
struct PreBalancingStateInstructorMenuRow;

// Decides which step of the pre-balancing workflow the operator sees, from the engine's state and
// the compensation configuration of the planes: it binds one backend (in process or a device's),
// relays its changes into the data supplier before it chooses the next step, and turns the soft keys
// the moderator lets it seize into engine commands or into the next step.
class PreBalancingStateInstructor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(CompensationConfiguration actualConfiguration READ actualConfiguration NOTIFY
                   actualConfigurationChanged)

public:
    // The kinds of the planes in use. A one-plane value carries its plane's kind in the low word; in a
    // two-plane value the high word is plane 1 (the left flange) and the low word plane 2 (the right
    // flange). 1 means angle weights, 2 screw masses.
    enum CompensationConfiguration {
        eConfigurationInvalid = -1,
        eConfigurationNotSet = 0,
        eSingleAngle = 1,
        eSingleMasses = 2,
        eDoubleAngle = 0x10001,
        eDoubleMasses = 0x20002,
        eLeftMassesRightAngle = 0x20001,
        eLeftAngleRightMasses = 0x10002
    };
    Q_ENUM(CompensationConfiguration)

    // Binds a fresh in-process backend at once.
    PreBalancingStateInstructor(PreBalancingModerator* moderator, QObject* parent);
    // Stops and joins the ticker thread before the children go.
    ~PreBalancingStateInstructor() override;

    static const log4cxx::LoggerPtr& getLogger();

    CompensationConfiguration actualConfiguration() const { return m_actualConfiguration; }

    // Null binds a new in-process backend; a device adapter starts the ticker thread.
    void setApplication(PreBalancingManualBalancingApplicationInterface* application);
    PreBalancingManualBalancingApplicationInterface* application() const;
    // The device's balancing block with each device binding, null on a disconnect: the unbalance
    // gauges take their limits from its active set, and its device's panel lock holds the commands.
    void setBalancingApplication(tovren::Application::BalancingApplication* balancing);
    // The updater whose pending weight edit is pushed before a command reads the positions.
    void setWeightsUpdater(PreBalancingWeightsUpdater* updater);
    // What the page hands over for the soft keys' commands; the page gives it once it has made the
    // instructor and the moderator.
    void setContext(const PreBalancingStateInstructorContext& context);

    // The moderator's count of entered steps; 0 without a moderator.
    int enteredStateCount() const;

signals:
    void actualConfigurationChanged();
    void applicationSet(PreBalancingManualBalancingApplicationInterface* app);
    void appStateSet();
    void containerStateEntered(tovren::Quorvel::FSMState2 newState);
    void anotherStateSelected(int proposedState);

public slots:
    void applyConfigurationFromModel();
    void applyLoadFailedConfigurationFromModel(QString message);
    // False when nothing could be written (an invalid settings id); no cycle may start then.
    bool applyConfigurationToModel();
    void updateStatus();

private slots:
    void enterPreBalancing(bool connected);
    void stateHasBeenSet();
    void seizeMenuButtonClick(tovren::Quorvel::menu::CMenuActions::MenuAction action, bool& seized);
    void seizeTabWidgetSelectionClick(int newIndex, bool& seized);
    void onStartedStateChanged(bool started);
    void updateRotationSpeed();
    void updateUnbalance();
    void updateMeasurementData();
    void updateCompensationResults();
    void updateState();
    void updateWorkflow();
    void applyCurrentWeightPositionsToForm();
    void applyWeightPositionsFromLastCycleToWeightPositions(manual_balancing::WeightPositionsFromLastCycle info);
    void checkWeightPositions();
    void screwListMetaDataChanged();
    void screwListReceived(manual_balancing::storage::ScrewList list);
    void deltaListMetaDataChanged();
    void loadScrewListFailed(manual_balancing::storage::StorageListId id, QString errorMessage);
    void deltaListReceived(manual_balancing::TestUnbalanceDeltaList deltaList);
    void loadDeltaListFailed(manual_balancing::storage::StorageListId id, QString errorMessage);
    // Refused changes of the stored lists go to the supplier, for the page that sent them.
    void addScrewListFailed(manual_balancing::storage::ScrewList list, QString errorMessage);
    void saveScrewListFailed(manual_balancing::storage::ScrewList list, QString errorMessage);
    void deleteScrewListFailed(manual_balancing::storage::StorageListId id, QString errorMessage);
    void addDeltaListFailed(manual_balancing::TestUnbalanceDeltaList deltaList, QString errorMessage);
    void saveDeltaListFailed(manual_balancing::TestUnbalanceDeltaList deltaList, QString errorMessage);
    void deleteDeltaListFailed(manual_balancing::storage::StorageListId id, QString errorMessage);
    void onThreadTick(int tickedId);
    void selectAnotherState(int proposedState);
    void loadWeightPositionsFromLastCycleFailed(QString errorMessage);
    void updateUnbalanceLimits();

private:
    // Frame: PreBalancingStateInstructor.cpp
    void connectBackend(PreBalancingManualBalancingApplicationInterface* backend);
    void disconnectBackend(PreBalancingManualBalancingApplicationInterface* backend);
    void setContainerState(int selection);
    void determineConfiguration();
    void enterPreBalancingCycle();
    void enterReBalancingCycle();
    void enterCycle(int cycleType);
    void selectNeutralSelection();
    void selectReBalancingSelection();
    void selectCycleStep(bool reBalancing);
    void dispatchWorkflow();
    int handleMenuAction(menu::CMenuActions::MenuAction action, bool* handled);
    int dispatchMenuAction(menu::CMenuActions::MenuAction action, bool* handled);
    // The step the supplier shows, looked up without its collision flag.
    int currentSelection() const;
    // What a seized key's command runs with now.
    PreBalancingStateInstructorCommands::Bound commandBound();
    void pushPendingWeightEdit();
    void notifyRotationSpeed();
    void notifyWeightPositions();

    // Relays and settings exchange: PreBalancingStateInstructorRelays.cpp
    void showWeightPositionsCheckResult(const QString& title, const manual_balancing::WeightPositionsCheckResult& result);
    void applyModelConfiguration(bool loadFailed, const QString& message);
    void requestScrewList(const manual_balancing::PlaneSettings& settings);
    void printCompensationInfo(const manual_balancing::WeightInfo& info, const char* prefix);

    // Decision tables: PreBalancingStateInstructorWorkflowTable.cpp and one file per configuration.
    void workflowConfigurationNotSet();
    void workflowSingleAngle();
    void workflowSingleMasses();
    void workflowDoubleAngle();
    void workflowDoubleMasses();
    void workflowLeftMassesRightAngle();
    void workflowLeftAngleRightMasses();
    int menuActionConfigurationNotSet(menu::CMenuActions::MenuAction action);
    int menuActionSingleAngle(menu::CMenuActions::MenuAction action);
    int menuActionSingleMasses(menu::CMenuActions::MenuAction action);
    int menuActionDoubleAngle(menu::CMenuActions::MenuAction action);
    int menuActionDoubleMasses(menu::CMenuActions::MenuAction action);
    int menuActionLeftMassesRightAngle(menu::CMenuActions::MenuAction action);
    int menuActionLeftAngleRightMasses(menu::CMenuActions::MenuAction action);
    // The common table's answer for the block, proposed; its warning names file and line.
    void runWorkflow(const PreBalancingStateInstructorWorkflowBlock& block, const char* file, int line);
    // The row of the action and current step, or -1 with the warning at file and line.
    int lookUpMenuAction(const PreBalancingStateInstructorMenuRow* rows, int count,
                         menu::CMenuActions::MenuAction action, bool massesKindFirst, const char* file, int line);

    PreBalancingModerator* m_pModerator = nullptr;
    // An adapter belongs to the container, which may let it go before it binds the next one.
    QPointer<PreBalancingManualBalancingApplicationInterface> m_pApplication;
    reflectable::ReflectableDataSettingsWidgetTickerThread* m_pTickerThread = nullptr;
    int m_currentSelection = -1;
    CompensationConfiguration m_actualConfiguration = eConfigurationNotSet;
    menu::CMenuActions::MenuAction m_lastMenuAction = menu::CMenuActions::eNoAction;
    QPointer<tovren::Application::BalancingApplication> m_pBalancing;
    QPointer<PreBalancingWeightsUpdater> m_pWeightsUpdater;
    // The seized keys' commands, with what the page handed over for them.
    PreBalancingStateInstructorCommands m_commands{getLogger()};
    // The last record looked up and its step: the lookup walks every step, and the engine reports
    // several times per tick while the step stays.
    mutable FSMState2 m_lookedUpRecord;
    mutable int m_lookedUpSelection = -1;
};

} // namespace tovren::Quorvel::prebalancing
