#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

class QFontMetrics;

namespace tovren::Quorvel::balancing {

// Where the XY diagram's bottom overlays go: the latest value of each plane and the scale bar with
// its label. They stand where they always stood as long as their texts fit there. A value text
// that would run past the right edge moves left, a scale-bar label wider than the bar grows its box
// around the bar's centre, and when a value text would then run into the scale bar both value
// texts go up one line, above the bar; two long values in a narrow diagram stand one above the
// other. Nothing covers anything else.
class BalXYOverlayLayout
{
public:
    // The length of the scale bar in pixels.
    static constexpr int ScaleBarLength = 40;

    // size is the diagram's, metrics those of the painter's font.
    BalXYOverlayLayout(const QSize& size, const QFontMetrics& metrics, const QString& firstValue,
                       const QString& secondValue, const QString& scaleBarLabel);

    // Text baselines' left ends.
    QPoint firstValue() const { return m_first; }
    QPoint secondValue() const { return m_second; }
    // The bar's line runs at barY from barLeft to barRight; its label is drawn in labelRect,
    // aligned to the top and centred.
    int barY() const { return m_barY; }
    int barLeft() const { return m_barLeft; }
    int barRight() const { return m_barRight; }
    QRect labelRect() const { return m_labelRect; }

    // The boxes the texts take when drawn as laid out (for checking that nothing overlaps).
    QRect firstValueBox() const { return m_firstBox; }
    QRect secondValueBox() const { return m_secondBox; }

private:
    QPoint m_first;
    QPoint m_second;
    int m_barY = 0;
    int m_barLeft = 0;
    int m_barRight = 0;
    QRect m_labelRect;
    QRect m_firstBox;
    QRect m_secondBox;
};

} // namespace tovren::Quorvel::balancing
