/*
 * Declares the contract between the workflow and whatever keeps its data: pure virtual calls go
 * in, signals come out. Calls that load or change data return nothing, so a caller learns the
 * outcome only by connecting to both the success and the failure signal. The const getters answer
 * directly instead. Implementations emit the signals, whose bodies Qt's moc generates. QObject has
 * to stay the first base class, because moc requires it.
 */
#pragma once

#include "manual_balancing/Storage.h"
#include "platform/application/ManualBalancingMetaTypes.h"

#include <QObject>
#include <QString>

namespace tovren::Quorvel::prebalancing {

// The store of the pre-balancing workflow: settings records, screw-mass lists, test-unbalance delta
// lists, cycle results and the last cycle's weight positions, kept in process or on the device.
// Requests return at once and are answered later by signals, in the order they were made; a failed
// request is answered by its "...Failed" signal with the store's reason, never by an exception.
// The engine reads and saves through the manual_balancing::Storage face.
class PreBalancingManualBalancingStorageInterface : public QObject, public manual_balancing::Storage
{
    Q_OBJECT

public:
    // An unscoped enum converts to int by itself, which lets synchronizationState() return an int
    // that can be compared with these names. In the in-process store a state of 1 still makes
    // isSynchronized() false; only 2 makes it true.
    enum SynchronizationState { NotSynchronized = 0, Synchronizing = 1, Synchronized = 2 };

    explicit PreBalancingManualBalancingStorageInterface(QObject* parent = nullptr);
    ~PreBalancingManualBalancingStorageInterface() override;

    virtual void init() = 0;
    virtual bool isInitialized() const = 0;
    // One of SynchronizationState.
    virtual int synchronizationState() const = 0;
    virtual bool isSynchronized() const = 0;
    virtual void synchronize() = 0;
    virtual void requestCurrentStatus() = 0;
    virtual void requestCurrentSettings() = 0;
    // The answer comes after this call has returned, when the caller's object may be gone, so an
    // implementation must copy the settings it needs and not keep the reference. The same holds
    // for the lists and ids passed below.
    virtual void changeCurrentSettings(const manual_balancing::Settings& settings) = 0;
    virtual void switchCurrentSettings(const manual_balancing::SettingsId& id) = 0;
    virtual void requestCurrentCycleResults() = 0;
    // Returns a value, so the caller holds a snapshot that later changes in the store do not
    // touch.
    virtual manual_balancing::storage::StorageListMetaData getScrewListMetaData() const = 0;
    virtual void requestScrewListMetaData() = 0;
    virtual void requestScrewList(const manual_balancing::storage::StorageListId& id) = 0;
    virtual void addScrewList(const manual_balancing::storage::ScrewList& list) = 0;
    virtual void saveScrewList(const manual_balancing::storage::ScrewList& list) = 0;
    virtual void deleteScrewList(const manual_balancing::storage::StorageListId& id) = 0;
    virtual manual_balancing::storage::ScrewList getPlane1ScrewList() const = 0;
    virtual manual_balancing::storage::ScrewList getPlane2ScrewList() const = 0;
    virtual manual_balancing::storage::StorageListMetaData getTestUnbalanceDeltaListMetaData() const = 0;
    virtual void requestTestUnbalanceDeltaListMetaData() = 0;
    virtual void requestTestUnbalanceDeltaList(const manual_balancing::storage::StorageListId& id) = 0;
    virtual void addTestUnbalanceDeltaList(const manual_balancing::TestUnbalanceDeltaList& list) = 0;
    virtual void saveTestUnbalanceDeltaList(const manual_balancing::TestUnbalanceDeltaList& list) = 0;
    virtual void deleteTestUnbalanceDeltaList(const manual_balancing::storage::StorageListId& id) = 0;
    // Returns a copy for a fixed plane, whereas the inherited getTestUnbalanceDeltaList(int) takes
    // the plane as an argument and returns a reference.
    virtual manual_balancing::TestUnbalanceDeltaList getPlane1TestUnbalanceDeltaList() const = 0;
    virtual manual_balancing::TestUnbalanceDeltaList getPlane2TestUnbalanceDeltaList() const = 0;
    virtual void requestWeightPositionsFromLastCycle() = 0;

signals:
    void initDone();
    void initFailed(const QString& reason);
    void synchronizationStateChanged();

