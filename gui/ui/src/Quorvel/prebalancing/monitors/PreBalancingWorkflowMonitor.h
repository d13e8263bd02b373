#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingMonitor.h"

namespace tovren::Quorvel::prebalancing::monitor {

// The monitor of the workflow steps: it creates the workflow screen, which the container shows
// while a workflow step runs.
class PreBalancingWorkflowMonitor : public PreBalancingMonitor
{
    Q_OBJECT

public:
    explicit PreBalancingWorkflowMonitor(QObject* parent = nullptr);
    // Deletes the screen unless the container shows it now.
    ~PreBalancingWorkflowMonitor() override;
};

} // namespace tovren::Quorvel::prebalancing::monitor
