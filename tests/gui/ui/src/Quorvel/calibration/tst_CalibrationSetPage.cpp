/*
 * Checks the balancing and the monitoring set page with shared test bodies, using a PageKind for
 * what differs between them. SetPageFixture builds a simulated device and a page, links the page
 * to its owner, announces the application and reports the module idle. The tests then move the
 * focus, press keys or emit owner signals, and read the outcome from the selector, the tree model,
 * the handshakes and the switch requests kept by the device. Selector and tree share one record,
 * so a number typed in the selector shows up in the model before it is sent.
 */
#include "core/MenuStateViewHandshake.h"
#include "gui/ui/src/Middleware/controls/DummyFocusLabel.h"
#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralItemDelegateSpinBox.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationCMonitoringSetWidget.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationCSetWidget.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationDataTreeView.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationSetSelector.h"
#include "platform/common_messages/Reflectable.h"
#include "platform/sim/SimAnswerScript.h"
#include "platform/sim/SimBalancingApplication.h"
#include "platform/sim/SimDataMonitoringApplication.h"
#include "platform/sim/SimDataMonitoringModule.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TimerProbe.h"
#include "tests/support/TreeViewHost.h"
#include "tests/support/TreeViewOwner.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using tovren::Application::BalancingApplication;
using tovren::Application::DataMonitoringApplication;
using tovren::Application::Enums;
using tovren::Application::sim::SimDevicePtr;
using tovren::Quorvel::calibration::applySetNumberLimits;
using tovren::Quorvel::calibration::CalibrationCMonitoringSetWidget;
using tovren::Quorvel::calibration::CalibrationCSetWidget;
using tovren::Quorvel::calibration::CalibrationDataTreeView;
using tovren::Quorvel::calibration::CalibrationSetPage;
using tovren::Quorvel::calibration::CalibrationSetSelector;
using tovren::Quorvel::core::MenuStateViewHandshake;
using tovren::Quorvel::general::GeneralItemViewInterface;
using tovren::Quorvel::general::GeneralTreeDataModel;
using tovren::Quorvel::menu::CMenuActions;
using tovren::test::LogCapture;
using tovren::test::TimerProbe;
using tovren::test::TreeViewHost;
using tovren::test::TreeViewOwner;

// A record whose set number offers a lower bound and a step, but no upper bound.
class NoMaximumRecord : public common_messages::Reflectable
{
    Q_OBJECT
    Q_PROPERTY(int setNumber READ setNumber)

public:
    int setNumber() const { return 0; }
    // The getters are invokable, so they can be found at run time through the meta-object. Their
    // values 2 and 3 have to differ from an untouched selector's minimum and step, or the test
    // could not tell a limit that was read from one that was left alone.
    Q_INVOKABLE int getMinValueSetNumber() const { return 2; }
    Q_INVOKABLE int getMinStepSizeSetNumber() const { return 3; }
};

// A record that offers no limits for its set number at all.
class NoLimitsRecord : public common_messages::Reflectable
{
    Q_OBJECT
    Q_PROPERTY(int setNumber READ setNumber)

public:
    int setNumber() const { return 0; }
};

