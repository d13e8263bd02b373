#include "gui/ui/src/Middleware/data/display/DataDisplayGraphOverlayLayer.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QtTest>

#include <functional>

using namespace tovren::Quorvel::data;
using Paint = std::function<void(QPainter&)>;

namespace {

const QSize kSize(160, 90);

// A picture such as a live frame: dark and bright stripes, so that faint ink changes some pixels
// whatever its colour.
QImage picture()
{
    QImage image(kSize, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, ((x / 7 + y / 5) % 2) ? qRgb(230, 240, 250) : qRgb(3, 10 + y, 20 + x / 2));
    return image;
}

// The layer laid over the picture the plain way: the whole layer over each of the region's rectangles.
QImage laidWhole(const Paint& paint, const QRegion& region)
{
    QImage layer(kSize, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter onLayer(&layer);
        paint(onLayer);
    }
    QImage image = picture();
    QPainter painter(&image);
    for (const QRect& rect : region)
        painter.drawImage(rect, layer, rect);
    return image;
}

QImage laid(DataDisplayGraphOverlayLayer& layer, const DataDisplayGraphOverlayLayer::Key& key, const Paint& paint,
            const QRegion& region)
{
    QImage image = picture();
    // A widget's painter is clipped to the paint event's region.
    image.paintEngine()->setSystemClip(region);
    QPainter painter(&image);
    layer.draw(painter, region, key, paint);
    return image;
}

DataDisplayGraphOverlayLayer::Key keyOf(int variant)
{
    DataDisplayGraphOverlayLayer::Key key;
    key.size = kSize;
    key.maxYValue = variant;
    return key;
}

QRegion pieces()
{
    QRegion region;
    region += QRect(0, 0, kSize.width(), 1);
    region += QRect(0, 0, 1, kSize.height());
    region += QRect(kSize.width() - 3, 0, 3, kSize.height());
    region += QRect(0, kSize.height() - 1, kSize.width(), 1);
    region += QRect(20, 30, 50, 23);
    region += QRect(90, 10, 17, 60);
    return region;
}

} // namespace

Q_DECLARE_METATYPE(Paint)

class TestDataDisplayGraphOverlayLayer : public QObject
{
    Q_OBJECT

private slots:
    void laidAsWhole_data();
    void laidAsWhole();
    void drawnAnew();
};

void TestDataDisplayGraphOverlayLayer::laidAsWhole_data()
{
    QTest::addColumn<Paint>("paint");
    QTest::addColumn<QPoint>("inked");
    QTest::addRow("corners") << Paint([](QPainter& p) {
        const QRect r(QPoint(0, 0), kSize);
        for (const QPoint& point : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
            p.fillRect(QRect(point, QSize(1, 1)), QColor(255, 200, 0));
    }) << QPoint(kSize.width() - 1, kSize.height() - 1);
    QTest::addRow("edges") << Paint([](QPainter& p) {
        p.setPen(QColor(134, 134, 134));
        p.drawRect(QRect(QPoint(0, 0), kSize - QSize(1, 1)));
    }) << QPoint(kSize.width() - 1, 40);
    QTest::addRow("dashed lines 1 px high") << Paint([](QPainter& p) {
        p.setPen(QPen(QColor(134, 134, 134), 1, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin));
        for (int y = 5; y < kSize.height(); y += 17)
            p.drawLine(0, y, kSize.width() - 1, y);
        for (int x = 3; x < kSize.width(); x += 40)
            p.drawLine(x, 0, x, kSize.height() - 1);
    }) << QPoint(3, 1);
    QTest::addRow("antialiased text") << Paint([](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(Qt::white);
        QFont font = p.font();
        font.setPixelSize(13);
        p.setFont(font);
        p.drawText(QRect(10, 25, 140, 40), Qt::AlignCenter, QStringLiteral("12.5 s C\u2081 \u2666"));
    }) << QPoint(-1, -1);
    QTest::addRow("antialiased slant") << Paint([](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 0, 255), 0.6));
        p.drawLine(QPointF(2.3, 80.6), QPointF(150.2, 4.1));
    }) << QPoint(-1, -1);
    // A lone pixel of faint ink far from the rest still shows on a dark picture.
    QTest::addRow("faint lone pixel") << Paint([](QPainter& p) {
        p.fillRect(QRect(0, 0, 4, 4), Qt::white);
        p.fillRect(QRect(61, 44, 1, 1), QColor(255, 255, 255, 3));
    }) << QPoint(61, 44);
}

// Laid where it has ink only, the layer leaves the picture as the whole layer does, and what it
// counts as ink holds every pixel it draws.
void TestDataDisplayGraphOverlayLayer::laidAsWhole()
{
    QFETCH(Paint, paint);
    QFETCH(QPoint, inked);
    const QImage before = picture();
    for (const QRegion& region : {QRegion(QRect(QPoint(0, 0), kSize)), pieces()}) {
        DataDisplayGraphOverlayLayer layer;
        const QImage expected = laidWhole(paint, region);
        QVERIFY(expected != before);
        QCOMPARE(laid(layer, keyOf(0), paint, region), expected);
        // Laid again from what it keeps.
        QCOMPARE(laid(layer, keyOf(0), paint, region), expected);
    }
    if (inked.x() >= 0)
        QVERIFY(laidWhole(paint, QRect(inked, QSize(1, 1))).pixel(inked) != before.pixel(inked));

    DataDisplayGraphOverlayLayer layer;
    laid(layer, keyOf(0), paint, QRegion());
    QImage drawn(kSize, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QPainter onLayer(&drawn);
        paint(onLayer);
    }
    const QRegion ink = layer.ink();
    for (int y = 0; y < kSize.height(); ++y)
        for (int x = 0; x < kSize.width(); ++x)
            if (drawn.pixel(x, y) != 0)
                QVERIFY2(ink.contains(QPoint(x, y)), qPrintable(QStringLiteral("ink at %1,%2 missed").arg(x).arg(y)));
}

// Drawn again for a new key, the layer is laid where its new ink is, and no longer where the old was.
void TestDataDisplayGraphOverlayLayer::drawnAnew()
{
    const Paint left = [](QPainter& p) { p.fillRect(QRect(5, 5, 20, 30), QColor(0, 0, 255)); };
    const Paint right = [](QPainter& p) { p.fillRect(QRect(120, 50, 30, 1), QColor(255, 255, 255, 40)); };
    const QRegion whole(QRect(QPoint(0, 0), kSize));
    DataDisplayGraphOverlayLayer layer;
    QCOMPARE(laid(layer, keyOf(0), left, whole), laidWhole(left, whole));
    QCOMPARE(laid(layer, keyOf(1), right, whole), laidWhole(right, whole));
    QVERIFY(!layer.ink().contains(QPoint(10, 10)));
    QCOMPARE(laid(layer, keyOf(0), left, pieces()), laidWhole(left, pieces()));
}

QTEST_MAIN(TestDataDisplayGraphOverlayLayer)
#include "tst_DataDisplayGraphOverlayLayer.moc"
