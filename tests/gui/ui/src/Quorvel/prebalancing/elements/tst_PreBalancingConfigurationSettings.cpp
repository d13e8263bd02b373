/*
 * Exercises the settings page as a go-between: its owner's signals and answers pass through it to
 * the set selector and the tree, and key presses go to whichever of the two has the focus. Most
 * tests build a PageRig, which attaches the page to a simulated device and brings it to a loaded,
 * active state, then change the owner, the focus or the model and check what the page shows. State
 * set on the owner or the fake is followed by an emitted signal, since the page re-evaluates
 * enabling and focus on that relay. Edits reach the store through commit() and then answer().
 */
#include "core/LibraryMetaTypes.h"
#include "gui/ui/src/Middleware/controls/DummyFocusLabel.h"
#include "gui/ui/src/Middleware/general/GeneralItemDelegateSpinBox.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Middleware/utils/WidgetAncestry.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingConfigurationSettings.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingCSettingsTreeView.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingConfigurationSettingsSetSelector.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingSettingsRig.h"
#include "tests/support/BareItemViewOwner.h"
#include "tests/support/LogCapture.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using tovren::Application::RightsManager;
using tovren::Quorvel::menu::CMenuActions;
using tovren::Quorvel::prebalancing::element::PreBalancingConfigurationSettings;
using tovren::test::LogCapture;
using tovren::test::PreBalancingSettingsDevice;
using tovren::test::TreeViewOwner;
using Level = RightsManager::AccessLevel;
using MenuAction = CMenuActions::MenuAction;

namespace {

const QString assertLogger = QStringLiteral("tovren.QtAssert");

// The settings page of an owner on the simulated KTR410.
struct PageRig : PreBalancingSettingsDevice
{
    // The device base is constructed first, so owner and application exist by the time the page is
    // created and attached.
    explicit PageRig(Level level = Level::EXPERT)
        : PreBalancingSettingsDevice(level)
        , settings(new PreBalancingConfigurationSettings(owner))
    {
        // Attached before it is first shown, as the configuration widget does.
        settings->setItemViewOwner(owner);
        // The page is placed before the two signals below, which bring in the application and then
        // its settings; the tests rely on the selector showing set 1 after that.
        place(settings);
        emit owner->parameterChanged(application, false);
        // The settings of the device, as the workflow reports them once they are in.
        emit owner->preBalancingSettingsChanged(false, QString());
        // Qt reports a focus widget only for the active window, so without this the focus checks
        // would find none.
        QApplication::setActiveWindow(page.page);
    }

    tovren::Quorvel::general::GeneralTreeDataModel* model() const
    {
        // The callers use the result directly, so the tree view must already have a model of this
        // type.
        return qobject_cast<tovren::Quorvel::general::GeneralTreeDataModel*>(settings->valueTreeView()->model());
    }
    QWidget* selector() const { return settings->setSelector(); }
    QWidget* tree() const { return settings->valueTreeView(); }
    QWidget* dummy() const { return settings->findChild<tovren::Quorvel::controls::DummyFocusLabel*>(); }
    int shownSetNumber() const { return settings->setSelector()->spinBox()->value(); }
    // Starts from the widget that really has the focus, so a focus held by an inner part, such as
    // the selector's spin box, counts for the whole.
    bool focusIn(QWidget* widget) const { return tovren::Quorvel::isSelfOrAncestorWidget(widget, QApplication::focusWidget()); }
    bool press(MenuAction action) { return settings->menuButtonPressed(true, action); }
    bool release(MenuAction action) { return settings->menuButtonPressed(false, action); }

    PreBalancingConfigurationSettings* settings;
};

enum FocusAt { AT_SELECTOR, AT_TREE_FIRST, AT_TREE_SECOND };

// Brings the page to one of three starting points: the selector, the tree's first item, or the
// item one row below it under the same parent.
void placeFocus(PageRig& rig, FocusAt at)
{
    if (at == AT_SELECTOR) {
        rig.settings->setInitialFocus();
        return;
    }
    rig.tree()->setFocus(Qt::TabFocusReason);
    const QModelIndex first = rig.model()->firstItemIndex(0);
    // The current item is set after the focus, so the wanted row holds whatever taking the focus
    // may have selected.
    rig.settings->valueTreeView()->setCurrentIndex(
        at == AT_TREE_FIRST ? first : rig.model()->index(first.row() + 1, 0, first.parent()));
}

} // namespace

