#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingMonitor.h"

namespace tovren::Quorvel::prebalancing::monitor {

// The monitor of the three configuration steps: it creates the configuration screen, which serves
// all of them, lets the step's handler's tab questions reach the moderator, and has the soft keys'
// enables re-read at every fast tick, so that they follow the editing on the page.
class PreBalancingConfigurationMonitor : public PreBalancingMonitor
{
    Q_OBJECT

public:
    explicit PreBalancingConfigurationMonitor(QObject* parent = nullptr);
    // Deletes the screen unless the container shows it now.
    ~PreBalancingConfigurationMonitor() override;

    void activate(QObject* moderator, PreBalancingScreenHandler* handler) override;
    void deactivate() override;

private slots:
    void tickReceived(int id);
};

} // namespace tovren::Quorvel::prebalancing::monitor
