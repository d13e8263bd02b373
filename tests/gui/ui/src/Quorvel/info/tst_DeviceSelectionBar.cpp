/*
 * Drives a device selection bar through Qt Test and reads the outcome back from the bar, the
 * selection manager, the simulated devices or a captured log. Most cases build a fresh page and
 * bar, act on them by mouse presses, slots invoked by name, page resizes or direct calls, and
 * check at once. An indicator leaves the bar's list as soon as its device is gone, but the object
 * itself lives until deferred deletions are delivered, so the removal cases check those two
 * moments separately. The docking cases depend on the page being shown, because a hidden widget
 * gets its resize events late.
 */
#include "core/DeviceConnectionManager.h"
#include "core/GuiController.h"
#include "core/ViewHelpers.h"
#include "gui/ui/src/Middleware/management/DeviceSelectionManager.h"
#include "gui/ui/src/Quorvel/info/DeviceIndicatorWidget.h"
#include "gui/ui/src/Quorvel/info/DeviceSelectionBar.h"
#include "platform/application/settings/TovrenSettings.h"
#include "platform/sim/SimDevice.h"
#include "tests/support/ChoosingMenuRun.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QAbstractButton>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QtTest>

#include <functional>

using namespace tovren::test;
using tovren::Application::RightsManager;
using tovren::Application::sim::SimDevicePtr;
using tovren::Quorvel::GuiController;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::info::DeviceIndicatorWidget;
using tovren::Quorvel::info::DeviceSelectionBar;

namespace {

// In number, FirstId < ThirdId < SecondId, so a list sorted by id differs from one in the order of
// these names. All three fit in a positive int, which keeps them intact when they are cast for
// onItemSelectRequired.
constexpr quint32 FirstId = 0x0A410001;
constexpr quint32 SecondId = 0x0A520001;
constexpr quint32 ThirdId = 0x0A410003;
// The docking rows and size checks count on this width; the page's last column is therefore 799.
constexpr int PageWidth = 800;

// A page 800 pixels wide with a selection bar made by the page through the factory, on the
// simulated network, for an administrator unless told otherwise.
struct Rig
{
    // The ids are added to the network before the page starts and before the bar exists, so the
    // bar meets them at construction. With an empty list the bar starts with no indicators, and
    // later devices reach it while it is running.
    explicit Rig(RightsManager::AccessLevel level = RightsManager::ADMINISTRATOR, const QList<quint32>& ids = {})
        : f(level)
    {
        for (const quint32 id : ids)
            devices.append(f.fake.addDevice(id, id == SecondId ? QStringLiteral("KTR520") : QStringLiteral("KTR410")));
        f.start();
        f.page->resize(PageWidth, 600);
        // The cast yields null if the page returns nothing or a widget of another type, so tests
        // check bar before using it.
        bar = qobject_cast<DeviceSelectionBar*>(f.page->addBaseWidget(ViewHelpers::VIEW_DEVICE_SELECTION_BAR));
    }
    QList<quint32> shownIds() const
    {
        // Keeps the bar's own order, since several tests compare the sequence and not just the
        // set. Ids are narrowed to quint32 to match the constants above.
        QList<quint32> ids;
        for (DeviceIndicatorWidget* indicator : bar->indicators())
            ids << quint32(indicator->getTovrenCommunication());
        return ids;
    }
    // Returns null for an id that has no indicator; selectionToggles relies on that to tell known
    // keys from unknown ones.
    DeviceIndicatorWidget* indicator(quint32 id) const
    {
        for (DeviceIndicatorWidget* indicator : bar->indicators()) {
            if (indicator->getTovrenCommunication() == id)
                return indicator;
        }
        return nullptr;
    }
    QAbstractButton* findButton() const
    {
        return bar->findChild<QAbstractButton*>(QStringLiteral("buttonFindDevices"));
    }
    tovren::Quorvel::management::DeviceSelectionManager* selection() const
    {
        return f.controller.deviceSelectionManager();
    }
    // Delivers pending deleteLater() requests without waiting for an event loop, so a QPointer can
    // be checked on the next line.
    static void deleteLaterNow() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Declared before devices and so destroyed after them: the device handles are released first.
    // The bar pointer is only borrowed, and the rig never deletes it.
    PageFixture f;
    // Follows the order of the ids given to the constructor; a test that adds devices later
    // appends them itself, so first() and last() stay meaningful.
    QList<SimDevicePtr> devices;
    DeviceSelectionBar* bar = nullptr;
};

using BarStep = std::function<void(DeviceSelectionBar*)>;

} // namespace

