/*
 * Checks how points are grouped into runs, each holding a pixel column, the index of its first
 * point and a count. Points are added one by one or in two parts through adders, and either way
 * the runs, the marker flag and the number of points must match the row.
 */
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphColumnRuns.h"

#include <QtTest>

using namespace tovren::Quorvel::data;

namespace {

using Points = QVector<QPointF>;

// The runs as "column:first+count" joined by spaces.
QString runsOf(const DataDisplayGraphColumnRuns& runs)
{
    QStringList texts;
    for (const DataDisplayGraphColumnRuns::Run& run : runs.runs())
        texts << QStringLiteral("%1:%2+%3").arg(run.column).arg(run.first).arg(run.count);
    return texts.join(QLatin1Char(' '));
}

} // namespace

class TestDataDisplayGraphColumnRuns : public QObject
{
    Q_OBJECT

private slots:
    void runs_data();
    void runs();
};

void TestDataDisplayGraphColumnRuns::runs_data()
{
    QTest::addColumn<Points>("points");
    // Where the points are added in two parts, as two windows of a walk.
    QTest::addColumn<int>("split");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("marker");
    // Columns are the whole part of x: 3.99 belongs to column 3 and 4.0 to column 4. Column 2 has
    // no point and so no run.
    const Points spread{{0.1, 1}, {0.9, 1}, {1.0, 1}, {1.5, 1}, {3.99, 1}, {4.0, 1}};
    QTest::newRow("one part") << spread << 0 << "0:0+2 1:2+2 3:4+1 4:5+1" << false;
    // The split falls between 1.0 and 1.5, so the second adder must go on with the open run of
    // column 1.
    QTest::newRow("two parts inside a run") << spread << 3 << "0:0+2 1:2+2 3:4+1 4:5+1" << false;
    QTest::newRow("two parts between runs") << spread << 4 << "0:0+2 1:2+2 3:4+1 4:5+1" << false;
    QTest::newRow("a marker") << Points{{2.2, 1}, {2.4, -1}, {2.6, 1}} << 0 << "2:0+3" << true;
    QTest::newRow("a marker in the second part") << Points{{2.2, 1}, {2.4, 1}, {3.6, -1}} << 2 << "2:0+2 3:2+1"
                                                 << true;
    // A run covers neighbouring points only, so returning to column 1 opens a second run for it.
    QTest::newRow("back to a column") << Points{{1.5, 1}, {2.5, 1}, {1.2, 1}} << 0 << "1:0+1 2:1+1 1:2+1" << false;
    // Columns are rounded down, not towards zero: -0.5 gives -1, apart from 0.0 in column 0.
    QTest::newRow("left of the plot") << Points{{-0.5, 1}, {-0.2, 1}, {0.0, 1}} << 0 << "-1:0+2 0:2+1" << false;
    QTest::newRow("no points") << Points{} << 0 << "" << false;
}

void TestDataDisplayGraphColumnRuns::runs()
{
    QFETCH(Points, points);
    QFETCH(int, split);
    QFETCH(QString, expected);
    QFETCH(bool, marker);
    DataDisplayGraphColumnRuns runs;
    // A run left open from earlier points is dropped by clearing.
    runs.add(QPointF(7.5, 1));
    runs.clear();
    // Each part gets its own adder, which ends with the part. The adder is handed the marker flag,
    // worked out here as y at or below 0, whereas runs.add below takes the whole point.
    auto addPart = [&](int from, int to) {
        DataDisplayGraphColumnRuns::Adder adder(runs);
        for (int i = from; i < to; ++i)
            adder.add(points.at(i).x(), points.at(i).y() <= 0.0);
    };
    if (split > 0) {
        addPart(0, split);
        addPart(split, points.size());
    } else {
        for (const QPointF& point : points)
            runs.add(point);
    }
    // Closes the last run, which no later point in another column would end.
    runs.finish();
    QCOMPARE(runsOf(runs), expected);
    QCOMPARE(runs.hasMarker(), marker);
    QCOMPARE(runs.pointCount(), points.size());
}

QTEST_MAIN(TestDataDisplayGraphColumnRuns)
#include "tst_DataDisplayGraphColumnRuns.moc"
