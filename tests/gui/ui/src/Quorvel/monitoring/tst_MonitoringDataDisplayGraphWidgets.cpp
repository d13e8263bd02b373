/*
 * Exercises the AE and setup graph widgets through their shared base, with the class as a table
 * column so one test body serves both. Most rows build a graph with makeGraph, bring it to a known
 * state, act on it, then compare signals, logged warnings, scale values or the quick info text.
 * Pixel and time expectations rest on the start size of 400 x 300 and a span of 10 seconds. The
 * zone and default locale are process-wide state: initTestCase sets them, and a test that changes
 * the locale must put it back. One test also feeds blocks from a second thread while the GUI
 * thread rescales.
 */
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphPaintProcessor.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphTimeTipPainter.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphValueProcessor.h"
#include "gui/ui/src/Quorvel/monitoring/AEDataDisplayGraphWidget.h"
#include "gui/ui/src/Quorvel/monitoring/MonitoringGraphSteps.h"
#include "gui/ui/src/Quorvel/monitoring/SetupDataDisplayGraphWidget.h"
#include "tests/support/LogCapture.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QtTest>

#include <atomic>
#include <ctime>
#include <functional>
#include <memory>
#include <thread>

using namespace tovren::Quorvel;
using namespace tovren::Quorvel::monitoring;
using Graph = data::DataDisplayGraphWidget;
using AE = AEDataDisplayGraphWidget;
using Setup = SetupDataDisplayGraphWidget;

namespace {

// The value processor is reached through the paint processor, so this follows whichever paint
// processor the graph holds at the time of the call.
data::StandardDataDisplayGraphValueProcessor* values(Graph& graph)
{
    return graph.paintProcessor()->valueProcessor();
}

// Which graph a row is about; the graph comes set up for blocks of the given rows.
enum class Kind { Ae, Setup };

// The row count is the caller's choice and need not be the class's required one; the rescaling
// rows pass a wrong count on purpose to provoke a warning.
std::unique_ptr<Graph> makeGraph(Kind kind, int blockRows)
{
    std::unique_ptr<Graph> graph;
    if (kind == Kind::Ae)
        graph = std::make_unique<AE>();
    else
        graph = std::make_unique<Setup>();
    DataDisplayColorAdvice colour;
    colour.setColor(Qt::green);
    graph->setupChannels(blockRows, colour, 0xFFFFFFFFu);
    return graph;
}

// The two classes require different block sizes, so a test that wants no block size warning takes
// its row count from here.
int requiredRows(Kind kind)
{
    return kind == Kind::Ae ? int(AE::RequiredBlockSize) : int(Setup::RequiredBlockSize);
}

// The graph records blocks at the given times (milliseconds after the first) and is stopped.
void record(Graph& graph, int blockRows, const QVector<quint64>& times)
{
    // One column of equal samples serves for all blocks. The pointer wrapper is built on this
    // vector's data, so the vector has to live until the last block is received.
    const QVector<short> samples(blockRows, 100);
    graph.setRecordingMode(Graph::RECORDING);
    // The first block arrives at 5000, not at 0. A display that forgot to subtract the start of
    // the recording would show 0:05.000 where the quickInfo rows expect 0:00.000.
    for (quint64 time : times)
        graph.receiveDataBlock(Fixed2DConstantShortColumnsPointer{samples.data()}, 5000 + time);
    graph.setRecordingMode(Graph::STOPPED);
}

// The enlargement slot and walk of either class, by the enum's integer value.
void setEnlargement(Graph& graph, int value)
{
    // The integer is cast to the enum unchecked, so values without a key, such as 9 or -4, reach
    // the widget's own setter. The table rows depend on that.
    if (auto* ae = qobject_cast<AE*>(&graph))
        ae->setEnlargementInX(AE::Enlargement32(value));
    else
        qobject_cast<Setup*>(&graph)->setEnlargementInX(Setup::Enlargement10(value));
}

int enlargement(Graph& graph)
{
    // Reads back the plain integer, so a value outside the enum can be compared as well.
    if (auto* ae = qobject_cast<AE*>(&graph))
        return ae->enlargementInX();
    return qobject_cast<Setup*>(&graph)->enlargementInX();
}

// Records the signals a graph emits, by name, in order.
class SignalNames
{
public:
    // Connects at construction, so signals emitted earlier, by showing or recording, are not in
    // the list. Create it just before the action under test.
    explicit SignalNames(Graph& graph)
    {
        note(&graph, &Graph::recordingSizeChanged, "recordingSize");
        // These three signals belong to the derived classes and not to the base, hence the casts;
        // recordingSizeChanged is connected through the base for both.
        if (auto* ae = qobject_cast<AE*>(&graph)) {
            note(ae, &AE::enlargementInXChanged, "enlargement");
            note(ae, &AE::displaySizeChanged, "displaySize");
            note(ae, &AE::valueSizeChanged, "valueSize");
        } else if (auto* setup = qobject_cast<Setup*>(&graph)) {
            note(setup, &Setup::enlargementInXChanged, "enlargement");
            note(setup, &Setup::displaySizeChanged, "displaySize");
            note(setup, &Setup::valueSizeChanged, "valueSize");
        }
    }

