#include "gui/ui/src/Quorvel/balancing/BalancingPlaneWidget.h"

namespace tovren::Quorvel::balancing {

BalancingPlaneWidget::BalancingPlaneWidget(GuiController* controller, QWidget* parent, ViewHelpers::Views viewId)
    : BalancingBaseWidget(controller, parent, viewId)
{
    QUORVEL_BALANCING_CONNECT(this, &BalancingPlaneWidget::tovrenPropertyPlaneChanged, this,
                              &BalancingPlaneWidget::onTovrenPropertyPlaneChanged);
}

BalancingPlaneWidget::~BalancingPlaneWidget() = default;

void BalancingPlaneWidget::setPlane(tovren::Application::Plane plane)
{
    if (plane == m_plane)
        return;
    m_plane = plane;
    emit tovrenPropertyPlaneChanged();
}

bool BalancingPlaneWidget::isPlaneValid() const
{
    return m_plane == tovren::Application::Plane::Plane1 || m_plane == tovren::Application::Plane::Plane2;
}

void BalancingPlaneWidget::onTovrenPropertyPlaneChanged()
{
    refreshFromBalancing();
    update();
}

} // namespace tovren::Quorvel::balancing
