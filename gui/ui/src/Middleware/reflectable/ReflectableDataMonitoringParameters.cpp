#include "gui/ui/src/Middleware/reflectable/ReflectableDataMonitoringParameters.h"

namespace tovren::Quorvel::reflectable {

ReflectableDataMonitoringParameters::ReflectableDataMonitoringParameters(QObject* parent) : ReflectableParameters(parent)
{
    connectParent(SIGNAL(parameterChanged(tovren::Application::DataMonitoringApplication*)),
                  SLOT(changeDataMonitoring(tovren::Application::DataMonitoringApplication*)));
}

ReflectableDataMonitoringParameters::~ReflectableDataMonitoringParameters() = default;

void ReflectableDataMonitoringParameters::changeDataMonitoring(tovren::Application::DataMonitoringApplication* application)
{
    m_pApplication = application;
    reloadRecord();
}

} // namespace tovren::Quorvel::reflectable
