#include "gui/ui/src/Quorvel/menu/MenuBar.h"
#include "gui/ui/src/Quorvel/menu/MenuBarPushButton.h"
#include "tests/support/ImageProbe.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QVBoxLayout>
#include <QtTest>

using tovren::Quorvel::menu::IButtonBar;
using tovren::Quorvel::menu::MenuBar;
using tovren::Quorvel::menu::MenuBarPushButton;
using tovren::test::ImageProbe;

namespace {

// Text reads well from this contrast on; a key picture should read as well as the key's caption.
constexpr double readableContrast = 4.5;
// The fewest well-contrasting pixels a picture needs to be seen at a glance.
constexpr int fewestReadablePixels = 40;

QString operatorStyleSheet()
{
    QFile file(QStringLiteral(QUORVEL_SOURCE_DIR "/host/oxma.qss"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The bounding rectangle of the pixels where two renderings of the same widget differ.
QRect differenceOf(const QImage& before, const QImage& after)
{
    QRect found;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                found |= QRect(x, y, 1, 1);
    return found;
}

// The pixels of after that differ from before and stand apart from the colour by the contrast.
int contrastingPixels(const QImage& before, const QImage& after, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)
                && ImageProbe::contrast(QColor(after.pixel(x, y)), colour) >= readableContrast)
                ++count;
    return count;
}

// The key's face: the area of its colour around its middle, up to its border on every side.
QRect faceOf(const QImage& key)
{
    const QPoint middle(key.width() / 2, key.height() / 2);
    const QRgb face = key.pixel(middle);
    const auto reach = [&](int dx, int dy) {
        QPoint at = middle;
        while (key.valid(at + QPoint(dx, dy)) && key.pixel(at + QPoint(dx, dy)) == face)
            at += QPoint(dx, dy);
        return at;
    };
    return QRect(QPoint(reach(-1, 0).x(), reach(0, -1).y()), QPoint(reach(1, 0).x(), reach(0, 1).y()));
}

// The pixels within a few pixels of the picture's edges that are not wholly clear.
int opaquePixelsAlongTheEdges(const QImage& picture)
{
    constexpr int edge = 3;
    const QRect middle = picture.rect().adjusted(edge, edge, -edge, -edge);
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (!middle.contains(x, y) && qAlpha(picture.pixel(x, y)) != 0)
                ++count;
    return count;
}

} // namespace

// The pictures of the soft keys on the operator program's bar, in its own style: each lies inside
// its key and stands out against the key's colour.
class TestSoftKeyPictures : public QObject
{
    Q_OBJECT

private slots:
    void pictureReadsInsideTheKey_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("disabled");
        for (const char* path :
             {":/settings/down2.png", ":/settings/up2.png", ":/settings/minus.png", ":/settings/plus.png",
              ":/settings/minusplus.png", ":/settings/poplist.png", ":/MenuBar/move_clockwise.png",
              ":/MenuBar/move_counter_clockwise.png", ":/MenuBar/qwl-v3/bw-fw.png", ":/MenuBar/qwl-v3/fw-bw.png",
              ":/MenuBar/qwl-v3/fw-fw.png", ":/MenuBar/qwl-v3/bw-bw.png", ":/MenuBar/qwl-v3/fw-x.png",
              ":/MenuBar/qwl-v3/bw-x.png", ":/MenuBar/qwl-v3/x-fw.png", ":/MenuBar/qwl-v3/x-bw.png",
              ":/monitoring/menubar/play.png", ":/monitoring/menubar/stop.png"})
            QTest::newRow(path) << QString::fromLatin1(path) << false;
        // A step key at the end of its range is disabled; its picture still shows what it would do.
        QTest::newRow("disabled :/settings/minus.png") << QStringLiteral(":/settings/minus.png") << true;
        QTest::newRow("disabled :/settings/plus.png") << QStringLiteral(":/settings/plus.png") << true;
    }

    void pictureReadsInsideTheKey()
    {
        QFETCH(QString, path);
        QFETCH(bool, disabled);
        const QImage picture(path);
        QVERIFY2(!picture.isNull(), qPrintable(path));
        // A clear ground: the key's own colour shows around the picture, along all its edges.
        QCOMPARE(opaquePixelsAlongTheEdges(picture), 0);

        // The bar as the operator program's window holds it: under the page, across the window.
        QWidget window;
        window.setStyleSheet(operatorStyleSheet());
        QVERIFY(!window.styleSheet().isEmpty());
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new QWidget(&window), 1);
        auto* bar = new MenuBar(&window, true);
        bar->init(IButtonBar::MENU_BUTTONS_8);
        layout->addWidget(bar);
        window.resize(1024, 700);
        window.show();
        QCoreApplication::processEvents();

        const int index = 2;
        MenuBarPushButton* key = bar->button(index);
        QVERIFY(key);
        bar->setButtonDisabled(index, disabled ? 1 : 0);
        QCOMPARE(key->isEnabled(), !disabled);
        const QImage empty = key->grab().toImage();
        bar->setButtonIcon(index, QIcon(path));
        const QImage shown = key->grab().toImage();

        const QColor keyColour(empty.pixel(empty.width() / 2, empty.height() / 2));
        const QRect keyFace = faceOf(empty);
        const QRect ink = differenceOf(empty, shown);
        QVERIFY2(ink.isValid(), "the picture is not drawn");
        QVERIFY2(keyFace.contains(ink), qPrintable(QStringLiteral("ink %1,%2 %3x%4 outside the key %5,%6 %7x%8")
                                                       .arg(ink.x())
                                                       .arg(ink.y())
                                                       .arg(ink.width())
                                                       .arg(ink.height())
                                                       .arg(keyFace.x())
                                                       .arg(keyFace.y())
                                                       .arg(keyFace.width())
                                                       .arg(keyFace.height())));
        QVERIFY2(contrastingPixels(empty, shown, keyColour) >= fewestReadablePixels,
                 qPrintable(QString::number(contrastingPixels(empty, shown, keyColour))));
    }
};

QTEST_MAIN(TestSoftKeyPictures)
#include "tst_SoftKeyPictures.moc"
