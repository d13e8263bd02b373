#pragma once

#include "platform/application/Enums.h"
#include "platform/common_messages/monitoring/CMeasurementData.h"
#include "platform/common_messages/monitoring/CSetupData.h"
#include "platform/common_messages/monitoring/ae/CAEParameters.h"

#include <log4cxx/logger.h>

#include <QList>
#include <QObject>

namespace tovren::Application {

class DataMonitoringModule;

// The AE monitoring block of a device: its modules and the AE parameters they share. Commands queue
// a record to the device and return at once; the answer comes later through the change signals.
class DataMonitoringApplication : public QObject
{
    Q_OBJECT

public:
    explicit DataMonitoringApplication(QObject* parent = nullptr);
    ~DataMonitoringApplication() override;

    static log4cxx::LoggerPtr getLogger();

    // A copy of the cache; a default record while the device has reported nothing.
    virtual common_messages::monitoring::ae::CAEParameters getCachedParameters() const;
    // True when the command was queued. A bare block has no transport and queues nothing.
    virtual bool sendParameters(const common_messages::monitoring::ae::CAEParameters& parameters);

    // Null for a module the device lacks.
    virtual DataMonitoringModule* moduleById(Enums::MonitoringModule module) const;

signals:
    // Relayed from the module: its active set was reported or it runs another set.
    void activeSetChanged(tovren::Application::Enums::MonitoringModule module);
    // The AE parameters were reported (also unchanged, when the device refused a command).
    void parametersChanged();
    // The monitoring status or the error status was reported.
    void statusChanged();
    void errorStatusChanged();

    // One packet per emission, from the device's receiving thread: connect directly only where the
    // slot is thread-safe. The record is valid until the slot returns.
    void measurementDataReceived(const common_messages::monitoring::CMeasurementData& data);
    void setupDataReceived(const common_messages::monitoring::CSetupData& data);

protected:
    // Takes the module as a child; one module per id, so a second one with a known id is refused.
    bool addModule(DataMonitoringModule* module);
    void reportParameters(const common_messages::monitoring::ae::CAEParameters& parameters);

private:
    QList<DataMonitoringModule*> m_modules;
    common_messages::monitoring::ae::CAEParameters m_parameters;
};

} // namespace tovren::Application
