/*
 * Offers one store through two interfaces: an asynchronous one of Qt requests and signals, and the
 * synchronous manual_balancing::Storage that an engine reads. A derived class overrides the
 * requests, puts each answer into the held members or the adapter and then emits the matching
 * signal. The hold methods emit nothing, apart from holdSynchronizationState(), so that order is
 * up to the derived class. Storage reads are forwarded to the adapter, whose observers are chained
 * to this object's own during its lifetime.
 */
#pragma once

#include "manual_balancing/MemoryStorageAdapter.h"
#include "manual_balancing/Storage.h"
#include "platform/application/ManualBalancingMetaTypes.h"

#include <log4cxx/logger.h>

#include <QObject>
#include <QString>

namespace tovren::Application {

// The store of a device's manual-balancing calculation, as the core offers it: requests go to the
// device and return at once, the device answers each later by a signal (a failure by its "...Failed"
// signal with the device's reason) in the order the requests were made, and reports its own
// changes. The queries and the manual_balancing::Storage face answer the last values the device
// reported; a bare store has no device behind it: its requests go nowhere and it saves nothing.
class ManualBalancingStorage : public QObject, public manual_balancing::Storage
{
    Q_OBJECT

public:
    // The numbers matter: the state travels as a plain int, starts as 0 and counts as synchronized
    // only when it is 2.
    enum SynchronizationState { NotSynchronized = 0, Synchronizing = 1, Synchronized = 2 };

    // Registers the record types and links the adapter's observers to this object's; the
    // destructor undoes the link.
    explicit ManualBalancingStorage(QObject* parent = nullptr);
    ~ManualBalancingStorage() override;

    static log4cxx::LoggerPtr getLogger();

    virtual void init();
    // Answers the flag last set by holdInitialized(); calling init() alone does not change it
    // here.
    virtual bool isInitialized() const;
    // One of SynchronizationState.
    virtual int synchronizationState() const;
    virtual bool isSynchronized() const;
    // Progress shows in synchronizationState() and its signal, since the call itself returns
    // nothing.
    virtual void synchronize();
    virtual void requestCurrentStatus();
    virtual void requestCurrentSettings();
    // getSettings() goes on answering the old settings until the adapter is given the new ones.
    virtual void changeCurrentSettings(const manual_balancing::Settings& settings);
    virtual void switchCurrentSettings(const manual_balancing::SettingsId& id);
    virtual void requestCurrentCycleResults();
    // Answers from the cache at once, unlike requestScrewListMetaData(); before the first report
    // it is a default-constructed value.
    virtual manual_balancing::storage::StorageListMetaData getScrewListMetaData() const;
    virtual void requestScrewListMetaData();
    // The list itself is not cached by this class; it reaches the caller only as a signal
    // argument.
    virtual void requestScrewList(const manual_balancing::storage::StorageListId& id);
    virtual void addScrewList(const manual_balancing::storage::ScrewList& list);
    virtual void saveScrewList(const manual_balancing::storage::ScrewList& list);
    virtual void deleteScrewList(const manual_balancing::storage::StorageListId& id);
    // The list held for index 0, returned as a copy that later reports do not change.
    virtual manual_balancing::storage::ScrewList getPlane1ScrewList() const;
    virtual manual_balancing::storage::ScrewList getPlane2ScrewList() const;
    virtual manual_balancing::storage::StorageListMetaData getTestUnbalanceDeltaListMetaData() const;
    virtual void requestTestUnbalanceDeltaListMetaData();
    virtual void requestTestUnbalanceDeltaList(const manual_balancing::storage::StorageListId& id);
    virtual void addTestUnbalanceDeltaList(const manual_balancing::TestUnbalanceDeltaList& list);
    virtual void saveTestUnbalanceDeltaList(const manual_balancing::TestUnbalanceDeltaList& list);
    virtual void deleteTestUnbalanceDeltaList(const manual_balancing::storage::StorageListId& id);
    // Answers m_planeDeltaLists, a different copy from the one getTestUnbalanceDeltaList() reads
    // in the adapter.
    virtual manual_balancing::TestUnbalanceDeltaList getPlane1TestUnbalanceDeltaList() const;
    virtual manual_balancing::TestUnbalanceDeltaList getPlane2TestUnbalanceDeltaList() const;
    virtual void requestWeightPositionsFromLastCycle();

