/*
 * Drives the identification view inside a real page against a simulated device, with time stepped
 * by hand: answers and the view's wait are fired through TimerProbe, so a refresh goes through
 * request, wait and ending in a fixed order. The current tree row decides whom a refresh asks, so
 * tests about that choice select a row first. Tables carry Step functions that act on a fresh rig,
 * which lets one test body serve several endings. The last two tests let the view's own update
 * ticker run in real time instead.
 */
#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationCIdentificationTreeView.h"
#include "gui/ui/src/Quorvel/info/DeviceIdentificationDataWidget.h"
#include "platform/sim/SimBalancingApplication.h"
#include "tests/support/TimerProbe.h"
#include "tests/support/TreeOwnerPage.h"

#include <QAction>
#include <QLayout>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using namespace tovren::test;
using common_messages::balancing::CModuleState;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::general::GeneralTreeDataModel;
using tovren::Quorvel::info::DeviceIdentificationDataWidget;

namespace {

struct Rig : TreeOwnerPage
{
    // The default family has a balancing part, which some tests use without asking for it; KTR520
    // stands for a device without one. Pass connected = false to get a view with no device bound.
    explicit Rig(const QString& family = QStringLiteral("KTR410"), bool connected = true)
        : TreeOwnerPage(ViewHelpers::VIEW_DEVICE_IDENTIFICATION_DATA, family, {}, connected)
    {
        // A hidden tree reports no selection.
        f.page->show();
        // Merely a warning, since QVERIFY here would leave the constructor and not the test that
        // builds the rig.
        if (!QTest::qWaitForWindowExposed(f.page))
            qWarning("the page was not exposed; selections may stay empty");
    }
    DeviceIdentificationDataWidget* identification() const
    {
        // Null when the page made no view or one of another type, so every test verifies it before
        // going on.
        return qobject_cast<DeviceIdentificationDataWidget*>(view);
    }
    tovren::Quorvel::calibration::CalibrationCIdentificationTreeView* tree() const
    {
        return view->findChild<tovren::Quorvel::calibration::CalibrationCIdentificationTreeView*>();
    }
    // Makes the tree's row of the record property current; false without such a row.
    bool selectRow(const QByteArray& property) const
    {
        // From no row, so that the tree reports the selection even of the row it had.
        tree()->setCurrentIndex(QModelIndex());
        // The invalid index stands for the root of the model, so the search starts at the
        // top-level rows.
        return selectBelow(QModelIndex(), property);
    }
    void answerAll() const
    {
        // Repeats until the probe finds nothing to fire, so that answers needing more than one run
        // of the timer are all played out.
        while (TimerProbe::fire(device->answerScript()->answerTimer())) {
        }
    }
    bool refreshOffered() const
    {
        // Comparing the pointer matters: some other enabled action on key 4 must not pass for the
        // refresh.
        const QAction* action = f.bar.button(4).clickedAction;
        return action && action == identification()->refreshAction() && action->isEnabled();
    }

private:
    // Searches depth first and stops at the first match, so children are tried before the next
    // sibling. Rows are matched by the name of the record property they show, not by their
    // displayed text.
    bool selectBelow(const QModelIndex& parent, const QByteArray& property) const
    {
        auto* model = qobject_cast<GeneralTreeDataModel*>(tree()->model());
        if (!model)
            return false;
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            const auto* item = model->dataClass(index);
            const QObject* record = item ? item->dataObject() : nullptr;
            // The data index is a property index in the record's meta-object. A row without a
            // record or with a negative index cannot match, but the search still goes on below it.
            if (record && item->dataIndex() >= 0 && property == record->metaObject()->property(item->dataIndex()).name()) {
                tree()->setCurrentIndex(index);
                return true;
            }
            if (selectBelow(index, property))
                return true;
        }
        return false;
    }
};

using Step = std::function<void(Rig&)>;

} // namespace

// Lets a Step be stored in a test table and fetched again. The macro specialises a Qt template, so
// it stands outside the unnamed namespace and before the first column of this type.
Q_DECLARE_METATYPE(Step)

