#pragma once

#include "gui/ui/src/Quorvel/balancing/UnbalanceBarWidget.h"

#include <QPolygonF>
#include <QRect>

namespace tovren::Quorvel::balancing {

// The unbalance of one plane on a logarithmic wedge whose colour ramp runs from green through the
// first limit to red at the second, beside a box with the unbalance and the rotation speed.
class LogarithmicBalancingWidget : public UnbalanceBarWidget
{
    Q_OBJECT

public:
    LogarithmicBalancingWidget(GuiController* controller, QWidget* parent = nullptr);
    ~LogarithmicBalancingWidget() override;

    static log4cxx::LoggerPtr getLogger();

    // The wedge's area in a view of this size, the wedge itself, and the x at which the white cover
    // beyond the current value begins.
    QRect wedgeArea() const;
    QPolygonF wedge() const;
    int coverStart() const;

protected:
    double rangeFactorWithoutSensor() const override;
    void paintDisplay(QPainter* painter) override;

private:
    int fullScale() const;
    void paintValueBox(QPainter* painter) const;
};

} // namespace tovren::Quorvel::balancing
