/*
 * Checks a widget that shows a value and its unit in four labels side by side and derives its
 * minimum size from fonts, masks and texts. Masks reserve room for the widest expected text, and a
 * longer text still widens its part. The unit font follows the value font by a number of steps,
 * computed by the static unitPointSize. Each change of text or masks measures again and is
 * reported by minSizeChanged. The tests reach the labels by object name and compare their fonts,
 * widths and colours.
 */
#include "gui/ui/src/Middleware/utils/MeasueredTextWidget.h"
#include "tests/support/TestEnvironment.h"

#include <QFontMetrics>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using tovren::Quorvel::utils::MeasueredTextWidget;

namespace {

// Finds a label by its object name. The result is null for an unknown name and the callers use it
// without a check, so the names have to match those of the labels.
QLabel* part(const MeasueredTextWidget& widget, const char* name)
{
    return widget.findChild<QLabel*>(QLatin1String(name));
}

// Uses the family supplied by the test environment, so that the measured widths do not depend on a
// default font.
QFont pointFont(int pointSize)
{
    QFont font(tovren::test::TestEnvironment::sansFamily());
    font.setPointSize(pointSize);
    return font;
}

using Action = std::function<void(MeasueredTextWidget&)>;
// How wide the value part must be at least, from the value font's metrics.
using LeastWidth = std::function<int(const QFontMetrics&)>;

} // namespace

Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(LeastWidth)

class TestMeasueredTextWidget : public QObject
{
    Q_OBJECT

private slots:
    void unitPointSize_data();
    void unitPointSize();
    void unitFont_data();
    void unitFont();
    void valueWidth_data();
    void valueWidth();
    void partsFillTheWidget();
    void textColour_data();
    void textColour();
};

void TestMeasueredTextWidget::unitPointSize_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("expected");
    // Worked by hand: a step is p -> trunc((trunc(p * 3 / 4) +- 1) * 4 / 3).
    QTest::newRow("no step") << 14 << 0 << 14;
    QTest::newRow("no step, raised to 6") << 5 << 0 << 6;
    // A step up can leave the size as it was, because the result is cut to a whole number: 11 * 4
    // / 3 = 14.67 gives 14.
    QTest::newRow("14 up: 10 + 1 = 11, 14.67") << 14 << 1 << 14;
    QTest::newRow("14 down: 10 - 1 = 9, 12") << 14 << -1 << 12;
    QTest::newRow("12 up: 9 + 1 = 10, 13.3") << 12 << 1 << 13;
    QTest::newRow("12 down: 9 - 1 = 8, 10.7") << 12 << -1 << 10;
    QTest::newRow("9 up: 6 + 1 = 7, 9.3") << 9 << 1 << 9;
    QTest::newRow("9 down: 6 - 1 = 5, 6.7") << 9 << -1 << 6;
    QTest::newRow("7 down: 5 - 1 = 4, 5.3, raised to 6") << 7 << -1 << 6;
    // Already the first step gives 4 - 1 = 3, then 4, below the lower limit of 6.
    QTest::newRow("many steps down end at 6") << 6 << -5 << 6;
    // Each step starts from the whole number the last one gave. Adding both steps at once would
    // give 15 + 2 = 17 and then 22 instead of 21.
    QTest::newRow("20 up twice: 21, then 15 + 1 = 16, 21") << 20 << 2 << 21;
    QTest::newRow("30 down twice: 28, then 21 - 1 = 20, 26") << 30 << -2 << 26;
}

void TestMeasueredTextWidget::unitPointSize()
{
    QFETCH(int, pointSize);
    QFETCH(int, steps);
    QFETCH(int, expected);
    QCOMPARE(MeasueredTextWidget::unitPointSize(pointSize, steps), expected);
}

void TestMeasueredTextWidget::unitFont_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("valueSize");
    QTest::addColumn<int>("unitSize");
    // The step is set before the font here and after it in the next row; both orders must give the
    // unit font its stepped size.
    QTest::newRow("a font after a step down") << Action([](MeasueredTextWidget& w) {
        w.setUnitFontStep(-1);
        w.setFont(pointFont(14));
    }) << 14 << 12;
    QTest::newRow("a step up after the font") << Action([](MeasueredTextWidget& w) {
        w.setFont(pointFont(12));
        w.setUnitFontStep(1);
    }) << 12 << 13;
    // Step 0 gives 14 for the unit, the same as the value size. In that case the unit font is left
    // alone and stays at the 12 from the earlier step.
    QTest::newRow("a step back to the value size keeps the unit font") << Action([](MeasueredTextWidget& w) {
        w.setUnitFontStep(-1);
        w.setFont(pointFont(14));
        w.setUnitFontStep(0);
    }) << 14 << 12;
}

void TestMeasueredTextWidget::unitFont()
{
    QFETCH(Action, action);
    QFETCH(int, valueSize);
    QFETCH(int, unitSize);
    MeasueredTextWidget widget;
    // The widget's setFont passes the font on to the labels. Its own font must stay as it was,
    // which the last comparison confirms.
    const QFont ownFont = widget.font();
    action(widget);
    QCOMPARE(widget.valueFont().pointSize(), valueSize);
    QCOMPARE(part(widget, "valueLabel")->font().pointSize(), valueSize);
    QCOMPARE(part(widget, "unitLabel")->font().pointSize(), unitSize);
    QCOMPARE(part(widget, "unitLabel")->font().family(), widget.valueFont().family());
    QCOMPARE(widget.font(), ownFont);
}

