#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingConfigurationInstructionWidget.h"

#include <QHBoxLayout>
#include <QLabel>

namespace tovren::Quorvel::prebalancing::component {

PreBalancingConfigurationInstructionWidget::PreBalancingConfigurationInstructionWidget(QWidget* parent)
    : QFrame(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PreBalancingConfigurationInstructionWidget"));
    resize(400, 300);
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pLabel = new QLabel(this);
    m_pLabel->setObjectName(QStringLiteral("label"));
    m_pLabel->setStyleSheet(QStringLiteral("QLabel { border: 1px solid gray; }"));
    m_pLabel->setText(QStringLiteral("<html><head/><body><p align=\"center\"><br/></p></body></html>"));
    m_pLabel->setWordWrap(true);
    layout->addWidget(m_pLabel);
    QMetaObject::connectSlotsByName(this);
}

PreBalancingConfigurationInstructionWidget::~PreBalancingConfigurationInstructionWidget() = default;

} // namespace tovren::Quorvel::prebalancing::component
