#pragma once

#include "gui/ui/src/Middleware/reflectable/ReflectableDataMonitoringParameters.h"
#include "platform/common_messages/monitoring/ae/CAEParameters.h"

namespace tovren::Quorvel::reflectable {

class CAEParametersReflectableDataTreePopulator;

// The source of the AE parameters the monitoring modules of a device share.
class ReflectableCAEParametersParameters : public ReflectableDataMonitoringParameters
{
    Q_OBJECT

public:
    explicit ReflectableCAEParametersParameters(QObject* parent);
    ~ReflectableCAEParametersParameters() override;

    // One record for the whole block: switchSet is ignored.
    bool send(bool switchSet) override;
    QObject* record() override { return &m_record; }
    general::GeneralDataClassTreePopulatorInterface* populator() const override;
    void reloadRecord() override;

signals:
    void aEParametersSensorsChanged(const QObject* object, int propertyIndex);

public slots:
    void dataMonitoringCAEParametersChange(QAbstractItemModel* model, bool& updated);
    // A sensor edit changed which fields apply; the edited values stay marked as modified.
    void dataMonitoringAEParametersSensorChange(const QObject* object, int propertyIndex, QAbstractItemModel* model,
                                                bool& updated);

private:
    bool relaySensorChanges();

    common_messages::monitoring::ae::CAEParameters m_record{this};
    CAEParametersReflectableDataTreePopulator* m_pPopulator = nullptr;
    QMetaObject::Connection m_sensorRelay;
};

} // namespace tovren::Quorvel::reflectable
