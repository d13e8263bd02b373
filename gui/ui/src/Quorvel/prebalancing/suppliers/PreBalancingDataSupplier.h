#pragma once

#include "gui/ui/src/Quorvel/prebalancing/FSMState2.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateInstructor.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStates.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PlaneMasses.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingConfigurationFlags.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/UnbalanceRecord.h"
#include "manual_balancing/CycleResults.h"
#include "manual_balancing/ManualBalancingState.h"
#include "manual_balancing/ManualBalancingStatus.h"
#include "manual_balancing/PlaneSettings.h"
#include "manual_balancing/Settings.h"
#include "manual_balancing/TestUnbalanceDeltaList.h"
#include "manual_balancing/WeightPositions.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVector>

#include <type_traits>

namespace tovren::Quorvel::prebalancing::supplier {

// Everything the pre-balancing screens show, in one store written by the state instructor and its
// helpers. Reached only through statics, which work on the one instance the moderator creates and
// answer fixed defaults (or do nothing) while there is none, so that no screen needs a pointer to it.
// GUI thread only.
class PreBalancingDataSupplier : public QObject
{
    Q_OBJECT

public:
    enum ActivePlane { NO_PLANE = 0, PLANE_1 = 1, PLANE_2 = 2, PLANE_BOTH = 3 };
    Q_ENUM(ActivePlane)
    enum AngleActive { NO_ANGLE = 0, ANGLE_1 = 1, ANGLE_2 = 2, ANGLE_BOTH = 3 };
    Q_ENUM(AngleActive)
    enum UnbalanceActive { UNBALANCE_1 = 0, UNBALANCE_2 = 1 };
    Q_ENUM(UnbalanceActive)
    enum MassesActive { MASSES_1 = 0, MASSES_2 = 1 };
    Q_ENUM(MassesActive)
    enum CycleType { IDLE = 0, PREBALANCING = 1, REBALANCING = 2 };
    Q_ENUM(CycleType)
    // The kinds of stored list whose add, save and delete requests the store may refuse.
    enum ListKind { SCREW_LIST = 1, DELTA_LIST = 2 };
    Q_ENUM(ListKind)

    using Configuration = PreBalancingStateInstructor::CompensationConfiguration;
    using ListMetaData = QList<QPair<int, QString>>;        // (id, name)
    using ScrewListEntries = QList<QPair<double, QString>>; // (mass, text)
    using DeltaListEntries = QList<manual_balancing::TestUnbalanceDeltaList::Rule>;

    // Becomes the instance; a second one warns and takes over.
    explicit PreBalancingDataSupplier(QObject* parent = nullptr);
    ~PreBalancingDataSupplier() override;

    // Signal accessors: the instance and the signature to connect to; false, null and "" without an
    // instance.
    static bool settingsChangedSignal(QObject*& sender, const char*& signal);
    static bool cycleResultsChangedSignal(QObject*& sender, const char*& signal);
    static bool tickReceivedSignal(QObject*& sender, const char*& signal);
    static bool screwListsMetaDatasChangedSignal(QObject*& sender, const char*& signal);
    static bool loadedScrewListChangedSignal(QObject*& sender, const char*& signal);
    static bool deltaListsMetaDatasChangedSignal(QObject*& sender, const char*& signal);
    static bool loadedDeltaListChangedSignal(QObject*& sender, const char*& signal);
    static bool manualBalancingStatusChangedSignal(QObject*& sender, const char*& signal);
    static bool listRequestFailedSignal(QObject*& sender, const char*& signal);
    // Every connection of the signal to the receiver; false without an instance or receiver.
    static bool disconnectCycleResultsChanged(QObject* receiver);
    static bool disconnectManualBalancingStatusChanged(QObject* receiver);

    static Configuration actualConfiguration();
    static void setActualConfiguration(Configuration configuration);
    // The flanges of the configuration; the edited plane is the second while the engine's active plane
    // is not 0.
    static PreBalancingConfigurationFlags configurationFlags();

    static int appState();
    static void setAppState(int state);
    static manual_balancing::ManualBalancingStatus manualBalancingStatus();
    // Emits manualBalancingStatusChanged also for an equal status.
    static void setManualBalancingStatus(const manual_balancing::ManualBalancingStatus& status);
    static int targetRotationSpeed();

