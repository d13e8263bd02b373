#pragma once

#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeAngleFollowingPainter.h"

#include <QFont>
#include <QPainterPath>
#include <QString>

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
    // The weight's piece of the ring and the places around it, for one geometry, angle and label
    // font: a repaint of the flange asks for them once for the area and again to draw.
    struct Layout
    {
        QRect paintRect;
        QFont font;
        int degree = 0;
        int countingFlag = 0;
        qreal sweep = 0.0;
        QString text;

        QPainterPath weight;
        QRect bounds;
        QRectF labelPlace;
        bool valid = false;

        bool sameAs(const Layout& other) const;
    };

    // The layout for the flange as it is now, worked out again only when anything it depends on
    // changed.
    const Layout& layout(PreBalancingFlange* flange);

    qreal m_angleSweep = 0.0;
    bool m_active = false;
    Layout m_layout;
};

} // namespace tovren::Quorvel::prebalancing::flange
