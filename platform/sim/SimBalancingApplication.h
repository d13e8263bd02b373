#pragma once

#include "platform/application/BalancingApplication.h"

#include <QList>

namespace tovren::Application::sim {

class SimAnswerScript;

// The balancing block of a simulated device. Commands are kept for the test to read and answered
// as the device's answer script says: taken (cache updated, change signal), refused (the unchanged
// record reported again) or never.
class SimBalancingApplication : public BalancingApplication
{
    Q_OBJECT

public:
    // The script belongs to the device and outlives the block.
    explicit SimBalancingApplication(SimAnswerScript* script, QObject* parent = nullptr);
    ~SimBalancingApplication() override;

    // BalancingApplication
    bool sendActiveSet(const common_messages::balancing::CSet& set) override;
    bool sendModuleParameters(const common_messages::balancing::CModuleParameters& parameters) override;
    // A number the device holds no set for is refused when the answer is due.
    bool switchActiveSet(unsigned char setNumber) override;

    // Script: the device reports a record by itself, at once.
    void holdSet(const common_messages::balancing::CSet& set, bool active) { reportSet(set, active); }
    void holdModuleParameters(const common_messages::balancing::CModuleParameters& parameters)
    {
        reportModuleParameters(parameters);
    }

    // What the library sent, oldest first.
    QList<common_messages::balancing::CSet> sentSets() const { return m_sentSets; }
    QList<common_messages::balancing::CModuleParameters> sentModuleParameters() const { return m_sentModuleParameters; }
    QList<int> switchRequests() const { return m_switchRequests; }

private:
    SimAnswerScript* m_pScript = nullptr;
    QList<common_messages::balancing::CSet> m_sentSets;
    QList<common_messages::balancing::CModuleParameters> m_sentModuleParameters;
    QList<int> m_switchRequests;
};

} // namespace tovren::Application::sim
