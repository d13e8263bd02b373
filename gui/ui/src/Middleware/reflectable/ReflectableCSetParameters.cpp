/*
 * Keeps the device's active balancing set as a record between the application's cache and the
 * tree. A new application leads to a reload with a fresh tree, and a value change signalled by the
 * parent refreshes the record and passes the model on.
 */
#include "gui/ui/src/Middleware/reflectable/ReflectableCSetParameters.h"

#include "gui/ui/src/Middleware/reflectable/CSetReflectableDataTreePopulator.h"

namespace tovren::Quorvel::reflectable {

using common_messages::balancing::CSet;

ReflectableCSetParameters::ReflectableCSetParameters(QObject* parent)
    : ReflectableBalancingParameters(parent)
    , m_pPopulator(new CSetReflectableDataTreePopulator(this))
{
    connectParent(SIGNAL(balancingCSetValueChange(QAbstractItemModel*, bool&)),
                  SLOT(balancingCSetChange(QAbstractItemModel*, bool&)));
}

ReflectableCSetParameters::~ReflectableCSetParameters() = default;

general::GeneralDataClassTreePopulatorInterface* ReflectableCSetParameters::populator() const
{
    return m_pPopulator;
}

bool ReflectableCSetParameters::send(bool switchSet)
{
    // The application itself is the target here, and what sendSetOrSwitch() returns becomes the
    // result of the step.
    return sendAndWait([this, switchSet] { return sendSetOrSwitch(m_pApplication.data(), m_record, switchSet); });
}

void ReflectableCSetParameters::reloadRecord()
{
    m_record = m_pApplication ? m_pApplication->getCachedActiveSet() : CSet();
    rebuildTree();
}

void ReflectableCSetParameters::balancingCSetChange(QAbstractItemModel* model, bool& updated)
{
    // The caller's flag gets a definite value even when no application is there to read from.
    updated = false;
    if (!m_pApplication)
        return;
    m_record = m_pApplication->getCachedActiveSet();
    takeDeviceValues(model, updated);
}

} // namespace tovren::Quorvel::reflectable
