/*
 * Checks the painters for the grid, the limits and the time scale by counting pixels of known
 * colours. The grid and scale tests let a painter draw straight onto a black image of the graph's
 * size, whereas the limits tests install two painters in the graph and grab the widget, so the
 * graph's own paint path takes part. place() must come first, since the base and top rows that the
 * expected positions rest on follow from the widget's size, maximum and zoom. Two further tests
 * draw nothing: one creates painters through their meta objects, the other reads label texts.
 */
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphGridPainter.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphLimitsPainter.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphScaleInXPainter.h"
#include "tests/support/ImageProbe.h"

#include <QMetaMethod>
#include <QPainter>
#include <QtTest>

#include <algorithm>

using namespace tovren::Quorvel::data;
using Graph = DataDisplayGraphWidget;
using tovren::test::ImageProbe;

namespace {

const QColor kBlack(Qt::black);

int countInRow(const QImage& image, int y, const QColor& colour)
{
    return ImageProbe::count(image, colour, QRect(0, y, image.width(), 1));
}

// Both ends are included: rows 63 to 66 are four pixels, hence the + 1 in the height.
int countInColumn(const QImage& image, int x, int fromY, int toY, const QColor& colour)
{
    return ImageProbe::count(image, colour, QRect(x, fromY, 1, toY - fromY + 1));
}

// A shown graph of the given size, so its plot geometry is the widget's.
void place(Graph& graph, int width, int height, int maxY, double yScale)
{
    graph.show();
    graph.resize(width, height);
    // These two values set the height of the plot. The base lies 8 pixels above the widget's lower
    // edge, 60 for a height of 68, and a maximum of 500 at 10 per pixel puts the top 50 rows
    // higher, on row 10.
    graph.setMaxYValue(maxY);
    graph.setZoomInY(yScale);
}

QImage blackImage(const Graph& graph)
{
    // Takes the size from the graph, so it has to be called after place().
    QImage image(graph.size(), QImage::Format_RGB32);
    image.fill(kBlack);
    return image;
}

// One limit as an owner sets it on the graph.
struct Limit
{
    // The data rows fill this struct by position: {true, 0, 2, 0.25} is a crash limit with number
    // 2 on channel 0. Reordering the fields would change the meaning of those rows without a
    // compile error where the types convert.
    bool crash = false;
    int channel = 0;
    int number = 1;
    // A fraction of the graph's maximum: 0.5 of 800 is 400, which at 10 per pixel lies 40 rows
    // above base 92, on row 52.
    double value = 0.0;
};

// Where a drawn label's box lies: its slot counted from the plot's right edge and its limit's row.
struct Label
{
    // Counted from 1. Boxes are 13 pixels wide, so in a plot of 200 slot 1 covers columns 187 to
    // 199 and slot 2 covers 174 to 186.
    int slot = 1;
    int row = 0;
};

} // namespace

// addColumn() and QFETCH store values in the meta type system, so these types must be declared
// before the tests use them. The macro specialises a Qt template and therefore stands outside any
// namespace.
Q_DECLARE_METATYPE(Limit)
Q_DECLARE_METATYPE(QVector<Limit>)
Q_DECLARE_METATYPE(Label)
Q_DECLARE_METATYPE(QVector<Label>)
Q_DECLARE_METATYPE(const QMetaObject*)
Q_DECLARE_METATYPE(Graph::RecordingMode)

class TestStandardDataDisplayGraphPainters : public QObject
{
    Q_OBJECT

private slots:
    void madeByName_data();
    void madeByName();
    void grid_data();
    void grid();
    void limits_data();
    void limits();
    void labelsAtOneHeightApart_data();
    void labelsAtOneHeightApart();
    void labelText_data();
    void labelText();
    void scale_data();
    void scale();
};

