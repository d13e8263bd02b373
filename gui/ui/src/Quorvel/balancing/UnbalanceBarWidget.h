#pragma once

#include "gui/ui/src/Quorvel/balancing/BalancingMenuController.h"
#include "gui/ui/src/Quorvel/balancing/BalancingPlaneWidget.h"

#include <QString>

class QAction;

namespace tovren::Quorvel::balancing {

// What the two unbalance bar views share: one plane of a device, its unbalance and rotation speed,
// the two limits and the range of the plane's sensor in the active set, the option to show the
// unfiltered unbalance, and the balancing soft keys. The views add only their drawing.
class UnbalanceBarWidget : public BalancingPlaneWidget
{
    Q_OBJECT
    Q_PROPERTY(bool tovrenProperty_displayUnfilteredValue READ displayUnfilteredUnbalance WRITE
                   setDisplayUnfilteredUnbalance)

public:
    ~UnbalanceBarWidget() override;

    QSize sizeHint() const override;

    void setButtonBarMenu(menu::IButtonBar* bar) override;
    void onButtonMenuPressed(int button, MenuAction action) override;
    void onButtonMenuReleased(int button, MenuAction action) override;

    double sensorRangeFactor() const { return m_sensorRangeFactor; }
    int limit1() const { return m_limit1; }
    int limit2() const { return m_limit2; }
    int unbalance() const { return m_unbalance; }
    int rotationSpeed() const { return m_rotationSpeed; }
    BalancingMenuController* menuController() { return &m_menuController; }
    QAction* unfilteredAction() const { return m_pUnfilteredAction; }

public slots:
    void initializeData();
    void setChanged();
    void unbalanceChanged();
    void rotationSpeedChanged();
    void moduleStateChanged();
    bool displayUnfilteredUnbalance() const;
    void setDisplayUnfilteredUnbalance(bool checked);

protected slots:
    void onTovrenPropertyPlaneChanged() override;
    void onAccessLevelChanged() override;

protected:
    UnbalanceBarWidget(GuiController* controller, QWidget* parent, ViewHelpers::Views viewId,
                       const log4cxx::LoggerPtr& logger);

    log4cxx::LoggerPtr viewLogger() const override { return m_logger; }
    // A bar shows one plane of the head; any other value would leave it blank.
    bool acceptsPlane(tovren::Application::Plane plane) const override { return isHeadPlane(plane); }
    void followBalancing(tovren::Application::BalancingApplication* balancing) override;
    void refreshFromBalancing() override;

    // The range factor of a plane without a sensor in the active set.
    virtual double rangeFactorWithoutSensor() const = 0;
    // The range factor was read again; the linear view derives its full scale here.
    virtual void rangeFactorChanged() {}

    // False while the sensor's range gives no scale to draw on; a WARN tells of each new such factor.
    bool hasUsableScale() const { return m_scaleUsable; }
    // "%1 µm/s\n%2 rpm" of the current values.
    QString valueText() const;
    // The frame, the inactive pattern and the selection frame around what the view paints.
    void paintEvent(QPaintEvent* event) override;
    virtual void paintDisplay(QPainter* painter) = 0;

    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    double m_sensorRangeFactor = 1.0;
    int m_limit1 = 30;
    int m_limit2 = 300;
    int m_unbalance = 0;
    int m_rotationSpeed = 0;
    bool m_scaleUsable = true;
    BalancingMenuController m_menuController;
    QAction* m_pUnfilteredAction = nullptr;
    log4cxx::LoggerPtr m_logger;
};

} // namespace tovren::Quorvel::balancing
