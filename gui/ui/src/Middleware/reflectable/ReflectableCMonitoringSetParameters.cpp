/*
 * Holds a copy of the active set of one monitoring module and relays the record's signals to the
 * view. The module number inside the record decides which module is read from and sent to, so
 * changing that number redirects both. Reading falls back to the first module when the number is
 * negative, while sending refuses. Reloads build the tree anew; device changes and limit edits
 * work on the model they are given.
 */
#include "gui/ui/src/Middleware/reflectable/ReflectableCMonitoringSetParameters.h"

#include "gui/ui/src/Middleware/reflectable/CMonitoringSetReflectableDataTreePopulator.h"
#include "platform/application/DataMonitoringModule.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::reflectable {

using common_messages::monitoring::CMonitoringSet;
using Application::DataMonitoringModule;
using Application::Enums;

ReflectableCMonitoringSetParameters::ReflectableCMonitoringSetParameters(QObject* parent)
    : ReflectableDataMonitoringParameters(parent)
    , m_pPopulator(new CMonitoringSetReflectableDataTreePopulator(this))
{
    connectParent(SIGNAL(dataMonitoringCMonitoringSetValueChange(QAbstractItemModel*, bool&)),
                  SLOT(dataMonitoringCMonitoringSetChange(QAbstractItemModel*, bool&)));
    connectParent(SIGNAL(assignedMonitoringModuleChanged(Application::Enums::MonitoringModule)),
                  SLOT(changeAssignedMonitoringModule(Application::Enums::MonitoringModule)));
    requireConnection(connect(&m_record, &CMonitoringSet::modifiedUpdated, this,
                              &ReflectableCMonitoringSetParameters::modifiedUpdated));
    requireConnection(relayLimitConfigurationChanges());
    requireConnection(connect(&m_record, &CMonitoringSet::reflectableSelected, this,
                              &ReflectableCMonitoringSetParameters::reflectableSelected));
    requireConnection(connect(&m_record, &CMonitoringSet::reflectableChanged, this,
                              &ReflectableCMonitoringSetParameters::reflectableChanged));
    requireConnection(connect(&m_record, &CMonitoringSet::assignedChannelLimitHidden, this,
                              &ReflectableCMonitoringSetParameters::assignedChannelLimitHidden));
    if (!isValid())
        QUORVEL_WARN_FAILED_CHECK();
}

ReflectableCMonitoringSetParameters::~ReflectableCMonitoringSetParameters() = default;

general::GeneralDataClassTreePopulatorInterface* ReflectableCMonitoringSetParameters::populator() const
{
    return m_pPopulator;
}

bool ReflectableCMonitoringSetParameters::relayLimitConfigurationChanges()
{
    // This connection alone is stored, because reloadRecord() cuts it for the time of a reload;
    // the other relays stay connected throughout.
    m_limitConfigurationRelay = connect(&m_record, &CMonitoringSet::limitConfigurationChanged, this,
                                        &ReflectableCMonitoringSetParameters::limitConfigurationChanged);
    return m_limitConfigurationRelay;
}

DataMonitoringModule* ReflectableCMonitoringSetParameters::activeModule() const
{
    // A negative number means that the set names no module: -1, for example, gives a warning and
    // then MonitoringModule1. The result is null without an application, so callers must check it.
    int module = m_record.getActiveModule();
    if (module < 0) {
        QUORVEL_WARN_FAILED_CHECK();
        module = Enums::MonitoringModule1;
    }
    return m_pApplication ? m_pApplication->moduleById(static_cast<Enums::MonitoringModule>(module)) : nullptr;
}

CMonitoringSet ReflectableCMonitoringSetParameters::cachedActiveSet() const
{
    const DataMonitoringModule* module = activeModule();
    // With no module found the record itself is returned, so the callers assign its own values
    // back and the shown set stays instead of being replaced by an empty one.
    return module ? module->getCachedActiveSet() : m_record;
}

bool ReflectableCMonitoringSetParameters::send(bool switchSet)
{
    return sendAndWait([this, switchSet] {
        // Reading may fall back to the first module; sending there would overwrite a set of a
        // module the operator never chose.
        const int moduleId = m_record.getActiveModule();
        if (moduleId < 0) {
            QUORVEL_WARN_FAILED_CHECK();
            return false;
        }
        DataMonitoringModule* module = m_pApplication->moduleById(static_cast<Enums::MonitoringModule>(moduleId));
        // A number the application has no module for gives null here and ends as a refused send.
        return module && sendSetOrSwitch(module, m_record, switchSet);
    });
}

void ReflectableCMonitoringSetParameters::reloadRecord()
{
    // Taking in another set is no edit of its limits; the view must not hear of it as one.
    disconnect(m_limitConfigurationRelay);
    // The number in the old record picks the module, so the lookup has to come before the record
    // is replaced.
    m_record = m_pApplication ? cachedActiveSet() : CMonitoringSet();
    rebuildTree();
    // Connected after the rebuild, and once per reload, to match the single disconnect above.
    relayLimitConfigurationChanges();
}

void ReflectableCMonitoringSetParameters::dataMonitoringCMonitoringSetChange(QAbstractItemModel* model, bool& updated)
{
    updated = false;
    if (!m_pApplication)
        return;
    m_record = cachedActiveSet();
    takeDeviceValues(model, updated);
}

void ReflectableCMonitoringSetParameters::dataMonitoringLimitChange(const QObject*, int, QAbstractItemModel* model,
                                                                   bool& updated)
{
    // No cache is read here: the record already holds the edit, and copying the device's set over
    // it would lose that edit.
    refreshKeepingOriginalValues(model, updated);
}

void ReflectableCMonitoringSetParameters::changeAssignedMonitoringModule(Application::Enums::MonitoringModule module)
{
    // This slot fetches no set from the new module; cachedActiveSet() and send() use the number at
    // their next call.
    m_record.setActiveModule(module);
}

} // namespace tovren::Quorvel::reflectable
