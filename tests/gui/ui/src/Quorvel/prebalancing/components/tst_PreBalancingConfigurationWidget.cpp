/*
 * Checks the tabbed configuration widget from outside, with a test owner above it, a container
 * that may or may not hold a button bar, and a monitor object that sends soft keys. WidgetRig
 * builds these parts and leaves the widget unattached, so that a test can look at it before,
 * during and after setItemViewOwner(). Once attached, questions run from a page to the widget and
 * on to the owner, while the owner's signals are relayed by the widget. Key presses and enable
 * queries travel the other way, from the monitor through the widget to the tab that is current.
 * The container must hold its bar before the owner is handed over, otherwise the widget stays
 * detached and logs a warning.
 */
#include "core/GuiController.h"
#include "core/LibraryMetaTypes.h"
#include "gui/ui/src/Middleware/controls/ItemViewTabWidget.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingContainer.h"
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingConfigurationInstructionWidget.h"
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingConfigurationWidget.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingConfigurationSettings.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingDeltasSettings.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingMassesSettings.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingCSettingsTreeView.h"
#include "tests/support/CapitalsTranslator.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingButtonBar.h"
#include "tests/support/TreeViewOwner.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using namespace tovren::Quorvel;
using prebalancing::component::PreBalancingConfigurationWidget;
using menu::CMenuActions;
using prebalancing::PreBalancingContainer;
using tovren::test::LogCapture;
using tovren::test::RecordingButtonBar;
using tovren::test::TreeViewOwner;
using MenuAction = CMenuActions::MenuAction;

namespace {

// Logger on which the refusal warnings are counted. attachWaitsForTheBar() expects exactly one
// WARN here for each owner the widget turns down.
const QString assertLogger = QStringLiteral("tovren.QtAssert");

// The owner the screen gives the widget: the container's answers, with the container as extension.
class ContainerOwner : public TreeViewOwner
{
public:
    QObject* ownerExtension() const override { return extension; }
    // Not owned, and null until a test sets it. WidgetRig points it at its own container, and a
    // second owner may share that container, as attachedOnceAndPagesKeepTheFirstOwner() does.
    QObject* extension = nullptr;
};

// What the monitor sends the screen: presses and enable queries, in the monitor's signatures.
class MonitorSignals : public QObject
{
    Q_OBJECT

public:
    // Sends one key and returns what the receivers made of the flag. The flag starts as the
    // opposite of down: for a press it starts false, so a returned true can only have been written
    // by a receiver, while a returned false may also mean that nobody touched it.
    bool press(bool down, MenuAction action)
    {
        bool checkPressEnables = !down;
        // The flag travels by reference and is read right after the emit, which works because
        // directly connected slots have finished by the time emit returns.
        emit menuButtonPressed(down, action, checkPressEnables);
        return checkPressEnables;
    }
    // Asks whether an action is disabled. The result is the handled flag, which starts true, so
    // false proves that a receiver cleared it. The disabled flag belongs to the caller and goes in
    // with whatever value it has.
    bool ask(MenuAction action, bool& disabled)
    {
        bool handled = true;
        emit menuActionDisabled(action, disabled, handled);
        return handled;
    }

signals:
    // The parameter types are spelled with their full namespace because connectMonitor() names
    // these signals in SIGNAL() strings, which Qt matches as text. Shortening a type here without
    // changing the string there makes the connection fail at run time, not at compile time.
    void menuButtonPressed(bool down, tovren::Quorvel::menu::CMenuActions::MenuAction action, bool& checkPressEnables);
    void menuActionDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction action, bool& disabled, bool& handled);
};

// The widget with an owner whose extension is a container, which has a bar once the test gives it one.
struct WidgetRig
{
    // Passing the owner to the widget's constructor does not attach it: until setItemViewOwner()
    // succeeds the widget answers as answersWithoutOwner() describes. The container starts without
    // a bar.
    WidgetRig()
    {
        owner.extension = &container;
        owner.resize(800, 500);
        widget = new PreBalancingConfigurationWidget(&owner);
        widget->resize(800, 500);
    }
    // Runs before any member is destroyed, so the container gives up the bar pointer while the
    // owner, the widget and the bar all still exist.
    ~WidgetRig() { container.setButtonBarMenu(nullptr); }