void TestMeasueredTextWidget::valueWidth_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("text");
    // A function and not a number, because the width depends on font metrics that are known only
    // once the widget exists.
    QTest::addColumn<LeastWidth>("least");
    QTest::addColumn<bool>("exact");
    // Narrow letters: ten average characters are wider than the mask's own drawing.
    QTest::newRow("mask of ten characters") << "iiiiiiiiii" << "1"
        << LeastWidth([](const QFontMetrics& m) { return 2 + 10 * m.averageCharWidth(); })
        << true;
    QTest::newRow("empty mask, short text: the form's width") << "" << "1"
        << LeastWidth([](const QFontMetrics&) { return 48; }) << true;
    // Only a lower bound is checked: the text is wider than the two characters of its mask, so the
    // text decides the width.
    QTest::newRow("text wider than its mask") << "00" << "12345678901234567890"
        << LeastWidth([](const QFontMetrics& m) {
               return 2 + m.horizontalAdvance(QStringLiteral("12345678901234567890"));
           })
        << false;
}

void TestMeasueredTextWidget::valueWidth()
{
    QFETCH(QString, mask);
    QFETCH(QString, text);
    QFETCH(LeastWidth, least);
    QFETCH(bool, exact);
    MeasueredTextWidget widget;
    QSignalSpy remeasured(&widget, &MeasueredTextWidget::minSizeChanged);
    const QFontMetrics metrics(widget.valueFont());

    // The value is set before the masks, so setMasks has to measure the present text again. Each
    // of the two calls emits one signal.
    QVERIFY(widget.setValueText(text));
    QVERIFY(widget.setMasks(mask, QString()));
    QCOMPARE(remeasured.count(), 2);
    QCOMPARE(widget.valueText(), text);
    QCOMPARE(widget.valueMask(), mask);

    const int width = part(widget, "valueLabel")->minimumWidth();
    if (exact)
        QCOMPARE(width, least(metrics));
    else
        QVERIFY2(width >= least(metrics), qPrintable(QString::number(width)));
    // An empty unit keeps the form's width; the widget holds all four parts and 4 pixels more.
    QCOMPARE(part(widget, "unitLabel")->minimumWidth(), 2);
    const int sum = part(widget, "valueLabel")->minimumWidth() + part(widget, "spaceLabel")->minimumWidth()
                    + part(widget, "unitLabel")->minimumWidth() + part(widget, "stopLabel")->minimumWidth();
    QCOMPARE(widget.minimumWidth(), sum + 4);
}

void TestMeasueredTextWidget::partsFillTheWidget()
{
    MeasueredTextWidget widget;
    widget.setFont(pointFont(16));
    widget.setMasks(QStringLiteral("-000.0"), QStringLiteral("1/min"));
    widget.setValueText(QStringLiteral("12.5"));
    widget.setUnitText(QStringLiteral("mm/s"));
    const QFontMetrics unitMetrics(part(widget, "unitLabel")->font());
    // The unit part must have room for its mask "1/min" even though the text it shows is "mm/s".
    QVERIFY(part(widget, "unitLabel")->minimumWidth() >= 2 + unitMetrics.horizontalAdvance(QStringLiteral("1/min")));
    const int height = widget.minimumHeight();
    QVERIFY(height >= QFontMetrics(widget.valueFont()).height());
    for (const char* name : {"valueLabel", "spaceLabel", "unitLabel", "stopLabel"})
        QCOMPARE(part(widget, name)->minimumHeight(), height);

    // Larger than the minimum in both directions, to show where the spare room goes. The widget
    // must be shown before the geometries are read, since the layout runs with the resize event.
    widget.resize(widget.minimumWidth() + 100, height + 10);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Sum of the widths so far. Each part must begin exactly there, which rules out gaps and
    // overlaps between them.
    int x = 0;
    for (const char* name : {"valueLabel", "spaceLabel", "unitLabel", "stopLabel"}) {
        const QRect geometry = part(widget, name)->geometry();
        QCOMPARE(geometry.x(), x);
        QCOMPARE(geometry.y(), 0);
        QCOMPARE(geometry.height(), height + 10);
        if (qstrcmp(name, "valueLabel") != 0)
            QCOMPARE(geometry.width(), part(widget, name)->minimumWidth());
        x += geometry.width();
    }
    // The value part takes what the others leave; the 4 spare pixels of the minimum go to it too.
    QCOMPARE(x, widget.width());
    // The 104 are the 100 added to the width above plus the 4 by which the widget's minimum
    // exceeds the sum of the parts.
    QCOMPARE(part(widget, "valueLabel")->width(), part(widget, "valueLabel")->minimumWidth() + 104);
}

void TestMeasueredTextWidget::textColour_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("disabled");
    QTest::newRow("a new colour in every group") << QColor(Qt::red) << QColor(Qt::red);
    // The labels already have (6, 6, 6) as their active text colour. Setting it again must not
    // write the palette, or the disabled group would lose its grey of 120.
    QTest::newRow("the present colour changes nothing") << QColor(6, 6, 6) << QColor(120, 120, 120);
}

void TestMeasueredTextWidget::textColour()
{
    QFETCH(QColor, colour);
    QFETCH(QColor, disabled);
    MeasueredTextWidget widget;
    widget.setTextColor(colour);
    for (const char* name : {"valueLabel", "unitLabel"}) {
        const QPalette palette = part(widget, name)->palette();
        QCOMPARE(palette.color(QPalette::Active, QPalette::WindowText), colour);
        QCOMPARE(palette.color(QPalette::Inactive, QPalette::WindowText), colour);
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::WindowText), disabled);
    }
}

QUORVEL_TEST_MAIN(TestMeasueredTextWidget)
#include "tst_measueredtextwidget.moc"
