/*
 * Checks the channel names, colours and legend entries of the measurement and setup tables, and
 * how these behave for an index outside them. The data functions wrap each table in a
 * std::function of a common signature, so one test body serves both. Names and colours are
 * compared directly, bad indices by their result and the warning they log, and legend entries by
 * painting into an image and reading single pixels.
 */
#include "gui/ui/src/Quorvel/monitoring/MeasurementValues.h"
#include "gui/ui/src/Quorvel/monitoring/MeasurementValuesColors.h"
#include "gui/ui/src/Quorvel/monitoring/SetupValuesColors.h"
#include "tests/support/LogCapture.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <functional>

using namespace tovren::Quorvel::monitoring;
using tovren::test::LogCapture;

namespace {

// The colour of a channel as each table's operator reads it; -1 stands for "outside the table".
using ColourOf = std::function<QColor(int)>;
using NameOf = std::function<QString(int)>;
// Paints one legend entry of the index at x into the painter and gives the width it reports.
using Legend = std::function<int(QPainter*, const QRect&, int, int, const QBrush&)>;
// Reaches outside a table; true when nothing of the table was read or changed.
using Probe = std::function<bool()>;

} // namespace

// Makes the four function types usable as table columns. Their signatures must stay different: two
// equal ones would specialise the same template twice.
Q_DECLARE_METATYPE(ColourOf)
Q_DECLARE_METATYPE(NameOf)
Q_DECLARE_METATYPE(Legend)
Q_DECLARE_METATYPE(Probe)

class TestMonitoringValuesColors : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void colours_data();
    void colours();
    void outsideTheTables_data();
    void outsideTheTables();
    void setupColourIndex_data();
    void setupColourIndex();
    void legendEntry_data();
    void legendEntry();
};

void TestMonitoringValuesColors::names_data()
{
    QTest::addColumn<NameOf>("nameOf");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    // The name functions need no table object, so a plain function pointer is enough here; the
    // colours need an instance.
    const NameOf measurement = &MeasurementValuesColors::channelName;
    const NameOf setup = &SetupValuesColors::channelName;
    const QStringList measurementNames{"AE1",    "AE2",    "Crash1", "Crash2", "Kelto1",
                                       "Kelto2", "Voltage1", "Voltage2", "Voltage3", "Voltage4"};
    for (int i = 0; i < measurementNames.size(); ++i)
        QTest::addRow("measurement %d", i) << measurement << i << measurementNames[i];
    // The indices just before and just after the ten names give an empty string.
    QTest::newRow("measurement -1") << measurement << -1 << QString();
    QTest::newRow("measurement 10") << measurement << 10 << QString();
    // The order follows setupColourIndex: 0 to 4 are the bands of the first input, 5 to 9 those of
    // the second, then the two previews at 10 and 11.
    const QStringList setupNames{"Low",         "Medium-Low",  "Medium",      "Medium-High", "High",
                                 "Low",         "Medium-Low",  "Medium",      "Medium-High", "High",
                                 "Preview",     "Preview",     "Crash (1)",   "Crash (2)",   "Kelto (1)",
                                 "Kelto (2)",   "Voltage (1)", "Voltage (2)", "Voltage (3)", "Voltage (4)"};
    for (int i = 0; i < setupNames.size(); ++i)
        QTest::addRow("setup %d", i) << setup << i << setupNames[i];
    QTest::newRow("setup 20") << setup << 20 << QString();
    // The suffix has no index, so the lambda drops it to fit the common signature. The leading
    // space belongs to the suffix, which is appended to the name directly.
    QTest::newRow("setup suffix") << NameOf([](int) { return SetupValuesColors::selectedSuffix(); }) << 0
                                  << QStringLiteral(" (selected)");
}

void TestMonitoringValuesColors::names()
{
    QFETCH(NameOf, nameOf);
    QFETCH(int, index);
    QFETCH(QString, name);
    QCOMPARE(nameOf(index), name);
}

void TestMonitoringValuesColors::colours_data()
{
    QTest::addColumn<ColourOf>("colourOf");
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("colour");
    // Shared pointers, because the lambdas stored in the rows run after this function has
    // returned; their copies keep the tables alive.
    const auto measurement = std::make_shared<MeasurementValuesColors>();
    const auto setup = std::make_shared<SetupValuesColors>();
    const ColourOf measurementColour = [measurement](int i) { return (*measurement)[i].color(); };
    const ColourOf setupColour = [setup](int i) { return (*setup)[i].color(); };
    const QVector<Qt::GlobalColor> measurementColours{Qt::green,  Qt::green,      Qt::red,    Qt::red,
                                                      Qt::cyan,   Qt::cyan,       Qt::yellow, Qt::darkYellow,
                                                      Qt::magenta, Qt::darkMagenta};
    for (int i = 0; i < measurementColours.size(); ++i)
        QTest::addRow("measurement %d", i) << measurementColour << i << QColor(measurementColours[i]);
    const QVector<Qt::GlobalColor> setupColours{
        Qt::yellow, Qt::green, Qt::magenta, Qt::cyan, Qt::red,    Qt::yellow,     Qt::green,   Qt::magenta,
        Qt::cyan,   Qt::red,   Qt::white,   Qt::white, Qt::red,   Qt::red,        Qt::cyan,    Qt::cyan,
        Qt::yellow, Qt::darkYellow, Qt::magenta, Qt::darkMagenta};
    for (int i = 0; i < setupColours.size(); ++i)
        QTest::addRow("setup %d", i) << setupColour << i << QColor(setupColours[i]);
}

