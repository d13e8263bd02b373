/*
 * Checks what views have in common, using one small view without a device and one that reaches its
 * device through a connection manager. Look and state are mostly set through Qt properties and
 * read back through getters, so both sides must agree on text format and defaults. Device tests
 * put a simulated device into a manager, give the view its id, and then read the lock state or the
 * emitted signals. Each test builds its own views on the stack, and declares the parent, device
 * manager or controller first so that it outlives the view using it.
 */
#include "core/BaseWidget.h"
#include "core/BaseWidgetDeviceConnectionFilter.h"
#include "core/DeviceConnectionManager.h"
#include "core/GuiController.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "platform/devicefinder/DeviceInfo.h"
#include "platform/sim/SimDeviceManager.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <QAction>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

using tovren::Application::sim::SimDeviceManager;
using tovren::Application::sim::SimDevicePtr;
using tovren::DeviceFinder::DeviceInfo;
using tovren::Quorvel::BaseWidget;
using tovren::Quorvel::BaseWidgetDeviceConnectionFilter;
using tovren::Quorvel::DeviceConnectionManager;
using tovren::Quorvel::GuiController;
using tovren::Quorvel::OXMAWidget;
using tovren::Application::RightsManager;

namespace {

// A view without a device; whether it can own the soft-key bar is chosen by the test.
class PlainView : public BaseWidget
{
    Q_OBJECT

public:
    explicit PlainView(QWidget* parent = nullptr, bool menuAvailable = false, GuiController* controller = nullptr)
        : BaseWidget(controller, parent)
        , m_menuAvailable(menuAvailable)
    {
    }

    int getTovrenViewType() const override { return 7; }
    int getTovrenViewProtocol() const override { return DeviceInfo::PROTOCOL_GENERAL; }
    // Ignores the id, so the communication property of this view keeps the inherited value 0 that
    // newViewProperties expects.
    void setTovrenCommunication(quint64) override {}
    bool getTovrenMenuAvailable() const override { return m_menuAvailable; }

    void applicationPathChanged() override { ++pathChanges; }

    using BaseWidget::applicationPath;
    using BaseWidget::getExitAction;
    using BaseWidget::isDeviceHMILocked;
    using BaseWidget::setBackground;

    // Both counters start at 0 and are raised by the overridden hooks, so a test can tell one
    // notification from none or from several.
    int accessLevelChanges = 0;
    int pathChanges = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override { BaseWidget::mousePressEvent(event); }
    void onAccessLevelChanged() override { ++accessLevelChanges; }

private:
    bool m_menuAvailable = false;
};

// A view bound to a device through its own connection manager, as device-bound views are built.
class BoundView : public BaseWidget
{
    Q_OBJECT

public:
    // The filter must exist before the manager, which takes it as an argument. From then on the
    // device id lives in the manager alone; the communication getter and setter below only pass it
    // through.
    BoundView(tovren::Application::DeviceManager* devices, QWidget* parent = nullptr)
        : BaseWidget(nullptr, parent)
    {
        m_pFilter = new BaseWidgetDeviceConnectionFilter(this);
        setConnectionManager(new DeviceConnectionManager(this, devices, m_pFilter));
    }

    int getTovrenViewType() const override { return 7; }
    int getTovrenViewProtocol() const override { return DeviceInfo::PROTOCOL_GENERAL; }
    quint64 getTovrenCommunication() const override { return connectionManager()->deviceId(); }
    void setTovrenCommunication(quint64 id) override { connectionManager()->setDeviceId(id); }

    using BaseWidget::isDeviceHMILocked;

protected:
    void mousePressEvent(QMouseEvent* event) override { BaseWidget::mousePressEvent(event); }

private:
    BaseWidgetDeviceConnectionFilter* m_pFilter = nullptr;
};

} // namespace

class TestBaseWidget : public QObject
{
    Q_OBJECT

private slots:
    void newViewProperties();
    void frameStyleText_data();
    void frameStyleText();
    void frameStyleRoundTrip();
    void frameIsDrawn();
    void menuSelection_data();
    void menuSelection();
    void backgroundColour();
    void backgroundMarkerKeepsColour();
    void cursors_data();
    void cursors();
    void stacking();
    void hmiLock();
    void mousePress();
    void followsController();
    void exitAction();
};

