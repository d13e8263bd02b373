#pragma once

#include <QFrame>

#include <memory>

class QLabel;

namespace Ui {
class PreBalancingConfigurationInstructionWidget;
}

namespace tovren::Quorvel::prebalancing::component {

// The bordered box beside the configuration tabs, for instructions, shown while the screen is wide
// enough for both.
class PreBalancingConfigurationInstructionWidget : public QFrame
{
    Q_OBJECT

public:
    explicit PreBalancingConfigurationInstructionWidget(QWidget* parent = nullptr);
    ~PreBalancingConfigurationInstructionWidget() override;

    QLabel* label() const;

private:
    std::unique_ptr<Ui::PreBalancingConfigurationInstructionWidget> m_pForm;
};

} // namespace tovren::Quorvel::prebalancing::component
