/*
 * Checks the indicator mostly by its pixels: a rig places it in a page at a fixed size, brings the
 * device and the optional master into a state, and compares colours in a grabbed image. Mouse
 * presses are sent straight to the widget, while a ChoosingMenuRun alive in the test records what
 * the menu offers and makes the choice, so no operator is needed. Tables pass Step functions that
 * run on a fresh rig. The last test swaps devices and counts the receivers of their lock signal.
 */
#include "core/DeviceConnectionManager.h"
#include "core/ViewHelpers.h"
#include "gui/ui/src/Middleware/management/DeviceSelectionManager.h"
#include "gui/ui/src/Quorvel/info/DeviceIndicatorWidget.h"
#include "platform/sim/SimDevice.h"
#include "tests/support/ChoosingMenuRun.h"
#include "tests/support/EventTypeCounter.h"
#include "tests/support/ImageProbe.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

using namespace tovren::test;
using tovren::Application::Device;
using tovren::Application::RightsManager;
using tovren::Application::sim::SimDevice;
using tovren::Application::sim::SimDeviceManager;
using tovren::Application::sim::SimDevicePtr;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::info::DeviceIndicatorWidget;

namespace {

constexpr quint32 DeviceId = 0x0A410001;
constexpr quint32 OtherId = 0x0A410002;
// Pixels are compared with these for exact equality. The padlock's grey is not pure black, so it
// cannot be mistaken for the name, which is counted as Qt::black.
const QColor Grey("#cccccc");
const QColor Red("#ff3333");
const QColor Orange("#ff9900");
const QColor Green("#00cc00");
const QColor Padlock("#333333");

// A simulated device that tells how many connections its panel-lock signal has.
class CountingDevice : public SimDevice
{
public:
    using SimDevice::SimDevice;
    // receivers() is protected in QObject, so it takes a subclass to read it from a test.
    int lockReceivers() const { return receivers(SIGNAL(lockHMIStateChanged())); }
};

// The manager creates plain simulated devices, so one is made just to copy its info and protocols
// into the counting subclass. The protocols are set separately because the constructor takes the
// device info alone.
QSharedPointer<CountingDevice> countingDevice(quint32 id)
{
    const SimDevicePtr plain = SimDeviceManager::createDevice(id, QStringLiteral("KTR410"),
                                                              SimDeviceManager::protocolsOfFamily("KTR410"));
    QSharedPointer<CountingDevice> device(new CountingDevice(plain->deviceInfo()));
    device->setProtocols(plain->supportedProtocols());
    return device;
}

// An indicator made by the page through the factory, bound to a simulated device, for an
// administrator (who may connect by hand) unless told otherwise.
struct Rig
{
    // The device is added before the fixture starts and the indicator is bound last, so it finds
    // its device present. If the page makes no indicator, the pointer stays null and tests stop at
    // their first QVERIFY.
    explicit Rig(RightsManager::AccessLevel level = RightsManager::ADMINISTRATOR, int width = 140)
        : f(level)
    {
        device = f.fake.addDevice(DeviceId, QStringLiteral("KTR410"));
        f.start();
        indicator = qobject_cast<DeviceIndicatorWidget*>(f.page->addBaseWidget(ViewHelpers::VIEW_DEVICE_INDICATOR));
        if (!indicator)
            return;
        // The pixel positions in the tests rest on this size. The height stays 72, while the width
        // varies to show what is anchored to the right edge.
        indicator->setGeometry(10, 10, width, 72);
        indicator->setTovrenCommunication(DeviceId);
    }
    tovren::Quorvel::management::DeviceSelectionManager* selection() const
    {
        return f.controller.deviceSelectionManager();
    }
    // The selection manager as master, with the device marked as connected by hand or not.
    void useMaster(bool manual)
    {
        // The master is handed over first and then marked either way, so "not by hand" is an
        // explicit entry and not just a missing one.
        indicator->setManualConnectedMaster(selection());
        selection()->connectDeviceManually(DeviceId, manual);
    }
    // grab() paints the widget whether it is shown or not, so most tests need no exposed page.
    // That paint also reaches an EventTypeCounter, so read a paint count before taking the next
    // image.
    QImage image() const { return indicator->grab().toImage(); }
    void press(Qt::MouseButton button, const QPoint& at = QPoint(20, 10)) const
    {
        // The default point (20, 10) lies within the top 22 rows, where the box is drawn.
        QTest::mousePress(indicator, button, Qt::NoModifier, at);
    }

