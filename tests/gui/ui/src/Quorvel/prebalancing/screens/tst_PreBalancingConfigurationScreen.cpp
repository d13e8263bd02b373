#include "core/GuiController.h"
#include "core/LibraryMetaTypes.h"
#include "gui/ui/src/Middleware/controls/ItemViewTabWidget.h"
#include "gui/ui/src/Middleware/general/GeneralMenuButtonDispatchReceiverInterface.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataStringItemEditor.h"
#include "gui/ui/src/Quorvel/menu/MenuBarPushButton.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingContainer.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateSelection.h"
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingConfigurationInstructionWidget.h"
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingConfigurationWidget.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingMenuButtonDispatcher.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingConfigurationSettings.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingCSettingsTreeView.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingConfigurationSettingsSetSelector.h"
#include "gui/ui/src/Quorvel/prebalancing/handler/PreBalancingConfigurationScrewMassesScreenHandler.h"
#include "gui/ui/src/Quorvel/prebalancing/handler/PreBalancingConfigurationSettingsScreenHandler.h"
#include "gui/ui/src/Quorvel/prebalancing/handler/PreBalancingConfigurationWeightDeltasScreenHandler.h"
#include "gui/ui/src/Quorvel/prebalancing/handler/PreBalancingWorkflowScreenHandler.h"
#include "gui/ui/src/Quorvel/prebalancing/monitors/PreBalancingConfigurationMonitor.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingButtonSequenceProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/screens/PreBalancingConfigurationScreen.h"
#include "gui/ui/src/Quorvel/prebalancing/screens/PreBalancingWorkflowScreen.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingKindReceiver.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingOpenedContainer.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PreBalancingFixture.h"
#include "tests/support/RecordingButtonBar.h"
#include "tests/support/ShownRecordTree.h"
#include "tests/support/TimerProbe.h"
#include "tests/support/TreeViewOwner.h"

#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTabBar>
#include <QtTest>

#include <functional>
#include <memory>

using namespace tovren::Quorvel;
using namespace tovren::Quorvel::prebalancing;
using menu::CMenuActions;
using screen::PreBalancingConfigurationScreen;
using tovren::test::LogCapture;
using Data = supplier::PreBalancingDataSupplier;
using Selection = PreBalancingStateSelection;

