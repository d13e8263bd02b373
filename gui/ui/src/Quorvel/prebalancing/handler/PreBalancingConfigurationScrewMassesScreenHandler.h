#pragma once

#include "gui/ui/src/Quorvel/prebalancing/handler/PreBalancingConfigurationScreenHandler.h"

namespace tovren::Quorvel::prebalancing::handler {

// The handler of the screw-mass lists step: the configuration screen with its masses tab.
class PreBalancingConfigurationScrewMassesScreenHandler : public PreBalancingConfigurationScreenHandler
{
    Q_OBJECT

public:
    explicit PreBalancingConfigurationScrewMassesScreenHandler(QObject* parent = nullptr);
    ~PreBalancingConfigurationScrewMassesScreenHandler() override;

    void activate(QObject* monitor, PreBalancingScreen* screen) override;

private:
    void showTab();
};

} // namespace tovren::Quorvel::prebalancing::handler
