#pragma once

#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangePainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeScrewRecordCheck.h"

#include <QColor>

namespace tovren::Quorvel::prebalancing::flange {

// The numbered screw holes on the ring of a screw plane, and the hole the operator is selecting on
// the plane being worked on.
class PreBalancingFlangeScrewHolesPainter : public PreBalancingFlangePainter
{
    Q_OBJECT
    Q_PROPERTY(int massesOfInterest READ massesOfInterest WRITE setMassesOfInterest)

public:
    explicit PreBalancingFlangeScrewHolesPainter(QObject* parent = nullptr);
    ~PreBalancingFlangeScrewHolesPainter() override;

    // The masses record shown (MassesActive: 0 plane 1, 1 plane 2).
    int massesOfInterest() const { return m_massesOfInterest; }
    void setMassesOfInterest(int masses);

    QRect boundingRect(PreBalancingFlange* flange) override;
    void paint(PreBalancingFlange* flange, QPainter* painter, QPaintEvent* event) override;

    // The colour that rings a selected hole.
    static QColor selectionColour() { return QColor(133, 1, 1); }
    // The margin between the ring's outer edge and the outer edge of the holes: ceil(15 * s).
    static int margin(double scale);

private:
    int m_massesOfInterest = 0;
    PreBalancingFlangeScrewRecordCheck m_check;
};

} // namespace tovren::Quorvel::prebalancing::flange