namespace {

const QString assertLogger = QStringLiteral("tovren.QtAssert");

// What the monitor needs of the moderator: its two signals and the slots it connects to. Tab
// questions are answered with what the test sets.
class FakeModerator : public QObject
{
    Q_OBJECT

public:
    int enableUpdates = 0;
    QList<int> seizedTabs;
    bool seize = true;

signals:
    void menuButtonClicked(tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void stateDeactivated();

public slots:
    void updateMenuButtonEnables() { ++enableUpdates; }
    void seizeTabWidgetCurrentChange(int, int nextIndex, bool& handled)
    {
        seizedTabs << nextIndex;
        handled = seize;
    }
};

using KindReceiver = tovren::test::PreBalancingKindReceiver;

// F1 to F4 and F8 of the bar as "action" or "-" for an empty key, F8 as "on" or "off".
QStringList configurationKeys(const menu::MenuBar& bar)
{
    QStringList keys;
    for (int button = 0; button < 4; ++button)
        keys << (bar.isButtonCleared(button) ? QStringLiteral("-") : CMenuActions::menuActionKey(bar.buttonMenuAction(button)));
    keys << (bar.isButtonDisabled(7) ? QStringLiteral("off") : QStringLiteral("on"));
    return keys;
}

// The picture of the settings resources that the icon shows, by its file's base name; "?" for none.
QString settingsPicture(const QIcon& icon)
{
    const QImage shown = icon.pixmap(40, 40).toImage();
    const QDir pictures(QStringLiteral(":/settings"));
    for (const QString& file : pictures.entryList(QDir::Files)) {
        if (QIcon(pictures.filePath(file)).pixmap(40, 40).toImage() == shown)
            return QFileInfo(file).baseName();
    }
    return QStringLiteral("?");
}

// What the operator sees on F1 to F4 ("action|picture", "|repeat" while holding the key repeats it,
// "-" for an empty key), F8 as "on" or "off", and the button sequence the moderator put there.
QStringList settingsKeys(const menu::MenuBar& bar)
{
    QStringList keys;
    for (int button = 0; button < 4; ++button) {
        if (bar.isButtonCleared(button)) {
            keys << QStringLiteral("-");
            continue;
        }
        QString key = CMenuActions::menuActionKey(bar.buttonMenuAction(button)) + QLatin1Char('|')
            + settingsPicture(bar.button(button)->contentIcon());
        if (bar.getButtonType(button) == menu::IButtonBar::MENU_BUTTON_REPEAT)
            key += QStringLiteral("|repeat");
        keys << key;
    }
    keys << (bar.isButtonDisabled(7) ? QStringLiteral("off") : QStringLiteral("on"));
    keys << provider::PreBalancingButtonSequenceProvider::sequenceName(
        provider::PreBalancingButtonSequenceProvider::activeSequenceKind());
    return keys;
}

const QStringList treeKeys{"eMenuDown|down2|repeat", "eMenuUp|up2|repeat", "eMenuDec|minus|repeat",
                           "eMenuInc|plus|repeat", "on", "SEQUENCE_CONFIGURATION_TREE"};

// The container opened on the settings step of the simulated KTR410, its settings tree edited the
// operator's way: with the soft keys of the real bar.
struct SettingsTreeRun
{
    SettingsTreeRun()
    {
        // Shown and active, so that the keyboard focus follows the soft keys as on the screen.
        QWidget* window = o.page.f.page->window();
        window->show();
        QApplication::setActiveWindow(window);
        if (o.open())
            o.answer();
    }

    element::PreBalancingConfigurationSettings* page() const
    {
        auto* screen = o.container ? qobject_cast<PreBalancingConfigurationScreen*>(o.container->currentScreen())
                                   : nullptr;
        return screen ? screen->configurator()->settingsPage() : nullptr;
    }
    element::part::PreBalancingCSettingsTreeView* tree() const { return page()->valueTreeView(); }
    QModelIndex cell(const QByteArray& path) const { return tovren::test::ShownRecordTree(tree()).valueCell(path); }
    QWidget* editor() const { return tree()->isEditing() ? tree()->indexWidget(tree()->currentIndex()) : nullptr; }
    QVariant editedValue() const { return editor() ? editor()->property("userValue") : QVariant(); }
    bool isEditing(const QModelIndex& cell) const { return editor() && tree()->currentIndex() == cell; }

    // The operator presses and lets go a soft key; the bar hands the release on queued.
    void key(int button)
    {
        o.key(button);
        QCoreApplication::sendPostedEvents();
    }
    // From the set selector down the tree with F1 until the item's editor is open.
    bool openEditor(const QByteArray& path)
    {
        const QModelIndex target = cell(path);
        for (int presses = 0; target.isValid() && presses < 40 && !isEditing(target); ++presses)
            key(0);
        return isEditing(target);
    }
    // The closed editor is deleted, as the event loop would do next.
    void deleteClosed() { o.deleteRemoved(); }

    tovren::test::OpenedContainer o;
};

using HandlerMaker = std::function<PreBalancingScreenHandler*()>;

// The warnings the configuration handlers wrote.
int handlerWarnings(const LogCapture& log)
{
    int count = 0;
    for (const LogCapture::Entry& entry : log.entries())
        count += entry.level == QLatin1String("WARN") && entry.file.startsWith(QLatin1String("PreBalancingConfiguration"))
            && entry.file.contains(QLatin1String("ScreenHandler"));
    return count;
}

// A configuration monitor with the handler of one step, its screen shown under an owner whose
// extension is a container holding a bar.
struct ScreenRig
{
    explicit ScreenRig(PreBalancingScreenHandler* stepHandler = new handler::PreBalancingConfigurationSettingsScreenHandler)
        : handler(stepHandler)
    {
        container.setButtonBarMenu(&bar);
        owner.extension = &container;
        screen()->setParent(&owner);
        screen()->setItemViewOwner(&owner);
        owner.resize(900, 500);
        screen()->resize(900, 500);
        owner.show();
    }
    ~ScreenRig()
    {
        container.setButtonBarMenu(nullptr);
        delete handler;
    }