    QStringList names;

private:
    // The sender's type is deduced, so one helper takes signals of the base and of either class.
    // The lambda has no parameters, which lets Qt drop whatever arguments a signal carries.
    template<typename Sender, typename Signal>
    void note(Sender* sender, Signal signal, const char* name)
    {
        QObject::connect(sender, signal, &m_context, [this, name] { names.append(QString::fromLatin1(name)); });
    }

    // Context of all the connections: its destruction cuts them, so no lambda runs with a dangling
    // this. Being declared after names, it is destroyed before the list the lambdas write to.
    QObject m_context;
};

// A time-tip painter that notes whether the paint lock was held when looping was marked.
class LockProbe : public data::StandardDataDisplayGraphTimeTipPainter
{
public:
    explicit LockProbe(Graph* graph) : StandardDataDisplayGraphTimeTipPainter(graph, QBrush(), QPen()) {}

    void setLoopMarker(bool marker) override
    {
        // The base does its work first, so the graph under the probe still behaves as with an
        // ordinary painter.
        StandardDataDisplayGraphTimeTipPainter::setLoopMarker(marker);
        // Clearing the marker is neither counted nor probed; only marking has to happen under the
        // lock.
        if (!marker)
            return;
        ++markCalls;
        // The lock is not recursive: a try from the thread that holds it fails.
        data::StandardDataDisplayGraphPaintProcessor* painting = graph()->paintProcessor();
        // Must run in the thread that marks. From another thread a failed try would only show that
        // somebody holds the lock, not that the marking code does.
        lockedWhenMarked = !painting->tryLock();
        // A try that succeeded has taken the lock, so it is given back here; otherwise the probe
        // itself would block later painting and receiving.
        if (!lockedWhenMarked)
            painting->unlock();
    }

    int markCalls = 0;
    // Holds the finding of the last marking only, so read it together with markCalls.
    bool lockedWhenMarked = false;
};

using GraphAction = std::function<void(Graph&)>;
// What the GUI thread does to a live graph at its step'th turn.
using LiveRescale = std::function<void(Graph&, int step)>;

// Signals of a complete rescale in the order they are emitted. The same three come for a new time
// span, although the enlargement itself then stays as it was. The comparison is on the whole list,
// so a change of order fails too.
const QStringList kRescaled{"recordingSize", "enlargement", "displaySize"};

} // namespace

// addColumn and QFETCH need these types known to the meta-type system. The macro specialises a
// global template, so it stands outside the anonymous namespace, and the two function types need
// different signatures to be two specialisations.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(GraphAction)
Q_DECLARE_METATYPE(LiveRescale)

class TestMonitoringDataDisplayGraphWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void construction_data();
    void construction();
    void enlargementWalk_data();
    void enlargementWalk();
    void enlargementTable_data();
    void enlargementTable();
    void rescaling_data();
    void rescaling();
    void looping_data();
    void looping();
    void resizeSignals_data();
    void resizeSignals();
    void rescaleWhileRecordingsStart_data();
    void rescaleWhileRecordingsStart();
    void contextMenu_data();
    void contextMenu();
    void quickInfo_data();
    void quickInfo();
    void quickInfoBox_data();
    void quickInfoBox();

private:
    // Keeps the caller's TZ for cleanupTestCase. The flag beside it is needed because qgetenv
    // gives an empty array both for an unset and for an empty variable.
    QByteArray m_zone;
    bool m_hadZone = false;
};

void TestMonitoringDataDisplayGraphWidgets::initTestCase()
{
    // The whole run under a zone half an hour off UTC: every time shown must still be UTC.
    m_hadZone = qEnvironmentVariableIsSet("TZ");
    m_zone = qgetenv("TZ");
    // POSIX counts the offset westwards, so -5:30 means five and a half hours ahead of UTC. The
    // half hour makes a mix-up show in the minutes as well as in the hours.
    qputenv("TZ", "IST-5:30");
    // Makes the C library read TZ again; setting the variable alone need not change a zone that is
    // already loaded.
    tzset();
    // Proves that Qt took the zone over: the epoch, 0:00 UTC, must read 5:30 local time. Without
    // this check the UTC expectations could pass merely because the machine runs on UTC.
    QCOMPARE(QDateTime::fromMSecsSinceEpoch(0).time(), QTime(5, 30));
    // Fixes the decimal point for the percent texts; quickInfo returns to this same locale after
    // its German row.
    QLocale::setDefault(QLocale::c());
}

void TestMonitoringDataDisplayGraphWidgets::cleanupTestCase()
{
    // An unset variable is removed again instead of being left behind as an empty one.
    if (m_hadZone)
        qputenv("TZ", m_zone);
    else
        qunsetenv("TZ");
    // The library has to reread the restored value too, for the same reason as at the start.
    tzset();
}

void TestMonitoringDataDisplayGraphWidgets::construction_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("valueInput");
    QTest::addColumn<int>("progressiveStep");
    QTest::addColumn<double>("samplePeriod");
    QTest::addColumn<bool>("crosslines");

    // The value input is stored as int, because the column type then needs no registration of its
    // own.
    QTest::newRow("AE")    << Kind::Ae << "AEDataDisplayGraphWidget" << "AE Data Display Graph Widget"
                           << int(data::DataDisplayGraphProcessor::SHORT_VALUE) << 80 << 1.0 << true;
    QTest::newRow("setup") << Kind::Setup << "SetupDataDisplayGraphWidget" << "Setup Data Display Graph Widget"
                           << int(data::DataDisplayGraphProcessor::WORD_VALUE) << 60 << 5.0 << false;
}

