/*
 * Drives the AE settings view of data monitoring through a page that owns it, against a simulated
 * device, and checks what the view shows, sends, refuses and logs. A test builds a Rig from stored
 * page properties, lets the simulated device answer what is pending, then acts on the view and
 * reads the outcome from signal spies, the captured log, the soft-key bar or the simulator's lists
 * of received commands. Order matters throughout: requests left over from binding are drained
 * before counting starts, and access-level changes are followed by a run of the event loop before
 * a record is edited. Sending goes through a posted event, so tests deliver that event themselves
 * and can change the situation between posting and handling. Two small subclasses replace the
 * simulated device where a test needs it to answer from inside the send call.
 */
#include "gui/ui/src/Quorvel/monitoring/DataMonitoringSettingsWidget.h"
#include "platform/application/DataMonitoringApplication.h"
#include "platform/sim/SimDataMonitoringApplication.h"
#include "platform/sim/SimDataMonitoringModule.h"
#include "tests/support/EventTypeCounter.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShownRecordTree.h"
#include "tests/support/TimerProbe.h"
#include "tests/support/TreeOwnerPage.h"

#include <QAction>
#include <QLayout>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include <functional>

using namespace tovren::test;
using common_messages::monitoring::CMonitoringStatus;
using tovren::Application::Enums;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::menu::IButtonBar;
using tovren::Quorvel::monitoring::DataMonitoringSettingsWidget;

namespace {

// The accessors look their object up on each call instead of storing it, so they follow whatever
// view and device the base class holds at that moment. With connected false the page is loaded
// without a bound device, which lets a test watch the first binding happen.
struct Rig : TreeOwnerPage
{
    explicit Rig(const QVariantMap& options = {}, bool connected = true)
        : TreeOwnerPage(ViewHelpers::VIEW_DATA_MONITORING_SETTINGS, QStringLiteral("KTR520"), options, connected)
    {
    }
    // Yields null when the page made no view or one of another class. That is why the tests check
    // ae() before they use the rig any further.
    DataMonitoringSettingsWidget* ae() const { return qobject_cast<DataMonitoringSettingsWidget*>(view); }
    QTabWidget* tabs() const { return view->findChild<QTabWidget*>(QStringLiteral("tabWidget")); }
    tovren::Application::sim::SimDataMonitoringApplication* monitoring() const { return device->simDataMonitoring(); }
    // Fires the script's answer timer by hand until a firing reports false, so a test need not
    // wait for real time. Requests that an answer triggers in turn are drained by the same loop.
    void answerAll() const
    {
        while (TimerProbe::fire(device->answerScript()->answerTimer())) {
        }
    }
};

using Step = std::function<void(Rig&)>;

// QIcon has no equality operator, so the picture is recognised by rendering both icons at 20
// pixels and comparing the images. The result carries a leading space so that key() can append it
// directly; a null icon adds nothing and an unknown picture gives " ?", which makes a wrong icon
// visible in the failed comparison.
QString iconName(const QIcon& icon)
{
    if (icon.isNull())
        return QString();
    for (const char* name : {"down2", "up2", "minus", "plus", "minusplus", "poplist"}) {
        const QIcon known(QStringLiteral(":/settings/%1.png").arg(QLatin1String(name)));
        if (known.pixmap(20).toImage() == icon.pixmap(20).toImage())
            return QStringLiteral(" ") + QLatin1String(name);
    }
    return QStringLiteral(" ?");
}

// One soft key as the operator meets it: its action, enabled or not, repeating or not, its picture;
// a key bound to an action shows the action's text and state.
QString key(const RecordingButtonBar& bar, int index)
{
    // A bound action takes precedence over the button's own number, type and icon. It counts as
    // off when either the action or the button is disabled, so both ways of switching a key off
    // read the same in the expected rows.
    const RecordingButtonBar::Button& button = bar.button(index);
    if (button.clickedAction)
        return QStringLiteral("[%1]%2").arg(button.clickedAction->text(),
                                            button.clickedAction->isEnabled() && !button.disabled ? "" : " off");
    // The parts are joined in a fixed order: action number, off, rep, picture. An enabled
    // repeating button with action 7 and the down2 picture reads "7 rep down2"; disabled and
    // without repeat it reads "7 off down2".
    return QStringLiteral("%1%2%3%4")
        .arg(int(button.action))
        .arg(button.disabled ? " off" : "")
        .arg(button.type == IButtonBar::MENU_BUTTON_REPEAT ? " rep" : "")
        .arg(iconName(button.icon));
}

QStringList keys(const RecordingButtonBar& bar)
{
    QStringList shown;
    // Covers indexes 0 to 5. The key at index 7 is left out because softKeys() compares it with
    // the page's exit action separately.
    for (int index = 0; index < 6; ++index)
        shown << key(bar, index);
    return shown;
}

// The shown tree answers the crementable test as the row says.
void answerCrementable(Rig& rig, bool crementable, bool atMin, bool atMax)
{
    // The signal asks its question through reference arguments, so the lambda has to run directly
    // inside the emission for the asker to see the answer. The three flags are captured by value
    // because the connection outlives this function call, and using the view as context ends the
    // connection together with the view.
    QObject::connect(rig.ae(), &DataMonitoringSettingsWidget::crementableDataRequested, rig.ae(),
                     [=](bool& isCrementable, bool& min, bool& max) {
                         isCrementable = crementable;
                         min = atMin;
                         max = atMax;
                     });
}

void refreshKeys(Rig& rig)
{
    // Called by name through the meta object, where the type text in Q_ARG has to match the slot's
    // signature or the call finds nothing. No bar is passed; the result is read afterwards from
    // the rig's own recording bar.
    QMetaObject::invokeMethod(rig.ae(), "updateMenu", Q_ARG(tovren::Quorvel::menu::IButtonBar*, nullptr));
}

// A value type of the records' own, neither enumeration nor text.
struct CustomValue
{
    // Stands for a registered user type in the crement mode table, where editing it is expected to
    // give mode 1, as for an enumeration, while the built-in QPointF gives 0.
    int value = 0;
    // The setter generated for a MEMBER property compares the old value with the new one, so a
    // type used that way needs its comparison operators.
    bool operator==(const CustomValue& other) const { return value == other.value; }
    bool operator!=(const CustomValue& other) const { return value != other.value; }
};

} // namespace