void TestBaseWidget::newViewProperties()
{
    PlainView view;
    QCOMPARE(view.property("tovrenView").toInt(), 7);
    QCOMPARE(view.property("tovrenViewProtocol").toInt(), int(DeviceInfo::PROTOCOL_GENERAL));
    QCOMPARE(view.property("tovrenCommunication").toULongLong(), quint64(0));
    QCOMPARE(view.property("tovrenMenuAvailable").toBool(), false);
    // The text holds five fields parted by bars: width, colour as an unsigned decimal ARGB number,
    // pen, cap and join. Here 4278190080 is 0xFF000000, opaque black, so a new view has a black
    // frame of width 0.
    QCOMPARE(view.property("tovrenProperty_frameStyle").toString(), QStringLiteral("0|4278190080|0|0|0"));
    QCOMPARE(view.property("tovrenProperty_backgroundColor").value<QColor>(), QColor(Qt::transparent));
    QVERIFY(!view.isLoaded());
    QCOMPARE(BaseWidget::minimumWidgetSize(), QSize(50, 24));

    // Finalizing is what turns a view from not loaded to loaded, and the mode passed in can be
    // read back afterwards.
    view.finalizeLoad(BaseWidget::FINALIZE_DROPPED);
    QVERIFY(view.isLoaded());
    QCOMPARE(view.finalizeMode(), BaseWidget::FINALIZE_DROPPED);
}

void TestBaseWidget::frameStyleText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("colourValid");
    QTest::addColumn<quint32>("rgba");
    QTest::addColumn<int>("pen");
    QTest::addColumn<int>("cap");
    QTest::addColumn<int>("join");

    // With no colour field the colour stays invalid. A field that is present but empty or
    // unreadable, as in the rows further down, gives a valid colour with the value 0 instead.
    QTest::newRow("empty") << "" << 0 << false << 0u << 0 << 0 << 0;
    QTest::newRow("width only") << "3" << 3 << false << 0u << 0 << 0 << 0;
    // 4294901760 is 0xFFFF0000, opaque red; 1, 16 and 64 are Qt's SolidLine, SquareCap and
    // BevelJoin.
    QTest::newRow("all valid") << "2|4294901760|1|16|64" << 2 << true << 0xFFFF0000u << 1 << 16 << 64;
    // Each bad style falls back to 0 by itself, while width and colour are kept. The cap 48 is 16
    // and 32 together, two cap styles at once, and so not a style of its own.
    QTest::newRow("styles out of range") << "2|4294901760|7|48|200" << 2 << true << 0xFFFF0000u << 0 << 0 << 0;
    QTest::newRow("negative width") << "-5|0|0|0|0" << 0 << true << 0u << 0 << 0 << 0;
    QTest::newRow("widest the border dialogs offer") << "25|0|0|0|0" << 25 << true << 0u << 0 << 0 << 0;
    // Widths are held between 0 and 25: 26 becomes 25, just as -5 becomes 0 above.
    QTest::newRow("wider than the border dialogs offer") << "26|0|0|0|0" << 25 << true << 0u << 0 << 0 << 0;
    // Found by fuzzing stored options: a data label's minimum size overflowed on it.
    QTest::newRow("width beyond an int's half") << "1911681521|0|0|0|0" << 25 << true << 0u << 0 << 0 << 0;
    QTest::newRow("not numbers") << "x|red|dash|y|z" << 0 << true << 0u << 0 << 0 << 0;
    // Fields count by position: the empty second field does not move the 3 out of the pen's place,
    // and the missing cap and join become 0.
    QTest::newRow("empty parts") << "4||3" << 4 << true << 0u << 3 << 0 << 0;
    QTest::newRow("extra parts ignored") << "1|4278190335|2|32|128|99|junk" << 1 << true << 0xFF0000FFu << 2 << 32
                                        << 128;
    QTest::newRow("negative styles") << "1|4278190080|-1|-16|-64" << 1 << true << 0xFF000000u << 0 << 0 << 0;
}