    // A queued connection copies the arguments of a signal, so their types must be known to Qt's
    // meta-type system; with a direct connection the reference is good only while the slot runs.
    void currentSettingsReceived(const manual_balancing::Settings& settings);
    void currentSettingsChanged(const manual_balancing::Settings& settings);
    // Carries the id alone, so a receiver that needs the record itself has to obtain it
    // separately.
    void currentSettingsSwitched(const manual_balancing::SettingsId& id);
    void loadCurrentSettingsFailed(const QString& reason);
    // Hands the refused settings back, because several changes can be waiting at once and the
    // reason alone would not tell which one failed.
    void changeCurrentSettingsFailed(const manual_balancing::Settings& settings, const QString& reason);
    void switchCurrentSettingsFailed(const manual_balancing::SettingsId& id, const QString& reason);

    void currentCycleResultsReceived(const manual_balancing::CycleResults& results);
    void currentCycleResultsChanged(const manual_balancing::CycleResults& results);
    void loadCurrentCycleResultsFailed(const QString& reason);

    void screwListMetaDataReceived(const manual_balancing::storage::StorageListMetaData& metaData);
    void screwListReceived(const manual_balancing::storage::ScrewList& list);
    // Brings no data, unlike screwListMetaDataReceived(); a receiver reads the new state through
    // getScrewListMetaData() or asks with requestScrewListMetaData().
    void screwListMetaDataChanged();
    void screwListAdded(const manual_balancing::storage::ScrewList& list);
    void screwListChanged(const manual_balancing::storage::ScrewList& list);
    void screwListDeleted(const manual_balancing::storage::StorageListId& id);
    void loadScrewListMetaDataFailed(const QString& reason);
    void loadScrewListFailed(const manual_balancing::storage::StorageListId& id, const QString& reason);
    void addScrewListFailed(const manual_balancing::storage::ScrewList& list, const QString& reason);
    void saveScrewListFailed(const manual_balancing::storage::ScrewList& list, const QString& reason);
    void deleteScrewListFailed(const manual_balancing::storage::StorageListId& id, const QString& reason);
    void usedScrewListsChanged();

    void testUnbalanceDeltaListMetaDataReceived(const manual_balancing::storage::StorageListMetaData& metaData);
    void testUnbalanceDeltaListReceived(const manual_balancing::TestUnbalanceDeltaList& list);
    void testUnbalanceDeltaListMetaDataChanged();
    void testUnbalanceDeltaListAdded(const manual_balancing::TestUnbalanceDeltaList& list);
    void testUnbalanceDeltaListChanged(const manual_balancing::TestUnbalanceDeltaList& list);
    void testUnbalanceDeltaListDeleted(const manual_balancing::storage::StorageListId& id);
    void loadTestUnbalanceDeltaListMetaDataFailed(const QString& reason);
    void loadTestUnbalanceDeltaListFailed(const manual_balancing::storage::StorageListId& id, const QString& reason);
    void addTestUnbalanceDeltaListFailed(const manual_balancing::TestUnbalanceDeltaList& list, const QString& reason);
    void saveTestUnbalanceDeltaListFailed(const manual_balancing::TestUnbalanceDeltaList& list, const QString& reason);
    void deleteTestUnbalanceDeltaListFailed(const manual_balancing::storage::StorageListId& id, const QString& reason);
    void usedTestUnbalanceDeltaListsChanged();

    void weightPositionsFromLastCycleReceived(const manual_balancing::WeightPositionsFromLastCycle& positions);
    void weightPositionsFromLastCycleChanged(const manual_balancing::WeightPositionsFromLastCycle& positions);
    void loadWeightPositionsFromLastCycleFailed(const QString& reason);

    // The device store's events, without data: read the value again.
    void settingsChanged();
    void fixedWeightsListChanged();
    // Overloads the signal of the same name that carries a list, so a connect by member pointer
    // must choose, for example with qOverload<>() for this one.
    void testUnbalanceDeltaListChanged();
    void cycleResultsChanged();
    // Overloaded in the same way: emitting it without an argument reaches only the receivers of
    // this form, not those connected to the form that carries positions.
    void weightPositionsFromLastCycleChanged();
};

} // namespace tovren::Quorvel::prebalancing
