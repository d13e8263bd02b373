#pragma once

#include "platform/application/BalancingApplication.h"
#include "platform/sim/SimDiagnosisStream.h"
#include "platform/sim/SimModuleStateMachine.h"
#include "platform/sim/SimRotor.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QTimer>

namespace tovren::Application::sim {

class SimAnswerScript;
class SimManualBalancingApplication;

// The balancing block of a simulated device. Commands are kept for the test to read and answered
// as the device's answer script says: taken (cache updated, change signal), refused (the unchanged
// record reported again) or never.
class SimBalancingApplication : public BalancingApplication
{
    Q_OBJECT

public:
    // The script belongs to the device and outlives the block. The manual-balancing calculation keeps
    // its store in the file across restarts; without one, in memory only.
    explicit SimBalancingApplication(SimAnswerScript* script, QObject* parent = nullptr,
                                     const QString& manualBalancingStoreFile = QString());
    ~SimBalancingApplication() override;

    // BalancingApplication
    bool sendActiveSet(const common_messages::balancing::CSet& set) override;
    bool sendModuleParameters(const common_messages::balancing::CModuleParameters& parameters) override;
    // A number the device holds no set for is refused when the answer is due.
    bool switchActiveSet(unsigned char setNumber) override;
    // False, and no answer to come, while the device is not connected or when the script refuses.
    // A command the state machine cannot follow is answered with the unchanged state.
    bool switchModuleState(const common_messages::balancing::CModuleState& state) override;

    // Answered after HeadPositionsDelayMs of advance(), with the positions the script set, while the
    // device stays connected; not while automatic balancing moves the head.
    bool requestBalancingHeadPositions(Plane plane) override;
    bool canRequestWeightPositions() const override;

    // The device's pre-balancing calculation, until the script takes it away.
    ManualBalancingApplication* manualBalancing() const override;
    SimManualBalancingApplication* simManualBalancing() const;
    // Script: a device without manual-balancing block (false deletes the one it had, as a device
    // that goes does); true gives it a new one, which starts on what the store file holds.
    void setManualBalancingPresent(bool present);
    QString manualBalancingStoreFile() const { return m_manualBalancingStoreFile; }

    // Script: the machine behind the block.
    SimRotor* rotor() { return &m_rotor; }
    const SimModuleStateMachine& moduleStateMachine() const { return m_machine; }
    void advance(int ms);
    // The demo's clock: a running timer advances the machine by its interval on each timeout.
    // Tests fire it with TimerProbe instead of waiting.
    QTimer* reportTimer() { return &m_reportTimer; }
    static constexpr int DefaultReportIntervalMs = 100;
    void startReports(int intervalMs = DefaultReportIntervalMs) { m_reportTimer.start(intervalMs); }
    void stopReports() { m_reportTimer.stop(); }

    // Script: the device reports a record by itself, at once.
    void holdSet(const common_messages::balancing::CSet& set, bool active) { reportSet(set, active); }
    void holdModuleParameters(const common_messages::balancing::CModuleParameters& parameters)
    {
        reportModuleParameters(parameters);
    }
    // The machine behind the block follows: the state is where the module now is.
    void holdModuleState(const common_messages::balancing::CModuleState& state);
    // Until the next advance(), which reports the rotor again.
    void holdUnbalance(const common_messages::balancing::CUnbalance& unbalance) { reportUnbalance(unbalance); }
    void holdRotationSpeed(const common_messages::balancing::CRotationSpeed& speed) { reportRotationSpeed(speed); }

    // What the library sent, oldest first.
    QList<common_messages::balancing::CSet> sentSets() const { return m_sentSets; }
    QList<common_messages::balancing::CModuleParameters> sentModuleParameters() const { return m_sentModuleParameters; }
    QList<int> switchRequests() const { return m_switchRequests; }
    // Also the ones refused at once.
    QList<common_messages::balancing::CModuleState> sentModuleStates() const { return m_sentModuleStates; }