void TestBaseWidget::frameStyleText()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(bool, colourValid);
    QFETCH(quint32, rgba);
    QFETCH(int, pen);
    QFETCH(int, cap);
    QFETCH(int, join);

    PlainView view;
    // Every value here differs from what the rows expect, so a field that the parser left alone
    // would show up as 9, green, 3, 32 or 128.
    view.adjustFrame(9, Qt::green, 3, 0x20, 0x80); // whatever was there before is replaced
    // setProperty returns true only for a declared property; for an unknown name it would add a
    // dynamic one and return false.
    QVERIFY(view.setProperty("tovrenProperty_frameStyle", text));
    QCOMPARE(view.frameWidth(), width);
    QCOMPARE(view.frameColor().isValid(), colourValid);
    // An invalid QColor still returns some rgba value, so the number is compared only where the
    // colour is valid.
    if (colourValid)
        QCOMPARE(quint32(view.frameColor().rgba()), rgba);
    QCOMPARE(view.framePenStyle(), pen);
    QCOMPARE(view.frameCapStyle(), cap);
    QCOMPARE(view.frameJoinStyle(), join);
}

void TestBaseWidget::frameStyleRoundTrip()
{
    PlainView view;
    view.adjustFrame(2, Qt::red, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const QString text = view.frameStyleProperty();
    QCOMPARE(text, QStringLiteral("2|4294901760|1|16|64"));

    // The second view starts from the defaults, so equal text at the end shows that reading undoes
    // writing in all five fields.
    PlainView restored;
    restored.setFrameStyleProperty(text);
    QCOMPARE(restored.frameStyleProperty(), text);
}

void TestBaseWidget::frameIsDrawn()
{
    PlainView view;
    view.resize(60, 40);
    const QColor blue(Qt::blue);

    // A QPen of width 0 still draws a one-pixel line in Qt, so a frame of width 0 has to be left
    // out on purpose, even with a solid pen and a colour set.
    view.setFrameStyleProperty(QStringLiteral("0|%1|1|0|0").arg(blue.rgba()));
    QImage image = view.grab().toImage();
    QVERIFY(image.pixelColor(1, 20) != blue);

    view.setFrameStyleProperty(QStringLiteral("4|%1|1|16|0").arg(blue.rgba()));
    image = view.grab().toImage();
    // On a 60 by 40 view a frame of 4 covers x from 0 to 3 and from 56 to 59, and y from 0 to 3.
    // The samples at x 1, x 58 and y 1 lie inside it, while (30, 20) is the middle and must stay
    // free.
    QCOMPARE(image.pixelColor(1, 20), blue);
    QCOMPARE(image.pixelColor(58, 20), blue);
    QCOMPARE(image.pixelColor(30, 1), blue);
    QVERIFY(image.pixelColor(30, 20) != blue);
}

void TestBaseWidget::menuSelection_data()
{
    QTest::addColumn<bool>("menuAvailable");
    QTest::addColumn<bool>("expected");
    QTest::newRow("view can own the bar") << true << true;
    QTest::newRow("view cannot own the bar") << false << false;
}

void TestBaseWidget::menuSelection()
{
    QFETCH(bool, menuAvailable);
    QFETCH(bool, expected);

    // The page is declared before its children, so they are destroyed first and take themselves
    // off it; the other way round the page would delete objects that live on the stack.
    QWidget page;
    PlainView view(&page, menuAvailable);
    PlainView above(&page);
    // Qt keeps child widgets in stacking order with the topmost last, so the view starts out below
    // the other one.
    QCOMPARE(page.children().last(), &above);

    // The write succeeds even when the view declines the bar, because the property exists; only
    // the getter tells whether the selection was taken.
    QVERIFY(view.setProperty("tovrenMenuSelected", true));
    QCOMPARE(view.getTovrenMenuSelected(), expected);
    // Only a view that takes the bar comes to the front.
    QCOMPARE(page.children().last() == &view, expected);

    // The page flag follows the same rule as the selection: a view that cannot own the bar keeps
    // it false even when told true.
    view.setTovrenMenuPageSelected(true);
    QCOMPARE(view.property("tovrenMenuPageSelected").toBool(), expected);

    view.setTovrenMenuSelected(false);
    QVERIFY(!view.getTovrenMenuSelected());
}

void TestBaseWidget::backgroundColour()
{
    PlainView view;
    // An invalid colour is refused with false and leaves the current background as it was.
    QVERIFY(!view.applyBackgroundColor(QColor()));
    QCOMPARE(view.backgroundColorProperty(), QColor(Qt::transparent));

    const QColor teal(0, 128, 128, 200);
    QVERIFY(view.setProperty("tovrenProperty_backgroundColor", teal));
    QCOMPARE(view.backgroundColorProperty(), teal);
    // The colour has to be in all three palette groups, or the view would change its look when its
    // window loses focus or it is disabled. The alpha of 200 must be kept as well.
    QCOMPARE(view.palette().brush(QPalette::Active, QPalette::Window).color(), teal);
    QCOMPARE(view.palette().brush(QPalette::Inactive, QPalette::Window).color(), teal);
    QCOMPARE(view.palette().brush(QPalette::Disabled, QPalette::Window).color(), teal);
    QCOMPARE(view.palette().brush(QPalette::Disabled, QPalette::Base).color(), teal);
}

void TestBaseWidget::backgroundMarkerKeepsColour()
{
    PlainView view;
    QVERIFY(!view.autoFillBackground());
    // The marker is a colour value that means "no change": the call turns filling on, yet the
    // stored background stays transparent.
    QVERIFY(view.setBackground(true, BaseWidget::backgroundMarkerColor()));
    QVERIFY(view.autoFillBackground());
    QCOMPARE(view.backgroundColorProperty(), QColor(Qt::transparent));

    // Filling and colour are independent: yellow is stored although filling is switched off by the
    // same call.
    QVERIFY(view.setBackground(false, Qt::yellow));
    QVERIFY(!view.autoFillBackground());
    QCOMPARE(view.backgroundColorProperty(), QColor(Qt::yellow));
}

void TestBaseWidget::cursors_data()
{
    // Positions run clockwise from the top left corner, 0 to 7, with 8 for the inside. Opposite
    // places share a resize cursor, such as 0 and 4, and a number beyond these gives the plain
    // arrow.
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("shape");
    QTest::newRow("top left") << 0 << int(Qt::SizeFDiagCursor);
    QTest::newRow("top") << 1 << int(Qt::SizeVerCursor);
    QTest::newRow("top right") << 2 << int(Qt::SizeBDiagCursor);
    QTest::newRow("right") << 3 << int(Qt::SizeHorCursor);
    QTest::newRow("bottom right") << 4 << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom") << 5 << int(Qt::SizeVerCursor);
    QTest::newRow("bottom left") << 6 << int(Qt::SizeBDiagCursor);
    QTest::newRow("left") << 7 << int(Qt::SizeHorCursor);
    QTest::newRow("inside") << 8 << int(Qt::SizeAllCursor);
    QTest::newRow("unknown") << 9 << int(Qt::ArrowCursor);
}

void TestBaseWidget::cursors()
{
    QFETCH(int, position);
    QFETCH(int, shape);
    PlainView view;
    QCOMPARE(int(view.getCursor(static_cast<BaseWidget::MousePositions>(position)).shape()), shape);
}

void TestBaseWidget::stacking()
{
    QWidget page;
    PlainView bottom(&page);
    PlainView middle(&page);
    PlainView top(&page);
    // Direct children come back in the order of the parent's child list, which is the stacking
    // order from bottom to top.
    const auto order = [&page] { return page.findChildren<BaseWidget*>(QString(), Qt::FindDirectChildrenOnly); };
    const QList<BaseWidget*> start{&bottom, &middle, &top};
    QCOMPARE(order(), start);

    // A view already at the end it is sent towards stays there, and the order does not wrap
    // around.
    bottom.stackBehind();
    top.stackBefore();
    QCOMPARE(order(), start);

    middle.stackBehind();
    QCOMPARE(order(), (QList<BaseWidget*>{&middle, &bottom, &top}));
    middle.stackBefore();
    QCOMPARE(order(), start);
    // The move is one step, not all the way: bottom, middle, top becomes middle, bottom, top, and
    // the top view keeps its place.
    bottom.stackBefore();
    QCOMPARE(order(), (QList<BaseWidget*>{&middle, &bottom, &top}));

    // A view without a parent has no siblings to move among; both calls must simply return.
    PlainView orphan;
    orphan.stackBehind();
    orphan.stackBefore();
}

void TestBaseWidget::hmiLock()
{
    SimDeviceManager devices;
    const SimDevicePtr device = devices.addDevice(42, QStringLiteral("KTR410"), DeviceInfo::PROTOCOL_GENERAL);
    QVERIFY(device);

    // The lock counts as set whenever no device can be asked: without a manager, without an id, or
    // with an id such as 7 that no device has. Only a present device that reports itself unlocked
    // clears it.
    PlainView withoutManager;
    QVERIFY(withoutManager.isDeviceHMILocked());

    BoundView view(&devices);
    QVERIFY2(view.isDeviceHMILocked(), "no device id");
    view.setTovrenCommunication(7);
    QVERIFY2(view.isDeviceHMILocked(), "id of a device that is not present");

    view.setTovrenCommunication(42);
    QVERIFY(view.connectionManager()->hasDevice());
    device->lockHMI(false);
    QVERIFY(!view.isDeviceHMILocked());
    device->lockHMI(true);
    QVERIFY(view.isDeviceHMILocked());
}

void TestBaseWidget::mousePress()
{
    SimDeviceManager devices;
    devices.addDevice(42, QStringLiteral("KTR410"), DeviceInfo::PROTOCOL_GENERAL);

    PlainView plain;
    plain.resize(100, 50);
    QSignalSpy plainSelect(&plain, &BaseWidget::selectRequired);
    // Only the left button selects; the right one must leave the signal alone.
    QTest::mousePress(&plain, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(plainSelect.count(), 0);
    QTest::mousePress(&plain, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(plainSelect.count(), 1);
    QCOMPARE(plainSelect.at(0).at(0).value<BaseWidget*>(), &plain);

    BoundView bound(&devices);
    bound.resize(100, 50);
    QSignalSpy boundSelect(&bound, &BaseWidget::selectRequired);
    QSignalSpy boundConnect(&bound, &BaseWidget::connectRequired);
    // While no device is connected, a left press asks for a connection instead of a selection, and
    // passes the press position as the second argument.
    QTest::mousePress(&bound, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    QCOMPARE(boundSelect.count(), 0);
    QCOMPARE(boundConnect.count(), 1);
    QCOMPARE(boundConnect.at(0).at(1).toPoint(), QPoint(10, 20));

    // With device 42 present the same press selects the view, and the connect count stays at the 1
    // from before.
    bound.setTovrenCommunication(42);
    QTest::mousePress(&bound, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    QCOMPARE(boundSelect.count(), 1);
    QCOMPARE(boundConnect.count(), 1);
}

void TestBaseWidget::followsController()
{
    tovren::test::FakeApplication fake;
    GuiController controller(fake.application());
    QVERIFY(controller.init(false));
    PlainView view(nullptr, false, &controller);
    QCOMPARE(view.guiController(), &controller);
    QCOMPARE(view.applicationPath(), fake.application()->applicationRootDir());

    // The view is never called directly here: changes to the application reach it through the
    // controller, and each must arrive exactly once.
    fake.setAccessLevel(RightsManager::EXPERT);
    QCOMPARE(view.accessLevelChanges, 1);
    fake.application()->setApplicationRootDir(fake.rootDir() + QStringLiteral("/elsewhere"));
    QCOMPARE(view.pathChanges, 1);
    QCOMPARE(view.applicationPath(), fake.rootDir() + QStringLiteral("/elsewhere"));
    controller.done();
}

void TestBaseWidget::exitAction()
{
    OXMAWidget page;
    PlainView onPage(&page);
    QVERIFY(onPage.getExitAction());
    QCOMPARE(onPage.getExitAction(), page.appExitAction());

    // The capture has to exist before the failing lookup, since the exact list below expects that
    // single warning and nothing else.
    tovren::test::LogCapture log(QStringLiteral("tovren.Quorvel.BaseWidget"));
    PlainView alone;
    QCOMPARE(alone.getExitAction(), nullptr);
    QCOMPARE(log.texts(QStringLiteral("WARN")), QStringList{QStringLiteral("retrieving application exit action failed!")});
}

QUORVEL_TEST_MAIN(TestBaseWidget)
#include "tst_basewidget.moc"