    // Declared first, so it is built before and destroyed after the device pointer. The page
    // belongs to it, and the indicator below is a plain pointer into that page.
    PageFixture f;
    SimDevicePtr device;
    DeviceIndicatorWidget* indicator = nullptr;
};

using Step = std::function<void(Rig&)>;

// Takes a plain int so that rows can use values beyond the known states, such as 7. The values are
// captured by copy because the step runs long after this call has returned.
Step toState(int state, bool alive = true, bool locked = false)
{
    return [state, alive, locked](Rig& rig) {
        rig.device->moveToConnectState(static_cast<Device::CONNECT_STATE>(state));
        rig.device->setAlive(alive);
        rig.device->lockHMI(locked);
    };
}

// The master as the row says (-1 none, 0 set and not by hand, 1 set and by hand), then the row's step.
void prepare(Rig& rig, int master, const Step& step)
{
    // The master is in place before the step runs, so the device changes state with the by-hand
    // mark already known.
    if (master >= 0)
        rig.useMaster(master == 1);
    step(rig);
}

// Shows the page so that repaints happen as events; false when it was not exposed.
bool expose(Rig& rig)
{
    // A hidden widget gets no paint events from update(), so tests that count repaints must call
    // this first.
    rig.f.page->show();
    return QTest::qWaitForWindowExposed(rig.f.page);
}

} // namespace

Q_DECLARE_METATYPE(Step)

// The device indicator box: its colours, padlock, selection and the menu with which an operator
// connects and disconnects the device by hand.
class TestDeviceIndicatorWidget : public QObject
{
    Q_OBJECT

private slots:
    void contract();
    void boxColour_data();
    void boxColour();
    void aliveChangeRepaints();
    void nameAndSelectionProperties();
    void padlock_data();
    void padlock();
    void pressesNeedPrivilege_data();
    void pressesNeedPrivilege();
    void menuEntries_data();
    void menuEntries();
    void menuChoice_data();
    void menuChoice();
    void privilegeCheckedAgainAtTheChoice();
    void oneLockConnectionToThePresentDevice();
};

void TestDeviceIndicatorWidget::contract()
{
    Rig rig;
    QVERIFY(rig.indicator);
    QCOMPARE(rig.indicator->property("tovrenView").toInt(), 15);
    QCOMPARE(rig.indicator->property("tovrenViewProtocol").toInt(), 0);
    // The id comes back as 64 bits, and QCOMPARE wants the same type on both sides, hence the
    // cast.
    QCOMPARE(rig.indicator->getTovrenCommunication(), quint64(DeviceId));
    QCOMPARE(rig.indicator->sizeHint(), QSize(140, 72));
    QVERIFY(!rig.indicator->statusOverlay());
    // Being present and being connected are separate: the bound device is there from the start,
    // but counts as connected only after finishConnecting().
    QVERIFY(rig.indicator->connectionManager()->hasDevice());
    QVERIFY(!rig.indicator->isDeviceConnected());
    rig.device->finishConnecting();
    QVERIFY(rig.indicator->isDeviceConnected());
    // Neither property is a stored view option.
    QVERIFY(!QByteArray(rig.indicator->metaObject()->property(
                            rig.indicator->metaObject()->indexOfProperty("displayName")).name())
                 .startsWith("tovrenProperty"));
}