    PreBalancingConfigurationScreen* screen() const
    {
        return qobject_cast<PreBalancingConfigurationScreen*>(monitor->screen());
    }
    controls::ItemViewTabWidget* tabs() const { return screen()->configurator()->tabWidget(); }
    // A left click on the tab, as the operator gives it.
    void clickTab(int index)
    {
        QTabBar* bar = tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    }
    void activate() { monitor->activate(&moderator, handler); }

    struct Owner : tovren::test::TreeViewOwner
    {
        QObject* ownerExtension() const override { return extension; }
        QObject* extension = nullptr;
    };

    tovren::test::PreBalancingFixture prebalancing;
    tovren::test::RecordingButtonBar bar;
    tovren::test::FakeApplication fake;
    GuiController controller{fake.application()};
    PreBalancingContainer container{&controller};
    Owner owner;
    FakeModerator moderator;
    QPointer<monitor::PreBalancingConfigurationMonitor> monitor{new monitor::PreBalancingConfigurationMonitor};
    PreBalancingScreenHandler* handler;
};

} // namespace

Q_DECLARE_METATYPE(HandlerMaker)

// The configuration screen, its monitor and the handlers of the three configuration steps.
class TestPreBalancingConfigurationScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerLibraryMetaTypes(); }
    void handlersChooseTheirTab_data();
    void handlersChooseTheirTab();
    void handlersOnAnotherScreenWarn_data();
    void handlersOnAnotherScreenWarn();
    void slotsReachTheTabs();
    void tabClicksAreSeizedWhileActive();
    void tickZeroRereadsTheEnables();
    void instructionPanelByWidth_data();
    void instructionPanelByWidth();
    void bothHalvesShareTheWidth();
    void monitorLeavesAPlacedScreen();
    void tabClickEndToEnd();
    void nextTabCycles();
    void keysFollowEditorsAndLists();
    void settingsTreeEditorsTakeTheKeys_data();
    void settingsTreeEditorsTakeTheKeys();
    void treeKeysBackWhenTheEditCloses_data();
    void treeKeysBackWhenTheEditCloses();
};

void TestPreBalancingConfigurationScreen::handlersChooseTheirTab_data()
{
    QTest::addColumn<HandlerMaker>("make");
    QTest::addColumn<int>("tab");
    QTest::newRow("settings") << HandlerMaker([] { return new handler::PreBalancingConfigurationSettingsScreenHandler; })
                              << 0;
    QTest::newRow("screw masses")
        << HandlerMaker([] { return new handler::PreBalancingConfigurationScrewMassesScreenHandler; }) << 1;
    QTest::newRow("weight deltas")
        << HandlerMaker([] { return new handler::PreBalancingConfigurationWeightDeltasScreenHandler; }) << 2;
}

void TestPreBalancingConfigurationScreen::handlersChooseTheirTab()
{
    QFETCH(HandlerMaker, make);
    QFETCH(int, tab);
    ScreenRig rig(make());
    rig.tabs()->setTabEnabled(1, false);
    rig.activate();
    QVERIFY(!rig.handler->isReleased());
    QCOMPARE(rig.tabs()->currentIndex(), tab);
    QVERIFY(rig.tabs()->isTabEnabled(1) && rig.tabs()->isTabEnabled(2));
    emit rig.moderator.stateDeactivated();
    QVERIFY(rig.handler->isReleased());
    QVERIFY(rig.monitor->isReleased());
}

void TestPreBalancingConfigurationScreen::handlersOnAnotherScreenWarn_data()
{
    handlersChooseTheirTab_data();
}