// Test data columns hold their values in QVariant, which needs these declarations for both enums.
// They have to stand at global scope, outside the unnamed namespace above.
Q_DECLARE_METATYPE(FocusAt)
Q_DECLARE_METATYPE(MenuAction)

// The settings tab of the pre-balancing configuration: set selector and settings tree behind one
// owner, the soft keys routed to whichever has the focus.
class TestPreBalancingConfigurationSettings : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, so the library's types are registered before
    // any signal carrying them is emitted or spied on.
    void initTestCase() { tovren::Quorvel::registerLibraryMetaTypes(); }
    void ownerAnswersAndAttachingOnce();
    void attachWithMissingSignalsWarnsOnce();
    void keysRoutedPerFocus_data();
    void keysRoutedPerFocus();
    void enableAnswersPerFocus_data();
    void enableAnswersPerFocus();
    void focusRingDoesNotWrap();
    void focusRestoredOnShowAndFocusIn();
    void focusParkedWhileOwnerInactive();
    void selectorFollowsTheSetNumberRow();
    void relayedSignalsRereadTheSetNumber_data();
    void relayedSignalsRereadTheSetNumber();
    void deviceComingBackEnablesThePage();
    void setSwitchAndChangeReachTheStore();
};

// Follows one page from unattached to attached, and then through an attempt to attach a second
// owner.
void TestPreBalancingConfigurationSettings::ownerAnswersAndAttachingOnce()
{
    PreBalancingSettingsDevice device(Level::EXPERT);
    auto* settings = new PreBalancingConfigurationSettings(device.owner);
    // Unattached: blocked and inactive, but the page itself always allows editing and switching.
    QVERIFY(!settings->isActive());
    // With no owner to ask, the page answers with the restrictive state, and the mutex, style and
    // extension queries give null.
    QVERIFY(settings->isBlocked());
    QVERIFY(settings->isEdible());
    QVERIFY(settings->isSwitchable());
    QVERIFY(!settings->updateMutex());
    QVERIFY(!settings->styleWidget(nullptr, settings->ITEM_VIEW_TREE, settings->ITEM_STATE_NORMAL));
    QVERIFY(!settings->ownerExtension());
    QCOMPARE(settings->ownerWidget(), settings);
    QCOMPARE(int(settings->itemViewType()), 3);
    QCOMPARE(settings->setSelector()->minimum(), 1);
    QCOMPARE(settings->setSelector()->maximum(), 15);

    // Set before attaching to the same answers the unattached page gave, so attaching alone must
    // not make the page active or unblocked.
    device.owner->active = false;
    device.owner->blocked = true;
    settings->setItemViewOwner(device.owner);
    QCOMPARE(settings->itemViewOwner(), device.owner);
    QVERIFY(!settings->isActive());
    QVERIFY(settings->isBlocked());
    // Comparing addresses shows that the owner's own mutex is handed out, not one of the page's.
    QCOMPARE(settings->updateMutex(), &device.owner->mutex);
    QCOMPARE(settings->styleWidget(nullptr, settings->ITEM_VIEW_TREE, settings->ITEM_STATE_GRAYED),
             &device.owner->grayedStyle);
    // Changed with no signal emitted: the page has to ask its owner on each call, as a state
    // copied while attaching would now be stale.
    device.owner->active = true;
    device.owner->blocked = false;
    QVERIFY(settings->isActive());
    QVERIFY(!settings->isBlocked());
    // The tree and the selector have the page as their owner.
    QCOMPARE(settings->valueTreeView()->itemViewOwner(), settings);
    QCOMPARE(settings->setSelector()->itemViewOwner(), settings);

    // A second owner is not taken: the relays stay with the first.
    TreeViewOwner other;
    settings->setItemViewOwner(&other);
    QCOMPARE(settings->itemViewOwner(), device.owner);
    // The spy watches the page, not the owners. The other owner's signal must leave it at 0, and
    // the first owner's must raise it to exactly 1, which also rules out a doubled connection.
    QSignalSpy relayed(settings, &PreBalancingConfigurationSettings::accessLevelVisibilityChanged);
    emit other.accessLevelVisibilityChanged();
    QCOMPARE(relayed.size(), 0);
    emit device.owner->accessLevelVisibilityChanged();
    QCOMPARE(relayed.size(), 1);
    QSignalSpy canceled(settings, &PreBalancingConfigurationSettings::editCanceled);
    emit device.owner->editCanceled();
    QCOMPARE(canceled.size(), 1);
}