// The device identification view as the page makes it through the factory, bound to a simulated
// device, its refresh key and the wait for the record it asks for.
class TestDeviceIdentificationDataWidget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a table with its test by the _data suffix, so the two names must be changed
    // together.
    void refreshPerRowKind_data();
    void refreshPerRowKind();
    void refreshWaitsForTheRecord_data();
    void refreshWaitsForTheRecord();
    void refreshUnderBusyBalancing();
    void softKeys_data();
    void softKeys();
    void bindingTheSameDeviceAgain();
    void selectionMarginsAndFocus();
    void tickDroppedWhileBusy();
    void destructionWhileTickerRuns();
};

void TestDeviceIdentificationDataWidget::refreshPerRowKind_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QByteArray>("row");
    // The number of requests expected at the device itself and, in the next column, at its
    // balancing part; every row expects exactly one request in all.
    QTest::addColumn<int>("ordinary");
    QTest::addColumn<int>("additional");
    QTest::newRow("ordinary row") << QStringLiteral("KTR410") << QByteArray("deviceName") << 1 << 0;
    QTest::newRow("additional row") << QStringLiteral("KTR410") << QByteArray("additionalInfo") << 0 << 1;
    // Nothing could end the wait there otherwise.
    QTest::newRow("additional row, no balancing block")
        << QStringLiteral("KTR520") << QByteArray("additionalInfo") << 1 << 0;
}

void TestDeviceIdentificationDataWidget::refreshPerRowKind()
{
    QFETCH(QString, family);
    QFETCH(QByteArray, row);
    QFETCH(int, ordinary);
    QFETCH(int, additional);
    Rig rig(family);
    QVERIFY(rig.identification());
    QVERIFY(rig.selectRow(row));
    QCOMPARE(rig.identification()->getCurrentPropertyName(), QString::fromLatin1(row));
    rig.identification()->refreshAction()->trigger();
    QCOMPARE(rig.device->identificationRequestCount(), ordinary);
    // A device without a balancing part counts as zero additional requests, which is what the
    // KTR520 row expects.
    const int sentAdditional =
        rig.device->simBalancing() ? rig.device->simBalancing()->additionalIdentificationRequestCount() : 0;
    QCOMPARE(sentAdditional, additional);
    rig.answerAll();
    QVERIFY(rig.refreshOffered());
    // The text reaches the cached record through the additional request alone: with additional = 0
    // it must still be empty after the answer, with 1 it must be filled.
    QCOMPARE(rig.device->getCachedIdentification().additionalInfo().isEmpty(), additional == 0);
}

void TestDeviceIdentificationDataWidget::refreshWaitsForTheRecord_data()
{
    QTest::addColumn<tovren::Application::sim::SimAnswerScript::Answer>("answer");
    QTest::addColumn<Step>("end");
    using tovren::Application::sim::SimAnswerScript;
    QTest::newRow("record arrives") << SimAnswerScript::Accept << Step([](Rig& rig) { rig.answerAll(); });
    // Playing out the script changes nothing here, so the wait has to be ended by the view's own
    // timer.
    QTest::newRow("request ignored, wait runs out") << SimAnswerScript::StaySilent << Step([](Rig& rig) {
        rig.answerAll();
        QVERIFY(!rig.refreshOffered());
        QVERIFY(TimerProbe::fire(rig.identification()->recordWaitTimer()));
    });
    // A refusal does not end the wait: refresh is still not offered after it. Losing the device
    // does, before the timer has fired.
    QTest::newRow("refused, device unbound") << SimAnswerScript::Refuse << Step([](Rig& rig) {
        rig.answerAll();
        QVERIFY(!rig.refreshOffered());
        rig.device->dropConnection();
    });
}

