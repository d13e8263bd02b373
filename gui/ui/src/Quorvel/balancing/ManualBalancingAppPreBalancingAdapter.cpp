/*
 * Forwards the pre-balancing workflow's queries and commands to a ManualBalancingApplication that
 * it does not own. They fetch the pointer through application(), which logs a warning when it is
 * null, and then answer with a default value or false. In the other direction, signals connected
 * once in the constructor are emitted again as this object's own. Storage access takes a separate
 * path through a child adapter, and measured values handed in are ignored.
 */
#include "gui/ui/src/Quorvel/balancing/ManualBalancingAppPreBalancingAdapter.h"

#include "gui/ui/src/Quorvel/balancing/ManualBalancingStoragePreBalancingAdapter.h"
#include "platform/application/ManualBalancingApplication.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::balancing {

using manual_balancing::CompensationResults;
using manual_balancing::ManualBalancingState;
using manual_balancing::ManualBalancingStateEvent;
using manual_balancing::ManualBalancingStatus;
using manual_balancing::RotationSpeed;
using manual_balancing::Unbalance;
using manual_balancing::WeightPositions;
using manual_balancing::WeightPositionsCheckResult;
using manual_balancing::XYValues;
using prebalancing::PreBalancingManualBalancingApplicationInterface;
using prebalancing::PreBalancingManualBalancingStorageInterface;
using tovren::Application::ManualBalancingApplication;

// Without an application no signal is connected and the storage adapter stays null; the object can
// still be called and answers with its fallback values.
ManualBalancingAppPreBalancingAdapter::ManualBalancingAppPreBalancingAdapter(ManualBalancingApplication* application,
                                                                             QObject* parent)
    : PreBalancingManualBalancingApplicationInterface(parent)
    , m_pApplication(application)
{
    if (!application) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    // Parented to this adapter, which therefore deletes it. storage() is asked once, here, and not
    // again for later calls.
    m_pStorageAdapter = new ManualBalancingStoragePreBalancingAdapter(application->storage(), this);

    using Core = ManualBalancingApplication;
    using Backend = PreBalancingManualBalancingApplicationInterface;
    // Signal to signal, so the arguments pass through unchanged. A notification added to both
    // classes has to be connected here as well, or the workflow will not hear of it.
    connect(application, &Core::stateChanged, this, &Backend::stateChanged);
    connect(application, &Core::weightPositionsChanged, this, &Backend::weightPositionsChanged);
    connect(application, &Core::weightPositionsFromLastCycleChanged, this, &Backend::weightPositionsFromLastCycleChanged);
    connect(application, &Core::compensationResultsChanged, this, &Backend::compensationResultsChanged);
    connect(application, &Core::statusChanged, this, &Backend::statusChanged);
    connect(application, &Core::rotationSpeedChanged, this, &Backend::rotationSpeedChanged);
    connect(application, &Core::unbalanceChanged, this, &Backend::unbalanceChanged);
    connect(application, &Core::xyValuesChanged, this, &Backend::xyValuesChanged);
    connect(application, &Core::smoothedUnbalanceChanged, this, &Backend::smoothedUnbalanceChanged);
    connect(application, &Core::smoothedXYValuesChanged, this, &Backend::smoothedXYValuesChanged);
}

ManualBalancingAppPreBalancingAdapter::~ManualBalancingAppPreBalancingAdapter() = default;

// The QPointer turns null when the application object is destroyed, so each call asks anew instead
// of keeping the result. It is const yet returns a non-const pointer, because queries and commands
// share it.
ManualBalancingApplication* ManualBalancingAppPreBalancingAdapter::application() const
{
    if (!m_pApplication)
        QUORVEL_WARN_FAILED_CHECK();
    return m_pApplication.data();
}

// ---- queries

bool ManualBalancingAppPreBalancingAdapter::canReBalance() const
{
    const ManualBalancingApplication* app = application();
    return app && app->canReBalance();
}

ManualBalancingState ManualBalancingAppPreBalancingAdapter::state() const
{
    const ManualBalancingApplication* app = application();
    // Idle also stands in for a missing application, so this value alone does not tell the two
    // cases apart.
    return app ? app->state() : manual_balancing::Idle;
}

QString ManualBalancingAppPreBalancingAdapter::stateName() const
{
    const ManualBalancingApplication* app = application();
    return app ? app->stateName() : QString();
}

const char* ManualBalancingAppPreBalancingAdapter::stateName(ManualBalancingState state) const
{
    const ManualBalancingApplication* app = application();
    // An empty literal instead of null keeps the result usable as a C string.
    return app ? app->stateName(state) : "";
}

ManualBalancingStatus ManualBalancingAppPreBalancingAdapter::status() const
{
    const ManualBalancingApplication* app = application();
    // A default-constructed value is the fallback here and in the value queries that follow.
    return app ? app->status() : ManualBalancingStatus();
}