// Lets a step be stored as a test data column and fetched again. The macro has to stand outside
// any namespace, though the alias is declared inside one.
Q_DECLARE_METATYPE(BarStep)

// The device selection bar: indicators that follow the device manager, the selection among them,
// the manual connection, the find button, and docking to the page's top edge.
class TestDeviceSelectionBar : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order declared here. One ending in _data is not a test
    // of its own but fills the rows for the slot with the same stem.
    void form();
    void followsTheDeviceManager();
    void remembersDevicesAtConstruction();
    void selectionToggles_data();
    void selectionToggles();
    void manualConnectionReachesTheSelectionManager();
    void findButtonByPrivilege();
    void docking_data();
    void docking();
    void pageResizeDocks();
    void droppedAtItsFixedPlace();
    void lastUndockedRectStoredWithThePage();
    void removedWhileItsMenuRuns_data();
    void removedWhileItsMenuRuns();
    void removedWhileItEmits();
    void withoutControllerDoesNothing_data();
    void withoutControllerDoesNothing();
};

// Fixes the state of a bar that has just been added to a page without devices: view properties,
// size limits, docking state and the look of the find button.
void TestDeviceSelectionBar::form()
{
    Rig rig;
    QVERIFY(rig.bar);
    QCOMPARE(rig.bar->property("tovrenView").toInt(), 16);
    QCOMPARE(rig.bar->property("tovrenViewProtocol").toInt(), 0);
    QCOMPARE(rig.bar->property("dockingWidget").toBool(), true);
    QVERIFY(rig.bar->hasFixPosition());
    QVERIFY(!rig.bar->isDocked());
    QVERIFY(!rig.bar->connectionManager());
    QVERIFY(!rig.bar->statusOverlay());
    // Setting an id on the bar has no effect: the value read back is still 0, unlike the
    // indicators, which do carry a device id.
    rig.bar->setTovrenCommunication(FirstId);
    QCOMPARE(rig.bar->getTovrenCommunication(), quint64(0));
    QCOMPARE(rig.bar->minimumSize(), QSize(120, 40));
    QCOMPARE(rig.bar->maximumHeight(), 40);
    // The preferred width is that of the page, 800 here. The bar built at the end of this test
    // without a page falls back to 200, with the same height of 80.
    QCOMPARE(rig.bar->sizeHint(), QSize(PageWidth, 80));
    QCOMPARE(rig.bar->minimumSizeHint(), QSize(220, 40));
    // The rectangle a new bar starts with, before any resize has reached it.
    QCOMPARE(rig.bar->lastUndockedRect(), QRect(0, 0, 630, 40));
    QAbstractButton* find = rig.findButton();
    QVERIFY(find);
    QVERIFY(find->text().isEmpty());
    QCOMPARE(find->iconSize(), QSize(32, 32));
    // The button has no text, so the icon is all it shows; an icon whose image could not be loaded
    // would give a null pixmap here.
    QVERIFY(!find->icon().pixmap(32, 32).isNull());
    QVERIFY(qobject_cast<QPushButton*>(find)->isFlat());
    DeviceSelectionBar alone(nullptr, nullptr);
    QCOMPARE(alone.sizeHint(), QSize(200, 80));
}

