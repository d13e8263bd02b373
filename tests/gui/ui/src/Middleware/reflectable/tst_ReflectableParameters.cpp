/*
 * Follows the balancing sources through their whole cycle: connecting to the view, loading the
 * device's record, sending it and waiting for the confirmation. An accepted send() marks the root
 * row as waiting and starts the save timer. The device's report comes back through the view's
 * value-change signal and ends the wait; without a report the timer runs out and the root is
 * marked as not confirmed. SetSourceFixture wires this up with a simulated device, and both the
 * answer timer and the save timer are fired by hand, so the order of events is fixed and no test
 * has to wait.
 */
#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralDataClassTreeCursor.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableCModuleParametersParameters.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableCSetParameters.h"
#include "platform/sim/SimBalancingApplication.h"
#include "tests/support/FakeParameterTreeView.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PageFixture.h"
#include "tests/support/RecordingTreeModel.h"
#include "tests/support/TimerProbe.h"

#include <QtTest>

#include <functional>
#include <memory>

using common_messages::balancing::CModuleParameters;
using common_messages::balancing::CSet;
using tovren::Application::RightsManager;
using tovren::Application::sim::SimAnswerScript;
using tovren::Application::sim::SimBalancingApplication;
using tovren::Application::sim::SimDevicePtr;
using tovren::Quorvel::general::GeneralDataClass;
using tovren::Quorvel::reflectable::ReflectableCModuleParametersParameters;
using tovren::Quorvel::reflectable::ReflectableCSetParameters;
using tovren::Quorvel::reflectable::ReflectableParameters;
using tovren::test::FakeParameterTreeView;
using tovren::test::LogCapture;
using tovren::test::PageFixture;
using tovren::test::RecordingTreeModel;
using tovren::test::TimerProbe;

namespace {

const QString assertLogger = QStringLiteral("tovren.QtAssert");

// A balancing set source in its tree view on a page, bound to a simulated KTR410. The view passes
// every report of the device's active set on as its value-change signal, as the real view does.
struct SetSourceFixture
{
    // The level goes to the page first, so the load at the end of the constructor already builds
    // the tree for it.
    explicit SetSourceFixture(RightsManager::AccessLevel level = RightsManager::EXPERT)
        : page(level)
        , view(new FakeParameterTreeView(page.page))
        , device(page.fake.addDevice(41, QStringLiteral("KTR410")))
        , source(new ReflectableCSetParameters(view))
    {
        // The source's answer is kept in valueChangeUpdated, because the signal is emitted from
        // here and a test could not see it otherwise.
        QObject::connect(device->balancing(), &tovren::Application::BalancingApplication::setValueChanged, view, [this] {
            bool updated = false;
            emit view->balancingCSetValueChange(&model, updated);
            valueChangeUpdated = updated;
        });
        // The first load. Before it the source has no tree, and no wait could be started.
        emit view->parameterChanged(device->balancing());
    }

    SimBalancingApplication* balancing() const { return device->simBalancing(); }
    CSet* record() const { return static_cast<CSet*>(source->record()); }
    // Looks the root up at each call, because a reload builds a new root row and a kept pointer
    // would be stale. Needs a source that has been loaded.
    unsigned rootWaitBits() const { return source->cursor()->item()->flags() & GeneralDataClass::ROOT_WAIT_MASK; }
    // After a send the device stays quiet until this fires its timer, so a test can look at the
    // waiting state in between.
    void answer() { QVERIFY(TimerProbe::fire(device->answerScript()->answerTimer())); }

    // The declaration order matters: view and device are built from page, and source from view.
    PageFixture page;
    FakeParameterTreeView* view;
    SimDevicePtr device;
    ReflectableCSetParameters* source;
    RecordingTreeModel model;
    bool valueChangeUpdated = false;
};

// What the source is given as its parent: a real view, an object that lacks the signals to connect
// to, or null.
enum class Parent { TreeView, PlainObject, None };

// What a row checks of the device after a source sent.
using Check = std::function<void(SetSourceFixture&, ReflectableParameters*)>;

} // namespace

// These types are table columns. With Check among them a row can bring its own checks along, not
// just values.
Q_DECLARE_METATYPE(Parent)
Q_DECLARE_METATYPE(Check)
Q_DECLARE_METATYPE(SimAnswerScript::Answer)

// The common part of the record sources and the balancing sources: the tree from the device's
// record, the rights level, commands reaching the device and the wait for its confirmation.
class TestReflectableParameters : public QObject
{
    Q_OBJECT

private slots:
    void connectionsToTheParent_data();
    void connectionsToTheParent();
    void reloadBuildsTheTreeOfTheCachedRecord();
    void withoutApplicationTheOldRootStays();
    void commandsReachTheDevice_data();
    void commandsReachTheDevice();
    void saveWait_data();
    void saveWait();
    void sendRefusedWhileWaiting();
    void everyWaitRunsItsTimer();
    void waitWithoutTreeIsRefused();
    void setNumberOutsideOneByteRefused_data();
    void setNumberOutsideOneByteRefused();
    void accessLevelChangeRefreshesOnlyWhenLevelDiffers();
};

