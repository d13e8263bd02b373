#pragma once

#include "gui/ui/src/Quorvel/balancing/BalancingBaseWidget.h"
#include "platform/application/Plane.h"

namespace tovren::Quorvel::balancing {

// A balancing view that shows one plane of the balancing head, chosen by the operator and stored
// with the page. Any value other than the two planes is kept but shows nothing valid.
class BalancingPlaneWidget : public BalancingBaseWidget
{
    Q_OBJECT
    Q_PROPERTY(tovren::Application::Plane tovrenPropertyPlane READ plane WRITE setPlane NOTIFY
                   tovrenPropertyPlaneChanged STORED true)

public:
    BalancingPlaneWidget(GuiController* controller, QWidget* parent, ViewHelpers::Views viewId);
    ~BalancingPlaneWidget() override;

    tovren::Application::Plane plane() const { return m_plane; }
    // Emits tovrenPropertyPlaneChanged() only when the plane differs.
    void setPlane(tovren::Application::Plane plane);
    // Plane1 or Plane2.
    bool isPlaneValid() const;

signals:
    void tovrenPropertyPlaneChanged();

protected slots:
    // Reads again what depends on the plane and repaints; the default refreshes from the cache.
    virtual void onTovrenPropertyPlaneChanged();

private:
    tovren::Application::Plane m_plane = tovren::Application::Plane::Plane1;
};

} // namespace tovren::Quorvel::balancing