void TestMonitoringDataDisplayGraphWidgets::construction()
{
    QFETCH(Kind, kind);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(int, valueInput);
    QFETCH(int, progressiveStep);
    QFETCH(double, samplePeriod);
    QFETCH(bool, crosslines);

    const std::unique_ptr<Graph> graph = makeGraph(kind, requiredRows(kind));
    QCOMPARE(graph->objectName(), name);
    QCOMPARE(graph->windowTitle(), title);
    // The pixel positions of the quickInfo rows and the new sizes of the resizeSignals rows are
    // worked out from this start size.
    QCOMPARE(graph->size(), QSize(400, 300));
    QCOMPARE(graph->font().family(), QStringLiteral("Segoe UI"));
    QCOMPARE(graph->font().pointSize(), 9);
    QCOMPARE(graph->font().weight(), 75);
    QCOMPARE(int(graph->paintProcessor()->valueInput()), valueInput);
    QCOMPARE(graph->progressiveStep(), progressiveStep);
    QCOMPARE(values(*graph)->samplePeriod(), samplePeriod);
    QCOMPARE(enlargement(*graph), 0);

    // The stopped recording's cursor: the crossline picture with its hot spot on the crossing.
    graph->setRecordingMode(Graph::STAND_BY);
    graph->setRecordingMode(Graph::STOPPED);
    const QCursor cursor = graph->cursor();
    // Compared in both directions: the AE graph must show a picture cursor, and the setup graph
    // must not.
    QCOMPARE(cursor.shape() == Qt::BitmapCursor, crosslines);
    if (crosslines) {
        QCOMPARE(cursor.hotSpot(), QPoint(15, 14));
        QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
        const QImage picture = cursor.pixmap().toImage();
        // The pixel under the hot spot has to be drawn, so the hot spot lies on the lines and not
        // beside them. The bottom left corner must be clear, which shows that the picture kept its
        // transparency.
        QVERIFY(qAlpha(picture.pixel(15, 14)) > 0);
        QCOMPARE(qAlpha(picture.pixel(0, 31)), 0);
    }
}

void TestMonitoringDataDisplayGraphWidgets::enlargementWalk_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("previous");

    // At either end of the range the walk stays where it is: next of the largest is the largest,
    // previous of the smallest is the smallest.
    QTest::newRow("AE smallest")    << Kind::Ae << int(AE::REDUCE_1_TO_32) << int(AE::REDUCE_1_TO_16)
                                    << int(AE::REDUCE_1_TO_32);
    QTest::newRow("AE one to one")  << Kind::Ae << int(AE::EQUAL_1_TO_1) << int(AE::ENLARGE_2_TO_1)
                                    << int(AE::REDUCE_1_TO_2);
    QTest::newRow("AE largest")     << Kind::Ae << int(AE::ENLARGE_32_TO_1) << int(AE::ENLARGE_32_TO_1)
                                    << int(AE::ENLARGE_16_TO_1);
    // 9 has no key in the enum, so there is no neighbour to step to and the value comes back
    // unchanged in both directions.
    QTest::newRow("AE no key")      << Kind::Ae << 9 << 9 << 9;
    QTest::newRow("setup smallest") << Kind::Setup << int(Setup::REDUCE_1_TO_2) << int(Setup::EQUAL_1_TO_1)
                                    << int(Setup::REDUCE_1_TO_2);
    QTest::newRow("setup largest")  << Kind::Setup << int(Setup::ENLARGE_2_TO_1) << int(Setup::ENLARGE_2_TO_1)
                                    << int(Setup::EQUAL_1_TO_1);
    QTest::newRow("setup no key")   << Kind::Setup << -4 << -4 << -4;
}

void TestMonitoringDataDisplayGraphWidgets::enlargementWalk()
{
    QFETCH(Kind, kind);
    QFETCH(int, current);
    QFETCH(int, next);
    QFETCH(int, previous);

    // The ends of the range are asked of the classes, without a graph, so these four checks do not
    // depend on the row.
    QCOMPARE(int(AE::minimumEnlargementInX()), int(AE::REDUCE_1_TO_32));
    QCOMPARE(int(AE::maximumEnlargementInX()), int(AE::ENLARGE_32_TO_1));
    QCOMPARE(int(Setup::minimumEnlargementInX()), int(Setup::REDUCE_1_TO_2));
    QCOMPARE(int(Setup::maximumEnlargementInX()), int(Setup::ENLARGE_2_TO_1));

    const std::unique_ptr<Graph> graph = makeGraph(kind, requiredRows(kind));
    // Values without a key can raise a check warning, as the rescaling row with 9 counts. This
    // test looks only at the values.
    tovren::test::LogCapture log(QStringLiteral("tovren.QtAssert"));
    setEnlargement(*graph, current);
    // The setter keeps even a value without a key; the next and previous checks below start from
    // it.
    QCOMPARE(enlargement(*graph), current);
    if (auto* ae = qobject_cast<AE*>(graph.get())) {
        QCOMPARE(int(ae->nextEnlargementInX()), next);
        QCOMPARE(int(ae->previousEnlargementInX()), previous);
    } else {
        auto* setup = qobject_cast<Setup*>(graph.get());
        QCOMPARE(int(setup->nextEnlargementInX()), next);
        QCOMPARE(int(setup->previousEnlargementInX()), previous);
    }
}

