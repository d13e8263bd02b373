/*
 * Checks how a group of six band-pass graph views places its views and hands settings, painters,
 * colours and sample blocks on to them. The tests build a fresh AEBandpassWidgetGroup, call its
 * setters and then walk the bands from 0 to ViewCount - 1, reading the outcome back from the
 * view's graph widget or paint processor. The last view, the preview, is the one whose band equals
 * bpsInvalid, and several expectations keep it apart from the five band views. Refused painters
 * and blocks with too few columns are recognised by counting the warnings captured from one log
 * category.
 */
#include "gui/ui/src/Middleware/controls/SimpleRuler.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphBackgroundPainter.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphGridPainter.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphPaintProcessor.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphScaleInXPainter.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphValueProcessor.h"
#include "gui/ui/src/Quorvel/monitoring/AEBandpassWidget.h"
#include "gui/ui/src/Quorvel/monitoring/AEDataRulerPaintDelegate.h"
#include "gui/ui/src/Quorvel/monitoring/AEBandpassWidgetGroup.h"
#include "gui/ui/src/Quorvel/monitoring/SetupDataDisplayGraphBackgroundPainter.h"
#include "tests/support/LogCapture.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QtTest>

#include <functional>

using tovren::Quorvel::DataDisplayColorAdvice;
using tovren::Quorvel::Fixed2DConstantShortColumnsPointerVector;
using tovren::Quorvel::controls::SimpleRuler;
using tovren::Quorvel::data::DataDisplayGraphPaintDelegate;
using tovren::Quorvel::data::DataDisplayGraphWidget;
using tovren::Quorvel::monitoring::AEBandpassWidget;
using tovren::Quorvel::monitoring::AEBandpassWidgetGroup;
using tovren::Quorvel::monitoring::AEDataRulerPaintDelegate;
using tovren::Quorvel::monitoring::SetupDataDisplayGraphBackgroundPainter;
using tovren::Quorvel::monitoring::SetupDataDisplayGraphWidget;
using tovren::test::LogCapture;

namespace {

using Band = AEBandpassWidget::TAEBandPassSelection;
using Cell = QPair<int, int>;
using GroupAction = std::function<void(AEBandpassWidgetGroup&)>;
using GraphProbe = std::function<double(const SetupDataDisplayGraphWidget*)>;

// The category the warnings are counted in. A warning logged under another name would not show up
// in the expected counts.
const QString assertLogger = QStringLiteral("tovren.QtAssert");
// Indexed by band number, so the order must follow the band enumeration, with the preview last.
const QStringList kViewNames = {"lowPass", "mid_lowPass", "midPass", "mid_highPass", "highPass", "resultPass"};

// Takes a plain int so the tests can loop over the bands. The cast relies on the enumerators
// running without a gap from 0 to ViewCount - 1.
AEBandpassWidget* viewOf(const AEBandpassWidgetGroup& group, int band)
{
    return group.view(Band(band));
}

QGridLayout* gridOf(const AEBandpassWidgetGroup& group)
{
    return group.groupLayout();
}

// Gives the row and column of a view that fills exactly one cell. A view that is not in the grid,
// or that spans several cells, comes back as (-1, -1), which matches no expected cell.
Cell cellOf(const AEBandpassWidgetGroup& group, int band)
{
    QGridLayout* grid = gridOf(group);
    const int index = grid->indexOf(viewOf(group, band));
    int row = -1;
    int column = -1;
    int rows = 0;
    int columns = 0;
    // For a view outside the grid indexOf returns -1 and this step is skipped. The spans then stay
    // 0 and fail the one-by-one test below.
    if (index >= 0)
        grid->getItemPosition(index, &row, &column, &rows, &columns);
    return rows == 1 && columns == 1 ? Cell(row, column) : Cell(-1, -1);
}

// Which painter a view's graph holds in one slot.
enum class Slot { Grid, ScaleInX, Background };

// The grid and scale painters hang on the graph itself, while the background painter belongs to
// the graph's paint processor. Callers can compare the slots alike without knowing this.
DataDisplayGraphPaintDelegate* painterIn(const AEBandpassWidget* view, Slot slot)
{
    SetupDataDisplayGraphWidget* graph = view->graphWidget();
    switch (slot) {
    case Slot::Grid:
        return graph->gridPainter();
    case Slot::ScaleInX:
        return graph->scaleInXPainter();
    case Slot::Background:
        return graph->paintProcessor()->backgroundPainter();
    }
    // Reached only by a value outside the enumeration, as each named slot returns above.
    return nullptr;
}

// Calls the group's setter for the slot, so one test body can serve all three. It must cover the
// same slots as painterIn, or a painter would be installed in one place and looked for in another.
void installPainters(AEBandpassWidgetGroup& group, Slot slot, const QMetaObject* meta)
{
    switch (slot) {
    case Slot::Grid:
        group.setGridPainters(meta, nullptr, nullptr);
        break;
    case Slot::ScaleInX:
        group.setScaleInXPainters(meta, nullptr, nullptr);
        break;
    case Slot::Background:
        group.setBackgroundPainters(meta, nullptr, nullptr);
        break;
    }
}

} // namespace

