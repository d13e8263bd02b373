#pragma once

#include "gui/ui/src/Quorvel/balancing/BalancingBaseWidget.h"
#include "platform/common_messages/balancing/CModuleState.h"

#include <memory>

namespace Ui {
class AutomaticBalancingMatricesWidget;
}

namespace tovren::Quorvel::balancing {

// One command for the device's automatic balancing: forget the influence matrices it has learnt.
// Offered only while the module is idle and the operator panel is not locked.
class AutomaticBalancingMatricesWidget : public BalancingBaseWidget
{
    Q_OBJECT

public:
    AutomaticBalancingMatricesWidget(GuiController* controller, QWidget* parent = nullptr);
    ~AutomaticBalancingMatricesWidget() override;

    static log4cxx::LoggerPtr getLogger();

    QSize sizeHint() const override;

public slots:
    void moduleStateChanged();
    void clearMatrixCache();

protected:
    log4cxx::LoggerPtr viewLogger() const override { return getLogger(); }
    void followBalancing(tovren::Application::BalancingApplication* balancing) override;
    void refreshFromBalancing() override;
    void changeEvent(QEvent* event) override;

private:
    // Clears both flags of the record's automatic balancing part; false (ERROR) when it has none.
    bool initMessagePrototype();
    // Bound to a connected, idle, unlocked device whose view the operator may see.
    bool commandAllowed() const;

    std::unique_ptr<Ui::AutomaticBalancingMatricesWidget> m_pUi;
    common_messages::balancing::CModuleState m_command{common_messages::balancing::CModuleState::STATE_AUTOMATIC_BALANCING};
};

} // namespace tovren::Quorvel::balancing
