/*
 * Runs the monitoring set, AE parameter and identification sources against simulated devices. The
 * tests act through the view's signals: parameterChanged hands a source its part of the device and
 * loads the record, and the value-change signals pass on later reports. send(false) and send(true)
 * then go out to the device, whose answer arrives only when a test fires the answer timer by hand,
 * so the state while waiting can be checked without real time passing. The monitoring set source
 * also depends on the module assigned to it, which decides who is read and who receives commands.
 */
#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralDataClassTreeCursor.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableCAEParametersParameters.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableCIdentificationParameters.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableCMonitoringSetParameters.h"
#include "platform/sim/SimDataMonitoringApplication.h"
#include "platform/sim/SimDataMonitoringModule.h"
#include "tests/support/FakeParameterTreeView.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PageFixture.h"
#include "tests/support/RecordingTreeModel.h"
#include "tests/support/TimerProbe.h"

#include <QtTest>

using common_messages::monitoring::CMonitoringSet;
using common_messages::monitoring::ae::CAEParameters;
using tovren::Application::Enums;
using tovren::Application::sim::SimDevicePtr;
using tovren::Quorvel::general::GeneralDataClass;
using tovren::Quorvel::reflectable::ReflectableCAEParametersParameters;
using tovren::Quorvel::reflectable::ReflectableCIdentificationParameters;
using tovren::Quorvel::reflectable::ReflectableCMonitoringSetParameters;
using tovren::test::FakeParameterTreeView;
using tovren::test::LogCapture;
using tovren::test::PageFixture;
using tovren::test::RecordingTreeModel;
using tovren::test::TimerProbe;

namespace {

// The category whose WARN entries the tests count to see that a refusal or a fallback was
// reported.
const QString assertLogger = QStringLiteral("tovren.QtAssert");

// A tree view on a page and a simulated KTR520; the view passes the module reports on as the
// monitoring set's value-change signal, as the real view does.
struct MonitoringFixture
{
    MonitoringFixture()
        : view(new FakeParameterTreeView(page.page))
        , device(page.fake.addDevice(52, QStringLiteral("KTR520")))
    {
        // The view is the context object, so the connection ends with it. The flag is dropped
        // here; a test that wants the source's answer emits the signal itself.
        QObject::connect(device->dataMonitoring(), &tovren::Application::DataMonitoringApplication::activeSetChanged,
                         view, [this] {
                             bool updated = false;
                             emit view->dataMonitoringCMonitoringSetValueChange(&model, updated);
                         });
        // The AE parameters have a report and a signal of their own, so a confirmation of one
        // record does not run through the other's.
        QObject::connect(device->dataMonitoring(), &tovren::Application::DataMonitoringApplication::parametersChanged,
                         view, [this] {
                             bool updated = false;
                             emit view->dataMonitoringCAEParametersValueChange(&model, updated);
                         });
    }

    tovren::Application::sim::SimDataMonitoringModule* module(Enums::MonitoringModule id) const
    {
        return device->simDataMonitoring()->simModule(id);
    }
    // Lets the simulated device give its pending answer now. Until this is called, a source that
    // has sent stays waiting.
    void answer() { QVERIFY(TimerProbe::fire(device->answerScript()->answerTimer())); }

    // Must stay the first member: the initializers of view and device both use it, and members are
    // built in the order of declaration.
    PageFixture page;
    FakeParameterTreeView* view;
    SimDevicePtr device;
    RecordingTreeModel model;
};

// Differs from a default set only in number and name, so these two tell which set a record was
// filled from.
CMonitoringSet numberedSet(int number, const QString& name)
{
    CMonitoringSet set;
    set.setSetNumber(number);
    set.setName(name);
    return set;
}

} // namespace

// The monitoring, AE and identification sources on simulated devices.
class TestReflectableLeafParameters : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs initTestCase once before the other slots, so the enum types are registered
    // before any fixture exists.
    void initTestCase() { Enums::registerMetaTypes(); }
    void monitoringSetFollowsItsModule();
    void monitoringSetWithoutModule();
    void monitoringSetRelaysRecordSignals();
    void aeParametersSentAndConfirmed();
    void identificationIsNeverSent();
};