void TestPreBalancingConfigurationScreen::handlersOnAnotherScreenWarn()
{
    QFETCH(HandlerMaker, make);
    tovren::test::PreBalancingFixture prebalancing;
    std::unique_ptr<PreBalancingScreenHandler> stepHandler(make());
    screen::PreBalancingWorkflowScreen workflow;
    QObject monitor;
    LogCapture log(assertLogger, log4cxx::Level::getWarn());
    stepHandler->activate(&monitor, &workflow);
    // Tab bar and tab: one warning each; nothing else happens.
    QCOMPARE(handlerWarnings(log), 2);
    stepHandler->deactivate();
    QCOMPARE(handlerWarnings(log), 3);
    QVERIFY(stepHandler->isReleased());
}

void TestPreBalancingConfigurationScreen::slotsReachTheTabs()
{
    ScreenRig rig(new handler::PreBalancingConfigurationWeightDeltasScreenHandler);
    rig.activate();
    // The owner reached the tabs' widget, and through it the pages.
    QVERIFY(!rig.screen()->configurator()->isBlocked());
    QCOMPARE(rig.screen()->configurator()->settingsPage()->itemViewOwner(), rig.screen()->configurator());
    // Bound a second time, the press still arrives once.
    rig.handler->connectScreenToMonitor(rig.monitor);
    QSignalSpy enables(rig.monitor.data(), &PreBalancingMonitor::menuButtonEnablesUpdated);
    rig.monitor->onMenuButtonPressed(true, CMenuActions::eMenuDown);
    QCOMPARE(enables.size(), 1);
    bool disabled = true;
    bool handled = false;
    rig.monitor->onIsMenuActionDisabled(CMenuActions::eMenuDown, disabled, handled);
    QVERIFY(handled);

    // The focus goes to the current tab's first input.
    rig.screen()->setTabState(true, false, false);
    rig.screen()->focusScreen();
    QCOMPARE(rig.screen()->configurator()->settingsPage()->focusedItemView(),
             rig.screen()->configurator()->settingsPage()->setSelector());
}

void TestPreBalancingConfigurationScreen::tabClicksAreSeizedWhileActive()
{
    ScreenRig rig;
    rig.activate();
    QCOMPARE(rig.tabs()->currentIndex(), 0);
    rig.clickTab(2);
    QCOMPARE(rig.moderator.seizedTabs, QList<int>{2});
    QCOMPARE(rig.tabs()->currentIndex(), 0);
    // Unseized, the tab bar changes the tab itself.
    rig.moderator.seize = false;
    rig.clickTab(1);
    QCOMPARE(rig.tabs()->currentIndex(), 1);

    // Released, the handler and the monitor let go of the tab bar.
    emit rig.moderator.stateDeactivated();
    rig.moderator.seize = true;
    rig.clickTab(2);
    QCOMPARE(rig.moderator.seizedTabs, (QList<int>{2, 1}));
    QCOMPARE(rig.tabs()->currentIndex(), 2);
}

void TestPreBalancingConfigurationScreen::tickZeroRereadsTheEnables()
{
    ScreenRig rig;
    rig.activate();
    Data::forwardTick(0);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(rig.moderator.enableUpdates, 1);
    Data::forwardTick(1);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(rig.moderator.enableUpdates, 1);
    emit rig.moderator.stateDeactivated();
    Data::forwardTick(0);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(rig.moderator.enableUpdates, 1);
}

void TestPreBalancingConfigurationScreen::instructionPanelByWidth_data()
{
    QTest::addColumn<int>("lessThanNeeded");
    QTest::addColumn<bool>("shown");
    QTest::newRow("half less spacing holds the tree") << 0 << true;
    QTest::newRow("two pixels short") << 2 << false;
}

void TestPreBalancingConfigurationScreen::instructionPanelByWidth()
{
    QFETCH(int, lessThanNeeded);
    QFETCH(bool, shown);
    ScreenRig rig;
    const int needed = rig.screen()->configurator()->requiredSettingsWidth();
    QVERIFY(needed > 0);
    rig.screen()->resize(2 * (needed + 5) - lessThanNeeded, 400);
    QCOMPARE(!rig.screen()->instructor()->isHidden(), shown);
    rig.screen()->resize(2 * (needed + 5) + (shown ? -2 : 0), 400);
    QCOMPARE(!rig.screen()->instructor()->isHidden(), !shown);
}

