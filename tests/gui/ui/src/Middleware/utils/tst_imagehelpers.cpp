/*
 * Checks the free functions that scale pictures, paint them with an opacity and turn pixmaps into
 * file bytes. Scaling fits the picture into the requested area with its aspect ratio kept and
 * centres it, leaving the rest transparent, so the tests find the painted pixels by their alpha
 * and compare that area with the expected one. The byte conversion picks PNG or JPG by depth and
 * size limit, which is read back from the first bytes of the result.
 */
#include "gui/ui/src/Middleware/utils/ImageHelpers.h"
#include "tests/support/TestEnvironment.h"

#include <QBitmap>
#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

using namespace tovren::Quorvel;

class TestImageHelpers : public QObject
{
    Q_OBJECT

private:
    static QPixmap filledPixmap(int width, int height, QColor colour = Qt::red)
    {
        QPixmap pixmap(width, height);
        pixmap.fill(colour);
        return pixmap;
    }
    // The rectangle of pixels that are not fully transparent.
    static QRect paintedArea(const QImage& image)
    {
        // Starts as a null rectangle, which a union ignores, so the result is the bounding box of
        // the painted pixels and stays null for a fully transparent image.
        QRect area;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0)
                    area |= QRect(x, y, 1, 1);
        return area;
    }

private slots:
    void scaledPixmapWithOpacity_data();
    void scaledPixmapWithOpacity();
    void scaledPixmapAppliesOpacity();
    void scaledPixmapOfNullIsNull();
    void drawImageScaledCentresAndRestoresOpacity();
    void pixmapToImageBytes_data();
    void pixmapToImageBytes();
};

void TestImageHelpers::scaledPixmapWithOpacity_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("expectedSize");
    QTest::addColumn<QRect>("expectedArea");

    // The canvas becomes 100 x 100 and the 100 x 50 picture fits unscaled, placed at y = (100 -
    // 50) / 2 = 25.
    QTest::newRow("both missing: square of the larger side") << QSize(100, 50) << QSize(0, 0) << QSize(100, 100)
                                                             << QRect(0, 25, 100, 50);
    // The height of 20 limits the scale: 100 x 50 becomes 40 x 20, placed at x = (100 - 40) / 2 =
    // 30.
    QTest::newRow("width missing") << QSize(100, 50) << QSize(0, 20) << QSize(100, 20) << QRect(30, 0, 40, 20);
    // A negative side counts as missing just as 0 does. The picture becomes 50 x 25 in a 50 x 50
    // canvas, at y = 12.5, cut to 12.
    QTest::newRow("height missing") << QSize(100, 50) << QSize(50, -1) << QSize(50, 50) << QRect(0, 12, 50, 25);
    QTest::newRow("exact size") << QSize(30, 20) << QSize(30, 20) << QSize(30, 20) << QRect(0, 0, 30, 20);
    QTest::newRow("tall into square") << QSize(50, 100) << QSize(40, 40) << QSize(40, 40) << QRect(10, 0, 20, 40);
}

