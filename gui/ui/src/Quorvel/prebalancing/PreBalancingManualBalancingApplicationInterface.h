/*
 * Declares the abstract backend that the workflow talks to without knowing where the calculation
 * runs. Queries give the values as of the call, and signals announce later changes. Measured
 * speeds and unbalances enter through update slots that give no answer, so their effect shows only
 * in signals and queries. An implementation may emit while a command is still running, as
 * PreBalancingManualBalancing does, so receivers must not count on the command having returned.
 */
#pragma once

#include "manual_balancing/WeightPositionsCheckResult.h"
#include "platform/application/ManualBalancingMetaTypes.h"

#include <QObject>
#include <QString>

namespace tovren::Quorvel::prebalancing {

// A declaration is enough, as the interface only passes pointers to the store; code that calls the
// store needs its full definition.
class PreBalancingManualBalancingStorageInterface;

// The manual-balancing calculation as the pre-balancing workflow sees it, in process or on the
// device: its queries, the operator's commands as slots and its notifications as signals. Each
// backend has a store, reached through storageInterface().
class PreBalancingManualBalancingApplicationInterface : public QObject
{
    Q_OBJECT

public:
    explicit PreBalancingManualBalancingApplicationInterface(QObject* parent = nullptr);
    ~PreBalancingManualBalancingApplicationInterface() override;

    // Whether a rebalancing may start now.
    virtual bool canReBalance() const = 0;
    virtual manual_balancing::ManualBalancingState state() const = 0;
    virtual QString stateName() const = 0;
    // "Unknown state" outside the states.
    virtual const char* stateName(manual_balancing::ManualBalancingState state) const = 0;
    virtual manual_balancing::ManualBalancingStatus status() const = 0;
    virtual manual_balancing::WeightPositions weightPositions() const = 0;
    // Judges the positions handed in, so a caller can test an entry before sending it with a
    // command.
    virtual manual_balancing::WeightPositionsCheckResult
    weightPositionsCheckResult(const manual_balancing::WeightPositions& positions) const = 0;
    virtual manual_balancing::CompensationResults compensationResults() const = 0;
    virtual manual_balancing::RotationSpeed rotationSpeed() const = 0;
    virtual manual_balancing::Unbalance unbalance() const = 0;
    virtual manual_balancing::XYValues xyValues() const = 0;
    virtual manual_balancing::Unbalance smoothedUnbalance() const = 0;
    virtual manual_balancing::XYValues smoothedXYValues() const = 0;
    virtual const PreBalancingManualBalancingStorageInterface* storageInterface() const = 0;
    virtual PreBalancingManualBalancingStorageInterface* storageInterface() = 0;
    // PreBalancingManualBalancing takes null as a return to its own store and does not take
    // ownership of a store given to it.
    virtual void setStorageInterface(PreBalancingManualBalancingStorageInterface* storage) = 0;

public slots:
    // Each command answers whether the calculation took it.
    virtual bool changeState(manual_balancing::ManualBalancingStateEvent event) = 0;
    virtual bool startPreBalancing() = 0;
    // PreBalancingManualBalancing answers false without asking the engine to start when
    // canReBalance() is false.
    virtual bool startReBalancing() = 0;
    virtual bool nextState() = 0;
    virtual bool nextStateWithWeightPositions(const manual_balancing::WeightPositions& info) = 0;
    virtual bool checkWeightPositions() = 0;
    // Leaves the cycle without saving.
    virtual bool cancel() = 0;
    virtual bool saveAndExit() = 0;
    virtual void updateRotationSpeed(const manual_balancing::RotationSpeed& rotationSpeed) = 0;
    virtual void updateUnbalance(const manual_balancing::Unbalance& unbalance) = 0;
    virtual bool updateWeightPositions(const manual_balancing::WeightPositions& info) = 0;

signals:
    void stateChanged(manual_balancing::ManualBalancingState state);
    // Arguments passed by reference are copied for a queued connection, which requires their types
    // to be known to Qt's meta-type system.
    void weightPositionsChanged(const manual_balancing::WeightPositions& info);
    void weightPositionsFromLastCycleChanged(const manual_balancing::WeightPositionsFromLastCycle& info);
    void compensationResultsChanged(const manual_balancing::CompensationResults& results);
    void statusChanged(const manual_balancing::ManualBalancingStatus& status);
    void rotationSpeedChanged(const manual_balancing::RotationSpeed& rotationSpeed);
    void unbalanceChanged(const manual_balancing::Unbalance& unbalance);
    void xyValuesChanged(const manual_balancing::XYValues& xyValues);
    void smoothedUnbalanceChanged(const manual_balancing::Unbalance& smoothedUnbalance);
    void smoothedXYValuesChanged(const manual_balancing::XYValues& smoothedXYValues);
};

} // namespace tovren::Quorvel::prebalancing
