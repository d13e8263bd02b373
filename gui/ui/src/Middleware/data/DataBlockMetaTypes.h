#pragma once

namespace tovren::Quorvel {

// Registers the block references under the names the signal and slot signatures use, so queued
// connections and connections by name can carry them. Safe to call from any thread, any number of times.
void registerDataBlockMetaTypes();

} // namespace tovren::Quorvel
