#pragma once

#include "platform/application/Enums.h"
#include "platform/common_messages/monitoring/CErrorStatus.h"
#include "platform/common_messages/monitoring/CMeasurementData.h"
#include "platform/common_messages/monitoring/CMonitoringSet.h"
#include "platform/common_messages/monitoring/CMonitoringStatus.h"
#include "platform/common_messages/monitoring/CSetupData.h"
#include "platform/common_messages/monitoring/ae/CAEParameters.h"

#include <log4cxx/logger.h>

#include <QList>
#include <QObject>

namespace tovren::Application {

class DataMonitoringModule;
class Device;

// The AE monitoring block of a device: its modules, their run status and input faults, and the AE
// parameters they share. Commands queue a record to the device and return at once; the answer
// comes later through the change signals, never from inside the command (views send while they
// hold their own locks).
class DataMonitoringApplication : public QObject
{
    Q_OBJECT

public:
    explicit DataMonitoringApplication(QObject* parent = nullptr);
    ~DataMonitoringApplication() override;

    static log4cxx::LoggerPtr getLogger();

    // The device the block belongs to (its parent), or null.
    Device* device() const;

    // Copies of the caches; default records while the device has reported nothing.
    virtual common_messages::monitoring::ae::CAEParameters getCachedParameters() const;
    common_messages::monitoring::CMonitoringStatus getCachedStatus() const { return m_status; }
    common_messages::monitoring::CErrorStatus getCachedErrorStatus() const { return m_errorStatus; }
    // The module's active set; a default set, after a warning, for a module the device lacks.
    common_messages::monitoring::CMonitoringSet getCachedActiveSet(Enums::MonitoringModule module) const;

    // True when the command was queued. A bare block has no transport and queues nothing.
    virtual bool sendParameters(const common_messages::monitoring::ae::CAEParameters& parameters);
    // Answered by statusChanged().
    virtual bool sendStatus(const common_messages::monitoring::CMonitoringStatus& status);
    // To the set's own module (getActiveModule()); answered by activeSetChanged(module).
    bool sendActiveSet(const common_messages::monitoring::CMonitoringSet& set);
    // Answered by activeSetReceived(set, module), then parametersChanged() for requestParameters().
    virtual bool requestActiveSet(Enums::MonitoringModule module);
    virtual bool requestParameters();

    // Null for a module the device lacks.
    virtual DataMonitoringModule* moduleById(Enums::MonitoringModule module) const;
    // A running module keeps its set: the device refuses a change until the module stops.
    bool isSetChangeAllowed(Enums::MonitoringModule module) const;

signals:
    // Relayed from the module: its active set was reported or it runs another set.
    void activeSetChanged(tovren::Application::Enums::MonitoringModule module);
    // The answer to requestActiveSet().
    void activeSetReceived(const common_messages::monitoring::CMonitoringSet& set,
                           tovren::Application::Enums::MonitoringModule module);
    // The AE parameters were reported (also unchanged, when the device refused a command).
    void parametersChanged();
    // The monitoring status or the error status was reported (the status also unchanged, when the
    // device refused a command).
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
    void reportStatus(const common_messages::monitoring::CMonitoringStatus& status);
    void reportErrorStatus(const common_messages::monitoring::CErrorStatus& errorStatus);

private:
    QList<DataMonitoringModule*> m_modules;
    common_messages::monitoring::ae::CAEParameters m_parameters;
    common_messages::monitoring::CMonitoringStatus m_status;
    common_messages::monitoring::CErrorStatus m_errorStatus;
};

} // namespace tovren::Application
