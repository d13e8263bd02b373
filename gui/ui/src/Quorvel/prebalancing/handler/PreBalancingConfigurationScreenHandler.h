#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScreenHandler.h"

namespace tovren::Quorvel::prebalancing::screen {
class PreBalancingConfigurationScreen;
}

namespace tovren::Quorvel::prebalancing::handler {

// What the handlers of the three configuration steps share: they bind the monitor's soft-key signals
// to the configuration screen and pass every question of its tab bar on, so that a click on another
// tab becomes a request for another step instead of a change of tab.
class PreBalancingConfigurationScreenHandler : public PreBalancingScreenHandler
{
    Q_OBJECT

public:
    explicit PreBalancingConfigurationScreenHandler(QObject* parent = nullptr);
    ~PreBalancingConfigurationScreenHandler() override;

    void activate(QObject* monitor, PreBalancingScreen* screen) override;
    void deactivate() override;

signals:
    // The tab bar asks whether a click from index to nextIndex may change the tab; seized says no.
    void tabWidgetSelectionSeize(int index, int nextIndex, bool& seized);

protected:
    // Makes the step's tab current: the settings tab, or the masses or deltas tab, the list tabs enabled.
    void showTab(bool masses, bool deltas);

private:
    void connectTabSelection();
    void disconnectTabSelection();
    // The handler's screen as the configuration screen; null, with a WARN, for another kind or none.
    screen::PreBalancingConfigurationScreen* configurationScreen() const;
};

} // namespace tovren::Quorvel::prebalancing::handler
