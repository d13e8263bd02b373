/*
 * Drives the balancing settings view on a page bound to a simulated device and checks what it
 * answers, emits, logs and sends. Each test builds its own BalancingPage, brings it into the
 * wanted state, lock, tab or access level, and pumps the event loop where queued work has to land
 * before the checks. Timers and ticks are fired by hand instead of being waited for. Outcomes are
 * read from signal spies, from warnings on two separate loggers and from the simulated block's
 * lists of what was sent. The functions ending in _data fill the table whose rows the test of the
 * same name then runs through.
 */
#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Middleware/general/GeneralTreeViewItemStyleWidget.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableDataSettingsWidgetTickerThread.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableParameters.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/TreeOwnerViewBehaviour.h"
#include "gui/ui/src/Quorvel/calibration/BalancingSettingsWidget.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationCModuleParametersTreeView.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationCSetWidget.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationDataTreeView.h"
#include "platform/log/Log4CxxPrintWrapper.h"
#include "tests/support/BalancingPage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShownRecordTree.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QtTest>

#include <functional>

using common_messages::balancing::CModuleState;
using tovren::Application::RightsManager;
using tovren::Quorvel::TreeOwnerViewBehaviour;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::calibration::BalancingSettingsWidget;
using tovren::Quorvel::calibration::CalibrationCModuleParametersTreeView;
using tovren::Quorvel::calibration::CalibrationCSetWidget;
using tovren::Quorvel::calibration::CalibrationDataTreeView;
using tovren::Quorvel::general::GeneralItemViewInterface;
using tovren::Quorvel::general::GeneralTreeDataModel;
using tovren::Quorvel::general::GeneralTreeViewItemStyleWidget;
using tovren::Quorvel::reflectable::ReflectableDataSettingsWidgetTickerThread;
using tovren::Quorvel::reflectable::ReflectableParameters;
using tovren::test::BalancingPage;
using tovren::test::LogCapture;
using tovren::test::ShownRecordTree;
using tovren::test::TimerProbe;

namespace {

// The cast gives null for a view of another class, and the callers use the result unchecked, so
// the page must have been made with VIEW_BALANCING_SETTINGS.
BalancingSettingsWidget* settingsView(const BalancingPage& page)
{
    return qobject_cast<BalancingSettingsWidget*>(page.view);
}

// Found by object name, so the name in the view's form and the one here must stay equal. Index 0
// is the set tab and index 1 the system tab throughout the tests.
QTabWidget* tabs(const BalancingPage& page)
{
    return page.view->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
}

// The page hands the view its soft keys, as after the operator's click.
void select(BalancingPage& page)
{
    page.f.page->selectPageWidget(page.view);
    // Lets work queued by the selection run before a test reads the bar.
    QCoreApplication::processEvents();
}

// Asks for the style as a tree would and reduces it to its number. No widget and a widget of
// another class both give -1, which matches none of the expected ids 0 to 3, so a missing style
// fails the comparison instead of crashing.
int styleId(const BalancingSettingsWidget* view, GeneralItemViewInterface::ItemViewState state)
{
    QStyleOptionViewItem option;
    const auto* widget = qobject_cast<const GeneralTreeViewItemStyleWidget*>(
        view->styleWidget(&option, GeneralItemViewInterface::ITEM_VIEW_TREE, state));
    return widget ? widget->styleId() : -1;
}

void answerAll(const BalancingPage& page)
{
    // The firing is the loop condition itself: the body stays empty and the loop ends at the first
    // call that finds nothing to fire. Answers that lead to further requests are therefore worked
    // off too, as long as the timer keeps being started.
    while (TimerProbe::fire(page.device->answerScript()->answerTimer())) {
    }
    QCoreApplication::processEvents();
}

// Properties of every kind the edit state tells apart.
class EditedRecord : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Kind kind MEMBER m_kind)
    Q_PROPERTY(QString name MEMBER m_name)
    Q_PROPERTY(int count MEMBER m_count)

public:
    enum Kind { First, Second };
    // Registers the enumeration with the meta-object, so that the property kind reports itself as
    // an enumeration and not as a plain number.
    Q_ENUM(Kind)

    static int index(const char* name) { return staticMetaObject.indexOfProperty(name); }

private:
    Kind m_kind = First;
    QString m_name;
    int m_count = 0;
};

using Action = std::function<void(BalancingSettingsWidget*)>;
using PageStep = std::function<void(BalancingPage&)>;
using Keys = QList<bool>;

// The view's ticker held back for an hour while a test lives: the test beats the commits itself.
class HeldTicker
{
public:
    // The factory is static and is asked when a view makes its ticker, so this object has to exist
    // before the page does.
    HeldTicker() { TreeOwnerViewBehaviour::setTickerFactory(&create); }
    // Takes the factory out again, so that views made by later tests do not get the held ticker.
    ~HeldTicker() { TreeOwnerViewBehaviour::setTickerFactory(nullptr); }

private:
    // The interval the view asks for arrives as the unnamed last argument and is ignored; receiver
    // and slot are passed on unchanged.
    static ReflectableDataSettingsWidgetTickerThread* create(QObject* receiver, const char* slot, unsigned long)
    {
        return new ReflectableDataSettingsWidgetTickerThread(receiver, slot, 3600ul * 1000ul);
    }
};

} // namespace

// QTest keeps column values in a QVariant, which needs these function types declared as
// meta-types. The macro specialises a Qt template and so has to stand outside the anonymous
// namespace. Keys needs no declaration, as Qt handles a QList of bool by itself.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(PageStep)

