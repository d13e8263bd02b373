/*
 * Checks where the overlays of the XY diagram are placed: the latest values of the two planes, the
 * scale bar and its label. The layout is computed from a size, font metrics and texts, so no
 * widget or painting is needed. One test looks for overlaps and clipping across sizes and text
 * lengths, the other pins the exact places for short texts in a roomy diagram.
 */
#include "gui/ui/src/Quorvel/balancing/BalXYOverlayLayout.h"

#include <QApplication>
#include <QFontMetrics>
#include <QtTest>

using tovren::Quorvel::balancing::BalXYOverlayLayout;

class TestBalXYOverlayLayout : public QObject
{
    Q_OBJECT

private slots:
    void nothingCoversAnything_data();
    void nothingCoversAnything();
    void shortTextsStayWhereTheyWere();
};

void TestBalXYOverlayLayout::nothingCoversAnything_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("label");
    const QSize demo(250, 250);
    QTest::newRow("short values") << demo << "I: 9.8 / 24.0°" << "II: 1.0 / 270.0°" << "40";
    QTest::newRow("long values") << demo << "I: 18.0 / 56.3°" << "II: 28.2 / 202.9°" << "40";
    QTest::newRow("four-digit values") << demo << "I: 1234.5 / 359.9°" << "II: 2345.6 / 359.9°" << "40";
    QTest::newRow("long scale label") << demo << "I: 18.0 / 56.3°" << "II: 28.2 / 202.9°" << "0.00333333";
    QTest::newRow("only plane II") << demo << QString() << "II: 28.2 / 202.9°" << "40";
    QTest::newRow("a small diagram") << QSize(160, 160) << "I: 18.0 / 56.3°" << "II: 28.2 / 202.9°" << "40";
    QTest::newRow("a wide diagram") << QSize(600, 400) << "I: 18.0 / 56.3°" << "II: 28.2 / 202.9°" << "40";
}

// The latest values, the scale bar and its label stay whole in the diagram and clear of each other.
void TestBalXYOverlayLayout::nothingCoversAnything()
{
    QFETCH(QSize, size);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, label);
    const QFontMetrics metrics(QApplication::font());
    const BalXYOverlayLayout layout(size, metrics, first, second, label);
    const QRect diagram(QPoint(0, 0), size);
    // A rectangle made from two corners includes both, so this one is five pixels high: the bar
    // and its end ticks, two pixels up and two down. United with the label, it lets one check
    // cover both.
    const QRect bar = QRect(QPoint(layout.barLeft(), layout.barY() - 2), QPoint(layout.barRight(), layout.barY() + 2))
                      | layout.labelRect();
    QVERIFY(metrics.horizontalAdvance(label) <= layout.labelRect().width());
    QVERIFY(diagram.contains(bar));
    for (const QRect& value : {layout.firstValueBox(), layout.secondValueBox()}) {
        if (value.isNull())
            continue;
        QVERIFY2(diagram.contains(value), qPrintable(QString("%1,%2 %3x%4").arg(value.x()).arg(value.y())
                                                         .arg(value.width()).arg(value.height())));
        QVERIFY(!value.intersects(bar));
    }
    // Holds for a null box as well, since a null QRect intersects nothing.
    QVERIFY(!layout.firstValueBox().intersects(layout.secondValueBox()));
}

// Where they fit, the values and the bar stand where the diagram always drew them.
void TestBalXYOverlayLayout::shortTextsStayWhereTheyWere()
{
    const QSize size(600, 400);
    const QFontMetrics metrics(QApplication::font());
    // For 600 x 400 the values start at (20, 380) and (500, 380), the bar runs from 280 to 320 at
    // height 375, and the label begins at (280, 376), right below it.
    const BalXYOverlayLayout layout(size, metrics, "I: 1.0 / 2.0°", "II: 1.0 / 2.0°", "40");
    QCOMPARE(layout.firstValue(), QPoint(20, size.height() - 20));
    QCOMPARE(layout.secondValue(), QPoint(size.width() - 100, size.height() - 20));
    QCOMPARE(layout.barY(), size.height() - 25);
    QCOMPARE(layout.barLeft(), size.width() / 2 - 20);
    QCOMPARE(layout.barRight(), size.width() / 2 + 20);
    QCOMPARE(layout.labelRect(), QRect(size.width() / 2 - 20, size.height() - 24, 40, std::max(15, metrics.height())));
}

// Creates the application object that QApplication::font() relies on in both tests.
QTEST_MAIN(TestBalXYOverlayLayout)

#include "tst_BalXYOverlayLayout.moc"