// Qt Test keeps table values in QVariant, which needs these types declared. The macro specialises
// a template of the global namespace, so it stands outside the unnamed one, and it has to come
// before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(Slot)
Q_DECLARE_METATYPE(GroupAction)
Q_DECLARE_METATYPE(GraphProbe)
Q_DECLARE_METATYPE(const QMetaObject*)

// The six band-pass graphs of the AE setup page and the group that lays them out and passes every
// setting and data block to them.
class TestAEBandpassWidgetGroup : public QObject
{
    Q_OBJECT

private slots:
    void viewsInBandOrder();
    // Qt Test does not run a slot ending in _data as a test of its own. It calls it to fill the
    // table for the slot of the same name without the ending, which then runs once for each row.
    void placement_data();
    void placement();
    void paintersMadeByName_data();
    void paintersMadeByName();
    void operationsReachTheirViews_data();
    void operationsReachTheirViews();
    void bandLimitsGreyBandViewsOnly();
    void blocksPerColumn_data();
    void blocksPerColumn();
    void coloursRepeat();
};

// Looks at a group as its constructor leaves it, before an orientation is set: the views exist as
// children with their rulers and delegates, but the grid is still empty.
void TestAEBandpassWidgetGroup::viewsInBandOrder()
{
    AEBandpassWidgetGroup group;
    QCOMPARE(group.objectName(), QStringLiteral("AEBandpassWidgetGroup"));
    QCOMPARE(group.minimumSize(), QSize(374, 292));
    QCOMPARE(group.findChildren<AEBandpassWidget*>().size(), AEBandpassWidgetGroup::ViewCount);
    // Style sheets take effect when a widget is polished, which otherwise waits until it is shown.
    // This group is not shown, so polishing is asked for before fonts, widths and sides are read.
    group.ensurePolished();
    for (int band = 0; band < AEBandpassWidgetGroup::ViewCount; ++band) {
        AEBandpassWidget* view = viewOf(group, band);
        QVERIFY(view);
        QCOMPARE(view->objectName(), kViewNames.at(band));
        QCOMPARE(int(view->band()), band);
        QCOMPARE(view->parent(), &group);
        QCOMPARE(view->graphWidget()->objectName(), QStringLiteral("graphWidget"));
        QCOMPARE(view->graphWidget()->minimumSize(), QSize(95, 73));
        QCOMPARE(view->headerRuler()->objectName(), QStringLiteral("topRuler"));
        QCOMPARE(view->leftRuler()->objectName(), QStringLiteral("leftRuler"));
        QCOMPARE(view->rightRuler()->objectName(), QStringLiteral("rightRuler"));
        // The form's width, or the one the scale's labels need in the ruler's font.
        QCOMPARE(view->leftRuler()->maximumWidth(),
                 qMax(19, AEDataRulerPaintDelegate::scaleWidth(view->leftRuler()->font())));
        // The right ruler carries no labels, so its width stays fixed, unlike the left one's,
        // which grows with its font.
        QCOMPARE(view->rightRuler()->maximumWidth(), 16);
        QCOMPARE(view->leftRuler()->font().pointSize(), 7);
        // The sides come from the style sheets.
        for (SimpleRuler* ruler : {view->headerRuler(), view->leftRuler(), view->rightRuler()})
            ruler->ensurePolished();
        QCOMPARE(view->headerRuler()->side(), SimpleRuler::AT_TOP_SIDE);
        QCOMPARE(view->leftRuler()->side(), SimpleRuler::AT_LEFT_SIDE);
        QCOMPARE(view->rightRuler()->side(), SimpleRuler::AT_RIGHT_SIDE);
        // The header's delegate comes with the setup page; the side rulers paint the graph's scale.
        QVERIFY(!view->headerRuler()->paintDelegate());
        for (SimpleRuler* ruler : {view->leftRuler(), view->rightRuler()}) {
            auto* delegate = qobject_cast<AEDataRulerPaintDelegate*>(ruler->paintDelegate());
            QVERIFY(delegate);
            // The delegate keeps the side its ruler had when the delegate was made and does not
            // follow later changes. Equality here therefore also shows that the view gave the
            // ruler its side first.
            QCOMPARE(delegate->paintHint(), int(ruler->side()));
            QCOMPARE(delegate->widget(), ruler);
            // The graph owns the delegate, not the ruler it paints, so the delegate is deleted
            // together with the graph.
            QCOMPARE(delegate->parent(), view->graphWidget());
        }
    }
    // Nothing is placed before the first orientation.
    QCOMPARE(gridOf(group)->objectName(), QStringLiteral("groupLayout"));
    // The six views are already children of the group at this point; only their places in the grid
    // are missing.
    QCOMPARE(gridOf(group)->count(), 0);
    QCOMPARE(group.findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout"))->count(), 0);
}

void TestAEBandpassWidgetGroup::placement_data()
{
    QTest::addColumn<QList<int>>("orientations");
    QTest::addColumn<QList<Cell>>("cells");

    // By band: low, mid-low, mid, mid-high, high, preview.
    const QList<Cell> wide = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}};
    // The wide form puts band b at row b / 3, column b % 3, the tall one at row b / 2, column b %
    // 2. Band 3 thus lies at (1, 0) when wide and at (1, 1) when tall.
    const QList<Cell> tall = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}};
    QTest::newRow("horizontal") << QList<int>{1} << wide;
    QTest::newRow("vertical") << QList<int>{2} << tall;
    // Only 2 gives the tall form among the values tried; 0 is laid out like 1.
    QTest::newRow("another value lies wide") << QList<int>{0} << wide;
    // The toggled rows show that the last orientation alone decides the cells and that nothing of
    // the earlier arrangement is left behind.
    QTest::newRow("toggled there and back") << QList<int>{1, 2, 1} << wide;
    QTest::newRow("toggled back and there") << QList<int>{2, 1, 2} << tall;
    QTest::newRow("toggled four times") << QList<int>{1, 2, 1, 2, 1} << wide;
}

