#include "platform/application/DataMonitoringApplication.h"

#include "platform/application/DataMonitoringModule.h"
#include "platform/common_messages/RecordMetaTypes.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Application {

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

CAEParameters DataMonitoringApplication::getCachedParameters() const
{
    return m_parameters;
}

bool DataMonitoringApplication::sendParameters(const CAEParameters&)
{
    return false;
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
    if (!module || moduleById(module->moduleId())) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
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

} // namespace tovren::Application
