#pragma once

#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::prebalancing {

// The process-wide pointer through which the statics of a pre-balancing singleton reach its one
// instance. A second instance is a fault of the caller (WARN) but takes over, so the page being built
// works. The pointer is cleared only by the object it names: a closed page may be deleted after the
// next one opened, and must not leave the live instance unreachable.
template <typename T>
class PreBalancingInstanceRegistration
{
public:
    PreBalancingInstanceRegistration() = delete;

    static T* instance() { return s_pInstance; }

    // The constructor's call; file and line name the singleton that was constructed twice.
    static void enrol(T* object, const char* file, int line)
    {
        if (s_pInstance)
            log4cxx::warnFailedCheck(file, line);
        s_pInstance = object;
    }

    // The destructor's call.
    static void withdraw(const T* object)
    {
        if (s_pInstance == object)
            s_pInstance = nullptr;
    }

private:
    static inline T* s_pInstance = nullptr;
};

} // namespace tovren::Quorvel::prebalancing
