// A simulated KTR410's manual-balancing store file as the device reads it at its start: the input is
// the file's bytes. What the reader accepts must be a store the device could have written: it loads
// into the engine's store without a refusal, the loaded store holds exactly what was accepted, and
// what the device writes of it reads back as the same store.
#include "fuzz/support/FuzzEnvironment.h"
#include "manual_balancing/storage/MultipleSettingsStorage.h"
#include "platform/sim/SimManualBalancingStoreFile.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <exception>

namespace {

using manual_balancing::storage::MultipleSettingsStorage;
using tovren::Application::sim::SimManualBalancingStoreFile;
using tovren::fuzz::FuzzEnvironment;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzEnvironment::quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const auto contents = SimManualBalancingStoreFile::decode(bytes);
    if (!contents)
        return 0;
    const QByteArray written = SimManualBalancingStoreFile::encode(*contents);
    MultipleSettingsStorage store;
    bool loaded = true;
    try {
        SimManualBalancingStoreFile::restore(*contents, store);
    } catch (const std::exception&) {
        loaded = false;
    }
    FuzzEnvironment::expect(loaded, "an accepted store loads into the engine's store without a refusal");
    FuzzEnvironment::expect(SimManualBalancingStoreFile::encode(SimManualBalancingStoreFile::capture(store)) == written,
                            "the loaded store holds exactly what was accepted");
    const auto again = SimManualBalancingStoreFile::decode(written);
    FuzzEnvironment::expect(again && SimManualBalancingStoreFile::encode(*again) == written,
                            "what the device writes of an accepted store reads back as the same store");
    return 0;
}
