/*
 * Checks the frame that balancing views share: its per-view table, the views a page makes, the
 * binding to a device and the plane property. Most tests build a Rig, whose fake application
 * supplies devices to a real GuiController, while registeredViews uses a BalancingPage instead. A
 * view is bound in two steps: it gets a device id, then that device moves to the connected state.
 * ProbeView records what the frame asks of a view, and pressOutcome turns one mouse press into a
 * single comparable value.
 */
#include "core/BaseWidgetFactory.h"
#include "core/DeviceConnectionManager.h"
#include "core/GuiController.h"
#include "core/ViewHelpers.h"
#include "gui/ui/src/Quorvel/balancing/BalancingPlaneWidget.h"
#include "platform/application/BalancingApplication.h"
#include "platform/common_messages/balancing/CModuleState.h"
#include "platform/devicefinder/DeviceInfo.h"
#include "platform/sim/SimBalancingApplication.h"
#include "platform/sim/SimDevice.h"
#include "tests/support/BalancingPage.h"
#include "tests/support/FakeApplication.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace tovren::test;
using tovren::Application::Device;
using tovren::Application::Plane;
using tovren::DeviceFinder::DeviceInfo;
using tovren::Quorvel::BaseWidget;
using tovren::Quorvel::GuiController;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::balancing::BalancingBaseWidget;
using tovren::Quorvel::balancing::BalancingPlaneWidget;

namespace {

// A plane view that follows the module state and counts what the frame asks of it; it reads the
// cache only through the block the frame hands it.
class ProbeView : public BalancingPlaneWidget
{
public:
    ProbeView(GuiController* controller, QWidget* parent)
        : BalancingPlaneWidget(controller, parent, ViewHelpers::VIEW_BALANCING_MOVEMENT)
    {
    }

    // Counts signals from the block only. Each one also triggers a refresh, so refreshes grows
    // along with it.
    int stateChanges = 0;
    // Grows on the frame's own calls as well as on those from the signal handler, which lets
    // binding() tell a connect or loss from a state change.
    int refreshes = 0;
    // The module state read at the last refresh; -1 without block.
    int shownState = -2;

protected:
    // Attaches to the block the frame passes in. Nothing is disconnected here; binding() checks
    // that a lost device no longer reaches the handler and that a reconnect does not attach it a
    // second time.
    void followBalancing(tovren::Application::BalancingApplication* balancing) override
    {
        QUORVEL_BALANCING_CONNECT(balancing, &tovren::Application::BalancingApplication::moduleStateChanged, this,
                                  [this] {
                                      ++stateChanges;
                                      refreshFromBalancing();
                                  });
    }
    // Must cope with a null block, because the frame also calls it after a loss and for a bound
    // device that has none.
    void refreshFromBalancing() override
    {
        ++refreshes;
        shownState = balancing() ? int(balancing()->getCachedModuleState().getModuleState()) : -1;
    }
};

// Member order matters: the controller is built from the fake application, so fake has to be
// declared first and is destroyed last. Tests declare their views after the rig, so the views go
// before the controller they point to.
struct Rig
{
    Rig()
        : controller(fake.application())
    {
        controller.init(false);
    }
    FakeApplication fake;
    GuiController controller;
    // Never shown. It only makes a view a child widget, which changes what an unbound press does
    // for some view ids.
    QWidget parent;
};

// None also stands for a contradictory result, such as two requests from one press or a wrong
// position.
enum class Press { None, Connect, Select };

// The spies are local, so every call counts from zero, and sendEvent delivers synchronously, so
// the counts are final when it returns.
Press pressOutcome(BaseWidget* view, Qt::MouseButton button)
{
    QSignalSpy connect(view, &BaseWidget::connectRequired);
    QSignalSpy select(view, &BaseWidget::selectRequired);
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(3, 4), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &event);
    // One press may raise at most one request; both signals together, or one of them twice, do not
    // count as an outcome.
    if (connect.count() + select.count() > 1)
        return Press::None;
    if (connect.count() == 1) {
        // The press position travels with the request.
        if (connect.at(0).at(1).toPoint() != QPoint(3, 4))
            return Press::None;
        return Press::Connect;
    }
    return select.count() == 1 ? Press::Select : Press::None;
}

} // namespace

