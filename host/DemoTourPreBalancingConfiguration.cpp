#include "host/DemoTour.h"

#include "gui/ui/src/Middleware/controls/ItemViewTabWidget.h"
#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Middleware/general/GeneralUiEnumItemDelegateItemPicker.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingContainer.h"
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingConfigurationInstructionWidget.h"
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingConfigurationWidget.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingConfigurationSettings.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingListPage.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingCSettingsTreeView.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingListView.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingMetaDataSelector.h"
#include "gui/ui/src/Quorvel/prebalancing/screens/PreBalancingConfigurationScreen.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "manual_balancing/PlaneSettings.h"
#include "platform/sim/SimDevice.h"
#include "platform/sim/SimDeviceManager.h"

#include <QMetaProperty>
#include <QTabBar>

#include <functional>
#include <memory>

namespace tovren::Oxma {

namespace {

using Quorvel::general::GeneralDataClass;
using Quorvel::general::GeneralTreeDataModel;
using Quorvel::prebalancing::element::part::PreBalancingCSettingsTreeView;
using Supplier = Quorvel::prebalancing::supplier::PreBalancingDataSupplier;
using ListPage = Quorvel::prebalancing::element::PreBalancingListPage;
using ListTable = Quorvel::prebalancing::element::part::PreBalancingListView;
using ListSelector = Quorvel::prebalancing::element::part::PreBalancingMetaDataSelector;
using CommandPicker = Quorvel::general::GeneralUiEnumItemDelegateItemPicker;
using Screen = Quorvel::prebalancing::screen::PreBalancingConfigurationScreen;

// The configuration screen of the pre-balancing page open in the window; null when none is shown.
Screen* configurationScreen(QWidget* window)
{
    auto* container = window->findChild<Quorvel::prebalancing::PreBalancingContainer*>();
    return container ? qobject_cast<Screen*>(container->currentScreen()) : nullptr;
}

QTabWidget* configurationTabs(QWidget* window)
{
    Screen* screen = configurationScreen(window);
    return screen ? screen->configurator()->tabWidget() : nullptr;
}

bool showsTab(QWidget* window, int tab)
{
    QTabWidget* tabs = configurationTabs(window);
    return tabs && tabs->currentIndex() == tab;
}

// The tab's list page: 1 the screw-mass lists, 2 the delta lists.
ListPage* listPage(QWidget* window, int tab)
{
    QTabWidget* tabs = configurationTabs(window);
    return tabs ? qobject_cast<ListPage*>(tabs->widget(tab)) : nullptr;
}

// The first row of the tree, top to bottom as it is shown, whose item passes the test; invalid when none.
QModelIndex shownRow(PreBalancingCSettingsTreeView* tree, const std::function<bool(const GeneralDataClass&)>& test)
{
    auto* model = tree ? qobject_cast<GeneralTreeDataModel*>(tree->model()) : nullptr;
    if (!model)
        return QModelIndex();
    for (QModelIndex row = model->firstItemIndex(0); row.isValid(); row = tree->indexBelow(row)) {
        const GeneralDataClass* item = model->dataClass(row);
        if (item && test(*item))
            return row;
    }
    return QModelIndex();
}

bool isNamed(const GeneralDataClass& item, const char* name)
{
    const QObject* record = item.dataObject();
    return record && qstrcmp(record->metaObject()->property(item.dataIndex()).name(), name) == 0;
}

bool isWaitingForTheStore(PreBalancingCSettingsTreeView* tree)
{
    auto* model = tree ? qobject_cast<GeneralTreeDataModel*>(tree->model()) : nullptr;
    return model && (model->rootFlags() & GeneralDataClass::ROOT_WAITING_FOR_CONFIRMATION);
}

ListTable* tableOf(ListPage* page)
{
    return page ? page->findChild<ListTable*>(QStringLiteral("valueTableView")) : nullptr;
}

CommandPicker* commandsOf(ListPage* page)
{
    return page ? page->findChild<CommandPicker*>(QStringLiteral("actionPicker")) : nullptr;
}

// The stored list of that id chosen on the page's selector, as the operator picks it by name.
bool chooseList(ListPage* page, int id)
{
    auto* selector = page ? page->findChild<ListSelector*>(QStringLiteral("setSelector")) : nullptr;
    return selector && (selector->currentId() == id || selector->selectId(id));
}

// A value typed into a cell of the page's table and committed.
bool typeInto(ListPage* page, int row, int column, const QVariant& value)
{
    ListTable* table = tableOf(page);
    return table && row >= 0 && row < table->model()->rowCount()
        && table->model()->setData(table->cellIndex(row, column), value, Qt::EditRole);
}

// A command chosen in the page's picker, as the operator does; the picker rests on its first entry
// again at once.
bool runCommand(ListPage* page, int command)
{
    CommandPicker* picker = commandsOf(page);
    if (!picker)
        return false;
    picker->hidePopup();
    picker->setUserValue(command);
    return true;
}

} // namespace

void DemoTour::addPreBalancingConfiguration()
{
    // The configuration screen as the page opens on the settings step, driven by the soft keys of the
    // real bar: a choice's list opened with F4 (its F8 disabled while it is open), a changed value
    // waiting for the storage and then saved, the set switched with the selector, the screw-mass lists
    // tab reached by "next tab" and edited, the delta lists tab reached by "next tab" and by a click on
    // its tab and a list saved there, and the instruction box beside the tabs in the wide window, gone
    // in the narrow one.
    const auto screen = [this] { return configurationScreen(m_pWindow); };
    const auto settings = [screen] { return screen() ? screen()->configurator()->settingsPage() : nullptr; };
    const auto tree = [settings] { return settings() ? settings()->valueTreeView() : nullptr; };
    const auto tabs = [this] { return configurationTabs(m_pWindow); };
    const auto onTab = [this](int tab) { return [this, tab] { return showsTab(m_pWindow, tab); }; };

    addWait([onTab] { return onTab(0)(); }, 5000);
    add(300, [this] { return shoot(QStringLiteral("prebalancing-config-settings")); });
    add(0, [tree] {
        const QModelIndex choice = shownRow(tree(), [](const GeneralDataClass& item) {
            return item.isEnumeration() && !(item.flags() & GeneralDataClass::READ_ONLY);
        });
        if (!choice.isValid())
            return false;
        tree()->setFocus(Qt::TabFocusReason);
        tree()->scrollTo(choice);
        tree()->selectAndEditItem(choice);
        return tree()->isEditing();
    });
    // The choice's keys: F4 opens its list, whose keys disable F8.
    add(300, [this] { return pressKey(Qt::Key_F4); });
    add(500, [this] { return shootScreen(QStringLiteral("prebalancing-config-picker")); });
    // The list's cancel, then the editor's.
    add(0, [this] { return pressKey(Qt::Key_F3); });
    add(300, [tree] { return tree() && (emit tree()->editorCancel(), true); });

    // A changed value: marked at once, sent at the next second's tick, saved at the storage's answer.
    add(300, [tree] {
        auto* model = tree() ? qobject_cast<GeneralTreeDataModel*>(tree()->model()) : nullptr;
        const QModelIndex row =
            shownRow(tree(), [](const GeneralDataClass& item) { return isNamed(item, "measurementTime"); });
        const QModelIndex cell = row.siblingAtColumn(1);
        tree()->scrollTo(row);
        return model && cell.isValid()
            && model->setData(cell, model->data(cell, Qt::EditRole).toInt() + 500, Qt::EditRole);
    });
    addWait([tree] { return isWaitingForTheStore(tree()); }, 3000);
    add(0, [this] { return shoot(QStringLiteral("prebalancing-config-waiting")); });
    addWait([tree] { return !isWaitingForTheStore(tree()); }, 10000);
    add(300, [this] { return shoot(QStringLiteral("prebalancing-config-saved")); });

    // The next set, stepped on the selector with F4 and switched at the next tick.
    add(0, [this, settings] {
        if (!settings())
            return false;
        settings()->setInitialFocus();
        return pressKey(Qt::Key_F4);
    });
    addWait([] { return Supplier::settingsId() == 2; }, 10000);
    add(500, [this] { return shoot(QStringLiteral("prebalancing-config-set-switched")); });

    const auto masses = [this] { return listPage(m_pWindow, 1); };
    const auto deltas = [this] { return listPage(m_pWindow, 2); };

    // The screw-mass lists tab by "next tab": the list of the switched set's screw compensation, one
    // of its masses changed, a new screw typed into the new-entry row, and Sort; Reset then gives the
    // stored list back for the cycles.
    add(0, [this] { return pressKey(Qt::Key_F5); });
    addWait([onTab] { return onTab(1)(); }, 3000);
    add(500, [this] { return shoot(QStringLiteral("prebalancing-config-masses-next-tab")); });
    auto compensationList = std::make_shared<int>(0);
    add(0, [masses, compensationList] {
        const manual_balancing::ScrewCompensationSettings* screws =
            Supplier::planeSettings(false).getScrewCompensationSettings();
        *compensationList = screws ? int(screws->getListId()) : 0;
        return *compensationList > 0 && chooseList(masses(), *compensationList);
    });
    addWait([masses, compensationList] { return masses() && masses()->tableListId() == *compensationList; }, 5000);
    add(300, [this] { return shoot(QStringLiteral("prebalancing-masses-compensation")); });
    add(0, [masses] { return typeInto(masses(), 0, 1, 0.5); });
    add(300, [this, masses] {
        return masses() && masses()->modifiedState() == 1 && shoot(QStringLiteral("prebalancing-masses-changed"));
    });
    add(0, [masses] {
        ListTable* table = tableOf(masses());
        return table && typeInto(masses(), table->model()->rowCount() - 1, 1, 0.6);
    });
    add(300, [this] { return shoot(QStringLiteral("prebalancing-masses-new-screw")); });
    add(0, [masses] { return runCommand(masses(), ListPage::eSort); });
    add(300, [this] { return shoot(QStringLiteral("prebalancing-masses-sorted")); });
    add(0, [masses] { return runCommand(masses(), ListPage::eReset); });
    addWait([masses] { return masses() && masses()->modifiedState() == 0; }, 3000);

    // The delta lists tab: "next tab" again, then away and back by a click on its tab. There the
    // device's list "fast" (id 2) with two values changed (red, the selector's state icon), the
    // command picker open, and the list after Save, shown again as the device stored it.
    add(0, [this] { return pressKey(Qt::Key_F5); });
    addWait([onTab] { return onTab(2)(); }, 3000);
    add(500, [this] { return shoot(QStringLiteral("prebalancing-config-deltas-next-tab")); });
    add(0, [this] { return pressKey(Qt::Key_F5); });
    addWait([onTab] { return onTab(0)(); }, 3000);
    add(300, [this, tabs] {
        QTabBar* bar = tabs() ? tabs()->tabBar() : nullptr;
        return bar && click(bar, bar->tabRect(2).center());
    });
    addWait([onTab] { return onTab(2)(); }, 3000);
    add(500, [this] { return shoot(QStringLiteral("prebalancing-config-deltas-click")); });
    add(0, [deltas] { return chooseList(deltas(), 2); });
    addWait([deltas] { return deltas() && deltas()->tableListId() == 2; }, 5000);
    add(300, [deltas] { return typeInto(deltas(), 0, 1, 35u) && typeInto(deltas(), 1, 1, 60u); });
    add(300, [this, deltas] {
        return deltas() && deltas()->modifiedState() == 1 && shoot(QStringLiteral("prebalancing-deltas-modified"));
    });
    add(0, [deltas] {
        CommandPicker* picker = commandsOf(deltas());
        return picker && (picker->setFocus(Qt::TabFocusReason), picker->showPopup(), true);
    });
    add(500, [this] { return shootScreen(QStringLiteral("prebalancing-deltas-picker")); });
    // Save; the device answers after its delay.
    add(0, [deltas] { return runCommand(deltas(), ListPage::eSave); });
    addWait([deltas] { return deltas() && deltas()->modifiedState() == 0; }, 5000);
    add(300, [this, deltas] {
        ListTable* table = tableOf(deltas());
        return table && table->cellIndex(1, 1).data().toUInt() == 60u
            && shoot(QStringLiteral("prebalancing-deltas-saved"));
    });

    // Back on the settings: wide with the instruction box, narrow without.
    add(0, [this] { return pressKey(Qt::Key_F5); });
    addWait([onTab] { return onTab(0)(); }, 3000);
    add(500, [this, screen] {
        return screen() && !screen()->instructor()->isHidden() && shoot(QStringLiteral("prebalancing-config-wide"));
    });
    add(0, [this] {
        shootNarrow(QStringLiteral("prebalancing-config-narrow"));
        return true;
    });
}

void DemoTour::addPreBalancingListAfterRestart()
{
    // Pre-balancing opened from the logarithmic bar view again, in developer mode: on the delta lists
    // tab, reached by "next tab" twice, the device's list "fast" (id 2) with the two deltas the walk
    // saved before the restart (35 and 60), as the simulated KTR410 kept it.
    const auto onTab = [this](int tab) { return [this, tab] { return showsTab(m_pWindow, tab); }; };
    const auto deltas = [this] { return listPage(m_pWindow, 2); };
    auto previousPage = std::make_shared<int>(0);
    add(600, [this, previousPage] { return selectPreBalancingView(*previousPage); });
    // The page follows the device's answers to its first commands (the calculation's state among
    // them) back to the settings; a tab chosen before the last one has come would not stay.
    const auto answered = [this] {
        auto* ktr410 = qobject_cast<tovren::Application::sim::SimDevice*>(
            device(tovren::Application::sim::SimDeviceManager::LiveKtr410Id).data());
        return ktr410 && ktr410->answerScript()->pendingCount() == 0;
    };
    add(600, [this] { return pressKey(Qt::Key_F4); });
    add(1000, [this] { return m_pWindow->findChild<Quorvel::prebalancing::PreBalancingContainer*>() != nullptr; });
    addWait([onTab, answered] { return onTab(0)() && answered(); }, 10000);
    add(500, [this] { return pressKey(Qt::Key_F5); });
    addWait([onTab] { return onTab(1)(); }, 3000);
    add(300, [this] { return pressKey(Qt::Key_F5); });
    addWait([onTab] { return onTab(2)(); }, 3000);
    add(300, [deltas] { return chooseList(deltas(), 2); });
    addWait([deltas] { return deltas() && deltas()->tableListId() == 2; }, 5000);
    add(500, [this, onTab, deltas] {
        ListTable* table = tableOf(deltas());
        return onTab(2)() && table && table->cellIndex(0, 1).data().toUInt() == 35u
            && table->cellIndex(1, 1).data().toUInt() == 60u && shoot(QStringLiteral("prebalancing-deltas"));
    });
}

} // namespace tovren::Oxma
