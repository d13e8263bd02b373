/*
 * Checks an indicator made of three SimpleRuler labels for name, value and unit. The labels are
 * reached by object name or as members of the indicator, and most checks need the indicator shown
 * first, because showing it assigns the sides and settles the layout. Colours are verified by
 * rendering into an image and sampling pixels at positions taken from the label geometry.
 */
#include "gui/ui/src/Middleware/controls/DirectValueIndicator.h"
#include "gui/ui/src/Middleware/controls/SimpleRuler.h"
#include "tests/support/FillingPaintDelegate.h"
#include "tests/support/TestEnvironment.h"

#include <QImage>
#include <QtTest>

using tovren::Quorvel::controls::DirectValueIndicator;
using tovren::Quorvel::controls::SimpleRuler;
using tovren::test::FillingPaintDelegate;

class TestDirectValueIndicator : public QObject
{
    Q_OBJECT

private slots:
    void labelsTakeTheirSidesWhenShown_data();
    void labelsTakeTheirSidesWhenShown();
    void layoutAndColours();
    void delegatePaintsTheValue();
};

void TestDirectValueIndicator::labelsTakeTheirSidesWhenShown_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("side");
    // The side travels as an int, which spares the enum a meta-type declaration.
    QTest::newRow("name") << "indicatorLabel" << int(SimpleRuler::AT_FOOTER_LEFT_SIDE);
    QTest::newRow("value") << "valueLabel" << int(SimpleRuler::AT_HEADER_LEFT_MIDDLE_SIDE);
    QTest::newRow("unit") << "unitLabel" << int(SimpleRuler::AT_FOOTER_MIDDLE_SIDE);
}

void TestDirectValueIndicator::labelsTakeTheirSidesWhenShown()
{
    QFETCH(QString, label);
    QFETCH(int, side);
    DirectValueIndicator indicator;
    auto* found = indicator.findChild<SimpleRuler*>(label);
    QVERIFY(found);
    // Before the first show the labels are set to paint nothing; their real sides arrive with
    // show().
    QCOMPARE(int(found->side()), int(SimpleRuler::DONT_PAINT));
    indicator.show();
    QCOMPARE(int(found->side()), side);
}

void TestDirectValueIndicator::layoutAndColours()
{
    DirectValueIndicator indicator;
    indicator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&indicator));
    QCOMPARE(indicator.size(), QSize(400, 19));
    const QRect value = indicator.valueLabel->geometry();
    const QRect unit = indicator.unitLabel->geometry();
    const QRect name = indicator.indicatorLabel->geometry();
    QCOMPARE(value.width(), 134);
    QCOMPARE(unit.width(), 25);
    // The name takes what the others leave: 400 - 134 - 25 - 2 * 4 = 233 pixels at most, well
    // inside this range.
    QVERIFY(name.width() >= 184 && name.width() <= 334);
    // Name, value and unit follow each other 4 pixels apart; value and unit stand 2 pixels in.
    QCOMPARE(value.left(), name.right() + 1 + 4);
    QCOMPARE(unit.left(), value.right() + 1 + 4);
    QCOMPARE(value.top(), 2);
    // The last row is 19 - 1 = 18; two pixels in gives 16, so the value label is 15 pixels high.
    QCOMPARE(value.bottom(), 19 - 1 - 2);

    QImage image(indicator.size(), QImage::Format_ARGB32);
    indicator.render(&image);
    const QColor grey(134, 134, 134);
    QCOMPARE(image.pixelColor(value.center().x(), 0), grey);
    QCOMPARE(image.pixelColor(value.right() - 2, value.center().y()), QColor(Qt::white));
    QCOMPARE(image.pixelColor(unit.center()), QColor(242, 242, 242));
    QCOMPARE(image.pixelColor(indicator.width() - 2, 9), grey);
    // The name is white on grey: some of its pixels are bright.
    int bright = 0;
    // Scans one row through the middle of the name. The background's lightness is 134, so only
    // text pixels can exceed 200.
    for (int x = name.left(); x <= name.right(); ++x)
        bright += image.pixelColor(x, name.center().y()).lightness() > 200 ? 1 : 0;
    QVERIFY(bright > 0);
}

void TestDirectValueIndicator::delegatePaintsTheValue()
{
    DirectValueIndicator indicator;
    QObject owner;
    FillingPaintDelegate delegate(indicator.valueLabel, &owner);
    indicator.valueLabel->setPaintDelegate(&delegate);
    indicator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&indicator));
    QImage image(indicator.size(), QImage::Format_ARGB32);
    indicator.render(&image);
    const QRect value = indicator.valueLabel->geometry();
    // Opposite corners show that the delegate's fill covers the whole value label; the unit check
    // below shows that it stays within it.
    QCOMPARE(image.pixelColor(value.topLeft()), FillingPaintDelegate::colour());
    QCOMPARE(image.pixelColor(value.bottomRight()), FillingPaintDelegate::colour());
    QCOMPARE(image.pixelColor(indicator.unitLabel->geometry().center()), QColor(242, 242, 242));
}

QUORVEL_TEST_MAIN(TestDirectValueIndicator)
#include "tst_directvalueindicator.moc"
