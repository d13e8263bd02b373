/*
 * Takes over the balancing application the parent announces, a null one included, and has the
 * subclass load its record and tree from it.
 */
#include "gui/ui/src/Middleware/reflectable/ReflectableBalancingParameters.h"

namespace tovren::Quorvel::reflectable {

ReflectableBalancingParameters::ReflectableBalancingParameters(QObject* parent) : ReflectableParameters(parent)
{
    connectParent(SIGNAL(parameterChanged(tovren::Application::BalancingApplication*)),
                  SLOT(changeBalancing(tovren::Application::BalancingApplication*)));
}

ReflectableBalancingParameters::~ReflectableBalancingParameters() = default;

void ReflectableBalancingParameters::changeBalancing(tovren::Application::BalancingApplication* application)
{
    // Stored first, because the subclasses read m_pApplication in reloadRecord().
    m_pApplication = application;
    reloadRecord();
}

} // namespace tovren::Quorvel::reflectable