void TestMonitoringDataDisplayGraphWidgets::enlargementTable_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("value");
    QTest::addColumn<quint32>("samplesPerPoint");
    QTest::addColumn<double>("zoom");

    // Zoom and samples per point are paired by index, and their product is constant: 0.03125 x
    // 1024 = 1 x 32 = 32 x 1 = 32. For the setup graph it is 10, as in 0.5 x 20.
    const double zooms[] = {0.03125, 0.0625, 0.125, 0.25, 0.5, 1.0, 2.0, 4.0, 8.0, 16.0, 32.0};
    const quint32 samples[] = {1024, 512, 256, 128, 64, 32, 16, 8, 4, 2, 1};
    // The keys come in the order of their declaration, which must run from the smallest to the
    // largest enlargement to match the two arrays. Reordering or inserting a key shifts the pairs.
    const QMetaEnum ae = QMetaEnum::fromType<AE::Enlargement32>();
    for (int i = 0; i < 11; ++i)
        QTest::addRow("AE %s", ae.key(i)) << Kind::Ae << ae.value(i) << samples[i] << zooms[i];
    QTest::newRow("setup REDUCE_1_TO_2")  << Kind::Setup << -1 << 20u << 0.5;
    QTest::newRow("setup EQUAL_1_TO_1")   << Kind::Setup << 0 << 10u << 1.0;
    QTest::newRow("setup ENLARGE_2_TO_1") << Kind::Setup << 1 << 5u << 2.0;
}

void TestMonitoringDataDisplayGraphWidgets::enlargementTable()
{
    QFETCH(Kind, kind);
    QFETCH(int, value);
    QFETCH(quint32, samplesPerPoint);
    QFETCH(double, zoom);

    const std::unique_ptr<Graph> graph = makeGraph(kind, requiredRows(kind));
    graph->show();
    tovren::test::LogCapture log(QStringLiteral("tovren.QtAssert"));
    // Away first, so the one-to-one row is set too.
    setEnlargement(*graph, value == 1 ? -1 : 1);
    // The row with value 1 comes from -1 and the others from 1, so this call changes the value in
    // each row. Setting the present value again does nothing, as the row "AE same enlargement"
    // shows.
    setEnlargement(*graph, value);
    QCOMPARE(values(*graph)->samplesPerPoint(), samplesPerPoint);
    QCOMPARE(graph->zoomInX(nullptr), zoom);
    // The scale follows: the visible span shrinks with the zoom and the point count with the merge.
    const double visible = std::ceil(graph->viewTimeSpan() * 1000.0 / zoom);
    // Example for the AE graph at 8:1 with a span of 10 s: 10000 / 8 = 1250 ms are visible, and at
    // 4 samples a point that makes 312 whole points. At 32:1 the 312.5 ms are rounded up to 313
    // first.
    QCOMPARE(graph->paintProcessor()->visiblePointCount(), int(visible / samplesPerPoint));
    // The scale is in pixels a second, hence the factor 1000 against the visible milliseconds. It
    // uses the rounded span, so both sides must round in the same place.
    QCOMPARE(values(*graph)->xScale(), 1000.0 * graph->plotWidth() / visible);
    QVERIFY(log.messages(QStringLiteral("WARN")).isEmpty());
}

void TestMonitoringDataDisplayGraphWidgets::rescaling_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("blockRows");
    QTest::addColumn<GraphAction>("action");
    QTest::addColumn<QStringList>("emitted");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<bool>("repainted");
    QTest::addColumn<quint32>("samplesPerPoint");

    // Actions are stored as functions of the base graph, so one test body can run an enlargement
    // or a span change and compare the same results.
    const GraphAction toEight = [](Graph& g) { setEnlargement(g, AE::ENLARGE_8_TO_1); };
    const GraphAction toDouble = [](Graph& g) { setEnlargement(g, Setup::ENLARGE_2_TO_1); };
    const GraphAction same = [](Graph& g) { setEnlargement(g, 0); };
    const GraphAction spanSame = [](Graph& g) {
        // The slot is called by its name. A renamed slot or another argument type still compiles
        // and only shows when the test runs.
        QMetaObject::invokeMethod(&g, "setViewTimeSpan", Q_ARG(qreal, 10.0));
    };
    const GraphAction spanNew = [](Graph& g) {
        QMetaObject::invokeMethod(&g, "setViewTimeSpan", Q_ARG(qreal, 5.0));
    };

    // Recorded at 1:1 (AE 32, setup 10 samples a point); a repaint restarts at the first block.
    QTest::newRow("AE new enlargement")    << Kind::Ae << 32 << toEight << kRescaled << 0 << true << 4u;
    QTest::newRow("AE same enlargement")   << Kind::Ae << 32 << same << QStringList{} << 0 << false << 32u;
    // A block size other than the required one is reported once but does not stop the rescale:
    // signals, repaint and the 4 samples a point are the same as in the row with 32 rows.
    QTest::newRow("AE wrong block size")   << Kind::Ae << 16 << toEight << kRescaled << 1 << true << 4u;
    // A value outside the enum is reported and has no further effect: no signal, no repaint, and
    // the samples a point stay at 32.
    QTest::newRow("AE outside the enum")   << Kind::Ae << 32 << GraphAction([](Graph& g) { setEnlargement(g, 9); })
                                           << QStringList{} << 1 << false << 32u;
    QTest::newRow("AE same span")          << Kind::Ae << 32 << spanSame << QStringList{} << 0 << false << 32u;
    // A new span changes the scale but not how many samples are merged, so 32 stays while the
    // repaint and the three signals still come.
    QTest::newRow("AE new span")           << Kind::Ae << 32 << spanNew << kRescaled << 0 << true << 32u;
    QTest::newRow("setup new enlargement") << Kind::Setup << 10 << toDouble << kRescaled << 0 << true << 5u;
    QTest::newRow("setup wrong block size") << Kind::Setup << 32 << toDouble << kRescaled << 1 << true << 5u;
    QTest::newRow("setup new span")        << Kind::Setup << 10 << spanNew << kRescaled << 0 << true << 10u;
}