    void giveBar() { container.setButtonBarMenu(&bar); }
    void attach()
    {
        // The bar has to come first. Handing over the owner while its container has no bar is
        // refused with a warning and would leave the rig unattached.
        giveBar();
        widget->setItemViewOwner(&owner);
    }
    bool connectMonitor()
    {
        // True only if both connections are in place; when the first fails, the second is not
        // tried. A repeated call also returns true, without doubling the connections, which
        // softKeysReachTheCurrentPageOnly() relies on.
        return widget->connectMenuButtonPressed(&monitor, SIGNAL(menuButtonPressed(bool, tovren::Quorvel::menu::CMenuActions::MenuAction, bool&)))
            && widget->connectMenuActionDisabled(
                &monitor, SIGNAL(menuActionDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction, bool&, bool&)));
    }

    // The declaration order matters. The controller is built from fake, the container from the
    // controller, and destruction runs backwards, so the bar, declared first, outlives the
    // container that was given its address.
    RecordingButtonBar bar;
    tovren::test::FakeApplication fake;
    GuiController controller{fake.application()};
    PreBalancingContainer container{&controller};
    ContainerOwner owner;
    MonitorSignals monitor;
    PreBalancingConfigurationWidget* widget = nullptr;
};

// Collects the texts by tab index, so comparing the list checks the order of the tabs as well as
// their wording.
QStringList tabTexts(const PreBalancingConfigurationWidget* widget)
{
    QStringList texts;
    for (int tab = 0; tab < widget->tabWidget()->count(); ++tab)
        texts << widget->tabWidget()->tabText(tab);
    return texts;
}

} // namespace

// Lets QVariant hold the enum, which is how QSignalSpy stores signal arguments. The macro
// specializes a Qt template and so has to stand at global scope, outside the unnamed namespace
// above.
Q_DECLARE_METATYPE(MenuAction)

// The tabs of the pre-balancing configuration and their owner: what the pages learn of the
// container, when the widget takes its owner, which tab is shown, and where the soft keys go.
class TestPreBalancingConfigurationWidget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test function, so the types are registered before
    // any rig exists.
    void initTestCase() { registerLibraryMetaTypes(); }
    void formAndFonts();
    void answersWithoutOwner();
    void attachWaitsForTheBar();
    void attachedOnceAndPagesKeepTheFirstOwner();
    void answersFollowTheOwner();
    void tabState_data();
    void tabState();
    void softKeysReachTheCurrentPageOnly();
    void tabTextsAfterLanguageChange();
};

// Everything checked here holds for a widget that has been built but not attached, so the form
// does not depend on an owner or a bar.
void TestPreBalancingConfigurationWidget::formAndFonts()
{
    WidgetRig rig;
    QCOMPARE(rig.widget->objectName(), QStringLiteral("PreBalancingConfigurationWidget"));
    QCOMPARE(rig.widget->tabWidget()->count(), 3);
    QCOMPARE(rig.widget->tabWidget()->tabPosition(), QTabWidget::South);
    QVERIFY(rig.widget->tabWidget()->documentMode());
    // The pages in their fixed order, each of its kind, with its icon and a text of its own.
    const QWidget* pages[] = {rig.widget->settingsPage(), rig.widget->massesPage(), rig.widget->deltasPage()};
    // A cast gives null when the page is of another kind, so swapped pages fail here and not only
    // by their names. The settings page needs no cast, since settingsPage() already has the type
    // whose signal the key test watches.
    QVERIFY(qobject_cast<const prebalancing::element::PreBalancingMassesSettings*>(pages[1]));
    QVERIFY(qobject_cast<const prebalancing::element::PreBalancingDeltasSettings*>(pages[2]));
    // Object names count from one and tab indexes from zero: tab 0 is "tab1" and tab 2 is "tab3".
    for (int tab = 0; tab < 3; ++tab) {
        QCOMPARE(rig.widget->tabWidget()->widget(tab), pages[tab]);
        QCOMPARE(pages[tab]->objectName(), QStringLiteral("tab%1").arg(tab + 1));
        QCOMPARE(pages[tab]->focusPolicy(), Qt::WheelFocus);
        QVERIFY(!rig.widget->tabWidget()->tabIcon(tab).isNull());
    }
    // The initial tab is the deltas tab; the handlers choose it at every step.
    QCOMPARE(rig.widget->tabWidget()->currentIndex(), 2);
    // The widget's font reaches the tab bar and the pages.
    QCOMPARE(rig.widget->font().pointSize(), 10);
    // The casts give all entries of the braced list the same type, which the loop needs;
    // massesPage() and deltasPage() return plain widgets already.
    for (QWidget* part : {static_cast<QWidget*>(rig.widget->tabWidget()), static_cast<QWidget*>(rig.widget->settingsPage()),
                          rig.widget->massesPage(), rig.widget->deltasPage()})
        QCOMPARE(part->font().family(), rig.widget->font().family());
    QCOMPARE(rig.widget->tabWidget()->font().pointSize(), 10);
}