void TestDeviceSelectionBar::followsTheDeviceManager()
{
    Rig rig;
    QVERIFY(rig.bar);
    QVERIFY(rig.shownIds().isEmpty());
    // SecondId is added first on purpose of the order check: sorting by id would put FirstId in
    // front.
    rig.devices << rig.f.fake.addDevice(SecondId, QStringLiteral("KTR520"));
    rig.devices << rig.f.fake.addDevice(FirstId, QStringLiteral("KTR410"));
    // In the order they came, bound to their device, named after it, with the manager as master.
    QCOMPARE(rig.shownIds(), (QList<quint32>{SecondId, FirstId}));
    DeviceIndicatorWidget* first = rig.indicator(FirstId);
    // FirstId was appended last, so devices.last() is the device behind this indicator.
    QCOMPARE(first->displayName(), rig.devices.last()->deviceInfo()->getDeviceName());
    QCOMPARE(first->deviceInfo(), rig.devices.last()->deviceInfo());
    QVERIFY(first->connectionManager()->hasDevice());
    QVERIFY(rig.bar->isAncestorOf(first));

    // Selected before its device is removed, to show that removal also clears the bar's selection.
    // The QPointer turns null only when the indicator is really destroyed, which comes after it
    // has left the list.
    QPointer<DeviceIndicatorWidget> gone = rig.indicator(SecondId);
    QMetaObject::invokeMethod(rig.bar, "onItemSelectRequired", Q_ARG(int, int(SecondId)));
    QCOMPARE(rig.bar->selectedIndicator(), gone.data());
    QVERIFY(rig.f.fake.deviceManager()->removeDevice(SecondId));
    QCOMPARE(rig.shownIds(), QList<quint32>{FirstId});
    QVERIFY(!rig.bar->selectedIndicator());
    QVERIFY(gone);
    Rig::deleteLaterNow();
    QVERIFY(!gone);
}

void TestDeviceSelectionBar::remembersDevicesAtConstruction()
{
    // Added as Third, Second, First, which matches neither the ascending order expected below nor
    // its reverse, so the order of arrival cannot pass for sorting.
    Rig rig(RightsManager::ADMINISTRATOR, {ThirdId, SecondId, FirstId});
    QVERIFY(rig.bar);
    // The selection manager's devices, in its order: ascending ids.
    QCOMPARE(rig.shownIds(), (QList<quint32>{FirstId, ThirdId, SecondId}));
    // Nothing twice when the manager reports again.
    rig.bar->updateWidgets();
    // Both calls go over devices that already have indicators; the list must keep its length and
    // order.
    rig.bar->initWidgets();
    QCOMPARE(rig.shownIds(), (QList<quint32>{FirstId, ThirdId, SecondId}));
}

void TestDeviceSelectionBar::selectionToggles_data()
{
    QTest::addColumn<QList<quint32>>("clicks");
    QTest::addColumn<int>("selected");   // index into the bar, -1 none
    // The test creates FirstId and SecondId in that order, so index 0 is FirstId and 1 is
    // SecondId. A press on the selected indicator clears the selection, which makes an odd number
    // of presses end selected: three on SecondId go on, off, on and give 1.
    QTest::newRow("one") << QList<quint32>{FirstId} << 0;
    QTest::newRow("the same again: deselected") << QList<quint32>{FirstId, FirstId} << -1;
    QTest::newRow("another: moved") << QList<quint32>{FirstId, SecondId} << 1;
    QTest::newRow("unknown key: unchanged") << QList<quint32>{SecondId, 0x1234} << 1;
    QTest::newRow("three times") << QList<quint32>{SecondId, SecondId, SecondId} << 1;
}