void TestStandardDataDisplayGraphPainters::madeByName_data()
{
    QTest::addColumn<const QMetaObject*>("meta");
    QTest::addColumn<QByteArray>("signature");
    QTest::addColumn<bool>("withPen");
    QTest::addColumn<bool>("withBrush");
    QTest::addColumn<QPen>("expectedPen");
    QTest::addColumn<QBrush>("expectedBrush");

    QPen gridPen(QBrush(QColor(0x86, 0x86, 0x86)), 1.0, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    // Three pixels on and three off, since dash lengths are measured in pen widths and the pen is
    // 1 wide. The grid test's thresholds rest on this half coverage.
    gridPen.setDashPattern({3.0, 3.0});
    const QPen scalePen(QBrush(QColor(0xFF, 0xFF, 0xFF)), 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    const QBrush transparent(Qt::transparent, Qt::SolidPattern);
    // The own pen and brush must equal the ones madeByName() builds and passes in, because the
    // comparison is by value.
    const QPen ownPen(Qt::yellow);
    const QBrush ownBrush(Qt::darkCyan, Qt::Dense4Pattern);
    const QMetaObject* grid = &StandardDataDisplayGraphGridPainter::staticMetaObject;
    const QMetaObject* scale = &StandardDataDisplayGraphScaleInXPainter::staticMetaObject;
    // The parameter types appear as the constructor declares them, with the widget's full
    // namespace. Writing that declaration with a shorter type name would change the signature and
    // break callers that look it up by text.
    const QByteArray gridSignature = "StandardDataDisplayGraphGridPainter(tovren::Quorvel::data::"
                                     "DataDisplayGraphWidget*,QPen*,QBrush*)";
    const QByteArray scaleSignature = "StandardDataDisplayGraphScaleInXPainter(tovren::Quorvel::data::"
                                      "DataDisplayGraphWidget*,QPen*,QBrush*)";

    QTest::newRow("grid defaults")   << grid << gridSignature << false << false << gridPen << transparent;
    QTest::newRow("grid own both")   << grid << gridSignature << true << true << ownPen << ownBrush;
    // The null arguments are judged one by one: a given pen is used while the missing brush still
    // falls back to the default.
    QTest::newRow("grid own pen")    << grid << gridSignature << true << false << ownPen << transparent;
    QTest::newRow("scale defaults")  << scale << scaleSignature << false << false << scalePen << transparent;
    QTest::newRow("scale own brush") << scale << scaleSignature << false << true << scalePen << ownBrush;
}

void TestStandardDataDisplayGraphPainters::madeByName()
{
    QFETCH(const QMetaObject*, meta);
    QFETCH(QByteArray, signature);
    QFETCH(bool, withPen);
    QFETCH(bool, withBrush);
    QFETCH(QPen, expectedPen);
    QFETCH(QBrush, expectedBrush);

    // Adding a second invokable constructor would fail here, and constructor(0) would no longer be
    // sure to mean this one.
    QCOMPARE(meta->constructorCount(), 1);
    const QMetaMethod constructor = meta->constructor(0);
    QCOMPARE(constructor.methodSignature(), signature);
    QCOMPARE(constructor.parameterNames(), (QList<QByteArray>{"parent", "textPen", "backgroundBrush"}));

    Graph graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE);
    QPen pen(Qt::yellow);
    QBrush brush(Qt::darkCyan, Qt::Dense4Pattern);
    // The argument type is spelled with its full namespace to match the registered signature. If
    // no constructor fits, newInstance() returns null instead of failing to compile, hence the
    // check that follows.
    QObject* made = meta->newInstance(Q_ARG(tovren::Quorvel::data::DataDisplayGraphWidget*, &graph),
                                      Q_ARG(QPen*, withPen ? &pen : nullptr),
                                      Q_ARG(QBrush*, withBrush ? &brush : nullptr));
    QVERIFY(made);
    auto* painter = qobject_cast<DataDisplayGraphPaintDelegate*>(made);
    QVERIFY(painter);
    // The graph is the parent and so deletes the painter at the end of the test; nothing here may
    // delete it.
    QCOMPARE(painter->parent(), &graph);
    QCOMPARE(painter->pen(), expectedPen);
    QCOMPARE(painter->brush(), expectedBrush);
    // One of these two casts succeeds in each row, and a newly made painter has to start with
    // drawing switched on.
    if (auto* grid = qobject_cast<StandardDataDisplayGraphGridPainter*>(made))
        QVERIFY(grid->isDrawEnabled());
    if (auto* scale = qobject_cast<StandardDataDisplayGraphScaleInXPainter*>(made))
        QVERIFY(scale->isDrawEnabled());
}

void TestStandardDataDisplayGraphPainters::grid_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("maxY");
    QTest::addColumn<double>("yScale");
    QTest::addColumn<Graph::RecordingMode>("mode");
    QTest::addColumn<bool>("drawEnabled");
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<QList<int>>("rows");

    // 101 x 68: base 60, maximum 500 at 10 a pixel puts the top on row 10.
    const QList<int> tenColumns{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    // Ten steps over 50 rows are 5 apart, starting one step above base 60 and ending on the top
    // row 10. The columns are likewise 100 / 10 = 10 apart, and neither the base nor column 0 gets
    // a line.
    const QList<int> tenRows{55, 50, 45, 40, 35, 30, 25, 20, 15, 10};
    QTest::newRow("ten by ten")       << QSize(101, 68) << 500 << 10.0 << Graph::STAND_BY << true << tenColumns
                                      << tenRows;
    QTest::newRow("stopped")          << QSize(101, 68) << 500 << 10.0 << Graph::STOPPED << true << tenColumns
                                      << tenRows;
    // The grid is left out while recording, even with its draw flag on.
    QTest::newRow("while recording")  << QSize(101, 68) << 500 << 10.0 << Graph::RECORDING << true << QList<int>{}
                                      << QList<int>{};
    QTest::newRow("draw flag off")    << QSize(101, 68) << 500 << 10.0 << Graph::STAND_BY << false << QList<int>{}
                                      << QList<int>{};
    // A width of 1 leaves a span of 0 to divide into ten, so nothing is drawn, the horizontal
    // lines included.
    QTest::newRow("plot of 1 pixel")  << QSize(1, 68) << 500 << 10.0 << Graph::STAND_BY << true << QList<int>{}
                                      << QList<int>{};
    QTest::newRow("no value range")   << QSize(101, 68) << 0 << 10.0 << Graph::STAND_BY << true << QList<int>{}
                                      << QList<int>{};
    // A negative scale would put the top below the base, so the painter must draw nothing rather
    // than a grid turned upside down.
    QTest::newRow("falling scale")    << QSize(101, 68) << 500 << -10.0 << Graph::STAND_BY << true << QList<int>{}
                                      << QList<int>{};
}

void TestStandardDataDisplayGraphPainters::grid()
{
    QFETCH(QSize, size);
    QFETCH(int, maxY);
    QFETCH(double, yScale);
    QFETCH(Graph::RecordingMode, mode);
    QFETCH(bool, drawEnabled);
    QFETCH(QList<int>, columns);
    QFETCH(QList<int>, rows);

    Graph graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE);
    place(graph, size.width(), size.height(), maxY, yScale);
    graph.setRecordingMode(mode);
    // Lives on the stack although the graph is its parent. It must be declared after the graph: it
    // is then destroyed first and removes itself from the parent, which would otherwise delete a
    // stack object.
    StandardDataDisplayGraphGridPainter grid(&graph, nullptr, nullptr);
    grid.setDrawEnabled(drawEnabled);

    QImage image = blackImage(graph);
    {
        // The inner block ends the painter before the image is read, so the drawing is complete by
        // then.
        QPainter painter(&image);
        grid.paint(&painter);
    }
    const QColor grey(0x86, 0x86, 0x86);
    // A column belongs to a vertical line when its dashes fill about half the value range; a row to a
    // horizontal line when they fill about half the width (line ends alone stay far below).
    for (int x = 0; x < image.width(); ++x) {
        // Rows 11 to 59 are 49 pixels, of which dashes of 3 on and 3 off fill about 25. A column
        // without a line still meets the nine horizontal lines from row 15 to 55, at most 9 grey
        // pixels, so 20 separates the two cases.
        const bool line = countInColumn(image, x, 11, 59, grey) >= 20;
        QVERIFY2(line == columns.contains(x), qPrintable(QStringLiteral("column %1").arg(x)));
    }
    for (int y = 0; y < image.height(); ++y) {
        // A dashed line fills about 51 of 101 pixels, while a row that only crosses the ten
        // vertical lines has at most 10.
        const bool line = countInRow(image, y, grey) >= 40;
        QVERIFY2(line == rows.contains(y), qPrintable(QStringLiteral("row %1").arg(y)));
    }
    // The thresholds above would let single stray pixels pass, so where no grid is expected the
    // whole image must have stayed black.
    if (columns.isEmpty() && rows.isEmpty()) {
        for (int y = 0; y < image.height(); ++y)
            QCOMPARE(countInRow(image, y, kBlack), image.width());
    }
}