// The macro specialises a Qt template and has to stand at global scope, so the unnamed namespace
// is closed before it and opened again after it. It must also come before the record class that
// uses the type as a property.
Q_DECLARE_METATYPE(CustomValue)

namespace {

// A record with one property of each kind the crement modes tell apart.
class KindsRecord : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Choice choice MEMBER m_choice)
    Q_PROPERTY(Options options READ options WRITE setOptions)
    Q_PROPERTY(QString text MEMBER m_text)
    Q_PROPERTY(tovren::Application::Enums::MonitoringModule module MEMBER m_module)
    Q_PROPERTY(int number MEMBER m_number)
    Q_PROPERTY(QPointF point MEMBER m_point)
    Q_PROPERTY(CustomValue custom MEMBER m_custom)

public:
    enum Choice { First, Second };
    // Registers the enumeration with the meta object, so that the property counts as an
    // enumeration and not as a plain number. Editing choice is expected to give mode 1, number
    // mode 0.
    Q_ENUM(Choice)
    enum Option { A = 1, B = 2 };
    // A flag set is also an enumeration type to Qt's property system, yet the table expects mode 0
    // for it. This property therefore catches code that tests for enumerations without telling
    // flags apart.
    Q_DECLARE_FLAGS(Options, Option)
    Q_FLAG(Options)

    Options options() const { return m_options; }
    void setOptions(Options options) { m_options = options; }

private:
    Choice m_choice = First;
    Options m_options;
    QString m_text;
    tovren::Application::Enums::MonitoringModule m_module = tovren::Application::Enums::MonitoringModule1;
    int m_number = 0;
    QPointF m_point;
    CustomValue m_custom;
};

// A device whose AE block reports its status inside the command that sends it parameters, as a
// device answering at once would: the report reaches the view while its send holds the mutex.
class EagerMonitoring : public tovren::Application::sim::SimDataMonitoringApplication
{
public:
    using SimDataMonitoringApplication::SimDataMonitoringApplication;
    // Lets the test prove that exactly one send reached this block, and so that the immediate
    // report really took place during it.
    int eagerAnswers = 0;
    bool sendParameters(const common_messages::monitoring::ae::CAEParameters& parameters) override
    {
        // The base class records the command first and its result is kept, so the caller gets the
        // ordinary return value although a report is made in between.
        const bool queued = SimDataMonitoringApplication::sendParameters(parameters);
        ++eagerAnswers;
        // Holding the unchanged cached status again is enough to produce a status report. It
        // happens before this function returns, while the caller is still inside its send.
        holdStatus(getCachedStatus());
        return queued;
    }
};

class EagerDevice : public tovren::Application::sim::SimDevice
{
public:
    explicit EagerDevice(const tovren::DeviceFinder::DeviceInfoPtr& info)
        : SimDevice(info)
        , m_pEager(new EagerMonitoring(answerScript(), this))
    {
    }
    // The view gets its monitoring block through this virtual function, so overriding it is what
    // puts the eager block in place of the simulator's usual one.
    tovren::Application::DataMonitoringApplication* dataMonitoring() const override { return m_pEager; }
    // Gives the test the concrete type, which it needs to read eagerAnswers; dataMonitoring()
    // hands out the base class.
    EagerMonitoring* eager() const { return m_pEager; }

private:
    EagerMonitoring* m_pEager;
};

} // namespace

// Test data columns are stored as QVariant, so the step type has to be known to the meta type
// system. This lets a row carry the action it performs.
Q_DECLARE_METATYPE(Step)

// The AE settings view as the page makes it through the factory, bound to a simulated KTR520.
class TestDataMonitoringSettingsWidget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the tests, so the types are known before the first spy or
    // connection needs them.
    void initTestCase()
    {
        Enums::registerMetaTypes();
        // As the pages spell them in their connections.
        qRegisterMetaType<Enums::MonitoringModule>("Application::Enums::MonitoringModule");
        // A signal spy can store an argument only if its type is registered. moduleAssignment()
        // reads this pointer back from the recorded parameterChanged signals.
        qRegisterMetaType<tovren::Application::DataMonitoringApplication*>();
    }
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row of that table. The two names have to change together.
    void tabFromFactoryOrRestored_data();
    void tabFromFactoryOrRestored();
    void softKeys_data();
    void softKeys();
    void moduleAssignment_data();
    void moduleAssignment();
    void storedModuleOutOfRange_data();
    void storedModuleOutOfRange();
    void automaticOffsetSuppressesRefresh_data();
    void automaticOffsetSuppressesRefresh();
    void receivedSetAsksForQueuedRefresh();
    void sendEvent_data();
    void sendEvent();
    void sendGrantsEditsAtTheLevelOfTheSend_data();
    void sendGrantsEditsAtTheLevelOfTheSend();
    void sendWaitingForTheDeviceIsNotRepeated();
    void deviceAnsweringAtOnceDoesNotDeadlock();
    void ticksArriveAndAreDroppedWhileBusy_data();
    void ticksArriveAndAreDroppedWhileBusy();
    void crementModeByPropertyType_data();
    void crementModeByPropertyType();
    void tabSwitching_data();
    void tabSwitching();
    void selectionMarginsAndFocus();
    void lockedHmiRefusesEdits_data();
    void lockedHmiRefusesEdits();
    void destructionWhileTickerRuns();
};

void TestDataMonitoringSettingsWidget::tabFromFactoryOrRestored_data()
{
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<int>("shown");
    const QString property = QStringLiteral("tovrenProperty_selectedTab");
    // Without a stored value the view opens on index 1, the parameter tab. Several later tests
    // rely on this start value.
    QTest::newRow("factory") << QVariantMap() << 1;
    QTest::newRow("restored 0") << QVariantMap{{property, 0}} << 0;
    QTest::newRow("restored 1") << QVariantMap{{property, 1}} << 1;
    // The view has the tabs 0 and 1, so 2 and -1 are the nearest values outside the range. Both
    // must leave the start tab 1 in place.
    QTest::newRow("2 ignored") << QVariantMap{{property, 2}} << 1;
    QTest::newRow("-1 ignored") << QVariantMap{{property, -1}} << 1;
}

