#pragma once

#include "manual_balancing/Settings.h"
#include "manual_balancing/TestUnbalanceDeltaList.h"
#include "manual_balancing/storage/ScrewList.h"

#include <log4cxx/logger.h>

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace manual_balancing::storage {
class InMemoryRepository;
class MultipleSettingsStorage;
} // namespace manual_balancing::storage

namespace tovren::Application::sim {

// The file in which a simulated KTR410 keeps its manual-balancing store across restarts, as a real
// device keeps what the operator saved: the stored settings records and which one is current, the
// screw lists and the test-unbalance delta lists in their order, and for each kind of list the largest
// identifier given, so that a record naming a deleted list never finds a new one under its number.
// Cycle results are not kept: the device computes them anew.
//
// The file is JSON with a format tag and a version. It is taken only when every value lies within
// the bounds of the operator's settings record and of the engine's lists, the engine's store takes
// every entry, and the device would write the same document again; anything else counts as damaged,
// whole: the device starts on its seeded store, and the file is kept under another name before
// anything is written over it.
class SimManualBalancingStoreFile
{
public:
    // What the file holds.
    struct Contents
    {
        // The stored records, by ascending identifier.
        std::vector<manual_balancing::Settings> settings;
        int currentSettingsId = 1;
        // Both kinds of list in the order the store keeps them.
        std::vector<manual_balancing::storage::ScrewList> screwLists;
        int largestScrewListId = 0;
        std::vector<manual_balancing::TestUnbalanceDeltaList> testUnbalanceDeltaLists;
        int largestTestUnbalanceDeltaListId = 0;
    };

    static const char* const FormatTag;
    static constexpr int FormatVersion = 1;
    // A full store takes a few kilobytes; a larger file is not one this device wrote.
    static constexpr qint64 MaxFileSize = 1024 * 1024;

    explicit SimManualBalancingStoreFile(const QString& fileName);

    static log4cxx::LoggerPtr getLogger();

    QString fileName() const { return m_fileName; }

    // Fills a store that has not been initialised from the file and initialises it on the current
    // record. False, the store untouched, when there is no file or it is damaged; a damaged file is
    // moved aside (see keptName) and named in one WARN. When it cannot be moved, the device writes
    // no file in this run.
    bool load(manual_balancing::storage::MultipleSettingsStorage& store);
    // Writes the store when it differs from what the file holds: atomically, readable by its owner
    // only. False, with an ERROR naming the file, when that fails; the next save tries again.
    bool save(const manual_balancing::storage::MultipleSettingsStorage& store);

    static Contents capture(const manual_balancing::storage::MultipleSettingsStorage& store);
    // The store must not have been initialised yet. Throws the engine's StorageException when it
    // refuses an entry; decode() has tried the entries on a store of the same capacities.
    static void restore(const Contents& contents, manual_balancing::storage::MultipleSettingsStorage& store);
    static QByteArray encode(const Contents& contents);
    // Null, with the reason, unless the bytes are a store this device would have written.
    static std::optional<Contents> decode(const QByteArray& bytes, QString* reason = nullptr);

    // Where a damaged file is kept: its name with ".damaged", or ".damaged-2", ".damaged-3" ... for
    // the first of those that is free, so an earlier kept file stays. Empty when none is.
    static QString keptName(const QString& fileName);

private:
    static void fill(const Contents& contents, manual_balancing::storage::InMemoryRepository& repository);

    QString m_fileName;
    // What the file holds, as this device wrote or read it.
    QByteArray m_written;
    bool m_writable = true;
};

} // namespace tovren::Application::sim
