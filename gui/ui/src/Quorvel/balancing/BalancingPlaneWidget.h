#pragma once

#include "gui/ui/src/Quorvel/balancing/BalancingBaseWidget.h"
#include "platform/application/Plane.h"

namespace tovren::Quorvel::balancing {

// A balancing view that shows one plane of the balancing head, chosen by the operator and stored
// with the page. A plane the view does not accept (acceptsPlane) gives way to the default plane with
// a WARN, so that a damaged page file cannot keep the view blank; of the planes it accepts, any but
// the two is kept and shows nothing valid.
class BalancingPlaneWidget : public BalancingBaseWidget
{
    Q_OBJECT
    Q_PROPERTY(tovren::Application::Plane tovrenPropertyPlane READ plane WRITE setPlane NOTIFY
                   tovrenPropertyPlaneChanged STORED true)

public:
    BalancingPlaneWidget(GuiController* controller, QWidget* parent, ViewHelpers::Views viewId);
    ~BalancingPlaneWidget() override;

    tovren::Application::Plane plane() const { return m_plane; }
    static constexpr tovren::Application::Plane::Value defaultPlane = tovren::Application::Plane::Plane1;

    // Emits tovrenPropertyPlaneChanged() only when the plane differs.
    void setPlane(tovren::Application::Plane plane);
    // Plane1 or Plane2.
    bool isPlaneValid() const { return isHeadPlane(m_plane); }
    static bool isHeadPlane(tovren::Application::Plane plane);

signals:
    void tovrenPropertyPlaneChanged();

protected slots:
    // Reads again what depends on the plane and repaints; the default refreshes from the cache.
    virtual void onTovrenPropertyPlaneChanged();

protected:
    // Whether the view can show the plane; the default takes every value.
    virtual bool acceptsPlane(tovren::Application::Plane plane) const;

private:
    tovren::Application::Plane m_plane = defaultPlane;
};

} // namespace tovren::Quorvel::balancing
