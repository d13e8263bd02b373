/*
 * Looks the logger up once, on the first call, and returns that same pointer afterwards.
 */
#include "manual_balancing/EngineLogger.h"

namespace manual_balancing {

log4cxx::LoggerPtr engineLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("manual_balancing");
    return logger;
}

} // namespace manual_balancing
