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
    // The device answers every command through the change signals, so the answer of the call
    // itself tells nothing the wait does not.
    return sendAndWait([this, switchSet] {
        unsigned char number = 0;
        if (!switchSet)
            m_pApplication->sendActiveSet(m_record);
        else if (deviceSetNumber(m_record.setNumber(), number))
            m_pApplication->switchActiveSet(number);
        else
            return false;
        return true;
    });
}

void ReflectableCSetParameters::reloadRecord()
{
    m_record = m_pApplication ? m_pApplication->getCachedActiveSet() : CSet();
    rebuildTree();
}

void ReflectableCSetParameters::balancingCSetChange(QAbstractItemModel* model, bool& updated)
{
    updated = false;
    if (!m_pApplication)
        return;
    m_record = m_pApplication->getCachedActiveSet();
    takeDeviceValues(model, updated);
}

} // namespace tovren::Quorvel::reflectable
