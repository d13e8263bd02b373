/*
 * Draws an angle scale from up to four sets of radial ticks and four degree labels. The setters go
 * through change(), which asks for a repaint when a flag really changes. paint() reads the flags,
 * draws the ticks inwards from the circle inscribed in boundingRect(), and then places the labels
 * inside the longest tick drawn, so the ticks must come first.
 */
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeScalePainter.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStaticData.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlange.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeGeometry.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace tovren::Quorvel::prebalancing::flange {

namespace {

// The painter provider builds painters by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingFlangeScalePainter> registrar;

} // namespace

using Geometry = PreBalancingFlangeGeometry;

namespace {

// One set of ticks: the step in degrees, which divides 360 in the four sets below, the pen width,
// and the length, which paint() multiplies by the flange's scale.
struct TickSet
{
    int step;
    double width;
    double length;
};

const TickSet kTicks10{10, 1.0, 5.0};
const TickSet kTicks30{30, 2.0, 6.5};
const TickSet kTicks45{45, 3.0, 9.0};
const TickSet kTicks90{90, 3.0, 9.0};

} // namespace

PreBalancingFlangeScalePainter::PreBalancingFlangeScalePainter(QObject* parent)
    : PreBalancingFlangePainter(parent)
    , m_mark10(PreBalancingStaticData::scaleMarkDefaults().mark10)
    , m_mark30(PreBalancingStaticData::scaleMarkDefaults().mark30)
    , m_mark45(PreBalancingStaticData::scaleMarkDefaults().mark45)
    , m_mark90(PreBalancingStaticData::scaleMarkDefaults().text90)
    , m_text90(true)
{
}

PreBalancingFlangeScalePainter::~PreBalancingFlangeScalePainter() = default;

// flag refers to the member itself, so the assignment here is what stores the setter's value.
void PreBalancingFlangeScalePainter::change(bool& flag, bool on)
{
    if (flag == on)
        return;
    flag = on;
    emit invalidated(this);
}

QRect PreBalancingFlangeScalePainter::boundingRect(PreBalancingFlange* flange)
{
    if (!flange)
        return QRect();
    const int inset = Geometry::ringWidth(Geometry::scale(flange)) + 1;
    return flange->paintRect().adjusted(inset, inset, -inset, -inset);
}

void PreBalancingFlangeScalePainter::paint(PreBalancingFlange* flange, QPainter* painter, QPaintEvent* /*event*/)
{
    if (!flange || !painter || Geometry::isMeasurementState(supplier::PreBalancingDataSupplier::appState()))
        return;
    const int k = Geometry::countingFlag(isPlane2());
    const double s = Geometry::scale(flange);
    const QRectF b(boundingRect(flange));
    const QPointF centre(b.left() + b.width() / 2.0, b.top() + b.height() / 2.0);
    const double radius = b.width() / 2.0;
    const QBrush tickBrush = flange->paintPalette().brush(QPalette::WindowText);
    const QPen previousPen = painter->pen();
    const QFont previousFont = painter->font();

    // The longest tick drawn so far, already scaled. With no marks on it stays 0 and the labels
    // move out to the margin.
    double gap = 0.0;
    // The ticks need no counting flag: a set that steps evenly round from 0 looks the same counted
    // either way.
    const auto drawTicks = [&](const TickSet& ticks) {
        painter->setPen(Geometry::pen(tickBrush, ticks.width, Qt::FlatCap));
        for (int angle = 0; angle < 360; angle += ticks.step)
            painter->drawLine(Geometry::onCircle(centre, radius, angle),
                              Geometry::onCircle(centre, radius - ticks.length * s, angle));
        painter->setPen(previousPen);
        gap = std::max(gap, ticks.length * s);
    };
    // The sets go from fine to coarse, so that at an angle they share, such as 90, the wider and
    // longer tick lies on top.
    if (m_mark10)
        drawTicks(kTicks10);
    if (m_mark30)
        drawTicks(kTicks30);
    if (m_mark45)
        drawTicks(kTicks45);
    if (m_mark90 && !m_mark45)
        drawTicks(kTicks90);

    if (m_text90) {
        const QFont font = Geometry::font(flange, PreBalancingStaticData::scaleSizes(), s);
        const QFontMetricsF metrics(font);
        painter->setFont(font);
        painter->setPen(Geometry::pen(tickBrush, 1.0));
        // The margin does not shrink below 2. With the 45-degree marks on, a scale of 1 gives an
        // edge of 9 + 3 = 12, and a scale of 0.5 gives 4.5 + 2 = 6.5.
        const double margin = std::max(3.0 * s, 2.0);
        const double edge = gap + margin;
        const QBrush window = flange->paintPalette().brush(QPalette::Window);
        // place turns the measured text size into the label's rectangle. The fill, one pixel wider
        // on both sides, clears what lies behind the digits.
        const auto label = [&](int degrees, const auto& place) {
            const QString text = supplier::PreBalancingTextSupplier::degreeText(degrees);
            const QRectF size = metrics.boundingRect(text);
            const QRectF rect = place(size.width(), size.height());
            painter->fillRect(rect.adjusted(-1, 0, 1, 0), window);
            painter->drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
        };
        label(0, [&](double w, double h) { return QRectF(centre.x() - w / 2.0, b.top() + edge, w, h); });
        label(180, [&](double w, double h) { return QRectF(centre.x() - w / 2.0, b.bottom() - edge - h, w, h); });
        // Flag 0 puts 90 on the right and 270 on the left, another value swaps them; 0 stays at
        // the top and 180 at the bottom.
        label(k == 0 ? 90 : 270,
              [&](double w, double h) { return QRectF(b.right() - edge - w, centre.y() - h / 2.0, w, h); });
        label(k == 0 ? 270 : 90, [&](double w, double h) { return QRectF(b.left() + edge, centre.y() - h / 2.0, w, h); });
    }
    painter->setPen(previousPen);
    painter->setFont(previousFont);
}

} // namespace tovren::Quorvel::prebalancing::flange
