/*
 * Draws a flange by filling the background, then running the base painter, then the added painters
 * in list order. Painters ask for repaints through signals, which become update() calls for their
 * area, and the paint event skips added layers which that area misses. Resizes go the other way,
 * from the flange to its painters. The square and the scale are computed from the current widget
 * size on each call, and the colours follow the current group of the paint palette.
 */
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlange.h"

#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingStandardFlangeBasePainter.h"

#include <QPaintEvent>
#include <QPainter>

namespace tovren::Quorvel::prebalancing::flange {

PreBalancingFlange::PreBalancingFlange(QWidget* parent)
    : QFrame(parent)
{
    setUpForm();
    m_paintPalette = buildPaintPalette();
    m_paintPalette.setCurrentColorGroup(QPalette::Active);
    m_pBasePainter = new PreBalancingStandardFlangeBasePainter(this);
    // Qt then doesn't erase the widget first, so paintEvent() must cover the whole rectangle
    // itself, which its first fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

PreBalancingFlange::~PreBalancingFlange()
{
    // The added painters are only disconnected and unlisted here, not deleted, since the flange
    // doesn't own them.
    disconnect(this, &PreBalancingFlange::flangeResized, nullptr, nullptr);
    m_painters.clear();
}

void PreBalancingFlange::setUpForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PreBalancingFlange"));
    resize(400, 300);
    QSizePolicy policy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
    // A fresh policy has this flag off, so the widget's present setting is carried over.
    policy.setHeightForWidth(sizePolicy().hasHeightForWidth());
    setSizePolicy(policy);
    setWindowTitle(QStringLiteral("PreBalancingFlange"));
}

QPalette PreBalancingFlange::buildPaintPalette()
{
    const QColor button(197, 197, 197);
    const QColor highlight(1, 87, 133);
    const QColor white(255, 255, 255);
    const auto dense = [](const QColor& colour) { return QBrush(colour, Qt::Dense4Pattern); };

    QPalette palette;
    // Without a group argument the brush goes to all three groups, so the background is the same
    // in every status.
    palette.setBrush(QPalette::Window, QColor(236, 233, 216));

    palette.setBrush(QPalette::Active, QPalette::Button, button);
    palette.setBrush(QPalette::Active, QPalette::Text, QColor(0, 0, 0));
    // The flange's texts (the quarter labels, hole numbers and the unbalance angle) and its scale
    // stand out from the beige as text must to be read at the panel's distance; the ring's grey,
    // darkened, did not.
    palette.setBrush(QPalette::Active, QPalette::WindowText, QColor(67, 67, 67));
    palette.setBrush(QPalette::Active, QPalette::Highlight, highlight.darker(143));
    palette.setBrush(QPalette::Active, QPalette::HighlightedText, white);

    palette.setBrush(QPalette::Inactive, QPalette::Button, button.lighter(105));
    palette.setBrush(QPalette::Inactive, QPalette::Text, QColor(85, 85, 85));
    palette.setBrush(QPalette::Inactive, QPalette::WindowText, QColor(100, 100, 100));
    palette.setBrush(QPalette::Inactive, QPalette::Highlight, highlight);
    palette.setBrush(QPalette::Inactive, QPalette::HighlightedText, white);

    palette.setBrush(QPalette::Disabled, QPalette::Button, dense(button.lighter(102)));
    palette.setBrush(QPalette::Disabled, QPalette::Text, dense(QColor(35, 35, 35)));
    palette.setBrush(QPalette::Disabled, QPalette::WindowText, dense(button.darker(111)));
    palette.setBrush(QPalette::Disabled, QPalette::Highlight, dense(highlight.lighter(105)));
    palette.setBrush(QPalette::Disabled, QPalette::HighlightedText, dense(white));
    return palette;
}

void PreBalancingFlange::setPlane(Plane plane)
{
    if (m_plane == plane)
        return;
    m_plane = plane;
    emit planeChanged();
}

void PreBalancingFlange::setStatus(QPalette::ColorGroup status)
{
    // The palette's current group is the only place the status is kept; brushes asked for without
    // a group follow it at once.
    if (m_paintPalette.currentColorGroup() == status)
        return;
    m_paintPalette.setCurrentColorGroup(status);
    emit statusChanged();
}

void PreBalancingFlange::addPainter(PreBalancingFlangePaintDelegate* painter)
{
    if (!painter)
        return;
    connect(painter, &PreBalancingFlangePaintDelegate::invalidated, this, &PreBalancingFlange::painterInvalidated);
    connect(painter, &PreBalancingFlangePaintDelegate::regionInvalidated, this,
            &PreBalancingFlange::painterRegionInvalidated);
    connect(this, &PreBalancingFlange::flangeResized, painter, &PreBalancingFlangePaintDelegate::onFlangeResized);
    // The position in the list is the paint order. Duplicates aren't filtered: a painter added
    // twice is connected and drawn twice.
    m_painters.append(painter);
}

void PreBalancingFlange::clearPainters()
{
    // The null receiver cuts every connection of this signal, not just those made by addPainter().
    // No repaint is requested here.
    disconnect(this, &PreBalancingFlange::flangeResized, nullptr, nullptr);
    m_painters.clear();
}

QList<PreBalancingFlangePaintDelegate*> PreBalancingFlange::painters() const
{
    QList<PreBalancingFlangePaintDelegate*> alive;
    // Entries of destroyed painters stay in the list as null until clearPainters(), so they are
    // left out here.
    for (const QPointer<PreBalancingFlangePaintDelegate>& painter : m_painters) {
        if (painter)
            alive.append(painter.data());
    }
    return alive;
}

QRect PreBalancingFlange::paintRect() const
{
    int left = 8;
    int top = 4;
    int right = width() - 13;
    int bottom = height() - 13;
    const int w = right - left + 1;
    const int h = bottom - top + 1;
    // The result is square whichever side is longer. For a widget of 400 by 300, w is 380 and h is
    // 284, so d is 48; the square runs from 48 to 340 across and from 4 to 296 down, 293 pixels
    // each way.
    if (w > h) {
        const int d = (w - h) / 2;
        right = right + 1 - d;
        left = d;
        bottom = top + right - d;
    } else if (h > w) {
        const int d = (h - w) / 2;
        bottom = bottom + 1 - d;
        top = d;
        right = left + bottom - d;
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

qreal PreBalancingFlange::paintStretch() const
{
    const double side = paintRect().width();
    if (side == 671.0)
        return 1.0;
    // A side of 293 gives 43 / 421 * 0.63 + 0.37, about 0.43.
    return (side - 250.0) / 421.0 * 0.63 + 0.37;
}

void PreBalancingFlange::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_paintPalette.brush(QPalette::Window));
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The base painter runs on every paint event, without the region test the added painters go
    // through.
    if (m_pBasePainter)
        m_pBasePainter->paint(this, &painter, event);
    const QRegion& region = event->region();
    for (const QPointer<PreBalancingFlangePaintDelegate>& entry : qAsConst(m_painters)) {
        PreBalancingFlangePaintDelegate* delegate = entry.data();
        if (!delegate || !delegate->doesPaint())
            continue;
        // A layer whose area misses the repaint would only draw into the clip: a weight step or an
        // unbalance update repaints a small part, and the other layers cost nothing then.
        if (!region.intersects(delegate->boundingRect(this).adjusted(-2, -2, 2, 2)))
            continue;
        delegate->paint(this, &painter, event);
    }
}

void PreBalancingFlange::resizeEvent(QResizeEvent* /*event*/)
{
    emit flangeResized(this);
}

void PreBalancingFlange::painterInvalidated(PreBalancingFlangePaintDelegate* invalidator)
{
    if (!invalidator || !invalidator->doesPaint())
        return;
    // The 2-pixel margin matches the one paintEvent() tests against, so the two must change
    // together.
    update(invalidator->boundingRect(this).adjusted(-2, -2, 2, 2));
}

void PreBalancingFlange::painterRegionInvalidated(PreBalancingFlangePaintDelegate* invalidator, int hint)
{
    if (!invalidator || !invalidator->doesPaint())
        return;
    // The painter derives the region from its hint, and it is used as given, with no margin added.
    update(invalidator->invalidRegion(this, hint));
}

} // namespace tovren::Quorvel::prebalancing::flange
