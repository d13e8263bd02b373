#pragma once

namespace manual_balancing {

// What the measuring device reports about its lock on the rotor signal.
struct OutOfLockIndication
{
    // True while the device reports out of lock.
    bool outOfLock = false;
};

} // namespace manual_balancing
