#pragma once

namespace tovren::Quorvel {

// Registers, with Qt's meta-type system, the record and option types that the library's views hand
// around in properties, variants and queued signals, under the names the views use for them. The
// registrations run once per process, whoever asks first; later calls, from any thread, return at once.
void registerLibraryMetaTypes();

} // namespace tovren::Quorvel