    // manual_balancing::Storage: the values last reported; a bare store saves nothing (false).
    const manual_balancing::Settings& getSettings() const override { return m_reported.getSettings(); }
    // Hands on the adapter's reference without copying, as the neighbouring getters do; copy the
    // value if it must outlast this store or a later report.
    const std::vector<double>& getFixedWeights(int plane) const override { return m_reported.getFixedWeights(plane); }
    const manual_balancing::TestUnbalanceDeltaList& getTestUnbalanceDeltaList(int plane) const override
    {
        // The plane goes to the adapter unchecked, whereas holdPlaneTestUnbalanceDeltaList()
        // checks its own index.
        return m_reported.getTestUnbalanceDeltaList(plane);
    }
    const manual_balancing::CycleResults& getCycleResults() const override { return m_reported.getCycleResults(); }
    // The Storage interface reports success by the return value, not by a signal, so an override
    // has to decide before it returns.
    bool storeCycleResults(const manual_balancing::CycleResults& results) override;
    const manual_balancing::WeightPositionsFromLastCycle& getWeightPositionsFromLastCycle() const override
    {
        return m_reported.getWeightPositionsFromLastCycle();
    }
    bool storeWeightPositionsFromLastCycle(const manual_balancing::WeightPositionsFromLastCycle& positions) override;

signals:
    void initDone();
    void initFailed(const QString& reason);
    // Carries no value; receivers read synchronizationState(), which is already updated when this
    // is sent.
    void synchronizationStateChanged();

    void currentSettingsReceived(const manual_balancing::Settings& settings);
    void currentSettingsChanged(const manual_balancing::Settings& settings);
    void currentSettingsSwitched(const manual_balancing::SettingsId& id);
    void loadCurrentSettingsFailed(const QString& reason);
    // Gives back the refused settings, so the receiver can tell which change failed when several
    // are under way.
    void changeCurrentSettingsFailed(const manual_balancing::Settings& settings, const QString& reason);
    void switchCurrentSettingsFailed(const manual_balancing::SettingsId& id, const QString& reason);

    void currentCycleResultsReceived(const manual_balancing::CycleResults& results);
    void currentCycleResultsChanged(const manual_balancing::CycleResults& results);
    void loadCurrentCycleResultsFailed(const QString& reason);

    void screwListMetaDataReceived(const manual_balancing::storage::StorageListMetaData& metaData);
    void screwListReceived(const manual_balancing::storage::ScrewList& list);
    // Says only that something changed; a receiver that needs the new meta data has to fetch it.
    void screwListMetaDataChanged();
    void screwListAdded(const manual_balancing::storage::ScrewList& list);
    void screwListChanged(const manual_balancing::storage::ScrewList& list);
    void screwListDeleted(const manual_balancing::storage::StorageListId& id);
    void loadScrewListMetaDataFailed(const QString& reason);
    // The id tells which of several requested lists could not be loaded.
    void loadScrewListFailed(const manual_balancing::storage::StorageListId& id, const QString& reason);
    void addScrewListFailed(const manual_balancing::storage::ScrewList& list, const QString& reason);
    void saveScrewListFailed(const manual_balancing::storage::ScrewList& list, const QString& reason);
    void deleteScrewListFailed(const manual_balancing::storage::StorageListId& id, const QString& reason);
    // Names no plane, so a receiver has to read both getPlane1ScrewList() and getPlane2ScrewList()
    // again.
    void usedScrewListsChanged();