void TestDeviceSelectionBar::selectionToggles()
{
    QFETCH(QList<quint32>, clicks);
    QFETCH(int, selected);
    Rig rig(RightsManager::ADMINISTRATOR, {FirstId, SecondId});
    QVERIFY(rig.bar);
    rig.bar->resize(PageWidth, 40);
    for (const quint32 id : clicks) {
        // Known ids go through a real mouse press and so cover the indicator's signal as well. The
        // unknown key 0x1234 has no indicator to press, so the slot is called directly.
        if (DeviceIndicatorWidget* indicator = rig.indicator(id))
            QTest::mousePress(indicator, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        else
            QMetaObject::invokeMethod(rig.bar, "onItemSelectRequired", Q_ARG(int, int(id)));
    }
    const QList<DeviceIndicatorWidget*> indicators = rig.bar->indicators();
    QCOMPARE(rig.bar->selectedIndicator(), selected < 0 ? nullptr : indicators.at(selected));
    // The bar's pointer and the indicators' own flags must agree. With selected at -1 no index
    // matches, so all indicators have to be unselected.
    for (int index = 0; index < indicators.size(); ++index)
        QCOMPARE(indicators.at(index)->selected(), index == selected);
}

void TestDeviceSelectionBar::manualConnectionReachesTheSelectionManager()
{
    Rig rig(RightsManager::ADMINISTRATOR, {FirstId});
    QVERIFY(rig.bar);
    DeviceIndicatorWidget* indicator = rig.indicator(FirstId);
    {
        // The helper has to be in place before the press, because the menu is opened and answered
        // within it; the effects can be checked as soon as the press returns. The braces end the
        // helper before the next menu.
        ChoosingMenuRun run(DeviceIndicatorWidget::CONNECT_ENTRY, [] {});
        QTest::mousePress(indicator, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    }
    // One choice has two effects: the device receives an activate request, and the selection
    // manager marks it as manually connected.
    QCOMPARE(rig.devices.first()->activateRequestCount(), 1);
    QVERIFY(rig.selection()->isManualConnected(FirstId));
    // The device is connected before the next menu is asked for its disconnect entry.
    rig.devices.first()->connectDevice();
    {
        ChoosingMenuRun run(DeviceIndicatorWidget::DISCONNECT_ENTRY, [] {});
        QTest::mousePress(indicator, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    }
    QVERIFY(!rig.selection()->isManualConnected(FirstId));
    // A device the selection manager does not manage.
    LogCapture log(QStringLiteral("tovren.Quorvel.info.DeviceSelectionBar"), log4cxx::Level::getError());
    // ThirdId was never added to this rig. Connecting and disconnecting it must log one error
    // apiece and leave no manual mark behind.
    QMetaObject::invokeMethod(rig.bar, "deviceConnectManually", Q_ARG(quint64, quint64(ThirdId)));
    QMetaObject::invokeMethod(rig.bar, "deviceDisconnectManually", Q_ARG(quint64, quint64(ThirdId)));
    QCOMPARE(log.texts(QStringLiteral("ERROR")), (QStringList{"impossible", "impossible"}));
    QVERIFY(!rig.selection()->isManualConnected(ThirdId));
}

// The access level changes while the bar exists, and the button must follow in both directions
// without being rebuilt.
void TestDeviceSelectionBar::findButtonByPrivilege()
{
    Rig rig(RightsManager::OBSERVER);
    QVERIFY(rig.bar);
    QVERIFY(!rig.findButton()->isEnabled());
    rig.f.fake.setAccessLevel(RightsManager::OPERATOR);
    QVERIFY(rig.findButton()->isEnabled());
    // Read before the click and compared as a difference, so searches made earlier do not matter.
    const int searches = rig.f.fake.deviceManager()->searchCount();
    rig.findButton()->click();
    QCOMPARE(rig.f.fake.deviceManager()->searchCount(), searches + 1);
    rig.f.fake.setAccessLevel(RightsManager::OBSERVER);
    QVERIFY(!rig.findButton()->isEnabled());
}

// An undocked bar docks when its rectangle meets a band along the page's top edge: x from 0 to
// 799, y from -10 to 9. A docked bar obeys another rule and leaves only when reported below y 10.
// The rows sit on both sides of these limits.
void TestDeviceSelectionBar::docking_data()
{
    QTest::addColumn<bool>("docked");
    QTest::addColumn<QRect>("geometry");   // where the page has put the bar before it reports the move
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<bool>("keepGeometry");
    QTest::addColumn<bool>("dockedAfter");
    QTest::addColumn<QRect>("geometryAfter");
    QTest::addColumn<QRect>("lastUndockedAfter");
    // The size docking() gives the bar before anything else. The remembered rectangle keeps only a
    // size; its position is 0,0 wherever the bar stood.
    const QRect undockedSize(0, 0, 300, 40);
    const QRect full(0, 0, PageWidth, 40);
    QTest::newRow("top edge at 9 docks")
        << false << QRect(50, 9, 300, 40) << QPoint(50, 9) << false << true << full << undockedSize;
    QTest::newRow("top edge at 10 does not")
        << false << QRect(50, 10, 300, 40) << QPoint(50, 10) << false << false << QRect(50, 10, 300, 40)
        << undockedSize;
    // The bottom row of a bar 40 high is y + 39: -49 gives -10, the band's first row, while -50 in
    // the next case gives -11 and misses it.
    QTest::newRow("bottom edge at -10 docks")
        << false << QRect(50, -49, 300, 40) << QPoint(50, -49) << false << true << full << undockedSize;
    QTest::newRow("bottom edge at -11 does not")
        << false << QRect(50, -50, 300, 40) << QPoint(50, -50) << false << false << QRect(50, -50, 300, 40)
        << undockedSize;
    // At x -300 a bar 300 wide ends in column -1, just outside the page, so a fitting height alone
    // does not dock it.
    QTest::newRow("right edge at -1, beside the page, does not")
        << false << QRect(-300, 0, 300, 40) << QPoint(-300, 0) << false << false << QRect(-300, 0, 300, 40)
        << undockedSize;
    QTest::newRow("left edge on the page's last column docks")
        << false << QRect(PageWidth - 1, 0, 300, 40) << QPoint(PageWidth - 1, 0) << false << true << full
        << undockedSize;
    // Geometry and reported position disagree here: y 5 lies in the band, 40 does not. The bar
    // docks, so for an undocked bar the geometry counts.
    QTest::newRow("undocked, reported below 10: the band decides")
        << false << QRect(50, 5, 300, 40) << QPoint(50, 40) << false << true << full << undockedSize;
    // At y 10 the bar is outside the band but not yet past the undocking limit, so it stays docked
    // and is not moved back to the edge.
    QTest::newRow("docked, reported at 10: stays where it is")
        << true << QRect(0, 10, PageWidth, 40) << QPoint(0, 10) << false << true << QRect(0, 10, PageWidth, 40)
        << undockedSize;
    // Undocking takes the position from pos and the size from the remembered rectangle: 20,11 with
    // 300x40, not the docked width of 800.
    QTest::newRow("docked, reported at 11: undocks to its last size at pos")
        << true << QRect(0, 11, PageWidth, 40) << QPoint(20, 11) << false << false << QRect(20, 11, 300, 40)
        << undockedSize;
    // With the geometry kept, the bar is undocked at 800x40, and that becomes the remembered size
    // in place of 300x40.
    QTest::newRow("docked, reported at 11, geometry kept")
        << true << QRect(0, 11, PageWidth, 40) << QPoint(20, 11) << true << false << QRect(0, 11, PageWidth, 40)
        << full;
    QTest::newRow("docked, back in the band: docks again")
        << true << QRect(30, 4, PageWidth, 40) << QPoint(30, 4) << false << true << full << undockedSize;
}

void TestDeviceSelectionBar::docking()
{
    QFETCH(bool, docked);
    QFETCH(QRect, geometry);
    QFETCH(QPoint, pos);
    QFETCH(bool, keepGeometry);
    QFETCH(bool, dockedAfter);
    QFETCH(QRect, geometryAfter);
    QFETCH(QRect, lastUndockedAfter);
    Rig rig;
    QVERIFY(rig.bar);
    // Shown, so that resizes reach the bar as they happen.
    rig.bar->setGeometry(100, 200, 300, 40);
    rig.f.page->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.f.page));
    QCOMPARE(rig.bar->lastUndockedRect(), QRect(0, 0, 300, 40));
    // Docks at the top edge first, from 300x40. Docking widens the bar to the page but must not
    // overwrite the remembered size, which the docked rows need afterwards.
    if (docked) {
        rig.bar->move(0, 0);
        rig.bar->handleDocking(QPoint(0, 0), false);
        QVERIFY(rig.bar->isDocked());
    }
    rig.bar->setGeometry(geometry);
    rig.bar->handleDocking(pos, keepGeometry);
    QCOMPARE(rig.bar->isDocked(), dockedAfter);
    QCOMPARE(rig.bar->geometry(), geometryAfter);
    QCOMPARE(rig.bar->lastUndockedRect(), lastUndockedAfter);
}

// A docked bar follows the page's width; an undocked one docks when its place meets the band.
void TestDeviceSelectionBar::pageResizeDocks()
{
    Rig rig;
    QVERIFY(rig.bar);
    rig.bar->setGeometry(40, 100, 300, 40);
    rig.f.page->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.f.page));
    // At y 100 the bar is clear of the band, so a resize of the page leaves it undocked.
    rig.f.page->resize(700, 600);
    QVERIFY(!rig.bar->isDocked());
    // Moves the bar into the band; the page resize that follows is expected to dock it and stretch
    // it to the new width of 760.
    rig.bar->move(40, 3);
    rig.f.page->resize(760, 600);
    QVERIFY(rig.bar->isDocked());
    QCOMPARE(rig.bar->geometry(), QRect(0, 0, 760, 40));
    rig.f.page->resize(900, 600);
    QCOMPARE(rig.bar->geometry(), QRect(0, 0, 900, 40));
    // Resizes while docked leave the last undocked rectangle.
    QCOMPARE(rig.bar->lastUndockedRect(), QRect(0, 0, 300, 40));
}