// The balancing settings view on a page, bound to a simulated KTR410, with both real pages: its
// owner answers, soft keys, tabs, the deferred send, the ticks and the lock it now honours.
class TestBalancingSettingsWidget : public QObject
{
    Q_OBJECT

private slots:
    void ownerAnswersFollowStateAndLock_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("edible");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<int>("normalStyle");
        QTest::addColumn<int>("markedStyle");
        // Idle is the one state here that allows editing; normal items get style 0 and marked ones
        // style 2.
        QTest::newRow("idle") << 0 << false << true << false << 0 << 2;
        // While balancing runs, normal and marked items share style 3, so a mark no longer shows.
        QTest::newRow("automatic balancing") << 1 << false << false << true << 3 << 3;
        QTest::newRow("balancing-head diagnosis") << 6 << false << false << true << 3 << 3;
        // Style 1 is also what grayed items get, so during initialisation the whole tree looks
        // grayed.
        QTest::newRow("initialisation") << 7 << false << false << true << 1 << 1;
        // The lock takes away editing and blocks the view but leaves the styles of the idle state,
        // 0 and 2, as they are.
        QTest::newRow("idle, locked") << 0 << true << false << true << 0 << 2;
    }

    void ownerAnswersFollowStateAndLock()
    {
        QFETCH(int, state);
        QFETCH(bool, locked);
        QFETCH(bool, edible);
        QFETCH(bool, blocked);
        QFETCH(int, normalStyle);
        QFETCH(int, markedStyle);
        BalancingPage page(ViewHelpers::VIEW_BALANCING_SETTINGS, RightsManager::OPERATOR);
        select(page);
        // State and lock are set after the selection, so the view has to follow changes on a page
        // that is already in use. The event loop then runs once for both.
        page.holdState(state);
        page.device->lockHMI(locked);
        QCoreApplication::processEvents();
        BalancingSettingsWidget* view = settingsView(page);
        QVERIFY(view->isActive());
        QCOMPARE(view->isEdible(), edible);
        // Switching follows the same condition as editing in all the rows, hence the one column
        // for both.
        QCOMPARE(view->isSwitchable(), edible);
        QCOMPARE(view->isBlocked(), blocked);
        QCOMPARE(styleId(view, GeneralItemViewInterface::ITEM_STATE_NORMAL), normalStyle);
        QCOMPARE(styleId(view, GeneralItemViewInterface::ITEM_STATE_MARKED), markedStyle);
        // Grayed items keep style 1 in each state, so the table has no column for them.
        QCOMPARE(styleId(view, GeneralItemViewInterface::ITEM_STATE_GRAYED), 1);
        // With the HMI locked, every key from 0 to 5 is disabled, whatever the state.
        for (int button = 0; button <= 5; ++button) {
            if (locked)
                QVERIFY2(page.f.bar.button(button).disabled, qPrintable(QString::number(button)));
        }
    }

    void unboundViewIsBlockedAndGray()
    {
        BalancingPage page(ViewHelpers::VIEW_BALANCING_SETTINGS, RightsManager::OPERATOR);
        // Device id 0 takes the binding away. The view stays on the page and has to answer without
        // a balancing block.
        page.view->setTovrenCommunication(0);
        QCoreApplication::processEvents();
        BalancingSettingsWidget* view = settingsView(page);
        QVERIFY(!view->balancing());
        QVERIFY(!view->isActive() && !view->isEdible() && view->isBlocked());
        // With no block to ask for a state, even a normal item gets the grayed style.
        QCOMPARE(styleId(view, GeneralItemViewInterface::ITEM_STATE_NORMAL), 1);
    }

    // Keys 2 and 3 by what the current tree item is, with the crementable answer applied.
    void softKeysFollowTheEditState_data()
    {
        QTest::addColumn<Action>("report");
        // Entry 0 belongs to button 2 and entry 1 to button 3; true means disabled.
        QTest::addColumn<Keys>("disabled");   // buttons 2 and 3
        QTest::addColumn<QString>("icon2");
        QTest::addColumn<int>("editState");
        // The lambdas below keep this bare pointer and run later, in the test function, when this
        // function has long returned. The test object as parent keeps the record alive until then
        // and deletes it at the end.
        EditedRecord* record = new EditedRecord;
        record->setParent(this);
        QTest::newRow("number at its minimum")
            << Action([record](BalancingSettingsWidget* v) {
                   // The slot is called by name, so the argument types must be spelled as in its
                   // declaration; a mismatch shows up at run time and not when compiling.
                   QMetaObject::invokeMethod(v, "changeMenuEditState", Q_ARG(const QObject*, record),
                                             Q_ARG(int, EditedRecord::index("count")));
                   // The first flag allows counting up, the second counting down. With true and
                   // false, button 3 stays enabled and button 2, the minus key, is disabled, as at
                   // a minimum.
                   QMetaObject::invokeMethod(v, "changeMenuCrementableDataSet", Q_ARG(bool, true), Q_ARG(bool, false));
               })
            << Keys{true, false} << ":/settings/minus.png" << 0;
        QTest::newRow("number at its maximum")
            << Action([record](BalancingSettingsWidget* v) {
                   // The mirror case: no way up disables button 3, while button 2 stays usable. No
                   // edit state is reported first, so the row also relies on a fresh view starting
                   // in edit state 0.
                   QMetaObject::invokeMethod(v, "changeMenuCrementableDataSet", Q_ARG(bool, false), Q_ARG(bool, true));
               })
            << Keys{false, true} << ":/settings/minus.png" << 0;
        QTest::newRow("enumeration edited")
            << Action([record](BalancingSettingsWidget* v) {
                   // An enumeration has no end to stop at, so both keys stay enabled. Button 2
                   // carries the combined icon and the edit state becomes 1.
                   QMetaObject::invokeMethod(v, "changeMenuEditState", Q_ARG(const QObject*, record),
                                             Q_ARG(int, EditedRecord::index("kind")));
               })
            << Keys{false, false} << ":/settings/minusplus.png" << 1;
        QTest::newRow("text selected, crementable answer ignored")
            << Action([record](BalancingSettingsWidget* v) {
                   // Selecting a text property gives edit state 2, in which neither key has
                   // anything to count.
                   QMetaObject::invokeMethod(v, "changeMenuCurrentSelected", Q_ARG(const QObject*, record),
                                             Q_ARG(int, EditedRecord::index("name")));
                   QMetaObject::invokeMethod(v, "changeMenuCrementableDataSet", Q_ARG(bool, false), Q_ARG(bool, false));
               })
            << Keys{true, true} << "" << 2;
    }

    void softKeysFollowTheEditState()
    {
        QFETCH(Action, report);
        QFETCH(Keys, disabled);
        QFETCH(QString, icon2);
        QFETCH(int, editState);
        BalancingPage page(ViewHelpers::VIEW_BALANCING_SETTINGS, RightsManager::OPERATOR);
        select(page);
        // The report has to come after the selection, because only then does the view hold the
        // keys that the report changes.
        report(settingsView(page));
        QCOMPARE(settingsView(page)->menuEditState(), editState);
        QCOMPARE(page.f.bar.button(2).disabled, disabled[0]);
        QCOMPARE(page.f.bar.button(3).disabled, disabled[1]);
        // Rows that name no icon check neither the icon nor the action of button 2.
        if (!icon2.isEmpty()) {
            // QIcon has no comparison by content, so both icons are drawn at the same size and
            // compared as images.
            const QImage expected = QIcon(icon2).pixmap(40, 40).toImage();
            // A wrong resource path would give a null image, and two null images compare equal;
            // this keeps the comparison below from passing on nothing.
            QVERIFY(!expected.isNull());
            QCOMPARE(page.f.bar.button(2).icon.pixmap(40, 40).toImage(), expected);
            QCOMPARE(page.f.bar.button(2).action, tovren::Quorvel::menu::CMenuActions::eMenuDec);
        }
        // Buttons 0 and 1 move through the tree and keep their actions in every edit state of the
        // table.
        QCOMPARE(page.f.bar.button(0).action, tovren::Quorvel::menu::CMenuActions::eMenuDown);
        QCOMPARE(page.f.bar.button(1).action, tovren::Quorvel::menu::CMenuActions::eMenuUp);
    }

    void tabSwitchAndButton4_data()
    {
        QTest::addColumn<int>("startTab");
        QTest::addColumn<QString>("button4");
        QTest::addColumn<QString>("button4AfterSwitch");
        // Key 4 names the tab it leads to, not the current one: on tab 0 it offers the system
        // configuration, on tab 1 the set configuration.
        QTest::newRow("set tab first") << 0 << "System Configuration" << "Set Configuration";
        QTest::newRow("system tab first") << 1 << "Set Configuration" << "System Configuration";
    }

    void tabSwitchAndButton4()
    {
        QFETCH(int, startTab);
        QFETCH(QString, button4);
        QFETCH(QString, button4AfterSwitch);
        // The start tab comes in as a stored view property, the way a saved page would bring it
        // back, and not through setSelectedTab.
        BalancingPage page(ViewHelpers::VIEW_BALANCING_SETTINGS, RightsManager::OPERATOR, nullptr,
                           {{QStringLiteral("tovrenProperty_selectedTab"), startTab}});
        select(page);
        BalancingSettingsWidget* view = settingsView(page);
        QCOMPARE(view->selectedTab(), startTab);
        QCOMPARE(tabs(page)->currentIndex(), startTab);
        QAction* key4 = page.f.bar.button(4).clickedAction;
        QVERIFY(key4);
        QCOMPARE(key4->text(), button4);

        // There are two tabs, so 2 is just past the end and -1 just before the start. Both must
        // leave the selection where it was.
        view->setSelectedTab(2);
        view->setSelectedTab(-1);
        QCOMPARE(view->selectedTab(), startTab);

        // Watched only from here on, so that the one cancel counted below belongs to the key
        // press.
        QSignalSpy canceled(view, &BalancingSettingsWidget::editCanceled);
        key4->trigger();
        QCOMPARE(canceled.count(), 1);
        // With two tabs, 1 - startTab is the other one: 0 leads to 1 and 1 leads to 0.
        QCOMPARE(view->selectedTab(), 1 - startTab);
        // The action is fetched again from the bar, so the check holds whether the switch renames
        // the old action or puts another in its place.
        QCOMPARE(page.f.bar.button(4).clickedAction->text(), button4AfterSwitch);
    }

    // The relays the real pages hang on the view, one emission each reaching both.
    void relaysReachBothPages()
    {
        BalancingPage page(ViewHelpers::VIEW_BALANCING_SETTINGS, RightsManager::OPERATOR);
        BalancingSettingsWidget* view = settingsView(page);
        // The texts must match the declared signatures, namespaces included. A misspelt signal has
        // no receivers and fails the check below.
        const char* bothPages[] = {
            SIGNAL(parameterChanged(tovren::Application::BalancingApplication*, bool)),
            SIGNAL(accessLevelVisibilityChanged()),
            SIGNAL(moduleStateChangeReceived(bool)),
            SIGNAL(updateViewData(bool)),
            SIGNAL(commitViewData()),
            SIGNAL(menuSelectChanged(bool)),
            SIGNAL(menuButtonKeyPressed(int, tovren::Quorvel::menu::CMenuActions::MenuAction)),
            SIGNAL(menuButtonKeyReleased(int, tovren::Quorvel::menu::CMenuActions::MenuAction)),
            SIGNAL(editCanceled()),
        };
        // These concern the balancing set alone, so a single receiver is enough.
        const char* setPageOnly[] = {SIGNAL(balancingSetChanged()), SIGNAL(activeSetReceived(bool&)),
                                     SIGNAL(setChangeAllowedUpdated())};
        // QObject::receivers is protected; its member pointer, named through a subclass, is QObject's own
        // and applies to the view without a cast.
        struct Probe : QObject
        {
            using QObject::receivers;
        };
        const auto receivers = [view](const char* signal) { return (view->*(&Probe::receivers))(signal); };
        // The counts are lower bounds: two pages give at least two receivers, and further
        // connections to the same signal do no harm.
        for (const char* signal : bothPages)
            QVERIFY2(receivers(signal) >= 2, signal);
        for (const char* signal : setPageOnly)
            QVERIFY2(receivers(signal) >= 1, signal);
        QVERIFY(receivers(SIGNAL(balancingModuleParametersChanged())) >= 1);
    }

    void sameBlockBoundAgainOnlyRefreshes()
    {
        BalancingPage page(ViewHelpers::VIEW_BALANCING_SETTINGS, RightsManager::OPERATOR);
        BalancingSettingsWidget* view = settingsView(page);
        // The spies start after the page has already bound the view, so the first binding is not
        // counted.
        QSignalSpy bound(view, &BalancingSettingsWidget::parameterChanged);
        QSignalSpy sets(view, &BalancingSettingsWidget::balancingSetChanged);
        // Hands the view the device it already has, which must not be taken for a new one.
        QMetaObject::invokeMethod(view, "connectDevice", Q_ARG(tovren::Application::DevicePtr, page.device));
        // The idle module is not refreshed by the binding itself: one emission, marked as refresh.
        QCOMPARE(bound.count(), 1);
        // The second argument tells a refresh from a change of block; true keeps the pages from
        // treating the same block as a new one.
        QCOMPARE(bound.first().at(1).toBool(), true);
        // Probes for doubled connections: had the second binding connected the block again, this
        // one change would arrive as two balancingSetChanged signals.
        emit page.balancing()->setValueChanged();
        QCoreApplication::processEvents();
        QCOMPARE(sets.count(), 1);
    }

    void bindingInAnIrregularStateAsksForTheState()
    {
        BalancingPage page(ViewHelpers::VIEW_BALANCING_SETTINGS, RightsManager::OPERATOR);
        page.view->setTovrenCommunication(0);
        QCoreApplication::processEvents();
        // Works off the requests of the first binding, so that the pending count below starts from
        // zero.
        answerAll(page);
        // Set while the view is unbound, so that it meets the irregular state at the moment of
        // binding and not as a later change.
        page.holdState(CModuleState::STATE_INITIALISATION);
        page.view->setTovrenCommunication(BalancingPage::DeviceId);
        QCoreApplication::processEvents();
        // Only the module state is asked for.
        QCOMPARE(page.device->answerScript()->pendingCount(), 1);
        // The request for the state is still unanswered, so the expected number is that one plus
        // two new ones, which makes 3.
        page.holdState(CModuleState::STATE_IDLE);
        QCoreApplication::processEvents();
        // Idle now: module parameters and active set follow.
        QCOMPARE(page.device->answerScript()->pendingCount(), 3);
    }

    void sendIsDeferredAndRefusedWhileLocked_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("fromCurrentTab");
        // How often the tab announces its data; the columns after it hold totals over all the
        // announcements, not values for each.
        QTest::addColumn<int>("announcements");
        QTest::addColumn<PageStep>("between");   // after each announcement's send
        QTest::addColumn<int>("forcedUpdates");
        QTest::addColumn<int>("sent");
        QTest::addColumn<int>("refusals");   // on the assertion logger
        QTest::addColumn<int>("failures");   // on the view's logger
        const PageStep nothing = [](BalancingPage&) {};
        // The plain case: one announcement leads to one forced update and one record sent.
        QTest::newRow("current tab") << false << true << 1 << nothing << 1 << 1 << 0 << 0;
        // An announcement from a tab that is not in front is dropped before anything is queued, so
        // there is not even a forced update.
        QTest::newRow("another tab posts nothing") << false << false << 1 << nothing << 0 << 0 << 0 << 0;
        // The update is still forced, but the send behind it is refused with a warning on the
        // assertion logger. The view's own logger stays silent, since this is not counted as a
        // failed send.
        QTest::newRow("locked: refused") << true << true << 1 << nothing << 1 << 0 << 1 << 0;
        // The tree still shows the sent values as edited and announces them again: not sent twice.
        QTest::newRow("again before the device answered: not sent again")
            << false << true << 2 << nothing << 1 << 1 << 0 << 0;
        // The answer replaces the tree's record with the device's: no edit is left to send.
        QTest::newRow("again after the device answered: nothing left to send")
            << false << true << 2 << PageStep(&answerAll) << 2 << 1 << 0 << 0;
        // Firing the save timer stands for a device that never confirmed. The tree then counts the
        // edit as unsent, and the second announcement sends it again: two forced updates and two
        // records.
        QTest::newRow("again after the wait ran out: sent again")
            << false << true << 2 << PageStep([](BalancingPage& page) {
                   auto* source = tabs(page)->widget(1)->findChild<ReflectableParameters*>();
                   // A failed check leaves only this lambda, but QTest still records the failure
                   // for the running row.
                   QVERIFY(source && TimerProbe::fire(source->saveTimer()));
               })
            << 2 << 2 << 0 << 0;
    }

    void sendIsDeferredAndRefusedWhileLocked()
    {
        QFETCH(bool, locked);
        QFETCH(bool, fromCurrentTab);
        QFETCH(int, announcements);
        QFETCH(PageStep, between);
        QFETCH(int, forcedUpdates);
        QFETCH(int, sent);
        QFETCH(int, refusals);
        QFETCH(int, failures);
        // The averaging count can be edited from this level on, and tab 1 is in front because it
        // holds the module parameters.
        BalancingPage page(ViewHelpers::VIEW_BALANCING_SETTINGS, RightsManager::EXPERT, nullptr,
                           {{QStringLiteral("tovrenProperty_selectedTab"), 1}});
        select(page);
        // An unchanged record is never sent: there is an edit to send.
        QVERIFY(ShownRecordTree(tabs(page)->widget(1)).edit("averagingCount", 5));
        // The lock follows the edit, because a locked view is not edible and would leave nothing
        // to send.
        page.device->lockHMI(locked);
        BalancingSettingsWidget* view = settingsView(page);
        QSignalSpy updates(view, &BalancingSettingsWidget::updateViewData);
        // Captured from here on, so warnings from setting up the page do not enter the counts.
        LogCapture asserts(QString::fromStdString(log4cxx::getQtAssertLogger()->getName()));
        LogCapture viewLog(QString::fromStdString(BalancingSettingsWidget::getLogger()->getName()));
        QWidget* from = tabs(page)->widget(fromCurrentTab ? 1 : 0);
        for (int i = 0; i < announcements; ++i) {
            // The spy keeps counting over all rounds, so each round compares with its own starting
            // value.
            const int before = updates.count();
            view->sendWidgetData(from);
            // Nothing runs inside the page's own emission.
            QCOMPARE(updates.count(), before);
            // Runs the queued send. Only after that does the row's step play the device's part,
            // and it does so after the last announcement as well.
            QCoreApplication::processEvents();
            between(page);
        }
        // Only updates emitted with true belong to a send; ordinary refreshes may come in between
        // and are left out of the count.
        int forced = 0;
        for (const QList<QVariant>& arguments : updates)
            forced += arguments.value(0).toBool() ? 1 : 0;
        QCOMPARE(forced, forcedUpdates);
        QCOMPARE(asserts.messages(QStringLiteral("WARN")).size(), refusals);
        QCOMPARE(viewLog.messages(QStringLiteral("WARN")).size(), failures);
        // The module-parameter tree sends its record only when the send was taken.
        QCOMPARE(page.balancing()->sentModuleParameters().size(), sent);
    }

    // The set page as the demo runs it: edits on the set tab, sent by the view's commit beat.
    void commitsOfTheSetTab_data()
    {
        QTest::addColumn<QStringList>("edited");
        QTest::addColumn<int>("commits");
        QTest::addColumn<int>("sentSets");
        QTest::addColumn<int>("refusals");   // on the assertion logger
        QTest::addColumn<int>("failures");   // "send of tab 0 failed" on the view's logger
        // One edit and one beat give one set sent.
        QTest::newRow("one commit sends the set") << QStringList{"targetUnbalance"} << 1 << 1 << 0 << 0;
        // The set is on its way and the device has not answered, so the second beat must not send
        // it again.
        QTest::newRow("the next commit while the device has not confirmed: nothing more")
            << QStringList{"targetUnbalance"} << 2 << 1 << 0 << 0;
        // Two beats over an unedited tree must leave no trace, neither a send nor a warning.
        QTest::newRow("nothing edited: nothing announced") << QStringList() << 2 << 0 << 0 << 0;
        // A new set number together with edited values is refused by the tree, at every commit.
        QTest::newRow("set number with values: failed each time")
            << QStringList{"setNumber", "targetUnbalance"} << 2 << 0 << 2 << 2;
    }

    void commitsOfTheSetTab()
    {
        QFETCH(QStringList, edited);
        QFETCH(int, commits);
        QFETCH(int, sentSets);
        QFETCH(int, refusals);
        QFETCH(int, failures);
        // Declared before the page, so the factory is in place when the view is made and is
        // removed only after the page is gone.
        const HeldTicker held;
        // The level at which the set's values can be edited.
        BalancingPage page(ViewHelpers::VIEW_BALANCING_SETTINGS, RightsManager::EXPERT);
        // The test works on a visible set page, which the check further down confirms.
        page.f.page->show();
        select(page);
        // Lets the device's answers arrive before anything is edited; a late answer would replace
        // the record and take the edits with it.
        answerAll(page);
        auto* setPage = qobject_cast<CalibrationCSetWidget*>(tabs(page)->widget(0));
        QVERIFY(setPage && setPage->isVisible());
        auto* model = qobject_cast<GeneralTreeDataModel*>(setPage->valueTreeView()->model());
        QVERIFY(model);
        // The first top-level row carries the data class whose object is the set record itself;
        // its properties are looked up by their meta-object index.
        QObject* record = model->dataClass(model->index(0, 0))->dataObject();
        for (const QString& property : qAsConst(edited)) {
            // Column 1 holds the value of a property and is the one that takes edits.
            const QModelIndex value
                = model->indexOfData(record, record->metaObject()->indexOfProperty(qPrintable(property)), 1);
            const QVariant shown = model->data(value, Qt::EditRole);
            // One more than what is shown is sure to be a change. A double stays a double and
            // other numbers go through int, so the names in the table have to be numeric
            // properties.
            const QVariant next = shown.userType() == QMetaType::Double ? QVariant(shown.toDouble() + 1.0)
                                                                         : QVariant(shown.toInt() + 1);
            QVERIFY2(model->setData(value, next), qPrintable(property));
        }
        LogCapture asserts(QString::fromStdString(log4cxx::getQtAssertLogger()->getName()));
        LogCapture viewLog(QString::fromStdString(BalancingSettingsWidget::getLogger()->getName()));
        for (int i = 0; i < commits; ++i) {
            // Tick 1 is the commit beat. The send it leads to is deferred, so the event loop has
            // to run before the next beat.
            QMetaObject::invokeMethod(settingsView(page), "onThreadTick", Q_ARG(int, 1));
            QCoreApplication::processEvents();
        }
        QCOMPARE(page.balancing()->sentSets().size(), sentSets);
        // Holds for the row with a new set number too: mixed with edited values, it must not go
        // out as a switch either.
        QVERIFY(page.balancing()->switchRequests().isEmpty());
        QCOMPARE(asserts.messages(QStringLiteral("WARN")).size(), refusals);
        QCOMPARE(viewLog.texts(QStringLiteral("WARN")).filter(QStringLiteral("send of tab 0 failed")).size(), failures);
        // Together with the filtered count above, this shows that the view logged no other warning
        // than the failed sends.
        QCOMPARE(viewLog.messages(QStringLiteral("WARN")).size(), failures);
    }

    // What reaches the device is decided at the send by the level then: an edit it no longer grants
    // stays out (warned of, still marked), the rest of the record goes; nothing goes without an edit.
    void sendGrantsEditsAtTheLevelOfTheSend_data()
    {
        // A row edits at one level and sends at another. The column sent describes everything that
        // reached the device as one text, and keptMarked lists the fields that must still show as
        // edited.
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("editLevel");
        QTest::addColumn<QVariantMap>("edits");
        QTest::addColumn<int>("sendLevel");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QStringList>("keptMarked");
        // A slash in a path leads into a nested record, here to a field of the sensor parameters.
        const QString sensitiveness = QStringLiteral("sensorParameters/unbalanceSensorSensitiveness");
        // Builds the map from brace lists to keep the rows short. A map is ordered by key, so the
        // edits are made in alphabetical order of their paths and not in the order written.
        const auto edits = [](std::initializer_list<std::pair<const char*, QVariant>> fields) {
            QVariantMap map;
            for (const auto& [path, value] : fields)
                map.insert(QLatin1String(path), value);
            return map;
        };
        // The record goes out whole: 5 is the edit, and the sensitiveness of 1 is its untouched
        // value.
        QTest::newRow("Expert edit at Expert")
            << 1 << int(RightsManager::EXPERT) << edits({{"averagingCount", 5}}) << int(RightsManager::EXPERT)
            << "parameters averagingCount=5 sensitiveness=1" << QStringList();
        // The right was there for the edit but is gone at the send, so nothing is sent and the
        // field stays marked.
        QTest::newRow("Expert edit at Observer")
            << 1 << int(RightsManager::EXPERT) << edits({{"averagingCount", 5}}) << int(RightsManager::OBSERVER)
            << "nothing" << QStringList{"averagingCount"};
        QTest::newRow("unchanged at Observer")
            << 1 << int(RightsManager::OBSERVER) << edits({}) << int(RightsManager::OBSERVER) << "nothing"
            << QStringList();
        QTest::newRow("unchanged at Expert")
            << 1 << int(RightsManager::EXPERT) << edits({}) << int(RightsManager::EXPERT) << "nothing" << QStringList();
        // The record is split by field: the count of 5 goes, while the sensitiveness goes with its
        // old value 1 instead of 2.5, and its edit stays marked in the tree.
        QTest::newRow("Service edits at Expert: the Expert one goes")
            << 1 << int(RightsManager::SERVICE)
            << edits({{"averagingCount", 5}, {"sensorParameters/unbalanceSensorSensitiveness", 2.5}})
            << int(RightsManager::EXPERT) << "parameters averagingCount=5 sensitiveness=1" << QStringList{sensitiveness};
        QTest::newRow("Service edits at Service")
            << 1 << int(RightsManager::SERVICE)
            << edits({{"averagingCount", 5}, {"sensorParameters/unbalanceSensorSensitiveness", 2.5}})
            << int(RightsManager::SERVICE) << "parameters averagingCount=5 sensitiveness=2.5" << QStringList();
        // A set number edited alone asks the device to switch sets and sends no set; the operator
        // level is enough for that.
        QTest::newRow("set switch at Operator")
            << 0 << int(RightsManager::OPERATOR) << edits({{"setNumber", 2}}) << int(RightsManager::OPERATOR)
            << "switch 2" << QStringList();
        QTest::newRow("set switch at Observer")
            << 0 << int(RightsManager::OPERATOR) << edits({{"setNumber", 2}}) << int(RightsManager::OBSERVER)
            << "nothing" << QStringList{"setNumber"};
        // The values of a set need more than the operator level, unlike the switch to another set.
        QTest::newRow("set edit at Operator")
            << 0 << int(RightsManager::EXPERT) << edits({{"name", QStringLiteral("edited")}})
            << int(RightsManager::OPERATOR) << "nothing" << QStringList{"name"};
        QTest::newRow("set edit at Expert")
            << 0 << int(RightsManager::EXPERT) << edits({{"name", QStringLiteral("edited")}})
            << int(RightsManager::EXPERT) << "set edited" << QStringList();
    }

    void sendGrantsEditsAtTheLevelOfTheSend()
    {
        QFETCH(int, tab);
        QFETCH(int, editLevel);
        QFETCH(QVariantMap, edits);
        QFETCH(int, sendLevel);
        QFETCH(QString, sent);
        QFETCH(QStringList, keptMarked);
        BalancingPage page(ViewHelpers::VIEW_BALANCING_SETTINGS, RightsManager::AccessLevel(editLevel), nullptr,
                           {{QStringLiteral("tovrenProperty_selectedTab"), tab}});
        select(page);
        const ShownRecordTree tree(tabs(page)->widget(tab));
        for (auto field = edits.cbegin(); field != edits.cend(); ++field)
            QVERIFY2(tree.edit(field.key().toLatin1(), field.value()), qPrintable(field.key()));
        // Lowered or raised only after the edits are in the tree; the event loop then lets the
        // view learn of it before the send.
        page.f.fake.setAccessLevel(RightsManager::AccessLevel(sendLevel));
        QCoreApplication::processEvents();
        LogCapture viewLog(QString::fromStdString(BalancingSettingsWidget::getLogger()->getName()));

        settingsView(page)->sendWidgetData(tabs(page)->widget(tab));
        QCoreApplication::processEvents();

        // The three kinds of sending are joined in a fixed order, so one comparison also catches
        // something sent in addition or as the wrong kind.
        QStringList reached;
        for (const auto& parameters : page.balancing()->sentModuleParameters())
            reached << QStringLiteral("parameters averagingCount=%1 sensitiveness=%2")
                           .arg(parameters.averagingCount())
                           .arg(parameters.sensorParameters()->unbalanceSensorSensitiveness());
        for (int number : page.balancing()->switchRequests())
            reached << QStringLiteral("switch %1").arg(number);
        for (const auto& set : page.balancing()->sentSets())
            reached << QStringLiteral("set %1").arg(set.name());
        QCOMPARE(reached.join(QStringLiteral("; ")), sent == QLatin1String("nothing") ? QString() : sent);
        const QStringList refused = viewLog.texts(QStringLiteral("WARN")).filter(QStringLiteral("is not sent"));
        // One warning is expected for each field held back, and none when the whole record goes.
        QCOMPARE(refused.size(), keptMarked.size());
        for (const QString& path : keptMarked)
            QVERIFY2(tree.isEdited(path.toLatin1()), qPrintable(path));
    }

    void ticksAreSkippedWhileTheMutexIsHeld_data()
    {
        QTest::addColumn<int>("tick");
        QTest::addColumn<bool>("bound");
        QTest::addColumn<bool>("held");
        QTest::addColumn<int>("updates");
        QTest::addColumn<int>("commits");
        // Tick 0 refreshes the view and tick 1 commits; each must emit its own signal and not the
        // other's.
        QTest::newRow("update tick") << 0 << true << false << 1 << 0;
        QTest::newRow("update tick, mutex held") << 0 << true << true << 0 << 0;
        // Without a device the view still refreshes, whereas an unbound commit tick, in the last
        // row, has nowhere to send and stays silent.
        QTest::newRow("update tick, unbound") << 0 << false << false << 1 << 0;
        QTest::newRow("commit tick") << 1 << true << false << 0 << 1;
        QTest::newRow("commit tick, mutex held") << 1 << true << true << 0 << 0;
        QTest::newRow("commit tick, unbound") << 1 << false << false << 0 << 0;
    }

    void ticksAreSkippedWhileTheMutexIsHeld()
    {
        QFETCH(int, tick);
        QFETCH(bool, bound);
        QFETCH(bool, held);
        QFETCH(int, updates);
        QFETCH(int, commits);
        BalancingPage page(ViewHelpers::VIEW_BALANCING_SETTINGS, RightsManager::OPERATOR);
        if (!bound) {
            page.view->setTovrenCommunication(0);
            QCoreApplication::processEvents();
        }
        BalancingSettingsWidget* view = settingsView(page);
        QSignalSpy updateSpy(view, &BalancingSettingsWidget::updateViewData);
        QSignalSpy commitSpy(view, &BalancingSettingsWidget::commitViewData);
        // The mutex is held by the same thread that delivers the tick. A handler that waited for
        // it would hang here, so it has to try the lock and give up.
        if (held)
            view->updateMutex()->lock();
        QMetaObject::invokeMethod(view, "onThreadTick", Q_ARG(int, tick));
        // Released before the comparisons, because a failing QCOMPARE leaves the function at once
        // and would leave the mutex locked while the page is torn down.
        if (held)
            view->updateMutex()->unlock();
        QCOMPARE(updateSpy.count(), updates);
        QCOMPARE(commitSpy.count(), commits);
    }

    // A view nobody has looked at yet styles only the rows its hidden trees measured: each item
    // style is made when a tree first asks for it, once, and stays hidden.
    void itemStylesAreMadeWhenAsked_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("set tab current") << 0;
        QTest::newRow("system tab current") << 1;
    }

    void itemStylesAreMadeWhenAsked()
    {
        QFETCH(int, tab);
        BalancingPage page(ViewHelpers::VIEW_BALANCING_SETTINGS, RightsManager::OPERATOR, nullptr,
                           {{QStringLiteral("tovrenProperty_selectedTab"), tab}});
        BalancingSettingsWidget* view = settingsView(page);
        const int made = view->findChildren<GeneralTreeViewItemStyleWidget*>().size();
        // The ids run from 0 to 3, so fewer than four widgets means that they were not all made in
        // advance.
        QVERIFY(made < 4);

        // State 0 is idle, for which the ids 0, 2 and 1 are expected further down.
        page.holdState(0);
        page.f.page->show();
        // Brings the other tab to the front, so that both trees have had the chance to ask for
        // styles.
        tabs(page)->setCurrentIndex(1 - tab);
        QCoreApplication::processEvents();
        QStyleOptionViewItem option;
        QSet<const QWidget*> handedOut;
        for (const auto state : {GeneralItemViewInterface::ITEM_STATE_NORMAL, GeneralItemViewInterface::ITEM_STATE_MARKED,
                                 GeneralItemViewInterface::ITEM_STATE_GRAYED}) {
            const QWidget* style = view->styleWidget(&option, GeneralItemViewInterface::ITEM_VIEW_TREE, state);
            QVERIFY(style && !style->isVisible());
            // The view owns the styles, so they go with it and callers must not delete them.
            QCOMPARE(style->parent(), view);
            // Asking again has to return the very same widget, not an equal one.
            QCOMPARE(view->styleWidget(&option, GeneralItemViewInterface::ITEM_VIEW_TREE, state), style);
            handedOut.insert(style);
        }
        QCOMPARE(styleId(view, GeneralItemViewInterface::ITEM_STATE_NORMAL), 0);
        QCOMPARE(styleId(view, GeneralItemViewInterface::ITEM_STATE_MARKED), 2);
        QCOMPARE(styleId(view, GeneralItemViewInterface::ITEM_STATE_GRAYED), 1);
        // Those three and whatever the trees asked for while they were shown; never two of one id.
        QSet<int> ids;
        for (const GeneralTreeViewItemStyleWidget* style : view->findChildren<GeneralTreeViewItemStyleWidget*>())
            ids.insert(style->styleId());
        // A set holds each id once, so it would be smaller than the list if two widgets shared an
        // id.
        QCOMPARE(ids.size(), view->findChildren<GeneralTreeViewItemStyleWidget*>().size());
        QVERIFY(view->findChildren<GeneralTreeViewItemStyleWidget*>().size() >= handedOut.size());
    }

    // What the page stores of the view does not depend on whether the operator ever saw it.
    void savedTheSameShownOrNot_data()
    {
        QTest::addColumn<QVariantMap>("options");
        QTest::newRow("as made") << QVariantMap();
        // The widths list has one entry per tree, set tree first, with the column widths of a tree
        // joined by a bar.
        QTest::newRow("system tab, column widths")
            << QVariantMap{{QStringLiteral("tovrenProperty_selectedTab"), 1},
                           {QStringLiteral("tovrenProperty_treeColumnWidths"), QStringList{"140|60", "90|110"}}};
        // Only one of the two trees has stored widths here, yet the page must save an entry for
        // both.
        QTest::newRow("set tab, widths of the set tree only")
            << QVariantMap{{QStringLiteral("tovrenProperty_selectedTab"), 0},
                           {QStringLiteral("tovrenProperty_treeColumnWidths"), QStringList{"150|70"}}};
    }

    void savedTheSameShownOrNot()
    {
        QFETCH(QVariantMap, options);
        const auto saved = [&options](bool shown) {
            // Each call makes and destroys its own page from the same options, so the shown run
            // cannot inherit anything from the hidden one.
            BalancingPage page(ViewHelpers::VIEW_BALANCING_SETTINGS, RightsManager::OPERATOR, nullptr, options);
            if (shown) {
                page.f.page->show();
                QCoreApplication::processEvents();
            }
            page.f.page->saveActualPage(false);
            // Where the page's store keeps the first view of the first page; all keys found there
            // are compared, not just the two named below.
            const QString group = QStringLiteral("Page1/View0");
            QVariantMap keys;
            for (const QString& key : page.f.store()->childKeys(group))
                keys.insert(key, page.f.store()->value(group, key));
            return keys;
        };
        // The last column of a tree stretches to its viewport, which a tree gets only when it is
        // shown; every other width is the stored one or the tree's own.
        const auto withoutStretchedColumn = [](QVariantMap keys) {
            const QString name = QStringLiteral("tovrenProperty_treeColumnWidths");
            QStringList widths = keys.value(name).toStringList();
            for (QString& tree : widths)
                tree = tree.section(QLatin1Char('|'), 0, -2);
            keys.insert(name, widths);
            return keys;
        };
        const QVariantMap neverShown = saved(false);
        // The helper above inserts the widths key even where it was absent, and two maps without a
        // tab key would match as well. These checks make sure that both were really saved.
        QVERIFY(neverShown.contains(QStringLiteral("tovrenProperty_treeColumnWidths")));
        QVERIFY(neverShown.contains(QStringLiteral("tovrenProperty_selectedTab")));
        // One entry per tree, whatever number of entries the options brought in.
        QCOMPARE(neverShown.value(QStringLiteral("tovrenProperty_treeColumnWidths")).toStringList().size(), 2);
        QCOMPARE(withoutStretchedColumn(neverShown), withoutStretchedColumn(saved(true)));
    }

    // The ticker runs from the page's load; the view goes while it beats, and takes it along.
    void destroyedWhileItsTickerRuns()
    {
        BalancingPage page(ViewHelpers::VIEW_BALANCING_SETTINGS, RightsManager::OPERATOR);
        BalancingSettingsWidget* view = settingsView(page);
        QVERIFY(view->ticker());
        QVERIFY(view->ticker()->isRunning());
        // A guarded pointer turns null when its object is destroyed, which a bare pointer could
        // not show.
        QPointer<QThread> ticker(view->ticker());
        delete view;
        // Checked before the event loop runs: the thread must be gone when the destructor returns,
        // not at some later deletion.
        QVERIFY(!ticker);
        // Works off what is still queued after the deletion, so that anything still reaching for
        // the view would show up here.
        QCoreApplication::processEvents();
    }
};

// The include that follows is needed because classes with Q_OBJECT are defined in this source
// file; without it their meta-object code would be missing when linking.
QUORVEL_TEST_MAIN(TestBalancingSettingsWidget)
#include "tst_BalancingSettingsWidget.moc"
