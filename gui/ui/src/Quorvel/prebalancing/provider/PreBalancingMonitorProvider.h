#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingProvider.h"

#include <QHash>

namespace tovren::Quorvel::prebalancing {
class PreBalancingMonitor;
}

namespace tovren::Quorvel::prebalancing::provider {

// Hands out the monitors of the pre-balancing steps by key: one for the configuration pages, one
// for the workflow. The configuration monitor stays for the provider's life; the workflow monitor is
// freed by release() while it is not in use.
class PreBalancingMonitorProvider : public PreBalancingProvider
{
    Q_OBJECT

public:
    enum Monitor {
        NO_MONITOR = 0,
        MONITOR_CONFIGURATION = 1,
        MONITOR_WORKFLOW = 2
    };
    Q_ENUM(Monitor)

    explicit PreBalancingMonitorProvider(QObject* parent = nullptr);
    ~PreBalancingMonitorProvider() override;

    // The cached monitor of key, or a new one; null when none can be made (NO_MONITOR silently).
    PreBalancingMonitor* monitor(Monitor key);

    void release() override;

private:
    PreBalancingMonitor* createMonitor(Monitor key);

    QHash<int, PreBalancingMonitor*> m_cache;
};

} // namespace tovren::Quorvel::prebalancing::provider