void TestAEBandpassWidgetGroup::placement()
{
    QFETCH(QList<int>, orientations);
    QFETCH(QList<Cell>, cells);

    AEBandpassWidgetGroup group;
    for (int orientation : orientations)
        group.setLayoutOrientation(orientation);

    // The group reports the value it was given, not the form it chose: after 0 it still answers 0,
    // although the views lie as they do for 1.
    QCOMPARE(group.layoutOrientation(), orientations.last());
    // Stays at six however often the orientation changed. A view added again without being taken
    // out first would raise the count.
    QCOMPARE(gridOf(group)->count(), AEBandpassWidgetGroup::ViewCount);
    QCOMPARE(gridOf(group)->parent(), group.layout());
    // The grid enters the outer layout once, with the first orientation, and later changes must
    // not add it a second time.
    QCOMPARE(group.findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout"))->count(), 1);
    QList<Cell> placed;
    for (int band = 0; band < AEBandpassWidgetGroup::ViewCount; ++band)
        placed.append(cellOf(group, band));
    QCOMPARE(placed, cells);
}

// The warnings column counts one for each view that was offered a class it could not use. A null
// class is no error: it changes nothing and logs nothing.
void TestAEBandpassWidgetGroup::paintersMadeByName_data()
{
    QTest::addColumn<Slot>("slot");
    QTest::addColumn<const QMetaObject*>("meta");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("previewToo");
    QTest::addColumn<int>("warnings");

    const QMetaObject* grid = &tovren::Quorvel::data::StandardDataDisplayGraphGridPainter::staticMetaObject;
    const QMetaObject* scale = &tovren::Quorvel::data::StandardDataDisplayGraphScaleInXPainter::staticMetaObject;
    const QMetaObject* background = &SetupDataDisplayGraphBackgroundPainter::staticMetaObject;
    const QMetaObject* none = nullptr;
    // QObject has no constructor the meta-object could call with the three arguments.
    const QMetaObject* unusable = &QObject::staticMetaObject;

    QTest::newRow("grid") << Slot::Grid << grid << true << true << 0;
    QTest::newRow("grid, none") << Slot::Grid << none << false << true << 0;
    QTest::newRow("grid, unusable") << Slot::Grid << unusable << false << true << 6;
    // A class that can be constructed but is the wrong kind of painter for the slot is refused
    // just like one that cannot be constructed, with one warning for each of the six views.
    QTest::newRow("grid, other kind") << Slot::Grid << scale << false << true << 6;
    QTest::newRow("scale") << Slot::ScaleInX << scale << true << true << 0;
    QTest::newRow("scale, none") << Slot::ScaleInX << none << false << true << 0;
    QTest::newRow("scale, unusable") << Slot::ScaleInX << unusable << false << true << 6;
    QTest::newRow("background, band views") << Slot::Background << background << true << false << 0;
    QTest::newRow("background, none") << Slot::Background << none << false << false << 0;
    // Five warnings rather than six, because background painters are offered to the band views
    // only and the preview is passed over.
    QTest::newRow("background, unusable") << Slot::Background << unusable << false << false << 5;
    QTest::newRow("background, other kind") << Slot::Background << grid << false << false << 5;
}

// Remembers the painter of each view, installs the class and compares. Where a replacement is
// expected the new painter must be of exactly that class and belong to the view's own graph;
// elsewhere the old pointer must still be there.
void TestAEBandpassWidgetGroup::paintersMadeByName()
{
    QFETCH(Slot, slot);
    QFETCH(const QMetaObject*, meta);
    QFETCH(bool, replaced);
    QFETCH(bool, previewToo);
    QFETCH(int, warnings);

    AEBandpassWidgetGroup group;
    QVector<DataDisplayGraphPaintDelegate*> before;
    for (int band = 0; band < AEBandpassWidgetGroup::ViewCount; ++band)
        before.append(painterIn(viewOf(group, band), slot));

    // Made directly before the call under test, so that the count is about this call and not about
    // building the views.
    LogCapture log(assertLogger);
    installPainters(group, slot, meta);
    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), warnings);

    for (int band = 0; band < AEBandpassWidgetGroup::ViewCount; ++band) {
        // For the row "background, band views" this is true for bands 0 to 4 and false for the
        // preview, which must keep its former painter.
        const bool reached = replaced && (previewToo || band != AEBandpassWidget::bpsInvalid);
        DataDisplayGraphPaintDelegate* now = painterIn(viewOf(group, band), slot);
        if (!reached) {
            QCOMPARE(now, before.at(band));
            continue;
        }
        QVERIFY(now);
        QCOMPARE(now->metaObject(), meta);
        QCOMPARE(now->graph(), viewOf(group, band)->graphWidget());
        QCOMPARE(now->parent(), viewOf(group, band)->graphWidget());
    }
}