void TestMonitoringDataDisplayGraphWidgets::rescaling()
{
    QFETCH(Kind, kind);
    QFETCH(int, blockRows);
    QFETCH(GraphAction, action);
    QFETCH(QStringList, emitted);
    QFETCH(int, warnings);
    QFETCH(bool, repainted);
    QFETCH(quint32, samplesPerPoint);

    const std::unique_ptr<Graph> graph = makeGraph(kind, blockRows);
    graph->show();
    // Set by hand, because setting enlargement 0 on a graph that already has it does nothing. The
    // rows without effect must find this very value again.
    values(*graph)->setSamplesPerPoint(kind == Kind::Ae ? 32u : 10u);
    record(*graph, blockRows, {0, 100, 200, 300, 400});
    // Serves as a marker. Five blocks are recorded, so 3 is a valid index, and since a repaint
    // goes back to block 0, reading 0 or 3 afterwards tells whether one took place.
    values(*graph)->setFirstBlock(3);

    // Signals and log are caught only from here on, so what showing and recording brought about
    // does not count towards the row.
    const SignalNames signalNames(*graph);
    tovren::test::LogCapture log(QStringLiteral("tovren.QtAssert"));
    action(*graph);
    QCOMPARE(signalNames.names, emitted);
    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), warnings);
    // The action is also what has to trigger the repaint; nothing in the test repaints by itself.
    QCOMPARE(values(*graph)->firstBlock(), repainted ? 0 : 3);
    QCOMPARE(values(*graph)->samplesPerPoint(), samplesPerPoint);
}

void TestMonitoringDataDisplayGraphWidgets::looping_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("alreadyRing");
    QTest::addColumn<int>("warnings");

    QTest::newRow("AE")                  << Kind::Ae << false << 0;
    QTest::newRow("setup")               << Kind::Setup << false << 0;
    // The time buffer is made a ring before looping starts. That is reported once, and looping
    // still begins with both buffers as rings.
    QTest::newRow("AE times in a ring")  << Kind::Ae << true << 1;
}

void TestMonitoringDataDisplayGraphWidgets::looping()
{
    QFETCH(Kind, kind);
    QFETCH(bool, alreadyRing);
    QFETCH(int, warnings);

    const int rows = requiredRows(kind);
    const std::unique_ptr<Graph> graph = makeGraph(kind, rows);
    // Kept as a plain pointer to read its findings; the test never deletes it and uses it only
    // while the graph lives.
    auto* probe = new LockProbe(graph.get());
    graph->setTimeTipPainter(probe);
    graph->setRecordingMode(Graph::RECORDING);
    const QVector<short> samples(rows, 7);
    // One block is received before looping starts, so the buffers turned into rings belong to a
    // recording that has data.
    graph->receiveDataBlock(Fixed2DConstantShortColumnsPointer{samples.data()}, 1000);
    if (alreadyRing)
        values(*graph)->timeBuffer().startRing();

    tovren::test::LogCapture log(QStringLiteral("tovren.QtAssert"));
    QMetaObject::invokeMethod(graph.get(), "startDataLooping");
    // Starting a second time must change nothing: the marker is set once, not twice, and no
    // further warning is logged.
    QMetaObject::invokeMethod(graph.get(), "startDataLooping");
    QVERIFY(graph->isLooping());
    QVERIFY(values(*graph)->timeBuffer().isRing());
    QVERIFY(values(*graph)->sampleBuffer()->isRing());
    QCOMPARE(probe->markCalls, 1);
    QVERIFY(probe->lockedWhenMarked);
    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), warnings);
    // Released again: the collector's next block is not kept waiting.
    QVERIFY(graph->paintProcessor()->tryLock());
    // The successful try has taken the lock, so it is handed back before the graph is destroyed.
    graph->paintProcessor()->unlock();
}

