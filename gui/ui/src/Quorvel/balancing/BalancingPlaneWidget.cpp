/*
 * Holds the plane a view shows and tells the view when it changes. setPlane() replaces a refused
 * plane, stores the result and emits the signal, whose slot refreshes from the cache and repaints.
 */
#include "gui/ui/src/Quorvel/balancing/BalancingPlaneWidget.h"

#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::balancing {

BalancingPlaneWidget::BalancingPlaneWidget(GuiController* controller, QWidget* parent, ViewHelpers::Views viewId)
    : BalancingBaseWidget(controller, parent, viewId)
{
    // The slot is virtual, so the connection reaches the override of a derived view such as
    // BalancingMovement.
    QUORVEL_BALANCING_CONNECT(this, &BalancingPlaneWidget::tovrenPropertyPlaneChanged, this,
                              &BalancingPlaneWidget::onTovrenPropertyPlaneChanged);
}

BalancingPlaneWidget::~BalancingPlaneWidget() = default;

void BalancingPlaneWidget::setPlane(tovren::Application::Plane plane)
{
    if (!acceptsPlane(plane)) {
        // Told once, here: the view then shows the default plane and the page saves that.
        QUORVEL_WARN(viewLogger(), "plane %s is not one this view shows: %s instead", qPrintable(plane.toString()),
                     qPrintable(tovren::Application::Plane(defaultPlane).toString()));
        plane = defaultPlane;
    }
    // Compared after the replacement: a refused plane on a view already showing Plane1 is logged
    // but emits nothing.
    if (plane == m_plane)
        return;
    m_plane = plane;
    emit tovrenPropertyPlaneChanged();
}

bool BalancingPlaneWidget::isHeadPlane(tovren::Application::Plane plane)
{
    return plane == tovren::Application::Plane::Plane1 || plane == tovren::Application::Plane::Plane2;
}

bool BalancingPlaneWidget::acceptsPlane(tovren::Application::Plane) const
{
    return true;
}

void BalancingPlaneWidget::onTovrenPropertyPlaneChanged()
{
    refreshFromBalancing();
    update();
}

} // namespace tovren::Quorvel::balancing
