/*
 * Keeps the balancing module's parameters as one record between the application's cache and the
 * tree. An application change reaches reloadRecord() through the base class and builds the tree
 * anew; a value change signalled by the parent copies the cache and leaves the model to
 * takeDeviceValues().
 */
#include "gui/ui/src/Middleware/reflectable/ReflectableCModuleParametersParameters.h"

#include "gui/ui/src/Middleware/reflectable/CModuleParametersReflectableDataTreePopulator.h"

namespace tovren::Quorvel::reflectable {

using common_messages::balancing::CModuleParameters;

ReflectableCModuleParametersParameters::ReflectableCModuleParametersParameters(QObject* parent)
    : ReflectableBalancingParameters(parent)
    , m_pPopulator(new CModuleParametersReflectableDataTreePopulator(this))
{
    connectParent(SIGNAL(balancingCModuleParametersValueChange(QAbstractItemModel*, bool&)),
                  SLOT(balancingCModuleParametersChange(QAbstractItemModel*, bool&)));
}

ReflectableCModuleParametersParameters::~ReflectableCModuleParametersParameters() = default;

general::GeneralDataClassTreePopulatorInterface* ReflectableCModuleParametersParameters::populator() const
{
    return m_pPopulator;
}

bool ReflectableCModuleParametersParameters::send(bool)
{
    // The true only says that the parameters were handed to the application; it carries no answer
    // from the device.
    return sendAndWait([this] {
        m_pApplication->sendModuleParameters(m_record);
        return true;
    });
}

void ReflectableCModuleParametersParameters::reloadRecord()
{
    m_record = m_pApplication ? m_pApplication->getCachedModuleParameters() : CModuleParameters();
    rebuildTree();
}

void ReflectableCModuleParametersParameters::balancingCModuleParametersChange(QAbstractItemModel* model, bool& updated)
{
    // Set before the early return, so a caller also gets a definite false when there is no
    // application.
    updated = false;
    if (!m_pApplication)
        return;
    m_record = m_pApplication->getCachedModuleParameters();
    takeDeviceValues(model, updated);
}

} // namespace tovren::Quorvel::reflectable