void TestDeviceIndicatorWidget::boxColour_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("master");   // -1 none, 0 set and not by hand, 1 set and by hand
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QColor>("colour");
    // In states 0 and 1 and beyond 4 the by-hand mark decides: state 0 is Grey with master 0 and
    // Red with master 1. State 2 is Red even without a master, and state 4 is Green while the
    // device is alive.
    QTest::newRow("factory alone, 0") << toState(0) << -1 << false << Grey;
    QTest::newRow("factory alone, 1") << toState(1) << -1 << false << Grey;
    QTest::newRow("0, not by hand") << toState(0) << 0 << false << Grey;
    QTest::newRow("0, by hand") << toState(0) << 1 << false << Red;
    QTest::newRow("1, by hand") << toState(1) << 1 << false << Red;
    QTest::newRow("2, lost") << toState(2, false) << -1 << false << Red;
    QTest::newRow("3, connecting") << toState(3) << 0 << false << Orange;
    QTest::newRow("4, alive") << toState(4) << 0 << false << Green;
    QTest::newRow("4, not alive") << toState(4, false) << 1 << false << Red;
    QTest::newRow("beyond 4, not by hand") << toState(7) << 0 << false << Grey;
    QTest::newRow("beyond 4, by hand") << toState(7) << 1 << false << Red;
    QTest::newRow("4, alive, selected") << toState(4) << 0 << true << Green;
    QTest::newRow("0, factory alone, selected") << toState(0) << -1 << true << Grey;
}

void TestDeviceIndicatorWidget::boxColour()
{
    QFETCH(Step, step);
    QFETCH(int, master);
    QFETCH(bool, selected);
    QFETCH(QColor, colour);
    Rig rig;
    QVERIFY(rig.indicator);
    prepare(rig, master, step);
    rig.indicator->setSelected(selected);
    const QImage shot = rig.image();
    // In RGB: the toolkit's lighter and darker colours come in HSV.
    const QColor fill((selected ? colour.lighter(115) : colour).rgb());
    QCOMPARE(QColor(shot.pixel(4, 4)), fill);
    QCOMPARE(QColor(shot.pixel(100, 18)), fill);
    // The border: 2 wide and wholly on the first column, or 1 wide and half on it.
    const QColor edge(shot.pixel(0, 11));
    // A line centred on x = 0 covers -1 to 1 when 2 wide, so column 0 has the pure darker colour.
    // When 1 wide it covers -0.5 to 0.5, and column 0 gets a mixture. Equality therefore holds for
    // the unselected box alone, and column 1 is plain fill in both cases.
    QCOMPARE(edge == QColor(fill.darker(150).rgb()), !selected);
    QVERIFY(edge != fill);
    QCOMPARE(QColor(shot.pixel(1, 11)), fill);
    // Only the top 22 rows are the box; no name was given, so nothing is written in it.
    QVERIFY(QColor(shot.pixel(70, 23)) != fill);
    QCOMPARE(ImageProbe::count(shot, Qt::black, QRect(2, 2, 136, 18)), 0);
}

// The repaint comes from the alive signal, without another event.
void TestDeviceIndicatorWidget::aliveChangeRepaints()
{
    Rig rig;
    QVERIFY(rig.indicator);
    QVERIFY(expose(rig));
    rig.device->finishConnecting();
    // Starts from not alive, so that the later setAlive(true) is a real change and turns Red into
    // Green.
    rig.device->setAlive(false);
    QCoreApplication::processEvents();
    QCOMPARE(QColor(rig.image().pixel(4, 4)), Red);
    // Counting starts after the pending events were handled and the image was taken; earlier
    // paints would otherwise satisfy the check.
    EventTypeCounter paints(rig.indicator, QEvent::Paint);
    rig.device->setAlive(true);
    QCoreApplication::processEvents();
    QVERIFY(paints.count > 0);
    QCOMPARE(QColor(rig.image().pixel(4, 4)), Green);
}

void TestDeviceIndicatorWidget::nameAndSelectionProperties()
{
    Rig rig;
    QVERIFY(rig.indicator);
    QSignalSpy names(rig.indicator, &DeviceIndicatorWidget::displayNameChanged);
    QSignalSpy selections(rig.indicator, &DeviceIndicatorWidget::selectedChanged);
    // setProperty() returns true for a declared, writable property only. The direct call after it
    // repeats the same name and must stay silent, so the count remains 1.
    QVERIFY(rig.indicator->setProperty("displayName", QStringLiteral("Line A")));
    rig.indicator->setDisplayName(QStringLiteral("Line A"));
    QCOMPARE(names.count(), 1);
    QVERIFY(rig.indicator->setProperty("selected", true));
    rig.indicator->setSelected(true);
    QCOMPARE(selections.count(), 1);
    rig.indicator->setSelected(false);
    QCOMPARE(selections.count(), 2);
    // The name in black, centred in the box.
    const QRect ink = ImageProbe::inkOf(rig.image().copy(2, 2, 136, 18), Grey);
    QVERIFY(ink.isValid());
    // The cut-out is 136 wide, so its middle is 68. The 2 pixels of tolerance allow for the uneven
    // shape of the letters.
    QVERIFY(qAbs((ink.left() + ink.right()) / 2 - 68) <= 2);
    QVERIFY(ImageProbe::count(rig.image(), Qt::black, QRect(2, 2, 136, 18)) > 0);
}

