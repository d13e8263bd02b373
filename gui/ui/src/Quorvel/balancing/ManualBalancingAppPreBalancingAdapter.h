#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancingApplicationInterface.h"

#include <QPointer>

namespace tovren::Application {
class ManualBalancingApplication;
}

namespace tovren::Quorvel::balancing {

class ManualBalancingStoragePreBalancingAdapter;

// Makes the manual-balancing calculation that runs on a connected device look like the in-process
// backend to the pre-balancing workflow: queries and commands go to the device's calculation, its
// notifications come back as this backend's signals (queued onto the GUI thread when the core
// emits them from another thread). The device's calculation belongs to the core and dies with its
// device, while the workflow may keep this adapter; after that, and for an adapter made without a
// calculation, every call answers its failure value with a WARN on the assertion logger.
class ManualBalancingAppPreBalancingAdapter : public prebalancing::PreBalancingManualBalancingApplicationInterface
{
    Q_OBJECT

public:
    ManualBalancingAppPreBalancingAdapter(tovren::Application::ManualBalancingApplication* application,
                                          QObject* parent = nullptr);
    ~ManualBalancingAppPreBalancingAdapter() override;

    bool canReBalance() const override;
    manual_balancing::ManualBalancingState state() const override;
    QString stateName() const override;
    const char* stateName(manual_balancing::ManualBalancingState state) const override;
    manual_balancing::ManualBalancingStatus status() const override;
    manual_balancing::WeightPositions weightPositions() const override;
    manual_balancing::WeightPositionsCheckResult
    weightPositionsCheckResult(const manual_balancing::WeightPositions& positions) const override;
    manual_balancing::CompensationResults compensationResults() const override;
    manual_balancing::RotationSpeed rotationSpeed() const override;
    manual_balancing::Unbalance unbalance() const override;
    manual_balancing::XYValues xyValues() const override;
    manual_balancing::Unbalance smoothedUnbalance() const override;
    manual_balancing::XYValues smoothedXYValues() const override;
    // The adapter of the device's storage; null for an adapter made without a calculation.
    const prebalancing::PreBalancingManualBalancingStorageInterface* storageInterface() const override;
    prebalancing::PreBalancingManualBalancingStorageInterface* storageInterface() override;
    // Refused: the device's calculation works on the device's store.
    void setStorageInterface(prebalancing::PreBalancingManualBalancingStorageInterface* storage) override;

public slots:
    bool changeState(manual_balancing::ManualBalancingStateEvent event) override;
    bool startPreBalancing() override;
    bool startReBalancing() override;
    bool nextState() override;
    bool nextStateWithWeightPositions(const manual_balancing::WeightPositions& info) override;
    bool checkWeightPositions() override;
    bool cancel() override;
    bool saveAndExit() override;
    // The device measures rotation speed and unbalance itself: both do nothing.
    void updateRotationSpeed(const manual_balancing::RotationSpeed& rotationSpeed) override;
    void updateUnbalance(const manual_balancing::Unbalance& unbalance) override;
    bool updateWeightPositions(const manual_balancing::WeightPositions& info) override;

private:
    // The device's calculation, or null with the WARN of a call that cannot be made.
    tovren::Application::ManualBalancingApplication* application() const;

    QPointer<tovren::Application::ManualBalancingApplication> m_pApplication;
    ManualBalancingStoragePreBalancingAdapter* m_pStorageAdapter = nullptr;
};

} // namespace tovren::Quorvel::balancing
