#include "gui/ui/src/Quorvel/balancing/BalXYOverlayLayout.h"

#include <QFontMetrics>

#include <algorithm>

namespace tovren::Quorvel::balancing {

namespace {

// Room kept between two overlays and between an overlay and the edge.
constexpr int Gap = 4;

QRect textBox(const QFontMetrics& metrics, const QPoint& baseline, const QString& text)
{
    if (text.isEmpty())
        return QRect();
    return QRect(baseline.x(), baseline.y() - metrics.ascent(), metrics.horizontalAdvance(text), metrics.height());
}

} // namespace

BalXYOverlayLayout::BalXYOverlayLayout(const QSize& size, const QFontMetrics& metrics, const QString& firstValue,
                                       const QString& secondValue, const QString& scaleBarLabel)
{
    const int w = size.width();
    const int h = size.height();
    m_barY = h - 25;
    m_barLeft = w / 2 - ScaleBarLength / 2;
    m_barRight = w / 2 + ScaleBarLength / 2;
    const int labelWidth = std::max(ScaleBarLength, metrics.horizontalAdvance(scaleBarLabel));
    m_labelRect = QRect(w / 2 - labelWidth / 2, h - 24, labelWidth, std::max(15, metrics.height()));

    int baseline = h - 20;
    const int secondWidth = metrics.horizontalAdvance(secondValue);
    const int secondX = std::max(0, std::min(w - 100, w - Gap - secondWidth));
    m_first = QPoint(20, baseline);
    m_second = QPoint(secondX, baseline);
    // The bar's line, ticks and label, widened by the gap.
    const QRect bar = QRect(QPoint(std::min(m_barLeft, m_labelRect.left()), m_barY - 2),
                            QPoint(std::max(m_barRight, m_labelRect.right()), m_labelRect.bottom()))
                          .adjusted(-Gap, 0, Gap, 0);
    const auto collides = [&] {
        return textBox(metrics, m_first, firstValue).intersects(bar)
               || textBox(metrics, m_second, secondValue).intersects(bar);
    };
    if (collides()) {
        baseline = bar.top() - Gap - metrics.descent();
        m_first.setY(baseline);
        m_second.setY(baseline);
    }
    // Two long values side by side in a narrow diagram: plane I's moves to the edge, and when that is
    // not enough it goes one line further up.
    if (!firstValue.isEmpty() && !secondValue.isEmpty()
        && textBox(metrics, m_first, firstValue).right() + Gap >= textBox(metrics, m_second, secondValue).left()) {
        m_first.setX(Gap);
        if (textBox(metrics, m_first, firstValue).right() + Gap >= textBox(metrics, m_second, secondValue).left())
            m_first.setY(m_second.y() - metrics.lineSpacing());
    }
    m_firstBox = textBox(metrics, m_first, firstValue);
    m_secondBox = textBox(metrics, m_second, secondValue);
}

} // namespace tovren::Quorvel::balancing