void TestMonitoringDataDisplayGraphWidgets::resizeSignals_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QSize>("to");
    QTest::addColumn<QStringList>("emitted");

    // Only the width changes here, and the AE graph then emits no valueSize. The setup graph emits
    // it for a new width as well as for a new height.
    QTest::newRow("AE wider")       << Kind::Ae << QSize(500, 300) << QStringList{"recordingSize", "displaySize"};
    QTest::newRow("AE higher")      << Kind::Ae << QSize(400, 350)
                                    << QStringList{"recordingSize", "valueSize", "displaySize"};
    QTest::newRow("setup wider")    << Kind::Setup << QSize(500, 300)
                                    << QStringList{"recordingSize", "valueSize", "displaySize"};
    QTest::newRow("setup higher")   << Kind::Setup << QSize(400, 350)
                                    << QStringList{"recordingSize", "valueSize", "displaySize"};
}

void TestMonitoringDataDisplayGraphWidgets::resizeSignals()
{
    QFETCH(Kind, kind);
    QFETCH(QSize, to);
    QFETCH(QStringList, emitted);

    const std::unique_ptr<Graph> graph = makeGraph(kind, requiredRows(kind));
    // Qt holds back the resize event of a hidden widget until it is shown, so without this the
    // signals would not come with resize().
    graph->show();
    QCOMPARE(graph->size(), QSize(400, 300));
    // Connected after show(), so that signals of the first layout are not taken for those of the
    // resize.
    const SignalNames signalNames(*graph);
    graph->resize(to);
    QCOMPARE(signalNames.names, emitted);
}

void TestMonitoringDataDisplayGraphWidgets::rescaleWhileRecordingsStart_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<LiveRescale>("rescale");

    // Walks through the widths 300, 337, 374, 411 and 448 at constant height, so consecutive steps
    // differ.
    const LiveRescale resized = [](Graph& g, int step) { g.resize(300 + 37 * (step % 5), 300); };
    // Runs from -5 to 5 and round again, one enlargement after the other, with a jump from the
    // largest to the smallest.
    const LiveRescale zoomed = [](Graph& g, int step) { setEnlargement(g, step % 11 - 5); };
    const LiveRescale spanned = [](Graph& g, int step) {
        // Spans of 5, 6, 7 and 8 seconds in turn, so no step repeats the span of the step before.
        QMetaObject::invokeMethod(&g, "setViewTimeSpan", Q_ARG(qreal, 5.0 + step % 4));
    };

    QTest::newRow("AE resized")     << Kind::Ae << resized;
    QTest::newRow("AE zoomed")      << Kind::Ae << zoomed;
    QTest::newRow("AE new span")    << Kind::Ae << spanned;
    QTest::newRow("setup zoomed")   << Kind::Setup << LiveRescale([](Graph& g, int step) {
        // Covers -1, 0 and 1, the three enlargements of the setup graph.
        setEnlargement(g, step % 3 - 1);
    });
}

void TestMonitoringDataDisplayGraphWidgets::rescaleWhileRecordingsStart()
{
    QFETCH(Kind, kind);
    QFETCH(LiveRescale, rescale);

    constexpr int kRounds = 30;
    constexpr int kBlocks = 6;
    const int rows = requiredRows(kind);
    const std::unique_ptr<Graph> graph = makeGraph(kind, rows);
    graph->show();
    const QVector<short> samples(rows, 100);
    data::StandardDataDisplayGraphPaintProcessor* painting = graph->paintProcessor();
    for (int round = 0; round < kRounds; ++round) {
        // A new recording each round: its first block arrives in the stream's thread while the
        // GUI thread rescales the graph.
        graph->setRecordingMode(Graph::RECORDING);
        // The only pacing between the two threads: the GUI thread counts up and the stream waits
        // for it. It is atomic because both use it without a lock.
        std::atomic<int> steps{0};
        // The thread refers to locals of this round by reference, so it must be joined before the
        // round ends. Block 0 waits for nothing and races the first rescale; block 3 waits for
        // three rescales and then races the fourth.
        std::thread stream([&] {
            for (int block = 0; block < kBlocks; ++block) {
                // Paced by the GUI thread's steps, not by a clock, so that blocks and rescales meet.
                while (steps.load() < block)
                    std::this_thread::yield();
                // Successive blocks are stamped as many milliseconds apart as they have rows,
                // beginning again at 0 in each round.
                graph->receiveDataBlock(Fixed2DConstantShortColumnsPointer{samples.data()},
                                        quint64(block) * quint64(rows));
            }
        });
        // This loop never waits for the stream, so the two cannot block each other through the
        // counter: it reaches kBlocks in any case and frees the last waiting block.
        for (int step = 0; step < kBlocks; ++step) {
            // The count runs on over the rounds, from 0 to 179. With 6 steps a round, the first
            // resize uses width 300 in round 0 and 337 in round 1, so a first block meets
            // different scales.
            rescale(*graph, round * kBlocks + step);
            steps = step + 1;
        }
        // After the join only this thread works with the graph, so the checks below can read the
        // rings without the lock.
        stream.join();

        // Whichever came first, the rings are sized for the scale the graph now paints with.
        QVERIFY(graph->isStarted());
        // A value of 0 is counted as 1 sample a point, so the expected size below never lacks the
        // extra place.
        const quint32 samplesPerPoint = qMax(values(*graph)->samplesPerPoint(), 1u);
        QCOMPARE(painting->valueRing().capacity(), painting->ringCapacity(values(*graph)->valueDisplay()));
        // The gap ring holds the visible points plus the samples of one point: at 8:1 and 10 s on
        // the AE graph that is 4 + 312 = 316.
        QCOMPARE(painting->gapRing().capacity(), int(samplesPerPoint) + painting->visiblePointCount());
        // Leaves the recording, so that the next round's RECORDING starts a new one with a new
        // first block.
        graph->setRecordingMode(Graph::STAND_BY);
    }
}