// Needed before QList<Press> can be a test data column. The macro has to stand at global scope,
// hence its place after the unnamed namespace.
Q_DECLARE_METATYPE(Press)

class TestBalancingBaseWidget : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls a slot ending in _data first to fill the rows, then runs the slot of the same
    // name once per row.
    void viewTable_data();
    void viewTable();
    void registeredViews_data();
    void registeredViews();
    void binding_data();
    void binding();
    void planeProperty();
};

void TestBalancingBaseWidget::viewTable_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("catalogueName");
    QTest::addColumn<bool>("menu");
    // Press outcomes: unbound inside a parent, unbound without parent, bound left, bound right.
    QTest::addColumn<QList<Press>>("presses");

    // Short names keep the rows readable. Row "0" with {C, S, S, N} reads: unbound in a parent
    // asks for a connection, unbound alone selects, bound left selects, bound right does nothing.
    const Press C = Press::Connect, S = Press::Select, N = Press::None;
    QTest::newRow("0") << 0 << "Unbalance Display (log.)" << true << QList<Press>{C, S, S, N};
    QTest::newRow("1") << 1 << "Unbalance Bar Graph" << true << QList<Press>{C, S, S, N};
    QTest::newRow("2") << 2 << "XY-Diagram" << false << QList<Press>{N, N, N, N};
    QTest::newRow("3") << 3 << "Balancing Settings" << true << QList<Press>{N, N, N, N};
    QTest::newRow("4") << 4 << "Balancing Head Control" << true << QList<Press>{N, N, N, N};
    QTest::newRow("8") << 8 << "Diagnosis Data" << false << QList<Press>{C, C, N, N};
    QTest::newRow("9") << 9 << "State" << false << QList<Press>{C, C, S, N};
    QTest::newRow("10") << 10 << "Status (Errors)" << false << QList<Press>{S, S, S, N};
    QTest::newRow("11") << 11 << "Balancing Head State" << false << QList<Press>{C, C, S, N};
    QTest::newRow("14") << 14 << "Matrices" << false << QList<Press>{N, N, N, N};
    QTest::newRow("23") << 23 << "Compensatory Weight Info" << false << QList<Press>{C, C, S, N};
    QTest::newRow("26") << 26 << "Balancing Head Weight Positions" << true << QList<Press>{C, C, S, N};
    QTest::newRow("27") << 27 << "Spectrum" << true << QList<Press>{C, C, N, N};
    QTest::newRow("28") << 28 << "Balancing Tests" << false << QList<Press>{N, N, N, N};
    // Not a balancing view: a frame that works, offers no menu and ignores presses.
    QTest::newRow("31 is none") << 31 << "" << false << QList<Press>{N, N, N, N};
}