// Each row pairs an action on the group with a probe that reads one value from a graph, and gives
// the value expected in the band views and in the preview. Probes return double, whatever the type
// of the setting, so that one column type fits them all.
void TestAEBandpassWidgetGroup::operationsReachTheirViews_data()
{
    QTest::addColumn<GroupAction>("action");
    QTest::addColumn<GraphProbe>("probe");
    QTest::addColumn<double>("bands");
    QTest::addColumn<double>("preview");

    using Graph = SetupDataDisplayGraphWidget;
    const GraphProbe maxY = [](const Graph* graph) { return double(graph->maxYValue()); };
    const GraphProbe zoomY = [](const Graph* graph) { return graph->yScale(); };
    const GraphProbe firstLevel = [](const Graph* graph) {
        return graph->paintProcessor()->backgroundPainter()->firstLevel();
    };
    const GraphProbe secondLevel = [](const Graph* graph) {
        return graph->paintProcessor()->backgroundPainter()->secondLevel();
    };
    const GraphProbe enlargement = [](const Graph* graph) { return double(graph->enlargementInX()); };
    const GraphProbe mode = [](const Graph* graph) { return double(graph->recordingMode()); };
    const GraphProbe firstBlock = [](const Graph* graph) {
        return double(graph->paintProcessor()->valueProcessor()->firstBlock());
    };
    const GraphProbe paintMode = [](const Graph* graph) { return double(graph->paintMode()); };
    const GraphProbe timeSpan = [](const Graph* graph) { return graph->viewTimeSpan(); };
    // The band limits are read back from the background painter, so the rows for them install this
    // painter before setting a limit.
    const auto withBackgrounds = [](AEBandpassWidgetGroup& group) {
        group.setBackgroundPainters(&SetupDataDisplayGraphBackgroundPainter::staticMetaObject, nullptr, nullptr);
    };

    // The first argument goes to the five band views, the second to the preview.
    QTest::newRow("maximum Y split") << GroupAction([](AEBandpassWidgetGroup& g) { g.setMaxYValue(65535, 1999); })
                                     << maxY << 65535.0 << 1999.0;
    QTest::newRow("zoom in Y split") << GroupAction([](AEBandpassWidgetGroup& g) { g.setZoomInY(3.5, 7.25); })
                                     << zoomY << 3.5 << 7.25;
    // The limit arrives as the painter's first level, the lower limit as its second. The preview
    // gets neither and stays at 0.
    QTest::newRow("upper band limit") << GroupAction([=](AEBandpassWidgetGroup& g) {
        withBackgrounds(g);
        g.setUpperBandLimit(0.3);
    }) << firstLevel << 0.3 << 0.0;
    QTest::newRow("lower band limit") << GroupAction([=](AEBandpassWidgetGroup& g) {
        withBackgrounds(g);
        g.setLowerBandLimit(0.2);
    }) << secondLevel << 0.2 << 0.0;
    QTest::newRow("enlargement 2:1") << GroupAction([](AEBandpassWidgetGroup& g) {
        g.setEnlargementInX(Graph::ENLARGE_2_TO_1);
    }) << enlargement << 1.0 << 1.0;
    QTest::newRow("enlargement 1:2") << GroupAction([](AEBandpassWidgetGroup& g) {
        g.setEnlargementInX(Graph::REDUCE_1_TO_2);
    }) << enlargement << -1.0 << -1.0;
    // Starts from 1 instead of the initial value, so a refused 2 or -2 can be told from a reset:
    // both must leave the 1 in place.
    QTest::newRow("enlargement out of range") << GroupAction([](AEBandpassWidgetGroup& g) {
        g.setEnlargementInX(Graph::ENLARGE_2_TO_1);
        g.setEnlargementInX(Graph::Enlargement10(2));
        g.setEnlargementInX(Graph::Enlargement10(-2));
    }) << enlargement << 1.0 << 1.0;
    QTest::newRow("recording") << GroupAction([](AEBandpassWidgetGroup& g) { g.setRecording(); }) << mode
                               << double(DataDisplayGraphWidget::RECORDING) << double(DataDisplayGraphWidget::RECORDING);
    // Recording comes first, so that the stop has a running state to end.
    QTest::newRow("stopped") << GroupAction([](AEBandpassWidgetGroup& g) {
        g.setRecording();
        g.setStopped();
    }) << mode << double(DataDisplayGraphWidget::STOPPED) << double(DataDisplayGraphWidget::STOPPED);
    // The flag means inactive: true leads to INACTIVE and, in the next row, false leads to
    // STAND_BY.
    QTest::newRow("stand-by, inactive") << GroupAction([](AEBandpassWidgetGroup& g) {
        g.setRecording();
        g.standBy(true);
    }) << mode << double(DataDisplayGraphWidget::INACTIVE) << double(DataDisplayGraphWidget::INACTIVE);
    QTest::newRow("stand-by, active") << GroupAction([](AEBandpassWidgetGroup& g) { g.standBy(false); }) << mode
                                      << double(DataDisplayGraphWidget::STAND_BY)
                                      << double(DataDisplayGraphWidget::STAND_BY);
    QTest::newRow("go stand-by") << GroupAction([](AEBandpassWidgetGroup& g) { g.goStandBy(); }) << mode
                                 << double(DataDisplayGraphWidget::STAND_BY) << double(DataDisplayGraphWidget::STAND_BY);
    QTest::newRow("first block") << GroupAction([](AEBandpassWidgetGroup& g) { g.setFirstBlock(7); }) << firstBlock
                                 << 7.0 << 7.0;
    QTest::newRow("paint mode") << GroupAction([](AEBandpassWidgetGroup& g) {
        g.setPaintMode(DataDisplayGraphWidget::PROGRESSIVE);
    }) << paintMode << double(DataDisplayGraphWidget::PROGRESSIVE) << double(DataDisplayGraphWidget::PROGRESSIVE);
    QTest::newRow("view time span") << GroupAction([](AEBandpassWidgetGroup& g) { g.setViewTimeSpan(20.0); })
                                    << timeSpan << 20.0 << 20.0;
}