void TestMonitoringValuesColors::colours()
{
    QFETCH(ColourOf, colourOf);
    QFETCH(int, index);
    QFETCH(QColor, colour);
    QCOMPARE(colourOf(index), colour);
}

void TestMonitoringValuesColors::outsideTheTables_data()
{
    QTest::addColumn<Probe>("probe");
    QTest::addColumn<QString>("check");
    const auto measurement = std::make_shared<MeasurementValuesColors>();
    const auto setup = std::make_shared<SetupValuesColors>();
    // 10 is the first index past the measurement colours and -1 the one before the setup colours,
    // so both ends of the range check are reached.
    QTest::newRow("measurement colour 10")
        << Probe([measurement] { return !(*measurement)[10].color().isValid(); }) << "DataDisplayColorAdvice::operator[]";
    QTest::newRow("setup colour -1") << Probe([setup] { return !(*setup)[-1].color().isValid(); })
                                     << "DataDisplayColorAdvice::operator[]";
    // The write must land in none of the ten samples. They are read back with indices 0 to 9
    // through a const reference, and as one warning is expected in all, these reads must not log
    // any.
    QTest::newRow("measurement value 10 written") << Probe([] {
        MeasurementValues values;
        values[10] = 5;
        const MeasurementValues& read = values;
        for (int i = 0; i < 10; ++i) {
            if (read[i] != 0)
                return false;
        }
        return true;
    }) << "MeasurementValues::operator[]";
}

void TestMonitoringValuesColors::outsideTheTables()
{
    QFETCH(Probe, probe);
    QFETCH(QString, check);
    // Has to exist before the probe runs, since the probe is what logs.
    LogCapture log(QStringLiteral("tovren.QtAssert"));
    // What is read outside is no colour, a write outside leaves the ten samples alone.
    QVERIFY(probe());
    const QStringList warnings = log.texts(QStringLiteral("WARN"));
    // Compared before the first text is read, so an empty list fails here and is not indexed
    // below.
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings[0].contains(check) && warnings[0].contains(QStringLiteral("index out of range")),
             qPrintable(warnings[0]));
}

void TestMonitoringValuesColors::setupColourIndex_data()
{
    QTest::addColumn<int>("aeInput");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("index");
    QTest::newRow("first input, band 0") << 0 << 0 << 0;
    QTest::newRow("first input, band 4") << 0 << 4 << 4;
    // Band 5 is the preview and does not follow the bands of its input: the result is 10 for the
    // first input and 11 for the second, where 5 + 5 would have given 10 again.
    QTest::newRow("first input, preview") << 0 << 5 << 10;
    QTest::newRow("second input, band 0") << 1 << 0 << 5;
    QTest::newRow("second input, band 4") << 1 << 4 << 9;
    QTest::newRow("second input, preview") << 1 << 5 << 11;
    // Input 2 and band 6 have no colour and give -1, which is itself outside the tables.
    QTest::newRow("input 2") << 2 << 0 << -1;
    QTest::newRow("band 6") << 0 << 6 << -1;
    // Input 3 is treated like input 1, so band 1 gives 5 + 1 = 6.
    QTest::newRow("input 3 counts as the second") << 3 << 1 << 6;
}

void TestMonitoringValuesColors::setupColourIndex()
{
    QFETCH(int, aeInput);
    QFETCH(int, band);
    QFETCH(int, index);
    QCOMPARE(SetupValuesColors::setupColourIndex(aeInput, band), index);
}

