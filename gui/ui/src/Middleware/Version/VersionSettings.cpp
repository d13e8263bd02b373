/*
 * Hands the parent to QObject; the entries come from the derived class.
 */
#include "gui/ui/src/Middleware/Version/VersionSettings.h"

namespace tovren::Version {

VersionSettings::VersionSettings(QObject* parent)
    : QObject(parent)
{
}

VersionSettings::~VersionSettings() = default;

} // namespace tovren::Version