void TestDeviceIndicatorWidget::padlock_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("shown");
    // The padlock needs state 4, an alive device and the lock together; each row that expects none
    // takes away one of the three.
    QTest::newRow("connected, alive, locked") << toState(4, true, true) << 140 << true;
    QTest::newRow("the same in a wider box") << toState(4, true, true) << 200 << true;
    QTest::newRow("connected, not alive, locked") << toState(4, false, true) << 140 << false;
    QTest::newRow("connecting, locked") << toState(3, true, true) << 140 << false;
    QTest::newRow("connected, alive, not locked") << toState(4, true, false) << 140 << false;
}

void TestDeviceIndicatorWidget::padlock()
{
    QFETCH(Step, step);
    QFETCH(int, width);
    QFETCH(bool, shown);
    Rig rig(RightsManager::ADMINISTRATOR, width);
    QVERIFY(rig.indicator);
    step(rig);
    const QImage shot = rig.image();
    QCOMPARE(ImageProbe::count(shot, Padlock) > 0, shown);
    if (!shown)
        return;
    // The body starts 12 pixels from the right edge; the shackle sits above it.
    QCOMPARE(QColor(shot.pixel(width - 12, 10)), Padlock);
    QVERIFY(QColor(shot.pixel(width - 13, 10)) != Padlock);
    QCOMPARE(ImageProbe::count(shot, Padlock, QRect(0, 0, width - 12, 22)), 0);
    // Looks at rows 5 to 7 above the body for anything that is not the Green fill of a connected,
    // alive device.
    QVERIFY(ImageProbe::inkOf(shot.copy(width - 12, 5, 8, 3), Green).isValid());
}

void TestDeviceIndicatorWidget::pressesNeedPrivilege_data()
{
    QTest::addColumn<RightsManager::AccessLevel>("level");
    QTest::addColumn<bool>("granted");
    QTest::newRow("expert") << RightsManager::EXPERT << false;
    QTest::newRow("administrator") << RightsManager::ADMINISTRATOR << true;
}

void TestDeviceIndicatorWidget::pressesNeedPrivilege()
{
    QFETCH(RightsManager::AccessLevel, level);
    QFETCH(bool, granted);
    Rig rig(level);
    QVERIFY(rig.indicator);
    // Must exist before the right press, as it stands in for the operator while the menu runs.
    ChoosingMenuRun run;
    QSignalSpy selects(rig.indicator, &DeviceIndicatorWidget::itemSelectRequired);
    rig.press(Qt::LeftButton);
    rig.press(Qt::MiddleButton);
    // One signal for the left and middle presses together: the middle button selects nothing, even
    // with the privilege.
    QCOMPARE(selects.count(), granted ? 1 : 0);
    if (granted)
        QCOMPARE(selects.first().first().toInt(), int(DeviceId));
    rig.press(Qt::RightButton, QPoint(30, 12));
    // Without the privilege the menu is not even opened, rather than opened with fewer entries.
    QCOMPARE(run.runs, granted ? 1 : 0);
    if (granted)
        QCOMPARE(run.globalPos, rig.indicator->mapToGlobal(QPoint(30, 12)));
}

