#pragma once

#include "manual_balancing/StorageObserver.h"
#include "manual_balancing/storage/MultipleSettingsStorage.h"
#include "manual_balancing/storage/MultipleSettingsStorageObserver.h"
#include "platform/application/ManualBalancingStorage.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace tovren::Application::sim {

class SimAnswerScript;
class SimManualBalancingStoreFile;

// The store of a simulated KTR410's manual-balancing calculation: the device's own multiple-settings
// store, holding a settings record for each of the six compensation configurations (records 1 to 6)
// and a few screw and test-unbalance delta lists. Requests are kept for the test to read and worked
// off on the store when the device's answer is due, in the order made, as its answer script says;
// the store's events (with data, without data, and the lists in use) reach the library after the
// same delay. requestCurrentStatus is kept and answers nothing: the store has no status to tell.
// Given a file, the device keeps its store there across restarts: it starts on what the file holds
// (seeded when there is none, or it is damaged) and writes it after each change it accepts.
class SimManualBalancingStorage : public ManualBalancingStorage,
                                  public manual_balancing::storage::MultipleSettingsStorageObserver,
                                  public manual_balancing::StorageObserver
{
    Q_OBJECT

public:
    // The script belongs to the device and outlives the store. Without a file name the store lives in
    // memory only, seeded anew each time.
    explicit SimManualBalancingStorage(SimAnswerScript* script, const QString& fileName = QString(),
                                       QObject* parent = nullptr);
    ~SimManualBalancingStorage() override;

    // The settings record of each configuration, by its record number 1 to 6: one plane with
    // angular weights, one plane with screws, two planes with angular weights, two planes with
    // screws, screws left and angular weights right, angular weights left and screws right.
    static manual_balancing::Settings configurationSettings(int number);
    static constexpr int ConfigurationCount = 6;

    // The device's store, which its engine reads and saves through.
    manual_balancing::storage::MultipleSettingsStorage& store() { return m_store; }

    // What the library asked, oldest first, e.g. "requestScrewList(2)", "addScrewList(list 0 \"big\")".
    QStringList requests() const { return m_requests; }
    // Where the store is kept across restarts; empty when in memory only.
    QString fileName() const;

    // ManualBalancingStorage
    void init() override;
    void synchronize() override;
    void requestCurrentStatus() override;
    void requestCurrentSettings() override;
    void changeCurrentSettings(const manual_balancing::Settings& settings) override;
    void switchCurrentSettings(const manual_balancing::SettingsId& id) override;
    void requestCurrentCycleResults() override;
    void requestScrewListMetaData() override;
    void requestScrewList(const manual_balancing::storage::StorageListId& id) override;
    void addScrewList(const manual_balancing::storage::ScrewList& list) override;
    void saveScrewList(const manual_balancing::storage::ScrewList& list) override;
    void deleteScrewList(const manual_balancing::storage::StorageListId& id) override;
    void requestTestUnbalanceDeltaListMetaData() override;
    void requestTestUnbalanceDeltaList(const manual_balancing::storage::StorageListId& id) override;
    void addTestUnbalanceDeltaList(const manual_balancing::TestUnbalanceDeltaList& list) override;
    void saveTestUnbalanceDeltaList(const manual_balancing::TestUnbalanceDeltaList& list) override;
    void deleteTestUnbalanceDeltaList(const manual_balancing::storage::StorageListId& id) override;
    void requestWeightPositionsFromLastCycle() override;

    // The Storage face saves into the device's store.
    bool storeCycleResults(const manual_balancing::CycleResults& results) override;
    bool storeWeightPositionsFromLastCycle(const manual_balancing::WeightPositionsFromLastCycle& positions) override;

    // MultipleSettingsStorageObserver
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

    // StorageObserver: the store's events as its engine hears them.
    void onStorageEvent(manual_balancing::StorageEvent event) override;

private:
    using Failure = std::function<void(const QString& reason)>;
    // Keeps the request and posts it: `work` runs on the store when the answer is due; a failure of
    // the store, or an answer scripted to fail, reaches `failure` with its reason.
    void request(const QString& text, std::function<void()> work, Failure failure);
    // A store event: at once inside an answer, else after the device's delay.
    void announce(std::function<void()> emission);
    // The cache of the queries from the store, as the device reports it with every answer.
    void refreshReported();
    void seedStore();

    SimAnswerScript* m_pScript = nullptr;
    // Null while the store lives in memory only.
    std::unique_ptr<SimManualBalancingStoreFile> m_pFile;
    manual_balancing::storage::MultipleSettingsStorage m_store;
    QStringList m_requests;
    bool m_answering = false;
};

} // namespace tovren::Application::sim
