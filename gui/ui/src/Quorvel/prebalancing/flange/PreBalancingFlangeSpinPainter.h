#pragma once

#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangePainter.h"

#include <QImage>

namespace tovren::Quorvel::prebalancing::flange {

// The direction of rotation as a picture in the middle of the flange; the one painter that grows
// beyond the design size with the flange.
class PreBalancingFlangeSpinPainter : public PreBalancingFlangePainter
{
    Q_OBJECT
    Q_PROPERTY(bool opposite READ opposite WRITE setOpposite)

public:
    explicit PreBalancingFlangeSpinPainter(QObject* parent = nullptr);
    ~PreBalancingFlangeSpinPainter() override;

    // False clockwise, true counter-clockwise.
    bool opposite() const { return m_opposite; }
    void setOpposite(bool opposite);
    const QImage& image() const { return m_image; }

    QRect boundingRect(PreBalancingFlange* flange) override;
    void paint(PreBalancingFlange* flange, QPainter* painter, QPaintEvent* event) override;

private:
    void loadImage();

    QImage m_image;
    bool m_opposite = false;
};

} // namespace tovren::Quorvel::prebalancing::flange