namespace {

// Logger whose messages the missing-handshake test captures.
const QString assertLogger = QStringLiteral("tovren.QtAssert");

// What tells the two pages apart for a test: how it is made, which device it shows, how the
// settings view announces that device's application, and where the device keeps its set switches.
struct PageKind
{
    // Accepts a null parent; the limits test builds its page that way and deletes it itself.
    std::function<CalibrationSetPage*(QWidget*)> make;
    int deviceId;
    QString deviceName;
    std::function<void(TreeViewOwner*, tovren::Application::Device*)> announce;
    // Sends a null pointer of the page's own application type, since a bare nullptr would not say
    // which parameterChanged overload is meant.
    std::function<void(TreeViewOwner*)> announceNone;
    // The set numbers asked of the device, in a list, so one switch to set 3 reads as {3}.
    std::function<QList<int>(tovren::Application::Device*)> switchRequests;
    // Highest set number the selector must offer, 31 for balancing and 15 for monitoring.
    int maximum;
};

const PageKind balancingPage{
    [](QWidget* parent) { return new CalibrationCSetWidget(parent); },
    41,
    QStringLiteral("KTR410"),
    [](TreeViewOwner* owner, tovren::Application::Device* device) {
        emit owner->parameterChanged(device->balancing(), false);
    },
    [](TreeViewOwner* owner) { emit owner->parameterChanged(static_cast<BalancingApplication*>(nullptr), false); },
    [](tovren::Application::Device* device) {
        // The cast down to SimDevice holds because the fixture gets its device from the fake,
        // which hands out simulated ones.
        return static_cast<tovren::Application::sim::SimDevice*>(device)->simBalancing()->switchRequests();
    },
    31};

const PageKind monitoringPage{
    [](QWidget* parent) { return new CalibrationCMonitoringSetWidget(parent); },
    52,
    QStringLiteral("KTR520"),
    [](TreeViewOwner* owner, tovren::Application::Device* device) {
        // The module is assigned before the application is announced. It must be the same module
        // whose switch requests are read below, or a switch would be looked for in the wrong
        // place.
        emit owner->assignedMonitoringModuleChanged(Enums::MonitoringModule1);
        emit owner->parameterChanged(device->dataMonitoring(), false);
    },
    [](TreeViewOwner* owner) {
        emit owner->parameterChanged(static_cast<DataMonitoringApplication*>(nullptr), false);
    },
    [](tovren::Application::Device* device) {
        return static_cast<tovren::Application::sim::SimDevice*>(device)
            ->simDataMonitoring()
            ->simModule(Enums::MonitoringModule1)
            ->switchRequests();
    },
    15};

// A set page of a simulated device in its settings view, placed as the settings view does: the
// handshake's menu side filled with the owner's members and connected as for the current tab, the
// device's application announced, then the module in idle.
struct SetPageFixture
{
    // Members are initialised in the order they are declared, not in the order of this list: the
    // host exists before the device is added to its fake, and owner is set before the page is made
    // with it. Moving the declarations would break that. Inside the constructor, kind means the
    // parameter.
    explicit SetPageFixture(const PageKind& kind, bool withHandshake = true)
        : kind(kind)
        , device(host.page.fake.addDevice(kind.deviceId, kind.deviceName))
        , page(kind.make(owner))
    {
        owner->relayDevice(device.get());
        page->setGeometry(0, 0, 560, 480);
        // Without a handshake the page still gets its owner, so owner signals work while the link
        // to the menu side is absent and handshake stays null.
        if (withHandshake)
            handshake = owner->attachWithMenu(page);
        else
            page->setItemViewOwner(owner);
        // Stands for the page being the current tab; without it the menu side would not be
        // connected.
        if (handshake)
            handshake->setConnected(true);
        host.show();
        // The application is announced before the idle report, and both are needed: the page is
        // built disabled and must be usable when the constructor ends.
        kind.announce(owner, device.get());
        emit owner->moduleStateChangeReceived(true);
    }

