/*
 * Finds monitoring modules by id, forwards set commands to them and relays their set changes,
 * while it caches the parameters, status and error status itself. The report methods store a
 * record before they emit, so a directly connected slot already reads the new value. The other
 * commands are virtual and return false here, for a subclass with a transport to override. A
 * module must be added before its set can be read or sent.
 */
#include "platform/application/DataMonitoringApplication.h"

#include "platform/application/DataMonitoringModule.h"
#include "platform/application/Device.h"
#include "platform/common_messages/RecordMetaTypes.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Application {

using common_messages::monitoring::CErrorStatus;
using common_messages::monitoring::CMonitoringSet;
using common_messages::monitoring::CMonitoringStatus;
using common_messages::monitoring::ae::CAEParameters;

DataMonitoringApplication::DataMonitoringApplication(QObject* parent)
    : QObject(parent)
{
    // Receivers in the GUI thread get the packets queued, which needs the types known by name.
    common_messages::registerRecordMetaTypes();
}

DataMonitoringApplication::~DataMonitoringApplication() = default;

log4cxx::LoggerPtr DataMonitoringApplication::getLogger()
{
    static const log4cxx::LoggerPtr logger =
        log4cxx::Logger::getLogger("tovren.Application.DataMonitoringApplication");
    return logger;
}

Device* DataMonitoringApplication::device() const
{
    // Null both without a parent and for a parent that is not a Device.
    return qobject_cast<Device*>(parent());
}

CMonitoringSet DataMonitoringApplication::getCachedActiveSet(Enums::MonitoringModule module) const
{
    const DataMonitoringModule* candidate = moduleById(module);
    if (!candidate) {
        QUORVEL_WARN_FAILED_CHECK();
        return CMonitoringSet();
    }
    return candidate->getCachedActiveSet();
}

CAEParameters DataMonitoringApplication::getCachedParameters() const
{
    return m_parameters;
}

bool DataMonitoringApplication::sendParameters(const CAEParameters&)
{
    return false;
}

bool DataMonitoringApplication::sendStatus(const CMonitoringStatus&)
{
    return false;
}

bool DataMonitoringApplication::sendActiveSet(const CMonitoringSet& set)
{
    // The number comes from the record itself; a value that matches no added module ends in the
    // warning below, with nothing sent.
    DataMonitoringModule* module = moduleById(Enums::MonitoringModule(set.getActiveModule()));
    if (!module) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    return module->sendActiveSet(set);
}

bool DataMonitoringApplication::requestActiveSet(Enums::MonitoringModule)
{
    return false;
}

bool DataMonitoringApplication::requestParameters()
{
    return false;
}

bool DataMonitoringApplication::isSetChangeAllowed(Enums::MonitoringModule module) const
{
    // An unknown module is never changeable; the status is asked only once the module is found.
    return moduleById(module) && !m_status.isStarted(module);
}

DataMonitoringModule* DataMonitoringApplication::moduleById(Enums::MonitoringModule module) const
{
    for (DataMonitoringModule* candidate : m_modules) {
        if (candidate->moduleId() == module)
            return candidate;
    }
    return nullptr;
}

bool DataMonitoringApplication::addModule(DataMonitoringModule* module)
{
    // The null test must come first, as the lookup reads the module's id. A refused module keeps
    // the parent it had, so its ownership does not change.
    if (!module || moduleById(module->moduleId())) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    // From here on the module is deleted together with this block.
    module->setParent(this);
    m_modules.append(module);
    connect(module, &DataMonitoringModule::activeSetChanged, this, &DataMonitoringApplication::activeSetChanged);
    return true;
}

void DataMonitoringApplication::reportParameters(const CAEParameters& parameters)
{
    m_parameters = parameters;
    emit parametersChanged();
}

void DataMonitoringApplication::reportStatus(const CMonitoringStatus& status)
{
    m_status = status;
    emit statusChanged();
}

void DataMonitoringApplication::reportErrorStatus(const CErrorStatus& errorStatus)
{
    m_errorStatus = errorStatus;
    emit errorStatusChanged();
}

} // namespace tovren::Application