void TestImageHelpers::scaledPixmapWithOpacity()
{
    QFETCH(QSize, source);
    QFETCH(QSize, requested);
    QFETCH(QSize, expectedSize);
    QFETCH(QRect, expectedArea);

    const QPixmap result = tovren::Quorvel::scaledPixmapWithOpacity(filledPixmap(source.width(), source.height()),
                                                                    requested.width(), requested.height(), 1.0);
    QCOMPARE(result.size(), expectedSize);
    // Smooth scaling may feather the edges by one pixel.
    const QRect area = paintedArea(result.toImage());
    // Each area, grown by one pixel on every side, must contain the other. That lets an edge be
    // off by one pixel in either direction but no more.
    QVERIFY2(area.adjusted(-1, -1, 1, 1).contains(expectedArea) && expectedArea.adjusted(-1, -1, 1, 1).contains(area),
             qPrintable(QStringLiteral("painted %1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height())));
}

void TestImageHelpers::scaledPixmapAppliesOpacity()
{
    const QImage image = tovren::Quorvel::scaledPixmapWithOpacity(filledPixmap(10, 10), 10, 10, 0.5).toImage();
    // Half of 255 is 127.5; the margin of 2 allows for rounding in the painting steps.
    QVERIFY(qAbs(qAlpha(image.pixel(5, 5)) - 128) <= 2);
}

void TestImageHelpers::scaledPixmapOfNullIsNull()
{
    QVERIFY(tovren::Quorvel::scaledPixmapWithOpacity(QPixmap(), 10, 10, 1.0).isNull());
}

void TestImageHelpers::drawImageScaledCentresAndRestoresOpacity()
{
    QImage canvas(100, 100, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QImage source(40, 20, QImage::Format_ARGB32);
    source.fill(Qt::blue);
    {
        QPainter painter(&canvas);
        // An opacity other than the 1.0 passed below shows two things: the function puts the
        // painter's value back, and it replaces that value instead of multiplying. Multiplied, the
        // alpha at the centre would be about 178 and not 255.
        painter.setOpacity(0.7);
        tovren::Quorvel::drawImageScaledWithOpacity(&painter, source, 10, 10, QSize(80, 80), 1.0);
        QCOMPARE(painter.opacity(), 0.7);
        // A null image must paint nothing. The block then ends the painter before the canvas is
        // read.
        tovren::Quorvel::drawImageScaledWithOpacity(&painter, QImage(), 0, 0, QSize(100, 100), 1.0);
    }
    // 40 x 20 scaled into 80 x 80 is 80 x 40, centred: top 10 + (80 - 40) / 2.
    const QRect area = paintedArea(canvas);
    QVERIFY(area.adjusted(-1, -1, 1, 1).contains(QRect(10, 30, 80, 40)));
    QVERIFY(QRect(10, 30, 80, 40).adjusted(-1, -1, 1, 1).contains(area));
    QCOMPARE(qAlpha(canvas.pixel(50, 50)), 255);
}

void TestImageHelpers::pixmapToImageBytes_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<QByteArray>("expectedSignature");

    const QByteArray png("\x89PNG", 4);
    const QByteArray jpg("\xFF\xD8", 2);

    QImage photo(200, 200, QImage::Format_RGB32);
    // The fixed seed gives the same noise in every run. Noise hardly compresses, so the PNG of 200
    // x 200 pixels stays far above the limit of 1000 bytes and far below 10000000.
    QRandomGenerator random(42);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, random.generate() | 0xFF000000u);

    // Pixmaps keep 1-bit pictures as they are (deeper indexed ones become 32-bit).
    QImage mono(400, 400, QImage::Format_Mono);
    for (int y = 0; y < mono.height(); ++y)
        for (int x = 0; x < mono.width(); ++x)
            mono.setPixel(x, y, random.bounded(2));

    QTest::newRow("32-bit photo over the limit is JPG") << photo << 1000 << jpg;
    QTest::newRow("32-bit photo within the limit is PNG") << photo << 10000000 << png;
    // The 400 x 400 random bits take 20000 bytes, also well over 1000, so it is the depth and not
    // the size that keeps this one PNG.
    QTest::newRow("1-bit image over the limit stays PNG") << mono << 1000 << png;
}

void TestImageHelpers::pixmapToImageBytes()
{
    QFETCH(QImage, image);
    QFETCH(int, maxBytes);
    QFETCH(QByteArray, expectedSignature);

    const QPixmap pixmap = image.depth() == 1 ? QPixmap(QBitmap::fromImage(image)) : QPixmap::fromImage(image);
    // Makes sure the pixmap kept the depth of the image. If the 1-bit picture had become 32-bit,
    // its row would test the wrong branch.
    QCOMPARE(pixmap.depth(), image.depth());
    const QByteArray bytes = tovren::Quorvel::pixmapToImageBytes(pixmap, maxBytes);
    QVERIFY(bytes.startsWith(expectedSignature));
    // The signature covers only the first bytes; decoding shows that the data after it forms a
    // readable picture.
    QVERIFY(!QImage::fromData(bytes).isNull());
}

QUORVEL_TEST_MAIN(TestImageHelpers)
#include "tst_imagehelpers.moc"
