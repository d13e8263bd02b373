#pragma once

#include "gui/ui/src/Quorvel/prebalancing/handler/PreBalancingConfigurationScreenHandler.h"

namespace tovren::Quorvel::prebalancing::handler {

// The handler of the settings step: the configuration screen with its settings tab.
class PreBalancingConfigurationSettingsScreenHandler : public PreBalancingConfigurationScreenHandler
{
    Q_OBJECT

public:
    explicit PreBalancingConfigurationSettingsScreenHandler(QObject* parent = nullptr);
    ~PreBalancingConfigurationSettingsScreenHandler() override;

    void activate(QObject* monitor, PreBalancingScreen* screen) override;

private:
    void showTab();
};

} // namespace tovren::Quorvel::prebalancing::handler
