#pragma once

#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeAngleFollowingPainter.h"

#include <QPainterPath>

namespace tovren::Quorvel::prebalancing::flange {

// A weight's angle as a dashed pointer from the hub towards the ring.
class PreBalancingFlangeAnglePainter : public PreBalancingFlangeAngleFollowingPainter
{
    Q_OBJECT

public:
    explicit PreBalancingFlangeAnglePainter(QObject* parent = nullptr);
    ~PreBalancingFlangeAnglePainter() override;

    QRect boundingRect(PreBalancingFlange* flange) override;
    void paint(PreBalancingFlange* flange, QPainter* painter, QPaintEvent* event) override;

private:
    QPainterPath pointer(PreBalancingFlange* flange) const;
};

} // namespace tovren::Quorvel::prebalancing::flange
