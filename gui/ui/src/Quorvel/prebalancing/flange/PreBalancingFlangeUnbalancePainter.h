#pragma once

#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatchInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangePainter.h"

namespace tovren::Quorvel::prebalancing::flange {

// The measured unbalance in the middle of the flange during a measurement: a bar gauge between the
// limits, the value with its unit, and the angle. It repaints its square when its plane's unbalance
// is the one updated.
class PreBalancingFlangeUnbalancePainter : public PreBalancingFlangePainter,
                                           public dispatcher::PreBalancingUpdateDispatchInterface
{
    Q_OBJECT
    Q_PROPERTY(int unbalanceOfInterest READ unbalanceOfInterest WRITE setUnbalanceOfInterest)

public:
    explicit PreBalancingFlangeUnbalancePainter(QObject* parent = nullptr);
    ~PreBalancingFlangeUnbalancePainter() override;

    // The unbalance record shown (UnbalanceActive: 0 plane 1, 1 plane 2).
    int unbalanceOfInterest() const { return m_unbalanceOfInterest; }
    void setUnbalanceOfInterest(int unbalance);

    QRect boundingRect(PreBalancingFlange* flange) override;
    void paint(PreBalancingFlange* flange, QPainter* painter, QPaintEvent* event) override;

    QObject* object() override { return this; }
    void update(int hint) override;
    void update() override;

    // The bar's length on a gauge width for a value between the limits, clamped to 0..width. The
    // limits' difference is taken in double, so extreme limits do not overflow; equal limits give an
    // empty bar at or below the limit and a full one above it.
    static double barLength(double value, int lowerLimit, int upperLimit, double width);

public slots:
    void acquire() override;

private:
    int m_unbalanceOfInterest = 0;
};

} // namespace tovren::Quorvel::prebalancing::flange