    CalibrationSetSelector* selector() const { return page->setSelector(); }
    CalibrationDataTreeView* tree() const { return page->valueTreeView(); }
    GeneralTreeDataModel* model() const { return qobject_cast<GeneralTreeDataModel*>(tree()->model()); }
    // The first row's data class leads to the record shown by the tree, and the cells and property
    // indexes below are all resolved against that object.
    QObject* record() const { return model()->dataClass(model()->index(0, 0))->dataObject(); }
    int propertyIndex(const char* property) const { return record()->metaObject()->indexOfProperty(property); }
    QModelIndex cell(const char* property, int column) const
    {
        return model()->indexOfData(record(), propertyIndex(property), column);
    }
    // The set number sits in the first row, and column 1 holds its value. The edit role gives the
    // number itself instead of display text.
    int modelSetNumber() const { return model()->data(model()->index(0, 1), Qt::EditRole).toInt(); }
    MenuStateViewHandshake* handshakeOf(QWidget* child) const
    {
        // Each child keeps its handshake in a dynamic property. Once that property is cleared the
        // result is null, so it must not be asked for a child whose handshake was taken away.
        return child->property("handshake").value<MenuStateViewHandshake*>();
    }
    QWidget* dummyLabel() const { return page->findChild<tovren::Quorvel::controls::DummyFocusLabel*>(); }
    void focusTreeAt(const QModelIndex& index) const
    {
        // The row is made current before the focus arrives, so the tree gains focus already on the
        // wanted item.
        tree()->setCurrentIndex(index);
        tree()->setFocus(Qt::TabFocusReason);
    }
    // The page hears a soft key through this owner signal, not through a key event.
    void press(CMenuActions::MenuAction action) const { emit owner->menuButtonKeyPressed(0, action); }

    // A copy, so row steps can still call the page's announce functions after construction.
    PageKind kind;
    TreeViewHost host;
    // Borrowed from the host, which must therefore be declared above it.
    TreeViewOwner* owner = host.owner;
    SimDevicePtr device;
    CalibrationSetPage* page = nullptr;
    MenuStateViewHandshake* handshake = nullptr;
};

// Where the focus goes before the step of a test.
enum class Focus { Selector, TreeFirst, TreeLast, TreeItem, DummyLabel };

// TreeItem puts it on the row of the property in the tree.
void placeFocus(const SetPageFixture& f, Focus focus, const char* property = nullptr)
{
    // Only TreeItem reads property, so callers may leave it out for the other places.
    switch (focus) {
    case Focus::Selector: f.selector()->setFocus(Qt::TabFocusReason); break;
    case Focus::TreeFirst: f.focusTreeAt(f.tree()->firstItemIndex(0)); break;
    case Focus::TreeLast: f.focusTreeAt(f.tree()->lastItemIndex(0)); break;
    case Focus::TreeItem: f.focusTreeAt(f.cell(property, 0)); break;
    case Focus::DummyLabel: f.dummyLabel()->setFocus(); break;
    }
}

// What a row does to the fixture, or checks of it afterwards.
using Step = std::function<void(SetPageFixture&)>;
using Check = Step;
using MakeRecord = std::function<common_messages::Reflectable*()>;

} // namespace

// These declarations let the row types be stored in test data. Check is another name for Step, so
// one declaration covers both and a second would not compile.
Q_DECLARE_METATYPE(PageKind)
Q_DECLARE_METATYPE(Focus)
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(MakeRecord)
Q_DECLARE_METATYPE(CMenuActions::MenuAction)

// The two set pages between a settings view and their selector and tree: limits, the road of a new
// set number to the device, the handshake chain, the soft-key ring and when the page may be used.
class TestCalibrationSetPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Enums::registerMetaTypes();
        // Registered under its fully qualified name because the signal spy further down names the
        // parameter type in exactly that spelling and looks it up at run time.
        qRegisterMetaType<CMenuActions::MenuAction>("tovren::Quorvel::menu::CMenuActions::MenuAction");
    }
    void limitsOnlyWhereGettersExist_data();
    void limitsOnlyWhereGettersExist();
    void pagesReadTheirRecordsLimits_data();
    void pagesReadTheirRecordsLimits();
    void typedNumberSwitchesSetThroughCommit_data();
    void typedNumberSwitchesSetThroughCommit();
    void requestsAnsweredByFocusedChild_data();
    void requestsAnsweredByFocusedChild();
    void missingHandshakeLoggedAndSkipped_data();
    void missingHandshakeLoggedAndSkipped();
    void softKeyRing_data();
    void softKeyRing();
    void releasesKeptFromTreeWhileSelectorFocused_data();
    void releasesKeptFromTreeWhileSelectorFocused();
    void usableOnlyInIdleWithApplication_data();
    void usableOnlyInIdleWithApplication();
    void ownerAnswersWithoutTopOwner();
};

