#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancingStorageInterface.h"

#include <QPointer>

namespace tovren::Application {
class ManualBalancingStorage;
}

namespace tovren::Quorvel::balancing {

// Makes the store of a device's manual-balancing calculation look like the in-process store to the
// pre-balancing workflow: every operation goes to the device's store with its arguments, and every
// signal of the device's store comes back as this store's signal of the same signature (queued
// onto the GUI thread when the core emits from another thread). Queuing, answering and the default
// lists are the device's business. The device's store dies with its device; after that, and for an
// adapter made without one, every call answers its failure value (requests do nothing) with a WARN
// on the assertion logger.
class ManualBalancingStoragePreBalancingAdapter : public prebalancing::PreBalancingManualBalancingStorageInterface
{
    Q_OBJECT

public:
    ManualBalancingStoragePreBalancingAdapter(tovren::Application::ManualBalancingStorage* storage,
                                              QObject* parent = nullptr);
    ~ManualBalancingStoragePreBalancingAdapter() override;

    void init() override;
    bool isInitialized() const override;
    int synchronizationState() const override;
    bool isSynchronized() const override;
    void synchronize() override;
    void requestCurrentStatus() override;
    void requestCurrentSettings() override;
    void changeCurrentSettings(const manual_balancing::Settings& settings) override;
    void switchCurrentSettings(const manual_balancing::SettingsId& id) override;
    void requestCurrentCycleResults() override;
    manual_balancing::storage::StorageListMetaData getScrewListMetaData() const override;
    void requestScrewListMetaData() override;
    void requestScrewList(const manual_balancing::storage::StorageListId& id) override;
    void addScrewList(const manual_balancing::storage::ScrewList& list) override;
    void saveScrewList(const manual_balancing::storage::ScrewList& list) override;
    void deleteScrewList(const manual_balancing::storage::StorageListId& id) override;
    manual_balancing::storage::ScrewList getPlane1ScrewList() const override;
    manual_balancing::storage::ScrewList getPlane2ScrewList() const override;
    manual_balancing::storage::StorageListMetaData getTestUnbalanceDeltaListMetaData() const override;
    void requestTestUnbalanceDeltaListMetaData() override;
    void requestTestUnbalanceDeltaList(const manual_balancing::storage::StorageListId& id) override;
    void addTestUnbalanceDeltaList(const manual_balancing::TestUnbalanceDeltaList& list) override;
    void saveTestUnbalanceDeltaList(const manual_balancing::TestUnbalanceDeltaList& list) override;
    void deleteTestUnbalanceDeltaList(const manual_balancing::storage::StorageListId& id) override;
    manual_balancing::TestUnbalanceDeltaList getPlane1TestUnbalanceDeltaList() const override;
    manual_balancing::TestUnbalanceDeltaList getPlane2TestUnbalanceDeltaList() const override;
    void requestWeightPositionsFromLastCycle() override;

    // manual_balancing::Storage: the device store's face.
    const manual_balancing::Settings& getSettings() const override;
    const std::vector<double>& getFixedWeights(int plane) const override;
    const manual_balancing::TestUnbalanceDeltaList& getTestUnbalanceDeltaList(int plane) const override;
    const manual_balancing::CycleResults& getCycleResults() const override;
    bool storeCycleResults(const manual_balancing::CycleResults& results) override;
    const manual_balancing::WeightPositionsFromLastCycle& getWeightPositionsFromLastCycle() const override;
    bool storeWeightPositionsFromLastCycle(const manual_balancing::WeightPositionsFromLastCycle& positions) override;

private:
    // The device's store, or null with the WARN of a call that cannot be made.
    tovren::Application::ManualBalancingStorage* device() const;
    void relaySignals(tovren::Application::ManualBalancingStorage* storage);

    QPointer<tovren::Application::ManualBalancingStorage> m_pStorage;
};

} // namespace tovren::Quorvel::balancing