// Dropped from the catalogue anywhere: placed at its fixed place, as wide as the page, and docked by
// the next resize of the page.
void TestDeviceSelectionBar::droppedAtItsFixedPlace()
{
    // No Rig here, because that would add a bar itself; this one has to be created by the drop.
    PageFixture f;
    f.start();
    f.page->resize(PageWidth, 600);
    QMimeData data;
    // The dragged data carries the view number as decimal text.
    data.setData(QStringLiteral("Tovren/OXMA"), QByteArray::number(ViewHelpers::VIEW_DEVICE_SELECTION_BAR));
    QDropEvent event(QPointF(120, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // event() is protected in QWidget but public in QObject. The cast makes it callable, and the
    // virtual call still ends in the page's own handler.
    static_cast<QObject*>(f.page)->event(&event);
    QVERIFY(event.isAccepted());
    // value(0) gives null for an empty list, so a drop that created nothing fails in the check
    // below instead of reading past the end.
    auto* bar = qobject_cast<DeviceSelectionBar*>(f.page->pageWidgets().value(0));
    QVERIFY(bar);
    QCOMPARE(bar->geometry(), QRect(0, 0, PageWidth, 40));
    QVERIFY(!bar->isDocked());
    // The page was resized while hidden, so its resize event arrives only on showing, and that
    // docks the bar.
    f.page->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.page));
    QVERIFY(bar->isDocked());
    // Compared with the actual width, since the window system may change the requested size.
    QCOMPARE(bar->geometry(), QRect(0, 0, f.page->width(), 40));
}

