/*
 * Defines the interface's virtual destructor out of line, in one translation unit.
 */
#include "platform/application/ApplicationInterface.h"

namespace tovren::Application {

ApplicationInterface::~ApplicationInterface() = default;

} // namespace tovren::Application