    // The step records; the moderator enters a blank record, then the step's.
    static void setContainerState(const FSMState2& record);
    static int currentSelection();
    static int currentSequence();
    static int currentMonitor();
    static int currentHandler();
    static int currentStep();
    // The activity and flanges word.
    static int currentActivity();
    static bool isErrorState();
    static bool isCollisionState();

    static const manual_balancing::Settings& currentSettings();
    static void setSettings(const manual_balancing::Settings& settings, bool loadFailed, const QString& message);
    static const manual_balancing::CycleResults& cycleResults();
    // Emits cycleResultsChanged only for different results.
    static void setCycleResults(const manual_balancing::CycleResults& results);

    static int direction();
    static void setDirection(int direction);
    static int measurementTime();
    static void setMeasurementTime(int milliseconds);
    static void setRotationSpeedTolerance(int rpm);
    static int balancingMethod();
    static void setBalancingMethod(int method);
    static int settingsId();
    static void setSettingsId(int id);
    static QString settingsName();
    static void setSettingsName(const QString& name);

    // A screw plane's settings with the masses record written into them; the stored ones stay as set.
    static const manual_balancing::PlaneSettings& planeSettings(bool isPlane2);
    // Screw settings also fill the plane's masses record; their positions are held to what the
    // workflow can draw and compute (PreBalancingScrewLimits::kMaxScrewPositions).
    static void setPlaneSettings(const manual_balancing::PlaneSettings& settings, bool isPlane2);
    // The plane direction of the plane's compensation settings; 0 with a warning for a plane with
    // none.
    static int compensationInfo(bool isPlane2);
    // The angular width of one weight on the plane; 0.0 with a warning for a plane without weights.
    static double angleWeightSweep(bool isPlane1);

    // Screw planes answered from their masses records (PreBalancingPlacedMasses); changes nothing.
    static const manual_balancing::WeightPositions& weightPositions();
    // Spreads screw planes into the masses records; equal positions change nothing. Emits nothing.
    static void setWeightPositions(const manual_balancing::WeightPositions& positions);
    // The masses placed on a record; for one of the instance's records its stored screw plane
    // follows. Emits nothing (PreBalancingAnnouncedWrites tells the painters).
    static void setPlacedMasses(PlaneMasses& record, const QList<QPair<int, double>>& placed);

    // A missing entry gives 0 for the first weight and 180 for the second.
    static int firstWeightAngle(bool isPlane1);
    static int secondWeightAngle(bool isPlane1);
    static int plane1FirstWeightAngle();
    static int plane2FirstWeightAngle();
    static int plane1SecondWeightAngle();
    static int plane2SecondWeightAngle();
    static int weightAngle(bool isFirstWeight, bool isPlane1);
    // Brought into 0..359 and written into an existing entry only.
    static void setFirstWeightAngle(int angle, bool isPlane1);
    static void setSecondWeightAngle(int angle, bool isPlane1);
    static void setWeightAngle(int angle, bool isFirstWeight, bool isPlane1);

    // Record 0 is plane 1.
    static PlaneMasses planeMasses(int plane);
    // For in-place editing; valid while the instance lives.
    static QVector<PlaneMasses>& planeMassesRecords();
    static UnbalanceRecord unbalance(int plane);
    static void setUnbalance(const UnbalanceRecord& record, int plane);

    // The plane the current work frame edits (ActivePlane).
    static int activePlane();
    static void setActivePlane(int plane);
    // The active-weight word: the weights being moved, as the values of AngleActive (0 none, 1 weight
    // 1, 2 weight 2, 3 both). The flange screens write it; the user-action reviser reads it.
    static int massesActive();
    static void setMassesActive(int weights);
    // The degrees one key press moves a weight, written by the move-weight screens. Despite its name
    // not the active-weight word, which is massesActive.
    static int angleActive();
    static void setAngleActive(int degrees);
    // The plane whose unbalance changed last (UnbalanceActive).
    static int unbalanceActive();
    static void setUnbalanceActive(int plane);

    // Setting IDLE also clears rotationSpeedValidAtStart.
    static CycleType cycleType();
    static void setCycleType(CycleType type);
    static bool isPreBalancingCycle();
    static bool isReBalancingCycle();
    // Whether the rotation speed was valid when the cycle started; the step counter's extra step.
    static bool rotationSpeedValidAtStart();
    static void setRotationSpeedValidAtStart(bool valid);

    static int stepNumber();
    static void setStepNumber(int step);
    static int stepCount();
    static void setStepCount(int count);
    static QString balancingRpmText();
    static void setBalancingRpmText(const QString& text);
    static int actualRpm();
    static void setActualRpm(int rpm);
    static void forwardTick(int id);

