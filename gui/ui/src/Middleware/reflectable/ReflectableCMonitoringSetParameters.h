#pragma once

#include "gui/ui/src/Middleware/reflectable/ReflectableDataMonitoringParameters.h"
#include "platform/application/Enums.h"
#include "platform/common_messages/monitoring/CMonitoringSet.h"

namespace tovren::Application {
class DataMonitoringModule;
}

namespace tovren::Quorvel::reflectable {

class CMonitoringSetReflectableDataTreePopulator;

// The source of the monitoring set a module of the device runs; the set names its module.
class ReflectableCMonitoringSetParameters : public ReflectableDataMonitoringParameters
{
    Q_OBJECT

public:
    explicit ReflectableCMonitoringSetParameters(QObject* parent);
    ~ReflectableCMonitoringSetParameters() override;

    // To the set's own module only: a set that names no module is refused (warning). With switchSet
    // the module is asked to run the set of the record's number instead.
    bool send(bool switchSet) override;
    QObject* record() override { return &m_record; }
    general::GeneralDataClassTreePopulatorInterface* populator() const override;
    void reloadRecord() override;

signals:
    void modifiedUpdated(const QObject* object, int propertyIndex);
    void limitConfigurationChanged(const QObject* object, int propertyIndex);
    void reflectableSelected(const QObject* object, int propertyIndex);
    void reflectableChanged(const QObject* object, int propertyIndex);
    void assignedChannelLimitHidden(const QObject* object, int propertyIndex);

public slots:
    void dataMonitoringCMonitoringSetChange(QAbstractItemModel* model, bool& updated);
    // A limit was edited; the edited values stay marked as modified.
    void dataMonitoringLimitChange(const QObject* object, int propertyIndex, QAbstractItemModel* model, bool& updated);
    void changeAssignedMonitoringModule(Application::Enums::MonitoringModule module);

private:
    // The record's module; a set that names none reads from the first module (warning).
    Application::DataMonitoringModule* activeModule() const;
    common_messages::monitoring::CMonitoringSet cachedActiveSet() const;
    bool relayLimitConfigurationChanges();

    common_messages::monitoring::CMonitoringSet m_record{this};
    CMonitoringSetReflectableDataTreePopulator* m_pPopulator = nullptr;
    QMetaObject::Connection m_limitConfigurationRelay;
};

} // namespace tovren::Quorvel::reflectable
