#include "host/DemoTour.h"

#include "core/GuiController.h"
#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingCSettingsTreeView.h"
#include "host/DemoPreBalancingSettingsPanel.h"
#include "platform/application/BalancingApplication.h"
#include "platform/application/RightsManager.h"
#include "platform/sim/SimDeviceManager.h"

#include <QMetaProperty>

#include <memory>

namespace tovren::Oxma {

namespace {

using Rights = tovren::Application::RightsManager;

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
    // name, and an edited value waiting for the storage and then saved. Back to the page it came from.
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
    add(0, [this, panel, previousPage] {
        delete panel();
        return leaveServicePage(*previousPage);
    });
}

} // namespace tovren::Oxma