void TestReflectableLeafParameters::monitoringSetFollowsItsModule()
{
    MonitoringFixture f;
    // Module 2 holds set 2 while module 1 is left with its own set 1. The set number alone then
    // shows which module was read.
    f.module(Enums::MonitoringModule2)->holdSet(numberedSet(2, QStringLiteral("second")), true);
    auto* source = new ReflectableCMonitoringSetParameters(f.view);
    QVERIFY(source->isValid());
    // This pointer is used to the end of the test, so a reload has to refill the same record
    // object, not replace it.
    auto* record = static_cast<CMonitoringSet*>(source->record());

    // A new source names no module yet: it reads the first one, and says so.
    {
        LogCapture log(assertLogger);
        emit f.view->parameterChanged(f.device->dataMonitoring());
        QCOMPARE(log.messages(QStringLiteral("WARN")).size(), 1);
    }
    // Reading writes the module into the record: from here on it names the first one instead of
    // none.
    QCOMPARE(record->getActiveModule(), int(Enums::MonitoringModule1));
    QCOMPARE(record->setNumber(), 1);

    // The view assigns the second module; its report is what the source reads from then on.
    emit f.view->assignedMonitoringModuleChanged(Enums::MonitoringModule2);
    // The source answers through this reference. That works because the connection is direct: its
    // slot has run by the time emit returns.
    bool updated = false;
    emit f.view->dataMonitoringCMonitoringSetValueChange(&f.model, updated);
    QVERIFY(updated);
    QCOMPARE(record->name(), QStringLiteral("second"));

    record->setName(QStringLiteral("edited"));
    // The first send starts the wait, and until the device answers even a switch is refused.
    // answer() makes the module report its set; the fixture passes that on to the source, which
    // ends the wait and stops the timer.
    QVERIFY(source->send(false));
    QVERIFY(!source->send(true));
    f.answer();
    QVERIFY(!source->isWaitingSaveComplete());
    QCOMPARE(TimerProbe::schedule(source->saveTimer()), QStringLiteral("stopped"));
    // Accepted now, and asks for set 2, the number in the record.
    QVERIFY(source->send(true));
    QCOMPARE(f.module(Enums::MonitoringModule2)->sentSets().size(), 1);
    QCOMPARE(f.module(Enums::MonitoringModule2)->sentSets().first().name(), QStringLiteral("edited"));
    QCOMPARE(f.module(Enums::MonitoringModule2)->switchRequests(), QList<int>{2});
    // The first module was read at the start but must not receive any command, as the second is
    // the assigned one.
    QVERIFY(f.module(Enums::MonitoringModule1)->sentSets().isEmpty());
    QVERIFY(f.module(Enums::MonitoringModule1)->switchRequests().isEmpty());
}

void TestReflectableLeafParameters::monitoringSetWithoutModule()
{
    MonitoringFixture f;
    auto* source = new ReflectableCMonitoringSetParameters(f.view);
    emit f.view->parameterChanged(f.device->dataMonitoring());
    auto* record = static_cast<CMonitoringSet*>(source->record());
    *record = numberedSet(3, QStringLiteral("unassigned"));
    // Loading had set the first module. Assigning a whole new set over the record overwrote that
    // too, which brings back the state without a module.
    QCOMPARE(record->getActiveModule(), -1);

    LogCapture log(assertLogger);
    // Commands have no fallback to the first module as reading has: a set sent to the wrong module
    // would change it. Each attempt is refused with one warning and starts no wait.
    QVERIFY(!source->send(false));
    QVERIFY(!source->send(true));
    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), 2);
    QVERIFY(!source->isWaitingSaveComplete());
    QCOMPARE(source->cursor()->item()->flags() & GeneralDataClass::ROOT_WAIT_MASK, 0u);
    for (const auto id : {Enums::MonitoringModule1, Enums::MonitoringModule2})
        QVERIFY(f.module(id)->sentSets().isEmpty() && f.module(id)->switchRequests().isEmpty());

    // Reading still falls back to the first module, with its warning.
    log.clear();
    bool updated = false;
    emit f.view->dataMonitoringCMonitoringSetValueChange(&f.model, updated);
    QVERIFY(updated);
    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), 1);
    QCOMPARE(record->getActiveModule(), int(Enums::MonitoringModule1));
    QCOMPARE(record->setNumber(), 1);
}

void TestReflectableLeafParameters::monitoringSetRelaysRecordSignals()
{
    MonitoringFixture f;
    auto* source = new ReflectableCMonitoringSetParameters(f.view);
    auto* record = static_cast<CMonitoringSet*>(source->record());
    // Each relayed signal as "<signal> <object> <index>", the object by name.
    QStringList heard;
    // Builds one slot per signal. The list is captured by reference and must outlive the
    // emissions; the name may be captured as a pointer because each caller passes a literal.
    const auto recordAs = [&heard, record](const char* name) {
        return [&heard, record, name](const QObject* object, int index) {
            const QString which = object == record ? QStringLiteral("set") : object->objectName();
            heard << QStringLiteral("%1 %2 %3").arg(QLatin1String(name), which).arg(index);
        };
    };
    // The names tell the two channels apart in the recorded text; the set itself is recognised by
    // its address.
    record->aeChannel1()->setObjectName(QStringLiteral("ae1"));
    record->aeChannel2()->setObjectName(QStringLiteral("ae2"));
    connect(source, &ReflectableCMonitoringSetParameters::modifiedUpdated, this, recordAs("modified"));
    connect(source, &ReflectableCMonitoringSetParameters::limitConfigurationChanged, this, recordAs("limits"));
    connect(source, &ReflectableCMonitoringSetParameters::reflectableSelected, this, recordAs("selected"));
    connect(source, &ReflectableCMonitoringSetParameters::reflectableChanged, this, recordAs("changed"));
    connect(source, &ReflectableCMonitoringSetParameters::assignedChannelLimitHidden, this, recordAs("hidden"));
    // Twice: before and after a reload, which cuts the limit relay for its duration only.
    for (int round = 1; round <= 2; ++round) {
        emit record->modifiedUpdated(record->aeChannel1(), 1);
        emit record->limitConfigurationChanged(record->aeChannel2(), 2);
        emit record->reflectableSelected(record, 3);
        emit record->reflectableChanged(record, 4);
        emit record->assignedChannelLimitHidden(record, 5);
        // Also runs at the end of the second round, so the comparison below shows as well that a
        // reload relays none of these signals by itself.
        emit f.view->parameterChanged(f.device->dataMonitoring());
    }
    const QStringList round = {"modified ae1 1", "limits ae2 2", "selected set 3", "changed set 4", "hidden set 5"};
    QCOMPARE(heard, round + round);
}