    // Script: status flags the device raises by itself (sensor faults and the like) on a plane,
    // until cleared. advance() reports them together with what the rotor's state gives: out of
    // lock while the speed ramps, limit 2 exceeded above the active set's limit of the plane, and
    // the group and overall error flags over all of these.
    void setStatusFlag(Plane plane, int flag, bool set = true);
    // The status the next advance() reports.
    common_messages::balancing::CStatus currentStatus() const;
    // Until the next advance(), which reports currentStatus() again.
    void holdStatus(const common_messages::balancing::CStatus& status) { reportStatus(status); }

    // Script: the XY diagram, the balancing head and the strategy. Each advance() reports the rotor's
    // XY values and, when they changed, the motors' states; an automatic balancing that ends reports
    // its statistics.
    static constexpr int HeadPositionsDelayMs = 300;
    void holdXYValues(const common_messages::balancing::CXYValues& values) { reportXYValues(values); }
    void holdSenderState(Plane plane, const common_messages::balancing::CSenderState& state)
    {
        reportSenderState(plane, state);
    }
    void holdStrategyStat(const common_messages::balancing::CStrategyStat& stat) { reportStrategyStat(stat); }
    void holdBalancingHeadPositions(Plane plane, const common_messages::balancing::CBalancingHeadPositions& positions)
    {
        reportBalancingHeadPositions(plane, positions);
    }
    // Where the weights stand when the next request is answered.
    void setWeightPositions(Plane plane, double weight1Degrees, double weight2Degrees);
    // The planes asked for, oldest first (Unknown for both).
    QList<Plane> headPositionRequests() const { return m_headPositionRequests; }

    // Diagnosis stream and requests.
    // Each answers with the record the device holds, as the script says; false, and no answer to
    // come, while the device is not connected.
    bool requestModuleState() override;
    bool requestModuleParameters() override;
    bool requestActiveSet() override;
    // Runs while the reported module parameters select a signal; advance() reports its records.
    SimDiagnosisStream* diagnosisStream() { return &m_diagnosisStream; }
    // Script: the device reports a diagnosis record by itself, at once.
    void holdDiagnosisValues(const common_messages::balancing::CDiagnosisValues& values)
    {
        reportDiagnosisValues(values);
    }

    // Answered through the script as the device's identification, with the balancing heads filled in;
    // a refused request reports nothing.
    bool requestAdditionalIdentificationData() override;
    int additionalIdentificationRequestCount() const { return m_additionalIdentificationRequests; }

    // Script: how the device runs each balancing-head test (SimModuleStateMachine::TestScript).
    void scriptTest(const std::string& testName, const SimModuleStateMachine::TestScript& script)
    {
        m_machine.scriptTest(testName, script);
    }
    // Device information: the module's second measuring channel.
    // Script: the channel is fitted or taken out; the device reports its module parameters at once.
    // Parameters the library sends cannot change it: the answer carries what the hardware has.
    void setHasChannelB(bool fitted);
    bool hasChannelB() const { return m_hasChannelB; }

private:
    bool isReporting() const;

    SimAnswerScript* m_pScript = nullptr;
    QList<common_messages::balancing::CSet> m_sentSets;
    QList<common_messages::balancing::CModuleParameters> m_sentModuleParameters;
    QList<int> m_switchRequests;
    QList<common_messages::balancing::CModuleState> m_sentModuleStates;
    SimRotor m_rotor;
    SimModuleStateMachine m_machine;
    QTimer m_reportTimer;

    common_messages::balancing::CStatus m_scriptedStatus;

    void rememberUnbalanceAtStart();
    void advanceHead(int ms);
    common_messages::balancing::CStrategyStat strategyStatOfRun() const;
    QList<Plane> m_headPositionRequests;
    // Requests still to be answered: the plane asked for and the time left.
    QList<QPair<Plane, int>> m_pendingHeadRequests;
    common_messages::balancing::CBalancingHeadPositions m_weightPositions[2];
    bool m_balancingRan = false;
    double m_magnitudesAtStart[2] = {0.0, 0.0};

    // Diagnosis stream and requests.
    bool postReportAgain(void (*report)(SimBalancingApplication&));
    SimDiagnosisStream m_diagnosisStream;

    int m_additionalIdentificationRequests = 0;

    // Device information: the module's second measuring channel.
    bool m_hasChannelB = false;

    QString m_manualBalancingStoreFile;
    QPointer<SimManualBalancingApplication> m_pManualBalancing;
};

} // namespace tovren::Application::sim
