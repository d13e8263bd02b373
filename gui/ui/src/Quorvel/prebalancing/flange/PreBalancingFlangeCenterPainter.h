#pragma once

#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangePainter.h"

#include <QPainterPath>

namespace tovren::Quorvel::prebalancing::flange {

// The dot in the flange's centre; it does not scale. It draws only once a decorator holds it.
class PreBalancingFlangeCenterPainter : public PreBalancingFlangePainter
{
    Q_OBJECT

public:
    explicit PreBalancingFlangeCenterPainter(QObject* parent = nullptr);
    ~PreBalancingFlangeCenterPainter() override;

    QRect boundingRect(PreBalancingFlange* flange) override;
    void paint(PreBalancingFlange* flange, QPainter* painter, QPaintEvent* event) override;

private:
    static QPainterPath dot(PreBalancingFlange* flange);
};

} // namespace tovren::Quorvel::prebalancing::flange