void TestCalibrationSetPage::limitsOnlyWhereGettersExist_data()
{
    QTest::addColumn<MakeRecord>("makeRecord");
    // True in an "own" column means that limit must stay as an untouched selector has it.
    QTest::addColumn<bool>("ownMinimum");
    QTest::addColumn<bool>("ownMaximum");
    QTest::addColumn<bool>("ownStep");
    QTest::newRow("no maximum getter") << MakeRecord([] { return new NoMaximumRecord; }) << false << true << false;
    QTest::newRow("no getters") << MakeRecord([] { return new NoLimitsRecord; }) << true << true << true;
}

void TestCalibrationSetPage::limitsOnlyWhereGettersExist()
{
    QFETCH(MakeRecord, makeRecord);
    QFETCH(bool, ownMinimum);
    QFETCH(bool, ownMaximum);
    QFETCH(bool, ownStep);
    // Supplies the default limits to compare against, so the test does not depend on what those
    // defaults are.
    const CalibrationSetSelector untouched;
    CalibrationSetSelector selector;
    // The factory returns a new record for the row, and the test owns and deletes it.
    QScopedPointer<common_messages::Reflectable> record(makeRecord());

    applySetNumberLimits(&selector, record.data(), QStringLiteral("setNumber"));

    // For the record without a maximum getter this expects minimum 2 and step 3 while the maximum
    // stays at its default; for the record without getters all three stay.
    QCOMPARE(selector.minimum(), ownMinimum ? untouched.minimum() : 2);
    QCOMPARE(selector.maximum(), ownMaximum ? untouched.maximum() : 0);
    QCOMPARE(selector.singleStep(), ownStep ? untouched.singleStep() : 3);
}

void TestCalibrationSetPage::pagesReadTheirRecordsLimits_data()
{
    QTest::addColumn<PageKind>("kind");
    QTest::newRow("balancing set page") << balancingPage;
    QTest::newRow("monitoring set page") << monitoringPage;
}

void TestCalibrationSetPage::pagesReadTheirRecordsLimits()
{
    QFETCH(PageKind, kind);
    // No owner, device or application is involved, so the limits have to be in place once the
    // constructor has run.
    QScopedPointer<CalibrationSetPage> page(kind.make(nullptr));
    QCOMPARE(page->setSelector()->minimum(), 0);
    QCOMPARE(page->setSelector()->maximum(), kind.maximum);
    QCOMPARE(page->setSelector()->singleStep(), 1);
    // Built disabled: only a module in idle enables it.
    QVERIFY(!page->isEnabled());
}

void TestCalibrationSetPage::typedNumberSwitchesSetThroughCommit_data()
{
    // The rows are the same two pages, and this test too fetches nothing but "kind".
    pagesReadTheirRecordsLimits_data();
}

void TestCalibrationSetPage::typedNumberSwitchesSetThroughCommit()
{
    QFETCH(PageKind, kind);
    SetPageFixture f(kind);
    // Set 1 is the starting point that the typed 3 and the soft-key steps are measured from.
    QCOMPARE(f.modelSetNumber(), 1);
    placeFocus(f, Focus::Selector);
    QVERIFY(f.selector()->hasInputFocus());

    // The keys go to whichever widget holds the focus, as real typing would. Selecting all first
    // makes the 3 replace the 1; otherwise the two digits would join into another number.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
    // Nothing reaches the device before the commit.
    QCOMPARE(f.modelSetNumber(), 3);
    // The edit is held in the record alone at this point, so the device's list must still be
    // empty.
    QVERIFY(kind.switchRequests(f.device.get()).isEmpty());

    emit f.owner->commitViewData();
    // The owner sent this page once and nothing else, and the accepted send became a single switch
    // request for set 3.
    QCOMPARE(f.owner->sentWidgets, QList<QWidget*>{f.page});
    QCOMPARE(f.owner->sendResults, QList<bool>{true});
    QCOMPARE(kind.switchRequests(f.device.get()), QList<int>{3});

    // The device answers from a timer. Firing it here delivers the answer at once instead of
    // waiting for it.
    QVERIFY(TimerProbe::fire(f.device->answerScript()->answerTimer()));
    QCOMPARE(f.modelSetNumber(), 3);
    // After the answer the number must no longer count as modified, which shows that the page took
    // 3 as the device's state and not as a pending edit.
    QVERIFY(!f.model()->checkModifiedItems(f.model()->index(0, 1), false));
    QCOMPARE(f.selector()->spinBox()->value(), 3);
}

