#include "gui/ui/src/Middleware/controls/HorizontalScrollBox.h"
#include "tests/support/EventTypeCounter.h"
#include "tests/support/TestEnvironment.h"

#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

using tovren::Quorvel::controls::HorizontalScrollBox;

namespace {

QScrollBar* innerBar(HorizontalScrollBox& box)
{
    return box.findChild<QScrollBar*>(QStringLiteral("innerScrollBar"));
}

using BoxAction = void (*)(HorizontalScrollBox&, QScrollBar&);

} // namespace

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
};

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
    QTest::newRow("around zero") << -5 << 5 << 3 << 9 << true << true << true << true << true;
    QTest::newRow("single step the range") << 0 << 10 << 10 << 10 << true << true << true << true << false;
    QTest::newRow("single step over range") << 0 << 10 << 10 << 11 << true << true << true << true << false;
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
    HorizontalScrollBox box;
    QScrollBar* bar = innerBar(box);
    QVERIFY(bar);
    box.setMinimum(minimum);
    box.setMaximum(maximum);
    box.setPageStep(pageStep);
    box.setSingleStep(singleStep);
    box.setEnabled(boxEnabled);
    bar->setEnabled(barEnabled);
    bar->setVisible(barShown);
    box.setVisible(boxShown);
    QCOMPARE(box.isSlidable(), expected);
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
    bar->setRange(0, 50);
    QVERIFY(bar->property(name) != value);

    QVERIFY(box.setProperty(name, value));
    QCOMPARE(bar->property(name), value);
    QCOMPARE(box.property(name), value);
}

void TestHorizontalScrollBox::orientationAndExtentAreReadOnly()
{
    HorizontalScrollBox box;
    QScrollBar* bar = innerBar(box);
    QCOMPARE(bar->orientation(), Qt::Horizontal);
    QVERIFY(!box.setProperty("orientation", QVariant::fromValue(Qt::Vertical)));
    QCOMPARE(box.property("orientation").value<Qt::Orientation>(), Qt::Horizontal);

    bar->setRange(-5, 5);
    QCOMPARE(box.property("extent").toInt(), 10);
    QVERIFY(!box.setProperty("extent", 3));
    QCOMPARE(QByteArray(box.metaObject()->userProperty().name()), QByteArray("value"));
}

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
        bar.setSliderDown(true);
        bar.setSliderPosition(12);
    }) << QVariantList{12};
    QTest::newRow("released") << QByteArray(SIGNAL(sliderReleased()))
                              << BoxAction([](HorizontalScrollBox&, QScrollBar& bar) {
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
    bar->setRange(0, 50);
    QSignalSpy spy(&box, signal.constData());
    QVERIFY(spy.isValid());
    action(box, *bar);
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
    bar->setVisible(barShownBefore);
    box.setVisible(boxShownBefore);

    box.setScrollBarVisible(visible);
    box.show();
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
    image.fill(Qt::black);
    box.render(&image);

    const QRect bar = innerBar(box)->geometry();
    QCOMPARE(bar.left(), 1);
    QCOMPARE(bar.right(), box.width() - 2);
    QVERIFY(bar.top() >= 2);
    QCOMPARE(image.pixelColor(box.width() / 2, 0), expected);
    QCOMPARE(image.pixelColor(0, box.height() / 2), expected);
    QCOMPARE(image.pixelColor(box.width() / 2, box.height() - 1), expected);
    QVERIFY(image.pixelColor(bar.center()) != expected);
}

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
    QCoreApplication::processEvents();
    tovren::test::EventTypeCounter paints(&beneath, QEvent::Paint);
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
    QTest::newRow("packets, disabled") << 32 << false << true;
    QTest::newRow("packets, enabled") << 32 << true << true;
    QTest::newRow("pages") << 10000 << false << false;
}

// A bar that follows a growing range, as a live graph's does, shows after each change what a
// repaint of the whole box shows, and keeps its picture where nothing it shows moved.
void TestHorizontalScrollBox::barRepaintsWhatMoved()
{
    QFETCH(int, step);
    QFETCH(bool, enabled);
    QFETCH(bool, keeps);
    HorizontalScrollBox box;
    box.resize(300, 21);
    box.setBackgroundBrush(QBrush(Qt::black));
    box.setEnabled(enabled);
    box.setPageStep(10000);
    box.setSingleStep(32);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCoreApplication::processEvents();
    tovren::test::EventTypeCounter paints(innerBar(box), QEvent::Paint);
    constexpr int kChanges = 60;
    int repaints = 0;
    for (int change = 1; change <= kChanges; ++change) {
        // Half a minute recorded, ten seconds in view.
        const int maximum = 20000 + change * step;
        box.setMaximum(maximum);
        box.setValue(maximum);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        repaints += paints.count;
        const QImage shown = box.screen()->grabWindow(box.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        // Grabbing paints the box and its bar afresh, off the screen.
        const QImage whole = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
        paints.count = 0;
        QVERIFY2(shown == whole, qPrintable(QStringLiteral("change %1").arg(change)));
    }
    QVERIFY2(!keeps || repaints < kChanges, qPrintable(QStringLiteral("%1 repaints").arg(repaints)));
}

QUORVEL_TEST_MAIN(TestHorizontalScrollBox)
#include "tst_horizontalscrollbox.moc"
