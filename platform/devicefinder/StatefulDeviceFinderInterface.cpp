/*
 * Holds the constructor and destructor of the search interface; a given parent deletes the object
 * as its child.
 */
#include "platform/devicefinder/StatefulDeviceFinderInterface.h"

namespace tovren::DeviceFinder {

StatefulDeviceFinderInterface::StatefulDeviceFinderInterface(QObject* parent)
    : QObject(parent)
{
}

StatefulDeviceFinderInterface::~StatefulDeviceFinderInterface() = default;

} // namespace tovren::DeviceFinder