void TestReflectableParameters::connectionsToTheParent_data()
{
    QTest::addColumn<Parent>("parent");
    QTest::addColumn<bool>("valid");
    QTest::newRow("tree view") << Parent::TreeView << true;
    QTest::newRow("object without the view's members") << Parent::PlainObject << false;
    QTest::newRow("no parent") << Parent::None << false;
}

void TestReflectableParameters::connectionsToTheParent()
{
    QFETCH(Parent, parent);
    QFETCH(bool, valid);
    // Both possible parents are declared before the source and so are destroyed after it. The
    // other way round the parent would delete its child, which lives on the stack.
    FakeParameterTreeView view;
    QObject plain;
    QObject* parentObject = parent == Parent::TreeView ? &view : parent == Parent::PlainObject ? &plain : nullptr;
    // Opened before the source is built, since a failed connection is reported from its
    // constructor.
    LogCapture log(assertLogger);
    ReflectableCSetParameters source(parentObject);
    QCOMPARE(source.isValid(), valid);
    QCOMPARE(log.messages(QStringLiteral("WARN")).isEmpty(), valid);
    // Whatever failed, the source still answers with its root.
    QCOMPARE(source.rootId(), tovren::Quorvel::rootTreeItemId);
    // Nothing has been loaded yet, so the level is 0 even for the valid source.
    QCOMPARE(source.accessLevel(), 0);
}

void TestReflectableParameters::reloadBuildsTheTreeOfTheCachedRecord()
{
    SetSourceFixture f(RightsManager::ADMINISTRATOR);
    CSet third;
    third.setSetNumber(3);
    third.setName(QStringLiteral("third"));
    // The fixture has already loaded once, so what follows tests replacing a tree and not only
    // building the first one.
    f.balancing()->holdSet(third, true);
    emit f.view->parameterChanged(f.device->balancing());

    QCOMPARE(f.record()->setNumber(), 3);
    QCOMPARE(f.record()->name(), QStringLiteral("third"));
    QCOMPARE(f.source->accessLevel(), int(RightsManager::ADMINISTRATOR));
    QVERIFY(f.source->hasApplication());
    // The root row stands for the record itself, so looking up the record gives the root's id.
    QCOMPARE(f.source->cursor()->item()->dataObject(), f.source->record());
    QCOMPARE(f.source->findId(f.source->record(), 0), tovren::Quorvel::rootTreeItemId);
    QVERIFY(f.source->childCount(tovren::Quorvel::rootTreeItemId) > 0);
    // A rebuilt tree has a new root row: nothing of a wait survives on it.
    QCOMPARE(f.rootWaitBits(), 0u);
}

void TestReflectableParameters::withoutApplicationTheOldRootStays()
{
    SetSourceFixture f;
    // Kept for comparison by address: without an application this row must stay, whereas a reload
    // would replace it.
    GeneralDataClass* root = f.source->cursor()->item();
    // Starts a wait on purpose, so that the checks below show it ended when the application went
    // away.
    QVERIFY(f.source->send(false));
    emit f.view->parameterChanged(static_cast<tovren::Application::BalancingApplication*>(nullptr));

    QVERIFY(!f.source->hasApplication());
    QCOMPARE(f.source->cursor()->item(), root);
    QCOMPARE(f.source->childCount(tovren::Quorvel::rootTreeItemId), 0);
    QVERIFY(!f.source->isWaitingSaveComplete());
    QVERIFY(!f.source->send(false));
    // The default record took the place of the device's.
    QCOMPARE(*f.record(), CSet());
}

void TestReflectableParameters::commandsReachTheDevice_data()
{
    QTest::addColumn<bool>("moduleParameters");
    QTest::addColumn<bool>("switchSet");
    QTest::addColumn<Check>("check");
    // Wrapped in Check explicitly because QtTest compares the type of each value with that of its
    // column; a bare lambda has a type of its own.
    QTest::newRow("set sent") << false << false << Check([](SetSourceFixture& f, ReflectableParameters*) {
        QCOMPARE(f.balancing()->sentSets().size(), 1);
        QCOMPARE(f.balancing()->sentSets().first().name(), QStringLiteral("edited"));
        QVERIFY(f.balancing()->switchRequests().isEmpty());
    });
    // Only the number goes out, as a request for set 2. The edited name is not sent along.
    QTest::newRow("switch to the record's set") << false << true << Check([](SetSourceFixture& f, ReflectableParameters*) {
        QVERIFY(f.balancing()->sentSets().isEmpty());
        QCOMPARE(f.balancing()->switchRequests(), QList<int>{2});
    });
    // Module parameters do not belong to a set, so send(true) sends them just as send(false)
    // would.
    QTest::newRow("module parameters, switch ignored") << true << true << Check([](SetSourceFixture& f, ReflectableParameters* s) {
        QCOMPARE(f.balancing()->sentModuleParameters().size(), 1);
        QCOMPARE(f.balancing()->sentModuleParameters().first(), *static_cast<CModuleParameters*>(s->record()));
        QVERIFY(f.balancing()->sentSets().isEmpty() && f.balancing()->switchRequests().isEmpty());
    });
}

