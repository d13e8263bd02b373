#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScreenHandler.h"

namespace tovren::Quorvel::prebalancing::screen {
class PreBalancingWorkflowScreen;
}

namespace tovren::Quorvel::prebalancing::handler {

// The screen handler of the workflow steps: it puts the step's work frame into the workflow screen
// when the step begins and takes it out when the step ends.
class PreBalancingWorkflowScreenHandler : public PreBalancingScreenHandler
{
    Q_OBJECT

public:
    explicit PreBalancingWorkflowScreenHandler(QObject* parent = nullptr);
    ~PreBalancingWorkflowScreenHandler() override;

    void activate(QObject* monitor, PreBalancingScreen* screen) override;
    void deactivate() override;

private:
    void installFrame();
    void removeFrame();
    // The handler's screen as the workflow screen; null, with a WARN, for another kind or none.
    screen::PreBalancingWorkflowScreen* workflowScreen() const;
};

} // namespace tovren::Quorvel::prebalancing::handler