void TestMonitoringDataDisplayGraphWidgets::contextMenu_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("received");

    QTest::newRow("AE hands it on") << Kind::Ae << 1;
    QTest::newRow("setup ignores")  << Kind::Setup << 0;
}

void TestMonitoringDataDisplayGraphWidgets::contextMenu()
{
    QFETCH(Kind, kind);
    QFETCH(int, received);

    const std::unique_ptr<Graph> graph = makeGraph(kind, requiredRows(kind));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10));
    QContextMenuEvent* passed = nullptr;
    int count = 0;
    // Only the AE graph has this signal. For the setup graph nothing is connected, and the count
    // stays 0.
    if (auto* ae = qobject_cast<AE*>(graph.get())) {
        connect(ae, &AE::contextMenuEventReceived, this, [&](QContextMenuEvent* ev) {
            passed = ev;
            ++count;
        });
    }
    // Delivered at once within the call, so the event on the stack is still alive when the signal
    // hands on its address.
    QCoreApplication::sendEvent(graph.get(), &event);
    QCOMPARE(count, received);
    // Compares addresses: the receiver must get the very event that was sent, because accepting a
    // copy would have no effect on the sender's.
    QCOMPARE(passed, received ? &event : nullptr);
    // The ignored event of the setup graph is left unaccepted, which is how Qt lets a parent
    // widget have it.
    QCOMPARE(event.isAccepted(), received == 1);
}

void TestMonitoringDataDisplayGraphWidgets::quickInfo_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QVector<quint64>>("times");
    QTest::addColumn<int>("firstBlock");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");

    // 400 x 300 at 10 s: 40 pixels a second, so x adds x x 25 ms x 401/400. Maximum 1000 at 10 a pixel
    // above the base on row 291: row 241 is half of it.
    const QLocale c = QLocale::c();
    const QString half = QStringLiteral("/ 50.00 % ");
    // Column 0 shows the time of the first visible block itself, here block 1 at 59999 ms. Hours
    // appear only from a full hour on, as the next row shows.
    QTest::newRow("AE first block")     << Kind::Ae << QVector<quint64>{0, 59999} << 1 << QPoint(0, 241) << c
                                        << " 0:59.999 " + half;
    QTest::newRow("AE on the hour")     << Kind::Ae << QVector<quint64>{0, 3600000} << 1 << QPoint(0, 241) << c
                                        << " 1:00:00.000 " + half;
    QTest::newRow("AE along the plot")  << Kind::Ae << QVector<quint64>{0, 1000} << 0 << QPoint(100, 241) << c
                                        << " 0:02.506 " + half;
    // 200 x 25 x 401 / 400 = 5012.5 ms, which has to become 5013 and not 5012. Column 100 gives
    // 2506.25 and is rounded down.
    QTest::newRow("AE half rounds up")  << Kind::Ae << QVector<quint64>{0, 1000} << 0 << QPoint(200, 241) << c
                                        << " 0:05.013 " + half;
    // The last column is not worked out from x, which would give almost 10 s. The expected 1032 ms
    // equals the last block's 1000 plus 32 rows of 1 ms.
    QTest::newRow("AE last column")     << Kind::Ae << QVector<quint64>{0, 1000} << 0 << QPoint(399, 241) << c
                                        << " 0:01.032 " + half;
    // Row 191 lies 100 pixels above the base: 100 x 10 = 1000, exactly the maximum, which still
    // counts as inside.
    QTest::newRow("AE full scale")      << Kind::Ae << QVector<quint64>{0} << 0 << QPoint(0, 191) << c
                                        << " 0:00.000 / 100.00 % ";
    QTest::newRow("AE zero line")       << Kind::Ae << QVector<quint64>{0} << 0 << QPoint(0, 291) << c
                                        << " 0:00.000 / 0.00 % ";
    // One pixel past either end of the scale there is no text: row 292 would be -10 and row 190
    // would be 1010.
    QTest::newRow("AE below zero")      << Kind::Ae << QVector<quint64>{0} << 0 << QPoint(0, 292) << c << QString();
    QTest::newRow("AE above maximum")   << Kind::Ae << QVector<quint64>{0} << 0 << QPoint(0, 190) << c << QString();
    // The locale changes the decimal sign of the percentage only; the time keeps its point.
    QTest::newRow("AE locale digits")   << Kind::Ae << QVector<quint64>{0} << 0 << QPoint(0, 241)
                                        << QLocale(QLocale::German, QLocale::Germany) << " 0:00.000 / 50,00 % ";
    // The setup graph writes milliseconds without leading zeros, so 1005 ms reads 0:01.5 and the
    // 20 ms of the next row read .20.
    QTest::newRow("setup single z")     << Kind::Setup << QVector<quint64>{0, 1005} << 1 << QPoint(0, 241) << c
                                        << " 0:01.5 " + half;
    QTest::newRow("setup on the hour")  << Kind::Setup << QVector<quint64>{0, 3600020} << 1 << QPoint(0, 241) << c
                                        << " 1:00:00.20 " + half;
}

