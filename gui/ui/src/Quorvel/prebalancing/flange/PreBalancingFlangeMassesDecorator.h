#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingFlangeDecorator.h"

namespace tovren::Quorvel::prebalancing::flange {

class PreBalancingFlangePainter;

// The decorator of flanges balanced with screw masses: the screw holes and the screws besides centre, spin and unbalance.
class PreBalancingFlangeMassesDecorator : public PreBalancingFlangeDecorator
{
    Q_OBJECT

public:
    explicit PreBalancingFlangeMassesDecorator(QObject* parent = nullptr);
    ~PreBalancingFlangeMassesDecorator() override;

    void decorate() override;
    void undecorate() override;
    bool updateStatus(const manual_balancing::ManualBalancingStatus& status) override;

private:
    PreBalancingFlangePainter* m_pScrewHolesPainter = nullptr;
    PreBalancingFlangePainter* m_pScrewsPainter = nullptr;
};

} // namespace tovren::Quorvel::prebalancing::flange