void TestPreBalancingConfigurationSettings::attachWithMissingSignalsWarnsOnce()
{
    PreBalancingSettingsDevice device(Level::EXPERT);
    PreBalancingConfigurationSettings settings;
    tovren::test::BareItemViewOwner owner;
    // The capture has to exist before the page is attached, because the warnings are logged during
    // that call.
    LogCapture log(assertLogger, log4cxx::Level::getWarn());
    settings.setItemViewOwner(&owner);
    // The tree warns of the owner's signals it misses, the page once of its own.
    const QStringList lines = log.messages(QStringLiteral("WARN"));
    // Filtering by the page's class name separates its single warning from the tree's, whose class
    // name does not contain this text.
    QCOMPARE(lines.filter(QStringLiteral("PreBalancingConfigurationSettings")).size(), 1);
    // Attaching the same owner again must add no line at all, so the total is compared here, with
    // the tree's warnings included.
    settings.setItemViewOwner(&owner);
    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), lines.size());
}

// Each row gives the starting focus, the key and its direction, then the expected count of relayed
// presses and releases, the set number shown and whether the tree ends up with the focus.
void TestPreBalancingConfigurationSettings::keysRoutedPerFocus_data()
{
    QTest::addColumn<FocusAt>("at");
    QTest::addColumn<MenuAction>("action");
    QTest::addColumn<bool>("down");
    QTest::addColumn<int>("treePresses");
    QTest::addColumn<int>("treeReleases");
    QTest::addColumn<int>("setNumber");
    QTest::addColumn<bool>("treeFocused");
    QTest::newRow("selector, increment") << AT_SELECTOR << CMenuActions::eMenuInc << true << 0 << 0 << 2 << false;
    // The set number is already at its minimum of 1, so the key is used up without a step and
    // without wrapping to 15.
    QTest::newRow("selector, decrement at 1") << AT_SELECTOR << CMenuActions::eMenuDec << true << 0 << 0 << 1 << false;
    QTest::newRow("selector, down into the tree") << AT_SELECTOR << CMenuActions::eMenuDown << true << 0 << 0 << 1
                                                  << true;
    QTest::newRow("selector, up into the tree") << AT_SELECTOR << CMenuActions::eMenuUp << true << 0 << 0 << 1 << true;
    // Only the press moves the focus. If the release moved it too, one keystroke would count
    // twice.
    QTest::newRow("selector, a release stays") << AT_SELECTOR << CMenuActions::eMenuDown << false << 0 << 0 << 1
                                               << false;
    // With the focus in the tree, the page does not step the selector: it emits its own key
    // signal, and the set number stays at 1.
    QTest::newRow("tree, press") << AT_TREE_SECOND << CMenuActions::eMenuInc << true << 1 << 0 << 1 << true;
    QTest::newRow("tree, release") << AT_TREE_SECOND << CMenuActions::eMenuInc << false << 0 << 1 << 1 << true;
}

void TestPreBalancingConfigurationSettings::keysRoutedPerFocus()
{
    QFETCH(FocusAt, at);
    QFETCH(MenuAction, action);
    QFETCH(bool, down);
    QFETCH(int, treePresses);
    QFETCH(int, treeReleases);
    QFETCH(int, setNumber);
    QFETCH(bool, treeFocused);
    PageRig rig;
    placeFocus(rig, at);
    QSignalSpy presses(rig.settings, &PreBalancingConfigurationSettings::menuButtonKeyPressed);
    QSignalSpy releases(rig.settings, &PreBalancingConfigurationSettings::menuButtonKeyReleased);
    // The result is false in every row, including the decrement at the lower limit.
    QVERIFY(!(down ? rig.press(action) : rig.release(action)));
    QCOMPARE(presses.size(), treePresses);
    QCOMPARE(releases.size(), treeReleases);
    // The guard keeps at(0) off an empty spy. The first argument of the relayed press is expected
    // to be -1.
    if (treePresses)
        QCOMPARE(presses.at(0).at(0).toInt(), -1);
    QCOMPARE(rig.shownSetNumber(), setNumber);
    QCOMPARE(rig.focusIn(rig.tree()), treeFocused);
    if (at == AT_SELECTOR && treeFocused) {
        // At the tree's near end: its first item below the selector, its last item above.
        const QModelIndex current = rig.settings->valueTreeView()->currentIndex();
        const QModelIndex expected =
            action == CMenuActions::eMenuDown ? rig.model()->firstItemIndex(0) : rig.model()->lastItemIndex(0);
        // Row and parent are compared instead of the whole index, which leaves open the column the
        // tree makes current.
        QCOMPARE(current.row(), expected.row());
        QCOMPARE(current.parent(), expected.parent());
    }
}

