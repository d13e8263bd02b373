/*
 * Holds a copy of the AE parameters the application has cached, offers it to the tree and sends it
 * back as one record. reloadRecord() replaces the copy and builds the tree anew, while a value
 * change signalled by the parent copies the cache and passes the model on to takeDeviceValues().
 * Sensor changes of the record are relayed through one stored connection.
 */
#include "gui/ui/src/Middleware/reflectable/ReflectableCAEParametersParameters.h"

#include "gui/ui/src/Middleware/reflectable/CAEParametersReflectableDataTreePopulator.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::reflectable {

using common_messages::monitoring::ae::CAEParameters;

ReflectableCAEParametersParameters::ReflectableCAEParametersParameters(QObject* parent)
    : ReflectableDataMonitoringParameters(parent)
    , m_pPopulator(new CAEParametersReflectableDataTreePopulator(this))
{
    connectParent(SIGNAL(dataMonitoringCAEParametersValueChange(QAbstractItemModel*, bool&)),
                  SLOT(dataMonitoringCAEParametersChange(QAbstractItemModel*, bool&)));
    requireConnection(relaySensorChanges());
    if (!isValid())
        QUORVEL_WARN_FAILED_CHECK();
}

ReflectableCAEParametersParameters::~ReflectableCAEParametersParameters() = default;

general::GeneralDataClassTreePopulatorInterface* ReflectableCAEParametersParameters::populator() const
{
    return m_pPopulator;
}

bool ReflectableCAEParametersParameters::relaySensorChanges()
{
    // The handle is kept so that reloadRecord() can cut this one connection and leave others on
    // the record alone.
    m_sensorRelay = connect(&m_record, &CAEParameters::aEParametersSensorsChanged, this,
                            &ReflectableCAEParametersParameters::aEParametersSensorsChanged);
    return m_sensorRelay;
}

bool ReflectableCAEParametersParameters::send(bool)
{
    return sendAndWait([this] {
        m_pApplication->sendParameters(m_record);
        return true;
    });
}

void ReflectableCAEParametersParameters::reloadRecord()
{
    // Taking in another record is no edit of the sensors; the view must not hear of it as one.
    disconnect(m_sensorRelay);
    m_record = m_pApplication ? m_pApplication->getCachedParameters() : CAEParameters();
    rebuildTree();
    // Connected again only after the rebuild, so that nothing the record signals during copy or
    // rebuild is relayed. Without the disconnect above, each reload would add a connection and one
    // change would be relayed twice.
    relaySensorChanges();
}

void ReflectableCAEParametersParameters::dataMonitoringCAEParametersChange(QAbstractItemModel* model, bool& updated)
{
    updated = false;
    if (!m_pApplication)
        return;
    m_record = m_pApplication->getCachedParameters();
    takeDeviceValues(model, updated);
}

void ReflectableCAEParametersParameters::dataMonitoringAEParametersSensorChange(const QObject*, int,
                                                                               QAbstractItemModel* model, bool& updated)
{
    refreshKeepingOriginalValues(model, updated);
}

} // namespace tovren::Quorvel::reflectable
