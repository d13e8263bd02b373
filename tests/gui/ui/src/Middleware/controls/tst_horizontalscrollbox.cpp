/*
 * Exercises HorizontalScrollBox, a box around an inner QScrollBar, both by its properties and
 * signals and by the pixels and paint events it gives rise to. Most tests are table driven: a
 * _data slot fills rows, and the slot of the same name runs once for each row with a fresh box.
 * The tests reach the bar through innerBar and change either the box or the bar, then check that
 * the other agrees. The repaint tests put the box in a GraphWindow and compare the screen with a
 * fresh rendering, while PaintPasses or an event counter tells when the bar painted.
 */
#include "gui/ui/src/Middleware/controls/HorizontalScrollBox.h"
#include "tests/support/EventTypeCounter.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using tovren::Quorvel::controls::HorizontalScrollBox;

namespace {

// Finds the bar by its object name among the box's descendants, so renaming the child breaks these
// tests at run time and not at compile time. The result is null if there is no such child, and the
// box keeps ownership of it.
QScrollBar* innerBar(HorizontalScrollBox& box)
{
    return box.findChild<QScrollBar*>(QStringLiteral("innerScrollBar"));
}

using BoxAction = void (*)(HorizontalScrollBox&, QScrollBar&);

// A window with a graph above a black scroll box, as the AE page lays them out.
struct GraphWindow
{
    // The graph fills rows 0 to 59 and the box rows 60 to 80, so together they cover all 81 rows
    // of the window and do not overlap. The children exist before the window is shown and
    // therefore appear with it.
    explicit GraphWindow(bool enabled)
    {
        window.resize(300, 81);
        graph = new QWidget(&window);
        graph->setGeometry(0, 0, 300, 60);
        graph->setAutoFillBackground(true);
        box = new HorizontalScrollBox(&window);
        box->setGeometry(0, 60, 300, 21);
        box->setBackgroundBrush(QBrush(Qt::black));
        box->setEnabled(enabled);
        box->setPageStep(10000);
        box->setSingleStep(32);
        window.show();
    }

    // The window's pixels on the screen, and those a repaint of the whole window gives.
    QImage shown()
    {
        // Reads back what is on the screen without asking the widgets to paint, so a stale bar
        // stays stale in the picture. Both pictures are converted to the same format, so that
        // comparing them compares colours and not pixel layouts.
        return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // QWidget::grab renders the window and its children anew, which sends them paint events. A
    // caller that counts paints has to leave these out, as PaintPasses does with its grabbing
    // flag.
    QImage repainted() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The window is held by value and is the parent of the graph and the box, so it deletes both.
    // The two pointers below must not be deleted or used after this struct is gone.
    QWidget window;
    QWidget* graph = nullptr;
    HorizontalScrollBox* box = nullptr;
};

// Numbers the paint passes of a window (each update request it handles) and notes in which of them
// the bar, and anything else watched, painted.
class PaintPasses : public QObject
{
public:
    // Watches all three widgets through one event filter. The widgets are not owned and must
    // outlive any event that compares against them; the test declares this object after the
    // GraphWindow, so it is destroyed first.
    PaintPasses(QWidget* window, QWidget* bar, QWidget* other)
        : m_window(window), m_bar(bar), m_other(other)
    {
        window->installEventFilter(this);
        bar->installEventFilter(this);
        other->installEventFilter(this);
    }

    // Sets of pass numbers and not counters: a widget painted twice within one pass counts once,
    // and subtracting one set from the other gives the passes in which only one of the two widgets
    // painted.
    QSet<int> barPasses;
    QSet<int> otherPasses;
    // Grabbing a window paints it too, outside any pass.
    bool grabbing = false;

protected:
    // An event filter runs before the watched object handles the event, so the pass number goes up
    // before the paint events which that update request leads to. For example, after the first
    // request m_pass is 1 and a bar painted by it enters 1 in barPasses. The filter returns false
    // on every path, so it observes events and never swallows them.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (grabbing)
            return false;
        if (watched == m_window && event->type() == QEvent::UpdateRequest)
            ++m_pass;
        else if (watched == m_bar && event->type() == QEvent::Paint)
            barPasses.insert(m_pass);
        else if (watched == m_other && event->type() == QEvent::Paint)
            otherPasses.insert(m_pass);
        return false;
    }

private:
    QWidget* m_window;
    QWidget* m_bar;
    QWidget* m_other;
    int m_pass = 0;
};

} // namespace

