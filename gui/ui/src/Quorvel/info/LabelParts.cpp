/*
 * Arranges the icon, gap and text parts of a label and applies frame, preview look and icon to
 * them on behalf of the view. Minimum sizes are recorded at construction, and real layout starts
 * with the first resize that is passed to resized. Until then changes of frame or minimum size are
 * only stored in the view; afterwards they lay the parts out again at once. The view and its parts
 * are borrowed, not owned.
 */
#include "gui/ui/src/Quorvel/info/LabelParts.h"

#include "core/DeviceConnectionManager.h"
#include "core/GuiController.h"
#include "gui/ui/src/Middleware/utils/IconSublabel.h"
#include "gui/ui/src/Middleware/utils/ImageHelpers.h"
#include "gui/ui/src/Middleware/utils/SpaceSublabel.h"
#include "platform/application/DeviceInterface.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QResizeEvent>

#include <algorithm>

namespace tovren::Quorvel::info {

LabelParts::LabelParts(BaseWidget* view, utils::IconSublabel* icon, utils::SpaceSublabel* space, QWidget* text,
                       TooNarrow tooNarrow)
    : m_pView(view)
    , m_pIcon(icon)
    , m_pSpace(space)
    , m_pText(text)
    , m_tooNarrow(tooNarrow)
{
    // QRect::right() is the last column inside the rectangle, hence the + 1: an icon 30 wide ends
    // at 29 and the gap starts at 30.
    m_iconRect = QRect(QPoint(0, 0), m_pIcon->minimumSize());
    m_spaceRect = QRect(QPoint(m_iconRect.right() + 1, 0), m_pSpace->minimumSize());
    m_textRect = QRect(QPoint(m_spaceRect.right() + 1, 0), m_pText->minimumSize());
    m_viewRect = QRect(QPoint(0, 0), m_pView->minimumSize());
    m_laidOutSize = m_pView->size();
}

// With a text minimum of 80, a gap of 5, an icon of 30 and a frame of 2 the width is 80 + 4 + 5 +
// 30 = 119.
QSize LabelParts::minimumSize(int frameWidth) const
{
    const int width = m_pText->minimumWidth() + 2 * frameWidth + m_spaceRect.width() + m_iconRect.width();
    const int height = std::max(m_pIcon->minimumHeight(), m_pText->minimumHeight()) + 2 * frameWidth;
    return QSize(width, height);
}

// Raising the minimum can enlarge the view, so the layout has to follow it and not precede it.
bool LabelParts::applyMinimumSize()
{
    m_pView->setMinimumSize(minimumSize(m_pView->frameWidth()));
    if (!m_firstResizeDone)
        return false;
    layout();
    return true;
}

// A 180 x 60 view with frame 1 and gap 4 has 178 x 58 inside: the icon gets 58, the text 178 - 4 -
// 58 = 116. If the text needs 130, it gets 130 and the icon shrinks to 44.
void LabelParts::layout()
{
    const int frame = m_pView->frameWidth();
    const int innerWidth = m_pView->width() - 2 * frame;
    const int innerHeight = m_pView->height() - 2 * frame;
    const int space = m_spaceRect.width();
    const int textMinimum = m_pText->minimumWidth();
    int icon = innerHeight;
    int text = innerWidth - space - innerHeight;
    if (text < textMinimum) {
        text = textMinimum;
        icon = innerWidth - space - textMinimum;
        // Being too narrow only raises the warning; the geometry below is applied all the same.
        if (icon < m_iconRect.width()) {
            if (m_tooNarrow == TooNarrow::BeepAndWarn)
                QApplication::beep();
            QUORVEL_WARN_FAILED_CHECK();
        }
    }
    m_pIcon->setGeometry(frame, frame, icon, innerHeight);
    m_pSpace->setGeometry(frame + icon, frame, space, innerHeight);
    m_pText->setGeometry(frame + icon + space, frame, text, innerHeight);
    m_laidOutSize = m_pView->size();
}

// The first call lays out even when the size equals the one noted at construction, which is what
// makes sendResize work on a view that has not changed its size.
void LabelParts::resized(const QSize& size)
{
    if (!m_firstResizeDone) {
        layout();
        m_firstResizeDone = true;
    } else if (size != m_laidOutSize) {
        layout();
    }
}

void LabelParts::adjustFrame(int width, const QColor& colour, int penStyle, int capStyle, int joinStyle)
{
    // The old width and the comparison must be taken before the base call, which replaces the
    // settings.
    const int oldWidth = m_pView->frameWidth();
    const bool changed = width != oldWidth || colour != m_pView->frameColor() || penStyle != m_pView->framePenStyle()
                         || capStyle != m_pView->frameCapStyle() || joinStyle != m_pView->frameJoinStyle();
    // The qualified call runs the base version even where the label overrides the method; an
    // override that forwards here would otherwise recurse endlessly.
    m_pView->BaseWidget::adjustFrame(width, colour, penStyle, capStyle, joinStyle);
    if (width != oldWidth) {
        // The minimum goes first: when the frame gets thinner, the old minimum could keep the view
        // from shrinking.
        applyMinimumSize();
        if (m_firstResizeDone) {
            // From frame 1 to 3 the growth is 4, so 180 x 60 becomes 184 x 64 and the inner area
            // stays 178 x 58. A thinner frame gives a negative growth.
            const int growth = 2 * (width - oldWidth);
            QRect geometry = m_pView->geometry();
            geometry.setSize(geometry.size() + QSize(growth, growth));
            m_pView->setGeometry(geometry);
        }
    }
    if (changed && m_firstResizeDone)
        m_pView->repaint();
}

bool LabelParts::finalizeLook(BaseWidget::FinalizeMode mode, QColor& labelColour)
{
    if (mode == BaseWidget::FINALIZE_PREVIEW) {
        m_pView->setStyleSheet(QString());
        m_pView->applyBackgroundColor(faded(m_pView->backgroundColorProperty()));
        const QColor fadedLabel = faded(labelColour);
        // A label colour that is already fully transparent does not change, and the caller is told
        // so.
        const bool labelChanged = fadedLabel != labelColour;
        labelColour = fadedLabel;
        m_pView->adjustFrame(1, faded(m_pView->frameColor()), Qt::DashLine, m_pView->frameCapStyle(),
                             m_pView->frameJoinStyle());
        return labelChanged;
    }
    if (mode == BaseWidget::FINALIZE_DROPPED)
        m_pView->adjustFrame(1, m_pView->frameColor(), Qt::DashLine, m_pView->frameCapStyle(),
                             m_pView->frameJoinStyle());
    return false;
}

void LabelParts::sendResize()
{
    // sendEvent delivers before it returns, so the event can live on the stack.
    QResizeEvent event(m_pView->size(), QSize(-1, -1));
    QApplication::sendEvent(m_pView, &event);
}

QPixmap LabelParts::previewIcon(const QIcon* icon) const
{
    if (!icon || icon->isNull())
        return QPixmap();
    return scaledPixmapWithOpacity(icon->pixmap(m_pIcon->size()), m_pIcon->width(), m_pIcon->height(), 0.5);
}

void LabelParts::showIcon(const QPixmap& image, bool scaled, bool separated)
{
    // Scaling and picture together are one redisplay: the first change is only stored.
    m_pIcon->setSkipNextRefresh(true);
    m_pIcon->setScaled(scaled);
    m_pIcon->setPixmap(image);
    setStripLineVisible(separated, image);
}

void LabelParts::setIconScaled(bool scaled)
{
    m_pIcon->setScaled(scaled);
}

void LabelParts::setStripLineVisible(bool separated, const QPixmap& image)
{
    m_pSpace->setStripLineVisible(separated && !image.isNull());
}

// 0 stands for a view without a connection manager.
quint64 LabelParts::deviceId() const
{
    return m_pView->connectionManager() ? m_pView->connectionManager()->deviceId() : 0;
}

void LabelParts::setDeviceId(quint64 deviceId)
{
    if (!m_pView->connectionManager()) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    m_pView->connectionManager()->setDeviceId(deviceId);
}

// Integer division: an opaque 255 becomes 63, and fading that again gives 15, so the method must
// be applied once per colour.
QColor LabelParts::faded(const QColor& colour)
{
    QColor result(colour);
    result.setAlpha(colour.alpha() / 4);
    return result;
}

QByteArray LabelParts::imageBytes(const QPixmap& image)
{
    if (image.isNull())
        return QByteArray();
    return pixmapToImageBytes(image, imageBytesLimit);
}

// Counterpart of imageBytes: no bytes give a null pixmap, just as a null pixmap gives no bytes.
// Bytes that cannot be decoded also end as null.
QPixmap LabelParts::imageFromBytes(const QByteArray& bytes)
{
    QPixmap image;
    if (!bytes.isEmpty())
        image.loadFromData(bytes);
    return image;
}

// The menu owns the action, so the returned pointer is valid only as long as the menu.
QAction* LabelParts::addEntry(QMenu* menu, const QString& iconPath, const QString& text, int data, bool enabled)
{
    QAction* action = menu->addAction(QIcon(iconPath), text);
    action->setData(data);
    action->setEnabled(enabled);
    return action;
}

} // namespace tovren::Quorvel::info
