/*
 * Puts a simulated device into a state, lets the page build a connection-state view bound to it,
 * and compares the pixels the view paints with the expected colours. Rig is the shared setup, and
 * its constructor does the work in a fixed order: device, stored layout, page start, then the
 * view. The data functions supply bindings, device steps and sizes as rows, and each row gets a
 * Rig of its own, so no device state carries over. Every test checks the view pointer before using
 * it.
 */
#include "core/BaseWidget.h"
#include "core/ViewHelpers.h"
#include "platform/sim/SimDevice.h"
#include "tests/support/EventTypeCounter.h"
#include "tests/support/ImageProbe.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using namespace tovren::test;
using tovren::Application::Device;
using tovren::Quorvel::BaseWidget;
using tovren::Quorvel::ViewHelpers;

namespace {

constexpr quint32 DeviceId = 0x0A410007;
const QColor Background(Qt::white);
const QColor Grey("#cccccc");
const QColor Red("#ff3333");
const QColor Orange("#ff9900");
const QColor Green("#00cc00");
const QColor Outline(110, 110, 110);

// A page with one connection-state view, made by the page from a stored layout, bound to the id.
struct Rig
{
    // The layout has to be stored before f.start(), since the page takes its views from it. A
    // boundId of 0 stores no key at all, which gives an unbound view; the device itself is added
    // either way.
    explicit Rig(quint64 boundId = DeviceId, const QRect& geometry = QRect(10, 10, 50, 50))
    {
        device = f.fake.addDevice(DeviceId, QStringLiteral("KTR410"));
        QVariantMap keys;
        if (boundId)
            keys.insert(QStringLiteral("tovrenCommunication"), boundId);
        f.storeView(1, 0, ViewHelpers::VIEW_CONNECTION_STATE, geometry, keys);
        f.start();
        // value(0) gives null for an empty list, so a page without views leaves view null instead
        // of crashing here.
        view = f.page->pageWidgets().value(0);
        if (view)
            view->applyBackgroundColor(Background);
    }
    // grab() renders the view off screen, so this works without showing the page. It also sends
    // the view a paint event, which matters to a test that counts them.
    QImage image() const { return view->grab().toImage(); }
    QColor centre() const
    {
        const QImage shot = image();
        return QColor(shot.pixel(shot.width() / 2, shot.height() / 2));
    }

    // Destroyed last, after the device handle, because members go in reverse order. The view
    // pointer does not own its widget.
    PageFixture f;
    tovren::Application::sim::SimDevicePtr device;
    BaseWidget* view = nullptr;
};

using DeviceStep = std::function<void(Rig&)>;

} // namespace

// Needed for a DeviceStep to travel in a test data column; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(DeviceStep)

// The connection-state view as the page makes it: its contract, its circle and the fill per state.
class TestConnectionStateWidget : public QObject
{
    Q_OBJECT

private slots:
    void contract();
    void fillPerState_data();
    void fillPerState();
    void aliveChangeRepaints();
    void circleGeometry_data();
    void circleGeometry();
    void presses();
};

void TestConnectionStateWidget::contract()
{
    Rig rig;
    QVERIFY(rig.view);
    QCOMPARE(rig.view->metaObject()->className(), "tovren::Quorvel::info::ConnectionStateWidget");
    QCOMPARE(rig.view->property("tovrenView").toInt(), 7);
    QCOMPARE(rig.view->property("tovrenViewProtocol").toInt(), 1);
    QCOMPARE(rig.view->getTovrenCommunication(), quint64(DeviceId));
    QVERIFY(rig.view->isProportionalWidget());
    QVERIFY(!rig.view->getTovrenMenuAvailable());
    QVERIFY(!rig.view->moveOperationPossible(BaseWidget::MOUSE_TOP));
    QVERIFY(rig.view->moveOperationPossible(BaseWidget::MOUSE_BOTTOM_RIGHT));
    QCOMPARE(rig.view->sizeHint(), QSize(50, 50));
    QVERIFY(!rig.view->statusOverlay());
}

void TestConnectionStateWidget::fillPerState_data()
{
    QTest::addColumn<quint64>("boundId");
    QTest::addColumn<DeviceStep>("step");
    QTest::addColumn<QColor>("fill");
    const DeviceStep nothing = [](Rig&) {};
    // The state and the flag are captured by value, because the step runs after the data function
    // has returned.
    auto toState = [](int state, bool alive) {
        return DeviceStep([state, alive](Rig& rig) {
            rig.device->moveToConnectState(static_cast<Device::CONNECT_STATE>(state));
            rig.device->setAlive(alive);
        });
    };
    QTest::newRow("not bound") << quint64(0) << nothing << Grey;
    QTest::newRow("bound to an unknown id") << quint64(0x0A999999) << nothing << Grey;
    QTest::newRow("0 disconnected") << quint64(DeviceId) << nothing << Red;
    QTest::newRow("1 connection failed") << quint64(DeviceId) << toState(1, false) << Grey;
    QTest::newRow("2 connection lost") << quint64(DeviceId) << toState(2, false) << Red;
    QTest::newRow("3 connecting") << quint64(DeviceId) << toState(3, false) << Orange;
    QTest::newRow("4 connected, alive") << quint64(DeviceId) << toState(4, true) << Green;
    // Same state as the row before; only the alive flag differs, and it alone turns green into
    // red.
    QTest::newRow("4 connected, not alive") << quint64(DeviceId) << toState(4, false) << Red;
    QTest::newRow("beyond the known states") << quint64(DeviceId) << toState(7, true) << Grey;
    // Connecting first makes the circle green, so the grey has to come from the removal.
    QTest::newRow("connected device gone from the network") << quint64(DeviceId) << DeviceStep([](Rig& rig) {
        rig.device->finishConnecting();
        rig.f.fake.deviceManager()->removeDevice(DeviceId);
    }) << Grey;
}