void TestCalibrationSetPage::requestsAnsweredByFocusedChild_data()
{
    QTest::addColumn<PageKind>("kind");
    QTest::addColumn<Focus>("focus");
    // Whether the owner allows sets to be switched; it bears on the selector's answer and not on
    // the tree's.
    QTest::addColumn<bool>("switchable");
    QTest::addColumn<QByteArray>("selected");
    // Exactly one child may be connected, so the tree is expected to be the opposite of this.
    QTest::addColumn<bool>("selectorConnected");
    // The selector answers for the set number; an owner that may not switch sets locks both keys.
    QTest::newRow("selector") << balancingPage << Focus::Selector << true << QByteArray("setNumber") << true;
    QTest::newRow("selector, no switching") << balancingPage << Focus::Selector << false << QByteArray("setNumber")
                                            << true;
    // The tree answers for its current item whatever the switching.
    QTest::newRow("tree") << balancingPage << Focus::TreeItem << false << QByteArray("maxBalancingCycles") << false;
    QTest::newRow("monitoring tree") << monitoringPage << Focus::TreeItem << true
                                     << QByteArray("assignedAEChannelCount") << false;
    // The label only parks the focus: the selector stays the connected child.
    QTest::newRow("dummy label after selector") << monitoringPage << Focus::DummyLabel << true
                                                << QByteArray("setNumber") << true;
}

void TestCalibrationSetPage::requestsAnsweredByFocusedChild()
{
    QFETCH(PageKind, kind);
    QFETCH(Focus, focus);
    QFETCH(bool, switchable);
    QFETCH(QByteArray, selected);
    QFETCH(bool, selectorConnected);
    SetPageFixture f(kind);
    // Changed without emitting setChangeAllowedUpdated, so the selector is not told and can still
    // take the focus. The flag then matters only when the owner asks for the limits.
    f.owner->switchable = switchable;
    // The selector gets the focus first in every row. The label row depends on it, because the
    // child connected before the label must be the one that stays connected.
    placeFocus(f, Focus::Selector);
    placeFocus(f, focus, selected.constData());
    // Pending events are run before the chain is read.
    QCoreApplication::processEvents();

    // The newly connected child reported its selection up the chain.
    QCOMPARE(f.owner->menuState.selectedObject, f.record());
    QCOMPARE(f.owner->menuState.selectedIndex, f.propertyIndex(selected));
    QCOMPARE(f.handshakeOf(f.selector())->isConnected(), selectorConnected);
    QCOMPARE(f.handshakeOf(f.tree())->isConnected(), !selectorConnected);

    bool expectedMin = false;
    bool expectedMax = false;
    const QModelIndex item = f.cell(selected.constData(), 1);
    // The expected limits are taken from the model's own answer for the value cell, so they follow
    // the record's current value instead of being written into the rows.
    QVERIFY(f.model()->crementableData(item, expectedMin, expectedMax));
    // With switching off, the set number must report both bounds as reached, whatever the model
    // says. The tree row with switching off keeps the model's answer, because its property is
    // another one.
    if (selected == "setNumber" && !switchable)
        expectedMin = expectedMax = true;
    bool isCrementable = false;
    bool atMin = false;
    bool atMax = false;
    // The answer comes back through the bool references, so it has to be given before the emit
    // returns. With isCrementable starting as false, a request nobody answers fails the next
    // check.
    emit f.owner->crementableDataRequested(isCrementable, atMin, atMax);
    QVERIFY(isCrementable);
    QCOMPARE(atMin, expectedMin);
    QCOMPARE(atMax, expectedMax);
}

