#include "host/DemoTour.h"

#include "core/GuiController.h"
#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Middleware/general/GeneralUiEnumItemDelegateItemPicker.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingDeltasSettings.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingDeltaListView.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingMetaDataSelector.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingCSettingsTreeView.h"
#include "host/DemoPreBalancingSettingsPanel.h"
#include "platform/application/BalancingApplication.h"
#include "platform/application/RightsManager.h"
#include "platform/sim/SimDeviceManager.h"

#include <QMetaProperty>
#include <QTabWidget>

#include <memory>

namespace tovren::Oxma {

namespace {

using Rights = tovren::Application::RightsManager;
using DeltasPage = Quorvel::prebalancing::element::PreBalancingDeltasSettings;
using DeltaTable = Quorvel::prebalancing::element::part::PreBalancingDeltaListView;
using CommandPicker = Quorvel::general::GeneralUiEnumItemDelegateItemPicker;

// The value cell of the first row, depth first, whose property has that name.
QModelIndex valueCell(const Quorvel::general::GeneralTreeDataModel* model, const QModelIndex& parent, const char* name)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const Quorvel::general::GeneralDataClass* item = model->dataClass(index);
        const QObject* record = item ? item->dataObject() : nullptr;
        if (record && qstrcmp(record->metaObject()->property(item->dataIndex()).name(), name) == 0
            && model->isVisible(index))
            return index.siblingAtColumn(1);
        const QModelIndex below = valueCell(model, index, name);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

} // namespace

void DemoTour::addPreBalancingSettings()
{
    // Page 16: the pre-balancing settings set of the simulated KTR410's storage in its tree, with the
    // set selector above it: grayed at the Operator level, editable at Expert, a stored list chosen by
    // name, and an edited value waiting for the storage and then saved; then the delta lists page.
    // Back to the page it came from.
    auto previousPage = std::make_shared<int>(0);
    const auto panel = [this] { return m_pWindow->findChild<DemoPreBalancingSettingsPanel*>(); };
    const auto rights = [this] { return page() ? Quorvel::GuiController::rightsManagerFromObject(page()) : nullptr; };
    add(300, [this, previousPage, rights] {
        Quorvel::OXMAWidget* current = page();
        const tovren::Application::DevicePtr device = this->device(tovren::Application::sim::SimDeviceManager::LiveKtr410Id);
        if (!current || !device || !device->balancing() || !device->balancing()->manualBalancing() || !rights())
            return false;
        rights()->setAccessLevel(Rights::OPERATOR);
        *previousPage = current->getPageNumber();
        current->switchPage(16);
        auto* settings = new DemoPreBalancingSettingsPanel(device->balancing()->manualBalancing(), current);
        settings->setGeometry(20, 20, 560, 560);
        settings->show();
        return true;
    });
    add(1500, [this] { return shoot(QStringLiteral("prebalancing-settings-operator")); });
    add(0, [this, panel, rights] {
        if (!panel() || !rights() || !rights()->setAccessLevel(Rights::EXPERT, m_password))
            return false;
        panel()->followAccessLevel();
        return true;
    });
    add(400, [this] { return shoot(QStringLiteral("prebalancing-settings-expert")); });
    // The list of a plane's compensation, offered by the names of the stored lists.
    add(0, [panel] {
        auto* tree = panel() ? panel()->tree() : nullptr;
        auto* model = tree ? qobject_cast<Quorvel::general::GeneralTreeDataModel*>(tree->model()) : nullptr;
        if (!model)
            return false;
        QModelIndex cell = valueCell(model, QModelIndex(), "testUnbalanceDeltaListIdIndex");
        if (!cell.isValid())
            cell = valueCell(model, QModelIndex(), "screwListIdIndex");
        if (!cell.isValid())
            return false;
        tree->scrollTo(cell);
        tree->selectAndEditItem(cell.siblingAtColumn(0));
        if (!tree->isEditing())
            return false;
        // A released "+" opens the picker's list, as on the soft keys.
        emit panel()->menuButtonKeyReleased(3, Quorvel::menu::CMenuActions::eMenuInc);
        return true;
    });
    add(500, [this] { return shootScreen(QStringLiteral("prebalancing-settings-picker")); });
    add(0, [panel] {
        auto* tree = panel() ? panel()->tree() : nullptr;
        return tree && (emit tree->editorCancel(), true);
    });
    // An edit, committed at once (as the next second's tick would): the header marks the wait for the
    // storage, which answers after the device's delay.
    add(300, [panel] {
        auto* tree = panel() ? panel()->tree() : nullptr;
        auto* model = tree ? qobject_cast<Quorvel::general::GeneralTreeDataModel*>(tree->model()) : nullptr;
        const QModelIndex cell = model ? valueCell(model, QModelIndex(), "measurementTime") : QModelIndex();
        if (!cell.isValid() || !model->setData(cell, model->data(cell, Qt::EditRole).toInt() + 500, Qt::EditRole))
            return false;
        return QMetaObject::invokeMethod(tree, "commitTreeData", Qt::DirectConnection);
    });
    add(50, [this] { return shoot(QStringLiteral("prebalancing-settings-waiting")); });
    add(1500, [this] { return shoot(QStringLiteral("prebalancing-settings-saved")); });

    // The second tab: the device's test-unbalance delta list "fast" (id 2) on the delta lists page,
    // two of its values changed (red, the selector's state icon), the command picker open, and the
    // list after Save, shown again as the device stored it.
    const auto deltas = [panel] { return panel() ? panel()->deltasPage() : nullptr; };
    const auto deltaTable = [deltas] { return deltas() ? deltas()->findChild<DeltaTable*>("valueTableView") : nullptr; };
    const auto commands = [deltas] { return deltas() ? deltas()->findChild<CommandPicker*>("actionPicker") : nullptr; };
    add(0, [panel, deltas] {
        auto* selector = deltas() ? deltas()->findChild<Quorvel::prebalancing::element::part::PreBalancingMetaDataSelector*>(
                                        "setSelector")
                                  : nullptr;
        if (!selector)
            return false;
        panel()->tabs()->setCurrentWidget(deltas());
        selector->selectId(2);
        return selector->currentId() == 2;
    });
    addWait([deltas] { return deltas() && deltas()->tableListId() == 2; }, 3000);
    add(300, [deltaTable] {
        DeltaTable* table = deltaTable();
        if (!table || table->model()->rowCount() < 3)
            return false;
        return table->model()->setData(table->cellIndex(0, 1), 35u, Qt::EditRole)
               && table->model()->setData(table->cellIndex(1, 1), 60u, Qt::EditRole);
    });
    add(300, [this, deltas] {
        return deltas() && deltas()->modifiedState() == 1 && shoot(QStringLiteral("prebalancing-deltas-modified"));
    });
    add(0, [commands] {
        CommandPicker* picker = commands();
        return picker && (picker->setFocus(Qt::TabFocusReason), picker->showPopup(), true);
    });
    add(500, [this] { return shootScreen(QStringLiteral("prebalancing-deltas-picker")); });
    // Save, chosen in the picker as the operator does; the device answers after its delay.
    add(0, [commands] {
        CommandPicker* picker = commands();
        if (!picker)
            return false;
        picker->hidePopup();
        picker->setUserValue(int(DeltasPage::eSave));
        return true;
    });
    addWait([deltas] { return deltas() && deltas()->modifiedState() == 0; }, 3000);
    add(300, [this, deltaTable] {
        DeltaTable* table = deltaTable();
        return table && table->cellIndex(1, 1).data().toUInt() == 60u
               && shoot(QStringLiteral("prebalancing-deltas-saved"));
    });
    add(0, [this, panel, previousPage] {
        delete panel();
        return leaveServicePage(*previousPage);
    });
}

} // namespace tovren::Oxma