    void testUnbalanceDeltaListMetaDataReceived(const manual_balancing::storage::StorageListMetaData& metaData);
    void testUnbalanceDeltaListReceived(const manual_balancing::TestUnbalanceDeltaList& list);
    void testUnbalanceDeltaListMetaDataChanged();
    void testUnbalanceDeltaListAdded(const manual_balancing::TestUnbalanceDeltaList& list);
    // Shares its name with the signal without arguments further down; a connect by member pointer
    // must pick one with qOverload.
    void testUnbalanceDeltaListChanged(const manual_balancing::TestUnbalanceDeltaList& list);
    void testUnbalanceDeltaListDeleted(const manual_balancing::storage::StorageListId& id);
    void loadTestUnbalanceDeltaListMetaDataFailed(const QString& reason);
    void loadTestUnbalanceDeltaListFailed(const manual_balancing::storage::StorageListId& id, const QString& reason);
    void addTestUnbalanceDeltaListFailed(const manual_balancing::TestUnbalanceDeltaList& list, const QString& reason);
    void saveTestUnbalanceDeltaListFailed(const manual_balancing::TestUnbalanceDeltaList& list, const QString& reason);
    void deleteTestUnbalanceDeltaListFailed(const manual_balancing::storage::StorageListId& id, const QString& reason);
    void usedTestUnbalanceDeltaListsChanged();

    void weightPositionsFromLastCycleReceived(const manual_balancing::WeightPositionsFromLastCycle& positions);
    // Also overloaded: this form carries the positions, the later one carries nothing.
    void weightPositionsFromLastCycleChanged(const manual_balancing::WeightPositionsFromLastCycle& positions);
    void loadWeightPositionsFromLastCycleFailed(const QString& reason);

    // The device store's events, without data: read the value again.
    void settingsChanged();
    void fixedWeightsListChanged();
    // Overload without data, for which getTestUnbalanceDeltaList() gives the current values;
    // connecting to one form does not deliver the other.
    void testUnbalanceDeltaListChanged();
    void cycleResultsChanged();
    // Overload without data; getWeightPositionsFromLastCycle() gives the value.
    void weightPositionsFromLastCycleChanged();

protected:
    // What the device reported, for the queries; the Storage face's observers hear the changes of
    // the values it offers.
    void holdInitialized(bool initialized) { m_initialized = initialized; }
    // Emits synchronizationStateChanged() when the state changes.
    void holdSynchronizationState(int state);
    // Emits nothing. Call it before the signal that announces the data, or a slot that calls
    // getScrewListMetaData() still reads the old value.
    void holdScrewListMetaData(const manual_balancing::storage::StorageListMetaData& metaData)
    {
        m_screwListMetaData = metaData;
    }
    void holdTestUnbalanceDeltaListMetaData(const manual_balancing::storage::StorageListMetaData& metaData)
    {
        m_deltaListMetaData = metaData;
    }
    // plane 0 is plane 1, 1 is plane 2; other planes are ignored.
    void holdPlaneScrewList(int plane, const manual_balancing::storage::ScrewList& list);
    // Uses the same index rule as holdPlaneScrewList() and does not pass the list to the adapter.
    void holdPlaneTestUnbalanceDeltaList(int plane, const manual_balancing::TestUnbalanceDeltaList& list);
    // Writable access for derived classes to the values behind the Storage getters; the reference
    // is valid only as long as this object.
    manual_balancing::MemoryStorageAdapter& reported() { return m_reported; }

private:
    bool m_initialized = false;
    // Starts as NotSynchronized, so reporting 0 to a new store emits no signal.
    int m_synchronizationState = 0;
    manual_balancing::storage::StorageListMetaData m_screwListMetaData;
    manual_balancing::storage::StorageListMetaData m_deltaListMetaData;
    // Indexed from 0: element 0 belongs to plane 1 and element 1 to plane 2, as in the array
    // below.
    manual_balancing::storage::ScrewList m_planeScrewLists[2];
    manual_balancing::TestUnbalanceDeltaList m_planeDeltaLists[2];
    // Source of all the Storage getters. Its observer list refers to this object's, which is why
    // the destructor removes the entry first.
    manual_balancing::MemoryStorageAdapter m_reported;
};

} // namespace tovren::Application
