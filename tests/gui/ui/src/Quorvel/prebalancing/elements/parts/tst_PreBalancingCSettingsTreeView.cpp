/*
 * Drives the settings tree through a whole cycle: a test edits cells, a commit tick turns the
 * edits into a request to the simulated store, and the answer comes back through the supplier into
 * the tree. The tests look at the names of the requests, the waiting state, the edit marks and the
 * warnings logged. Each test builds its own rig, so its request log starts with that rig. The
 * order of steps matters, because a request stays open until the test calls answer() or fires the
 * save timer.
 */
#include "core/LibraryMetaTypes.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingSettingsRig.h"
#include "tests/support/LogCapture.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

using tovren::Application::RightsManager;
using tovren::Quorvel::general::GeneralDataClass;
using tovren::test::LogCapture;
using tovren::test::PreBalancingSettingsRig;
using Rig = PreBalancingSettingsRig;

namespace {

// Warnings under this logger are how the tests notice that a send was refused or an editor change
// skipped.
const QString assertLogger = QStringLiteral("tovren.QtAssert");

// Gives the names of the settings requests in the order sent, repeats included. Each is cut at the
// parenthesis, so tests compare the kind of request and not its arguments. The log is not cleared,
// so counts grow over the life of a rig.
QStringList settingsRequests(const Rig& rig)
{
    QStringList found;
    for (const QString& request : rig.store->requests()) {
        if (request.contains(QLatin1String("CurrentSettings(")))
            found << request.left(request.indexOf('('));
    }
    return found;
}

// Stands in for an editor whose data-changed notification reaches the tree.
class EditorSignals : public QObject
{
    Q_OBJECT
signals:
    // Connected by its text, so the parameter types are written out in full just as in the slot's
    // signature. The two references let the slot hand its decision back to the sender.
    void dataChanged(const tovren::Quorvel::general::GeneralDataClass* item, bool& closeEditor, bool& handled);
};

using Edits = QList<QPair<QByteArray, QVariant>>;

} // namespace

// Lets a list of edits be a column of test data. The macro specialises a Qt template and therefore
// stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Edits)

// The pre-balancing settings tree on the device's storage: what a commit sends, when sends are
// refused, how the storage's answers come back into the tree, and what ticks and open editors do.
class TestPreBalancingCSettingsTreeView : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the tests, so the library's types are registered before the
    // first rig is built.
    void initTestCase() { tovren::Quorvel::registerLibraryMetaTypes(); }
    void commitSwitchesOrStores_data();
    void commitSwitchesOrStores();
    void failedRequestEndsTheWaitWithTheStoresText();
    void sendsRefusedWithoutApplicationOrWhileWaiting();
    void setNumberOutsideTheEngineRangeIsRefused_data();
    void setNumberOutsideTheEngineRangeIsRefused();
    void refreshKeepsEditsNotSentYet();
    void editsOfTheSetLeftBehindAreDropped();
    void outOfLimitsEditIsNotSent();
    void editsTheLevelNowGraysAreNotSent();
    void applicationGoneWithItsDevice();
    void ticksLeaveAnOpenEditorAlone();
    void editorDataChangeReenteredSkipsInsteadOfBlocking();
    void quietTickWritesNoFlagAndAnnouncesNothing();
    void hiddenViewIgnoresTicks();
    void pickerClosedOnlyWhenTheSetNumberChanged();
    void requiredWidthFromTheColumnWidths();
};

void TestPreBalancingCSettingsTreeView::commitSwitchesOrStores_data()
{
    QTest::addColumn<Edits>("edits");
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("setNumber");
    QTest::addColumn<int>("measurementTime");
    // A measurement time of -1 means that the test does not check it.
    QTest::newRow("set number") << Edits{{"id", 3}} << "switchCurrentSettings" << 3 << -1;
    QTest::newRow("another value") << Edits{{"measurementTime", 2400}} << "changeCurrentSettings" << 1 << 2400;
    // With both edits only the switch goes out. The 2400 belonged to the set being left, so no
    // time is expected here.
    QTest::newRow("both: the switch alone") << Edits{{"measurementTime", 2400}, {"id", 3}} << "switchCurrentSettings"
                                            << 3 << -1;
}

