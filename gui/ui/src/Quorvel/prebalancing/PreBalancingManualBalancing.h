#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancingApplicationInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancingStorage.h"
#include "manual_balancing/IApplication.h"
#include "manual_balancing/IClient.h"

#include <QTimer>

namespace tovren::Quorvel::prebalancing {

// The manual-balancing engine of the process as the workflow's backend: queries and commands go to
// the engine, its notifications come back at once as signals, and the clock "engineClockTimer"
// ticks it at its tick period. The engine is one for the process: a new backend takes it over
// (resetting it), and an older backend that goes afterwards leaves it to the newer one.
class PreBalancingManualBalancing : public PreBalancingManualBalancingApplicationInterface,
                                    public manual_balancing::IClient
{
    Q_OBJECT

public:
    explicit PreBalancingManualBalancing(QObject* parent = nullptr);
    ~PreBalancingManualBalancing() override;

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
    const PreBalancingManualBalancingStorageInterface* storageInterface() const override { return m_pStorage; }
    PreBalancingManualBalancingStorageInterface* storageInterface() override { return m_pStorage; }
    // Null installs the backend's own store. A store not yet initialised is asked to initialise. The
    // engine reads the store in use until another is installed, so it must outlive that.
    void setStorageInterface(PreBalancingManualBalancingStorageInterface* storage) override;

public slots:
    bool changeState(manual_balancing::ManualBalancingStateEvent event) override;
    bool startPreBalancing() override;
    bool startReBalancing() override;
    bool nextState() override;
    bool nextStateWithWeightPositions(const manual_balancing::WeightPositions& info) override;
    bool checkWeightPositions() override;
    bool cancel() override;
    bool saveAndExit() override;
    void updateRotationSpeed(const manual_balancing::RotationSpeed& rotationSpeed) override;
    void updateUnbalance(const manual_balancing::Unbalance& unbalance) override;
    virtual void onTimer();
    bool updateWeightPositions(const manual_balancing::WeightPositions& info) override;

private:
    void init();
    // The text of one plane's weight positions in the debug lines: "w1=30, w2=180",
    // "screw(pos=3, weight=0.46), ..." or "no screws"; empty for a plane without kind.
    static QString planeWeightPositionsText(const manual_balancing::PlaneWeightPositions& positions);
    static QString weightPositionsText(const manual_balancing::WeightPositions& positions);

    // manual_balancing::IClient
    void onStateChanged(manual_balancing::ManualBalancingState state) override;
    void onWeightPositionsChanged(const manual_balancing::WeightPositions& positions) override;
    void onCompensationResultsChanged(const manual_balancing::CompensationResults& results) override;
    void onStatusChanged(const manual_balancing::ManualBalancingStatus& status) override;
    void onRotationSpeedChanged(const manual_balancing::RotationSpeed& rotationSpeed) override;
    void onUnbalanceChanged(const manual_balancing::Unbalance& unbalance) override;
    void onXYValuesChanged(const manual_balancing::XYValues& values) override;
    void onSmoothedUnbalanceChanged(const manual_balancing::Unbalance& unbalance) override;
    void onSmoothedXYValuesChanged(const manual_balancing::XYValues& values) override;

    manual_balancing::IApplication* m_pEngine = nullptr;
    PreBalancingManualBalancingStorageInterface* m_pStorage = nullptr;
    PreBalancingManualBalancingStorage m_storage{nullptr};
    QTimer m_timer{this};
};

} // namespace tovren::Quorvel::prebalancing
