#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScreen.h"

#include <memory>

namespace Ui {
class PreBalancingConfigurationScreen;
}

namespace tovren::Quorvel::prebalancing::component {
class PreBalancingConfigurationInstructionWidget;
class PreBalancingConfigurationWidget;
} // namespace tovren::Quorvel::prebalancing::component

namespace tovren::Quorvel::prebalancing::screen {

// The screen of the configuration steps: the configuration tabs and, while the screen is wide
// enough for both, the instruction box beside them. It hands the monitor's presses and enable
// queries and the container's owner questions to the tabs; clicks of the screen keys never reach it.
class PreBalancingConfigurationScreen : public PreBalancingScreen
{
    Q_OBJECT

public:
    explicit PreBalancingConfigurationScreen(QWidget* parent = nullptr);
    ~PreBalancingConfigurationScreen() override;

    void setMenuButtonClickedSource(QObject* sender, const char* signal) override;
    void setMenuButtonPressedSource(QObject* sender, const char* signal) override;
    void setMenuActionDisabledSource(QObject* sender, const char* signal) override;
    void setItemViewOwner(general::GeneralItemViewOwnerInterface* owner) override;
    // The focus onto the current tab's first input.
    void focusScreen() override;

    // Forwards to the configuration widget, for the screen handlers.
    void setTabState(bool listsEnabled, bool masses, bool deltas);
    bool connectTabSelection(QObject* receiver, const char* member);
    bool disconnectTabSelection();

    component::PreBalancingConfigurationWidget* configurator() const;
    component::PreBalancingConfigurationInstructionWidget* instructor() const;

protected:
    // Shows the instruction box only where half the width, less the spacing, holds the settings tree.
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<Ui::PreBalancingConfigurationScreen> m_pForm;
};

} // namespace tovren::Quorvel::prebalancing::screen