void TestConnectionStateWidget::fillPerState()
{
    QFETCH(quint64, boundId);
    QFETCH(DeviceStep, step);
    QFETCH(QColor, fill);
    Rig rig(boundId);
    QVERIFY(rig.view);
    step(rig);
    QCOMPARE(rig.centre(), fill);
}

// The repaint comes from the alive signal alone, not from another event.
void TestConnectionStateWidget::aliveChangeRepaints()
{
    Rig rig;
    QVERIFY(rig.view);
    rig.f.page->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.f.page));
    rig.device->finishConnecting();
    rig.device->setAlive(false);
    QCoreApplication::processEvents();
    QCOMPARE(rig.centre(), Red);
    // Attached only after the first centre(), whose grab() paints the view and would be counted.
    // For the same reason the count below is read before the second centre(). The zero check in
    // between shows that no paint was still pending.
    EventTypeCounter paints(rig.view, QEvent::Paint);
    QCoreApplication::processEvents();
    QCOMPARE(paints.count, 0);
    rig.device->setAlive(true);
    QCoreApplication::processEvents();
    QVERIFY(paints.count > 0);
    QCOMPARE(rig.centre(), Green);
}

void TestConnectionStateWidget::circleGeometry_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("frame");
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<int>("radius");
    // The circle's box runs from (3 + f, 3 + f) to (right - 1 - f, bottom - 1 - f).
    QTest::newRow("50 x 50") << QSize(50, 50) << 0 << QPoint(25, 25) << 23;
    // The box runs from 7 to 44 on both axes, 38 pixels, so the radius is 19.
    QTest::newRow("50 x 50, frame 4") << QSize(50, 50) << 4 << QPoint(25, 25) << 19;
    // The box is 116 wide (3 to 118) and 56 high (3 to 58); half of the smaller side gives 28.
    QTest::newRow("wide: the smaller half, centred") << QSize(120, 60) << 0 << QPoint(60, 30) << 28;
    QTest::newRow("tall") << QSize(60, 110) << 0 << QPoint(30, 55) << 28;
}

void TestConnectionStateWidget::circleGeometry()
{
    QFETCH(QSize, size);
    QFETCH(int, frame);
    QFETCH(QPoint, centre);
    QFETCH(int, radius);
    Rig rig(DeviceId, QRect(QPoint(10, 10), size));
    QVERIFY(rig.view);
    rig.device->finishConnecting();
    // A frame drawn in the background colour: only the circle shows.
    rig.view->adjustFrame(frame, Background, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    const QImage shot = rig.image();
    // The outline, 3 wide, straddles the radius: from centre - radius - 1.5 to centre + radius + 1.5,
    // pixels counted from their top-left corners.
    const QRect ink = ImageProbe::inkOf(shot, Background);
    // For radius 23 around 25 the ink spans 0.5 to 49.5, so pixels 0 to 49 are touched. That is 25
    // to the left and 24 to the right, hence radius + 2 against radius + 1.
    QCOMPARE(ink, QRect(centre - QPoint(radius + 2, radius + 2), centre + QPoint(radius + 1, radius + 1)));
    // Filled inside the outline, the outline's grey on the radius, nothing beyond it.
    for (const QPoint direction : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        QCOMPARE(QColor(shot.pixel(centre + direction * (radius - 3))), Green);
        QCOMPARE(QColor(shot.pixel(centre + direction * radius)), Outline);
        const QPoint beyond = centre + direction * (radius + 3);
        // At 50 x 50 without a frame these points lie at -1 and 51, outside the picture, and are
        // skipped.
        if (shot.rect().contains(beyond))
            QCOMPARE(QColor(shot.pixel(beyond)), Background);
    }
}

void TestConnectionStateWidget::presses()
{
    Rig rig;
    QVERIFY(rig.view);
    QSignalSpy selects(rig.view, &BaseWidget::selectRequired);
    QTest::mousePress(rig.view, Qt::RightButton, Qt::NoModifier, QPoint(25, 25));
    // Neither of these two buttons may select the view, so the count is still 0 before the left
    // press.
    QTest::mousePress(rig.view, Qt::MiddleButton, Qt::NoModifier, QPoint(25, 25));
    QCOMPARE(selects.count(), 0);
    QTest::mousePress(rig.view, Qt::LeftButton, Qt::NoModifier, QPoint(25, 25));
    QCOMPARE(selects.count(), 1);
}

QUORVEL_TEST_MAIN(TestConnectionStateWidget)

#include "tst_ConnectionStateWidget.moc"