void TestCalibrationSetPage::missingHandshakeLoggedAndSkipped_data()
{
    QTest::addColumn<PageKind>("kind");
    QTest::addColumn<bool>("pageHandshake");
    // Rows bring their own action and check because the two gaps leave different things to look
    // at.
    QTest::addColumn<Step>("act");
    QTest::addColumn<Check>("check");
    // The page's own link to the settings view is missing; the children's chain still works.
    QTest::newRow("page without handshake") << balancingPage << false << Step([](SetPageFixture& f) {
        placeFocus(f, Focus::Selector);
    }) << Check([](SetPageFixture& f) {
        QVERIFY(f.handshakeOf(f.selector())->isConnected());
        // With no link from the page upwards, the selection of the connected selector must not
        // reach the owner.
        QCOMPARE(f.owner->menuState.selectedCount, 0);
    });
    // The selector lost its handshake: the focus moving there disconnects the tree and connects nothing.
    QTest::newRow("child without handshake") << monitoringPage << true << Step([](SetPageFixture& f) {
        // The tree is made the connected child first, so that there is a connection to lose when
        // the focus moves on.
        placeFocus(f, Focus::TreeFirst);
        // An invalid QVariant removes the dynamic property, which leaves the selector without a
        // handshake from here on. The check below therefore looks only at the tree's.
        f.selector()->setProperty("handshake", QVariant());
        placeFocus(f, Focus::Selector);
    }) << Check([](SetPageFixture& f) {
        QVERIFY(!f.handshakeOf(f.tree())->isConnected());
        QVERIFY(f.selector()->hasInputFocus());
    });
}

void TestCalibrationSetPage::missingHandshakeLoggedAndSkipped()
{
    QFETCH(PageKind, kind);
    QFETCH(bool, pageHandshake);
    QFETCH(Step, act);
    QFETCH(Check, check);
    // Capturing starts before the fixture is built, so warnings raised during its construction are
    // caught as well.
    LogCapture log(assertLogger);
    SetPageFixture f(kind, pageHandshake);
    act(f);
    QCoreApplication::processEvents();
    // Logged by the page, once for each focus change that meets the gap.
    const QStringList warnings = log.messages(QStringLiteral("WARN"));
    // Needed ahead of the loop, which would pass without checking anything if no warning had been
    // logged.
    QVERIFY(!warnings.isEmpty());
    for (const QString& warning : warnings)
        QVERIFY2(warning.contains(QLatin1String("CalibrationSetPage.cpp")), qPrintable(warning));
    // A failing QVERIFY inside the check returns from that function only, so nothing that relies
    // on its success may follow here.
    check(f);
}