void TestDataMonitoringSettingsWidget::tabFromFactoryOrRestored()
{
    QFETCH(QVariantMap, options);
    QFETCH(int, shown);
    Rig rig(options);
    QVERIFY(rig.ae());
    // The tab widget and the view's own property must agree. The tab's title is compared as well,
    // so that swapped pages would not pass on matching numbers alone.
    QCOMPARE(rig.tabs()->currentIndex(), shown);
    QCOMPARE(rig.ae()->selectedTab(), shown);
    QCOMPARE(rig.tabs()->tabText(shown), shown == 0 ? QStringLiteral("AE Set Configuration")
                                                    : QStringLiteral("AE Parameter"));
}

void TestDataMonitoringSettingsWidget::softKeys_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<Step>("step");
    QTest::addColumn<QStringList>("expected");
    // The key names the tab it leads to, not the one shown. The rig opens on tab 1, so the text is
    // that of tab 0.
    const QString switchKey = QStringLiteral("[AE Set Configuration]");
    const QString switchOff = QStringLiteral("[AE Set Configuration] off");
    QTest::newRow("unbound") << false << Step([](Rig&) {}) << QStringList{"0", "0", "0", "0", "0", "0"};
    // At the minimum the minus key is off and loses its repeat, while plus stays repeating: the
    // flags true, true, false give "9 off minus" and "8 rep plus". The next row mirrors this for
    // the maximum.
    QTest::newRow("bound, crementable at min")
        << true << Step([](Rig& rig) { answerCrementable(rig, true, true, false); })
        << QStringList{"7 rep down2", "6 rep up2", "9 off minus", "8 rep plus", switchKey, "0"};
    QTest::newRow("bound, crementable at max")
        << true << Step([](Rig& rig) { answerCrementable(rig, true, false, true); })
        << QStringList{"7 rep down2", "6 rep up2", "9 rep minus", "8 off plus", switchKey, "0"};
    // A value that cannot be stepped leaves both keys enabled but without repeat. This differs
    // from standing at a limit, where one key is switched off.
    QTest::newRow("bound, not crementable")
        << true << Step([](Rig& rig) { answerCrementable(rig, false, false, false); })
        << QStringList{"7 rep down2", "6 rep up2", "9 minus", "8 plus", switchKey, "0"};
    // Crementable is answered with true and no limit here, so the off state of the keys can come
    // from the disabled page alone.
    QTest::newRow("page disabled") << true << Step([](Rig& rig) {
        answerCrementable(rig, true, false, false);
        rig.tabs()->currentWidget()->setEnabled(false);
    }) << QStringList{"7 off down2", "6 off up2", "9 off minus", "8 off plus", switchOff, "0"};
    // Same keys as for a disabled page, except that the unused sixth key is off too: "0 off"
    // instead of "0".
    QTest::newRow("HMI locked") << true << Step([](Rig& rig) {
        answerCrementable(rig, true, false, false);
        rig.device->lockHMI(true);
    }) << QStringList{"7 off down2", "6 off up2", "9 off minus", "8 off plus", switchOff, "0 off"};
    // The record is static because the view is given its address and refreshKeys() runs after this
    // step has returned. Selecting text gives crement mode 2, in which the minus and plus keys
    // carry no action and are off.
    QTest::newRow("text selected") << true << Step([](Rig& rig) {
        static KindsRecord record;
        QMetaObject::invokeMethod(rig.ae(), "changeMenuCurrentSelected", Q_ARG(const QObject*, &record),
                                  Q_ARG(int, record.metaObject()->indexOfProperty("text")));
    }) << QStringList{"7 rep down2", "6 rep up2", "0 off", "0 off", switchKey, "0"};
    // An edited enumeration gives crement mode 1: the two keys keep the actions 9 and 8 but change
    // their pictures to minusplus and poplist, and they do not repeat.
    QTest::newRow("choice edited") << true << Step([](Rig& rig) {
        static KindsRecord record;
        QMetaObject::invokeMethod(rig.ae(), "changeMenuEditState", Q_ARG(const QObject*, &record),
                                  Q_ARG(int, record.metaObject()->indexOfProperty("choice")));
    }) << QStringList{"7 rep down2", "6 rep up2", "9 minusplus", "8 poplist", switchKey, "0"};
}

void TestDataMonitoringSettingsWidget::softKeys()
{
    QFETCH(bool, connected);
    QFETCH(Step, step);
    QFETCH(QStringList, expected);
    Rig rig({}, connected);
    QVERIFY(rig.ae());
    // The step has to come before the refresh, because the refresh is what asks the crementable
    // question and reads the state the step has set up.
    step(rig);
    refreshKeys(rig);
    QCOMPARE(keys(rig.f.bar), expected);
    // F8 carries the application's exit action with or without a device.
    QVERIFY(rig.f.bar.button(7).clickedAction);
    QCOMPARE(rig.f.bar.button(7).clickedAction.data(), rig.f.page->appExitAction());
}