// Without an owner the widget answers for itself with the most restrictive values: no mutex, no
// style, no extension, not active, not edible, not switchable. isBlocked() is the one that turns
// true, so code that asks only about blocking is held back too.
void TestPreBalancingConfigurationWidget::answersWithoutOwner()
{
    WidgetRig rig;
    PreBalancingConfigurationWidget* widget = rig.widget;
    QCOMPARE(widget->ownerWidget(), widget);
    QVERIFY(!widget->updateMutex());
    QVERIFY(!widget->isActive());
    QVERIFY(!widget->isEdible());
    QVERIFY(!widget->isSwitchable());
    QVERIFY(widget->isBlocked());
    QVERIFY(!widget->styleWidget(nullptr, general::GeneralItemViewInterface::ITEM_VIEW_TREE,
                                 general::GeneralItemViewInterface::ITEM_STATE_NORMAL));
    QVERIFY(!widget->ownerExtension());
    // The pages are not attached either.
    QVERIFY(!widget->settingsPage()->itemViewOwner());
    QVERIFY(widget->settingsPage()->isBlocked());
    QVERIFY(!widget->settingsPage()->isActive());
}

void TestPreBalancingConfigurationWidget::attachWaitsForTheBar()
{
    WidgetRig rig;
    QSignalSpy relayed(rig.widget, &PreBalancingConfigurationWidget::accessLevelVisibilityChanged);
    {
        // The capture lives for a single placement, so each refused owner is counted from zero.
        // The same holds for the second block below.
        LogCapture log(assertLogger, log4cxx::Level::getWarn());
        rig.widget->setItemViewOwner(&rig.owner);
        QCOMPARE(log.messages(QStringLiteral("WARN")).size(), 1);
    }
    // A refusal must leave nothing half done: the widget stays blocked, the pages get no owner,
    // and a signal from the refused owner is not relayed.
    QVERIFY(rig.widget->isBlocked());
    QVERIFY(!rig.widget->settingsPage()->itemViewOwner());
    emit rig.owner.accessLevelVisibilityChanged();
    QCOMPARE(relayed.size(), 0);

    // An owner whose extension is no container counts as one without bar.
    TreeViewOwner plain;
    {
        LogCapture log(assertLogger, log4cxx::Level::getWarn());
        rig.widget->setItemViewOwner(&plain);
        QCOMPARE(log.messages(QStringLiteral("WARN")).size(), 1);
    }
    QVERIFY(rig.widget->isBlocked());

    // The next placement, once the container holds the bar, attaches the widget and its pages.
    rig.giveBar();
    // This is the owner that was refused before. The earlier attempt must not make the widget take
    // the call for a repetition and skip it.
    rig.widget->setItemViewOwner(&rig.owner);
    QCOMPARE(rig.widget->ownerButtonBar(), &rig.bar);
    QVERIFY(!rig.widget->isBlocked());
    // The pages are owned by the widget, not by the screen's owner, so their questions pass
    // through it.
    QCOMPARE(rig.widget->settingsPage()->itemViewOwner(), rig.widget);
    auto* deltas = qobject_cast<prebalancing::element::PreBalancingDeltasSettings*>(rig.widget->deltasPage());
    QVERIFY(deltas);
    QCOMPARE(deltas->itemViewOwner(), rig.widget);
    // Exactly one relay: the refused placements left no connection behind that would add a second.
    emit rig.owner.accessLevelVisibilityChanged();
    QCOMPARE(relayed.size(), 1);
}