void TestDeviceIdentificationDataWidget::refreshWaitsForTheRecord()
{
    QFETCH(tovren::Application::sim::SimAnswerScript::Answer, answer);
    QFETCH(Step, end);
    Rig rig;
    QVERIFY(rig.identification());
    QVERIFY(rig.refreshOffered());
    // Set before the trigger, so that the script already holds the answer when the request
    // arrives.
    rig.device->answerScript()->setAnswer(answer);
    rig.identification()->refreshAction()->trigger();
    QVERIFY(rig.identification()->isRefreshPending());
    QVERIFY(!rig.refreshOffered());
    // Reading the schedule checks the 2500 ms limit without spending that time.
    QCOMPARE(TimerProbe::schedule(rig.identification()->recordWaitTimer()), QStringLiteral("single shot 2500 ms"));
    // A QVERIFY that fails inside the step returns from the lambda alone; the test is marked as
    // failed but runs on.
    end(rig);
    QVERIFY(!rig.identification()->isRefreshPending());
    QCOMPARE(TimerProbe::schedule(rig.identification()->recordWaitTimer()), QStringLiteral("stopped"));
    // Asks the action and not refreshOffered(), because one ending leaves the view unbound, and
    // key 4 of an unbound view carries no action.
    QVERIFY(rig.identification()->refreshAction()->isEnabled());
}

void TestDeviceIdentificationDataWidget::refreshUnderBusyBalancing()
{
    Rig rig;
    QVERIFY(rig.identification());
    QVERIFY(rig.selectRow("additionalInfo"));
    rig.device->simBalancing()->holdModuleState(CModuleState(CModuleState::STATE_AUTOMATIC_BALANCING));
    QVERIFY(!rig.refreshOffered());
    // An ordinary row asks the device, whatever the module does.
    QVERIFY(rig.selectRow("deviceName"));
    QVERIFY(rig.refreshOffered());
    QVERIFY(rig.selectRow("additionalInfo"));
    // The row stays current while the state changes, so the refresh must come back through the
    // state alone, without a new selection.
    rig.device->simBalancing()->holdModuleState(CModuleState(CModuleState::STATE_IDLE));
    QVERIFY(rig.refreshOffered());
}

void TestDeviceIdentificationDataWidget::softKeys_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<Step>("step");
    // One text per key 0 to 5: the action number, then "off" if disabled and "rep" if the key
    // repeats. "9 off" is action 9, disabled and not repeating. Key 4 shows the text of its action
    // instead.
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("unbound") << false << Step([](Rig&) {}) << QStringList{"0", "0", "0", "0", "none", "0"};
    QTest::newRow("number row") << true << Step([](Rig& rig) { QVERIFY(rig.selectRow("moduleSerialNumber")); })
                                << QStringList{"7 rep", "6 rep", "9 rep", "8 rep", "refresh", "0"};
    // A device that reports the serial number at its minimum, 0.
    QTest::newRow("number row at its minimum") << true << Step([](Rig& rig) {
        common_messages::general::CIdentification identification = rig.device->getCachedIdentification();
        identification.moduleIdentification()->setModuleSerialNumber(0);
        rig.device->reportIdentification(identification);
        QCoreApplication::processEvents();
        QVERIFY(rig.selectRow("moduleSerialNumber"));
    }) << QStringList{"7 rep", "6 rep", "9 off", "8 rep", "refresh", "0"};
    QTest::newRow("text row") << true << Step([](Rig& rig) { QVERIFY(rig.selectRow("deviceName")); })
                              << QStringList{"7 rep", "6 rep", "0 off", "0 off", "refresh", "0"};
    // Disabled and repeating are independent: under the lock keys 0 and 1 are off but keep the
    // repeat type.
    QTest::newRow("HMI locked") << true << Step([](Rig& rig) { rig.device->lockHMI(true); })
                                << QStringList{"7 off rep", "6 off rep", "9 off", "8 off", "refresh off", "0 off"};
}

