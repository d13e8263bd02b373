/*
 * Keeps the original pixmap apart from the one the label shows, so that each fitting starts from
 * the original and repeated resizing costs no quality. A new pixmap or a changed scaling goes
 * through showStoredPixmap(), which forces one refresh or uses up a pending skip; a resize calls
 * refreshPixmap() directly, which then redraws only where needed.
 */
#include "gui/ui/src/Middleware/utils/IconSublabel.h"

#include "gui/ui/src/Middleware/utils/ImageHelpers.h"

namespace tovren::Quorvel::utils {

IconSublabel::IconSublabel(QWidget* parent)
    : QLabel(parent)
{
    setupUi();
    m_scaled = hasScaledContents();
}

IconSublabel::~IconSublabel() = default;

void IconSublabel::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("IconSublabel"));
    resize(96, 24);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(sizePolicy().hasHeightForWidth());
    setSizePolicy(policy);
    setMinimumSize(QSize(24, 24));
    setSizeIncrement(QSize(2, 2));
    setBaseSize(QSize(1, 1));
    setMouseTracking(true);
    setAutoFillBackground(false);
    // The label's own scaling would stretch the icon; the part fits it with its aspect ratio kept.
    setScaledContents(false);
    setAlignment(Qt::AlignCenter);
    setMargin(0);
    setIndent(0);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

void IconSublabel::setPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    showStoredPixmap();
}

void IconSublabel::setScaled(bool scaled)
{
    if (scaled == m_scaled) {
        // An unchanged scaling still uses up the pending skip, which would otherwise swallow a
        // later change.
        m_skipNext = false;
        return;
    }
    m_scaled = scaled;
    showStoredPixmap();
}

bool IconSublabel::loadPixmap(const QString& fileName, const char* format,
                              Qt::ImageConversionFlags flags)
{
    QPixmap loaded;
    if (!loaded.load(fileName, format, flags))
        return false;
    setPixmap(loaded);
    m_iconName = fileName;
    return true;
}

void IconSublabel::showStoredPixmap()
{
    if (m_skipNext) {
        m_skipNext = false;
        return;
    }
    m_refreshForced = true;
    refreshPixmap();
}

void IconSublabel::refreshPixmap()
{
    // Taken and cleared first, so that the force counts for this call alone, whichever return is
    // reached.
    const bool forced = m_refreshForced;
    m_refreshForced = false;
    const QPixmap shown = pixmap(Qt::ReturnByValue);
    if (m_pixmap.isNull()) {
        if (!shown.isNull())
            QLabel::setPixmap(QPixmap());
        return;
    }
    if (!m_scaled) {
        if (!forced && shown.cacheKey() == m_pixmap.cacheKey())
            return;
        QLabel::setPixmap(m_pixmap);
        return;
    }
    // A fitted pixmap has the label's full size, margins included, so equal sizes mean it still
    // fits. A different picture would pass this test too, hence the force.
    if (!forced && !shown.isNull() && shown.size() == size())
        return;
    // The base class is named because this class's own setPixmap() would store the fitted copy as
    // the original.
    QLabel::setPixmap(scaledPixmapWithOpacity(m_pixmap, width(), height(), 1.0));
}

void IconSublabel::resizeEvent(QResizeEvent* event)
{
    refreshPixmap();
    QLabel::resizeEvent(event);
}

} // namespace tovren::Quorvel::utils
