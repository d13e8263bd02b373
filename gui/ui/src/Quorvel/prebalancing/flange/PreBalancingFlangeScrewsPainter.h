#pragma once

#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatchInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangePainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeScrewRecordCheck.h"

#include <QVector>

namespace tovren::Quorvel::prebalancing::flange {

// The screws placed in the holes of a screw plane, the mass of each as a label inside the ring's
// hole, and the selected hole. Each label has a repaint region of its own, so that a weight step
// repaints one label rather than the flange.
class PreBalancingFlangeScrewsPainter : public PreBalancingFlangePainter,
                                        public dispatcher::PreBalancingUpdateDispatchInterface
{
    Q_OBJECT
    Q_PROPERTY(int massesOfInterest READ massesOfInterest WRITE setMassesOfInterest)

public:
    explicit PreBalancingFlangeScrewsPainter(QObject* parent = nullptr);
    ~PreBalancingFlangeScrewsPainter() override;

    int massesOfInterest() const { return m_massesOfInterest; }
    void setMassesOfInterest(int masses);
    // One per placed screw, in the record's order; empty for a screw in no hole of the ring.
    const QVector<QRegion>& labelRegions() const { return m_labelRegions; }

    QRect boundingRect(PreBalancingFlange* flange) override;
    void paint(PreBalancingFlange* flange, QPainter* painter, QPaintEvent* event) override;
    // Hint n >= 1: the n-th screw's label; the bounding rectangle when there is no such region.
    QRegion invalidRegion(PreBalancingFlange* flange, int hint) override;
    void onFlangeResized(PreBalancingFlange* flange) override;

    QObject* object() override { return this; }
    // A value n >= 1 repaints the n-th label, a smaller one the whole painter; ignored while
    // released or not painting.
    void update(int hint) override;
    void update() override;

    // The label of a screw's mass: the name of the first available mass equal to it, when named,
    // else the mass with two decimals.
    static QString labelText(const supplier::PlaneMasses& masses, double mass);

public slots:
    void acquire() override;
    void release() override;

private:
    int m_massesOfInterest = 0;
    QVector<QRegion> m_labelRegions;
    PreBalancingFlangeScrewRecordCheck m_check;
};

} // namespace tovren::Quorvel::prebalancing::flange
