#pragma once

#include "core/GuiController.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingContainer.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancingApplicationInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancingStorage.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingModerator.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateInstructor.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateSelection.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWeightsUpdater.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "manual_balancing/ScrewCompensationSettings.h"
#include "manual_balancing/WeightCompensationSettings.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingSignalLog.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingButtonBar.h"

#include <QMetaEnum>
#include <QPointer>
#include <QStringList>

namespace tovren::test {

namespace prebalancing_rig {
using Instructor = tovren::Quorvel::prebalancing::PreBalancingStateInstructor;
using Selection = tovren::Quorvel::prebalancing::PreBalancingStateSelection;
using Supplier = tovren::Quorvel::prebalancing::supplier::PreBalancingDataSupplier;
using Actions = tovren::Quorvel::menu::CMenuActions;
} // namespace prebalancing_rig

// A backend that answers what the test sets and writes down every command, over the real in-process
// store (or none, for a binding whose store rows cannot connect).
class RecordingBackend : public Quorvel::prebalancing::PreBalancingManualBalancingApplicationInterface
{
public:
    explicit RecordingBackend(bool withStorage = true)
    {
        if (withStorage) {
            m_pStorage = new Quorvel::prebalancing::PreBalancingManualBalancingStorage(this);
            m_pStorage->init();
            passEventLoop();
        }
    }

    bool canReBalance() const override { return true; }
    manual_balancing::ManualBalancingState state() const override { return m_state; }
    QString stateName() const override { return QString::fromLatin1(manual_balancing::stateName(m_state)); }
    const char* stateName(manual_balancing::ManualBalancingState state) const override
    {
        return manual_balancing::stateName(state);
    }
    manual_balancing::ManualBalancingStatus status() const override { return m_status; }
    manual_balancing::WeightPositions weightPositions() const override { return m_positions; }
    manual_balancing::WeightPositionsCheckResult
    weightPositionsCheckResult(const manual_balancing::WeightPositions& positions) const override
    {
        commands << QStringLiteral("check");
        checked = positions;
        return checkResult;
    }
    manual_balancing::CompensationResults compensationResults() const override { return {}; }
    manual_balancing::RotationSpeed rotationSpeed() const override { return m_rotationSpeed; }
    manual_balancing::Unbalance unbalance() const override { return m_smoothed; }
    manual_balancing::XYValues xyValues() const override { return {}; }
    manual_balancing::Unbalance smoothedUnbalance() const override { return m_smoothed; }
    manual_balancing::XYValues smoothedXYValues() const override { return {}; }
    const Quorvel::prebalancing::PreBalancingManualBalancingStorageInterface* storageInterface() const override
    {
        return m_pStorage;
    }
    Quorvel::prebalancing::PreBalancingManualBalancingStorageInterface* storageInterface() override
    {
        return m_pStorage;
    }
    void setStorageInterface(Quorvel::prebalancing::PreBalancingManualBalancingStorageInterface* storage) override
    {
        m_pStorage = storage;
    }

    bool changeState(manual_balancing::ManualBalancingStateEvent) override { return record("changeState"); }
    bool startPreBalancing() override { return record("startPreBalancing"); }
    bool startReBalancing() override { return record("startReBalancing"); }
    bool nextState() override { return record("nextState"); }
    bool nextStateWithWeightPositions(const manual_balancing::WeightPositions&) override
    {
        return record("nextStateWithWeightPositions");
    }
    bool checkWeightPositions() override { return record("checkWeightPositions"); }
    bool cancel() override { return record("cancel"); }
    bool saveAndExit() override
    {
        record("saveAndExit");
        return saveAnswer;
    }
    void updateRotationSpeed(const manual_balancing::RotationSpeed&) override {}
    void updateUnbalance(const manual_balancing::Unbalance&) override {}
    bool updateWeightPositions(const manual_balancing::WeightPositions& positions) override
    {
        m_positions = positions;
        return record("updateWeightPositions");
    }

    // What the engine reports; each emits its change signal.
    void enter(manual_balancing::ManualBalancingState state)
    {
        m_state = state;
        emit stateChanged(state);
    }
    void report(const manual_balancing::ManualBalancingStatus& status)
    {
        m_status = status;
        emit statusChanged(status);
    }
    void reportRotationSpeed(unsigned rpm)
    {
        m_rotationSpeed = manual_balancing::RotationSpeed(rpm);
        emit rotationSpeedChanged(m_rotationSpeed);
    }
    void reportSmoothedUnbalance(const manual_balancing::Unbalance& unbalance)
    {
        m_smoothed = unbalance;
        emit smoothedUnbalanceChanged(unbalance);
    }
    void reportWeightPositions(const manual_balancing::WeightPositions& positions)
    {
        m_positions = positions;
        emit weightPositionsChanged(positions);
    }
    // The state and status without a signal, as a backend holds them before it reports.
    void hold(manual_balancing::ManualBalancingState state, const manual_balancing::ManualBalancingStatus& status)
    {
        m_state = state;
        m_status = status;
    }

    mutable QStringList commands;
    mutable manual_balancing::WeightPositions checked;
    manual_balancing::WeightPositionsCheckResult checkResult;
    bool saveAnswer = true;

private:
    bool record(const char* command)
    {
        commands << QString::fromLatin1(command);
        return true;
    }

