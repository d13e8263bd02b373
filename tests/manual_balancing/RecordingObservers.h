/*
 * Turns observer callbacks into plain strings, so a test can compare what a storage announced, and
 * in what order, with one expected QStringList. One observer takes a single event callback and
 * stores the event's name; the other has a callback per kind of change and appends the list id
 * where the callback brings one. Entries pile up over the observer's whole life, so a test that
 * looks at a single step clears the list first.
 */
#pragma once

#include "manual_balancing/StorageObserver.h"
#include "manual_balancing/storage/MultipleSettingsStorageObserver.h"

#include <QStringList>

namespace manual_balancing::test {

// Writes down every storage event by name, in the order received.
class RecordingStorageObserver : public StorageObserver
{
public:
    void onStorageEvent(StorageEvent event) override { events << storageEventName(event); }

    QStringList events;
};

// Writes down every notification of the multiple-settings storage, e.g. "screwListAdded(1)".
class RecordingSettingsStorageObserver : public storage::MultipleSettingsStorageObserver
{
public:
    void onCurrentSettingsChanged() override { events << "currentSettingsChanged"; }
    void onCurrentCycleResultsChanged() override { events << "currentCycleResultsChanged"; }
    void onScrewListMetaDataChanged() override { events << "screwListMetaDataChanged"; }
    void onScrewListAdded(const storage::StorageListId& id) override { record("screwListAdded", id); }
    void onScrewListChanged(const storage::StorageListId& id) override { record("screwListChanged", id); }
    void onScrewListDeleted(const storage::StorageListId& id) override { record("screwListDeleted", id); }
    void onTestUnbalanceDeltaListMetaDataChanged() override { events << "deltaListMetaDataChanged"; }
    void onTestUnbalanceDeltaListAdded(const storage::StorageListId& id) override { record("deltaListAdded", id); }
    void onTestUnbalanceDeltaListChanged(const storage::StorageListId& id) override { record("deltaListChanged", id); }
    void onTestUnbalanceDeltaListDeleted(const storage::StorageListId& id) override { record("deltaListDeleted", id); }
    void onWeightPositionsFromLastCycleChanged() override { events << "weightPositionsFromLastCycleChanged"; }

    QStringList events;

private:
    // Fills the two markers in turn: "deltaListDeleted" with id 3 becomes "deltaListDeleted(3)".
    // The recorded names are shorter than the callbacks' own, so expected lists must use the text
    // given here.
    void record(const char* what, const storage::StorageListId& id)
    {
        events << QString("%1(%2)").arg(what).arg(id.value());
    }
};

} // namespace manual_balancing::test