// Lets the function pointer type travel through QVariant, which addColumn and QFETCH need for the
// action column.
Q_DECLARE_METATYPE(BoxAction)

class TestHorizontalScrollBox : public QObject
{
    Q_OBJECT

private slots:
    void slidable_data();
    void slidable();
    void propertiesReachTheBar_data();
    void propertiesReachTheBar();
    void orientationAndExtentAreReadOnly();
    void signalsPassThrough_data();
    void signalsPassThrough();
    void scrollBarVisibility_data();
    void scrollBarVisibility();
    void paintsItsBrushAroundTheBar_data();
    void paintsItsBrushAroundTheBar();
    void opaqueBrushSparesWhatLiesBeneath_data();
    void opaqueBrushSparesWhatLiesBeneath();
    void barRepaintsWhatMoved_data();
    void barRepaintsWhatMoved();
    void disabledBarWaitsForItsWindow_data();
    void disabledBarWaitsForItsWindow();
};

// The first two rows are slidable. The others start from the values of the first row and spoil one
// condition at a time, so a failing row points at the condition that is no longer honoured.
void TestHorizontalScrollBox::slidable_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("pageStep");
    QTest::addColumn<int>("singleStep");
    QTest::addColumn<bool>("boxShown");
    QTest::addColumn<bool>("boxEnabled");
    QTest::addColumn<bool>("barShown");
    QTest::addColumn<bool>("barEnabled");
    QTest::addColumn<bool>("expected");
    QTest::newRow("room for steps") << 0 << 10 << 10 << 1 << true << true << true << true << true;
    // The step is compared with the extent and not with the maximum: -5 to 5 spans 10, so a step
    // of 9 still leaves room although it is greater than 5.
    QTest::newRow("around zero") << -5 << 5 << 3 << 9 << true << true << true << true << true;
    // The limit is strict. A step of 10 over a range of 0 to 10 could only jump from end to end,
    // and the expected answer is already false.
    QTest::newRow("single step the range") << 0 << 10 << 10 << 10 << true << true << true << true << false;
    QTest::newRow("single step over range") << 0 << 10 << 10 << 11 << true << true << true << true << false;
    // Both limits are 4, so the extent is 0 even though neither limit is.
    QTest::newRow("no range") << 4 << 4 << 10 << 1 << true << true << true << true << false;
    QTest::newRow("no page step") << 0 << 10 << 0 << 1 << true << true << true << true << false;
    QTest::newRow("no single step") << 0 << 10 << 10 << 0 << true << true << true << true << false;
    QTest::newRow("box hidden") << 0 << 10 << 10 << 1 << false << true << true << true << false;
    QTest::newRow("box disabled") << 0 << 10 << 10 << 1 << true << false << true << true << false;
    QTest::newRow("bar hidden") << 0 << 10 << 10 << 1 << true << true << false << true << false;
    QTest::newRow("bar disabled") << 0 << 10 << 10 << 1 << true << true << true << false << false;
}

void TestHorizontalScrollBox::slidable()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, pageStep);
    QFETCH(int, singleStep);
    QFETCH(bool, boxShown);
    QFETCH(bool, boxEnabled);
    QFETCH(bool, barShown);
    QFETCH(bool, barEnabled);
    QFETCH(bool, expected);
    // Without a parent the box is a window of its own, so setVisible below really shows or hides
    // it.
    HorizontalScrollBox box;
    QScrollBar* bar = innerBar(box);
    QVERIFY(bar);
    // The minimum is set before the maximum. Both go in before the visibility and enabled state,
    // so isSlidable is asked about the finished combination and not about an intermediate one.
    box.setMinimum(minimum);
    box.setMaximum(maximum);
    box.setPageStep(pageStep);
    box.setSingleStep(singleStep);
    box.setEnabled(boxEnabled);
    bar->setEnabled(barEnabled);
    // The bar's own visibility is settled while the box is still hidden; it becomes effective only
    // if the box is shown by the next line.
    bar->setVisible(barShown);
    box.setVisible(boxShown);
    QCOMPARE(box.isSlidable(), expected);
    // The same answer must come through the meta-object, which is how code that knows only the
    // property name reads it.
    QCOMPARE(box.property("slidable").toBool(), expected);
}

