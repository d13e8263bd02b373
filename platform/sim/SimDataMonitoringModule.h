#pragma once

#include "platform/application/DataMonitoringModule.h"

#include <QList>

namespace tovren::Application::sim {

class SimAnswerScript;

// A monitoring module of a simulated device; commands are kept and answered as the device's answer
// script says (see SimBalancingApplication).
class SimDataMonitoringModule : public DataMonitoringModule
{
    Q_OBJECT

public:
    SimDataMonitoringModule(Enums::MonitoringModule moduleId, SimAnswerScript* script, QObject* parent = nullptr);
    ~SimDataMonitoringModule() override;

    // DataMonitoringModule
    bool sendActiveSet(const common_messages::monitoring::CMonitoringSet& set) override;
    bool switchActiveSet(unsigned char setNumber) override;
    // The AE data of the module's sources from the last minutes the block streamed.
    bool canExport() const override;
    bool exportSupervisionData(const QString& path) override;

    // Script: the module reports a set by itself, at once.
    void holdSet(const common_messages::monitoring::CMonitoringSet& set, bool active) { reportOwnSet(set, active); }

    QList<common_messages::monitoring::CMonitoringSet> sentSets() const { return m_sentSets; }
    QList<int> switchRequests() const { return m_switchRequests; }

private:
    // A device reports a set as one of the module's own, whichever module it was sent to or made for.
    void reportOwnSet(common_messages::monitoring::CMonitoringSet set, bool active);

    SimAnswerScript* m_pScript = nullptr;
    QList<common_messages::monitoring::CMonitoringSet> m_sentSets;
    QList<int> m_switchRequests;
};

} // namespace tovren::Application::sim