void TestPreBalancingConfigurationSettings::enableAnswersPerFocus_data()
{
    QTest::addColumn<FocusAt>("at");
    QTest::addColumn<int>("setNumber");
    QTest::addColumn<MenuAction>("action");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<bool>("disabled");
    QTest::newRow("up") << AT_TREE_SECOND << 1 << CMenuActions::eMenuUp << true << false;
    QTest::newRow("down, selector") << AT_SELECTOR << 1 << CMenuActions::eMenuDown << true << false;
    // At the maximum of 15 only the increment is disabled; the next row shows that the decrement
    // stays available there, and at 1 it is the other way round.
    QTest::newRow("selector at 15: increment") << AT_SELECTOR << 15 << CMenuActions::eMenuInc << true << true;
    QTest::newRow("selector at 15: decrement") << AT_SELECTOR << 15 << CMenuActions::eMenuDec << true << false;
    QTest::newRow("selector at 1: decrement") << AT_SELECTOR << 1 << CMenuActions::eMenuDec << true << true;
    // With the focus in the tree, the answer comes from the current tree row and not from the
    // selector's limits.
    QTest::newRow("tree: the row's step state") << AT_TREE_FIRST << 1 << CMenuActions::eMenuDec << true << true;
    // A key the page does not handle still gets its answer written, as false.
    QTest::newRow("next tab is not the page's") << AT_SELECTOR << 1 << CMenuActions::eMenuPreBalancing_NextTab
                                                << false << false;
}

void TestPreBalancingConfigurationSettings::enableAnswersPerFocus()
{
    QFETCH(FocusAt, at);
    QFETCH(int, setNumber);
    QFETCH(MenuAction, action);
    QFETCH(bool, handled);
    QFETCH(bool, disabled);
    PageRig rig;
    // The set number is the cell at row 0, column 1 of the model's top level. Writing it and then
    // calling readSetNumber() brings the selector to the row's value, for example 15, before the
    // limits are asked for.
    rig.model()->setData(rig.model()->index(0, 1, QModelIndex()), setNumber, Qt::EditRole);
    rig.settings->setSelector()->readSetNumber();
    placeFocus(rig, at);
    // Starts as the opposite of the expected value, so an answer left untouched fails the
    // comparison below.
    bool answer = !disabled;
    QCOMPARE(rig.settings->isMenuActionDisabled(action, answer), handled);
    QCOMPARE(answer, disabled);

    // A hidden page decides nothing.
    rig.settings->hide();
    // Set to true again so that the false checked below must come from the call, even though it
    // reports the key as unhandled.
    answer = true;
    QVERIFY(!rig.settings->isMenuActionDisabled(CMenuActions::eMenuUp, answer));
    QVERIFY(!answer);
}

// The selector and the tree form a ring. Leaving the tree at either end leads to the selector, and
// leaving the selector enters the tree at its first item with Down and at its last with Up.
void TestPreBalancingConfigurationSettings::focusRingDoesNotWrap()
{
    PageRig rig;
    placeFocus(rig, AT_TREE_FIRST);
    // The tree's first item, up: not round to its last, but to the selector; and on, down, into the tree.
    rig.press(CMenuActions::eMenuUp);
    // The focus has moved by now, so this release reaches the selector, where it must not move the
    // focus on.
    rig.release(CMenuActions::eMenuUp);
    QVERIFY(rig.focusIn(rig.selector()));
    QCOMPARE(rig.settings->focusedItemView(), rig.settings->setSelector());
    rig.press(CMenuActions::eMenuDown);
    QVERIFY(rig.focusIn(rig.tree()));
    QCOMPARE(rig.settings->focusedItemView(), rig.settings->valueTreeView());

    // The tree's last item, down: to the selector.
    rig.settings->valueTreeView()->setCurrentIndex(rig.model()->lastItemIndex(0));
    rig.press(CMenuActions::eMenuDown);
    QVERIFY(rig.focusIn(rig.selector()));
    rig.press(CMenuActions::eMenuUp);
    QVERIFY(rig.focusIn(rig.tree()));
    QCOMPARE(rig.settings->valueTreeView()->currentIndex().row(), rig.model()->lastItemIndex(0).row());
}