void TestPreBalancingConfigurationWidget::attachedOnceAndPagesKeepTheFirstOwner()
{
    WidgetRig rig;
    rig.attach();
    // With the call inside attach() the owner is now placed three times, so relays connected on
    // each call would show up below as three signals instead of one.
    rig.widget->setItemViewOwner(&rig.owner);
    rig.widget->setItemViewOwner(&rig.owner);
    // The four relays are connected once.
    QSignalSpy levels(rig.widget, &PreBalancingConfigurationWidget::accessLevelVisibilityChanged);
    QSignalSpy parameters(rig.widget, &PreBalancingConfigurationWidget::parameterChanged);
    QSignalSpy settings(rig.widget, &PreBalancingConfigurationWidget::preBalancingSettingsChanged);
    QSignalSpy canceled(rig.widget, &PreBalancingConfigurationWidget::editCanceled);
    emit rig.owner.accessLevelVisibilityChanged();
    emit rig.owner.parameterChanged(static_cast<tovren::Application::ManualBalancingApplication*>(nullptr), true);
    emit rig.owner.preBalancingSettingsChanged(false, QString());
    emit rig.owner.editCanceled();
    QCOMPARE(levels.size(), 1);
    QCOMPARE(parameters.size(), 1);
    QCOMPARE(settings.size(), 1);
    QCOMPARE(canceled.size(), 1);

    // Another owner: taken by the widget, not by the pages.
    ContainerOwner second;
    second.extension = &rig.container;
    // The inactive flag makes the change visible: isActive() turning false shows that the widget
    // now asks the second owner.
    second.active = false;
    rig.widget->setItemViewOwner(&second);
    QVERIFY(!rig.widget->isActive());
    QCOMPARE(rig.widget->settingsPage()->itemViewOwner(), rig.widget);
}

// The flags are changed after the attachment and without any signal, so the widget has to ask its
// owner on each call; values copied while attaching would fail here. The pages are checked as
// well, because their answers take one step more, by way of the widget.
void TestPreBalancingConfigurationWidget::answersFollowTheOwner()
{
    WidgetRig rig;
    rig.attach();
    PreBalancingConfigurationWidget* widget = rig.widget;
    QCOMPARE(widget->updateMutex(), &rig.owner.mutex);
    QCOMPARE(widget->styleWidget(nullptr, general::GeneralItemViewInterface::ITEM_VIEW_TREE,
                                 general::GeneralItemViewInterface::ITEM_STATE_MARKED),
             &rig.owner.markedStyle);
    QCOMPARE(widget->ownerExtension(), &rig.container);
    rig.owner.active = false;
    rig.owner.edible = false;
    rig.owner.switchable = false;
    rig.owner.blocked = true;
    QVERIFY(!widget->isActive() && !widget->isEdible() && !widget->isSwitchable() && widget->isBlocked());
    QVERIFY(!widget->settingsPage()->isActive());
    // Turning everything back shows that an answer is not stuck at its restrictive value once it
    // has been given.
    rig.owner.active = true;
    rig.owner.edible = true;
    rig.owner.switchable = true;
    rig.owner.blocked = false;
    QVERIFY(widget->isActive() && widget->isEdible() && widget->isSwitchable() && !widget->isBlocked());
    QVERIFY(widget->settingsPage()->isActive());
}

void TestPreBalancingConfigurationWidget::tabState_data()
{
    QTest::addColumn<bool>("listsEnabled");
    QTest::addColumn<bool>("masses");
    QTest::addColumn<bool>("deltas");
    QTest::addColumn<int>("current");
    // Disabled lists win over both requests, and the settings tab is shown. With the lists
    // enabled, masses come before deltas, and with neither asked the settings tab is shown again.
    QTest::newRow("lists off, both asked") << false << true << true << 0;
    QTest::newRow("masses and deltas: masses") << true << true << true << 1;
    QTest::newRow("deltas") << true << false << true << 2;
    QTest::newRow("settings") << true << false << false << 0;
}