void TestAEBandpassWidgetGroup::operationsReachTheirViews()
{
    QFETCH(GroupAction, action);
    QFETCH(GraphProbe, probe);
    QFETCH(double, bands);
    QFETCH(double, preview);

    AEBandpassWidgetGroup group;
    group.setLayoutOrientation(1);
    action(group);
    for (int band = 0; band < AEBandpassWidgetGroup::ViewCount; ++band) {
        const double expected = band == AEBandpassWidget::bpsInvalid ? preview : bands;
        // QCOMPARE allows doubles a tiny relative difference. Around an expected 0.0 that
        // allowance shrinks to nothing, so the preview's level has to be exactly zero.
        QCOMPARE(probe(viewOf(group, band)->graphWidget()), expected);
    }
}

// Draws the graphs and samples two pixels of each, to see that an upper limit greys the top of the
// band views, leaves their bottom black and does not touch the preview.
void TestAEBandpassWidgetGroup::bandLimitsGreyBandViewsOnly()
{
    AEBandpassWidgetGroup group;
    group.setLayoutOrientation(1);
    group.setBackgroundPainters(&SetupDataDisplayGraphBackgroundPainter::staticMetaObject, nullptr, nullptr);
    group.resize(600, 400);
    group.show();
    // The plot heights used below depend on the size the layout gives the graphs, so the test
    // waits until the window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    group.goStandBy();
    group.setUpperBandLimit(0.5);

    const QColor grey(134, 134, 134);
    for (int band = 0; band < AEBandpassWidgetGroup::ViewCount; ++band) {
        SetupDataDisplayGraphWidget* graph = viewOf(group, band)->graphWidget();
        // With a zoom of 1.0 one unit of value takes one row, and this maximum equals the row of
        // the zero line. If that line lies at row 180, the top line falls at 180 - 180 / 1.0 = 0,
        // the upper edge of the image.
        graph->setMaxYValue(int(graph->plotHeight()) - graph->bottomMargin());
        graph->setZoomInY(1.0);
        const QImage image = graph->grab().toImage();
        // Just below the top line, and just above the zero line.
        const QColor top(image.pixel(image.width() / 2, 2));
        const QColor bottom(image.pixel(image.width() / 2, int(graph->plotHeight()) - graph->bottomMargin() - 2));
        QCOMPARE(top, band == AEBandpassWidget::bpsInvalid ? QColor(Qt::black) : grey);
        // Black in all six views: the grey must end somewhere above the zero line and not fill the
        // whole plot.
        QCOMPARE(bottom, QColor(Qt::black));
    }
}

