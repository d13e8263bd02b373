#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancingStorageInterface.h"
#include "manual_balancing/storage/MultipleSettingsStorage.h"
#include "manual_balancing/storage/MultipleSettingsStorageObserver.h"

#include <QList>
#include <QSharedPointer>
#include <QTimer>

#include <optional>

namespace tovren::Quorvel::prebalancing {

// The in-process store of the pre-balancing workflow, over the engine's multiple-settings storage.
// Requests wait in one queue that is worked off, in arrival order, on the next pass of the event
// loop ("storageRequestTimer", zero-delay single shot); what the store reports while it works a
// request is signalled before the request's own answer. The engine registered on the Storage face
// hears the store's storage events before the signals that tell the workflow of the same change.
class PreBalancingManualBalancingStorage : public PreBalancingManualBalancingStorageInterface,
                                           public manual_balancing::storage::MultipleSettingsStorageObserver
{
    Q_OBJECT

public:
    explicit PreBalancingManualBalancingStorage(QObject* parent = nullptr);
    ~PreBalancingManualBalancingStorage() override;

    void init() override;
    bool isInitialized() const override { return m_initialized; }
    int synchronizationState() const override { return m_synchronizationState; }
    bool isSynchronized() const override { return m_synchronizationState == Synchronized; }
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

    // manual_balancing::Storage, the embedded store's.
    const manual_balancing::Settings& getSettings() const override;
    const std::vector<double>& getFixedWeights(int plane) const override;
    const manual_balancing::TestUnbalanceDeltaList& getTestUnbalanceDeltaList(int plane) const override;
    const manual_balancing::CycleResults& getCycleResults() const override;
    bool storeCycleResults(const manual_balancing::CycleResults& results) override;
    const manual_balancing::WeightPositionsFromLastCycle& getWeightPositionsFromLastCycle() const override;
    bool storeWeightPositionsFromLastCycle(const manual_balancing::WeightPositionsFromLastCycle& positions) override;

private slots:
    void processRequests();

private:
    struct Request;
    struct InitRequest;
    struct SynchronizationRequest;
    struct CurrentStatusRequest;
    struct CurrentSettingsRequest;
    struct ChangeCurrentSettingsRequest;
    struct SwitchCurrentSettingsRequest;
    struct CurrentCycleResultsRequest;
    struct ScrewListMetaDataRequest;
    struct ScrewListRequest;
    struct AddScrewListRequest;
    struct SaveScrewListRequest;
    struct DeleteScrewListRequest;
    struct TestUnbalanceDeltaListMetaDataRequest;
    struct TestUnbalanceDeltaListRequest;
    struct AddTestUnbalanceDeltaListRequest;
    struct SaveTestUnbalanceDeltaListRequest;
    struct DeleteTestUnbalanceDeltaListRequest;
    struct WeightPositionsFromLastCycleRequest;

    // manual_balancing::storage::MultipleSettingsStorageObserver: the store's reports, as signals.
    void onCurrentSettingsChanged() override;
    void onCurrentCycleResultsChanged() override;
    void onScrewListMetaDataChanged() override;
    void onScrewListAdded(const manual_balancing::storage::StorageListId& id) override;
    void onScrewListChanged(const manual_balancing::storage::StorageListId& id) override;
    void onScrewListDeleted(const manual_balancing::storage::StorageListId& id) override;
    void onTestUnbalanceDeltaListMetaDataChanged() override;
    void onTestUnbalanceDeltaListAdded(const manual_balancing::storage::StorageListId& id) override;
    void onTestUnbalanceDeltaListChanged(const manual_balancing::storage::StorageListId& id) override;
    void onTestUnbalanceDeltaListDeleted(const manual_balancing::storage::StorageListId& id) override;
    void onWeightPositionsFromLastCycleChanged() override;

    void enqueue(Request* request);
    bool isInitWaiting() const;
    // The current settings once the queue has run: those of its last settings change the store will
    // take or of its last switch, else the store's; none when they cannot be known.
    std::optional<manual_balancing::Settings> settingsAfterQueue() const;
    int settingsIdAfterQueue() const;
    void setSynchronizationState(int state);

    // Tries the kinds in turn and performs the request as the first that fits; false when none does.
    template<typename Kind, typename... Others>
    bool performAs(const Request& request);
    void perform(const InitRequest& request);
    void perform(const SynchronizationRequest& request);
    void perform(const CurrentStatusRequest& request);
    void perform(const CurrentSettingsRequest& request);
    void perform(const ChangeCurrentSettingsRequest& request);
    void perform(const SwitchCurrentSettingsRequest& request);
    void perform(const CurrentCycleResultsRequest& request);
    void perform(const ScrewListMetaDataRequest& request);
    void perform(const ScrewListRequest& request);
    void perform(const AddScrewListRequest& request);
    void perform(const SaveScrewListRequest& request);
    void perform(const DeleteScrewListRequest& request);
    void perform(const TestUnbalanceDeltaListMetaDataRequest& request);
    void perform(const TestUnbalanceDeltaListRequest& request);
    void perform(const AddTestUnbalanceDeltaListRequest& request);
    void perform(const SaveTestUnbalanceDeltaListRequest& request);
    void perform(const DeleteTestUnbalanceDeltaListRequest& request);
    void perform(const WeightPositionsFromLastCycleRequest& request);

    bool m_initialized = false;
    int m_synchronizationState = NotSynchronized;
    manual_balancing::storage::MultipleSettingsStorage m_storage;
    QList<QSharedPointer<Request>> m_requests;
    bool m_processingScheduled = false;
    QTimer m_requestTimer{this};
};

} // namespace tovren::Quorvel::prebalancing