void TestDataMonitoringSettingsWidget::moduleAssignment_data()
{
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<Step>("step");
    // Counts the requests still pending at the device after the step. Assigning a module to a
    // bound view makes two of them, one for the module's active set and one for the parameters.
    QTest::addColumn<int>("requests");
    QTest::addColumn<QList<int>>("assigned");
    QTest::addColumn<QList<bool>>("onlyRefresh");
    const QString property = QStringLiteral("tovrenPropertyMonitoringModule");
    // Connecting the device late, after the page was loaded without one, is what makes a first
    // binding observable.
    const Step connect = [](Rig& rig) { rig.device->connectDevice(); };
    // The stored 1 stands for MonitoringModule2. It is announced again on binding, as the single
    // value 1 in the assigned list, and the false in the last column marks a full update rather
    // than a mere refresh.
    QTest::newRow("restored, then first binding reinstates")
        << QVariantMap{{property, 1}} << false << connect << 2 << QList<int>{1} << QList<bool>{false};
    // With no module there is nothing to ask the device for, yet the pages are still told once
    // about the new application.
    QTest::newRow("none assigned, first binding")
        << QVariantMap() << false << connect << 0 << QList<int>() << QList<bool>{false};
    QTest::newRow("assigned after binding")
        << QVariantMap() << true
        << Step([](Rig& rig) { rig.ae()->assignMonitoringModule(Enums::MonitoringModule2); }) << 2 << QList<int>{1}
        << QList<bool>{false};
    // Assigning the module that is already set must cause no request and no signal.
    QTest::newRow("unchanged module")
        << QVariantMap{{property, 0}} << true
        << Step([](Rig& rig) { rig.ae()->assignMonitoringModule(Enums::MonitoringModule1); }) << 0 << QList<int>()
        << QList<bool>();
    // Binding the application that is already bound is expected to end in one parameterChanged
    // with true, meaning refresh only, and no new request.
    QTest::newRow("same application bound again")
        << QVariantMap{{property, 0}} << true << Step([](Rig& rig) {
               QMetaObject::invokeMethod(rig.ae(), "connectDevice",
                                         Q_ARG(tovren::Application::DevicePtr, tovren::Application::DevicePtr(rig.device)));
           })
        << 0 << QList<int>() << QList<bool>{true};
}

void TestDataMonitoringSettingsWidget::moduleAssignment()
{
    QFETCH(QVariantMap, options);
    QFETCH(bool, connected);
    QFETCH(Step, step);
    QFETCH(int, requests);
    QFETCH(QList<int>, assigned);
    QFETCH(QList<bool>, onlyRefresh);
    Rig rig(options, connected);
    QVERIFY(rig.ae());
    // Empties the queue of requests made by binding in the constructor, so that pendingCount()
    // below measures the step alone. The spies are created after this for the same reason.
    rig.answerAll();
    QSignalSpy assignedSpy(rig.ae(), &DataMonitoringSettingsWidget::assignedMonitoringModuleChanged);
    QSignalSpy parameterSpy(rig.ae(), &DataMonitoringSettingsWidget::parameterChanged);

    step(rig);

    // Has to be read before anything is answered, since an answer takes its request out of the
    // count.
    QCOMPARE(rig.device->answerScript()->pendingCount(), requests);
    QList<int> assignedModules;
    for (const QList<QVariant>& arguments : qAsConst(assignedSpy))
        assignedModules << arguments.at(0).value<Enums::MonitoringModule>();
    QCOMPARE(assignedModules, assigned);
    QList<bool> refreshes;
    for (const QList<QVariant>& arguments : qAsConst(parameterSpy)) {
        // QCOMPARE needs both sides to have the same type, hence the cast of the simulator's block
        // to its base class.
        QCOMPARE(arguments.at(0).value<tovren::Application::DataMonitoringApplication*>(),
                 static_cast<tovren::Application::DataMonitoringApplication*>(rig.monitoring()));
        refreshes << arguments.at(1).toBool();
    }
    QCOMPARE(refreshes, onlyRefresh);
    // Binding again connects nothing twice: one status report, one report to the pages.
    QSignalSpy states(rig.ae(), &DataMonitoringSettingsWidget::moduleStateChangeReceived);
    // A doubled connection would turn this one report into two signals. In the row that binds
    // twice this is the actual proof.
    rig.monitoring()->holdStatus(rig.monitoring()->getCachedStatus());
    QCOMPARE(states.count(), 1);
}

void TestDataMonitoringSettingsWidget::storedModuleOutOfRange_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("module");
    QTest::addColumn<QStringList>("warnings");
    QTest::newRow("module 2") << QVariant(1) << int(Enums::MonitoringModule2) << QStringList();
    // One value below the range and one just past its end; 0 and 1 are the modules that exist.
    // Both must fall back to MonitoringModule1 and name the bad value in the warning.
    QTest::newRow("-5") << QVariant(-5) << int(Enums::MonitoringModule1)
                        << QStringList{"monitoring module -5 does not exist: MonitoringModule1 assigned instead"};
    QTest::newRow("2") << QVariant(2) << int(Enums::MonitoringModule1)
                       << QStringList{"monitoring module 2 does not exist: MonitoringModule1 assigned instead"};
}

void TestDataMonitoringSettingsWidget::storedModuleOutOfRange()
{
    QFETCH(QVariant, stored);
    QFETCH(int, module);
    QFETCH(QStringList, warnings);
    // The capture must exist before the rig, because the warning is written while the rig's
    // constructor loads the page.
    LogCapture log(QStringLiteral("tovren.Quorvel.monitoring.DataMonitoringSettingsWidget"),
                   log4cxx::Level::getWarn());
    // Loaded without a device so that the mended module can be checked before binding, and so that
    // the two pending requests counted below stem from connectDevice().
    Rig rig({{QStringLiteral("tovrenPropertyMonitoringModule"), stored}}, false);
    QVERIFY(rig.ae());
    QCOMPARE(int(rig.ae()->assignedMonitoringModule()), module);
    // The first binding asks the device for the module's set and the parameters; it answers both.
    rig.device->connectDevice();
    QCOMPARE(rig.device->answerScript()->pendingCount(), 2);
    QStringList warned;
    // Written while the page loads, one block deeper.
    for (const QString& text : log.texts(QStringLiteral("WARN")))
        warned << text.trimmed();
    QCOMPARE(warned, warnings);
    // Saved as assigned, so the next start needs no mending.
    rig.f.page->saveActualPage(false);
    // Reads the store directly instead of asking the view, so the check covers what the next start
    // will load.
    const QVariant saved
        = rig.f.store()->value(QStringLiteral("Page1/View0"), QStringLiteral("tovrenPropertyMonitoringModule"));
    QCOMPARE(int(saved.value<Enums::MonitoringModule>()), module);
}

void TestDataMonitoringSettingsWidget::automaticOffsetSuppressesRefresh_data()
{
    QTest::addColumn<bool>("autoOffset");
    QTest::newRow("idle") << false;
    QTest::newRow("automatic offset runs") << true;
}

