/*
 * Keeps one monitor per key: monitor() answers from m_cache and on a miss falls through to
 * createMonitor(), which builds the class that the table names for that key.
 */
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingMonitorProvider.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingMonitor.h"

namespace tovren::Quorvel::prebalancing::provider {

namespace {

const QVector<PreBalancingProvider::ProvidedClass>& monitorClasses()
{
    static const QVector<PreBalancingProvider::ProvidedClass> table = {
        {PreBalancingMonitorProvider::MONITOR_CONFIGURATION,
         "tovren::Quorvel::prebalancing::monitor::PreBalancingConfigurationMonitor", {}},
        {PreBalancingMonitorProvider::MONITOR_WORKFLOW,
         "tovren::Quorvel::prebalancing::monitor::PreBalancingWorkflowMonitor", {}},
    };
    return table;
}

} // namespace

PreBalancingMonitorProvider::PreBalancingMonitorProvider(QObject* parent)
    : PreBalancingProvider(parent)
{
}

// No deletes are needed here: createMonitor() passes this as the Qt parent, so the monitors go
// with the provider's children.
PreBalancingMonitorProvider::~PreBalancingMonitorProvider() = default;

PreBalancingMonitor* PreBalancingMonitorProvider::monitor(Monitor key)
{
    if (PreBalancingMonitor* cached = m_cache.value(key))
        return handOut(cached);
    return createMonitor(key);
}

PreBalancingMonitor* PreBalancingMonitorProvider::createMonitor(Monitor key)
{
    // A step without monitor is no failure.
    if (key == NO_MONITOR)
        return nullptr;
    return createCached(m_cache, monitorClasses(), key, {this, nullptr});
}

void PreBalancingMonitorProvider::release()
{
    // Only the listed key can be freed; adding MONITOR_CONFIGURATION would end its stay for the
    // provider's life.
    releaseKeys(m_cache, {MONITOR_WORKFLOW});
}

} // namespace tovren::Quorvel::prebalancing::provider
