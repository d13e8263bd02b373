#pragma once

#include <QFrame>

class QLabel;

namespace tovren::Quorvel::prebalancing::component {

// The bordered box beside the configuration tabs, for instructions, shown while the screen is wide
// enough for both.
class PreBalancingConfigurationInstructionWidget : public QFrame
{
    Q_OBJECT

public:
    explicit PreBalancingConfigurationInstructionWidget(QWidget* parent = nullptr);
    ~PreBalancingConfigurationInstructionWidget() override;

    QLabel* label() const { return m_pLabel; }

private:
    QLabel* m_pLabel = nullptr;
};

} // namespace tovren::Quorvel::prebalancing::component
