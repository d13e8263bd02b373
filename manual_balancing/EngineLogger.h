#pragma once

#include <log4cxx/logger.h>

namespace manual_balancing {

// The one logger every part of the engine writes to ("manual_balancing").
log4cxx::LoggerPtr engineLogger();

} // namespace manual_balancing