    static ListMetaData screwListsMetaData();
    static void setScrewListsMetaData(const ListMetaData& metaData);
    static ListMetaData deltaListsMetaData();
    static void setDeltaListsMetaData(const ListMetaData& metaData);
    static int loadedScrewListId();
    static ScrewListEntries loadedScrewList();
    // The loaded list's name as the store holds it, byte for byte (PreBalancingStoredName).
    static manual_balancing::BoundedName loadedScrewListName();
    static void setLoadedScrewList(int id, const ScrewListEntries& entries,
                                   const manual_balancing::BoundedName& name = manual_balancing::BoundedName(20));
    static int loadedDeltaListId();
    static DeltaListEntries loadedDeltaList();
    static manual_balancing::BoundedName loadedDeltaListName();
    static void setLoadedDeltaList(int id, const DeltaListEntries& entries,
                                   const manual_balancing::BoundedName& name = manual_balancing::BoundedName(20));
    // The store refused to add, save or delete the list of this kind (ListKind) and id, for the
    // device's reason; emits listRequestFailed. Nothing is kept: the page that sent the request
    // tells the operator.
    static void reportListRequestFailed(int kind, int id, const QString& reason);

signals:
    void settingsChanged(bool loadCurrentSettingsFailedFlag, QString errorMessage);
    void cycleResultsChanged();
    void tickReceived(int id);
    void screwListsMetaDatasChanged();
    void loadedScrewListChanged();
    void deltaListsMetaDatasChanged();
    void loadedDeltaListChanged();
    void manualBalancingStatusChanged();
    void listRequestFailed(int kind, int id, QString reason);

private:
    static PreBalancingDataSupplier* instance();
    // The member of the instance, or the fallback without one; storing without one does nothing.
    template <typename T>
    static T valueOf(T PreBalancingDataSupplier::*member, const std::common_type_t<T>& fallback);
    template <typename T>
    static void store(T PreBalancingDataSupplier::*member, const std::common_type_t<T>& value);
    // The current step record; the empty record without an instance.
    static const FSMState2& currentRecord();
    manual_balancing::PlaneWeightPositions& weightsOf(bool isPlane1);
    void spreadScrewPlane(const manual_balancing::PlaneWeightPositions& positions, PlaneMasses& masses);

    Configuration m_actualConfiguration = PreBalancingStateInstructor::eConfigurationNotSet;
    manual_balancing::Settings m_currentSettings;
    manual_balancing::CycleResults m_cycleResults;
    manual_balancing::ManualBalancingStatus m_status;
    int m_appState = manual_balancing::NoState;
    PreBalancingStates m_states{this};
    int m_direction = 0;
    int m_measurementTime = 0;
    int m_rotationSpeedTolerance = 0;
    int m_balancingMethod = 2;
    manual_balancing::PlaneSettings m_plane1Settings;
    manual_balancing::PlaneSettings m_plane2Settings;
    manual_balancing::WeightPositions m_weightPositions;
    // What weightPositions and planeSettings hand out by reference: the stored values with the
    // masses records written in.
    manual_balancing::WeightPositions m_answeredPositions;
    manual_balancing::PlaneSettings m_answeredPlaneSettings[2];
    CycleType m_cycleType = IDLE;
    bool m_rotationSpeedValidAtStart = false;
    int m_settingsId = 0;
    QString m_settingsName;
    int m_stepNumber = 0;
    int m_stepCount = 0;
    QString m_balancingRpmText;
    int m_actualRpm = 0;
    int m_activePlane = NO_PLANE;
    int m_massesActive = 0;
    int m_angleActive = 0;
    int m_unbalanceActive = UNBALANCE_1;
    QVector<UnbalanceRecord> m_unbalanceRecords{UnbalanceRecord(), UnbalanceRecord()};
    QVector<PlaneMasses> m_planeMasses{PlaneMasses(), PlaneMasses()};
    ListMetaData m_screwListsMetaData;
    int m_loadedScrewListId = 0;
    ScrewListEntries m_loadedScrewList;
    manual_balancing::BoundedName m_loadedScrewListName{20};
    ListMetaData m_deltaListsMetaData;
    int m_loadedDeltaListId = 0;
    DeltaListEntries m_loadedDeltaList;
    manual_balancing::BoundedName m_loadedDeltaListName{20};
};

} // namespace tovren::Quorvel::prebalancing::supplier
