/*
 * Collects weight edits behind a single-shot idle timer and sends the positions held by the data
 * supplier to the application as one push. An edit restarts the timer through update(); its
 * timeout, or an earlier pushPendingEdit(), ends in doUpdateWeights(). The running timer is the
 * only record that an edit waits. When the application refuses the positions, its own are written
 * back to the supplier.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWeightsUpdater.h"

#include "gui/ui/src/Middleware/utils/FeatureSettings.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancingApplicationInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingAnnouncedWrites.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QtGlobal>

namespace tovren::Quorvel::prebalancing {

using Supplier = supplier::PreBalancingDataSupplier;

namespace {

const QString kKeyPrefix = QStringLiteral("features/PreBalancingWeightsUpdater/");
constexpr int kDefaultIdleTime = 500;
constexpr int kMinimumIdleTime = 50;
constexpr int kMaximumIdleTime = 5000;

} // namespace

PreBalancingWeightsUpdater::PreBalancingWeightsUpdater(QObject* parent) : QObject(parent)
{
    m_enabled = FeatureSettings::value(kKeyPrefix + QStringLiteral("enabled"), true).toBool();
    const int idleTime = FeatureSettings::value(kKeyPrefix + QStringLiteral("idleTime"), kDefaultIdleTime).toInt();
    m_timer.setObjectName(QStringLiteral("weightsUpdateIdleTimer"));
    m_timer.setSingleShot(true);
    // Keeps the configured time within 50 to 5000 ms: 20 becomes 50, 500 stays and 9000 becomes
    // 5000. Text that is no number reads as 0 and so also becomes 50.
    m_timer.setInterval(qBound(kMinimumIdleTime, idleTime, kMaximumIdleTime));
    connect(&m_timer, &QTimer::timeout, this, &PreBalancingWeightsUpdater::timeout);
}

// A pending push is dropped with the timer.
PreBalancingWeightsUpdater::~PreBalancingWeightsUpdater() = default;

log4cxx::LoggerPtr PreBalancingWeightsUpdater::getLogger()
{
    static const log4cxx::LoggerPtr logger =
        log4cxx::Logger::getLogger("tovren.Quorvel.prebalancing.PreBalancingWeightsUpdater");
    return logger;
}

void PreBalancingWeightsUpdater::setApp(PreBalancingManualBalancingApplicationInterface* app)
{
    QUORVEL_TRACE(getLogger(), "setApp()");
    log4cxx::helpers::BlockScope block;
    if (app == m_pApp) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    m_pApp = app;
}

void PreBalancingWeightsUpdater::update()
{
    // With the feature disabled the timer never starts, so pushPendingEdit() finds nothing to push
    // either.
    if (!m_enabled)
        return;
    QUORVEL_TRACE(getLogger(), "update()");
    log4cxx::helpers::BlockScope block;
    // Starting a running timer restarts it: with 500 ms, edits at 0, 200 and 400 ms lead to one
    // push at about 900 ms.
    m_timer.start();
}

void PreBalancingWeightsUpdater::pushPendingEdit()
{
    if (!m_timer.isActive())
        return;
    QUORVEL_TRACE(getLogger(), "pushPendingEdit()");
    log4cxx::helpers::BlockScope block;
    // Stopped before the push, as the timeout would otherwise push the same edit a second time.
    m_timer.stop();
    doUpdateWeights();
}

void PreBalancingWeightsUpdater::timeout()
{
    if (!m_enabled)
        return;
    QUORVEL_TRACE(getLogger(), "timeout()");
    log4cxx::helpers::BlockScope block;
    doUpdateWeights();
}

void PreBalancingWeightsUpdater::doUpdateWeights()
{
    QUORVEL_TRACE(getLogger(), "doUpdateWeights()");
    log4cxx::helpers::BlockScope block;
    if (!m_pApp) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    // Read at push time, so one call carries the result of all edits since the last push.
    const manual_balancing::WeightPositions positions = Supplier::weightPositions();
    if (m_pApp->updateWeightPositions(positions))
        return;
    QUORVEL_WARN(getLogger(), "could not change weight positions");
    {
        log4cxx::helpers::BlockScope positionsBlock;
        positions.log();
    }
    // The engine goes on with its own positions (a later command sends none), so the flange shows
    // those instead of the refused edit. The next edit tries again.
    supplier::PreBalancingAnnouncedWrites::setWeightPositions(m_pApp->weightPositions());
}

} // namespace tovren::Quorvel::prebalancing
