#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

namespace tovren::Quorvel::balancing {

class BalXYTraceLayer;

// The XY diagram without its texts and marks: the black ground with the dotted help lines and the
// axes, and the traces of both planes over it. The ground is drawn once for each size and help-line
// spacing, and the picture is composed again only where the ground or a trace changed, so that a
// repaint without a new point copies it and draws the overlays.
class BalXYBackdrop
{
public:
    // The ground of a view of that size: black, dotted grey help lines every spacing pixels around
    // the centre (none for a spacing below 1), the white axes through the centre.
    static void paintGround(QImage& image, int spacing);

    // The picture for a view of that size with the traces given (null: not shown), brought up to
    // date. The traces must be up to date with their histories.
    const QImage& compose(const QSize& size, int spacing, BalXYTraceLayer* plane1, BalXYTraceLayer* plane2);

private:
    QImage m_ground;
    int m_groundSpacing = 0;
    QImage m_picture;
    // Which traces the picture holds.
    const BalXYTraceLayer* m_shown[2] = {nullptr, nullptr};
};

} // namespace tovren::Quorvel::balancing