void TestDeviceIndicatorWidget::menuEntries_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("master");
    QTest::addColumn<QStringList>("entries");
    // Entries read text=id. The ids are the choices used in menuChoice: 0 connects, 1 disconnects
    // and 2 removes the auto-connect.
    const QStringList connectOnly{"Connect=0"};
    const QStringList connectAndRemove{"Connect=0", "Remove Auto-Connect=2"};
    QTest::newRow("connected") << toState(4) << 1 << QStringList{"Disconnect=1"};
    QTest::newRow("disconnected, neither") << toState(0) << 0 << connectOnly;
    QTest::newRow("disconnected, by hand") << toState(0) << 1 << connectAndRemove;
    QTest::newRow("failed, no master") << toState(1) << -1 << connectOnly;
    // A lost device offers the removal whatever the master says, whereas states 0 and 3 offer it
    // only with the by-hand mark.
    QTest::newRow("lost: auto") << toState(2) << 0 << connectAndRemove;
    QTest::newRow("lost, no master: auto") << toState(2) << -1 << connectAndRemove;
    QTest::newRow("connecting, neither") << toState(3) << 0 << connectOnly;
    QTest::newRow("connecting, by hand") << toState(3) << 1 << connectAndRemove;
    // The menu still runs once for an unknown state, but it is empty.
    QTest::newRow("beyond the known states") << toState(7) << 1 << QStringList();
}

void TestDeviceIndicatorWidget::menuEntries()
{
    QFETCH(Step, step);
    QFETCH(int, master);
    QFETCH(QStringList, entries);
    Rig rig;
    QVERIFY(rig.indicator);
    prepare(rig, master, step);
    ChoosingMenuRun run;
    rig.press(Qt::RightButton);
    QCOMPARE(run.runs, 1);
    QCOMPARE(run.entries, entries);
    QVERIFY(run.styleSheet.contains(QLatin1String("QMenu::item:selected {    background-color: #004686;")));
    // The style stays on the indicator.
    QCOMPARE(rig.indicator->styleSheet(), run.styleSheet);
}

void TestDeviceIndicatorWidget::menuChoice_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("choice");
    // Runs while the menu is open, before the choice takes effect, to show that the device is
    // looked at again at that point.
    QTest::addColumn<Step>("meanwhile");
    QTest::addColumn<int>("activations");
    QTest::addColumn<int>("disconnections");
    QTest::addColumn<QList<int>>("announced");   // 0 connected by hand, 1 disconnected by hand
    const Step nothing = [](Rig&) {};
    QTest::newRow("connect") << toState(0) << 0 << nothing << 1 << 0 << QList<int>{0};
    QTest::newRow("connect while connecting") << toState(3) << 0 << nothing << 1 << 0 << QList<int>{0};
    // The entry was right when the menu opened, but the device is connected by the time of the
    // choice, so nothing is requested or announced.
    QTest::newRow("connect, but connected meanwhile")
        << toState(0) << 0 << Step([](Rig& rig) { rig.device->finishConnecting(); }) << 0 << 0 << QList<int>{};
    QTest::newRow("disconnect") << toState(4) << 1 << nothing << 0 << 1 << QList<int>{1};
    // Removing the auto-connect takes the same course as a disconnect: one disconnect request and
    // the same signal, though the device was not connected.
    QTest::newRow("remove auto-connect") << toState(2) << 2 << nothing << 0 << 1 << QList<int>{1};
    QTest::newRow("no choice") << toState(4) << -1 << nothing << 0 << 0 << QList<int>{};
    QTest::newRow("device gone meanwhile")
        << toState(4) << 1 << Step([](Rig& rig) { rig.f.fake.deviceManager()->removeDevice(DeviceId); }) << 0 << 0
        << QList<int>{};
}

