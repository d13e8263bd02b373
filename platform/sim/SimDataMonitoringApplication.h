#pragma once

#include "platform/application/DataMonitoringApplication.h"

#include <QList>

#include <array>
#include <memory>

namespace tovren::Application::sim {

class SimAnswerScript;
class SimDataMonitoringModule;
class SimMonitoringStream;

// The AE monitoring block of a simulated KTR520: both modules, commands answered as the device's
// answer script says (see SimBalancingApplication), and the device's data streams: measurement
// packets while a module supervises, setup packets in the setup state, emitted from a thread of
// their own as the real device's receiver does.
class SimDataMonitoringApplication : public DataMonitoringApplication
{
    Q_OBJECT

public:
    explicit SimDataMonitoringApplication(SimAnswerScript* script, QObject* parent = nullptr);
    // Stops the streams first: no packet is emitted once destruction begins.
    ~SimDataMonitoringApplication() override;

    // DataMonitoringApplication
    bool sendParameters(const common_messages::monitoring::ae::CAEParameters& parameters) override;
    bool sendStatus(const common_messages::monitoring::CMonitoringStatus& status) override;
    bool requestActiveSet(Enums::MonitoringModule module) override;
    bool requestParameters() override;

    SimDataMonitoringModule* simModule(Enums::MonitoringModule module) const;
    // The streaming thread, for its clock and its test hooks.
    SimMonitoringStream* stream() const { return m_stream.get(); }

    // Script: the device reports by itself, at once.
    void holdParameters(const common_messages::monitoring::ae::CAEParameters& parameters)
    {
        reportParameters(parameters);
    }
    void holdStatus(const common_messages::monitoring::CMonitoringStatus& status);
    void holdErrorStatus(const common_messages::monitoring::CErrorStatus& errorStatus)
    {
        reportErrorStatus(errorStatus);
    }
    // Script: the module each packet source (AE 1, AE 2, Voltage 1 to 4) belongs to; by default AE 1
    // and the first two voltages belong to module 1, the others to module 2.
    void setChannelAssignments(const std::array<qint32, 6>& assignments);
    // Every usable source to one module, none to the other.
    void assignAllChannelsTo(Enums::MonitoringModule module);

    QList<common_messages::monitoring::ae::CAEParameters> sentParameters() const { return m_sentParameters; }
    QList<common_messages::monitoring::CMonitoringStatus> sentStatuses() const { return m_sentStatuses; }

private:
    // A device runs what it was told, and can supervise while it holds a set.
    void runStatus(common_messages::monitoring::CMonitoringStatus status);
    // Hands the streaming thread a copy of what it reads: status, assignments, the AE inputs' sets.
    void refreshStream();

    SimAnswerScript* m_pScript = nullptr;
    std::array<qint32, 6> m_assignments{{0, 1, 0, 0, 1, 1}};
    std::unique_ptr<SimMonitoringStream> m_stream;
    QList<common_messages::monitoring::ae::CAEParameters> m_sentParameters;
    QList<common_messages::monitoring::CMonitoringStatus> m_sentStatuses;
};

} // namespace tovren::Application::sim
