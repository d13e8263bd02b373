/*
 * Wires the generated form's two halves, the configuration tabs and the instruction box, to the
 * interface of PreBalancingScreen. Calls pass straight on to the tabs, so this class adds no state
 * besides the form. What it decides for itself is whether the instruction box is visible, and it
 * decides that anew on each resize.
 */
#include "gui/ui/src/Quorvel/prebalancing/screens/PreBalancingConfigurationScreen.h"

#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingConfigurationInstructionWidget.h"
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingConfigurationWidget.h"

#include "ui_PreBalancingConfigurationScreen.h"

#include <QHBoxLayout>
#include <QResizeEvent>

namespace tovren::Quorvel::prebalancing::screen {

PreBalancingConfigurationScreen::PreBalancingConfigurationScreen(QWidget* parent)
    : PreBalancingScreen(parent)
    , m_pForm(std::make_unique<Ui::PreBalancingConfigurationScreen>())
{
    m_pForm->setupUi(this);
}

// Defaulted here, where the generated form is a complete type; the header only forward-declares
// it, and unique_ptr could not delete it there.
PreBalancingConfigurationScreen::~PreBalancingConfigurationScreen() = default;

component::PreBalancingConfigurationWidget* PreBalancingConfigurationScreen::configurator() const
{
    return m_pForm->configurator;
}

component::PreBalancingConfigurationInstructionWidget* PreBalancingConfigurationScreen::instructor() const
{
    return m_pForm->instructor;
}

// The screen keys go to the state instructor; the tabs have no use for their clicks.
void PreBalancingConfigurationScreen::setMenuButtonClickedSource(QObject*, const char*) {}

void PreBalancingConfigurationScreen::setMenuButtonPressedSource(QObject* sender, const char* signal)
{
    m_pForm->configurator->connectMenuButtonPressed(sender, signal);
}

void PreBalancingConfigurationScreen::setMenuActionDisabledSource(QObject* sender, const char* signal)
{
    m_pForm->configurator->connectMenuActionDisabled(sender, signal);
}

void PreBalancingConfigurationScreen::setItemViewOwner(general::GeneralItemViewOwnerInterface* owner)
{
    m_pForm->configurator->setItemViewOwner(owner);
}

void PreBalancingConfigurationScreen::focusScreen()
{
    m_pForm->configurator->setInitialFocus();
}

void PreBalancingConfigurationScreen::setTabState(bool listsEnabled, bool masses, bool deltas)
{
    m_pForm->configurator->setTabState(listsEnabled, masses, deltas);
}

bool PreBalancingConfigurationScreen::connectTabSelection(QObject* receiver, const char* member)
{
    return m_pForm->configurator->connectTabSelection(receiver, member);
}

bool PreBalancingConfigurationScreen::disconnectTabSelection()
{
    return m_pForm->configurator->disconnectTabSelection();
}

void PreBalancingConfigurationScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The whole spacing comes off the half, after an integer division: at width 1001 and spacing
    // 6, half is 500 - 6 = 494, so the box shows while the settings need at most 494. The tabs
    // themselves are not hidden here.
    const int half = event->size().width() / 2 - m_pForm->horizontalLayout->spacing();
    m_pForm->instructor->setVisible(half >= m_pForm->configurator->requiredSettingsWidth());
}

} // namespace tovren::Quorvel::prebalancing::screen
