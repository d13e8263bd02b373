#pragma once

#include "manual_balancing/WeightPositionsCheckResult.h"
#include "platform/application/ManualBalancingMetaTypes.h"

#include <log4cxx/logger.h>

#include <QObject>
#include <QString>

namespace tovren::Application {

class ManualBalancingStorage;

// The manual-balancing calculation that runs on a device, as the core offers it: the queries answer
// the last values the device reported, the commands go to the device and answer whether it took
// them, and each notification of the device arrives as a signal once the cache holds its value. A
// bare block has no device behind it: it takes no command and has no storage.
class ManualBalancingApplication : public QObject
{
    Q_OBJECT

public:
    explicit ManualBalancingApplication(QObject* parent = nullptr);
    ~ManualBalancingApplication() override;

    static log4cxx::LoggerPtr getLogger();

    // Asks the device to bring its calculation up for this client; false when it cannot.
    virtual bool activate();

    virtual bool canReBalance() const;
    virtual manual_balancing::ManualBalancingState state() const;
    virtual QString stateName() const;
    // "Unknown state" outside the states.
    virtual const char* stateName(manual_balancing::ManualBalancingState state) const;
    virtual manual_balancing::ManualBalancingStatus status() const;
    virtual manual_balancing::WeightPositions weightPositions() const;
    // A bare block judges nothing: the default result.
    virtual manual_balancing::WeightPositionsCheckResult
    weightPositionsCheckResult(const manual_balancing::WeightPositions& positions) const;
    virtual manual_balancing::CompensationResults compensationResults() const;
    virtual manual_balancing::RotationSpeed rotationSpeed() const;
    virtual manual_balancing::Unbalance unbalance() const;
    virtual manual_balancing::XYValues xyValues() const;
    virtual manual_balancing::Unbalance smoothedUnbalance() const;
    virtual manual_balancing::XYValues smoothedXYValues() const;

    // Commands: whether the device's calculation took them; its notifications follow later.
    virtual bool changeState(manual_balancing::ManualBalancingStateEvent event);
    virtual bool startPreBalancing();
    virtual bool startReBalancing();
    virtual bool nextState();
    virtual bool nextStateWithWeightPositions(const manual_balancing::WeightPositions& positions);
    virtual bool checkWeightPositions();
    // Leaves the cycle without saving.
    virtual bool cancel();
    virtual bool saveAndExit();
    virtual bool updateWeightPositions(const manual_balancing::WeightPositions& positions);

    // The device's store of settings, lists and cycle results; null for a bare block. It belongs to
    // this object.
    virtual ManualBalancingStorage* storage() const;

signals:
    void stateChanged(manual_balancing::ManualBalancingState state);
    void weightPositionsChanged(const manual_balancing::WeightPositions& info);
    void weightPositionsFromLastCycleChanged(const manual_balancing::WeightPositionsFromLastCycle& info);
    void compensationResultsChanged(const manual_balancing::CompensationResults& results);
    void statusChanged(const manual_balancing::ManualBalancingStatus& status);
    void rotationSpeedChanged(const manual_balancing::RotationSpeed& rotationSpeed);
    void unbalanceChanged(const manual_balancing::Unbalance& unbalance);
    void xyValuesChanged(const manual_balancing::XYValues& xyValues);
    void smoothedUnbalanceChanged(const manual_balancing::Unbalance& smoothedUnbalance);
    void smoothedXYValuesChanged(const manual_balancing::XYValues& smoothedXYValues);

protected:
    // What the device reports: each puts the value into the cache, then emits its signal.
    void reportState(manual_balancing::ManualBalancingState state);
    void reportWeightPositions(const manual_balancing::WeightPositions& positions);
    void reportWeightPositionsFromLastCycle(const manual_balancing::WeightPositionsFromLastCycle& positions);
    void reportCompensationResults(const manual_balancing::CompensationResults& results);
    void reportStatus(const manual_balancing::ManualBalancingStatus& status);
    void reportRotationSpeed(const manual_balancing::RotationSpeed& rotationSpeed);
    void reportUnbalance(const manual_balancing::Unbalance& unbalance);
    void reportXYValues(const manual_balancing::XYValues& values);
    void reportSmoothedUnbalance(const manual_balancing::Unbalance& unbalance);
    void reportSmoothedXYValues(const manual_balancing::XYValues& values);

private:
    manual_balancing::ManualBalancingState m_state = manual_balancing::Idle;
    manual_balancing::ManualBalancingStatus m_status;
    manual_balancing::WeightPositions m_weightPositions;
    manual_balancing::CompensationResults m_compensationResults;
    manual_balancing::RotationSpeed m_rotationSpeed;
    manual_balancing::Unbalance m_unbalance;
    manual_balancing::XYValues m_xyValues;
    manual_balancing::Unbalance m_smoothedUnbalance;
    manual_balancing::XYValues m_smoothedXYValues;
};

} // namespace tovren::Application