void TestDataMonitoringSettingsWidget::automaticOffsetSuppressesRefresh()
{
    QFETCH(bool, autoOffset);
    Rig rig({{QStringLiteral("tovrenPropertyMonitoringModule"), 1}});
    QVERIFY(rig.ae());
    QSignalSpy states(rig.ae(), &DataMonitoringSettingsWidget::moduleStateChangeReceived);
    QSignalSpy parameters(rig.ae(), &DataMonitoringSettingsWidget::parameterChanged);
    CMonitoringStatus status = rig.monitoring()->getCachedStatus();
    // The flag is set for MonitoringModule2 because the rig restored the stored 1; the status has
    // to concern the assigned module for the view to hold back its refresh.
    status.setAutoOffsetStarted(Enums::MonitoringModule2, autoOffset);
    rig.monitoring()->holdStatus(status);
    QCOMPARE(states.count(), 1);
    // The first argument tells the receivers whether they may refresh. While the automatic offset
    // runs the state change is still reported, but with false, and no parameterChanged follows.
    QCOMPARE(states.at(0).at(0).toBool(), !autoOffset);
    QCOMPARE(parameters.count(), autoOffset ? 0 : 1);
    if (!autoOffset)
        QCOMPARE(parameters.at(0).at(1).toBool(), true);
}

void TestDataMonitoringSettingsWidget::receivedSetAsksForQueuedRefresh()
{
    Rig rig({{QStringLiteral("tovrenPropertyMonitoringModule"), 0}});
    QVERIFY(rig.ae());
    rig.answerAll();
    // Delivers what binding and its answers have queued, so that the spy created below starts with
    // nothing outstanding.
    QCoreApplication::processEvents();
    // Plays the part of a page that wants its data renewed: it answers through the reference
    // argument during the emission.
    QObject::connect(rig.ae(), &DataMonitoringSettingsWidget::activeSetReceived, rig.ae(),
                     [](bool& synchronize) { synchronize = true; });
    QSignalSpy setChanged(rig.ae(), &DataMonitoringSettingsWidget::monitoringSetChanged);
    QVERIFY(rig.monitoring()->requestActiveSet(Enums::MonitoringModule1));
    rig.answerAll();
    // The refresh comes back through the event loop, not from inside the reception.
    QCOMPARE(setChanged.count(), 0);
    QTRY_COMPARE(setChanged.count(), 1);
}

void TestDataMonitoringSettingsWidget::sendEvent_data()
{
    QTest::addColumn<int>("sendingTab");
    QTest::addColumn<Step>("beforeHandled");
    QTest::addColumn<int>("posted");
    QTest::addColumn<int>("parametersSent");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("notSent");
    const Step nothing = [](Rig&) {};
    QTest::newRow("shown page") << 1 << nothing << 1 << 1 << QString() << 0;
    // The rig shows tab 1, so an announcement from the widget of tab 0 comes from a hidden page
    // and must not even post the event.
    QTest::newRow("hidden page posts nothing") << 0 << nothing << 0 << 0 << QString() << 0;
    // The set page sends its set instead.
    QTest::newRow("tab switched before the event")
        << 1 << Step([](Rig& rig) { rig.tabs()->setCurrentIndex(0); }) << 1 << 0 << QString() << 0;
    // The event is still posted and handled, and the forced update takes place. Two warnings are
    // expected, one with the reason and one saying that the changes were not sent.
    QTest::newRow("HMI locked") << 1 << Step([](Rig& rig) { rig.device->lockHMI(true); }) << 1 << 0
                                << QStringLiteral("the device's HMI is locked, nothing is sent") << 1;
}

void TestDataMonitoringSettingsWidget::sendEvent()
{
    QFETCH(int, sendingTab);
    QFETCH(Step, beforeHandled);
    QFETCH(int, posted);
    QFETCH(int, parametersSent);
    QFETCH(QString, warning);
    QFETCH(int, notSent);
    Rig rig({{QStringLiteral("tovrenPropertyMonitoringModule"), 0}});
    QVERIFY(rig.ae());
    rig.answerAll();
    QCoreApplication::processEvents();
    // An unchanged record is never sent: the AE parameters hold an edit.
    rig.f.fake.setAccessLevel(tovren::Application::RightsManager::EXPERT);
    // Lets the new access level reach the view before the edit is made, since the right to edit
    // gain depends on it.
    QCoreApplication::processEvents();
    QVERIFY(ShownRecordTree(rig.tabs()->widget(1)).edit("gain", 30.0));
    LogCapture log(QStringLiteral("tovren.Quorvel.monitoring.DataMonitoringSettingsWidget"));
    EventTypeCounter events(rig.ae(), static_cast<QEvent::Type>(DataMonitoringSettingsWidget::sendEventType()));
    QSignalSpy forced(rig.ae(), &DataMonitoringSettingsWidget::updateViewData);
    // The simulator's list keeps growing over the life of the device, so the test compares
    // differences and not totals.
    const int sentBefore = rig.monitoring()->sentParameters().size();

    rig.ae()->sendWidgetData(rig.tabs()->widget(sendingTab));
    beforeHandled(rig);
    // Delivers just the send event to the view. The step above thereby falls between posting and
    // handling, which is the gap the rows about the switched tab and the locked HMI examine.
    QCoreApplication::sendPostedEvents(rig.ae(), DataMonitoringSettingsWidget::sendEventType());

    QCOMPARE(events.count, posted);
    QCOMPARE(rig.monitoring()->sentParameters().size() - sentBefore, parametersSent);
    // The ticker emits the same signal, so just the emissions with a true argument are counted.
    // One is expected for each handled send event, even if nothing could be sent.
    int forcedUpdates = 0;
    for (const QList<QVariant>& arguments : qAsConst(forced))
        forcedUpdates += arguments.value(0).toBool() ? 1 : 0;
    QCOMPARE(forcedUpdates, posted);
    if (!warning.isEmpty())
        QVERIFY2(log.texts(QStringLiteral("WARN")).contains(warning), qPrintable(log.texts().join('\n')));
    // A send that reached nothing says so.
    QCOMPARE(log.texts(QStringLiteral("WARN")).filter(QStringLiteral("were not sent")).size(), notSent);
}