    Quorvel::prebalancing::PreBalancingManualBalancingStorageInterface* m_pStorage = nullptr;
    manual_balancing::ManualBalancingState m_state = manual_balancing::Idle;
    manual_balancing::ManualBalancingStatus m_status;
    manual_balancing::RotationSpeed m_rotationSpeed;
    manual_balancing::Unbalance m_smoothed;
    manual_balancing::WeightPositions m_positions;
};

// The status a backend reports: rotation speed and measurement valid or not, the plane under test.
inline manual_balancing::ManualBalancingStatus statusOf(bool rotationSpeedValid, bool measurementValid = false,
                                                        int activePlane = 0)
{
    manual_balancing::ManualBalancingStatus status;
    status.setRotationSpeedValid(rotationSpeedValid);
    status.setUnbalanceMeasurementValid(measurementValid);
    status.setActivePlane(activePlane);
    return status;
}

// Settings with one or two planes, each with angle weights (1), screw masses (2) or no compensation
// settings (0).
inline manual_balancing::Settings settingsWith(bool twoPlanes, int kind1, int kind2 = 0, int id = 1)
{
    manual_balancing::Settings settings = manual_balancing::makeSettings(twoPlanes ? 1 : 2);
    settings.setId(manual_balancing::SettingsId(id));
    const auto fill = [](manual_balancing::PlaneSettings& plane, int kind) {
        plane = manual_balancing::PlaneSettings();
        if (kind == 1)
            plane.getOrCreateWeightCompensationSettings();
        else if (kind == 2)
            plane.getOrCreateScrewCompensationSettings();
    };
    fill(settings.getPlane1(), kind1);
    if (manual_balancing::PlaneSettings* second = settings.getPlane2())
        fill(*second, kind2);
    return settings;
}

// The settings of a compensation configuration, read from its two words.
inline manual_balancing::Settings settingsFor(int configuration, int id = 1)
{
    if (configuration > 0xffff)
        return settingsWith(true, configuration >> 16, configuration & 0xffff, id);
    return settingsWith(false, configuration, 0, id);
}

// The failed checks the instructor itself wrote, leaving aside those of the page's other objects.
inline int instructorChecks(const LogCapture& asserts)
{
    int count = 0;
    for (const LogCapture::Entry& entry : asserts.entries()) {
        if (entry.level == QLatin1String("WARN") && entry.file.startsWith(QLatin1String("PreBalancingStateInstructor")))
            ++count;
    }
    return count;
}

// The step of a key name, "SA_NEUTRAL" for SELECTION_SA_NEUTRAL; NO_SELECTION for "NO_SELECTION".
inline int step(const char* name)
{
    const QMetaEnum selection = QMetaEnum::fromType<prebalancing_rig::Selection::Selection>();
    bool ok = false;
    int value = selection.keyToValue(name, &ok);
    if (!ok)
        value = selection.keyToValue(QByteArray("SELECTION_").append(name).constData(), &ok);
    Q_ASSERT_X(ok, "step", name);
    return value;
}

// The pre-balancing page's workflow objects off the page: a container with a controller at the
// given access level, and the weights updater, the moderator (with the singletons) and the
// instructor that the container makes when it gets its soft-key bar, a bar without widgets here.
// Every step the instructor enters is written down.
class InstructorRig
{
public:
    explicit InstructorRig(tovren::Application::RightsManager::AccessLevel level
                           = tovren::Application::RightsManager::DEVELOPER)
    {
        fake.setAccessLevel(level);
        container = new Quorvel::prebalancing::PreBalancingContainer(&controller);
        container->setButtonBarMenu(&bar);
        updater = container->weightsUpdater();
        moderator = container->findChild<Quorvel::prebalancing::PreBalancingModerator*>();
        instructor = container->stateInstructor();
        QObject::connect(instructor, &prebalancing_rig::Instructor::containerStateEntered, instructor,
                         [this](const Quorvel::FSMState2& record) {
                             entered << prebalancing_rig::Selection::selectionFromState(record);
                         });
        passEventLoop(); // the in-process store's initialisation
    }
    ~InstructorRig() { delete container; }
    InstructorRig(const InstructorRig&) = delete;
    InstructorRig& operator=(const InstructorRig&) = delete;

    // Binds the backend and lets its store's answers arrive.
    void bind(Quorvel::prebalancing::PreBalancingManualBalancingApplicationInterface* backend)
    {
        instructor->setApplication(backend);
        passEventLoop();
    }
    // The store's settings, announced to the instructor when the queue runs.
    static void store(RecordingBackend& backend, const manual_balancing::Settings& settings)
    {
        backend.storageInterface()->changeCurrentSettings(settings);
        passEventLoop();
    }
    // The step the supplier shows now.
    static int shown() { return prebalancing_rig::Supplier::currentSelection(); }
    // Shows a step as if the instructor had entered it.
    void show(int selection)
    {
        QMetaObject::invokeMethod(instructor, "selectAnotherState", Q_ARG(int, selection));
    }
    // A soft key as the moderator offers it; answers whether the instructor seized it.
    bool click(prebalancing_rig::Actions::MenuAction action)
    {
        bool seized = false;
        emit moderator->menuButtonClickSeized(action, seized);
        return seized;
    }

    FakeApplication fake;
    Quorvel::GuiController controller{fake.application()};
    RecordingButtonBar bar;
    QPointer<Quorvel::prebalancing::PreBalancingContainer> container;
    Quorvel::prebalancing::PreBalancingWeightsUpdater* updater = nullptr;
    Quorvel::prebalancing::PreBalancingModerator* moderator = nullptr;
    QPointer<prebalancing_rig::Instructor> instructor;
    QList<int> entered;
};

} // namespace tovren::test