void TestStandardDataDisplayGraphPainters::limits_data()
{
    QTest::addColumn<QVector<Limit>>("limits");
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<bool>("singleLabels");
    QTest::addColumn<QList<int>>("lineRows");
    QTest::addColumn<QVector<Label>>("labels");

    // 200 x 100: base 92, maximum 800 at 10 a pixel puts 1.0 on row 12, 0.5 on 52 and 0.25 on 72.
    QTest::newRow("single then crash")
        << QVector<Limit>{{false, 0, 1, 0.5}, {true, 0, 2, 0.25}} << QList<int>{} << true << QList<int>{52, 72}
        << QVector<Label>{{1, 52}, {2, 72}};
    // Among limits of one kind the labels start with the last channel: channel 1 takes slot 1 on
    // the right, channel 0 takes slot 2.
    QTest::newRow("last channel first")
        << QVector<Limit>{{false, 0, 1, 0.5}, {false, 1, 1, 0.25}} << QList<int>{} << true << QList<int>{52, 72}
        << QVector<Label>{{1, 72}, {2, 52}};
    // Number 11 has no label text. Its line is still drawn, but it uses up no slot, so the crash
    // label moves to slot 1.
    QTest::newRow("number without label")
        << QVector<Limit>{{false, 0, 11, 0.5}, {true, 0, 1, 0.25}} << QList<int>{} << true << QList<int>{52, 72}
        << QVector<Label>{{1, 72}};
    // Hiding channel 1 removes its lines and labels for both kinds; the crash limit at 0.75 would
    // otherwise show on row 92 - 60 = 32.
    QTest::newRow("hidden channel")
        << QVector<Limit>{{false, 0, 1, 0.5}, {false, 1, 1, 0.25}, {true, 1, 2, 0.75}} << QList<int>{1} << true
        << QList<int>{52} << QVector<Label>{{1, 52}};
    // The draw flag governs the labels only: the single limit keeps its line on row 52, and the
    // freed slot goes to the crash label.
    QTest::newRow("single labels off")
        << QVector<Limit>{{false, 0, 1, 0.5}, {true, 0, 1, 0.25}} << QList<int>{} << false << QList<int>{52, 72}
        << QVector<Label>{{1, 72}};
    QTest::newRow("top and base")
        << QVector<Limit>{{false, 0, 1, 1.0}, {true, 0, 1, 0.0}} << QList<int>{} << true << QList<int>{12, 92}
        << QVector<Label>{{1, 12}, {2, 92}};
}