void TestReflectableParameters::commandsReachTheDevice()
{
    QFETCH(bool, moduleParameters);
    QFETCH(bool, switchSet);
    QFETCH(Check, check);
    SetSourceFixture f;
    f.record()->setName(QStringLiteral("edited"));
    f.record()->setSetNumber(2);
    // Declared after the fixture, so it is destroyed first and leaves the view before the view
    // itself goes.
    std::unique_ptr<ReflectableCModuleParametersParameters> parametersSource;
    ReflectableParameters* source = f.source;
    if (moduleParameters) {
        parametersSource = std::make_unique<ReflectableCModuleParametersParameters>(f.view);
        // The second source was created after the fixture's load, so the view has to announce the
        // application again before it has a record and a tree.
        emit f.view->parameterChanged(f.device->balancing());
        source = parametersSource.get();
    }

    QVERIFY(source->send(switchSet));
    check(f, source);
    // The answer timer has not been fired, so a successful send means no more than that the wait
    // has begun.
    QVERIFY(source->isWaitingSaveComplete());
    QCOMPARE(source->cursor()->item()->flags() & GeneralDataClass::ROOT_WAIT_MASK,
             unsigned(GeneralDataClass::ROOT_WAITING_FOR_CONFIRMATION));
    // Single shot, so one send can time out only once.
    QCOMPARE(TimerProbe::schedule(source->saveTimer()), QStringLiteral("single shot 2500 ms"));
}

void TestReflectableParameters::saveWait_data()
{
    QTest::addColumn<SimAnswerScript::Answer>("answer");
    QTest::addColumn<QString>("nameAfter");
    QTest::addColumn<unsigned>("rootBits");
    // Counts the view's notices that the saving flags changed. Only the timeout gives one here;
    // after a report the count stays 0.
    QTest::addColumn<int>("savingFlagsChanges");
    QTest::addColumn<int>("timeouts");
    // Whatever the device answers, its report ends the wait and brings the record it holds.
    QTest::newRow("confirmed") << SimAnswerScript::Accept << "edited" << 0u << 0 << 0;
    // The edit is lost: the report of the refusal brings the record the device still holds.
    QTest::newRow("refused: the device's record again") << SimAnswerScript::Refuse << "" << 0u << 0 << 0;
    QTest::newRow("silent: the wait runs out")
        << SimAnswerScript::StaySilent << "edited" << unsigned(GeneralDataClass::ROOT_NOT_CONFIRMED) << 1 << 1;
}

void TestReflectableParameters::saveWait()
{
    QFETCH(SimAnswerScript::Answer, answer);
    QFETCH(QString, nameAfter);
    QFETCH(unsigned, rootBits);
    QFETCH(int, savingFlagsChanges);
    QFETCH(int, timeouts);
    SetSourceFixture f;
    f.device->answerScript()->setAnswer(answer);
    f.record()->setName(QStringLiteral("edited"));
    QVERIFY(f.source->send(false));

    // A silent device queues no answer, so there is no answer timer to fire and the save timer is
    // what ends the wait.
    if (answer == SimAnswerScript::StaySilent) {
        QCOMPARE(f.device->answerScript()->pendingCount(), 0);
        QVERIFY(TimerProbe::fire(f.source->saveTimer()));
    } else {
        f.answer();
        QVERIFY(f.valueChangeUpdated);
        QCOMPARE(TimerProbe::schedule(f.source->saveTimer()), QStringLiteral("stopped"));
    }
    QCOMPARE(f.record()->name(), nameAfter);
    QVERIFY(!f.source->isWaitingSaveComplete());
    // ROOT_WAIT_MASK covers both the waiting and the not-confirmed bit. A timeout exchanges the
    // first for the second, while a report leaves neither.
    QCOMPARE(f.rootWaitBits(), rootBits);
    QCOMPARE(f.view->savingFlagsChanges, savingFlagsChanges);
    QCOMPARE(f.source->saveTimeouts(), timeouts);
    // The wait is over either way, so the record may be sent again.
    QVERIFY(f.source->send(false));
}

