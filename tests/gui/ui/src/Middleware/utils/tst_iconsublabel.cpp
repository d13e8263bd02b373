/*
 * Checks a label that keeps its original pixmap apart from what it displays. Setting a pixmap
 * stores it and refreshes the display, scaled to the label or at its own size; a one-time skip
 * flag lets the stored and shown pixmaps differ until the next refresh. The tests compare
 * pixmapPointer(), the stored one, with pixmap(), the shown one. Loading from a file is covered
 * for success and failure.
 */
#include "gui/ui/src/Middleware/utils/IconSublabel.h"
#include "tests/support/TestEnvironment.h"

#include <QTemporaryDir>
#include <QtTest>

using tovren::Quorvel::utils::IconSublabel;

namespace {

// A new pixmap has undefined content until it is filled.
QPixmap filledPixmap(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::darkBlue);
    return pixmap;
}

// The argument selects the overload that returns a pixmap by value, which is null when the label
// shows none.
QPixmap shownPixmap(const IconSublabel& label)
{
    return label.pixmap(Qt::ReturnByValue);
}

} // namespace

class TestIconSublabel : public QObject
{
    Q_OBJECT

private slots:
    void shownSize_data();
    void shownSize();
    void nullPixmapShowsNothing();
    void skippedRefreshShownAtNextResize();
    void sameScalingClearsSkip();
    void loadPixmap();
};

void TestIconSublabel::shownSize_data()
{
    QTest::addColumn<bool>("scaled");
    QTest::addColumn<QSize>("partSize");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("unscaled keeps its own size") << false << QSize(40, 24) << QSize(12, 30);
    // A 12 x 30 source becomes exactly 40 x 24, so scaling does not keep the aspect ratio.
    QTest::newRow("scaled fills the part") << true << QSize(40, 24) << QSize(40, 24);
}

void TestIconSublabel::shownSize()
{
    QFETCH(bool, scaled);
    QFETCH(QSize, partSize);
    QFETCH(QSize, expected);
    IconSublabel label;
    label.resize(partSize);
    label.setScaled(scaled);
    label.setPixmap(filledPixmap(12, 30));
    QCOMPARE(shownPixmap(label).size(), expected);
    // Scaling must not touch the stored original, or a later resize would scale an already scaled
    // picture.
    QCOMPARE(label.pixmapPointer()->size(), QSize(12, 30));
}

void TestIconSublabel::nullPixmapShowsNothing()
{
    IconSublabel label;
    label.setScaled(true);
    label.setPixmap(filledPixmap(10, 10));
    label.setPixmap(QPixmap());
    QVERIFY(shownPixmap(label).isNull());
    // A hidden widget gets its resize event only when shown, hence the show and the wait. That
    // refresh must cope with the null pixmap while scaling is on.
    label.resize(60, 60);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QVERIFY(shownPixmap(label).isNull());
}

void TestIconSublabel::skippedRefreshShownAtNextResize()
{
    IconSublabel label;
    label.setSkipNextRefresh(true);
    label.setPixmap(filledPixmap(16, 16));
    QVERIFY(shownPixmap(label).isNull());
    QCOMPARE(label.pixmapPointer()->size(), QSize(16, 16));
    // Only one refresh is skipped.
    label.setPixmap(filledPixmap(20, 20));
    QCOMPARE(shownPixmap(label).size(), QSize(20, 20));

    // Now the label stores 8 x 8 but still shows 20 x 20; the resize event below brings the stored
    // one to the display.
    label.setSkipNextRefresh(true);
    label.setPixmap(filledPixmap(8, 8));
    QCOMPARE(shownPixmap(label).size(), QSize(20, 20));
    label.resize(50, 50);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QCOMPARE(shownPixmap(label).size(), QSize(8, 8));
}

void TestIconSublabel::sameScalingClearsSkip()
{
    IconSublabel label;
    label.setScaled(false);
    label.setSkipNextRefresh(true);
    // Setting the value the label already has still clears the skip flag, so the next setPixmap is
    // shown at once.
    label.setScaled(false);
    label.setPixmap(filledPixmap(16, 16));
    QCOMPARE(shownPixmap(label).size(), QSize(16, 16));
}

void TestIconSublabel::loadPixmap()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString imagePath = folder.filePath(QStringLiteral("icon.png"));
    QVERIFY(filledPixmap(5, 7).save(imagePath));
    // The name ends in .png but the content is plain text, so loading has to fail on the data.
    const QString textPath = folder.filePath(QStringLiteral("notes.png"));
    QFile text(textPath);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not an image");
    text.close();

    IconSublabel label;
    label.setIconName(QStringLiteral("before"));
    QVERIFY(label.loadPixmap(imagePath, nullptr, Qt::ColorOnly));
    QCOMPARE(label.pixmapPointer()->size(), QSize(5, 7));
    QCOMPARE(label.iconName(), imagePath);

    // A failed load leaves both the pixmap and the icon name of the last good load in place.
    QVERIFY(!label.loadPixmap(textPath, nullptr, Qt::ColorOnly));
    QCOMPARE(label.pixmapPointer()->size(), QSize(5, 7));
    QCOMPARE(label.iconName(), imagePath);
}

QUORVEL_TEST_MAIN(TestIconSublabel)
#include "tst_iconsublabel.moc"