void TestDataMonitoringSettingsWidget::sendGrantsEditsAtTheLevelOfTheSend_data()
{
    using tovren::Application::RightsManager;
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("editLevel");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("sendLevel");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<bool>("refused");
    QTest::newRow("Expert edit at Expert") << 1 << int(RightsManager::EXPERT) << QByteArray("gain") << QVariant(30.0)
                                           << int(RightsManager::EXPERT) << "parameters gain=30" << false;
    // Edited while allowed, sent after the level has dropped: the right counts at the moment of
    // the send, so nothing goes out and the edit is refused.
    QTest::newRow("Expert edit at Observer") << 1 << int(RightsManager::EXPERT) << QByteArray("gain") << QVariant(30.0)
                                             << int(RightsManager::OBSERVER) << "" << true;
    // Without an edit there is nothing to refuse, so the low level must not lead to a warning.
    QTest::newRow("unchanged at Observer") << 1 << int(RightsManager::OBSERVER) << QByteArray() << QVariant()
                                           << int(RightsManager::OBSERVER) << "" << false;
    QTest::newRow("unchanged set at Expert") << 0 << int(RightsManager::EXPERT) << QByteArray() << QVariant()
                                             << int(RightsManager::EXPERT) << "" << false;
    // Choosing another set number is sent as a request to switch, not as the contents of a set:
    // the value 2 gives "switch 2" and no "set" entry.
    QTest::newRow("set switch at Operator") << 0 << int(RightsManager::OPERATOR) << QByteArray("setNumber")
                                            << QVariant(2) << int(RightsManager::OPERATOR) << "switch 2" << false;
    QTest::newRow("set switch at Observer") << 0 << int(RightsManager::OPERATOR) << QByteArray("setNumber")
                                            << QVariant(2) << int(RightsManager::OBSERVER) << "" << true;
}

void TestDataMonitoringSettingsWidget::sendGrantsEditsAtTheLevelOfTheSend()
{
    QFETCH(int, tab);
    QFETCH(int, editLevel);
    QFETCH(QByteArray, field);
    QFETCH(QVariant, value);
    QFETCH(int, sendLevel);
    QFETCH(QString, sent);
    QFETCH(bool, refused);
    // The tab is restored from the options, so the page under test is already the shown one; a
    // hidden page would post no event.
    Rig rig({{QStringLiteral("tovrenPropertyMonitoringModule"), 0}, {QStringLiteral("tovrenProperty_selectedTab"), tab}});
    QVERIFY(rig.ae());
    rig.answerAll();
    rig.f.fake.setAccessLevel(tovren::Application::RightsManager::AccessLevel(editLevel));
    QCoreApplication::processEvents();
    const ShownRecordTree tree(rig.tabs()->widget(tab));
    if (!field.isEmpty())
        QVERIFY(tree.edit(field, value));
    // Changed between edit and send on purpose. The event loop runs afterwards so that the view
    // knows the new level before it sends.
    rig.f.fake.setAccessLevel(tovren::Application::RightsManager::AccessLevel(sendLevel));
    QCoreApplication::processEvents();
    LogCapture log(QStringLiteral("tovren.Quorvel.monitoring.DataMonitoringSettingsWidget"));
    const int parametersBefore = rig.monitoring()->sentParameters().size();

    rig.ae()->sendWidgetData(rig.tabs()->widget(tab));
    QCoreApplication::sendPostedEvents(rig.ae(), DataMonitoringSettingsWidget::sendEventType());

    // Gathers the three ways data can reach the device into one text, in the fixed order
    // parameters, switches, sets. An extra command of another kind thus fails the comparison too;
    // a gain of 30.0 reads "parameters gain=30".
    QStringList reached;
    const auto parameters = rig.monitoring()->sentParameters();
    for (int i = parametersBefore; i < parameters.size(); ++i)
        reached << QStringLiteral("parameters gain=%1").arg(parameters.at(i).gain());
    const auto* module = rig.monitoring()->simModule(Enums::MonitoringModule1);
    for (int number : module->switchRequests())
        reached << QStringLiteral("switch %1").arg(number);
    for (const auto& set : module->sentSets())
        reached << QStringLiteral("set %1").arg(set.setNumber());
    QCOMPARE(reached.join(QStringLiteral("; ")), sent);
    const QStringList warnings = log.texts(QStringLiteral("WARN"));
    QCOMPARE(warnings.filter(QStringLiteral("is not sent")).size(), refused ? 1 : 0);
    // Nothing was lost without a word: a refused edit is told of and stays marked.
    QCOMPARE(warnings.filter(QStringLiteral("were not sent")).size(), refused ? 1 : 0);
    if (refused)
        QVERIFY(tree.isEdited(field));
}

void TestDataMonitoringSettingsWidget::sendWaitingForTheDeviceIsNotRepeated()
{
    Rig rig({{QStringLiteral("tovrenPropertyMonitoringModule"), 0}});
    QVERIFY(rig.ae());
    rig.answerAll();
    QCoreApplication::processEvents();
    rig.f.fake.setAccessLevel(tovren::Application::RightsManager::EXPERT);
    QCoreApplication::processEvents();
    rig.tabs()->setCurrentIndex(1);
    QVERIFY(ShownRecordTree(rig.tabs()->widget(1)).edit("gain", 30.0));
    LogCapture log(QStringLiteral("tovren.Quorvel.monitoring.DataMonitoringSettingsWidget"));
    const int sentBefore = rig.monitoring()->sentParameters().size();
    // Announces and delivers in one go, so that two calls in a row are two complete sends with no
    // device answer in between.
    const auto send = [&rig] {
        rig.ae()->sendWidgetData(rig.tabs()->widget(1));
        QCoreApplication::sendPostedEvents(rig.ae(), DataMonitoringSettingsWidget::sendEventType());
    };

    send();
    // The commit beat announces again before the device answered the first send.
    send();
    // The second announcement is dropped silently: still one record at the device, and no warning,
    // because waiting for an answer is a normal state and not a failure.
    QCOMPARE(rig.monitoring()->sentParameters().size() - sentBefore, 1);
    QVERIFY2(log.texts(QStringLiteral("WARN")).isEmpty(), qPrintable(log.texts().join('\n')));

    // Once answered, the next edit goes out again.
    rig.answerAll();
    QCoreApplication::processEvents();
    // Uses a value different from the 30.0 sent before, because an unchanged record would not go
    // out. The total then rises from 1 to 2.
    QVERIFY(ShownRecordTree(rig.tabs()->widget(1)).edit("gain", 31.0));
    send();
    QCOMPARE(rig.monitoring()->sentParameters().size() - sentBefore, 2);
}