void TestReflectableParameters::sendRefusedWhileWaiting()
{
    SetSourceFixture f;
    QVERIFY(f.source->send(false));
    // Both kinds are refused, the switch too, so that one report cannot be taken as the answer to
    // two commands.
    QVERIFY(!f.source->send(false));
    QVERIFY(!f.source->send(true));
    QCOMPARE(f.balancing()->sentSets().size(), 1);
    QVERIFY(f.balancing()->switchRequests().isEmpty());
}

void TestReflectableParameters::everyWaitRunsItsTimer()
{
    SetSourceFixture f;
    f.device->answerScript()->setAnswer(SimAnswerScript::StaySilent);
    for (int wait = 1; wait <= 3; ++wait) {
        // Accepted again in each round, since the bit for a missing confirmation does not block a
        // new send. The timeouts add up to 1, 2 and 3.
        QVERIFY(f.source->send(false));
        QCOMPARE(TimerProbe::schedule(f.source->saveTimer()), QStringLiteral("single shot 2500 ms"));
        QVERIFY(TimerProbe::fire(f.source->saveTimer()));
        QCOMPARE(f.source->saveTimeouts(), wait);
        QCOMPARE(f.view->savingFlagsChanges, wait);
    }
    // A report of the device confirms and starts the count afresh.
    f.device->answerScript()->setAnswer(SimAnswerScript::Accept);
    QVERIFY(f.source->send(false));
    f.answer();
    // The count falls from 3 to 0, and the not-confirmed bit left by the last timeout is cleared
    // with it.
    QCOMPARE(f.source->saveTimeouts(), 0);
    QCOMPARE(f.rootWaitBits(), 0u);
}

void TestReflectableParameters::waitWithoutTreeIsRefused()
{
    FakeParameterTreeView view;
    ReflectableCSetParameters source(&view);
    LogCapture log(assertLogger);
    // The source was never given an application, so there is no root row to carry the waiting bit.
    // The call is reported and neither the wait nor the timer starts.
    source.setWaitingSaveComplete(true);
    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), 1);
    QVERIFY(!source.isWaitingSaveComplete());
    QCOMPARE(TimerProbe::schedule(source.saveTimer()), QStringLiteral("stopped"));
}

void TestReflectableParameters::setNumberOutsideOneByteRefused_data()
{
    // The number goes out as one byte, so 0 to 255 are accepted. 256 modulo 256 is 0 and would
    // name another set.
    QTest::addColumn<int>("setNumber");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("negative") << -1 << false;
    QTest::newRow("256 would switch to set 0") << 256 << false;
    QTest::newRow("0") << 0 << true;
    QTest::newRow("255") << 255 << true;
}

void TestReflectableParameters::setNumberOutsideOneByteRefused()
{
    QFETCH(int, setNumber);
    QFETCH(bool, accepted);
    SetSourceFixture f;
    // The record takes any int; the range is checked only when send(true) uses the number.
    f.record()->setSetNumber(setNumber);
    LogCapture log(assertLogger);
    QCOMPARE(f.source->send(true), accepted);
    QCOMPARE(f.source->isWaitingSaveComplete(), accepted);
    // An accepted number must reach the device unchanged; a refused one must neither be requested
    // nor start a wait.
    QCOMPARE(f.balancing()->switchRequests(), accepted ? QList<int>{setNumber} : QList<int>());
    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), accepted ? 0 : 1);
}

void TestReflectableParameters::accessLevelChangeRefreshesOnlyWhenLevelDiffers()
{
    SetSourceFixture f(RightsManager::OPERATOR);
    // Starts true, so the check below shows that the source wrote false for an unchanged level.
    bool updated = true;
    emit f.view->accessLevelVisibilityChanged(&f.model, updated);
    QVERIFY(!updated);
    QVERIFY(f.model.calls.isEmpty());

    // Changing the level alone does not refresh the tree here; the source takes the new level over
    // when the view's signal arrives.
    f.page.fake.setAccessLevel(RightsManager::SERVICE);
    emit f.view->accessLevelVisibilityChanged(&f.model, updated);
    QVERIFY(updated);
    QCOMPARE(f.source->accessLevel(), int(RightsManager::SERVICE));
    QVERIFY(!f.model.calls.isEmpty());

    updated = false;
    // Cleared so that calls found below can come only from the next signal. That one refreshes the
    // model although the level is the same as before.
    f.model.calls.clear();
    emit f.view->immediateDataChanged(&f.model, updated);
    QVERIFY(updated);
    QVERIFY(!f.model.calls.isEmpty());
}

QTEST_MAIN(TestReflectableParameters)
#include "tst_ReflectableParameters.moc"