void TestReflectableLeafParameters::aeParametersSentAndConfirmed()
{
    MonitoringFixture f;
    auto* source = new ReflectableCAEParametersParameters(f.view);
    QVERIFY(source->isValid());
    CAEParameters held;
    held.setSensorName(QStringLiteral("held"));
    // Held before the source is bound, so that loading finds it.
    f.device->simDataMonitoring()->holdParameters(held);
    emit f.view->parameterChanged(f.device->dataMonitoring());
    auto* record = static_cast<CAEParameters*>(source->record());
    QCOMPARE(record->sensorName(), QStringLiteral("held"));
    QList<int> sensorEdits;
    // -1 stands for a signal that arrived with another object than the record.
    connect(source, &ReflectableCAEParametersParameters::aEParametersSensorsChanged, this,
            [&sensorEdits, record](const QObject* object, int index) { sensorEdits << (object == record ? index : -1); });
    emit record->aEParametersSensorsChanged(record, 1);
    // A reload between the two emissions must neither lose the relay nor connect it twice; a
    // double connection would give 1, 2, 2.
    emit f.view->parameterChanged(f.device->dataMonitoring());
    emit record->aEParametersSensorsChanged(record, 2);
    QCOMPARE(sensorEdits, QList<int>({1, 2}));

    record->setGain(30.0);
    // There is no set to switch to here, so send(true) sends the parameters all the same.
    QVERIFY(source->send(true));
    QCOMPARE(f.device->simDataMonitoring()->sentParameters().size(), 1);
    QCOMPARE(f.device->simDataMonitoring()->sentParameters().first().gain(), 30.0);
    f.answer();
    QVERIFY(!source->isWaitingSaveComplete());
    // The confirmation ends the wait and the edited gain is still in the record afterwards.
    QCOMPARE(record->gain(), 30.0);
    QCOMPARE(source->cursor()->item()->flags() & GeneralDataClass::ROOT_WAIT_MASK, 0u);
}

void TestReflectableLeafParameters::identificationIsNeverSent()
{
    PageFixture page;
    auto* view = new FakeParameterTreeView(page.page);
    const SimDevicePtr device = page.fake.addDevice(41, QStringLiteral("KTR410"));
    auto* source = new ReflectableCIdentificationParameters(view);
    QVERIFY(source->isValid());
    // Cast to Device, like the null pointer further down, so that both emissions use the same
    // pointer type.
    emit view->parameterChanged(static_cast<tovren::Application::Device*>(device.data()));
    GeneralDataClass* root = source->cursor()->item();
    QVERIFY(root);
    QVERIFY(source->childCount(tovren::Quorvel::rootTreeItemId) > 0);
    QVERIFY(root->flags() & GeneralDataClass::ROOT_IDENTIFICATION);

    // Refusing must leave no trace: no wait, no bit on the root and no running timer.
    QVERIFY(!source->send(false));
    QVERIFY(!source->send(true));
    QVERIFY(!source->isWaitingSaveComplete());
    QCOMPARE(root->flags() & GeneralDataClass::ROOT_WAIT_MASK, 0u);
    QCOMPARE(TimerProbe::schedule(source->saveTimer()), QStringLiteral("stopped"));

    // Without a device the old root stays, emptied, and still marks an identification tree.
    emit view->parameterChanged(static_cast<tovren::Application::Device*>(nullptr));
    // The same item as before, compared by address; only its children are gone.
    QCOMPARE(source->cursor()->item(), root);
    QCOMPARE(source->childCount(tovren::Quorvel::rootTreeItemId), 0);
    QVERIFY(root->flags() & GeneralDataClass::ROOT_IDENTIFICATION);
}

QTEST_MAIN(TestReflectableLeafParameters)
#include "tst_ReflectableLeafParameters.moc"