void TestDataMonitoringSettingsWidget::deviceAnsweringAtOnceDoesNotDeadlock()
{
    // Bound to the eager device in place of the rig's own.
    Rig rig({}, false);
    QVERIFY(rig.ae());
    // Keeps the first device alive after the manager has removed it, as its description and
    // protocols are copied to the replacement.
    const tovren::Application::sim::SimDevicePtr model = rig.device;
    QSharedPointer<EagerDevice> eager(new EagerDevice(model->deviceInfo()));
    eager->setProtocols(model->supportedProtocols());
    // The replacement is built from the same device info, so the old device is removed before the
    // new one is added.
    rig.f.fake.deviceManager()->removeDevice(model->deviceId());
    QVERIFY(rig.f.fake.deviceManager()->addDevice(eager));
    eager->connectDevice();
    QCoreApplication::processEvents();
    // Makes sure the view is really bound to the eager block; otherwise the rest of the test would
    // exercise the ordinary simulator.
    QCOMPARE(rig.ae()->monitoringApplication(), static_cast<tovren::Application::DataMonitoringApplication*>(eager->eager()));
    // The rig was made without a stored module, so one has to be assigned before the view can
    // send.
    rig.ae()->assignMonitoringModule(Enums::MonitoringModule1);
    // An edit to send: an unchanged record does not reach the device.
    rig.f.fake.setAccessLevel(tovren::Application::RightsManager::EXPERT);
    QCoreApplication::processEvents();
    QVERIFY(ShownRecordTree(rig.tabs()->currentWidget()).edit("gain", 30.0));
    QSignalSpy states(rig.ae(), &DataMonitoringSettingsWidget::moduleStateChangeReceived);

    rig.ae()->sendWidgetData(rig.tabs()->currentWidget());
    // The critical moment: the device's report arrives inside this call. If the report waited here
    // for the mutex that the send holds, the call would not return.
    QCoreApplication::sendPostedEvents(rig.ae(), DataMonitoringSettingsWidget::sendEventType());

    QCOMPARE(eager->eager()->eagerAnswers, 1);
    // The report waits for the send to let go of the mutex, then follows.
    QCOMPARE(states.count(), 0);
    QTRY_COMPARE(states.count(), 1);
    // Checks that the mutex is free after both the send and the delayed report. The lock taken by
    // the successful try is given back at once, since the view's ticks need it.
    QVERIFY(rig.ae()->updateMutex()->tryLock());
    rig.ae()->updateMutex()->unlock();
}

void TestDataMonitoringSettingsWidget::ticksArriveAndAreDroppedWhileBusy_data()
{
    QTest::addColumn<int>("tick");
    QTest::addColumn<QByteArray>("signal");
    // The text made by SIGNAL() is what the string form of QSignalSpy expects; it allows two
    // signals with different parameters to share one table column.
    QTest::newRow("refresh tick") << 0 << QByteArray(SIGNAL(updateViewData(bool)));
    QTest::newRow("commit tick") << 1 << QByteArray(SIGNAL(commitViewData()));
}

void TestDataMonitoringSettingsWidget::ticksArriveAndAreDroppedWhileBusy()
{
    QFETCH(int, tick);
    QFETCH(QByteArray, signal);
    Rig rig;
    QVERIFY(rig.ae());
    QSignalSpy spy(rig.ae(), signal.constData());
    // The ticker of the loaded view beats.
    QTRY_VERIFY(spy.count() >= 2);

    // Locks first and clears afterwards, so that beats counted before are forgotten. The event
    // loop does not run until the comparison, so the tick called by hand is the one that could be
    // counted.
    rig.ae()->updateMutex()->lock();
    spy.clear();
    QMetaObject::invokeMethod(rig.ae(), "onThreadTick", Q_ARG(int, tick));
    // Dropped, not queued: nothing follows once the mutex is free again.
    QCOMPARE(spy.count(), 0);
    rig.ae()->updateMutex()->unlock();
    // The same call with the mutex free must get through, which shows that the silence before came
    // from the lock and not from a wrong tick number.
    QMetaObject::invokeMethod(rig.ae(), "onThreadTick", Q_ARG(int, tick));
    QVERIFY(spy.count() >= 1);
}

void TestDataMonitoringSettingsWidget::crementModeByPropertyType_data()
{
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("mode");
    const QByteArray edit("changeMenuEditState");
    const QByteArray select("changeMenuCurrentSelected");
    // The same property can give different modes: an enumeration has mode 1 when it is edited but
    // 0 when it is merely selected, while text gives 2 in both cases.
    QTest::newRow("edit enumeration") << edit << QByteArray("choice") << 1;
    QTest::newRow("edit flag set") << edit << QByteArray("options") << 0;
    QTest::newRow("edit text") << edit << QByteArray("text") << 2;
    QTest::newRow("edit user type") << edit << QByteArray("custom") << 1;
    QTest::newRow("edit point") << edit << QByteArray("point") << 0;
    QTest::newRow("edit number") << edit << QByteArray("number") << 0;
    QTest::newRow("edit no property") << edit << QByteArray() << 0;
    QTest::newRow("select enumeration") << select << QByteArray("choice") << 0;
    QTest::newRow("select text") << select << QByteArray("text") << 2;
    QTest::newRow("select number") << select << QByteArray("number") << 0;
}