void TestPreBalancingCSettingsTreeView::commitSwitchesOrStores()
{
    QFETCH(Edits, edits);
    QFETCH(QString, request);
    QFETCH(int, setNumber);
    QFETCH(int, measurementTime);
    Rig rig;
    for (const auto& [path, value] : edits)
        QVERIFY(rig.tree().edit(path, value));
    rig.commit();
    // The device has not answered yet, so this is the only moment at which the single request and
    // the waiting flag can be seen together.
    QCOMPARE(settingsRequests(rig), QStringList{request});
    QVERIFY(rig.waiting());
    QVERIFY(rig.model()->rootFlags() & GeneralDataClass::ROOT_WAITING_FOR_CONFIRMATION);

    rig.answer();
    QVERIFY(!rig.waiting());
    QCOMPARE(rig.store->getSettings().getId().value(), setNumber);
    QCOMPARE(rig.shown("id").toInt(), setNumber);
    if (measurementTime > 0) {
        QCOMPARE(rig.store->getSettings().getMeasurementTime(), measurementTime);
        QCOMPARE(rig.shown("measurementTime").toInt(), measurementTime);
    }
    // The answer must also clear the edit marks; a mark left behind would make the next commit
    // send again.
    QVERIFY(!rig.tree().isEdited("id") && !rig.tree().isEdited("measurementTime"));
    // Nothing is left to send.
    rig.commit();
    QCOMPARE(settingsRequests(rig).size(), 1);
}

void TestPreBalancingCSettingsTreeView::failedRequestEndsTheWaitWithTheStoresText()
{
    Rig rig;
    // The failure is scripted before the commit, so it applies to the answer of this request.
    rig.device->answerScript()->setAnswer(tovren::Application::sim::SimAnswerScript::Fail);
    rig.device->answerScript()->setFailureReason(QStringLiteral("set locked"));
    // Created after the rig, so the report caused by the rig's first settings is not counted.
    QSignalSpy reports(rig.owner, SIGNAL(preBalancingSettingsChanged(bool, QString)));
    QVERIFY(rig.tree().edit("measurementTime", 2400));
    rig.commit();
    rig.answer();
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.at(0).at(0).toBool(), true);
    QCOMPARE(reports.at(0).at(1).toString(), QStringLiteral("set locked"));
    QVERIFY(!rig.waiting());
    // The edit the store refused is still the operator's.
    QVERIFY(rig.tree().isEdited("measurementTime"));
    QCOMPARE(rig.shown("measurementTime").toInt(), 2400);
}

void TestPreBalancingCSettingsTreeView::sendsRefusedWithoutApplicationOrWhileWaiting()
{
    Rig rig;
    QVERIFY(rig.tree().edit("measurementTime", 2400));
    rig.commit();
    QCOMPARE(settingsRequests(rig).size(), 1);

    // While waiting nothing is sent and nothing queued.
    QVERIFY(rig.tree().edit("rotationSpeedTolerance", 30));
    // Called directly to see the return value; the commit after it shows that a tick is refused in
    // the same way.
    QVERIFY(!rig.source()->send(false));
    rig.commit();
    QCOMPARE(settingsRequests(rig).size(), 1);

    // The device stays silent: the timer ends the wait, and the record can go again.
    rig.device->answerScript()->setAnswer(tovren::Application::sim::SimAnswerScript::StaySilent);
    // Fires the save timer at once, so the test does not have to sit through the real timeout.
    QVERIFY(tovren::test::TimerProbe::fire(rig.source()->saveTimer()));
    QVERIFY(!rig.waiting());
    rig.commit();
    // Two in all: the first request, which was never answered, and the one sent after the timeout.
    QCOMPARE(settingsRequests(rig).size(), 2);

    // The cast gives the null pointer the type of the signal's parameter. From here on a send is
    // refused with either argument.
    emit rig.owner->parameterChanged(static_cast<tovren::Application::ManualBalancingApplication*>(nullptr), false);
    QVERIFY(!rig.source()->hasApplication());
    QVERIFY(!rig.source()->send(false));
    QVERIFY(!rig.source()->send(true));
    QCOMPARE(settingsRequests(rig).size(), 2);
}

void TestPreBalancingCSettingsTreeView::setNumberOutsideTheEngineRangeIsRefused_data()
{
    QTest::addColumn<int>("number");
    // One number below and one above the set numbers the other tests use, which lie between 1 and
    // 5.
    QTest::newRow("0") << 0;
    QTest::newRow("16") << 16;
}