void TestCalibrationSetPage::softKeyRing_data()
{
    QTest::addColumn<PageKind>("kind");
    QTest::addColumn<Focus>("start");
    QTest::addColumn<CMenuActions::MenuAction>("action");
    QTest::addColumn<Check>("check");
    // True stands for the first row of the tree, false for the last.
    const auto onTreeRow = [](bool first) {
        return Check([first](SetPageFixture& f) {
            // The item's editor opens in the tree and takes the focus there.
            QVERIFY(f.tree()->hasInputFocus());
            const QModelIndex expected = first ? f.tree()->firstItemIndex(0) : f.tree()->lastItemIndex(0);
            // The current index may be in the value column where the editor opens, so it is
            // brought back to column 0 before it is compared with the row's item.
            QCOMPARE(f.tree()->currentIndex().siblingAtColumn(0), expected);
        });
    };
    // Back at the selector, the tree stays on the row it left instead of wrapping round.
    const auto onSelectorFrom = [](bool first) {
        return Check([first](SetPageFixture& f) {
            QVERIFY(f.selector()->hasInputFocus());
            // The row the focus came from: the first after moving up, the last after moving down.
            const QModelIndex left = first ? f.tree()->firstItemIndex(0) : f.tree()->lastItemIndex(0);
            QCOMPARE(f.tree()->currentIndex().siblingAtColumn(0), left);
        });
    };
    // Steps start from set 1, so an increment gives 1 + 1 = 2 and a decrement 1 - 1 = 0, the
    // lowest number. The focus must not leave the selector.
    const auto setNumberStepped = [](int number) {
        return Check([number](SetPageFixture& f) {
            QVERIFY(f.selector()->hasInputFocus());
            QCOMPARE(f.modelSetNumber(), number);
        });
    };
    // Selector and tree rows form a ring: down from the selector enters at the top, up enters at
    // the bottom.
    QTest::newRow("down from the selector") << balancingPage << Focus::Selector << CMenuActions::eMenuDown
                                            << onTreeRow(true);
    QTest::newRow("up from the selector") << monitoringPage << Focus::Selector << CMenuActions::eMenuUp
                                          << onTreeRow(false);
    // The two ends of the tree lead back to the selector, which closes the ring in both
    // directions.
    QTest::newRow("up on the first item") << balancingPage << Focus::TreeFirst << CMenuActions::eMenuUp
                                          << onSelectorFrom(true);
    QTest::newRow("down on the last item") << monitoringPage << Focus::TreeLast << CMenuActions::eMenuDown
                                           << onSelectorFrom(false);
    QTest::newRow("increment on the selector") << balancingPage << Focus::Selector << CMenuActions::eMenuInc
                                               << setNumberStepped(2);
    QTest::newRow("decrement on the selector") << monitoringPage << Focus::Selector << CMenuActions::eMenuDec
                                               << setNumberStepped(0);
}

void TestCalibrationSetPage::softKeyRing()
{
    QFETCH(PageKind, kind);
    QFETCH(Focus, start);
    QFETCH(CMenuActions::MenuAction, action);
    QFETCH(Check, check);
    SetPageFixture f(kind);
    placeFocus(f, start);
    // The check follows without a turn of the event loop, so the page must have moved the focus or
    // stepped the number by the time the signal returns.
    f.press(action);
    check(f);
}

void TestCalibrationSetPage::releasesKeptFromTreeWhileSelectorFocused_data()
{
    QTest::addColumn<PageKind>("kind");
    QTest::addColumn<Focus>("focus");
    // How many times the page passes the release on: 0 while the selector has the focus, 1 while
    // the tree has it.
    QTest::addColumn<int>("released");
    QTest::newRow("selector") << balancingPage << Focus::Selector << 0;
    QTest::newRow("tree") << balancingPage << Focus::TreeFirst << 1;
    QTest::newRow("monitoring selector") << monitoringPage << Focus::Selector << 0;
}

void TestCalibrationSetPage::releasesKeptFromTreeWhileSelectorFocused()
{
    QFETCH(PageKind, kind);
    QFETCH(Focus, focus);
    QFETCH(int, released);
    SetPageFixture f(kind);
    placeFocus(f, focus);
    // Watches the page's own signal, by which the page relays key releases to the tree. The type
    // is spelled in full to match the name registered in initTestCase.
    QSignalSpy toTree(f.page, SIGNAL(menuButtonKeyReleased(int, tovren::Quorvel::menu::CMenuActions::MenuAction)));
    emit f.owner->menuButtonKeyReleased(0, CMenuActions::eMenuInc);
    QCOMPARE(toTree.size(), released);
}