void TestPreBalancingConfigurationSettings::focusRestoredOnShowAndFocusIn()
{
    PageRig rig;
    placeFocus(rig, AT_TREE_SECOND);
    QCOMPARE(rig.settings->focusedItemView(), rig.settings->valueTreeView());
    // The focus leaves the page and comes back to the page itself: the tree takes it again.
    QLineEdit outside(rig.owner);
    outside.show();
    outside.setFocus();
    QVERIFY(!rig.settings->hasInputFocus());
    rig.settings->setFocus(Qt::TabFocusReason);
    QVERIFY(rig.focusIn(rig.tree()));

    // Hidden and shown again: the page goes on where it was.
    rig.settings->hide();
    rig.settings->show();
    QVERIFY(rig.focusIn(rig.tree()));

    // Back at the selector, the selector is where the focus returns.
    rig.settings->setInitialFocus();
    outside.setFocus();
    rig.settings->setFocus(Qt::TabFocusReason);
    QVERIFY(rig.focusIn(rig.selector()));
}

void TestPreBalancingConfigurationSettings::focusParkedWhileOwnerInactive()
{
    PageRig rig;
    placeFocus(rig, AT_TREE_SECOND);
    // A plain field change that tells nobody; the page acts on it when the signal on the next line
    // arrives.
    rig.owner->active = false;
    emit rig.owner->accessLevelVisibilityChanged();
    QVERIFY(!rig.selector()->isEnabled());
    // The focus rests on the dummy label while the owner is inactive, so it stays inside the page
    // without being on the selector or in the tree.
    QCOMPARE(QApplication::focusWidget(), rig.dummy());
    // The parked focus keeps the page's memory of the tree.
    QCOMPARE(rig.settings->focusedItemView(), rig.settings->valueTreeView());

    // The owner active again: the selector is usable, the focus goes back to the tree.
    rig.owner->active = true;
    emit rig.owner->accessLevelVisibilityChanged();
    QVERIFY(rig.selector()->isEnabled());
    QVERIFY(rig.focusIn(rig.tree()));
    // From the selector, the selector is kept.
    rig.settings->setInitialFocus();
    // Nothing has changed at the owner this time: a mere refresh must not pull the focus over to
    // the tree.
    emit rig.owner->accessLevelVisibilityChanged();
    QVERIFY(rig.focusIn(rig.selector()));
}

void TestPreBalancingConfigurationSettings::selectorFollowsTheSetNumberRow()
{
    PageRig rig;
    // The focus starts on the selector, so graying the set number below has to move it: a disabled
    // widget cannot keep it.
    rig.settings->setInitialFocus();
    QVERIFY(rig.selector()->isEnabled());
    // At Observer level the set number is grayed: the set may not be changed.
    rig.page.fake.setAccessLevel(RightsManager::OBSERVER);
    emit rig.owner->accessLevelVisibilityChanged();
    // The selector's enabled state follows the grayed state of this cell, so the cell is checked
    // first.
    QVERIFY(rig.model()->isItemGrayed(rig.model()->index(0, 1, QModelIndex())));
    QVERIFY(!rig.selector()->isEnabled());
    QVERIFY(rig.focusIn(rig.tree()));
    rig.page.fake.setAccessLevel(RightsManager::EXPERT);
    emit rig.owner->accessLevelVisibilityChanged();
    QVERIFY(rig.selector()->isEnabled());

    // A disabled page disables the selector with it.
    rig.settings->setEnabled(false);
    QVERIFY(!rig.selector()->isEnabled());
    // The selector comes back with its page because its own condition, a set number that is not
    // grayed, still holds.
    rig.settings->setEnabled(true);
    QVERIFY(rig.selector()->isEnabled());
}

void TestPreBalancingConfigurationSettings::relayedSignalsRereadTheSetNumber_data()
{
    // The number picks the signal emitted in the switch of the test; 2 falls to its default
    // branch.
    QTest::addColumn<int>("signal");
    QTest::newRow("parameterChanged") << 0;
    QTest::newRow("accessLevelVisibilityChanged") << 1;
    QTest::newRow("preBalancingSettingsChanged") << 2;
}