void TestPreBalancingCSettingsTreeView::setNumberOutsideTheEngineRangeIsRefused()
{
    QFETCH(int, number);
    Rig rig;
    auto* record = qobject_cast<manual_balancing::CSettings*>(rig.source()->record());
    // Written straight into the record, past the tree and its editors, so the check in send() is
    // the one that has to catch it.
    record->setId(number);
    LogCapture log(assertLogger);
    QVERIFY(!rig.source()->send(true));
    QVERIFY(!log.messages(QStringLiteral("WARN")).isEmpty());
    QVERIFY(settingsRequests(rig).isEmpty());
    QVERIFY(!rig.waiting());
}

void TestPreBalancingCSettingsTreeView::refreshKeepsEditsNotSentYet()
{
    Rig rig;
    QVERIFY(rig.tree().edit("measurementTime", 2400));
    rig.commit();
    // Made during the wait, refused for sending, and not queued anywhere.
    QVERIFY(rig.tree().edit("rotationSpeedTolerance", 30));
    rig.commit();
    // This answers the first request only. The 2400 was part of it and loses its mark, while the
    // 30 was never sent and must stay both shown and marked.
    rig.answer();
    QCOMPARE(rig.shown("measurementTime").toInt(), 2400);
    QCOMPARE(rig.shown("rotationSpeedTolerance").toInt(), 30);
    QVERIFY(rig.tree().isEdited("rotationSpeedTolerance"));
    QVERIFY(!rig.tree().isEdited("measurementTime"));

    // A report of the storage between edit and commit keeps it too; the next commit sends it.
    QVERIFY(rig.tree().edit("plane1/targetUnbalance", 55));
    // Reports the store's unchanged settings once more, which still hold the old target unbalance;
    // the 55 must survive that.
    Rig::Supplier::setSettings(rig.store->getSettings(), false, QString());
    QCOMPARE(rig.shown("plane1/targetUnbalance").toInt(), 55);
    // One commit carries both open edits, the 30 from the earlier wait and the 55.
    rig.commit();
    rig.answer();
    QCOMPARE(rig.store->getSettings().getRotationSpeedTolerance(), 30);
    QCOMPARE(int(rig.store->getSettings().getPlane1().getTargetUnbalance()), 55);
    QVERIFY(!rig.tree().isEdited("rotationSpeedTolerance"));
}

void TestPreBalancingCSettingsTreeView::editsOfTheSetLeftBehindAreDropped()
{
    Rig rig;
    QVERIFY(rig.tree().edit("id", 3));
    QVERIFY(rig.tree().edit("measurementTime", 2400));
    rig.commit();
    rig.answer();
    QCOMPARE(rig.shown("id").toInt(), 3);
    // Compared with the store's value for set 3, since the 2400 typed for set 1 must not follow
    // into the new set.
    QCOMPARE(rig.shown("measurementTime").toInt(), rig.store->getSettings().getMeasurementTime());
    QVERIFY(!rig.tree().isEdited("measurementTime"));
}

void TestPreBalancingCSettingsTreeView::outOfLimitsEditIsNotSent()
{
    Rig rig;
    // The editors keep to the limits; a value that passed them anyway must not reach the device.
    QVERIFY(rig.tree().edit("measurementTime", 2400));
    // One value beyond its limit holds back the whole record: the 2400 is valid, yet it is not
    // sent either and stays marked as edited.
    QVERIFY(rig.tree().edit("plane1/screwCompensation/screwPositions", 61));
    LogCapture log(assertLogger);
    rig.commit();
    QVERIFY(settingsRequests(rig).isEmpty());
    QVERIFY(!log.messages(QStringLiteral("WARN")).isEmpty());
    QVERIFY(rig.tree().isEdited("measurementTime"));
}

void TestPreBalancingCSettingsTreeView::editsTheLevelNowGraysAreNotSent()
{
    Rig rig;
    QVERIFY(rig.tree().edit("measurementTime", 2400));
    // Lowered after the edit and before the commit, so the value was typed with a right that is
    // gone by the time of sending.
    rig.page.fake.setAccessLevel(RightsManager::OPERATOR);
    LogCapture log(assertLogger);
    rig.commit();
    QVERIFY(settingsRequests(rig).isEmpty());
    QVERIFY(!log.messages(QStringLiteral("WARN")).isEmpty());
    QVERIFY(rig.tree().isEdited("measurementTime"));
    QVERIFY(!rig.waiting());
}