// While both are shown, the tabs and the instruction box take equal halves, the spacing between them.
void TestPreBalancingConfigurationScreen::bothHalvesShareTheWidth()
{
    ScreenRig rig;
    const int needed = rig.screen()->configurator()->requiredSettingsWidth();
    rig.screen()->resize(2 * (needed + 5) + 100, 400);
    QVERIFY(!rig.screen()->instructor()->isHidden());
    rig.screen()->layout()->activate();
    const QRect tabs = rig.screen()->configurator()->geometry();
    const QRect box = rig.screen()->instructor()->geometry();
    QVERIFY(qAbs(tabs.width() - box.width()) <= 1);
    QCOMPARE(box.left() - tabs.right() - 1, 5);
    QCOMPARE(tabs.left(), 0);
    QCOMPARE(box.right(), rig.screen()->width() - 1);
}

void TestPreBalancingConfigurationScreen::monitorLeavesAPlacedScreen()
{
    tovren::test::PreBalancingFixture prebalancing;
    tovren::test::FakeApplication fake;
    GuiController controller{fake.application()};
    PreBalancingContainer container(&controller);
    {
        auto* unplaced = new monitor::PreBalancingConfigurationMonitor;
        QPointer<PreBalancingScreen> screen = unplaced->screen();
        delete unplaced;
        QVERIFY(!screen);
    }
    auto* placed = new monitor::PreBalancingConfigurationMonitor;
    QPointer<PreBalancingScreen> screen = placed->screen();
    container.swapScreen(screen);
    delete placed;
    QVERIFY(screen);
    QCOMPARE(container.currentScreen(), screen.data());
}

void TestPreBalancingConfigurationScreen::tabClickEndToEnd()
{
    tovren::test::OpenedContainer o;
    QVERIFY(o.open());
    o.answer();
    QCOMPARE(Data::currentSelection(), int(Selection::SELECTION_SETTINGS));
    auto* screen = qobject_cast<PreBalancingConfigurationScreen*>(o.container->currentScreen());
    QVERIFY(screen);
    controls::ItemViewTabWidget* tabs = screen->configurator()->tabWidget();
    QCOMPARE(tabs->currentIndex(), 0);
    // The tab changes only once the workflow is in the step of the tab.
    QList<int> selectionsAtChange;
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs,
                     [&selectionsAtChange] { selectionsAtChange << Data::currentSelection(); });
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(2).center());
    QTRY_COMPARE(tabs->currentIndex(), 2);
    QCOMPARE(Data::currentSelection(), int(Selection::SELECTION_DELTAS_TABLES));
    QVERIFY(!selectionsAtChange.isEmpty());
    QCOMPARE(selectionsAtChange.last(), int(Selection::SELECTION_DELTAS_TABLES));
    QVERIFY(tabs->isTabEnabled(1) && tabs->isTabEnabled(2));

    // The current step's tab clicked again: seized, nothing changes.
    const int changes = selectionsAtChange.size();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(2).center());
    QCoreApplication::processEvents();
    QCOMPARE(selectionsAtChange.size(), changes);

    // Back to the settings by a click.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
    QTRY_COMPARE(tabs->currentIndex(), 0);
    QCOMPARE(Data::currentSelection(), int(Selection::SELECTION_SETTINGS));
}