void TestHorizontalScrollBox::propertiesReachTheBar_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("minimum") << QByteArray("minimum") << QVariant(-20);
    QTest::newRow("maximum") << QByteArray("maximum") << QVariant(80);
    QTest::newRow("singleStep") << QByteArray("singleStep") << QVariant(3);
    QTest::newRow("pageStep") << QByteArray("pageStep") << QVariant(25);
    QTest::newRow("value") << QByteArray("value") << QVariant(42);
    QTest::newRow("sliderPosition") << QByteArray("sliderPosition") << QVariant(17);
    QTest::newRow("tracking") << QByteArray("tracking") << QVariant(false);
    QTest::newRow("invertedAppearance") << QByteArray("invertedAppearance") << QVariant(true);
    QTest::newRow("invertedControls") << QByteArray("invertedControls") << QVariant(false);
    QTest::newRow("sliderDown") << QByteArray("sliderDown") << QVariant(true);
}

void TestHorizontalScrollBox::propertiesReachTheBar()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, value);
    HorizontalScrollBox box;
    QScrollBar* bar = innerBar(box);
    // The range of 0 to 50 leaves room for the rows that set a value of 42 or a slider position of
    // 17. A slider clamps these to its range, and a clamped number would not compare equal to the
    // row's.
    bar->setRange(0, 50);
    // Each row must start from a different value; otherwise the comparisons below would succeed
    // even if the write never reached the bar.
    QVERIFY(bar->property(name) != value);

    // QObject::setProperty returns true only for a declared property that accepts the value. For
    // an unknown name it would add a dynamic property to the box and return false, so this also
    // proves that the box declares the name.
    QVERIFY(box.setProperty(name, value));
    QCOMPARE(bar->property(name), value);
    QCOMPARE(box.property(name), value);
}

void TestHorizontalScrollBox::orientationAndExtentAreReadOnly()
{
    HorizontalScrollBox box;
    QScrollBar* bar = innerBar(box);
    QCOMPARE(bar->orientation(), Qt::Horizontal);
    // Writing a declared property that has no setter returns false and leaves the value alone,
    // which the next line confirms.
    QVERIFY(!box.setProperty("orientation", QVariant::fromValue(Qt::Vertical)));
    QCOMPARE(box.property("orientation").value<Qt::Orientation>(), Qt::Horizontal);

    bar->setRange(-5, 5);
    // The extent is the maximum minus the minimum, here 5 - (-5) = 10, and is derived from the
    // bar's present range, which was changed behind the box's back.
    QCOMPARE(box.property("extent").toInt(), 10);
    QVERIFY(!box.setProperty("extent", 3));
    // The user property is the one Qt's item delegates and data mappers read and write by default,
    // so for this box that has to be value.
    QCOMPARE(QByteArray(box.metaObject()->userProperty().name()), QByteArray("value"));
}