void TestDeviceSelectionBar::lastUndockedRectStoredWithThePage()
{
    PageFixture f;
    // The stored width of 333 differs from the view's 400, so the checks can tell a restored
    // rectangle from one derived from the geometry.
    f.storeView(1, 0, ViewHelpers::VIEW_DEVICE_SELECTION_BAR, QRect(30, 5, 400, 40),
                {{QStringLiteral("tovrenProperty_lastUndockedRect"), QRect(0, 0, 333, 40)}});
    f.storeView(2, 0, ViewHelpers::VIEW_DEVICE_SELECTION_BAR, QRect(30, 100, 400, 40),
                {{QStringLiteral("tovrenProperty_lastUndockedRect"), QRect(0, 0, 333, 40)}});
    f.start();
    auto* bar = qobject_cast<DeviceSelectionBar*>(f.page->pageWidgets().value(0));
    QVERIFY(bar);
    // Loaded undocked at its saved place, though that lies in the band, with its stored rectangle.
    QVERIFY(!bar->isDocked());
    QCOMPARE(bar->geometry(), QRect(30, 5, 400, 40));
    QCOMPARE(bar->lastUndockedRect(), QRect(0, 0, 333, 40));
    // Switching pages brings other widgets, so the bar is fetched again; the earlier pointer must
    // not be used past this point.
    f.page->switchPage(2);
    bar = qobject_cast<DeviceSelectionBar*>(f.page->pageWidgets().value(0));
    QVERIFY(bar);
    f.page->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.page));
    QVERIFY(!bar->isDocked());
    // Once the bar is shown and undocked, a resize replaces the loaded rectangle.
    bar->resize(350, 40);
    QCOMPARE(bar->lastUndockedRect(), QRect(0, 0, 350, 40));
    bar->move(30, 2);
    // Ten pixels more than the current width guarantees a real change; setting the same size would
    // send no resize event.
    f.page->resize(f.page->width() + 10, f.page->height());
    QVERIFY(bar->isDocked());
    f.page->saveActualPage(true);
    // The bar is docked when saved, yet the stored rectangle is the 350x40 it had before docking,
    // not the page's width.
    QCOMPARE(f.store()->value(QStringLiteral("Page2/View0"), QStringLiteral("tovrenProperty_lastUndockedRect"),
                              QVariant()).toRect(),
             QRect(0, 0, 350, 40));
}