void TestPreBalancingConfigurationSettings::relayedSignalsRereadTheSetNumber()
{
    QFETCH(int, signal);
    PageRig rig;
    QSignalSpy parameters(rig.settings, &PreBalancingConfigurationSettings::parameterChanged);
    QSignalSpy levels(rig.settings, &PreBalancingConfigurationSettings::accessLevelVisibilityChanged);
    QSignalSpy settingsChanges(rig.settings, &PreBalancingConfigurationSettings::preBalancingSettingsChanged);
    QCOMPARE(rig.shownSetNumber(), 1);
    // The tree's set number changes behind the selector's back.
    rig.model()->setData(rig.model()->index(0, 1, QModelIndex()), 5, Qt::EditRole);
    // Blocking the signals keeps the spin box from reporting the 1, so that the model can hold 5
    // while the selector shows 1. Only a reread can bring the two together again.
    rig.settings->setSelector()->spinBox()->blockSignals(true);
    rig.settings->setSelector()->spinBox()->setValue(1);
    rig.settings->setSelector()->spinBox()->blockSignals(false);
    switch (signal) {
    case 0:
        emit rig.owner->parameterChanged(rig.application, true);
        QCOMPARE(parameters.size(), 1);
        // The arguments have to pass through unchanged: true is sent here because the rig already
        // sent false while it was set up.
        QCOMPARE(parameters.at(0).at(1).toBool(), true);
        break;
    case 1:
        emit rig.owner->accessLevelVisibilityChanged();
        QCOMPARE(levels.size(), 1);
        break;
    default:
        emit rig.owner->preBalancingSettingsChanged(true, QStringLiteral("refused"));
        QCOMPARE(settingsChanges.size(), 1);
        QCOMPARE(settingsChanges.at(0).at(1).toString(), QStringLiteral("refused"));
        break;
    }
    // After the relay: the set number the tree shows then.
    QCOMPARE(rig.shownSetNumber(), rig.model()->data(rig.model()->index(0, 1, QModelIndex()), Qt::EditRole).toInt());
}

void TestPreBalancingConfigurationSettings::deviceComingBackEnablesThePage()
{
    PageRig rig;
    // A null application means there is no device. The page was enabled by the rig's setup, so
    // this signal is what disables it, and the selector with it.
    emit rig.owner->parameterChanged(static_cast<tovren::Application::ManualBalancingApplication*>(nullptr), false);
    QVERIFY(!rig.settings->isEnabled());
    QVERIFY(!rig.selector()->isEnabled());
    emit rig.owner->parameterChanged(rig.application, false);
    QVERIFY(rig.settings->isEnabled());
    QVERIFY(rig.selector()->isEnabled());
}

void TestPreBalancingConfigurationSettings::setSwitchAndChangeReachTheStore()
{
    PageRig rig;
    rig.settings->setInitialFocus();
    // The selector steps the set number; the commit switches the store to it.
    rig.press(CMenuActions::eMenuInc);
    rig.press(CMenuActions::eMenuInc);
    QCOMPARE(rig.shownSetNumber(), 3);
    // commit() sends the pending change and answer() delivers the reply; the store is checked only
    // after both.
    rig.commit();
    rig.answer();
    QCOMPARE(rig.store->getSettings().getId().value(), 3);
    QCOMPARE(rig.shownSetNumber(), 3);
    QCOMPARE(rig.model()->data(rig.model()->index(0, 1, QModelIndex()), Qt::EditRole).toInt(), 3);

    // A changed value of the set is stored, and shown from the store's answer.
    const tovren::test::ShownRecordTree tree(rig.settings);
    QVERIFY(tree.edit("measurementTime", 2400));
    rig.commit();
    rig.answer();
    QCOMPARE(rig.store->getSettings().getMeasurementTime(), 2400);
    // The id is checked again to show that the value was stored in set 3 and did not switch the
    // set.
    QCOMPARE(rig.store->getSettings().getId().value(), 3);
    // The edited mark must be gone once the answer is in, so the 2400 below is the stored value
    // and not a pending edit.
    QVERIFY(!tree.isEdited("measurementTime"));
    QCOMPARE(rig.model()->data(tree.valueCell("measurementTime"), Qt::EditRole).toInt(), 2400);
}

QTEST_MAIN(TestPreBalancingConfigurationSettings)
#include "tst_PreBalancingConfigurationSettings.moc"