void TestPreBalancingCSettingsTreeView::applicationGoneWithItsDevice()
{
    Rig rig;
    // An application of its own, without a device, so the test can destroy it while the tree still
    // refers to it.
    auto bare = std::make_unique<tovren::Application::ManualBalancingApplication>();
    emit rig.owner->parameterChanged(bare.get(), false);
    QVERIFY(rig.source()->hasApplication());
    QVERIFY(rig.tree().edit("measurementTime", 2400));
    // No parameterChanged is sent here; the source has to notice the deletion by itself, and the
    // commit below must not start a wait.
    bare.reset();
    QVERIFY(!rig.source()->hasApplication());
    rig.commit();
    QVERIFY(!rig.waiting());
}

void TestPreBalancingCSettingsTreeView::ticksLeaveAnOpenEditorAlone()
{
    using tovren::Quorvel::menu::CMenuActions;
    Rig rig;
    const QModelIndex cell = rig.tree().valueCell("measurementTime");
    const int before = rig.shown("measurementTime").toInt();
    // The operator opens the value and steps it in the editor with the soft key.
    const auto openAndStep = [&] {
        rig.view->setCurrentIndex(cell);
        // Goes through the base class, whose edit() with one argument is public.
        static_cast<QAbstractItemView*>(rig.view)->edit(cell);
        QWidget* editor = rig.view->indexWidget(cell);
        emit rig.owner->menuButtonKeyPressed(1, CMenuActions::eMenuInc);
        emit rig.owner->menuButtonKeyReleased(1, CMenuActions::eMenuInc);
        // Without an editor the starting value is returned, so the test fails at its checks
        // instead of reading through a null pointer.
        return editor ? editor->property("userValue").toInt() : before;
    };
    const int typed = openAndStep();
    QVERIFY(rig.view->isEditing());
    QVERIFY(typed > before);

    // Both kinds of tick run three times over the open editor. The typed value must neither enter
    // the model nor be sent.
    for (int i = 0; i < 3; ++i) {
        rig.tick(0);
        rig.commit();
    }
    QCOMPARE(rig.shown("measurementTime").toInt(), before);
    QVERIFY(settingsRequests(rig).isEmpty());
    // Escape takes the typed value back.
    emit rig.view->editorCancel();
    QCoreApplication::sendPostedEvents();
    QVERIFY(!rig.view->isEditing());
    QCOMPARE(rig.shown("measurementTime").toInt(), before);
    QVERIFY(!rig.tree().isEdited("measurementTime"));

    // Accepted, the value goes into the item and with the next commit to the device.
    QCOMPARE(openAndStep(), typed);
    emit rig.view->editorOK();
    QCoreApplication::sendPostedEvents();
    QVERIFY(!rig.view->isEditing());
    QCOMPARE(rig.shown("measurementTime").toInt(), typed);
    rig.commit();
    QCOMPARE(settingsRequests(rig), QStringList{"changeCurrentSettings"});
}

void TestPreBalancingCSettingsTreeView::editorDataChangeReenteredSkipsInsteadOfBlocking()
{
    Rig rig;
    EditorSignals editor;
    QVERIFY(QObject::connect(
        &editor, SIGNAL(dataChanged(const tovren::Quorvel::general::GeneralDataClass*, bool&, bool&)), rig.view,
        SLOT(onEditorDataChanged(const tovren::Quorvel::general::GeneralDataClass*, bool&, bool&))));
    const GeneralDataClass* item = rig.model()->dataClass(rig.tree().valueCell("measurementTime"));
    // The holder of the owner's mutex makes the editor's data change again.
    rig.owner->mutex.lock();
    LogCapture log(assertLogger);
    // Both start as the opposite of what is expected, so the slot has to write them: handled
    // becomes true, and closeEditor false keeps the editor open.
    bool closeEditor = true;
    bool handled = false;
    emit editor.dataChanged(item, closeEditor, handled);
    rig.owner->mutex.unlock();
    QVERIFY(handled);
    QVERIFY(!closeEditor);
    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), 1);
    // Free again, the change is taken.
    emit editor.dataChanged(item, closeEditor, handled);
    // Still one warning, so the second change was not skipped.
    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), 1);
}