void TestDeviceSelectionBar::removedWhileItsMenuRuns_data()
{
    QTest::addColumn<bool>("deletionsInTheMenu");
    QTest::newRow("deleted after the menu") << false;
    QTest::newRow("a nested loop deletes it meanwhile") << true;
}

// The device goes while the operator looks at the indicator's menu: the indicator leaves the bar,
// and the choice made afterwards reaches no device.
void TestDeviceSelectionBar::removedWhileItsMenuRuns()
{
    // When set, the indicator is destroyed while its own mouse handler is still waiting for the
    // menu, so that handler must not touch the object once the menu returns.
    QFETCH(bool, deletionsInTheMenu);
    Rig rig(RightsManager::ADMINISTRATOR, {FirstId, SecondId});
    QVERIFY(rig.bar);
    QPointer<DeviceIndicatorWidget> indicator = rig.indicator(FirstId);
    const SimDevicePtr device = rig.devices.first();
    {
        // The callback runs while the menu is open, before the entry is chosen. A failing QVERIFY
        // inside it leaves only the callback, and the checks after the press still run.
        ChoosingMenuRun run(DeviceIndicatorWidget::CONNECT_ENTRY, [&] {
            QVERIFY(rig.f.fake.deviceManager()->removeDevice(FirstId));
            if (deletionsInTheMenu)
                Rig::deleteLaterNow();
        });
        QTest::mousePress(indicator, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    }
    QCOMPARE(rig.shownIds(), QList<quint32>{SecondId});
    QCOMPARE(device->activateRequestCount(), 0);
    QVERIFY(!rig.selection()->isManualConnected(FirstId));
    // Finishes the deletion in the row where it was not done inside the menu; in the other row the
    // indicator is already gone.
    Rig::deleteLaterNow();
    QVERIFY(!indicator);
}

// The indicator's own signal leads to its removal: it stays alive until the signal has returned.
void TestDeviceSelectionBar::removedWhileItEmits()
{
    Rig rig(RightsManager::ADMINISTRATOR, {FirstId});
    QVERIFY(rig.bar);
    QPointer<DeviceIndicatorWidget> indicator = rig.indicator(FirstId);
    {
        // The network loses the device unheard, so the indicator still offers it; the manual mark
        // makes the selection manager report, and the bar finds the device gone.
        const QSignalBlocker quiet(rig.f.fake.deviceManager());
        QVERIFY(rig.f.fake.deviceManager()->removeDevice(FirstId));
    }
    bool aliveAfterEmit = false;
    // Direct connections run in the order they were made. This one is added after the bar created
    // the indicator, so it looks at the object once the bar has dealt with the signal.
    connect(indicator, &DeviceIndicatorWidget::deviceConnectedManually, this,
            [&] { aliveAfterEmit = !indicator.isNull(); });
    {
        ChoosingMenuRun run(DeviceIndicatorWidget::CONNECT_ENTRY, [] {});
        QTest::mousePress(indicator, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    }
    QVERIFY(aliveAfterEmit);
    // The device still receives its request, although the manager had already dropped it. The
    // indicator has left the bar by then but exists until the deferred deletion below.
    QCOMPARE(rig.devices.first()->activateRequestCount(), 1);
    QVERIFY(rig.shownIds().isEmpty());
    QVERIFY(indicator);
    Rig::deleteLaterNow();
    QVERIFY(!indicator);
}

void TestDeviceSelectionBar::withoutControllerDoesNothing_data()
{
    QTest::addColumn<bool>("controller");   // a controller without application core, or none at all
    QTest::addColumn<BarStep>("step");
    // Keeps just the pointer to the slot's name, which stays valid because string literals last
    // for the whole run. The check fails if no slot with that name can be invoked.
    auto invoke = [](const char* slot) {
        return BarStep([slot](DeviceSelectionBar* bar) { QVERIFY(QMetaObject::invokeMethod(bar, slot)); });
    };
    auto invokeWithId = [](const char* slot) {
        return BarStep([slot](DeviceSelectionBar* bar) {
            QVERIFY(QMetaObject::invokeMethod(bar, slot, Q_ARG(quint64, quint64(FirstId))));
        });
    };
    // Gives eight rows: three without a core and five without a controller, as the two steps by
    // hand are added only for the latter.
    for (const bool controller : {false, true}) {
        const char* kind = controller ? "no core" : "no controller";
        QTest::addRow("%s: updateWidgets", kind) << controller << invoke("updateWidgets");
        QTest::addRow("%s: initWidgets", kind) << controller << invoke("initWidgets");
        QTest::addRow("%s: findDevices", kind) << controller << invoke("findDevices");
        if (!controller) {
            QTest::addRow("%s: connect by hand", kind) << controller << invokeWithId("deviceConnectManually");
            QTest::addRow("%s: disconnect by hand", kind) << controller << invokeWithId("deviceDisconnectManually");
        }
    }
}

void TestDeviceSelectionBar::withoutControllerDoesNothing()
{
    QFETCH(bool, controller);
    QFETCH(BarStep, step);
    // Declared before the bar, so it outlives the bar that may point to it.
    GuiController bare(nullptr);
    // Failed assertions are expected as warnings from this logger, which is how the test sees that
    // a call was refused.
    LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());
    {
        DeviceSelectionBar bar(controller ? &bare : nullptr, nullptr);
        if (!controller)
            QVERIFY(!assertions.messages(QStringLiteral("WARN")).isEmpty());
        // Building the bar without a controller already warns. Clearing here makes the next check
        // count only what the step itself reports.
        assertions.clear();
        step(&bar);
        QVERIFY(!assertions.messages(QStringLiteral("WARN")).isEmpty());
        QVERIFY(bar.indicators().isEmpty());
        // Without a controller the button must be disabled; with one, its state is left open. The
        // button has to exist either way, since it is looked up before the controller flag is
        // considered.
        QVERIFY(!bar.findChild<QAbstractButton*>(QStringLiteral("buttonFindDevices"))->isEnabled() || controller);
    }
}

// The test class is defined in a .cpp, so the moc include below has to stay: it brings in the
// class's meta-object, through which Qt Test finds the slots.
QUORVEL_TEST_MAIN(TestDeviceSelectionBar)

#include "tst_DeviceSelectionBar.moc"
