/*
 * Keeps one screen handler per key: handler() returns the cached object and otherwise has
 * createHandler() build the class that the table names. The handlers become Qt children of the
 * provider, which is why its destructor deletes nothing itself.
 */
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingScreenHandlerProvider.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScreenHandler.h"

namespace tovren::Quorvel::prebalancing::provider {

namespace {

const QVector<PreBalancingProvider::ProvidedClass>& handlerClasses()
{
    static const QVector<PreBalancingProvider::ProvidedClass> table = {
        {PreBalancingScreenHandlerProvider::HANDLER_CONFIGURATION_SETTINGS,
         "tovren::Quorvel::prebalancing::handler::PreBalancingConfigurationSettingsScreenHandler", {}},
        {PreBalancingScreenHandlerProvider::HANDLER_CONFIGURATION_SCREW_MASSES,
         "tovren::Quorvel::prebalancing::handler::PreBalancingConfigurationScrewMassesScreenHandler", {}},
        {PreBalancingScreenHandlerProvider::HANDLER_CONFIGURATION_WEIGHT_DELTAS,
         "tovren::Quorvel::prebalancing::handler::PreBalancingConfigurationWeightDeltasScreenHandler", {}},
        {PreBalancingScreenHandlerProvider::HANDLER_WORKFLOW,
         "tovren::Quorvel::prebalancing::handler::PreBalancingWorkflowScreenHandler", {}},
    };
    return table;
}

} // namespace

PreBalancingScreenHandlerProvider::PreBalancingScreenHandlerProvider(QObject* parent)
    : PreBalancingProvider(parent)
{
}

PreBalancingScreenHandlerProvider::~PreBalancingScreenHandlerProvider() = default;

PreBalancingScreenHandler* PreBalancingScreenHandlerProvider::handler(Handler key)
{
    if (PreBalancingScreenHandler* cached = m_cache.value(key))
        return handOut(cached);
    return createHandler(key);
}

PreBalancingScreenHandler* PreBalancingScreenHandlerProvider::createHandler(Handler key)
{
    // NO_HANDLER has no early return and no row in the table, so it ends in null with the WARN,
    // where the monitor provider stays silent for its zero key.
    return createCached(m_cache, handlerClasses(), key, {this, nullptr});
}

void PreBalancingScreenHandlerProvider::release()
{
    // A key missing from this list is not freed here, so a new handler that should go between
    // steps must be added.
    releaseKeys(m_cache, {HANDLER_WORKFLOW});
}

} // namespace tovren::Quorvel::prebalancing::provider