WeightPositions ManualBalancingAppPreBalancingAdapter::weightPositions() const
{
    const ManualBalancingApplication* app = application();
    return app ? app->weightPositions() : WeightPositions();
}

WeightPositionsCheckResult
ManualBalancingAppPreBalancingAdapter::weightPositionsCheckResult(const WeightPositions& positions) const
{
    const ManualBalancingApplication* app = application();
    return app ? app->weightPositionsCheckResult(positions) : WeightPositionsCheckResult();
}

CompensationResults ManualBalancingAppPreBalancingAdapter::compensationResults() const
{
    const ManualBalancingApplication* app = application();
    return app ? app->compensationResults() : CompensationResults();
}

RotationSpeed ManualBalancingAppPreBalancingAdapter::rotationSpeed() const
{
    const ManualBalancingApplication* app = application();
    return app ? app->rotationSpeed() : RotationSpeed();
}

Unbalance ManualBalancingAppPreBalancingAdapter::unbalance() const
{
    const ManualBalancingApplication* app = application();
    return app ? app->unbalance() : Unbalance();
}

XYValues ManualBalancingAppPreBalancingAdapter::xyValues() const
{
    const ManualBalancingApplication* app = application();
    return app ? app->xyValues() : XYValues();
}

Unbalance ManualBalancingAppPreBalancingAdapter::smoothedUnbalance() const
{
    const ManualBalancingApplication* app = application();
    // The smoothed value is fetched ready-made; this adapter does no averaging of its own.
    return app ? app->smoothedUnbalance() : Unbalance();
}

XYValues ManualBalancingAppPreBalancingAdapter::smoothedXYValues() const
{
    const ManualBalancingApplication* app = application();
    return app ? app->smoothedXYValues() : XYValues();
}

// Does not go through application(), so it logs nothing and keeps returning the storage adapter
// after the application is gone.
const PreBalancingManualBalancingStorageInterface* ManualBalancingAppPreBalancingAdapter::storageInterface() const
{
    return m_pStorageAdapter;
}

PreBalancingManualBalancingStorageInterface* ManualBalancingAppPreBalancingAdapter::storageInterface()
{
    return m_pStorageAdapter;
}

// The argument is ignored and the adapter made in the constructor stays in use. With no return
// value, the log is the only sign of the refusal.
void ManualBalancingAppPreBalancingAdapter::setStorageInterface(PreBalancingManualBalancingStorageInterface*)
{
    QUORVEL_WARN_FAILED_CHECK_MSG(
        "ManualBalancingAppPreBalancingAdapter: curently it is not supported to change the storage interface");
}

// ---- commands: the device's answer alone decides

bool ManualBalancingAppPreBalancingAdapter::changeState(ManualBalancingStateEvent event)
{
    ManualBalancingApplication* app = application();
    // A false result means that the application declined or that there is none; the warning from
    // application() marks the second case. The commands below answer the same way.
    return app && app->changeState(event);
}

bool ManualBalancingAppPreBalancingAdapter::startPreBalancing()
{
    ManualBalancingApplication* app = application();
    return app && app->startPreBalancing();
}

bool ManualBalancingAppPreBalancingAdapter::startReBalancing()
{
    ManualBalancingApplication* app = application();
    return app && app->startReBalancing();
}

bool ManualBalancingAppPreBalancingAdapter::nextState()
{
    ManualBalancingApplication* app = application();
    return app && app->nextState();
}

bool ManualBalancingAppPreBalancingAdapter::nextStateWithWeightPositions(const WeightPositions& info)
{
    ManualBalancingApplication* app = application();
    return app && app->nextStateWithWeightPositions(info);
}

bool ManualBalancingAppPreBalancingAdapter::checkWeightPositions()
{
    ManualBalancingApplication* app = application();
    return app && app->checkWeightPositions();
}

bool ManualBalancingAppPreBalancingAdapter::cancel()
{
    ManualBalancingApplication* app = application();
    return app && app->cancel();
}

bool ManualBalancingAppPreBalancingAdapter::saveAndExit()
{
    ManualBalancingApplication* app = application();
    return app && app->saveAndExit();
}

// The empty body only satisfies the interface: current values travel the other way, through
// rotationSpeedChanged and unbalanceChanged.
void ManualBalancingAppPreBalancingAdapter::updateRotationSpeed(const RotationSpeed&)
{
}

void ManualBalancingAppPreBalancingAdapter::updateUnbalance(const Unbalance&)
{
}

// Unlike the two updates above, weight positions come from the caller, so they are passed on and
// the application's answer is returned.
bool ManualBalancingAppPreBalancingAdapter::updateWeightPositions(const WeightPositions& info)
{
    ManualBalancingApplication* app = application();
    return app && app->updateWeightPositions(info);
}

} // namespace tovren::Quorvel::balancing
