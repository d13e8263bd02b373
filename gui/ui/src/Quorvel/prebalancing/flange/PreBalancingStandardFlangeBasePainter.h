#pragma once

#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangePaintDelegate.h"

#include <QColor>
#include <QPalette>

namespace tovren::Quorvel::prebalancing::flange {

// The drawing every flange has whatever the step: the ring of the flange and the plane's title in
// the lower left corner. The flange creates and owns it; it is never handed back.
class PreBalancingStandardFlangeBasePainter : public PreBalancingFlangePaintDelegate
{
    Q_OBJECT

public:
    explicit PreBalancingStandardFlangeBasePainter(QObject* parent = nullptr);
    ~PreBalancingStandardFlangeBasePainter() override;

    bool isReleased() const override { return false; }
    QRect boundingRect(PreBalancingFlange* flange) override;
    void paint(PreBalancingFlange* flange, QPainter* painter, QPaintEvent* event) override;

    // The title's colour for the flange's status.
    static QColor titleColour(QPalette::ColorGroup status);
};

} // namespace tovren::Quorvel::prebalancing::flange
