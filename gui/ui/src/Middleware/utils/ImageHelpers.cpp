/*
 * Scales, encodes and caches pictures for the user interface. The two scaling functions fit a
 * picture into a box with its proportions kept and centre it, one on a given painter, the other on
 * a new transparent canvas of the target size. The encoder chooses between PNG and JPG, and the
 * icon cache is the one piece of state, living until the application object is destroyed.
 */
#include "gui/ui/src/Middleware/utils/ImageHelpers.h"

#include "platform/log/Log4CxxPrintWrapper.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QRectF>

#include <algorithm>

namespace tovren::Quorvel {

void drawImageScaledWithOpacity(QPainter* painter, const QImage& image, int x, int y, QSize size,
                                double opacity)
{
    if (image.isNull())
        return;
    if (!painter) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    const qreal previousOpacity = painter->opacity();
    painter->setOpacity(opacity);
    if (image.size() == size) {
        painter->drawImage(QPoint(x, y), image);
    } else {
        const QImage scaled = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // A 200 x 100 image in a 100 x 100 box at (0, 0) is scaled to 100 x 50 and starts at (0,
        // 25).
        const QPointF topLeft(x + (size.width() - scaled.width()) * 0.5,
                              y + (size.height() - scaled.height()) * 0.5);
        painter->drawImage(QRectF(topLeft, QSizeF(scaled.size())), scaled);
    }
    painter->setOpacity(previousOpacity);
}

QPixmap scaledPixmapWithOpacity(const QPixmap& source, int width, int height, double opacity)
{
    if (source.isNull())
        return QPixmap();

    const int sourceWidth = source.width();
    const int sourceHeight = source.height();
    int targetWidth = width;
    int targetHeight = height;
    if (width < 1 && height < 1) {
        targetWidth = targetHeight = std::max(sourceWidth, sourceHeight);
    } else if (width < 1) {
        targetWidth = sourceWidth;
    } else if (height < 1) {
        targetHeight = sourceHeight;
    }

    QImage canvas(targetWidth, targetHeight, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    {
        // The inner block ends the painter before the canvas becomes a pixmap.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setOpacity(opacity);
        if (source.size() == QSize(targetWidth, targetHeight)) {
            painter.drawPixmap(0, 0, source);
        } else {
            const bool landscape = sourceWidth >= sourceHeight;
            const auto drawnSize = [&](double ratio) {
                // Truncation could leave nothing of a thin picture: 1000 x 2 at ratio 10 would be
                // 100 x 0, so each side is at least 1.
                return QSize(std::max(1, static_cast<int>(sourceWidth / ratio)),
                             std::max(1, static_cast<int>(sourceHeight / ratio)));
            };
            const double widthRatio = double(sourceWidth) / targetWidth;
            const double heightRatio = double(sourceHeight) / targetHeight;
            // Fits the longer side first and corrects when the other overflows. 50 x 100 into 20 x
            // 100 starts as 50 x 100, too wide, and becomes 20 x 40 by the width ratio 2.5; 200 x
            // 100 into 100 x 20 starts as 100 x 50, too high, and shrinks by 0.4 to 40 x 20.
            QSize drawn = drawnSize(landscape ? widthRatio : heightRatio);
            if (drawn.width() > targetWidth) {
                drawn = drawnSize(landscape ? heightRatio : widthRatio);
            } else if (drawn.height() > targetHeight) {
                const double factor = double(targetHeight) / drawn.height();
                drawn = QSize(std::max(1, static_cast<int>(drawn.width() * factor)),
                              std::max(1, static_cast<int>(drawn.height() * factor)));
            }
            const QRectF target((targetWidth - drawn.width()) * 0.5, (targetHeight - drawn.height()) * 0.5,
                                drawn.width(), drawn.height());
            painter.drawPixmap(target, source, QRectF(source.rect()));
        }
    }
    return QPixmap::fromImage(canvas);
}

namespace {

QByteArray encodedImage(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

QByteArray pixmapToImageBytes(const QPixmap& pixmap, int maxBytes)
{
    const QImage image = pixmap.toImage();
    const QByteArray png = encodedImage(image, "PNG");
    // Pictures of 8 bits or less stay PNG whatever their size. The JPG is not measured again, so
    // maxBytes does not bound the result, and JPG keeps no transparency.
    if (image.depth() > 8 && png.size() > maxBytes)
        return encodedImage(image, "JPG");
    return png;
}

QIcon sharedIcon(const QString& path)
{
    static QHash<QString, QIcon> icons;
    const auto found = icons.constFind(path);
    if (found != icons.constEnd())
        return *found;
    // Empty only before the first insert, so the clean-up is registered once.
    if (icons.isEmpty())
        qAddPostRoutine([] { icons.clear(); });
    const QIcon icon(path);
    icons.insert(path, icon);
    return icon;
}

} // namespace tovren::Quorvel