void TestMonitoringValuesColors::legendEntry_data()
{
    QTest::addColumn<Legend>("legend");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    // Offsets of the text box. With x = 30 and a name width of 40, the measurement box runs from
    // column 38 to 81 and the reported width is 51; the setup box runs from 39 to 83 and reports
    // 52.
    QTest::addColumn<int>("boxStart");
    QTest::addColumn<int>("boxExtra");
    QTest::addColumn<int>("usedExtra");
    const auto measurement = std::make_shared<MeasurementValuesColors>();
    const auto setup = std::make_shared<SetupValuesColors>();
    // The index argument stays unnamed and unused, since each lambda carries the channel of its
    // row; the test passes 0.
    QTest::newRow("measurement Crash2") << Legend([measurement](QPainter* p, const QRect& r, int x, int, const QBrush& b) {
        return measurement->paintLegendEntry(p, r, x, 3, b);
    }) << "Crash2" << QColor(Qt::red) << 8 << 3 << 11;
    // The flag for a selected channel adds the suffix, so the expected name, and with it the width
    // of the box, includes it.
    QTest::newRow("setup Medium, selected") << Legend([setup](QPainter* p, const QRect& r, int x, int, const QBrush& b) {
        return setup->paintLegendEntry(p, r, x, 2, true, b);
    }) << "Medium (selected)" << QColor(Qt::magenta) << 9 << 4 << 12;
    QTest::newRow("setup Voltage (4)") << Legend([setup](QPainter* p, const QRect& r, int x, int, const QBrush& b) {
        return setup->paintLegendEntry(p, r, x, 19, false, b);
    }) << "Voltage (4)" << QColor(Qt::darkMagenta) << 9 << 4 << 12;
    // An empty name marks the rows in which nothing may be painted.
    QTest::newRow("measurement 10: nothing") << Legend([measurement](QPainter* p, const QRect& r, int x, int, const QBrush& b) {
        return measurement->paintLegendEntry(p, r, x, 10, b);
    }) << QString() << QColor() << 0 << 0 << 0;
    QTest::newRow("setup 20: nothing") << Legend([setup](QPainter* p, const QRect& r, int x, int, const QBrush& b) {
        return setup->paintLegendEntry(p, r, x, 20, false, b);
    }) << QString() << QColor() << 0 << 0 << 0;
}

void TestMonitoringValuesColors::legendEntry()
{
    QFETCH(Legend, legend);
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    QFETCH(int, boxStart);
    QFETCH(int, boxExtra);
    QFETCH(int, usedExtra);

    // Ground, box and pen colour differ from one another and from the marker colours of the rows,
    // so a single pixel tells which part was painted there.
    const QColor ground(Qt::black);
    const QColor box(0, 0, 200);
    QImage image(300, 24, QImage::Format_RGB32);
    image.fill(ground);
    const QRect rect(0, 0, 300, 24);
    const int x = 30;
    int width = 0;
    int nameWidth = 0;
    {
        // Lives in a block of its own, so that painting has ended before the pixels are read.
        QPainter painter(&image);
        painter.setPen(Qt::white);
        // Measured with the painter's own font, the one the entry is painted with.
        const QRect bounds = QFontMetrics(painter.font()).boundingRect(name);
        // In a QRect, right() is the last column inside, so this is one less than width(): columns
        // 0 to 39 give 39.
        nameWidth = bounds.right() - bounds.left();
        width = legend(&painter, rect, x, 0, QBrush(box));
    }
    if (name.isEmpty()) {
        QCOMPARE(width, 0);
        // Compares the whole image, so a stray pixel anywhere counts, not only one near x.
        QImage untouched(image.size(), image.format());
        untouched.fill(ground);
        QCOMPARE(image, untouched);
        // These rows have no marker colour and no box, so the pixel checks below do not apply.
        return;
    }
    QCOMPARE(width, nameWidth + usedExtra);

    // The marker: 7 wide, 8 high, its top at (24 - 7) / 2.
    const int top = (24 - 7) / 2;
    // The top is 17 / 2 = 8, so the marker covers columns 30 to 36 and rows 8 to 15. Its four
    // corners must have the channel's colour, and one pixel beyond each side must still be ground.
    for (const QPoint& inside : {QPoint(x, top), QPoint(x + 6, top), QPoint(x, top + 7), QPoint(x + 6, top + 7)})
        QCOMPARE(image.pixelColor(inside), colour);
    for (const QPoint& outside : {QPoint(x - 1, top), QPoint(x, top - 1), QPoint(x, top + 8), QPoint(x + 7, top)})
        QCOMPARE(image.pixelColor(outside), ground);
    // The text box from top to bottom - 1, its first and last column, where the name leaves the corners.
    const int left = x + boxStart;
    // The last column of the box itself, not the one after it; the column right + 1 is checked as
    // ground below.
    const int right = x + boxStart + boxExtra + nameWidth;
    for (const QPoint& inside : {QPoint(left, 0), QPoint(right, 0), QPoint(left, 22), QPoint(right, 22)})
        QCOMPARE(image.pixelColor(inside), box);
    // Row 23, the last of the 24, stays ground, because the box ends one row above the bottom of
    // the rectangle.
    for (const QPoint& outside : {QPoint(left - 1, 0), QPoint(right + 1, 0), QPoint(left, 23)})
        QCOMPARE(image.pixelColor(outside), ground);
    // The name lies in the box, in the painter's pen.
    bool written = false;
    // Where glyphs fall depends on the font, so one pixel in the pure pen colour anywhere in the
    // box is enough.
    for (int column = left; column <= right; ++column) {
        for (int row = 0; row < 23; ++row)
            written = written || image.pixelColor(column, row) == QColor(Qt::white);
    }
    QVERIFY(written);
}

// Painting text needs fonts, and with them a GUI application, unlike a test of plain logic.
QTEST_MAIN(TestMonitoringValuesColors)

#include "tst_MonitoringValuesColors.moc"
