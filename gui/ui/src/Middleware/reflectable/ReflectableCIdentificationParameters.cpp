/*
 * Copies the identification the application has cached into its own record and lets the tree show
 * it. Data flows one way: reloads and value changes signalled by the parent come in, and send()
 * turns everything down.
 */
#include "gui/ui/src/Middleware/reflectable/ReflectableCIdentificationParameters.h"

#include "gui/ui/src/Middleware/general/GeneralDataClassTreeCursor.h"
#include "gui/ui/src/Middleware/reflectable/CIdentificationReflectableDataTreePopulator.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::reflectable {

using common_messages::general::CIdentification;

ReflectableCIdentificationParameters::ReflectableCIdentificationParameters(QObject* parent)
    : ReflectableDeviceParameters(parent)
    , m_pPopulator(new CIdentificationReflectableDataTreePopulator(this))
{
    connectParent(SIGNAL(generalIdentificationParametersChange(QAbstractItemModel*, bool&)),
                  SLOT(identificationParametersChange(QAbstractItemModel*, bool&)));
    if (!isValid())
        QUORVEL_WARN_FAILED_CHECK();
}

ReflectableCIdentificationParameters::~ReflectableCIdentificationParameters() = default;

general::GeneralDataClassTreePopulatorInterface* ReflectableCIdentificationParameters::populator() const
{
    return m_pPopulator;
}

bool ReflectableCIdentificationParameters::send(bool)
{
    return false;
}

void ReflectableCIdentificationParameters::reloadRecord()
{
    // Without an application a default identification takes the place of the last device's values.
    m_record = m_pApplication ? m_pApplication->getCachedIdentification() : CIdentification();
    rebuildTree();
    // The flag is set after rebuildTree(), as a root made by the rebuild would not carry a mark
    // set earlier. The cursor may have no item, hence the check.
    if (general::GeneralDataClass* root = cursor()->item())
        root->setFlag(general::GeneralDataClass::ROOT_IDENTIFICATION, true);
}

void ReflectableCIdentificationParameters::identificationParametersChange(QAbstractItemModel* model, bool& updated)
{
    updated = false;
    if (!m_pApplication)
        return;
    m_record = m_pApplication->getCachedIdentification();
    takeDeviceValues(model, updated);
}

} // namespace tovren::Quorvel::reflectable