void TestStandardDataDisplayGraphPainters::limits()
{
    QFETCH(QVector<Limit>, limits);
    QFETCH(QList<int>, hidden);
    QFETCH(bool, singleLabels);
    QFETCH(QList<int>, lineRows);
    QFETCH(QVector<Label>, labels);

    // The graph paints both painters itself, as it does while it stands by, in letters small
    // enough for the square boxes.
    Graph graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE);
    place(graph, 200, 100, 800, 10.0);
    QFont small = graph.font();
    small.setPixelSize(7);
    graph.setFont(small);
    graph.setRecordingMode(Graph::STAND_BY);
    const QColor blue(Qt::blue);
    const QColor yellow(Qt::yellow);
    // Both painters get the graph as their parent. Without a character the single labels are plain
    // numbers, while the crash labels carry a C in front.
    auto* single = new StandardDataDisplayGraphLimitsPainter(&graph, QBrush(blue), QChar(), QPen(yellow));
    auto* crash = new StandardDataDisplayGraphLimitsPainter(&graph, QBrush(blue), QChar('C'), QPen(yellow));
    single->setDrawEnabled(singleLabels);
    graph.setSingleLimitsPainter(single);
    graph.setCrashLimitsPainter(crash);
    for (const Limit& limit : limits) {
        if (limit.crash)
            graph.setCrashLimit(limit.channel, limit.number, limit.value);
        else
            graph.setSingleLimit(limit.channel, limit.number, limit.value);
    }
    for (int channel : hidden)
        graph.setShowChannel(channel, false);

    const QImage image = graph.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        // The lines have the same blue as the label boxes. Four slots of 13 pixels fill at most 52
        // in a row, so only a real line across the plot reaches 150 of 200.
        const bool line = countInRow(image, y, blue) >= 150;
        QVERIFY2(line == lineRows.contains(y), qPrintable(QStringLiteral("row %1").arg(y)));
    }
    // A drawn box is filled above its line too and holds text; a slot without a label is black there.
    for (int slot = 1; slot <= 4; ++slot) {
        const int left = 200 - 13 * slot;
        const auto found =
            std::find_if(labels.cbegin(), labels.cend(), [slot](const Label& label) { return label.slot == slot; });
        // A label's box reaches from 7 rows above its line to 5 below. Row - 6 is therefore inside
        // the box but off the line, and must be black where the slot is empty.
        if (found == labels.cend()) {
            for (int row : lineRows)
                QCOMPARE(QColor(image.pixel(left + 1, row - 6)), kBlack);
            continue;
        }
        // The text may overflow the box's top; its lower corners stay the brush's.
        const int top = found->row - 7;
        QCOMPARE(QColor(image.pixel(left, top + 12)), blue);
        QCOMPARE(QColor(image.pixel(left + 12, top + 12)), blue);
        // The pixel to the left belongs to the next slot. It is black at this height because the
        // labels in these rows lie on limits far enough apart for their boxes not to meet.
        QCOMPARE(QColor(image.pixel(left - 1, top + 12)), kBlack);
        // Whatever is not pure blue among the 169 pixels counts as text, blended edges included.
        // The limit's line does not disturb this, being blue itself.
        const int text = 13 * 13 - ImageProbe::count(image, blue, QRect(left, top, 13, 13));
        QVERIFY2(text > 0, qPrintable(QStringLiteral("slot %1 holds no text").arg(slot)));
    }
}

