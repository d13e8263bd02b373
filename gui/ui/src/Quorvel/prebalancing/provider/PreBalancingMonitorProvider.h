#pragma once

#include <QObject>

namespace tovren::Quorvel::prebalancing::provider {

// Hands out the monitors of the pre-balancing steps by key: one for the configuration pages, one
// for the workflow.
class PreBalancingMonitorProvider
{
    Q_GADGET

public:
    enum Monitor {
        NO_MONITOR = 0,
        MONITOR_CONFIGURATION = 1,
        MONITOR_WORKFLOW = 2
    };
    Q_ENUM(Monitor)
};

} // namespace tovren::Quorvel::prebalancing::provider
