#pragma once

#include "gui/ui/src/Quorvel/prebalancing/handler/PreBalancingConfigurationScreenHandler.h"

namespace tovren::Quorvel::prebalancing::handler {

// The handler of the test-unbalance delta lists step: the configuration screen with its deltas tab.
class PreBalancingConfigurationWeightDeltasScreenHandler : public PreBalancingConfigurationScreenHandler
{
    Q_OBJECT

public:
    explicit PreBalancingConfigurationWeightDeltasScreenHandler(QObject* parent = nullptr);
    ~PreBalancingConfigurationWeightDeltasScreenHandler() override;

    void activate(QObject* monitor, PreBalancingScreen* screen) override;

private:
    void showTab();
};

} // namespace tovren::Quorvel::prebalancing::handler
