#pragma once

#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeAngleFollowingPainter.h"

#include <QPainterPath>

namespace tovren::Quorvel::prebalancing::flange {

// An angle weight as a coloured piece of the ring, as wide as the weight, with its angle written in
// it.
class PreBalancingFlangeAngleWeightPainter : public PreBalancingFlangeAngleFollowingPainter
{
    Q_OBJECT
    Q_PROPERTY(qreal angleSweep READ angleSweep WRITE setAngleSweep)
    Q_PROPERTY(bool active READ active WRITE setActive)

public:
    explicit PreBalancingFlangeAngleWeightPainter(QObject* parent = nullptr);
    ~PreBalancingFlangeAngleWeightPainter() override;

    // Half the weight's angular width in degrees.
    qreal angleSweep() const { return m_angleSweep; }
    // A value equal within a relative 1e-12 changes nothing.
    void setAngleSweep(qreal sweep);
    // The weight being moved.
    bool active() const { return m_active; }
    void setActive(bool active);

    // The weight's piece of the ring with the piece beside it that the label may reach, and the label.
    QRect boundingRect(PreBalancingFlange* flange) override;
    void paint(PreBalancingFlange* flange, QPainter* painter, QPaintEvent* event) override;

private:
    QPainterPath sector(PreBalancingFlange* flange, double from, double sweep) const;
    QRectF labelPlace(PreBalancingFlange* flange) const;

    qreal m_angleSweep = 0.0;
    bool m_active = false;
};

} // namespace tovren::Quorvel::prebalancing::flange