void TestBalancingBaseWidget::viewTable()
{
    QFETCH(int, id);
    QFETCH(QString, catalogueName);
    QFETCH(bool, menu);
    QFETCH(QList<Press>, presses);

    Rig rig;
    // The device exists but is not connected yet, so the first two presses meet unbound frames.
    const auto device = rig.fake.addDevice(5);
    BalancingBaseWidget inParent(&rig.controller, &rig.parent, ViewHelpers::Views(id));
    BalancingBaseWidget alone(&rig.controller, nullptr, ViewHelpers::Views(id));
    QCOMPARE(inParent.getTovrenViewType(), id);
    QCOMPARE(inParent.property("tovrenViewProtocol").toInt(), int(DeviceInfo::PROTOCOL_BALANCING));
    QCOMPARE(inParent.getTovrenMenuAvailable(), menu);
    QCOMPARE(BalancingBaseWidget::catalogueName(id), catalogueName);

    // The unbound presses have to come before the binding below. Only inParent is bound later;
    // alone stays unbound throughout.
    QCOMPARE(pressOutcome(&inParent, Qt::LeftButton), presses[0]);
    QCOMPARE(pressOutcome(&alone, Qt::LeftButton), presses[1]);
    inParent.setTovrenCommunication(5);
    device->moveToConnectState(Device::CONNECT_STATE_CONNECTED);
    QVERIFY(inParent.balancing());
    QCOMPARE(inParent.getTovrenCommunication(), quint64(5));
    QCOMPARE(pressOutcome(&inParent, Qt::LeftButton), presses[2]);
    QCOMPARE(pressOutcome(&inParent, Qt::RightButton), presses[3]);
}

void TestBalancingBaseWidget::registeredViews_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("catalogueName");
    QTest::addColumn<bool>("menu");

    QTest::newRow("0") << 0 << "tovren::Quorvel::balancing::LogarithmicBalancingWidget" << "Unbalance Display (log.)"
                       << true;
    QTest::newRow("1") << 1 << "tovren::Quorvel::balancing::LinearBarGraphBalancingWidget" << "Unbalance Bar Graph"
                       << true;
}

// The views the library has so far, made by a page through the factory and bound by their own
// connection manager.
void TestBalancingBaseWidget::registeredViews()
{
    QFETCH(int, id);
    QFETCH(QString, className);
    QFETCH(QString, catalogueName);
    QFETCH(bool, menu);

    BalancingPage page(id, tovren::Application::RightsManager::OPERATOR);
    QVERIFY(page.view);
    QCOMPARE(QString::fromLatin1(page.view->metaObject()->className()), className);
    const auto* entry = BalancingBaseWidget::viewEntry(id);
    QVERIFY(entry);
    // The entry holds the bare class name while the meta object gives the qualified one, so only
    // the part after the last "::" is compared, for example "LogarithmicBalancingWidget".
    QCOMPARE(QString::fromLatin1(entry->className), className.section(QStringLiteral("::"), -1));
    QCOMPARE(BalancingBaseWidget::catalogueName(id), catalogueName);
    QCOMPARE(page.view->getTovrenViewType(), id);
    QCOMPARE(page.view->getTovrenViewProtocol(), int(DeviceInfo::PROTOCOL_BALANCING));
    QCOMPARE(page.view->getTovrenMenuAvailable(), menu);
    QCOMPARE(page.view->getTovrenCommunication(), quint64(BalancingPage::DeviceId));
    auto* frame = qobject_cast<BalancingBaseWidget*>(page.view);
    QVERIFY(frame);
    // Compares pointers: the view must work on the very block of the page's device.
    QCOMPARE(frame->balancing(), page.device->balancing());
    // Unbound presses would open the page's connection menu; the frame's table covers them.
    QCOMPARE(pressOutcome(page.view, Qt::LeftButton), Press::Select);
}

// Being bound and having a block are separate: KTR999 binds but yields no block, while KTR410
// without the balancing protocol is not bound at all.
void TestBalancingBaseWidget::binding_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<uint>("protocols");
    QTest::addColumn<bool>("bound");
    QTest::addColumn<bool>("hasBlock");

    QTest::newRow("a balancing device") << "KTR410" << uint(DeviceInfo::PROTOCOL_BALANCING) << true << true;
    QTest::newRow("a balancing device without block")
        << "KTR999" << uint(DeviceInfo::PROTOCOL_BALANCING) << true << false;
    QTest::newRow("a device without the protocol is never bound")
        << "KTR410" << uint(DeviceInfo::PROTOCOL_GENERAL) << false << false;
}