void TestDeviceIndicatorWidget::menuChoice()
{
    QFETCH(Step, step);
    QFETCH(int, choice);
    QFETCH(Step, meanwhile);
    QFETCH(int, activations);
    QFETCH(int, disconnections);
    QFETCH(QList<int>, announced);
    Rig rig;
    QVERIFY(rig.indicator);
    step(rig);
    // Keeps the order and number of both signals in one list, so an extra or doubled announcement
    // fails the comparison too.
    QList<int> heard;
    connect(rig.indicator, &DeviceIndicatorWidget::deviceConnectedManually, this, [&heard](quint64 id) {
        QCOMPARE(id, quint64(DeviceId));
        heard << 0;
    });
    connect(rig.indicator, &DeviceIndicatorWidget::deviceDisconnectedManually, this, [&heard](quint64 id) {
        QCOMPARE(id, quint64(DeviceId));
        heard << 1;
    });
    // Read after the step, so that whatever bringing the device into its state added to the count
    // is left out of the difference.
    const int disconnectsBefore = rig.device->disconnectRequestCount();
    ChoosingMenuRun run(choice, [&rig, meanwhile] { meanwhile(rig); });
    rig.press(Qt::RightButton);
    QCOMPARE(run.runs, 1);
    QCOMPARE(rig.device->activateRequestCount(), activations);
    QCOMPARE(rig.device->disconnectRequestCount() - disconnectsBefore, disconnections);
    if (disconnections)
        QVERIFY(rig.device->isDisconnected());
    QCOMPARE(heard, announced);
}

// The menu was opened under the privilege; the level drops before the choice.
void TestDeviceIndicatorWidget::privilegeCheckedAgainAtTheChoice()
{
    Rig rig;
    QVERIFY(rig.indicator);
    rig.device->finishConnecting();
    QSignalSpy disconnected(rig.indicator, &DeviceIndicatorWidget::deviceDisconnectedManually);
    LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());
    // The level drops to expert while the menu is open, so the press itself was still allowed.
    ChoosingMenuRun run(DeviceIndicatorWidget::DISCONNECT_ENTRY,
                        [&rig] { rig.f.fake.setAccessLevel(RightsManager::EXPERT); });
    rig.press(Qt::RightButton);
    // Shows that the menu did run: the refusal belongs to the choice and not to the press.
    QCOMPARE(run.runs, 1);
    QCOMPARE(rig.device->disconnectRequestCount(), 0);
    QVERIFY(rig.device->isConnected());
    QCOMPARE(disconnected.count(), 0);
    // The refused choice leaves exactly one warning in this log, so it does not pass silently.
    QCOMPARE(assertions.messages(QStringLiteral("WARN")).size(), 1);
}

// However often the device comes and goes, the indicator listens to the lock of the present one only.
void TestDeviceIndicatorWidget::oneLockConnectionToThePresentDevice()
{
    Rig rig;
    QVERIFY(rig.indicator);
    // The test keeps its own shared pointers, so the devices outlive their removal from the
    // manager and can still be asked for their receivers.
    const auto first = countingDevice(OtherId);
    const auto second = countingDevice(OtherId + 1);
    QVERIFY(rig.f.fake.deviceManager()->addDevice(first));
    QVERIFY(rig.f.fake.deviceManager()->addDevice(second));
    rig.indicator->setTovrenCommunication(OtherId);
    QCOMPARE(first->lockReceivers(), 1);
    // Gone and back: present again, still once.
    QVERIFY(rig.f.fake.deviceManager()->removeDevice(OtherId));
    QCOMPARE(first->lockReceivers(), 0);
    QVERIFY(rig.f.fake.deviceManager()->addDevice(first));
    // A connection made anew without the old one having been dropped would give 2 here.
    QCOMPARE(first->lockReceivers(), 1);
    rig.indicator->setTovrenCommunication(OtherId + 1);
    QCOMPARE(first->lockReceivers(), 0);
    QCOMPARE(second->lockReceivers(), 1);
    rig.indicator->setTovrenCommunication(OtherId);
    QCOMPARE(first->lockReceivers(), 1);
    QCOMPARE(second->lockReceivers(), 0);
    // The lock of the present device repaints.
    QVERIFY(expose(rig));
    // Connecting repaints as well, so it is done and its events handled before the counter starts.
    first->finishConnecting();
    QCoreApplication::processEvents();
    EventTypeCounter paints(rig.indicator, QEvent::Paint);
    // The device left behind is locked first, while the count is still 0. After the present
    // device's repaint the counter could no longer tell the two apart.
    second->lockHMI(true);
    QCoreApplication::processEvents();
    QCOMPARE(paints.count, 0);
    first->lockHMI(true);
    QCoreApplication::processEvents();
    QVERIFY(paints.count > 0);
}

QUORVEL_TEST_MAIN(TestDeviceIndicatorWidget)

#include "tst_DeviceIndicatorWidget.moc"
