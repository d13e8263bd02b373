#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWorkFrame.h"

#include <memory>

namespace Ui {
class PreBalancingEmptyWorkFrame;
}

namespace tovren::Quorvel::prebalancing::component {

// The work frame of the steps that show no flange: an empty area in the screen's colours.
class PreBalancingEmptyWorkFrame : public PreBalancingWorkFrame
{
    Q_OBJECT

public:
    explicit PreBalancingEmptyWorkFrame(QWidget* parent = nullptr);
    ~PreBalancingEmptyWorkFrame() override;

private:
    std::unique_ptr<Ui::PreBalancingEmptyWorkFrame> m_pUi;
};

} // namespace tovren::Quorvel::prebalancing::component