void TestPreBalancingConfigurationScreen::nextTabCycles()
{
    tovren::test::OpenedContainer o;
    QVERIFY(o.open());
    o.answer();
    auto* screen = qobject_cast<PreBalancingConfigurationScreen*>(o.container->currentScreen());
    QVERIFY(screen);
    controls::ItemViewTabWidget* tabs = screen->configurator()->tabWidget();
    QCOMPARE(o.menuBar.buttonMenuAction(4), CMenuActions::eMenuPreBalancing_NextTab);
    const QList<std::pair<int, int>> cycle = {{1, Selection::SELECTION_MASSES_TABLES},
                                              {2, Selection::SELECTION_DELTAS_TABLES},
                                              {0, Selection::SELECTION_SETTINGS}};
    for (const auto& [tab, selection] : cycle) {
        o.key(4);
        QTRY_COMPARE(Data::currentSelection(), selection);
        QCOMPARE(tabs->currentIndex(), tab);
        QCOMPARE(o.menuBar.buttonMenuAction(4), CMenuActions::eMenuPreBalancing_NextTab);
    }
}

void TestPreBalancingConfigurationScreen::keysFollowEditorsAndLists()
{
    tovren::test::OpenedContainer o;
    QVERIFY(o.open());
    o.answer();
    auto* dispatcher = o.container->findChild<dispatcher::PreBalancingMenuButtonDispatcher*>();
    QVERIFY(dispatcher);
    const QStringList tree{"eMenuDown", "eMenuUp", "eMenuDec", "eMenuInc", "on"};
    QCOMPARE(configurationKeys(o.menuBar), tree);

    // A line editor opens, then a pop-up list in front of it; each closes again.
    KindReceiver editor(general::GeneralMenuButtonDispatchReceiverInterface::RECEIVER_LINE_EDIT);
    KindReceiver list(general::GeneralMenuButtonDispatchReceiverInterface::RECEIVER_POPUP_LIST);
    dispatcher->setEditorDispatchee(&editor);
    QCOMPARE(configurationKeys(o.menuBar), (QStringList{"eMenuDown", "eMenuUp", "-", "-", "on"}));
    dispatcher->setPopupDispatchee(&list);
    QCOMPARE(configurationKeys(o.menuBar), (QStringList{"eMenuDown", "eMenuUp", "eMenuCancel", "eMenuOK", "off"}));
    QVERIFY(o.menuBar.isButtonCleared(4));
    dispatcher->setPopupDispatchee(nullptr);
    QCOMPARE(configurationKeys(o.menuBar), (QStringList{"eMenuDown", "eMenuUp", "-", "-", "on"}));
    dispatcher->setEditorDispatchee(nullptr);
    QCOMPARE(configurationKeys(o.menuBar), tree);
    QCOMPARE(o.menuBar.buttonMenuAction(4), CMenuActions::eMenuPreBalancing_NextTab);
}

void TestPreBalancingConfigurationScreen::settingsTreeEditorsTakeTheKeys_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QStringList>("editorKeys");
    QTest::addColumn<int>("stepButton");
    // The editor's value after the step; invalid when the step ends the edit.
    QTest::addColumn<QVariant>("stepped");
    const QStringList literal{"eMenuDown|down2|repeat", "eMenuUp|up2|repeat", "-", "-", "on",
                              "SEQUENCE_CONFIGURATION_EDITOR_LITERAL"};
    QStringList numeral = treeKeys;
    numeral.last() = QStringLiteral("SEQUENCE_CONFIGURATION_EDITOR_NUMERAL");
    const QStringList enumeral{"eMenuDown|down2|repeat", "eMenuUp|up2|repeat", "eMenuDec|minusplus",
                               "eMenuInc|poplist", "on", "SEQUENCE_CONFIGURATION_EDITOR_ENUMERAL"};
    // The text editor takes no step; the number editor steps by the item's step size; letting go of
    // the picker's minus/plus key ends its edit.
    QTest::newRow("text") << QByteArray("name") << literal << -1 << QVariant();
    QTest::newRow("number, plus") << QByteArray("measurementTime") << numeral << 3 << QVariant(1600);
    QTest::newRow("number, minus") << QByteArray("measurementTime") << numeral << 2 << QVariant(1400);
    QTest::newRow("list") << QByteArray("plane1/compensationMethod") << enumeral << 2 << QVariant();
}

