#pragma once

#include "gui/ui/src/Quorvel/balancing/BalancingPlaneWidget.h"

namespace tovren::Quorvel::balancing {

// Where the two compensating weights of one plane of the balancing head stand: a ring for the head,
// an arc on it per weight, the plane in the middle and both angles beside it. The device tells the
// positions only when asked, with the two refresh soft keys.
class BalancingWeightPositionsWidget : public BalancingPlaneWidget
{
    Q_OBJECT

public:
    BalancingWeightPositionsWidget(GuiController* controller, QWidget* parent = nullptr);
    ~BalancingWeightPositionsWidget() override;

    static log4cxx::LoggerPtr getLogger();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void setButtonBarMenu(menu::IButtonBar* bar) override;

    // A device angle (clockwise from the top of the ring) as the painter counts it (counter-clockwise
    // from the right), in 0 .. 360.
    static double painterAngle(double deviceAngle);
    // The arc a weight at that device angle is drawn as: start and span in sixteenths of a degree.
    static QPair<int, int> weightArc(double deviceAngle);

    QString planeIdentifier() const;
    bool hasValidPositions() const;
    // The two angle labels ("330.0°"), or "???" without valid positions.
    QStringList labels() const;

public slots:
    void updateMenu(menu::IButtonBar* bar);
    void updateMenu();
    void onWeightPositionsChanged(tovren::Application::Plane plane);
    void onModuleStateChanged();
    void updateWeightPositions();
    void requestWeightPositionsOfBothPlanes();
    void requestWeightPositionsOfCurrentPlane();

protected slots:
    void onTovrenPropertyPlaneChanged() override;

protected:
    log4cxx::LoggerPtr viewLogger() const override { return getLogger(); }
    void followBalancing(tovren::Application::BalancingApplication* balancing) override;
    void refreshFromBalancing() override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The weights' device angles as drawn: the cached ones when valid, else 0 and 180.
    QPair<double, double> shownPositions() const;

    menu::IButtonBar* m_pMenuBar = nullptr;
};

} // namespace tovren::Quorvel::balancing