void TestPreBalancingConfigurationWidget::tabState()
{
    QFETCH(bool, listsEnabled);
    QFETCH(bool, masses);
    QFETCH(bool, deltas);
    QFETCH(int, current);
    WidgetRig rig;
    controls::ItemViewTabWidget* tabs = rig.widget->tabWidget();
    // A fresh widget already shows tab 2, and the deltas row asks for tab 2 again. Going straight
    // there would emit no change at all; the detour gives 2 to 0 and then 0 to 2, so the first
    // recorded index is 0.
    QSignalSpy changes(tabs, &QTabWidget::currentChanged);
    rig.widget->setTabState(listsEnabled, masses, deltas);
    QCOMPARE(tabs->currentIndex(), current);
    // The settings tab stays enabled in every row, which leaves a tab to fall back on when the two
    // list tabs are disabled together.
    QVERIFY(tabs->isTabEnabled(0));
    QCOMPARE(tabs->isTabEnabled(1), listsEnabled);
    QCOMPARE(tabs->isTabEnabled(2), listsEnabled);
    // Always by way of the settings tab.
    QVERIFY(!changes.isEmpty());
    QCOMPARE(changes.first().at(0).toInt(), 0);
}

void TestPreBalancingConfigurationWidget::softKeysReachTheCurrentPageOnly()
{
    WidgetRig rig;
    rig.attach();
    // A hidden widget does not take the focus until it is shown, and the settings part below moves
    // the focus to the tree.
    rig.owner.show();
    QVERIFY(rig.connectMonitor());
    // Given again, the connections stay single.
    QVERIFY(rig.connectMonitor());
    QSignalSpy settingsPresses(rig.widget->settingsPage(),
                               &prebalancing::element::PreBalancingConfigurationSettings::menuButtonKeyPressed);

    // The deltas tab: its page takes the keys, and its answer is the one that comes back.
    rig.widget->setTabState(true, false, true);
    // The flag went in as false, so this true was written by the deltas page. The settings page
    // gives a different answer to the same key below, which tells the two apart.
    QVERIFY(rig.monitor.press(true, CMenuActions::eMenuDown));
    bool disabled = true;
    QVERIFY(rig.monitor.ask(CMenuActions::eMenuPreBalancing_NextTab, disabled));
    QCOMPARE(settingsPresses.size(), 0);

    // The settings tab: the settings page, which passes the key on to its tree once.
    rig.widget->setTabState(true, false, false);
    // The page passes the key on to its tree, which is given the focus before the press.
    rig.widget->settingsPage()->valueTreeView()->setFocus();
    QVERIFY(!rig.monitor.press(true, CMenuActions::eMenuDown));
    // One press in total: none arrived while the deltas tab was current, and connecting the
    // monitor twice did not deliver this one twice.
    QCOMPARE(settingsPresses.size(), 1);
    // The same query was handled on the deltas tab, so this refusal shows that the current page is
    // asked and not a fixed one.
    QVERIFY(!rig.monitor.ask(CMenuActions::eMenuPreBalancing_NextTab, disabled));
    QVERIFY(rig.monitor.ask(CMenuActions::eMenuUp, disabled));
    QVERIFY(!disabled);
}

void TestPreBalancingConfigurationWidget::tabTextsAfterLanguageChange()
{
    WidgetRig rig;
    auto* instruction = new prebalancing::component::PreBalancingConfigurationInstructionWidget(&rig.owner);
    const QString label = instruction->label()->text();
    QCOMPARE(tabTexts(rig.widget), (QStringList{"Settings", "Masses Tables", "Deltas Tables"}));
    // The translator is limited to the context of the tab widget. The instruction label, with
    // texts of its own, must therefore keep its wording while the tabs change.
    tovren::test::CapitalsTranslator capitals("PreBalancingConfigurationWidget");
    capitals.switchTo(true);
    QCOMPARE(tabTexts(rig.widget), (QStringList{"SETTINGS", "MASSES TABLES", "DELTAS TABLES"}));
    QCOMPARE(instruction->label()->text(), label);
    // Switching back must restore the first texts, so they are translated again from their source
    // and not from what the tabs show.
    capitals.switchTo(false);
    QCOMPARE(tabTexts(rig.widget), (QStringList{"Settings", "Masses Tables", "Deltas Tables"}));
}

// The test class and MonitorSignals carry Q_OBJECT inside this source file, so the generated moc
// code has to be included after them.
QTEST_MAIN(TestPreBalancingConfigurationWidget)
#include "tst_PreBalancingConfigurationWidget.moc"