void TestMonitoringDataDisplayGraphWidgets::quickInfo()
{
    QFETCH(Kind, kind);
    QFETCH(QVector<quint64>, times);
    QFETCH(int, firstBlock);
    QFETCH(QPoint, position);
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);

    const int rows = requiredRows(kind);
    const std::unique_ptr<Graph> graph = makeGraph(kind, rows);
    graph->show();
    // Maximum and zoom together fix what a row of pixels is worth, so both must be set before the
    // position is looked up.
    graph->setMaxYValue(1000);
    graph->setZoomInY(10.0);
    record(*graph, rows, times);
    // Set after recording, because the index refers to blocks that have to exist by then.
    values(*graph)->setFirstBlock(firstBlock);
    QLocale::setDefault(locale);
    const bool shown = graph->showQuickInfo(position);
    // Put back before the first check. A failing check returns from the function at once and would
    // otherwise leave the German locale to the rows that follow.
    QLocale::setDefault(QLocale::c());

    // The call reports true even where the position has no value; only the text, the box and the
    // timer tell the two cases apart.
    QVERIFY(shown);
    QCOMPARE(graph->quickInfoText(), expected);
    QCOMPARE(graph->quickInfoRect().isValid(), !expected.isEmpty());
    QCOMPARE(graph->quickInfoTimer()->isActive(), !expected.isEmpty());
    if (!expected.isEmpty()) {
        const QFontMetrics metrics(graph->font());
        // Measured with the graph's own font: the advance width of the text, but the height of its
        // bounding box.
        QCOMPARE(graph->quickInfoRect().size(),
                 QSize(metrics.horizontalAdvance(expected), metrics.boundingRect(expected).height()));
        // The second argument asks for strictly inside, so a box sharing an edge with the widget
        // fails.
        QVERIFY(graph->rect().contains(graph->quickInfoRect(), true));
    }
}

void TestMonitoringDataDisplayGraphWidgets::quickInfoBox_data()
{
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QPoint>("topLeft");

    // A box of 101 x 20 in a widget of 400 x 300; the half width rounds down to 50.
    const QSize widget(400, 300);
    // The preferred place is 15 pixels right of and below the position. If it does not fit, the
    // box goes above: 290 - 15 - 20 = 255.
    QTest::newRow("middle: below right")      << widget << QPoint(200, 150) << QPoint(215, 165);
    QTest::newRow("left edge: below right")   << widget << QPoint(2, 150) << QPoint(17, 165);
    QTest::newRow("top left corner")          << widget << QPoint(2, 2) << QPoint(17, 17);
    QTest::newRow("bottom edge: above right") << widget << QPoint(200, 290) << QPoint(215, 255);
    QTest::newRow("bottom left corner")       << widget << QPoint(2, 297) << QPoint(17, 262);
    // On the right the box would end at 330 + 15 + 101 = 446, past 400, so it is centred at 330 -
    // 50 = 280. At 390 the centred box would not fit either, and it goes left: 390 - 15 - 101 =
    // 274.
    QTest::newRow("right edge: below centred") << widget << QPoint(330, 150) << QPoint(280, 165);
    QTest::newRow("bottom, nearly right: above centred") << widget << QPoint(330, 290) << QPoint(280, 255);
    QTest::newRow("far right: below left")    << widget << QPoint(390, 150) << QPoint(274, 165);
    QTest::newRow("top right corner")         << widget << QPoint(397, 2) << QPoint(281, 17);
    QTest::newRow("bottom right corner")      << widget << QPoint(397, 297) << QPoint(281, 262);
    // Below, the box would start at 280 and end exactly at 300, the widget's edge. That counts as
    // not fitting, so it moves above to 265 - 35 = 230.
    QTest::newRow("touching is outside")      << widget << QPoint(200, 265) << QPoint(215, 230);
    // The widget is narrower than the box, so no place can fit. The box is centred on the position
    // and may begin at a negative x: 30 - 50 = -20.
    QTest::newRow("nowhere fits: centred")    << QSize(60, 30) << QPoint(30, 15) << QPoint(-20, 5);
}

void TestMonitoringDataDisplayGraphWidgets::quickInfoBox()
{
    QFETCH(QSize, widget);
    QFETCH(QPoint, position);
    QFETCH(QPoint, topLeft);

    const QSize box(101, 20);
    // The placement is a pure calculation on rectangles, so it is tested without a graph.
    QCOMPARE(MonitoringGraphSteps::quickInfoBox(QRect(QPoint(0, 0), widget), position, box), QRect(topLeft, box));
}

// Creates the application object that widgets, fonts and cursors need. The moc file is included
// below because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestMonitoringDataDisplayGraphWidgets)
#include "tst_MonitoringDataDisplayGraphWidgets.moc"
