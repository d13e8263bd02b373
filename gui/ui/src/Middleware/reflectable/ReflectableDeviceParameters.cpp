/*
 * Follows the parent's device: its parameterChanged signal is connected to changeDevice, which
 * keeps the new device and has the subclass reload its record.
 */
#include "gui/ui/src/Middleware/reflectable/ReflectableDeviceParameters.h"

namespace tovren::Quorvel::reflectable {

ReflectableDeviceParameters::ReflectableDeviceParameters(QObject* parent) : ReflectableParameters(parent)
{
    connectParent(SIGNAL(parameterChanged(tovren::Application::Device*)),
                  SLOT(changeDevice(tovren::Application::Device*)));
}

ReflectableDeviceParameters::~ReflectableDeviceParameters() = default;

void ReflectableDeviceParameters::changeDevice(tovren::Application::Device* application)
{
    // Stored first, because reloadRecord takes the record from it.
    m_pApplication = application;
    reloadRecord();
}

} // namespace tovren::Quorvel::reflectable
