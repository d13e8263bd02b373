#include "gui/ui/src/Quorvel/prebalancing/screens/PreBalancingConfigurationScreen.h"

#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingConfigurationInstructionWidget.h"
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingConfigurationWidget.h"

#include <QFont>
#include <QHBoxLayout>
#include <QResizeEvent>

namespace tovren::Quorvel::prebalancing::screen {

struct PreBalancingConfigurationScreen::Form
{
    QHBoxLayout* horizontalLayout = nullptr;
    component::PreBalancingConfigurationWidget* configurator = nullptr;
    component::PreBalancingConfigurationInstructionWidget* instructor = nullptr;
};

PreBalancingConfigurationScreen::PreBalancingConfigurationScreen(QWidget* parent)
    : PreBalancingScreen(parent)
    , m_pForm(std::make_unique<Form>())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PreBalancingConfigurationScreen"));
    resize(400, 300);
    setWindowTitle(QStringLiteral("PreBalancingConfigurationScreen"));

    Form& form = *m_pForm;
    form.horizontalLayout = new QHBoxLayout(this);
    form.horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    form.horizontalLayout->setSpacing(5);
    form.horizontalLayout->setContentsMargins(0, 0, 0, 0);

    form.configurator = new component::PreBalancingConfigurationWidget(this);
    form.configurator->setObjectName(QStringLiteral("configurator"));
    form.configurator->setFont(QFont(QStringLiteral("Segoe UI"), 10));
    form.configurator->setFrameShape(QFrame::StyledPanel);
    form.configurator->setFrameShadow(QFrame::Raised);
    form.horizontalLayout->addWidget(form.configurator);

    form.instructor = new component::PreBalancingConfigurationInstructionWidget(this);
    form.instructor->setObjectName(QStringLiteral("instructor"));
    form.instructor->setEnabled(true);
    form.instructor->setFrameShape(QFrame::StyledPanel);
    form.instructor->setFrameShadow(QFrame::Raised);
    form.horizontalLayout->addWidget(form.instructor);

    // The two share the width equally while both are shown.
    form.horizontalLayout->setStretch(0, 1);
    form.horizontalLayout->setStretch(1, 1);
    QMetaObject::connectSlotsByName(this);
}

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
    const int half = event->size().width() / 2 - m_pForm->horizontalLayout->spacing();
    m_pForm->instructor->setVisible(half >= m_pForm->configurator->requiredSettingsWidth());
}

} // namespace tovren::Quorvel::prebalancing::screen