void TestDeviceIdentificationDataWidget::softKeys()
{
    QFETCH(bool, connected);
    QFETCH(Step, step);
    QFETCH(QStringList, expected);
    Rig rig(QStringLiteral("KTR410"), connected);
    QVERIFY(rig.identification());
    // Only the view that holds the bar follows the tree's selection.
    rig.identification()->setButtonBarMenu(&rig.f.bar);
    step(rig);
    // Called by name through the meta-object. Both sides live in this thread, so the call is
    // direct and the bar is up to date when it is read below.
    QMetaObject::invokeMethod(rig.identification(), "updateMenu");
    QStringList shown;
    for (int index = 0; index < 6; ++index) {
        const RecordingButtonBar::Button& button = rig.f.bar.button(index);
        if (index == 4) {
            shown << (button.clickedAction ? button.clickedAction->text() + (button.disabled ? " off" : "")
                                           : QStringLiteral("none"));
            continue;
        }
        shown << QStringLiteral("%1%2%3")
                     .arg(int(button.action))
                     .arg(button.disabled ? " off" : "")
                     .arg(button.type == tovren::Quorvel::menu::IButtonBar::MENU_BUTTON_REPEAT ? " rep" : "");
    }
    QCOMPARE(shown, expected);
    QCOMPARE(rig.f.bar.button(7).clickedAction.data(), rig.f.page->appExitAction());
}

void TestDeviceIdentificationDataWidget::bindingTheSameDeviceAgain()
{
    Rig rig;
    QVERIFY(rig.identification());
    // The spy looks up the signal's argument types when it is made, so registration comes first.
    qRegisterMetaType<tovren::Application::Device*>();
    QSignalSpy parameters(rig.identification(), &DeviceIdentificationDataWidget::parameterChanged);
    QMetaObject::invokeMethod(rig.identification(), "connectDevice",
                              Q_ARG(tovren::Application::DevicePtr, tovren::Application::DevicePtr(rig.device)));
    QCOMPARE(parameters.count(), 1);
    QCOMPARE(parameters.at(0).at(1).toBool(), true);
    // No connection twice: one record, one relay.
    QSignalSpy changed(rig.identification(), &DeviceIdentificationDataWidget::identificationParametersChanged);
    // Even an unchanged record is relayed once per report, so a doubled connection would show as
    // 2.
    rig.device->reportIdentification(rig.device->getCachedIdentification());
    QCOMPARE(changed.count(), 1);
}

void TestDeviceIdentificationDataWidget::selectionMarginsAndFocus()
{
    Rig rig;
    QVERIFY(rig.identification());
    QSignalSpy selected(rig.identification(), &DeviceIdentificationDataWidget::menuSelectChanged);
    // Off, on, off covers both directions whatever state the page left the view in. Each pass
    // relies on the signal having come, as takeLast() needs a non-empty list.
    for (const bool on : {false, true, false}) {
        rig.identification()->setButtonBarMenu(on ? &rig.f.bar : nullptr);
        QCOMPARE(rig.identification()->layout()->contentsMargins(), on ? QMargins(2, 2, 2, 2) : QMargins());
        QCOMPARE(selected.takeLast().at(0).toBool(), on);
        QCOMPARE(rig.identification()->isActive(), on);
        QVERIFY(!rig.identification()->isBlocked());
    }
}

void TestDeviceIdentificationDataWidget::tickDroppedWhileBusy()
{
    Rig rig;
    QVERIFY(rig.identification());
    QSignalSpy spy(rig.identification(), SIGNAL(updateViewData(bool)));
    QTRY_VERIFY(spy.count() >= 2);
    // The test holds the mutex in the thread that calls updateTick(), so a tick that waited for it
    // would hang; it has to give up at once.
    rig.identification()->updateMutex()->lock();
    spy.clear();
    rig.identification()->updateTick();
    QCOMPARE(spy.count(), 0);
    rig.identification()->updateMutex()->unlock();
    rig.identification()->updateTick();
    QCOMPARE(spy.count(), 1);
}

void TestDeviceIdentificationDataWidget::destructionWhileTickerRuns()
{
    // On the heap, so that the rig can be destroyed at a chosen moment, after three ticks have
    // shown that the ticker runs.
    auto rig = std::make_unique<Rig>();
    QVERIFY(rig->identification());
    QSignalSpy ticks(rig->identification(), SIGNAL(updateViewData(bool)));
    QTRY_VERIFY(ticks.count() >= 3);
    // No value is compared after this: the test passes if neither the teardown nor the events
    // still queued crash.
    rig.reset();
    QCoreApplication::processEvents();
}

QTEST_MAIN(TestDeviceIdentificationDataWidget)
#include "tst_DeviceIdentificationDataWidget.moc"
