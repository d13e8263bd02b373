#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingFlangeDecorator.h"

namespace tovren::Quorvel::prebalancing::flange {

class PreBalancingFlangePainter;

// The decorator of flanges balanced with angle weights: scale, two angle pointers and two weights besides centre, spin and unbalance.
class PreBalancingFlangeAngleDecorator : public PreBalancingFlangeDecorator
{
    Q_OBJECT

public:
    explicit PreBalancingFlangeAngleDecorator(QObject* parent = nullptr);
    ~PreBalancingFlangeAngleDecorator() override;

    void decorate() override;
    void undecorate() override;
    bool updateStatus(const manual_balancing::ManualBalancingStatus& status) override;

private:
    PreBalancingFlangePainter* m_pScalePainter = nullptr;
    PreBalancingFlangePainter* m_pAnglePointer1Painter = nullptr;
    PreBalancingFlangePainter* m_pAnglePointer2Painter = nullptr;
    PreBalancingFlangePainter* m_pAngleWeight1Painter = nullptr;
    PreBalancingFlangePainter* m_pAngleWeight2Painter = nullptr;
};

} // namespace tovren::Quorvel::prebalancing::flange