void TestStandardDataDisplayGraphPainters::labelsAtOneHeightApart_data()
{
    QTest::addColumn<QChar>("singleCharacter");
    QTest::addColumn<int>("singleNumber");
    QTest::addColumn<int>("crashNumber");

    // The pairs differ in width: two labels of a letter and a subscript, then a plain two-digit
    // number, then a single narrow digit beside a lettered label.
    QTest::newRow("two lettered labels") << QChar('C') << 1 << 2;
    QTest::newRow("ten and a lettered label") << QChar() << 10 << 1;
    QTest::newRow("one and a lettered label") << QChar() << 1 << 1;
}

void TestStandardDataDisplayGraphPainters::labelsAtOneHeightApart()
{
    QFETCH(QChar, singleCharacter);
    QFETCH(int, singleNumber);
    QFETCH(int, crashNumber);

    // A single and a crash limit of one height, in a font whose labels are wider than the square
    // boxes; the single label is written in yellow, the crash label beside it in cyan.
    Graph graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE);
    place(graph, 400, 100, 800, 10.0);
    QFont large = graph.font();
    large.setPointSize(20);
    large.setBold(true);
    graph.setFont(large);
    graph.setRecordingMode(Graph::STAND_BY);
    const QBrush blue(Qt::blue);
    graph.setSingleLimitsPainter(
        new StandardDataDisplayGraphLimitsPainter(&graph, blue, singleCharacter, QPen(Qt::yellow)));
    graph.setCrashLimitsPainter(new StandardDataDisplayGraphLimitsPainter(&graph, blue, QChar('C'), QPen(Qt::cyan)));
    // Both limits lie on row 92 - 40 = 52, so only their horizontal placement can keep the labels
    // from overlapping.
    graph.setSingleLimit(0, singleNumber, 0.5);
    graph.setCrashLimit(0, crashNumber, 0.5);

    // Yellow blended into the blue boxes or the black ground keeps some red, cyan none.
    const QImage image = graph.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A default QRect is null, and uniting it with another gives the other one. The rectangles can
    // therefore grow from nothing to enclose each label's letters.
    QRect single;
    QRect crash;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel(image.pixel(x, y));
            // Red has to be tested first: yellow contains green as well, so the other order would
            // count yellow letters as part of the cyan label.
            if (pixel.red() > 0)
                single |= QRect(x, y, 1, 1);
            else if (pixel.green() > 0)
                crash |= QRect(x, y, 1, 1);
        }
    }
    // Both labels must have been found before their edges are compared. A null rectangle has a
    // right edge of -1, so a missing crash label would pass the distance check unnoticed.
    QVERIFY(single.isValid());
    QVERIFY(crash.isValid());
    // The crash label stands left of the single one, with room between their letters; both inside
    // the plot.
    QVERIFY2(crash.right() + 2 < single.left(),
             qPrintable(QStringLiteral("crash %1..%2, single %3..%4")
                            .arg(crash.left()).arg(crash.right()).arg(single.left()).arg(single.right())));
    // right() is the last column that holds a letter. Staying below 399 leaves at least one free
    // column at the edge, so the text has not been cut off there.
    QVERIFY(single.right() < image.width() - 1);
}