void TestAEBandpassWidgetGroup::blocksPerColumn_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("warnings");
    QTest::newRow("one column per view") << 6 << 0;
    QTest::newRow("a column more") << 7 << 0;
    // Two views go without data here, yet one warning is expected: it is logged once for the
    // block, not once for each view left out.
    QTest::newRow("four columns") << 4 << 1;
    QTest::newRow("none") << 0 << 1;
}

// Hands the group one block with a varying number of columns and checks which graphs started.
// Column n feeds the view of band n.
void TestAEBandpassWidgetGroup::blocksPerColumn()
{
    QFETCH(int, columns);
    QFETCH(int, warnings);

    AEBandpassWidgetGroup group;
    DataDisplayColorAdvice colour;
    colour.setColor(Qt::yellow);
    // The last argument becomes the graphs' maximum recording size. The largest 32-bit value keeps
    // that limit out of this test.
    group.setupChannels(int(SetupDataDisplayGraphWidget::RequiredBlockSize), {colour}, 0xFFFFFFFFu);
    group.setRecording();
    // Holds seven blocks, as many as the largest row of the table has columns. The block below
    // stores bare pointers into this buffer, so it must stay alive and unchanged until the group
    // has received them, and a row with more columns would need a larger one.
    QVector<short> samples(int(SetupDataDisplayGraphWidget::RequiredBlockSize) * 7, 100);
    Fixed2DConstantShortColumnsPointerVector block;
    for (int column = 0; column < columns; ++column)
        block.append(samples.constData() + column * int(SetupDataDisplayGraphWidget::RequiredBlockSize));

    LogCapture log(assertLogger);
    group.receiveDataBlocks(block, 5000);

    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), warnings);
    // With 4 columns bands 0 to 3 start and the other two do not. With 7 the surplus column has no
    // view and is ignored without a warning.
    for (int band = 0; band < AEBandpassWidgetGroup::ViewCount; ++band)
        QCOMPARE(viewOf(group, band)->graphWidget()->isStarted(), band < columns);
}

// Gives the group fewer colours than it has views and checks that the list starts over from its
// beginning.
void TestAEBandpassWidgetGroup::coloursRepeat()
{
    AEBandpassWidgetGroup group;
    const QList<QColor> palette = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    QVector<DataDisplayColorAdvice> colours;
    for (const QColor& colour : palette) {
        colours.append(DataDisplayColorAdvice());
        colours.last().setColor(colour);
    }
    group.setupChannels(int(SetupDataDisplayGraphWidget::RequiredBlockSize), colours, 1000u);
    for (int band = 0; band < AEBandpassWidgetGroup::ViewCount; ++band) {
        SetupDataDisplayGraphWidget* graph = viewOf(group, band)->graphWidget();
        QCOMPARE(graph->paintProcessor()->colours().size(), 1);
        // With four colours for six views, band 3 gets yellow, band 4 takes 4 % 4 = 0, red again,
        // and band 5 gets green.
        QCOMPARE(graph->paintProcessor()->colours().first().color(), palette.at(band % palette.size()));
        QCOMPARE(graph->maxRecordingSize(), 1000u);
    }
}

// Supplies a main function with the application object that widgets need. The moc output is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestAEBandpassWidgetGroup)
#include "tst_AEBandpassWidgetGroup.moc"