// While an editor of the settings tree is open, the bar carries the keys of its kind and the editor
// takes them: it steps or ends on its own keys, and its up and down walk the tree.
void TestPreBalancingConfigurationScreen::settingsTreeEditorsTakeTheKeys()
{
    QFETCH(QByteArray, path);
    QFETCH(QStringList, editorKeys);
    QFETCH(int, stepButton);
    QFETCH(QVariant, stepped);
    SettingsTreeRun run;
    QVERIFY(run.page());
    QCOMPARE(settingsKeys(run.o.menuBar), treeKeys);
    QVERIFY(run.openEditor(path));
    const QModelIndex cell = run.cell(path);
    QCOMPARE(settingsKeys(run.o.menuBar), editorKeys);
    const QVariant loaded = run.tree()->model()->data(cell, Qt::EditRole);

    if (stepButton >= 0) {
        run.key(stepButton);
        QCOMPARE(run.editedValue(), stepped);
        QCOMPARE(run.isEditing(cell), stepped.isValid());
        run.deleteClosed();
        if (!stepped.isValid()) {
            QCOMPARE(settingsKeys(run.o.menuBar), treeKeys);
            QCOMPARE(run.tree()->model()->data(cell, Qt::EditRole), loaded);
            return;
        }
    }

    // Down leaves the value for the next item, up comes back to it.
    run.key(0);
    QVERIFY(!run.isEditing(cell));
    QVERIFY(run.tree()->currentIndex().isValid());
    run.deleteClosed();
    run.key(1);
    QVERIFY(run.isEditing(cell));
    run.deleteClosed();
    QCOMPARE(settingsKeys(run.o.menuBar), editorKeys);
    // Leaving accepted the stepped value.
    QCOMPARE(run.tree()->model()->data(cell, Qt::EditRole), stepped.isValid() ? stepped : loaded);
}

enum class EditEnd { Cancelled, Accepted, Shot, LeftUpwards };
Q_DECLARE_METATYPE(EditEnd)

void TestPreBalancingConfigurationScreen::treeKeysBackWhenTheEditCloses_data()
{
    QTest::addColumn<EditEnd>("end");
    QTest::newRow("Escape") << EditEnd::Cancelled;
    QTest::newRow("Enter") << EditEnd::Accepted;
    QTest::newRow("shot") << EditEnd::Shot;
    QTest::newRow("up from the first item") << EditEnd::LeftUpwards;
}

// The editor lets the keys go when the view deletes it: the tree's keys are back.
void TestPreBalancingConfigurationScreen::treeKeysBackWhenTheEditCloses()
{
    QFETCH(EditEnd, end);
    SettingsTreeRun run;
    QVERIFY(run.page());
    // The first item the operator reaches is the name, a text.
    run.key(0);
    QVERIFY(run.isEditing(run.cell("name")));
    QCOMPARE(settingsKeys(run.o.menuBar).at(2), QStringLiteral("-"));

    QWidget* editor = run.editor();
    switch (end) {
    case EditEnd::Cancelled: QTest::keyClick(editor, Qt::Key_Escape); break;
    case EditEnd::Accepted:
        // The delegate takes the value once the key has been handled.
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::sendPostedEvents();
        break;
    case EditEnd::Shot: {
        // A change made by typing ends the edit by itself once its shot delay has passed.
        QTest::keyClick(editor->findChild<QLineEdit*>(), Qt::Key_X);
        auto* text = qobject_cast<reflectable::ReflectableTreeDataStringItemEditor*>(editor);
        QVERIFY(text && tovren::test::TimerProbe::fire(text->shotTimer()));
        break;
    }
    case EditEnd::LeftUpwards: run.key(1); break;
    }
    QVERIFY(!run.tree()->isEditing());
    run.deleteClosed();
    QCOMPARE(settingsKeys(run.o.menuBar), treeKeys);
    // The tree has the keys again: down opens a value once more.
    run.key(0);
    QVERIFY(run.editor());
}

QTEST_MAIN(TestPreBalancingConfigurationScreen)
#include "tst_PreBalancingConfigurationScreen.moc"
