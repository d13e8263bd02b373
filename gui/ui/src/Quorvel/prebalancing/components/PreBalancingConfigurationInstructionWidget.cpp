/*
 * Builds the instruction box from its form and gives callers access to the label inside, which
 * stays owned by the widget.
 */
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingConfigurationInstructionWidget.h"

#include "ui_PreBalancingConfigurationInstructionWidget.h"

namespace tovren::Quorvel::prebalancing::component {

PreBalancingConfigurationInstructionWidget::PreBalancingConfigurationInstructionWidget(QWidget* parent)
    : QFrame(parent)
    , m_pForm(std::make_unique<Ui::PreBalancingConfigurationInstructionWidget>())
{
    m_pForm->setupUi(this);
}

// Defined here because the unique_ptr needs the complete form type to delete it.
PreBalancingConfigurationInstructionWidget::~PreBalancingConfigurationInstructionWidget() = default;

QLabel* PreBalancingConfigurationInstructionWidget::label() const
{
    return m_pForm->label;
}

} // namespace tovren::Quorvel::prebalancing::component