void TestDataMonitoringSettingsWidget::crementModeByPropertyType()
{
    QFETCH(QByteArray, report);
    QFETCH(QByteArray, property);
    QFETCH(int, mode);
    Rig rig;
    QVERIFY(rig.ae());
    KindsRecord record;
    const int index = property.isEmpty() ? -1 : record.metaObject()->indexOfProperty(property.constData());
    // indexOfProperty() gives -1 for an unknown name, the same value that stands for no property.
    // Without this check a misspelt row would pass as the case without a property.
    QVERIFY(property.isEmpty() || index >= 0);
    // From the mode before: a report always starts from steps.
    QMetaObject::invokeMethod(rig.ae(), "changeMenuCurrentSelected", Q_ARG(const QObject*, &record),
                              Q_ARG(int, record.metaObject()->indexOfProperty("text")));
    // The selection of text just before has left mode 2, so a row expecting 0 or 1 shows that the
    // report really replaces the old mode.
    QMetaObject::invokeMethod(rig.ae(), report.constData(), Q_ARG(const QObject*, &record), Q_ARG(int, index));
    QCOMPARE(rig.ae()->crementMode(), mode);
}

void TestDataMonitoringSettingsWidget::tabSwitching_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("switch-tab key cancels the edit") << true;
    QTest::newRow("next page keeps it") << false;
}

void TestDataMonitoringSettingsWidget::tabSwitching()
{
    QFETCH(bool, byKey);
    Rig rig;
    QVERIFY(rig.ae());
    QSignalSpy canceled(rig.ae(), &DataMonitoringSettingsWidget::editCanceled);
    // The view starts on tab 1, so the first switch leads to 0 and the second wraps round to 1.
    // This covers both directions.
    for (const int expected : {0, 1}) {
        if (byKey)
            rig.f.bar.button(4).clickedAction->trigger();
        else
            rig.ae()->nextStackedWidget();
        QCOMPARE(rig.tabs()->currentIndex(), expected);
        QCOMPARE(rig.ae()->selectedTab(), expected);
    }
    // Both switches by key cancel the edit, giving 2; nextStackedWidget() changes the page without
    // a cancellation.
    QCOMPARE(canceled.count(), byKey ? 2 : 0);
    // After two switches tab 1 is shown again, so the key must offer tab 0 again.
    QCOMPARE(rig.ae()->switchTabAction()->text(), QStringLiteral("AE Set Configuration"));
}

void TestDataMonitoringSettingsWidget::selectionMarginsAndFocus()
{
    Rig rig;
    QVERIFY(rig.ae());
    rig.f.page->show();
    // The page has to be on screen before the selection is tried, because focus can be given only
    // inside a window that is shown.
    QVERIFY(QTest::qWaitForWindowExposed(rig.f.page));
    QSignalSpy selected(rig.ae(), &DataMonitoringSettingsWidget::menuSelectChanged);
    QLayout* layout = rig.ae()->layout();
    // Runs off, on, off, so that both setting and taking away the selection are seen, as well as
    // deselecting a view that was not selected.
    for (const bool on : {false, true, false}) {
        rig.ae()->setButtonBarMenu(on ? &rig.f.bar : nullptr);
        QCOMPARE(layout->contentsMargins(), on ? QMargins(2, 2, 2, 2) : QMargins());
        // Takes the newest report from the spy, so that the check concerns the call just made and
        // not an earlier round.
        QCOMPARE(selected.takeLast().at(0).toBool(), on);
        QCOMPARE(rig.ae()->isActive(), on);
    }
}

void TestDataMonitoringSettingsWidget::lockedHmiRefusesEdits_data()
{
    QTest::addColumn<bool>("locked");
    QTest::newRow("unlocked") << false;
    QTest::newRow("locked") << true;
}

void TestDataMonitoringSettingsWidget::lockedHmiRefusesEdits()
{
    QFETCH(bool, locked);
    Rig rig({{QStringLiteral("tovrenPropertyMonitoringModule"), 0}});
    QVERIFY(rig.ae());
    rig.ae()->setButtonBarMenu(&rig.f.bar);
    rig.device->lockHMI(locked);
    // A lock does not end the selection: the view stays active while editing and switching tabs
    // are refused.
    QVERIFY(rig.ae()->isActive());
    QCOMPARE(rig.ae()->isEdible(), !locked);
    QCOMPARE(rig.ae()->isSwitchable(), !locked);
    QCOMPARE(rig.ae()->isBlocked(), locked);
    rig.f.fake.setAccessLevel(tovren::Application::RightsManager::EXPERT);
    QCoreApplication::processEvents();
    // The edit is made in both rows, so that a locked send has something to hold back and cannot
    // pass for want of a change.
    QVERIFY(ShownRecordTree(rig.tabs()->widget(1)).edit("gain", 30.0));
    LogCapture log(QStringLiteral("tovren.Quorvel.monitoring.DataMonitoringSettingsWidget"));
    const int sentBefore = rig.monitoring()->sentParameters().size();
    // Calls the send directly instead of posting the event. The return value tells whether it went
    // out, and a locked device is expected to cause a single warning.
    QCOMPARE(rig.ae()->sendDataToDevice(DataMonitoringSettingsWidget::TAB_AE_PARAMETER), !locked);
    QCOMPARE(rig.monitoring()->sentParameters().size() - sentBefore, locked ? 0 : 1);
    QCOMPARE(log.texts(QStringLiteral("WARN")).size(), locked ? 1 : 0);
}

void TestDataMonitoringSettingsWidget::destructionWhileTickerRuns()
{
    // Held by pointer so that page, view and device can be destroyed in the middle of the test
    // while the event loop lives on.
    auto rig = std::make_unique<Rig>();
    QVERIFY(rig->ae());
    QSignalSpy ticks(rig->ae(), SIGNAL(updateViewData(bool)));
    // Waits for three beats to be sure that the ticker is running when the rig is destroyed.
    QTRY_VERIFY(ticks.count() >= 3);
    // Ticks are queued while the view goes; none may reach it afterwards.
    rig.reset();
    // Delivers whatever is still queued. There is no comparison afterwards; the test passes by
    // getting through this call.
    QCoreApplication::processEvents();
}

// Supplies main() with an application object, which widgets need. The moc output is included below
// because the classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(TestDataMonitoringSettingsWidget)
#include "tst_DataMonitoringSettingsWidget.moc"
