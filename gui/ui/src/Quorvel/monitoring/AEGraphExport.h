#pragma once

class QWidget;

namespace tovren::Application {
class DataMonitoringModule;
}

namespace tovren::Quorvel::monitoring {

// The AE graph's export of a module's supervision data: the operator names a CSV file, the module
// writes it, and a failure is shown. A cancelled choice exports nothing and shows nothing; a device
// that left the network while the file was chosen is a failure, and a view that went away with the
// dialog ends the export silently.
class AEGraphExport
{
public:
    // Runs the save dialog and the failure box over parent; false when nothing was written.
    static bool run(QWidget* parent, tovren::Application::DataMonitoringModule* module);
};

} // namespace tovren::Quorvel::monitoring