// Each row names a signal of the box in SIGNAL() form, the action that should raise it and the
// arguments it should carry. Most actions work on the bar alone, so the signal can reach the spy
// only if the box passes it on.
void TestHorizontalScrollBox::signalsPassThrough_data()
{
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<BoxAction>("action");
    QTest::addColumn<QVariantList>("arguments");
    QTest::newRow("value from the bar") << QByteArray(SIGNAL(valueChanged(int)))
                                        << BoxAction([](HorizontalScrollBox&, QScrollBar& bar) { bar.setValue(7); })
                                        << QVariantList{7};
    QTest::newRow("value from the slot") << QByteArray(SIGNAL(valueChanged(int)))
                                         << BoxAction([](HorizontalScrollBox& box, QScrollBar&) { box.setValue(9); })
                                         << QVariantList{9};
    QTest::newRow("range") << QByteArray(SIGNAL(rangeChanged(int, int)))
                           << BoxAction([](HorizontalScrollBox&, QScrollBar& bar) { bar.setRange(-3, 40); })
                           << QVariantList{-3, 40};
    QTest::newRow("pressed") << QByteArray(SIGNAL(sliderPressed()))
                             << BoxAction([](HorizontalScrollBox&, QScrollBar& bar) { bar.setSliderDown(true); })
                             << QVariantList{};
    QTest::newRow("moved") << QByteArray(SIGNAL(sliderMoved(int))) << BoxAction([](HorizontalScrollBox&, QScrollBar& bar) {
        // A slider emits sliderMoved only while it is held down, so the press has to come first.
        bar.setSliderDown(true);
        bar.setSliderPosition(12);
    }) << QVariantList{12};
    QTest::newRow("released") << QByteArray(SIGNAL(sliderReleased()))
                              << BoxAction([](HorizontalScrollBox&, QScrollBar& bar) {
                                     // A release is reported only as a change from down to up,
                                     // hence the press before it.
                                     bar.setSliderDown(true);
                                     bar.setSliderDown(false);
                                 })
                              << QVariantList{};
    QTest::newRow("action") << QByteArray(SIGNAL(actionTriggered(int)))
                            << BoxAction([](HorizontalScrollBox&, QScrollBar& bar) {
                                   bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
                               })
                            << QVariantList{int(QAbstractSlider::SliderPageStepAdd)};
}

void TestHorizontalScrollBox::signalsPassThrough()
{
    QFETCH(QByteArray, signal);
    QFETCH(BoxAction, action);
    QFETCH(QVariantList, arguments);
    HorizontalScrollBox box;
    QScrollBar* bar = innerBar(box);
    // Set before the spy exists, so this range change is not counted. It also makes room for the
    // values 7, 9 and 12 in the rows and differs from -3 to 40, so the range row is a real change.
    bar->setRange(0, 50);
    QSignalSpy spy(&box, signal.constData());
    QVERIFY(spy.isValid());
    action(box, *bar);
    // Exactly one emission is expected: zero would mean that the signal is not forwarded, two that
    // it is connected twice or emitted by both the slot and the forwarding.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first(), arguments);
}

void TestHorizontalScrollBox::scrollBarVisibility_data()
{
    QTest::addColumn<bool>("barShownBefore");
    QTest::addColumn<bool>("boxShownBefore");
    QTest::addColumn<bool>("visible");
    QTest::newRow("hidden box, hide bar") << true << false << false;
    QTest::newRow("hidden box, show bar") << false << false << true;
    QTest::newRow("shown box, hide bar") << true << true << false;
    QTest::newRow("shown box, show bar") << false << true << true;
    // Asking for the state the bar already has must leave it as it is.
    QTest::newRow("shown box, bar already shown") << true << true << true;
}

// Set on a hidden box, the bar's visibility takes effect when the box is shown.
void TestHorizontalScrollBox::scrollBarVisibility()
{
    QFETCH(bool, barShownBefore);
    QFETCH(bool, boxShownBefore);
    QFETCH(bool, visible);
    HorizontalScrollBox box;
    QScrollBar* bar = innerBar(box);
    // With the box still hidden this only records whether the bar is to appear along with it.
    bar->setVisible(barShownBefore);
    box.setVisible(boxShownBefore);

    box.setScrollBarVisible(visible);
    box.show();
    // isVisible is true only when all ancestors are visible too, so the box has to be shown before
    // the bar can be asked.
    QCOMPARE(bar->isVisible(), visible);
    QCOMPARE(box.isSlidable(), visible);
}

void TestHorizontalScrollBox::paintsItsBrushAroundTheBar_data()
{
    QTest::addColumn<bool>("setBrush");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("white from the start") << false << QColor(Qt::white);
    QTest::newRow("brush set") << true << QColor(200, 30, 40);
}

