/*
 * Builds the XY diagram's picture from a stored ground and up to two trace images. compose first
 * gathers one changed rectangle, then copies the ground and blends the traces inside it only.
 * Asking a trace for its changes also clears them, so two backdrops sharing a trace layer would
 * miss each other's updates.
 */
#include "gui/ui/src/Quorvel/balancing/BalXYBackdrop.h"

#include "gui/ui/src/Quorvel/balancing/BalXYTraceLayer.h"

#include <QPainter>
#include <QPen>

namespace tovren::Quorvel::balancing {

namespace {

const QColor helpLineColour(120, 120, 120);

} // namespace

void BalXYBackdrop::paintGround(QImage& image, int spacing)
{
    const int w = image.width();
    const int h = image.height();
    const int cx = w / 2;
    const int cy = h / 2;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(image.rect(), Qt::black);
    painter.setPen(QPen(helpLineColour, 1, Qt::DotLine));
    // With a step of 0 or less the loops below would not end. For a height of 250 and a spacing of
    // 20 the centre is 125, and the lines lie at 145 to 245 and 105 to 5.
    if (spacing > 0) {
        for (int y = cy + spacing; y < h; y += spacing)
            painter.drawLine(0, y, w, y);
        for (int y = cy - spacing; y > 0; y -= spacing)
            painter.drawLine(0, y, w, y);
        for (int x = cx + spacing; x < w; x += spacing)
            painter.drawLine(x, 0, x, h);
        for (int x = cx - spacing; x > 0; x -= spacing)
            painter.drawLine(x, 0, x, h);
    }
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    painter.drawLine(0, cy, w, cy);
    painter.drawLine(cx, 0, cx, h);
}

const QImage& BalXYBackdrop::compose(const QSize& size, int spacing, BalXYTraceLayer* plane1,
                                     BalXYTraceLayer* plane2)
{
    QRect changed;
    // A new QImage has undefined pixels, so its whole area must count as changed and be painted
    // below.
    if (m_picture.size() != size) {
        m_picture = QImage(size, QImage::Format_RGB32);
        changed = m_picture.rect();
    }
    if (m_ground.size() != size || m_groundSpacing != spacing) {
        m_ground = QImage(size, QImage::Format_RGB32);
        m_groundSpacing = spacing;
        paintGround(m_ground, spacing);
        changed = m_picture.rect();
    }
    BalXYTraceLayer* const traces[2] = {plane1, plane2};
    for (int plane = 0; plane < 2; ++plane) {
        // A trace that comes or goes changes its whole area; one that stays only what it drew.
        if (traces[plane] != m_shown[plane])
            changed = m_picture.rect();
        m_shown[plane] = traces[plane];
        if (traces[plane])
            changed |= traces[plane]->takeChanged();
    }
    if (changed.isEmpty())
        return m_picture;
    QPainter painter(&m_picture);
    // Source mode replaces the old pixels, traces included; SourceOver then lets the ground show
    // through where a trace is transparent.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(changed.topLeft(), m_ground, changed);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The planes in their order: where the traces cross, plane II lies over plane I.
    for (const BalXYTraceLayer* trace : traces) {
        if (trace)
            painter.drawImage(changed.topLeft(), trace->image(), changed);
    }
    return m_picture;
}

} // namespace tovren::Quorvel::balancing