void TestBalancingBaseWidget::binding()
{
    QFETCH(QString, family);
    QFETCH(uint, protocols);
    QFETCH(bool, bound);
    QFETCH(bool, hasBlock);

    Rig rig;
    const auto device = rig.fake.addDevice(7, family, protocols);
    ProbeView view(&rig.controller, &rig.parent);
    // Construction alone must not refresh, so the count checked after connecting comes from the
    // binding.
    QCOMPARE(view.refreshes, 0);
    view.setTovrenCommunication(7);
    device->moveToConnectState(Device::CONNECT_STATE_CONNECTED);
    QCOMPARE(view.connectionManager()->device() == device, bound);
    QCOMPARE(view.balancing() != nullptr, hasBlock);
    QCOMPARE(view.refreshes, bound ? 1 : 0);
    // Three cases: 0 is the state read from a block, -1 a refresh that found no block, and -2 the
    // initial value, which proves that no refresh happened.
    QCOMPARE(view.shownState, bound ? (hasBlock ? 0 : -1) : -2);
    if (!hasBlock)
        return;

    // The block's signal runs the probe's handler, so the count goes to 1 and the refresh reads 3
    // from the cache.
    device->simBalancing()->holdModuleState(common_messages::balancing::CModuleState(3));
    QCOMPARE(view.stateChanges, 1);
    QCOMPARE(view.shownState, 3);

    // Gone: one refresh without block, and the old block reaches the view no more.
    device->moveToConnectState(Device::CONNECT_STATE_CONNECTION_LOST);
    QVERIFY(!view.balancing());
    QCOMPARE(view.shownState, -1);
    // Taken after the loss, so that any later call caused by the old block would show as a
    // difference.
    const int refreshes = view.refreshes;
    device->simBalancing()->holdModuleState(common_messages::balancing::CModuleState(2));
    QCOMPARE(view.stateChanges, 1);
    QCOMPARE(view.refreshes, refreshes);

    // Back: followed once, not twice.
    device->moveToConnectState(Device::CONNECT_STATE_CONNECTED);
    // The count was 1 before the reconnect. A single connection makes it 2, whereas a leftover one
    // beside the new one would make it 3.
    device->simBalancing()->holdModuleState(common_messages::balancing::CModuleState(1));
    QCOMPARE(view.stateChanges, 2);
    QCOMPARE(view.shownState, 1);
}

// Runs without any device, so the refresh seen here comes from the plane change alone.
void TestBalancingBaseWidget::planeProperty()
{
    Rig rig;
    ProbeView view(&rig.controller, &rig.parent);
    QCOMPARE(view.property("tovrenPropertyPlane").value<Plane>(), Plane(Plane::Plane1));
    QSignalSpy changed(&view, &BalancingPlaneWidget::tovrenPropertyPlaneChanged);
    const int refreshes = view.refreshes;

    // setProperty returns true only for a declared property; a misspelt name would create a
    // dynamic one and return false.
    QVERIFY(view.setProperty("tovrenPropertyPlane", QVariant::fromValue(Plane(Plane::Plane2))));
    QVERIFY(view.setProperty("tovrenPropertyPlane", QVariant::fromValue(Plane(Plane::Plane2))));
    // The second write carried the same value, so the two writes give one signal and one refresh.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(view.refreshes, refreshes + 1);
    QVERIFY(view.isPlaneValid());

    // Unknown is accepted and announced like any other change; only isPlaneValid tells it apart.
    view.setPlane(Plane::Unknown);
    QCOMPARE(changed.count(), 2);
    QVERIFY(!view.isPlaneValid());
    // Stored with the page.
    const QMetaProperty property
        = view.metaObject()->property(view.metaObject()->indexOfProperty("tovrenPropertyPlane"));
    QVERIFY(property.isStored());
    QVERIFY(property.hasNotifySignal());
}

QTEST_MAIN(TestBalancingBaseWidget)
#include "tst_BalancingBaseWidget.moc"