void TestHorizontalScrollBox::paintsItsBrushAroundTheBar()
{
    QFETCH(bool, setBrush);
    QFETCH(QColor, expected);
    HorizontalScrollBox box;
    if (setBrush)
        box.setBackgroundBrush(QBrush(expected));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QImage image(box.size(), QImage::Format_ARGB32);
    // The image starts out in a colour that neither row expects, so a border pixel the box failed
    // to paint shows up as black and fails.
    image.fill(Qt::black);
    box.render(&image);

    const QRect bar = innerBar(box)->geometry();
    QCOMPARE(bar.left(), 1);
    // QRect::right is the last column inside the rectangle. In a box 100 wide the bar covers
    // columns 1 to 98, which leaves columns 0 and 99 to the brush.
    QCOMPARE(bar.right(), box.width() - 2);
    QVERIFY(bar.top() >= 2);
    // Samples the middle of the top, left and bottom edges, all outside the bar, and then the
    // centre of the bar, which must not be the brush's colour.
    QCOMPARE(image.pixelColor(box.width() / 2, 0), expected);
    QCOMPARE(image.pixelColor(0, box.height() / 2), expected);
    QCOMPARE(image.pixelColor(box.width() / 2, box.height() - 1), expected);
    QVERIFY(image.pixelColor(bar.center()) != expected);
}

// Only a brush that hides everything beneath it saves the parent a repaint. An alpha of 100 out of
// 255 or no brush at all lets the parent show through.
void TestHorizontalScrollBox::opaqueBrushSparesWhatLiesBeneath_data()
{
    QTest::addColumn<bool>("setBrush");
    QTest::addColumn<QBrush>("brush");
    QTest::addColumn<bool>("beneathRepainted");
    QTest::newRow("white from the start") << false << QBrush() << false;
    QTest::newRow("solid black") << true << QBrush(Qt::black) << false;
    QTest::newRow("translucent") << true << QBrush(QColor(0, 0, 0, 100)) << true;
    QTest::newRow("no brush") << true << QBrush(Qt::NoBrush) << true;
}

// A box that covers its pixels with its brush is repainted alone; one that lets the widget beneath
// show through has that widget repainted under it first.
void TestHorizontalScrollBox::opaqueBrushSparesWhatLiesBeneath()
{
    QFETCH(bool, setBrush);
    QFETCH(QBrush, brush);
    QFETCH(bool, beneathRepainted);
    QWidget beneath;
    beneath.resize(200, 60);
    auto* box = new HorizontalScrollBox(&beneath);
    box->setGeometry(10, 20, 150, 21);
    if (setBrush)
        box->setBackgroundBrush(brush);
    beneath.show();
    QVERIFY(QTest::qWaitForWindowExposed(&beneath));
    // Uses up the paints that belong to showing the window, so the counter below sees only what
    // the two updates cause.
    QCoreApplication::processEvents();
    tovren::test::EventTypeCounter paints(&beneath, QEvent::Paint);
    // The bar is updated as well as the box, so neither of them may draw the widget beneath into
    // the repaint when the brush is opaque.
    box->update();
    innerBar(*box)->update();
    QCoreApplication::processEvents();
    QCOMPARE(paints.count > 0, beneathRepainted);
}

void TestHorizontalScrollBox::barRepaintsWhatMoved_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("enabled");
    // Whether some of the changes must have left the bar's picture as it was; the pages move it
    // every time until the slider reaches its least length.
    QTest::addColumn<bool>("keeps");
    // With a page step of 10000 the slider takes up 10000 / (maximum + 10000) of its groove. Steps
    // of 32 raise the maximum from 20032 to 21920, and that share falls only from about 33.3 to
    // 31.3 percent, some six pixels in 300, so many of the 60 changes move nothing. Steps of 10000
    // take the maximum from 30000 to 620000.
    QTest::newRow("packets, disabled") << 32 << false << true;
    QTest::newRow("packets, enabled") << 32 << true << true;
    QTest::newRow("pages, disabled") << 10000 << false << false;
    QTest::newRow("pages, enabled") << 10000 << true << false;
}

