/*
 * Draws the unbalance gauge in a square at the centre of the flange while a measurement state is
 * on. acquire() registers for unbalance updates, update() turns those that concern the shown
 * record into a region repaint, and paint() reads status and record afresh. Magnitude and unit are
 * placed from the square's top edge, bar and limits around an axis at 0.7 of its height, and the
 * angle at its bottom; barLength() maps the magnitude to the bar.
 */
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeUnbalancePainter.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStaticData.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatcher.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlange.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeGeometry.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tovren::Quorvel::prebalancing::flange {

namespace {

// The painter provider builds painters by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingFlangeUnbalancePainter> registrar;

} // namespace

using Geometry = PreBalancingFlangeGeometry;
using supplier::PreBalancingDataSupplier;
using supplier::PreBalancingTextSupplier;

namespace {

// The square's hint for regionInvalidated.
constexpr int kUnbalanceHint = 7;

} // namespace

PreBalancingFlangeUnbalancePainter::PreBalancingFlangeUnbalancePainter(QObject* parent)
    : PreBalancingFlangePainter(parent)
{
}

PreBalancingFlangeUnbalancePainter::~PreBalancingFlangeUnbalancePainter() = default;

void PreBalancingFlangeUnbalancePainter::setUnbalanceOfInterest(int unbalance)
{
    if (m_unbalanceOfInterest == unbalance)
        return;
    m_unbalanceOfInterest = unbalance;
    emit invalidated(this);
}

void PreBalancingFlangeUnbalancePainter::acquire()
{
    // The count goes up first, as update() drops what arrives while the painter is released.
    PreBalancingFlangePainter::acquire();
    dispatcher::PreBalancingUpdateDispatcher::registerUnbalanceDispatchee(this);
}

void PreBalancingFlangeUnbalancePainter::update(int /*hint*/)
{
    update();
}

void PreBalancingFlangeUnbalancePainter::update()
{
    // A painter that shows a record other than the active one is left as it is.
    if (isReleased() || !doesPaint() || m_unbalanceOfInterest != PreBalancingDataSupplier::unbalanceActive())
        return;
    emit regionInvalidated(this, kUnbalanceHint);
}

// With limits 10 and 50 and a width of 80, a value of 30 gives 20 / 40 * 80 = 40, 5 gives 0 and 60
// is held at 80. Equal limits divide by zero: 0 / 0 is NaN, which needs its own test because it
// compares false with everything, and a value above the limits gives infinity, which ends as the
// full width.
double PreBalancingFlangeUnbalancePainter::barLength(double value, int lowerLimit, int upperLimit, double width)
{
    // The cast comes before the subtraction, so limits far apart cannot overflow an int.
    const double length = (value - lowerLimit) / (static_cast<double>(upperLimit) - lowerLimit) * width;
    if (std::isnan(length) || length < 0.0)
        return 0.0;
    return length > width ? width : length;
}

QRect PreBalancingFlangeUnbalancePainter::boundingRect(PreBalancingFlange* flange)
{
    if (!flange)
        return QRect();
    const int side = static_cast<int>(std::ceil(PreBalancingStaticData::unbalanceGeometry().atScale(Geometry::scale(flange))));
    QRect square(0, 0, side, side);
    square.moveCenter(flange->paintRect().center());
    return square;
}

void PreBalancingFlangeUnbalancePainter::paint(PreBalancingFlange* flange, QPainter* painter, QPaintEvent* /*event*/)
{
    // The reverse of the scale painter's test, so the two do not draw in the same state.
    if (!flange || !painter || !Geometry::isMeasurementState(PreBalancingDataSupplier::appState()))
        return;
    const manual_balancing::ManualBalancingStatus status = PreBalancingDataSupplier::manualBalancingStatus();
    // Picks a colour group: active for a valid measurement, inactive when just the speed is valid,
    // disabled otherwise. The axis, bar, limits, value and unit take that group's highlight.
    const QPalette::ColorGroup gauge = status.isUnbalanceMeasurementValid() ? QPalette::Active
                                       : status.isRotationSpeedValid()      ? QPalette::Inactive
                                                                            : QPalette::Disabled;
    const double s = Geometry::scale(flange);
    const QPalette palette = flange->paintPalette();
    const QRectF b(boundingRect(flange));
    const QPen previousPen = painter->pen();
    const QFont previousFont = painter->font();
    const supplier::UnbalanceRecord record = PreBalancingDataSupplier::unbalance(m_unbalanceOfInterest);

    painter->fillRect(b, palette.brush(QPalette::Window));
    // Rounded to whole units: a square of 204 at the origin puts the axis at x 20 and y 142 with a
    // width of 164, so it ends at 184.
    const double x = b.x() + std::floor(0.1 * b.width());
    const double y = b.y() + std::floor(0.7 * b.height());
    const double width = std::ceil(0.8 * b.width());
    const QPen pen = Geometry::pen(palette.brush(gauge, QPalette::Highlight), 1.0, Qt::FlatCap);

    QPainterPath scale;
    scale.moveTo(x, y);
    scale.lineTo(x + width, y);
    // Position as a fraction of the axis, and length downwards: long ticks at both ends and the
    // middle, short ones at the quarters. The lengths do not follow the scale.
    const std::pair<double, double> ticks[] = {{0.0, 6.5}, {0.25, 4.0}, {0.5, 6.5}, {0.75, 4.0}, {1.0, 6.5}};
    for (const auto& [at, length] : ticks) {
        scale.moveTo(x + at * width, y);
        scale.lineTo(x + at * width, y + length);
    }
    painter->strokePath(scale, pen);

    // Returns the rectangle used, so that further text can be hung below it. The font stays set on
    // the painter afterwards.
    const auto drawCentred = [&](const QFont& font, const QString& text, const QPointF& centre) {
        painter->setFont(font);
        const QRectF place = Geometry::centredOn(QFontMetricsF(font).boundingRect(text).size(), centre);
        painter->drawText(place, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
        return place;
    };
    painter->setPen(pen);
    // Without limits (no bound device) the gauge shows no limit marks.
    if (record.lowerLimit != 0 || record.upperLimit != 0) {
        const QFont limitFont = Geometry::font(flange, PreBalancingStaticData::unbalanceSizes(), s);
        drawCentred(limitFont, PreBalancingTextSupplier::unbalanceTextLeading(record.lowerLimit), QPointF(x, y + 16.0));
        drawCentred(limitFont, PreBalancingTextSupplier::unbalanceTextTrailing(record.upperLimit),
                    QPointF(x + width, y + 16.0));
    }

    const double length = barLength(record.magnitude, record.lowerLimit, record.upperLimit, width);
    // The bar ends 3 above the axis and is a tenth of the square high: in the square of 204 it
    // runs from 118.6 to 139.
    const QRectF bar(x, y - 0.1 * b.height() - 3.0, length, 0.1 * b.height());
    // Stroking a bar of no width would still leave a line at the left end.
    if (length > 0.0) {
        painter->strokePath([&] { QPainterPath path; path.addRect(bar); return path; }(), pen);
        painter->fillRect(bar, pen.brush());
    }

    const QRectF value = drawCentred(Geometry::font(flange, PreBalancingStaticData::unbalanceBoxSizes(), s),
                                     PreBalancingTextSupplier::numberText(record.magnitude),
                                     QPointF(b.center().x(), b.y() + (40.0 + 6.0) * s));
    const QFont unitFont = Geometry::font(flange, PreBalancingStaticData::unbalanceValueSizes(), s);
    const QString unit = PreBalancingTextSupplier::unbalanceUnitText();
    const double unitHeight = QFontMetricsF(unitFont).boundingRect(unit).height();
    // For a unit 12 high the centre lies 4 below the value's rectangle, so the two rectangles
    // overlap by 2 and the lines sit close together.
    drawCentred(unitFont, unit, QPointF(b.center().x(), value.bottom() + unitHeight / 3.0));

    painter->setPen(Geometry::pen(palette.brush(QPalette::WindowText), 1.0, Qt::FlatCap));
    const QFont angleFont = Geometry::font(flange, PreBalancingStaticData::flangeTextSizes(), s);
    painter->setFont(angleFont);
    const QString angle = PreBalancingTextSupplier::angleText(record.angle);
    const QRectF angleSize = QFontMetricsF(angleFont).boundingRect(angle);
    // Placed by its bottom edge at 0.995 of the square's height, so a larger font grows upwards
    // and stays inside the square's lower edge.
    const QRectF anglePlace(b.center().x() - angleSize.width() / 2.0, b.y() + 0.995 * b.height() - angleSize.height(),
                            angleSize.width(), angleSize.height());
    painter->drawText(anglePlace, Qt::AlignLeft | Qt::AlignBottom | Qt::TextDontClip, angle);

    painter->setFont(previousFont);
    painter->setPen(previousPen);
}

} // namespace tovren::Quorvel::prebalancing::flange