void TestCalibrationSetPage::usableOnlyInIdleWithApplication_data()
{
    QTest::addColumn<PageKind>("kind");
    QTest::addColumn<Step>("step");
    QTest::addColumn<bool>("pageEnabled");
    QTest::addColumn<bool>("selectorEnabled");
    // The step does nothing, so this row shows the state the fixture itself leaves behind.
    QTest::newRow("idle") << balancingPage << Step([](SetPageFixture&) {}) << true << true;
    QTest::newRow("module left idle") << monitoringPage << Step([](SetPageFixture& f) {
        emit f.owner->moduleStateChangeReceived(false);
    }) << false << false;
    QTest::newRow("back in idle") << balancingPage << Step([](SetPageFixture& f) {
        // Leaving idle and returning must restore both page and selector, with no new announcement
        // of the application.
        emit f.owner->moduleStateChangeReceived(false);
        emit f.owner->moduleStateChangeReceived(true);
    }) << true << true;
    QTest::newRow("no application") << balancingPage << Step([](SetPageFixture& f) {
        // The module is still idle here, so idle alone must not keep the page usable once its
        // application is gone.
        f.kind.announceNone(f.owner);
    }) << false << false;
    QTest::newRow("no application, monitoring") << monitoringPage << Step([](SetPageFixture& f) {
        f.kind.announceNone(f.owner);
    }) << false << false;
    QTest::newRow("set switching not allowed") << monitoringPage << Step([](SetPageFixture& f) {
        // The flag is changed before the signal goes out, because whoever reacts to the signal
        // asks for the new value while it is being emitted.
        f.owner->switchable = false;
        emit f.owner->setChangeAllowedUpdated();
    }) << true << false;
}

void TestCalibrationSetPage::usableOnlyInIdleWithApplication()
{
    QFETCH(PageKind, kind);
    QFETCH(Step, step);
    QFETCH(bool, pageEnabled);
    QFETCH(bool, selectorEnabled);
    SetPageFixture f(kind);
    // The focus starts on the selector, so that a selector disabled by the step has a focus to
    // give up.
    placeFocus(f, Focus::Selector);
    step(f);
    // The page may stay enabled while its selector is not: without permission to switch sets the
    // tree remains usable.
    QCOMPARE(f.page->isEnabled(), pageEnabled);
    QCOMPARE(f.selector()->isEnabled(), selectorEnabled);
    // A selector that may not be used leaves the focus to the tree.
    if (pageEnabled)
        QCOMPARE(f.tree()->hasFocus(), !selectorEnabled);

    // Only a usable selector writes a number into the record.
    const int before = f.modelSetNumber();
    // A value set from code changes a disabled spin box too, so the check shows whether the number
    // is kept out of the record. The 4 lies within both pages' ranges and differs from the
    // starting 1, so a write cannot go unnoticed.
    f.selector()->spinBox()->setValue(4);
    QCOMPARE(f.modelSetNumber(), selectorEnabled ? 4 : before);
}

void TestCalibrationSetPage::ownerAnswersWithoutTopOwner()
{
    TreeViewHost host;
    // Without an owner above it the page has to answer by itself: blocked, not active, and null
    // for both the mutex and the style widget.
    CalibrationCSetWidget alone;
    QVERIFY(alone.isBlocked());
    QVERIFY(!alone.isActive());
    QVERIFY(!alone.updateMutex());
    QVERIFY(!alone.styleWidget(nullptr, GeneralItemViewInterface::ITEM_VIEW_TREE,
                               GeneralItemViewInterface::ITEM_STATE_GRAYED));

    // Once placed under an owner, the page hands on the owner's answers. Comparing addresses shows
    // that it returns the owner's own mutex and style widget and not others like them.
    auto* placed = new CalibrationCSetWidget(host.owner);
    host.owner->attachWithMenu(placed);
    QVERIFY(!placed->isBlocked());
    QVERIFY(placed->isActive());
    QCOMPARE(placed->updateMutex(), &host.owner->mutex);
    QCOMPARE(placed->styleWidget(nullptr, GeneralItemViewInterface::ITEM_VIEW_TREE,
                                 GeneralItemViewInterface::ITEM_STATE_GRAYED),
             &host.owner->grayedStyle);
}

// The records and the test class carry Q_OBJECT in this source file, so the generated moc file is
// included after all of them.
QTEST_MAIN(TestCalibrationSetPage)
#include "tst_CalibrationSetPage.moc"
