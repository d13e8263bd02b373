#pragma once

#include "gui/ui/src/Quorvel/balancing/UnbalanceBarWidget.h"

#include <QRect>

namespace tovren::Quorvel::balancing {

// The unbalance of one plane on a linear bar with a tick scale, which zooms in to a fifth of the
// sensor's range while the value is small, beside a box with the unbalance and the rotation speed.
class LinearBarGraphBalancingWidget : public UnbalanceBarWidget
{
    Q_OBJECT

public:
    LinearBarGraphBalancingWidget(GuiController* controller, QWidget* parent = nullptr);
    ~LinearBarGraphBalancingWidget() override;

    static log4cxx::LoggerPtr getLogger();

    int fullScale() const { return m_fullScale; }
    // The scale last drawn: the full scale or its fifth.
    int scale() const { return m_scale; }
    bool isZoomed() const { return m_scale != m_fullScale; }

    // Where the bar lies in a view of this size, and how long its filled part is for the current
    // value and scale.
    QRect barRect() const;
    int barLength() const;

protected:
    double rangeFactorWithoutSensor() const override;
    void rangeFactorChanged() override;
    void paintDisplay(QPainter* painter) override;

private:
    QRect barArea() const;
    void paintScale(QPainter* painter, const QRect& area, const QRect& bar) const;
    void paintBar(QPainter* painter, const QRect& bar) const;
    void paintZoomGlyph(QPainter* painter, const QRect& bar) const;
    void paintValueBox(QPainter* painter, const QRect& area) const;

    int m_fullScale = 1000;
    int m_scale = 1000;
};

} // namespace tovren::Quorvel::balancing