void TestStandardDataDisplayGraphPainters::labelText_data()
{
    QTest::addColumn<QChar>("character");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");

    // With a character the number becomes a subscript digit, U+2080 plus the number: 1 gives
    // U+2081 and 9 gives U+2089. Ten has no single subscript digit and is shown as a diamond.
    QTest::newRow("subscript one")   << QChar('G') << 1 << QStringLiteral("G\u2081");
    QTest::newRow("subscript nine")  << QChar('G') << 9 << QStringLiteral("G\u2089");
    QTest::newRow("ten is diamond")  << QChar('G') << 10 << QStringLiteral("G\u2666");
    QTest::newRow("plain number")    << QChar() << 10 << QStringLiteral("10");
    // Only 1 to 10 have a label, with or without a character. Outside that range the text is
    // empty, which the limits test sees as a line without a label.
    QTest::newRow("zero: none")      << QChar('G') << 0 << QString();
    QTest::newRow("eleven: none")    << QChar() << 11 << QString();
}

void TestStandardDataDisplayGraphPainters::labelText()
{
    QFETCH(QChar, character);
    QFETCH(int, number);
    QFETCH(QString, expected);

    Graph graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE);
    // An empty brush and pen are enough, since the text is asked for directly and nothing is
    // painted.
    const StandardDataDisplayGraphLimitsPainter painter(&graph, QBrush(), character, QPen());
    QCOMPARE(painter.labelText(number), expected);
}

void TestStandardDataDisplayGraphPainters::scale_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("drawEnabled");
    QTest::addColumn<bool>("baseLines");
    QTest::addColumn<QList<int>>("tickColumns");

    // 101 x 68: base 60, base lines on rows 61 and 62, ticks 4 pixels long on rows 63 to 66.
    QTest::newRow("ten ticks")      << 101 << true << true
                                    << QList<int>{9, 10, 19, 20, 29, 30, 39, 40, 49, 50, 59, 60, 69, 70, 79, 80, 89, 90,
                                                  99, 100};
    // With the flag off the base lines vanish along with the ticks, unlike the limits painter,
    // which keeps its lines.
    QTest::newRow("draw flag off")  << 101 << false << false << QList<int>{};
    // One pixel leaves no distance to divide into ten, so there are no ticks, but the base lines
    // still fill the single column.
    QTest::newRow("plot of 1 pixel") << 1 << true << true << QList<int>{};
}

void TestStandardDataDisplayGraphPainters::scale()
{
    QFETCH(int, width);
    QFETCH(bool, drawEnabled);
    QFETCH(bool, baseLines);
    QFETCH(QList<int>, tickColumns);

    Graph graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE);
    place(graph, width, 68, 500, 10.0);
    // Declared after the graph for the same reason as the grid painter: it has to be destroyed
    // before its parent.
    StandardDataDisplayGraphScaleInXPainter scale(&graph, nullptr, nullptr);
    scale.setDrawEnabled(drawEnabled);
    QImage image = blackImage(graph);
    {
        QPainter painter(&image);
        scale.paint(&painter);
    }
    const QColor white(Qt::white);
    QCOMPARE(countInRow(image, 61, white), baseLines ? width : 0);
    QCOMPARE(countInRow(image, 62, white), baseLines ? width : 0);
    for (int x = 0; x < width; ++x) {
        // Each tick is two pixels wide, on columns 10n - 1 and 10n, and must fill all four rows.
        // The other columns must have none, so a shifted, shortened or widened tick fails.
        const int expected = tickColumns.contains(x) ? 4 : 0;
        QVERIFY2(countInColumn(image, x, 63, 66, white) == expected, qPrintable(QStringLiteral("column %1").arg(x)));
    }
    // Row 60 is the plot's base and row 67 the image's last. Both must stay free, which pins the
    // scale to the six rows between them.
    QCOMPARE(countInRow(image, 60, white), 0);
    QCOMPARE(countInRow(image, 67, white), 0);
}

QTEST_MAIN(TestStandardDataDisplayGraphPainters)
#include "tst_StandardDataDisplayGraphPainters.moc"
