/*
 * Holds the sets of one module in a cache and turns each report into at most one change signal.
 * Both report methods update the cache first and hand the resulting change to announce(), so a
 * directly connected slot reads the new active set. The commands and the export do nothing here
 * and return false; they are virtual for subclasses to override.
 */
#include "platform/application/DataMonitoringModule.h"

namespace tovren::Application {

using common_messages::monitoring::CMonitoringSet;

DataMonitoringModule::DataMonitoringModule(Enums::MonitoringModule moduleId, QObject* parent)
    : QObject(parent)
    , m_moduleId(moduleId)
{
}

DataMonitoringModule::~DataMonitoringModule() = default;

log4cxx::LoggerPtr DataMonitoringModule::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Application.DataMonitoringModule");
    return logger;
}

CMonitoringSet DataMonitoringModule::getCachedActiveSet() const
{
    return m_sets.activeSet();
}

CMonitoringSet DataMonitoringModule::getCachedSet(int setNumber) const
{
    return m_sets.set(setNumber);
}

QList<int> DataMonitoringModule::cachedSetNumbers() const
{
    return m_sets.setNumbers();
}

bool DataMonitoringModule::sendActiveSet(const CMonitoringSet&)
{
    return false;
}

bool DataMonitoringModule::switchActiveSet(unsigned char)
{
    return false;
}

bool DataMonitoringModule::canExport() const
{
    return false;
}

bool DataMonitoringModule::exportSupervisionData(const QString&)
{
    return false;
}

void DataMonitoringModule::reportSet(const CMonitoringSet& set, bool active)
{
    announce(m_sets.store(set, active));
}

bool DataMonitoringModule::reportActiveSetNumber(int setNumber)
{
    // Tested before activating, so an unknown number leaves the cache as it was.
    if (!m_sets.hasSet(setNumber))
        return false;
    announce(m_sets.activate(setNumber));
    // True means the set is held, even if announce() found nothing to signal.
    return true;
}

void DataMonitoringModule::announce(const DeviceSetCache<CMonitoringSet>::Change& change)
{
    // The library reads the active set again either way, so one signal covers both.
    if (change.activeSwitched || change.activeValues)
        emit activeSetChanged(m_moduleId);
}

} // namespace tovren::Application