// A bar that follows a growing range beside a live graph, as the AE page's does, shows after each
// of the graph's frames what a repaint of the whole window shows, and keeps its picture where
// nothing it shows moved. A disabled bar repaints only along with the graph: its window makes no
// paint pass for the bar alone.
void TestHorizontalScrollBox::barRepaintsWhatMoved()
{
    QFETCH(int, step);
    QFETCH(bool, enabled);
    QFETCH(bool, keeps);
    GraphWindow shown(enabled);
    QWidget& window = shown.window;
    HorizontalScrollBox* box = shown.box;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    PaintPasses passes(&window, innerBar(*box), shown.graph);
    constexpr int kChanges = 60;
    for (int change = 1; change <= kChanges; ++change) {
        // Half a minute recorded, ten seconds in view: a packet arrives, then the graph's frame.
        const int maximum = 20000 + change * step;
        // The maximum must grow first: a slider clamps its value to the range, so the new value
        // would otherwise stop at the old maximum and the slider would not sit at the end.
        box->setMaximum(maximum);
        box->setValue(maximum);
        QCoreApplication::processEvents();
        // The second round picks up events that were posted during the first, so the bar has had
        // its chance to paint before the graph's frame is requested.
        QCoreApplication::processEvents();
        // Only the last ten columns of the graph are marked, none of them over the box. If the bar
        // paints in this pass, that is its own doing and not a consequence of the marked area.
        shown.graph->update(QRect(290, 0, 10, 60));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // The screen is read before the window is grabbed, so nothing that the grab sets off can
        // get into this picture.
        const QImage screen = shown.shown();
        // Raised just around the grab, whose paint events would otherwise be entered under the
        // latest pass and spoil both sets.
        passes.grabbing = true;
        const QImage whole = shown.repainted();
        passes.grabbing = false;
        QVERIFY2(screen == whole, qPrintable(QStringLiteral("change %1").arg(change)));
    }
    // Counts the passes in which the bar painted. For the packet rows it must stay below 60, one
    // for each change; the page rows set no limit.
    const int repaints = passes.barPasses.size();
    QVERIFY2(!keeps || repaints < kChanges, qPrintable(QStringLiteral("%1 repaints").arg(repaints)));
    // Nothing may remain when the graph's passes are taken from the disabled bar's. An enabled bar
    // may also paint in passes of its own, so it is not held to this.
    if (!enabled)
        QCOMPARE(passes.barPasses - passes.otherPasses, QSet<int>());
}

void TestHorizontalScrollBox::disabledBarWaitsForItsWindow_data()
{
    QTest::addColumn<bool>("enableAgain");
    QTest::newRow("nothing else repaints") << false;
    QTest::newRow("enabled again") << true;
}

// A disabled bar whose window repaints nothing else shows its move after a short wait, or at once
// when it is enabled.
void TestHorizontalScrollBox::disabledBarWaitsForItsWindow()
{
    QFETCH(bool, enableAgain);
    GraphWindow shown(false);
    HorizontalScrollBox* box = shown.box;
    box->setMaximum(10000);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    QCoreApplication::processEvents();
    QScrollBar* bar = innerBar(*box);
    tovren::test::EventTypeCounter paints(bar, QEvent::Paint);
    // With the page step of 10000 the slider shrinks from 10000 / 20000, half of the groove, to
    // 10000 / 50000, a fifth, and also goes to the far end, so there is certainly something new to
    // show.
    box->setMaximum(40000);
    box->setValue(40000);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // The move is still held back here: no paint has reached the bar, and the timer checked next
    // is what will bring it about.
    QCOMPARE(paints.count, 0);
    auto* timer = bar->findChild<QTimer*>(QStringLiteral("lookTimer"));
    QCOMPARE(tovren::test::TimerProbe::schedule(timer), QStringLiteral("single shot 50 ms"));
    // Either way out must end the wait. The second one goes through the probe, so the test does
    // not have to sit out the 50 ms.
    if (enableAgain)
        box->setEnabled(true);
    else
        QVERIFY(tovren::test::TimerProbe::fire(timer));
    QCoreApplication::processEvents();
    // The timer has to be idle on both paths; one left running after the box is enabled would look
    // again for a move already shown.
    QCOMPARE(tovren::test::TimerProbe::schedule(timer), QStringLiteral("stopped"));
    QVERIFY(paints.count > 0);
    QVERIFY(shown.shown() == shown.repainted());
}

QUORVEL_TEST_MAIN(TestHorizontalScrollBox)
#include "tst_horizontalscrollbox.moc"