void TestPreBalancingCSettingsTreeView::quietTickWritesNoFlagAndAnnouncesNothing()
{
    Rig rig;
    // Brings the flags to their resting state first, so the ticks counted below have nothing left
    // to change.
    rig.tick(0);
    const unsigned flags = rig.model()->rootFlags();
    QSignalSpy announced(rig.model(), &QAbstractItemModel::headerDataChanged);
    for (int i = 0; i < 5; ++i)
        rig.tick(0);
    QCOMPARE(announced.size(), 0);
    QCOMPARE(rig.model()->rootFlags(), flags);

    // A blocked owner sets its bit once and announces every column once.
    rig.owner->blocked = true;
    rig.tick(0);
    rig.tick(0);
    // Two ticks but one announcement, since the second finds the bit already set. The signal's
    // arguments 1 and 2 are the first and last section, here columns 0 to 2.
    QCOMPARE(announced.size(), 1);
    QCOMPARE(announced.at(0).at(1).toInt(), 0);
    QCOMPARE(announced.at(0).at(2).toInt(), 2);
    QVERIFY(rig.model()->rootFlags() & GeneralDataClass::ROOT_OWNER_BLOCKED);
    // A modified item sets its bit, announced for the value column.
    QVERIFY(rig.tree().edit("measurementTime", 2400));
    announced.clear();
    rig.tick(0);
    QCOMPARE(announced.size(), 1);
    QCOMPARE(announced.at(0).at(1).toInt(), 1);
    QVERIFY(rig.model()->rootFlags() & GeneralDataClass::ROOT_HOLDS_MODIFIED);
    // The owner's forced refresh announces even without change; the mutex held skips the tick.
    announced.clear();
    emit rig.owner->updateViewData(true);
    QCOMPARE(announced.size(), 2);
    rig.owner->blocked = false;
    // The owner is no longer blocked, but the tick cannot take the mutex, so the old bit stays
    // set.
    rig.owner->mutex.lock();
    rig.tick(0);
    rig.owner->mutex.unlock();
    QVERIFY(rig.model()->rootFlags() & GeneralDataClass::ROOT_OWNER_BLOCKED);
}

void TestPreBalancingCSettingsTreeView::hiddenViewIgnoresTicks()
{
    Rig rig;
    QVERIFY(rig.tree().edit("measurementTime", 2400));
    rig.view->hide();
    // This tick is lost, not postponed: after the view is shown again a new commit is needed, and
    // the total is then one request.
    rig.commit();
    QVERIFY(settingsRequests(rig).isEmpty());
    QVERIFY(!(rig.model()->rootFlags() & GeneralDataClass::ROOT_HOLDS_MODIFIED));
    rig.tick(0);
    QVERIFY(!(rig.model()->rootFlags() & GeneralDataClass::ROOT_HOLDS_MODIFIED));
    rig.view->show();
    rig.commit();
    QCOMPARE(settingsRequests(rig).size(), 1);
}

void TestPreBalancingCSettingsTreeView::pickerClosedOnlyWhenTheSetNumberChanged()
{
    Rig rig;
    QSignalSpy closed(rig.page.page, SIGNAL(itemPickerPopupClose(QModelIndex)));
    QVERIFY(rig.tree().edit("measurementTime", 2400));
    rig.commit();
    rig.answer();
    // The answer brought the same set number as before, so an open picker may stay.
    QCOMPARE(closed.size(), 0);
    // The device runs another set than the tree shows.
    rig.store->switchCurrentSettings(manual_balancing::SettingsId(4));
    rig.answer();
    QCOMPARE(rig.shown("id").toInt(), 4);
    QCOMPARE(closed.size(), 1);
    // Without application nothing is compared, nothing closed.
    emit rig.owner->parameterChanged(static_cast<tovren::Application::ManualBalancingApplication*>(nullptr), false);
    rig.store->switchCurrentSettings(manual_balancing::SettingsId(5));
    rig.answer();
    QCOMPARE(closed.size(), 1);
}

void TestPreBalancingCSettingsTreeView::requiredWidthFromTheColumnWidths()
{
    Rig rig;
    const QStyle* style = rig.owner->normalStyle.style();
    // The wider of the view's own frame and the style's default counts, once for each side.
    const int frame = qMax(rig.view->frameWidth(), style->pixelMetric(QStyle::PM_DefaultFrameWidth));
    // The default columns add up to 483, so a frame of 1 would give 485.
    QCOMPARE(rig.view->requiredWidth(), 241 + 162 + 80 + 2 * frame);
    rig.view->setColumnWidths(QStringLiteral("100|x|50"));
    // The part "x" is not a number and adds nothing: 100 + 50 = 150.
    QCOMPARE(rig.view->requiredWidth(), 150 + 2 * frame);
}

// The include that follows is needed because classes with Q_OBJECT are defined in this source file
// and not in a header.
QTEST_MAIN(TestPreBalancingCSettingsTreeView)
#include "tst_PreBalancingCSettingsTreeView.moc"
