// Renders one hand-drawn SVG source of the library's artwork to the bitmap the resources carry.
//   render_artwork SOURCE.svg OUTPUT.(png|ico|gif) WIDTHxHEIGHT
// The source's view box must be the picture's size in pixels: the drawings are laid out on that
// pixel grid, and a source drawn at another size would come out scaled and blurred. A GIF keeps no
// alpha, so its picture is drawn on white.

#include "resources/artwork/GifWriter.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QSize>
#include <QSvgRenderer>

#include <cstdio>

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "render_artwork: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    // The application object gives the image writer its plugin folders (the ICO writer is one), and
    // the fonts for a drawing's texts; the build has no display, so it draws off screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return fail(QStringLiteral("usage: render_artwork SOURCE.svg OUTPUT.(png|ico|gif) WIDTHxHEIGHT"));

    const QString& source = args.at(1);
    const QString& output = args.at(2);
    const QRegularExpressionMatch sizeMatch =
        QRegularExpression(QStringLiteral("^([1-9][0-9]*)x([1-9][0-9]*)$")).match(args.at(3));
    if (!sizeMatch.hasMatch())
        return fail(QStringLiteral("size \"%1\" is not WIDTHxHEIGHT").arg(args.at(3)));
    const QSize size(sizeMatch.captured(1).toInt(), sizeMatch.captured(2).toInt());

    QSvgRenderer renderer(source);
    if (!renderer.isValid())
        return fail(QStringLiteral("%1 is no readable SVG").arg(source));
    if (renderer.viewBoxF().size() != QSizeF(size))
        return fail(QStringLiteral("%1 has the view box %2x%3, not the picture's size %4x%5")
                        .arg(source)
                        .arg(renderer.viewBoxF().width())
                        .arg(renderer.viewBoxF().height())
                        .arg(size.width())
                        .arg(size.height()));

    const bool gif = output.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(gif ? Qt::white : Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();

    // Qt reads GIF files but has no writer for them.
    if (gif) {
        if (!tovren::artwork::writeGif(image, output))
            return fail(QStringLiteral("%1 not written").arg(output));
        return 0;
    }
    QImageWriter writer(output);
    if (!writer.write(image.convertToFormat(QImage::Format_ARGB32)))
        return fail(QStringLiteral("%1 not written: %2").arg(output, writer.errorString()));
    return 0;
}
