/*
 * Shows one of two pictures at the centre of the flange, faded while the flange is disabled. The
 * picture is loaded on construction and again when the direction changes, so paint() does not load
 * anything.
 */
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeSpinPainter.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStaticData.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlange.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

#include <QPainter>

#include <cmath>

namespace tovren::Quorvel::prebalancing::flange {

namespace {

// The painter provider builds painters by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingFlangeSpinPainter> registrar;

} // namespace

PreBalancingFlangeSpinPainter::PreBalancingFlangeSpinPainter(QObject* parent)
    : PreBalancingFlangePainter(parent)
{
    loadImage();
}

PreBalancingFlangeSpinPainter::~PreBalancingFlangeSpinPainter() = default;

void PreBalancingFlangeSpinPainter::setOpposite(bool opposite)
{
    if (m_opposite == opposite)
        return;
    m_opposite = opposite;
    loadImage();
    emit invalidated(this);
}

void PreBalancingFlangeSpinPainter::loadImage()
{
    m_image = QImage(m_opposite ? QStringLiteral(":/setup/counter_clockwise.png") : QStringLiteral(":/setup/clockwise.png"));
}

QRect PreBalancingFlangeSpinPainter::boundingRect(PreBalancingFlange* flange)
{
    if (!flange)
        return QRect();
    // Follows paintStretch() directly. Rounding up turns a size of 100 at a stretch of 1.255 into
    // 126 pixels.
    const int side = static_cast<int>(std::ceil(PreBalancingStaticData::spinSize() * flange->paintStretch()));
    QRect square(0, 0, side, side);
    square.moveCenter(flange->paintRect().center());
    return square;
}

void PreBalancingFlangeSpinPainter::paint(PreBalancingFlange* flange, QPainter* painter, QPaintEvent* /*event*/)
{
    if (!flange || !painter)
        return;
    if (flange->status() == QPalette::Disabled)
        painter->setOpacity(0.42);
    // A picture that could not be loaded leaves a null image, and nothing is drawn.
    if (!m_image.isNull())
        painter->drawImage(QRectF(boundingRect(flange)), m_image);
    // Without this, later drawing with the same QPainter would stay faded after a disabled flange.
    painter->setOpacity(1.0);
}

} // namespace tovren::Quorvel::prebalancing::flange
